/*
 * Runs one seeded match from set-up to the final line score. PlaySampleMatch opens a Session for
 * the process-wide state, has the match build a SampleMatchMode that holds the play state, then
 * calls PlateAppearance until a turn result ends the game, changing half-innings between calls. A
 * plate appearance draws a result, writes it into run states and counts, and leaves
 * PLAYER_AI::ProcessTurnResult to work out the runs and the turn result. The Session must come
 * first, since the team names are looked up in the tables it loads and the match is added to the
 * manager it makes.
 */
#include "tools/match/SampleMatch.h"

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayerDefaults.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TBDTeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/SITeamTBL.h"

namespace ballpark::tools {

namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;

// The sample teams: the first two of the team table.
constexpr std::uint32_t kAwayTeam = 2000001;
constexpr std::uint32_t kHomeTeam = 2000002;
// The two keys go into the request as game indices, apart from the team uids that pick the rows of
// the team table.
constexpr std::uint32_t kAwayKey = 9001;
constexpr std::uint32_t kHomeKey = 9002;
// A match longer than this many plate appearances is a fault of the rules, not a long game.
constexpr int kMaxPlateAppearances = 1000;

// The mode of the sample match: it owns the play state and plays nothing by itself (no umpires,
// recorder or replay player); the tool drives the play state between the plate appearances.
class SampleMatchMode : public TMatchPlayerDefaults {
public:
    TBAEPlayInfo* TPLAY_INFO() const override { return &m_Play; }
    UmpireCrew* UP_MANAGER() const override { return nullptr; }
    TBARecoder* RECORDER() const override { return nullptr; }
    TBAPlayer* PLAYER() const override { return nullptr; }
    // Lets go of the match pointer alone; the play state and its teams stay until the destructor
    // runs.
    void Destroy() override { m_Match = nullptr; }
    // Fails when the game info lacks a side or when CreateTeam leaves one unset. PlaySampleMatch
    // tests both teams again after BuildPlayer, and that test is what turns a failure into an
    // exception.
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override {
        m_Match = match;
        m_Play.Initialize(true);
        m_Play.SetMatchInfo(matchInfo);
        if (!gameInfo || !gameInfo->AWAY_TEAM() || !gameInfo->HOME_TEAM()) return false;
        m_Play.CreateTeam(*gameInfo);
        return m_Play.AWAY_TEAM() && m_Play.HOME_TEAM();
    }
    ~SampleMatchMode() override { m_Play.Destroy(); }

private:
    // Mutable because the const TPLAY_INFO hands out a pointer through which the tool changes the
    // play state.
    mutable TBAEPlayInfo m_Play;
};

// Ignores the requested player type, so the match gets a SampleMatchMode whatever type the request
// names.
class SampleMatchFactory : public TMatchPlayerFactory {
public:
    std::unique_ptr<TMatchPlayer> CreatePlayer(TPMATCHPLAYER_TYPE /*eType*/) override {
        return std::make_unique<SampleMatchMode>();
    }
};

// The process-wide state the match needs, made for the run and let go of at its end.
class Session {
public:
    // The resource root is set before the tables are loaded, so that the load looks under the
    // given folder.
    explicit Session(const std::string& assets) {
        engine::Resources::root(assets);
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        if (!R27_GLOBAL::After_Patch_Initilaize())
            throw std::runtime_error("play_sample_match: the data set under " + assets + " does not load");
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    }
    ~Session() {
        // Matches are taken down while their manager still exists, before TINFO is released. The
        // loop relies on DestoryCurrMatch moving CURR_MATCH on until it is null.
        if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
            while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
        TINFO::Release();
        R27_GLOBAL::Release();
        engine::Scene::Reset();
        engine::Resources::Reset();
    }
    // A copy would release the same process-wide state a second time when it was destroyed.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// The counter numbers half-innings from 0, even ones being tops: 0 gives "top 1", and 5 gives
// "bottom 3" (5 % 2 is 1, 5 / 2 + 1 is 3).
std::string Half(int32_t counter) {
    return std::string(counter % 2 == 0 ? "top " : "bottom ") + std::to_string(counter / 2 + 1);
}

std::string Score(const TBAEPlayInfo& play) {
    return play.AWAY_TEAM_NAME() + " " + std::to_string(play.AWAY_TEAM()->TOTAL_SCORE()) + " - " +
           std::to_string(play.HOME_TEAM()->TOTAL_SCORE()) + " " + play.HOME_TEAM_NAME();
}

std::string Count(const TBAEPlayInfo& play) {
    return "B" + std::to_string(play.BALL_COUNT()) + " S" + std::to_string(play.STRIKE_COUNT()) + " O" +
           std::to_string(play.OUT_COUNT());
}

std::string Bases(const TBAETeam& attack) {
    static const char* const kNames[] = {"", "1B", "2B", "3B"};
    std::string bases;
    // The slot number serves both as the RUNNER_TYPE value and as the index into kNames, whose
    // entry 0 is never read here. Runners on first and third give "1B -- 3B".
    for (int slot = 1; slot <= 3; ++slot)
        bases += std::string(slot > 1 ? " " : "") +
                 (attack.IsExistRunner(static_cast<RT>(slot)) ? kNames[slot] : "--");
    return bases;
}

// Every runner takes one base and the batter reaches first.
void Single(TBAERunnerManager& runners, TBAEPlayer& batter) {
    // Empty bases are skipped. With runners on first and third, the one on third is sent home and
    // the one on first to second. Only run states are set here; the runs come out of
    // ProcessTurnResult later.
    for (RT slot : {RT::eRT_3ST_BASE, RT::eRT_2ST_BASE, RT::eRT_1ST_BASE}) {
        TBAEPlayer* runner = runners.GetRunner(slot);
        if (!runner) continue;
        runner->RUN_STATE(slot == RT::eRT_3ST_BASE ? RS::eRRE_HOME : slot == RT::eRT_2ST_BASE ? RS::eRRE_3B : RS::eRRE_2B);
    }
    batter.RUN_STATE(RS::eRRE_1B);
}

// The batter to first; each runner forced by the runners behind him takes one base.
void ForcedAdvance(TBAERunnerManager& runners, TBAEPlayer& batter) {
    // The nesting is the force rule: a runner is looked at only when the bases behind him are
    // taken. With runners on first and third, first goes to second and third stays; a lone runner
    // on second does not move.
    if (TBAEPlayer* first = runners.GetRunner(RT::eRT_1ST_BASE)) {
        if (TBAEPlayer* second = runners.GetRunner(RT::eRT_2ST_BASE)) {
            if (TBAEPlayer* third = runners.GetRunner(RT::eRT_3ST_BASE)) third->RUN_STATE(RS::eRRE_HOME);
            second->RUN_STATE(RS::eRRE_3B);
        }
        first->RUN_STATE(RS::eRRE_2B);
    }
    batter.RUN_STATE(RS::eRRE_1B);
}

// One plate appearance, from the batter stepping in to the turn result; its line is written.
TURN_RESULT PlateAppearance(TBAEPlayInfo& play, std::ostream& out) {
    TBAETeam& attack = *play.ATTACK_TEAM();
    // What the previous turn left is cleared before NextBatter, and CURR_BATTER is read only after
    // that call, so it names the new batter.
    attack.ClearDeadPlayer();
    TINFO::TBE_RECORDER()->Initialize();
    play.ClearTurnVariable();
    play.NextBatter();
    play.ClearPickOffCount();
    attack.BatterResetPosition();
    TBAEPlayer* batter = attack.CURR_BATTER();
    if (!batter) throw std::runtime_error("play_sample_match: no batter stepped in");
    const PlayerCard* card = batter->PLAYER_CARD();
    TBAERunnerManager& runners = *attack.ATTACK_RUNNER();

    // The draw is given the number of runners without the batter, who has already stepped in.
    const SI_RESULT result = PLAYER_AI::BuildSIResult(attack.CalcRunnerCountExceptBatter());
    switch (result) {
        case SI_RESULT::eSI_HUTSWING_OUT:
        case SI_RESULT::eSI_LOOKING_OUT:
            // The draw has no single pitches, so the three strikes are added at once to make the
            // count fit the result; ProcessOut then records the out on the batter.
            for (int i = 0; i < 3; ++i) play.AddStrikeCount();
            batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_BATTER, result);
            break;
        case SI_RESULT::eSI_BASE_ON_BALLS:
            for (int i = 0; i < 4; ++i) play.AddBallCount();
            ForcedAdvance(runners, *batter);
            break;
        // Moves the runners as a walk does but adds no balls, so the count shows none for it.
        case SI_RESULT::eSI_DEAD_BALL: ForcedAdvance(runners, *batter); break;
        // Any result not named above is played as a single.
        default: Single(runners, *batter); break;
    }
    int32_t runs = 0;
    // Must follow the run states and counts set above, which it settles into a turn result; it
    // also fills in runs.
    const TURN_RESULT turn = PLAYER_AI::ProcessTurnResult(play, runs);
    // Written after the turn is settled, so count, bases and score show the state after the play.
    // The batting order counts from 0 and is printed from 1; a batter without a card prints card
    // 0.
    out << Half(play.CURR_INNING()) << " | " << attack.TEAM_NAME() << " #" << attack.BATTING_ORDER() + 1 << " card "
        << (card ? card->TBL_CARD_ID() : 0) << " | " << Enum<SI_RESULT>::ToString(result) << " | "
        << Enum<TURN_RESULT>::ToString(turn) << " | runs " << runs << " | " << Count(play) << " | "
        << Bases(attack) << " | " << Score(play) << "\n";
    return turn;
}

void LineScore(const TBAEPlayInfo& play, int32_t innings, std::ostream& out) {
    for (const TBAETeam* team : {play.AWAY_TEAM(), play.HOME_TEAM()}) {
        out << team->TEAM_NAME() << " |";
        // The second bound keeps the index within the innings a team holds. The total comes from
        // TOTAL_SCORE, not from adding up the printed innings.
        for (int32_t i = 0; i < innings && i < TBDTeam::ciInningMax; ++i)
            out << " " << team->TEAM_DATA()->GetInningScore(i);
        out << " | " << team->TOTAL_SCORE() << "\n";
    }
}

// A sample team's name from the team table.
std::string TeamName(std::uint32_t teamID) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(teamID, row) || !row)
        throw std::runtime_error("play_sample_match: team " + std::to_string(teamID) + " is not in the team table");
    return row->m_Name;
}

