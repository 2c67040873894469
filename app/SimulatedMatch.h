#pragma once
// SimulatedMatch: the main job's match. After start-up it stands in for the signed-in user (his
// account, his local database, the sample team's starting line-up and bullpen as his equipped
// cards), builds a simulated match between that team (away) and an AI team (home) on the scene
// host, and steps it frame by frame at the fixed step with the auto-player at the user's controls,
// until the game is over and one of the winning side's stored plate appearances has been replayed
// to its end. The mode changes both sides' pitchers; each change is reported after the plate
// appearances before it, and the pitchers' lines stay readable after the game.
//
// A match that waits in one state longer than any play takes (kStallSeconds of match time) is
// stopped and the state named: a part of the play that is missing never passes for a result.
//
// Each plate appearance carries the last play-by-play line the commentary rules chose while it ran,
// from the end of the one before it to its own end (the registry's commentary manager tells the
// match of every line it chooses; a line chosen after the mode has finished a plate appearance, in
// the same step, belongs to the next one).
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "cards/PlayerCard.h"
#include "foundation/MATCH_PARAM.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"

namespace ballpark {
class QRB_9Zavedud;
class TMatch;
}  // namespace ballpark

namespace ballpark::app {

class SimulatedMatch {
public:
    static constexpr uint32_t kUserIndex = 1;
    static constexpr uint32_t kUserTeamKey = 1;
    static constexpr uint32_t kUserTeamID = 2000001;
    static constexpr uint32_t kAITeamKey = 2;
    static constexpr uint32_t kAITeamID = 2000002;
    // The level of the whole local match: the first at which the in-game aids of the shipped tables
    // offer every play of the strategy turn (bunt, defence shift, steal, lead, pick-off), so that both
    // sides may make them.
    static constexpr uint8_t kMatchLevel = 5;
    // The level of the match against the AI team: the developer launcher's, which builds every AI
    // match at level 1, so that a match built here plays as the launcher's does.
    static constexpr uint8_t kAIMatchLevel = 1;
    // Seconds of match time one state may last before the match counts as stopped.
    static constexpr float kStallSeconds = 120.0f;

    // One side's line score: runs per inning (as far as it batted), runs, hits.
    struct LineScore {
        std::string name;
        std::vector<int32_t> runs;
        int32_t total = 0;
        int32_t hits = 0;
    };

    // One finished plate appearance (or the runners' play during one): the mode's line, the last
    // commentary line chosen during it (its audio-cache key, 0 when the rules chose none) and the
    // number of the plate appearance it belongs to.
    struct PlateAppearance {
        PLATE_APPEARANCE_LINE line;
        int32_t commentary = 0;
        int32_t number = 0;
    };

    SimulatedMatch() = default;
    ~SimulatedMatch();
    SimulatedMatch(const SimulatedMatch&) = delete;
    SimulatedMatch& operator=(const SimulatedMatch&) = delete;

    // The user and the match, built on the host in play; false with the reason when either cannot be.
    // The mode is the simulated match's unless eType names another action-play mode (the AI match).
    // The home side fields the AI team's cards, or those of the team homeTeamID names (the user's
    // own sample team, kUserTeamID, gives both sides the same cards).
    bool Start(QRB_9Zavedud& host, uint8_t innings, std::string& why,
               TPMATCHPLAYER_TYPE eType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY, uint32_t homeTeamID = kAITeamID);
    // What a match needs before it is built, when another screen builds it (the developer
    // launcher): the user signed in, the built-in stadium and the players' bodies. False with the
    // reason when the client lacks them.
    bool Prepare(QRB_9Zavedud& host, std::string& why);
    // The client's current match, built after Prepare, as this one: its sides' names from the
    // match's information, the commentary lines and the per-step driver. False with the reason when
    // it has no action-play mode on the field.
    bool Attach(std::string& why);
    // One frame; false once the match is over (STOPPED says how). The user's input is given after
    // every main-loop step of the host, so one seed gives one match whatever the frames.
    bool Step();
    // Called after every main-loop step of the match, with the steps since the match was built.
    void OnStep(std::function<void(uint64_t)> observer) { m_OnStep = std::move(observer); }
    // Whether the auto-player acts for the user (true at first); without it the user's input comes
    // from the scene host's buttons and sticks as a user gives it, and no wait counts as a stall.
    void AutoPlay(bool bOn) { m_bAutoPlay = bOn; }
    bool AUTO_PLAY() const { return m_bAutoPlay; }
    // Without the auto-player: seconds of match time a state that waits for the user (WaitsForUser)
    // waits before the auto-player plays it on for him, as it would have at once; 0 waits for ever.
    void PromptWait(float fSeconds) { m_fPromptWait = fSeconds; }
    float PROMPT_WAIT() const { return m_fPromptWait; }
    // The states in which the match waits for the user's side: the turn preparation (the ready
    // button, the pitch type), the aim of the pitch and the wait for his command after a play.
    static bool WaitsForUser(TMATCHPLAYER_STATE eState);
    // The current state's match seconds so far, and whether the auto-player played it on.
    float STATE_SECONDS() const { return m_fStateSeconds; }
    bool PLAYED_ON() const { return m_bPlayedOn; }
    // With it, Start keeps the signed-in account and its cards (the user's side is the account's
    // team, under its name and team, with the card collection as it stands) instead of signing in
    // the sample user.
    void KeepSignedInTeam(bool bKeep) { m_bSignedInTeam = bKeep; }
    // Main-loop steps of the match so far: its game time is that many fixed steps.
    uint64_t STEPS() const { return m_Steps; }

