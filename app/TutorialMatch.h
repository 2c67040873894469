#pragma once
// TutorialMatch: the main job's tutorial run. It plays the batting tutorial (the user bats at home
// for "YourTeam" against "Sharks"), then the pitching tutorial (the user's sample team away at
// "Sharks"), each on the scene host frame by frame with the auto-player pressing what each panel
// offers. It prints every script state the mode enters with the tutorial sub-step it holds, and how
// each tutorial ends: the batting one at its confirm, the pitching one at the tutorial-end request,
// which offline (no game server connected) is not sent and comes back to the job.
//
// Each batted ball is printed with its launch (horizontal and vertical angle, power). A tutorial that
// waits in one state longer than any script step takes (kStallSeconds of match time), or whose final
// pitch is played again and again without the run that ends it (kLongestSeconds in all), is stopped
// and the state named.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/modes/ActionPlayAutoPlayer.h"

namespace ballpark {
class MatchServerOutlet;
class QRB_9Zavedud;
class TMatch;
class TMatchPlayQRB9TUTPlay;
}  // namespace ballpark

namespace ballpark::app {

class TutorialMatch {
public:
    static constexpr uint32_t kSharksTeamID = 10000001;
    static constexpr uint32_t kYourTeamID = 10000002;
    static constexpr float kStallSeconds = 60.0f;
    static constexpr float kLongestSeconds = 1800.0f;

    TutorialMatch(QRB_9Zavedud& host, std::ostream& out) : m_Host(host), m_Out(out) {}
    ~TutorialMatch();
    TutorialMatch(const TutorialMatch&) = delete;
    TutorialMatch& operator=(const TutorialMatch&) = delete;

    // Both tutorials, one after the other: 0 when both ended as they should, 1 otherwise.
    int Run();
    // The built-in stadium and bodies that stand in for the bundles a tutorial match loads; made
    // before the match is built.
    void PrepareScene();
    // The batting tutorial that the UI manager started as the current match (a first run's road),
    // played to its end as Run plays it: true when it ended as it should.
    bool PlayStartedBatting();
    // Called after each frame the tutorial plays (the run's status and screen trace).
    void AfterFrame(std::function<void()> afterFrame) { m_AfterFrame = std::move(afterFrame); }

private:
    // One tutorial of match-player type eType, from its set-up (or, `started`, the current match)
    // to its end; false with the reason printed when it could not start or stopped.
    bool Play(TPMATCHPLAYER_TYPE eType, bool started = false);
    bool Start(TPMATCHPLAYER_TYPE eType, std::string& why);
    // The listener and the driver on the current match, once its mode has taken the field.
    bool Attach(std::string& why);
    // After every main-loop step: the auto-player's presses, the state lines, the end and the stall.
    void AfterStep();
    // The batting tutorial's end line: its step and both scores.
    static std::string CompleteLine(TMatchPlayQRB9TUTPlay& mode);
    // Every state the mode enters: the script states with their sub-step, each pitch and the game end.
    void OnEnterState(TMATCHPLAYER_STATE state);
    // A batted ball's launch as the ball was built.
    void PrintHit(const std::string& sub);
    void Finish();
    TMatch* MATCH() const;
    TMatchPlayQRB9TUTPlay* MODE() const;

    QRB_9Zavedud& m_Host;
    std::ostream& m_Out;
    // The match's server while a tutorial plays offline: it sends nothing, so the tutorial's end
    // comes back unsent instead of meeting a connection that was never made.
    std::unique_ptr<MatchServerOutlet> m_OfflineServer;
    Ref<GameObject> m_Driver;
    Ref<GameObject> m_Stadium;
    ActionPlayAutoPlayer m_AutoPlayer;
    std::function<void()> m_AfterFrame;
    bool m_bPitching = false;
    bool m_bDone = false;
    bool m_bConfirmPending = false;
    std::string m_CompleteLine;
    std::string m_Stopped;
    uint64_t m_Steps = 0;
    TMATCHPLAYER_STATE m_eLastState = TMATCHPLAYER_STATE::eTPS_NONE;
    float m_fStateSeconds = 0.0f;
    float m_fTutorialSeconds = 0.0f;
};

}  // namespace ballpark::app