MATCH_PARAM Request(const SampleMatchOptions& options) {
    MATCH_PARAM request;
    request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    request.eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    // A 0 is passed on as it is; the heading that PlaySampleMatch prints shows it as 9.
    request.playInningCount = options.innings;
    request.aGameIndex = kAwayKey;
    request.aTeamUID = kAwayTeam;
    request.aTeamName = TeamName(kAwayTeam);
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    request.hGameIndex = kHomeKey;
    request.hTeamUID = kHomeTeam;
    request.hTeamName = TeamName(kHomeTeam);
    request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    return request;
}

}  // namespace

void PlaySampleMatch(const SampleMatchOptions& options, std::ostream& out) {
    Session session(options.assets);
    // Seeded after the data set is loaded and before the match is made, so draws made while
    // loading cannot shift the match's sequence, and those made while building the teams follow
    // the seed.
    engine::Random::InitState(options.seed);
    TMatch* match = TINFO::TMATCH_MANAGER()->AddMatch(Request(options));
    SampleMatchFactory factory;
    TINFO::MATCHPLAYER_FACTORY(&factory);
    match->BuildPlayer();
    // The factory is a local object, so the global pointer to it is cleared once the player is
    // built.
    TINFO::MATCHPLAYER_FACTORY(nullptr);
    TBAEPlayInfo* play = match->TPLAY_INFO();
    if (!play || !play->AWAY_TEAM() || !play->HOME_TEAM())
        throw std::runtime_error("play_sample_match: the sample teams cannot be fielded");

    out << "seed " << options.seed << ": " << play->AWAY_TEAM_NAME() << " at " << play->HOME_TEAM_NAME() << ", "
        << static_cast<int>(options.innings == 0 ? 9 : options.innings) << " innings\n";
    play->SetCurrInning(0);
    play->InitializeInning();
    out << "== " << Half(play->CURR_INNING()) << ": " << play->ATTACK_TEAM()->TEAM_NAME() << " bat\n";
    for (int n = 0;; ++n) {
        // Here n is the number of appearances already played, so the exception comes after 1000 of
        // them, with their lines already written.
        if (n == kMaxPlateAppearances)
            throw std::runtime_error("play_sample_match: no end after " + std::to_string(n) + " plate appearances");
        const TURN_RESULT turn = PlateAppearance(*play, out);
        // Tested before the inning change, so a finished game prints no change line and opens no
        // further half.
        if (turn == TURN_RESULT::eTR_GAME_END) break;
        if (!PLAYER_AI::CheckChangeInning(*play)) continue;
        // Kept before ChangeInning moves the counter, so that the change line names the half just
        // finished.
        const int32_t ended = play->CURR_INNING();
        play->ChangeInning();
        play->InitializeInning();
        out << "-- change after " << Half(ended) << ": " << Score(*play) << ", end-game type "
            << Enum<E_END_GAME_TYPE>::ToString(play->END_GAME_TYPE()) << "\n";
        out << "== " << Half(play->CURR_INNING()) << ": " << play->ATTACK_TEAM()->TEAM_NAME() << " bat\n";
    }
    const int32_t last = play->CURR_INNING();
    play->EndGameReady();
    // A match with no result record is printed as a draw, like one whose record names no winner.
    const SD_MATCH_RESULT_INFO* result = TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_RESULT();
    const TEAM_TYPE winner = result ? result->m_Winner : TEAM_TYPE::eTM_NONE;
    out << "== game end after " << Half(last) << ": " << Score(*play) << ", "
        << (winner == TEAM_TYPE::eTM_NONE ? std::string("a draw")
                                          : "won by " + (winner == TEAM_TYPE::eTM_AWAY ? play->AWAY_TEAM_NAME()
                                                                                       : play->HOME_TEAM_NAME()))
        << "\n";
    // Counters 16 and 17, the two halves of the ninth, both give 9 columns, so both sides get the
    // same number even if the home side did not bat last.
    LineScore(*play, last / 2 + 1, out);
}

}  // namespace ballpark::tools