    TMatch* MATCH() const;
    // The built-in stadium the match is played in (none before Start).
    GameObject* STADIUM() const { return m_Stadium.get(); }
    TMatchPlayQRB9AIPlay* MODE() const;
    // Empty while the match runs or once it ended as it should; the reason it stopped otherwise.
    const std::string& STOPPED() const { return m_Stopped; }
    // The plate appearances finished since the last call, each with the hits it earned and its
    // commentary line.
    std::vector<PlateAppearance> TakeTurnLines();
    // The pitching changes made since the last call (each after the plate appearances before it).
    std::vector<PITCHING_CHANGE> TakePitchingChanges() { return std::exchange(m_PendingChanges, {}); }
    // Every pitcher of the match, both sides, in the order they took the mound; empty before Start.
    std::vector<PITCHER_LINE> PitcherLines() const;
    const LineScore& AWAY() const { return m_Away; }
    const LineScore& HOME() const { return m_Home; }
    int32_t PLATE_APPEARANCES() const { return m_PlateAppearances; }
    // The turns stored in the user's replay table: every line's but a runners' play with the batter
    // still at the plate.
    int32_t STORED_TURNS() const { return m_StoredTurns; }
    // The replay at the end: whether one was loaded and how many statuses it held.
    bool REPLAY_LOADED() const { return m_ReplayLoaded; }
    std::size_t REPLAY_STATUSES() const { return m_ReplayStatuses; }
    const std::string& REPLAY_ERROR() const { return m_ReplayError; }
    bool REPLAY_PLAYED() const { return m_ReplayPlayed; }
    float REPLAY_SECONDS() const { return m_ReplaySeconds; }

    // What a plate appearance came to, in words ("single", "strike out swinging", "reaches on an error
    // by the shortstop", ...), then what the runners made of a steal or a pick-off ("stolen base, Kim
    // takes second", "caught stealing, Kim out at third", "picked off, Kim out at first"); a line of
    // the runners' play alone says only that.
    static std::string ResultText(const PLATE_APPEARANCE_LINE& line);
    static std::string RunnerPlayText(const RUNNER_PLAY_RECORD& play);
    static std::string BatterResultText(const PLATE_APPEARANCE_LINE& line);
    // "the shortstop", "the left fielder" for a fielder's field role.
    static std::string FielderText(SIPLAYER_ROLE eRole);
    // A commentary line by its key and the recording it names: commentary: 2094 "sound/Commentary/en/94".
    static std::string CommentaryText(int32_t key);
    // "top 1", "bottom 9" for a half-inning counter.
    static std::string HalfInningText(int32_t inning);
    // The number a line shows, counting the plate appearances so far: the plate appearance it ends,
    // or the one in progress for a line that ends none (the runners' play, a third out on the bases).
    static int32_t LineNumber(int32_t& plateAppearances, const PLATE_APPEARANCE_LINE& line);
    // The report's line of the match's plate appearance number `number`:
    // "PA   3  top 1      Kim vs Lee: single; Seoul Tigers 0, Busan Giants 0".
    static std::string TurnLineText(int32_t number, const PLATE_APPEARANCE_LINE& line, const std::string& awayName,
                                    const std::string& homeName);
    // The report's line of a pitching change:
    // "pitching change: Busan Giants bring in Park for Lee (Lee: 97 pitches)".
    static std::string PitchingChangeText(const PITCHING_CHANGE& change, const std::string& awayName,
                                          const std::string& homeName);
    // One side's pitchers, each with his pitches, innings (outs / 3, then the outs over) and runs:
    // "pitchers: Busan Giants: Lee 97 pitches, 6.0 innings, 3 runs; Park 18 pitches, 1.1 innings, 0 runs".
    static std::string PitchersText(TEAM_TYPE eSide, const std::vector<PITCHER_LINE>& lines, const std::string& name);

