#pragma once
// PracticeMatch: the main job's batting practice. After start-up it stands in for the signed-in user
// (as the simulated match does), builds a practice match of the user's team (away) against the
// practice opponent (team uid 10000005) on the scene host and steps it frame by frame at the fixed
// step with the auto-player pressing what the practice screen offers, until one set of ten pitches
// is complete and the screen shows its result popup. The practice screen opens as the practice
// starts (its settings panel open: the stand-in user has no practice counted yet) and its
// pitching-machine settings keep their defaults: a random pitch kind and a random pace on every
// pitch, the batter's power and contact at 70.
//
// Once the set is complete the job answers the screen as a user does: the result popup's OK (offline
// nobody counts the session, so the select menu opens at once), then a button of the select menu:
// Settings (the panel opens, a pitch kind and a pace are chosen, the panel closes, the next set is
// thrown with them) after the first set, Exit (back to the main lobby) after the second. The
// settings panel that opens at the start is closed before the first pitch, its defaults kept.
//
// Each pitch is reported once the stadium's practice board records it: its number, the pitch kind,
// the pace it was thrown at, the result and the batted ball's distance as the board shows them. The
// board's texts are checked against the result the mode held for the pitch: a pitch whose texts
// differ carries the difference. A practice that waits in one state longer than any pitch takes
// (kStallSeconds of match time) is stopped and the state named.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/STBALL_OPTION.h"
#include "match/players/SI_RESULT.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "match/modes/PracticeData.h"

namespace ballpark {
class QRB_9Zavedud;
class TMatch;
class TMatchPlayQRB9PracticePlay;
class TPUIGroup_QRB9PracticeInGame;
}  // namespace ballpark

namespace ballpark::app {

struct ClientSession;

class PracticeMatch {
public:
    static constexpr uint32_t kPracticeTeamKey = 3;
    static constexpr uint32_t kPracticeTeamID = 10000005;
    static constexpr float kStallSeconds = 60.0f;

    // One pitch as thrown and as the board recorded it.
    struct Pitch {
        int32_t number = 0;
        int32_t ballTypeID = 0;
        std::string kind;      // the pitch kind's English name
        int32_t pace = 0;      // the pitcher's pace stat for the pitch
        float speedKm = 0.0f;  // the pitch's speed
        SI_RESULT result = SI_RESULT::eSI_NONE;  // as the mode recorded it
        PracticeData shown;                      // the board's entry
        std::string disagrees;                   // the board's texts against the record; empty when equal
        std::string batter, pitcher;
    };

    PracticeMatch() = default;
    ~PracticeMatch();
    PracticeMatch(const PracticeMatch&) = delete;
    PracticeMatch& operator=(const PracticeMatch&) = delete;

    // The user and the practice, built on the host in play; false with the reason when either cannot be.
    bool Start(QRB_9Zavedud& host, std::string& why);
    // One frame; false once the set is complete or the practice stopped (STOPPED says why).
    bool Step();
    // After a complete set: the next set is followed (the select menu's continue or settings has
    // sent the match back to batting ready).
    void NextSet();
    // The pitches the board recorded since the last call.
    std::vector<Pitch> TakePitches() { return std::exchange(m_Pending, {}); }
    const std::string& STOPPED() const { return m_Stopped; }
    TMatch* MATCH() const;
    TMatchPlayQRB9PracticePlay* MODE() const;
    // The practice's screen, none before the router opens it.
    static const TPUIGroup_QRB9PracticeInGame* SCREEN();

    // What a recorded result is called in the report.
    static std::string ResultWords(SI_RESULT eResult);

private:
    void AfterStep();

    QRB_9Zavedud* m_Host = nullptr;
    Ref<GameObject> m_Driver;
    Ref<GameObject> m_Stadium;
    ActionPlayAutoPlayer m_AutoPlayer;
    bool m_bDone = false;
    bool m_bPanelClosed = false;  // the settings panel of the start, closed before the first pitch
    std::string m_Stopped;
    TMATCHPLAYER_STATE m_eLastState = TMATCHPLAYER_STATE::eTPS_NONE;
    float m_fStateSeconds = 0.0f;
    std::size_t m_RowsSeen = 0;
    // The result the mode holds for the pitch under way: its kind, horizontal angle and distance.
    SI_RESULT m_eHeldResult = SI_RESULT::eSI_NONE;
    float m_fHeldLR = 0.0f;
    float m_fHeldDistance = 0.0f;
    std::vector<Pitch> m_Thrown;  // per pitch of the set, as it left the hand
    std::vector<Pitch> m_Pending;
};

// The practice job of `ballpark --mode practice`: per set the heading, a line per pitch, the board,
// the screen's result popup and its select menu; after the second set the menu's exit and the main
// lobby; exit 0. 1 when the practice cannot start or stops, when the board or the popup disagrees
// with the results, or when a button of the popup or the menu does not lead where it should.
int RunPracticeJob(ClientSession& session, uint32_t seed);

}  // namespace ballpark::app