    // The user's stand-in: the account's keys, the user's local database and the sample team's
    // starting line-up as his equipped cards. False with the reason when the sample data lacks it
    // or the user's database does not open.
    static bool SignInSampleUser(std::string& why);
    // The same for another user: his index, his team's key and the sample team he plays, his cards'
    // unique ids counted from firstUID (batters in batting order, the three starting pitchers, then
    // the bullpen).
    static bool SignInSampleUser(uint32_t userIndex, uint32_t teamKey, uint32_t teamID, uint32_t firstUID,
                                 std::string& why);
    // One card of a sample team's starting line-up, as SignInSampleUser gives it to the user.
    struct SampleCard {
        uint32_t uid = 0;
        uint32_t tblCardID = 0;
        PLAYERCARD_SLOT_TYPE slot = PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER;
        DEF_POSITION position = DEF_POSITION::ePDP_PITCHER;
        int order = 0;  // the batting order, or the pitcher's order number (0 to 2 the rotation)
        uint8_t level = 1;
    };
    // The sample team's starting line-up in that order, then its bullpen (Bullpen::FromCardTable);
    // false with the reason when the data lacks the line-up.
    static bool SampleLineup(uint32_t teamID, uint32_t firstUID, std::vector<SampleCard>& cards, std::string& why);
    // The request of a local match of the user's team (away) against a computer-played team (home),
    // at match level 1.
    static MATCH_PARAM LocalMatchRequest(TPMATCHPLAYER_TYPE eType, uint8_t innings, uint32_t homeKey,
                                         uint32_t homeTeamID);
    // One frame of the client's loop; false, with the reason in `stopped`, once an error has reached
    // the exception watcher.
    static bool RunHostFrame(QRB_9Zavedud& host, std::string& stopped);
    // The line score of a match as the stadium's score board shows it (a hidden cell as "-"), from
    // the first inning to the last of `innings` and of the sides' runs, with each side's runs and
    // hits, checked against the sides' records (the runs and hits of the plate appearances): each
    // cell that disagrees gets a line of its own. An inning without runs may be hidden (the board
    // shows the cells of innings 9 to 12 only once they get runs), one a side did not bat reads as
    // none; the board has no cells past the twelfth. False when any cell disagrees or the match has
    // no score board.
    static bool PrintBoardLineScore(std::ostream& out, const LineScore& away, const LineScore& home, std::size_t innings);
    // A team's name in the team table, empty when it has none.
    static std::string TeamName(uint32_t teamID);

private:
    // The match after one main-loop step: its plate appearances, the user's input, the replay's
    // progress and the stall check.
    void AfterStep();
    void Note(const std::vector<PLATE_APPEARANCE_LINE>& lines);
    // The auto-player's use of the in-game screen's time menu: opened at the first change of sides
    // and closed by its continue button the step after.
    void UseTimeMenu(TMATCHPLAYER_STATE eState);

    QRB_9Zavedud* m_Host = nullptr;
    Ref<GameObject> m_Driver;
    Ref<GameObject> m_Stadium;
    std::function<void(uint64_t)> m_OnStep;
    uint64_t m_Steps = 0;
    bool m_bDone = false;
    ActionPlayAutoPlayer m_AutoPlayer;
    bool m_bAutoPlay = true;
    float m_fPromptWait = 0.0f;
    bool m_bPlayedOn = false;
    bool m_bSignedInTeam = false;
    enum class TimeMenuUse { eNone, eOpen, eLeft };
    TimeMenuUse m_eTimeMenu = TimeMenuUse::eNone;
    std::string m_Stopped;
    TMATCHPLAYER_STATE m_eLastState = TMATCHPLAYER_STATE::eTPS_NONE;
    float m_fStateSeconds = 0.0f;
    std::vector<PlateAppearance> m_Pending;
    std::vector<PITCHING_CHANGE> m_PendingChanges;
    int32_t m_LastCommentary = 0;  // the last line chosen since the last plate appearance ended
    int32_t m_NextCommentary = 0;  // the last line chosen after the mode finished one not yet taken
    LineScore m_Away;
    LineScore m_Home;
    int32_t m_PlateAppearances = 0;
    int32_t m_StoredTurns = 0;
    bool m_bReplayEntered = false;
    bool m_ReplayLoaded = false;
    std::size_t m_ReplayStatuses = 0;
    std::string m_ReplayError;
    bool m_ReplayPlayed = false;
    float m_ReplaySeconds = 0.0f;
    float m_fReplayStart = 0.0f;
};

}  // namespace ballpark::app
