/*
 * Sets up a match with the user's team as the away side, runs it frame by frame and turns what
 * happens into report lines. Start prepares the client, builds the match and calls Attach, which
 * hangs a driver object into the scene. Each Step then runs one frame, in which the driver calls
 * AfterStep to collect finished turns, let the auto-player act and watch for the replay's end or a
 * stall. Note adds the turns to the line scores and queues them until TakeTurnLines. m_bDone ends
 * the run, and m_Stopped holds the reason when it ended early.
 */
#include "app/SimulatedMatch.h"

#include "app/ScreenTaps.h"
#include "app/SimMatchDriver.h"

#include <algorithm>
#include <exception>
#include <iomanip>
#include <sstream>
#include <utility>

#include "cards/Bullpen.h"
#include "cards/RecordManager.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Behaviour.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/DBManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchReplayer.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "net/TAccountManager.h"
#include "presentation/AudioCache.h"
#include "presentation/EScoreBoard.h"
#include "presentation/stadium/TPU_EScoreBoard.h"
#include "engine/ui/Text.h"
#include "presentation/TestStadium.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "presentation/animation/PlayerTemplate.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SITeamLineUpTBL.h"
#include "tables/SITeamTBL.h"

namespace ballpark::app {

using S = TMATCHPLAYER_STATE;

namespace {
// The in-game screen's time-menu button and its dialog's continue button.
constexpr const char* kTimeMenuButton = "ExitBtn";
constexpr const char* kTimeMenuContinue = "TimeMenuGroup/QuitDialog/ContinueButton";
}  // namespace

// Gives an empty string for a team the table does not hold, so a missing name does not stop a
// match request.
std::string SimulatedMatch::TeamName(uint32_t teamID) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    return SITeamTBL::FindFromTBL(teamID, row) && row ? row->m_Name : std::string();
}

// Lists the team's cards with running unique IDs. With firstUID 1 the nine batters take 1 to 9,
// the three starters 10 to 12 and the bullpen counts on from 13. Two teams in one collection would
// need ranges that do not overlap.
bool SimulatedMatch::SampleLineup(uint32_t teamID, uint32_t firstUID, std::vector<SampleCard>& cards, std::string& why) {
    const SI_TEAM_LINEUP_INFO* lineup = nullptr;
    if (!SITeamLineUpTBL::FindFromTBL(teamID, lineup) || !lineup) {
        why = "the sample data has no starting line-up of team " + std::to_string(teamID);
        return false;
    }
    // Cleared after the table lookup, so a team without a line-up leaves the caller's list as it
    // was.
    cards.clear();
    uint32_t uid = firstUID;
    auto add = [&](const SI_TEAM_LINEUP_CARD& card, PLAYERCARD_SLOT_TYPE slot, DEF_POSITION position, int order) {
        // A level of 0 in the table is raised to 1.
        cards.push_back({uid++, card.m_CardID, slot, position, order, std::max<uint8_t>(card.m_Level, 1)});
    };
    for (int order = 0; order < 9; ++order)
        add(lineup->m_StartingBatter[static_cast<std::size_t>(order)], PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER,
            lineup->m_BatterPosition[static_cast<std::size_t>(order)], order);
    // The starters' card IDs are handed to the bullpen search, which needs them to tell the
    // remaining pitchers from the rotation.
    std::vector<uint32_t> rotation;
    for (int slot = 0; slot < 3; ++slot) {
        const SI_TEAM_LINEUP_CARD& card = lineup->m_StartingPitcher[static_cast<std::size_t>(slot)];
        add(card, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, DEF_POSITION::ePDP_PITCHER, slot);
        rotation.push_back(card.m_CardID);
    }
    // The bullpen: the team's other pitcher cards, equipped after the rotation at level 1.
    for (const Bullpen::CARD& relief : Bullpen::FromCardTable(rotation))
        cards.push_back({uid++, relief.m_CardID, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, DEF_POSITION::ePDP_SUB_PITCHER,
                         relief.m_OrderNumber, 1});
    return true;
}

bool SimulatedMatch::SignInSampleUser(std::string& why) {
    return SignInSampleUser(kUserIndex, kUserTeamKey, kUserTeamID, 1, why);
}

bool SimulatedMatch::SignInSampleUser(uint32_t userIndex, uint32_t teamKey, uint32_t teamID, uint32_t firstUID,
                                      std::string& why) {
    TAccountManager* account = TINFO::ACCOUNT();
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!account || !cards || !db) {
        why = "the client has no account, card collection or local database";
        return false;
    }
    std::vector<SampleCard> lineup;
    // The line-up is fetched before the account is touched, so a team without one fails with the
    // account unchanged.
    if (!SampleLineup(teamID, firstUID, lineup, why)) return false;
    SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    info.m_UserIndex = userIndex;
    info.m_TeamDBKey = teamKey;
    try {
        db->OpenDataBase(userIndex);
    } catch (const std::exception& e) {
        why = std::string("the user's local database does not open: ") + e.what();
        return false;
    }

    // The collection is replaced, not extended: cards of an earlier sign-in go first. If a card is
    // refused in the loop, the ones added before it stay in the collection and the caller gets
    // false.
    cards->Clear();
    for (const SampleCard& card : lineup) {
        MAKE_PLAYERCARD_INFO make;
        make.m_CardUID = card.uid;
        make.m_TblCardID = card.tblCardID;
        make.m_TeamDBKey = teamKey;
        make.m_teamID = teamID;
        make.m_CardType = static_cast<uint8_t>(static_cast<int>(card.slot));
        make.m_DefPosition = static_cast<uint8_t>(static_cast<int>(card.position));
        make.m_BattingOrder = static_cast<uint8_t>(card.order);
        make.m_Level = card.level;
        make.m_Condition = static_cast<uint8_t>(PLAYER_CONDITION_TYPE::E_NORMAL);
        if (!cards->AddPlayerCard(make)) {
            why = std::string(card.slot == PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER ? "pitcher" : "batter") + " card " +
                  std::to_string(card.tblCardID) + " of the sample line-up is not in the card tables";
            return false;
        }
    }
    return true;
}

// The listener set in Attach captures this object, so it is taken off here; otherwise the next
// commentary line would call into a destroyed match.
SimulatedMatch::~SimulatedMatch() {
    if (SBCommentaryManager* commentary = R27_GLOBAL::SB_COMMENTARY_MANAGER()) commentary->LINE_LISTENER(nullptr);
}

// The away side is under user control and the home side under data control. The sample user's key
// and team fill the away side; Start overwrites them for a signed-in team, and sets the match
// level anew for both kinds of match.
MATCH_PARAM SimulatedMatch::LocalMatchRequest(TPMATCHPLAYER_TYPE eType, uint8_t innings, uint32_t homeKey,
                                              uint32_t homeTeamID) {
    MATCH_PARAM request;
    request.matchLv = 1;
    request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    request.eTBEType = TBE_TYPE::eTBET_ACTION;
    request.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    request.eMatchPlayerType = eType;
    request.playInningCount = innings;
    request.aGameIndex = kUserTeamKey;
    request.aTeamUID = kUserTeamID;
    request.aTeamName = TeamName(kUserTeamID);
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_USER);
    request.aLeagueLv = 1;
    request.hGameIndex = homeKey;
    request.hTeamUID = homeTeamID;
    request.hTeamName = TeamName(homeTeamID);
    request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    request.hLeagueLv = 1;
    return request;
}

// Runs one frame and returns false once a reason to stop exists. An earlier reason is kept:
// AfterStep may write to the same string during the frame, and a watcher's error does not replace
// it.
bool SimulatedMatch::RunHostFrame(QRB_9Zavedud& host, std::string& stopped) {
    PlayerLoop::RunFrame();
    if (WatchException* watcher = host.WATCH_EXCEPTION(); watcher && watcher->CheckHasException() && stopped.empty())
        stopped = "an error reached the watcher: " + watcher->ExceptionString();
    return stopped.empty();
}

// Has to come before the first Step, which uses the host stored here. With a signed-in team the
// sample sign-in is skipped, so that account and its cards are left alone.
bool SimulatedMatch::Prepare(QRB_9Zavedud& host, std::string& why) {
    m_Host = &host;
    if (!m_bSignedInTeam && !SignInSampleUser(why)) return false;
    if (!TINFO::TMATCH_MANAGER()) {
        why = "the client has no match manager";
        return false;
    }
    // The headless client has no stadium bundles: the match is played in the built-in stadium, whose
    // fence, home-run wall and stands the ball flights meet.
    if (!m_Stadium) m_Stadium = TestStadium::Build();
    // Nor player bundles: the built-in players' bodies stand in. The AI match plays every ball in
    // action mode on them, and without them no fielder has a place on the field; the simulated match
    // plays its balls in play through the director's calculation, but its steals, pick-offs, fouls
    // and home runs in action mode, whose throws start from a fielder's body and go to another's.
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
    return true;
}

bool SimulatedMatch::Start(QRB_9Zavedud& host, uint8_t innings, std::string& why, TPMATCHPLAYER_TYPE eType,
                           uint32_t homeTeamID) {
    if (!Prepare(host, why)) return false;
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    MATCH_PARAM request = LocalMatchRequest(eType, innings, kAITeamKey, homeTeamID);
    // Overrides the level that LocalMatchRequest filled in, because the match between two AI teams
    // is played at a level of its own.
    request.matchLv = eType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY ? kAIMatchLevel : kMatchLevel;
    if (m_bSignedInTeam) {
        const TAccountManager* account = TINFO::ACCOUNT();
        if (!account || account->ACCOUNT_INFO().m_TeamDBKey == 0) {
            why = "no signed-in team";
            return false;
        }
        // The away side is the account's own team: its key, team, emblem, name, country and league,
        // not the sample team's.
        const SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
        request.aGameIndex = info.m_TeamDBKey;
        // An index of 0 means the account names no team, so the sample team's ID stays in the
        // request; the other away fields still come from the account.
        if (info.m_TeamIndex != 0) request.aTeamUID = info.m_TeamIndex;
        request.aTeamLogoID = info.m_EmblemNo;
        request.aTeamName = info.m_TeamName;
        request.aCountryCode = info.m_CountryCode;
        request.aLeagueLv = static_cast<uint8_t>(info.m_TeamLevel & 0xFF);
    }
    // Building the mode empties the user's replay table: a database that refuses ends the start.
    try {
        TMatch* match = matches->AddMatch(request);
        match->PrepareModule(&host);
        match->BuildPlayer();
    } catch (const std::exception& e) {
        why = std::string("the match could not be built: ") + e.what();
        return false;
    }
    return Attach(why);
}

// Needs a match that is already built: both teams must exist in the play information and in the
// match information. It takes their names for the line scores before any turn is noted.
bool SimulatedMatch::Attach(std::string& why) {
    TMatchPlayQRB9AIPlay* mode = MODE();
    TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    const MATCH_INFO* info = MATCH() ? MATCH()->MINFO() : nullptr;
    if (!play || !play->AWAY_TEAM() || !play->HOME_TEAM() || !info || !info->AWAY_TEAM() || !info->HOME_TEAM()) {
        why = "the match could not take the field";
        return false;
    }
    m_Away.name = info->AWAY_TEAM()->m_TeamName;
    m_Home.name = info->HOME_TEAM()->m_TeamName;
    if (SBCommentaryManager* commentary = R27_GLOBAL::SB_COMMENTARY_MANAGER())
        commentary->LINE_LISTENER([this](int32_t key) {
            // A key that arrives while finished turn lines still wait in the mode belongs to the
            // turn after them, so it is put aside in m_NextCommentary. Otherwise it is the latest
            // key of the turn now being played.
            const TMatchPlayQRB9AIPlay* mode = MODE();
            (mode && mode->TURN_LINE_COUNT() > 0 ? m_NextCommentary : m_LastCommentary) = key;
        });
    // The driver is created once the match stands, so AfterStep does not run on a half-built one.
    GameObject* driver = GameObject::Create("SimMatchDriver");
    driver->AddComponent<SimMatchDriver>()->afterStep = [this] { AfterStep(); };
    m_Driver = driver;
    return true;
}

// Asks the manager on each call and keeps no pointer, so a match that has gone shows as null. MODE
// and AfterStep build on that.
TMatch* SimulatedMatch::MATCH() const {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

// Null also when the current match is played by another kind of mode; AfterStep then ends the run
// as it does for a missing match.
TMatchPlayQRB9AIPlay* SimulatedMatch::MODE() const {
    TMatch* match = MATCH();
    return match ? dynamic_cast<TMatchPlayQRB9AIPlay*>(match->MATCH_PLAYER()) : nullptr;
}

// Returns true while there is more to play. Once the match is done or stopped, further calls run
// no frame.
bool SimulatedMatch::Step() {
    if (m_bDone || !m_Stopped.empty()) return false;
    if (!RunHostFrame(*m_Host, m_Stopped)) m_bDone = true;
    // The driver is removed here, after the frame, and not in AfterStep, which is itself running
    // as a call from the driver's component.
    if (m_bDone && m_Driver) {
        GameObject::Destroy(m_Driver.get());
        m_Driver = nullptr;
    }
    return !m_bDone;
}

// The order matters: finished turns are collected before the auto-player acts and before the step
// hook runs, so the hook can already take this step's lines. The state clock is moved after them,
// and the checks for the replay and the stall come last.
void SimulatedMatch::AfterStep() {
    if (m_bDone) return;
    TMatch* match = MATCH();
    TMatchPlayQRB9AIPlay* mode = MODE();
    if (!match || !mode) {
        m_Stopped = "the match is gone";
        m_bDone = true;
        return;
    }
    ++m_Steps;
    Note(mode->TakeTurnLines());
    for (PITCHING_CHANGE& change : mode->TakePitchingChanges()) m_PendingChanges.push_back(std::move(change));
    // Read once before anyone acts. A change that the auto-player causes below is therefore seen
    // as a new state on the next step.
    const S state = match->MD_STATE();
    // Without auto-play, a prompt wait of 0 leaves every prompt to the user. With a wait of 3, the
    // auto-player takes over on the first step that finds 3 seconds on the clock, and plays on
    // each step until the state changes. Resume is called once for each such takeover.
    if (m_bAutoPlay) {
        m_AutoPlayer.Update(*m_Host, *match);
    } else if (m_fPromptWait > 0.0f && state == m_eLastState && WaitsForUser(state) && m_fStateSeconds >= m_fPromptWait) {
        // The user let the prompt's wait pass: the auto-player acts in this state as it would have
        // on its first step.
        if (!m_bPlayedOn) m_AutoPlayer.Resume();
        m_bPlayedOn = true;
        m_AutoPlayer.Update(*m_Host, *match);
    }
    if (m_OnStep) m_OnStep(m_Steps);

    // Has to run before m_eLastState is updated, because it recognises the first step of a state
    // by comparing the two.
    if (m_bAutoPlay) UseTimeMenu(state);
    // The clock starts at 0 on the first step of a state and grows from the second. The reset of
    // m_bPlayedOn gives the user the full wait again at the next prompt.
    if (state != m_eLastState) {
        m_eLastState = state;
        m_fStateSeconds = 0.0f;
        m_bPlayedOn = false;
    } else {
        m_fStateSeconds += R27_GLOBAL::UPDATE_TIME();
    }
    if (state == S::eTPS_QRB9_REPLAY_PLAY) {
        TMatchReplayer* replayer = mode->REPLAYER();
        TBAPlayer* player = replayer ? replayer->PLAYER() : nullptr;
        TBARecoder* recorder = replayer ? replayer->RECORDER() : nullptr;
        // The replay's figures are taken once, on the first step in this state. The start time is
        // kept because the length is a difference: a player that starts at 2.0 and ends at 9.5
        // gives 7.5 seconds.
        if (!m_bReplayEntered) {
            m_bReplayEntered = true;
            m_ReplayLoaded = player && player->IsActive();
            m_ReplayStatuses = recorder ? recorder->FINAL_LIST().size() : 0;
            m_ReplayError = replayer ? replayer->LOAD_ERROR() : std::string();
            m_fReplayStart = player ? player->ActionTime() : 0.0f;
        }
        // A replay that did not load ends the run without setting m_Stopped; the loader's message
        // is in m_ReplayError.
        if (!m_ReplayLoaded) {
            m_bDone = true;
            return;
        }
        if (recorder && recorder->PLAYED()) {
            m_ReplayPlayed = true;
            m_ReplaySeconds = player->ActionTime() - m_fReplayStart;
            m_bDone = true;
            return;
        }
    }
    // A user at the controls may wait as long as he likes.
    if (m_bAutoPlay && m_fStateSeconds > kStallSeconds) {
        m_Stopped = "the match waited in " + Enum<TMATCHPLAYER_STATE>::ToString(state) + " for " +
                    std::to_string(static_cast<int>(kStallSeconds)) + " s of match time";
        m_bDone = true;
    }
}

// The states in which the match waits for the user's input; the prompt wait applies to these and
// to no other.
bool SimulatedMatch::WaitsForUser(TMATCHPLAYER_STATE eState) {
    return eState == S::eTPS_ACTION_TURN_PREPARE || eState == S::eTPS_ACTION_PTHROW_POS ||
           eState == S::eTPS_USER_CONTROL_WAIT;
}

// Uses the menu once per match. After eLeft nothing more is pressed, and a step without the
// in-game screen is passed over with nothing changed.
void SimulatedMatch::UseTimeMenu(TMATCHPLAYER_STATE eState) {
    if (m_eTimeMenu == TimeMenuUse::eLeft) return;
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup* screen = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr;
    Transform* root = screen ? screen->ROOT() : nullptr;
    if (!root) return;
    if (m_eTimeMenu == TimeMenuUse::eOpen) {
        TapIn(root, kTimeMenuContinue);
        m_eTimeMenu = TimeMenuUse::eLeft;
    } else if (eState == S::eTPS_ACTION_CHANGE_INNING && eState != m_eLastState) {
        // The first change of sides is a dead ball: the time menu opens there, and its continue
        // button closes it a step later.
        TapIn(root, kTimeMenuButton);
        m_eTimeMenu = TimeMenuUse::eOpen;
    }
}

// Books each line to its side and queues it for TakeTurnLines. Half innings count from 0 with the
// away side on the even ones: inning 5 is the home side's third, so it goes to m_Home at index 2.
void SimulatedMatch::Note(const std::vector<PLATE_APPEARANCE_LINE>& lines) {
    if (lines.empty()) return;
    for (const PLATE_APPEARANCE_LINE& line : lines) {
        LineScore& side = (line.inning & 1) ? m_Home : m_Away;
        const std::size_t inning = static_cast<std::size_t>(line.inning / 2);
        // Innings skipped on the way are filled with 0: a side with one entry that scores at index
        // 2 grows to three, the middle one empty.
        if (side.runs.size() <= inning) side.runs.resize(inning + 1, 0);
        side.runs[inning] += line.runs;
        side.total += line.runs;
        if (line.record.IsHit()) ++side.hits;
        // A line that ends with the next ball to the same batter is printed but is not counted as
        // a stored turn.
        if (line.turnResult != TURN_RESULT::eTR_NEXT_BALL) ++m_StoredTurns;
        const int32_t number = LineNumber(m_PlateAppearances, line);
        // The exchange gives the commentary key to the first line of the batch and 0, meaning
        // none, to the others.
        m_Pending.push_back({line, std::exchange(m_LastCommentary, 0), number});
    }
    // The key put aside for the coming turn moves up and its place is emptied. Without this step
    // it would be lost to the line it belongs to.
    m_LastCommentary = std::exchange(m_NextCommentary, 0);
}

// Half inning 0 reads "top 1" and 5 reads "bottom 3".
std::string SimulatedMatch::HalfInningText(int32_t inning) {
    return std::string(inning & 1 ? "bottom " : "top ") + std::to_string(inning / 2 + 1);
}

// A line that does not finish a plate appearance takes the number of the one in progress without
// using it up. After 12 finished ones, a steal is numbered 13 and so is the batter's result that
// follows it.
int32_t SimulatedMatch::LineNumber(int32_t& plateAppearances, const PLATE_APPEARANCE_LINE& line) {
    return line.record.plateAppearance ? ++plateAppearances : plateAppearances + 1;
}

std::string SimulatedMatch::TurnLineText(int32_t number, const PLATE_APPEARANCE_LINE& line, const std::string& awayName,
                                         const std::string& homeName) {
    std::ostringstream text;
    // The widths keep the lines in columns: number 7 is padded to three places, and nine hold up
    // to "bottom 12". Left alignment lasts until it is changed, so it is set back to right after
    // the half inning.
    text << "PA " << std::setw(3) << number << "  " << std::left << std::setw(9) << HalfInningText(line.inning)
         << std::right << "  " << line.batterName << " vs " << line.pitcherName << ": " << ResultText(line) << "; "
         << awayName << " " << line.awayScore << ", " << homeName << " " << line.homeScore;
    return text.str();
}

namespace {

// "1 run", "3 runs".
std::string Counted(int32_t count, const char* one, const char* many) {
    // Exactly 1 takes the singular, so zero reads "0 runs".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string SimulatedMatch::PitchingChangeText(const PITCHING_CHANGE& change, const std::string& awayName,
                                               const std::string& homeName) {
    return "pitching change: " + (change.side == TEAM_TYPE::eTM_AWAY ? awayName : homeName) + " bring in " +
           change.inName + " for " + change.outName + " (" + change.outName + ": " +
           Counted(change.outPitches, "pitch", "pitches") + ")";
}

// Keeps the order of the list and passes over the other side's pitchers. Innings are written as
// full innings and outs, not as a decimal fraction: 17 outs give "5.2 innings".
std::string SimulatedMatch::PitchersText(TEAM_TYPE eSide, const std::vector<PITCHER_LINE>& lines, const std::string& name) {
    std::string text = "pitchers: " + name + ":";
    const char* separator = " ";
    for (const PITCHER_LINE& line : lines) {
        if (line.side != eSide) continue;
        text += separator + line.name + " " + Counted(line.pitches, "pitch", "pitches") + ", " +
                std::to_string(line.outs / 3) + "." + std::to_string(line.outs % 3) + " innings, " +
                Counted(line.runs, "run", "runs");
        separator = "; ";
    }
    return text;
}

std::vector<PITCHER_LINE> SimulatedMatch::PitcherLines() const {
    const TMatchPlayQRB9AIPlay* mode = MODE();
    return mode ? mode->PITCHER_LINES() : std::vector<PITCHER_LINE>{};
}

// The key is printed even when no English resource belongs to it; then just the quoted name is
// left out.
std::string SimulatedMatch::CommentaryText(int32_t key) {
    const std::string resource = AudioCache::EnglishCommentaryResource(key);
    std::string text = "commentary: " + std::to_string(key);
    if (!resource.empty()) text += " \"" + resource + "\"";
    return text;
}

std::string SimulatedMatch::FielderText(SIPLAYER_ROLE eRole) {
    switch (eRole) {
        case SIPLAYER_ROLE::eSR_CATCHER: return "the catcher";
        case SIPLAYER_ROLE::eSR_PITCHER: return "the pitcher";
        case SIPLAYER_ROLE::eSR_FBMAN: return "the first baseman";
        case SIPLAYER_ROLE::eSR_SBMAN: return "the second baseman";
        case SIPLAYER_ROLE::eSR_TBMAN: return "the third baseman";
        case SIPLAYER_ROLE::eSR_SSMAN: return "the shortstop";
        case SIPLAYER_ROLE::eSR_LFMAN: return "the left fielder";
        case SIPLAYER_ROLE::eSR_CFMAN: return "the center fielder";
        case SIPLAYER_ROLE::eSR_RFMAN: return "the right fielder";
        default: return "a fielder";
    }
}

std::string SimulatedMatch::RunnerPlayText(const RUNNER_PLAY_RECORD& play) {
    static constexpr const char* kBases[4] = {"first", "second", "third", "home"};
    // The base's value is the index into the names, 0 for first up to 3 for home. A value outside
    // that range reads "a base" instead of reaching past the array.
    const int32_t base = static_cast<int32_t>(play.base);
    const std::string where = base >= 0 && base < 4 ? kBases[base] : "a base";
    switch (play.kind) {
        case RUNNER_PLAY_KIND::eRPK_STOLEN_BASE:
            return "stolen base, " + play.runnerName + (base == 3 ? " steals home" : " takes " + where);
        case RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING: return "caught stealing, " + play.runnerName + " out at " + where;
        case RUNNER_PLAY_KIND::eRPK_PICKED_OFF: return "picked off, " + play.runnerName + " out at " + where;
    }
    return std::string();
}

std::string SimulatedMatch::ResultText(const PLATE_APPEARANCE_LINE& line) {
    // A line that holds runner plays alone, such as a steal in the middle of an at-bat, leaves the
    // batter out. When the batter finished as well, both are joined: "strike out swinging, caught
    // stealing, A out at second".
    std::string text = line.record.plateAppearance || line.record.runnerPlays.empty() ? BatterResultText(line) : "";
    for (const RUNNER_PLAY_RECORD& play : line.record.runnerPlays) text += (text.empty() ? "" : ", ") + RunnerPlayText(play);
    return text;
}

// The first test that fits names the result, so the order counts: the direct results, then the
// batter's record, then error, fielder's choice, sacrifice and plain outs.
std::string SimulatedMatch::BatterResultText(const PLATE_APPEARANCE_LINE& line) {
    using SI = SI_RESULT;
    using RS = RUNNER_STATE;
    using BR = BATTER_RECORD_TYPE;
    switch (line.siResult) {
        case SI::eSI_HUTSWING_OUT: return "strike out swinging";
        case SI::eSI_LOOKING_OUT: return "strike out looking";
        case SI::eSI_BUNT_HUTSWING_OUT: return "strike out on a bunt";
        case SI::eSI_BASE_ON_BALLS: return "walk";
        case SI::eSI_DEAD_BALL: return "hit by pitch";
        default: break;
    }
    // The rest is named as the turn's records count it, so that the hits of the lines are the
    // line score's.
    const TURN_RECORD_SUMMARY& record = line.record;
    // Relies on the order of the enum: the states from eRRE_OUT_BATTER upward are taken as outs. A
    // hit with this flag set stays a hit, the batter having been put out trying for a further
    // base.
    const bool out = line.batterState >= RS::eRRE_OUT_BATTER;
    switch (record.batterRecord) {
        case BR::E_HIT1:
            if (record.bunt) return out ? "bunt single, out stretching it" : "bunt single";
            return out ? "single, out stretching it" : "single";
        case BR::E_HIT2:
            if (line.siResult == SI::eSIH_2BASE_RUN) return "ground-rule double";
            return out ? "double, out stretching it" : "double";
        case BR::E_HIT3: return out ? "triple, out stretching it" : "triple";
        case BR::E_HOMERUN: return line.siResult == SI::eSIH_HOMERUN ? "home run" : "inside-the-park home run";
        case BR::E_STRIKEOUTS: return "strike out";
        case BR::E_BALLS: return "walk";
        default: break;
    }
    // Stands before the tests for outs, so a batter who reached on an error and was then put out
    // is still named by the error.
    if (record.reachedOnError) return "reaches on an error by " + FielderText(record.errorRole);
    if (record.fieldersChoice) return record.bunt ? "fielder's choice on a bunt" : "fielder's choice";
    if (record.sacrificeBunt) return "sacrifice bunt";
    if (out && record.bunt) return "out on a bunt";
    if (out) return line.batted ? "out in play" : "out";
    if (line.batterState == RS::eRRE_1B) return "reached first";
    return line.batted ? "ball in play" : "the at-bat goes on";
}

// Prints the line score as the stadium's board shows it and compares it with the collected
// records. Each difference is printed beneath, and a single one makes the result false, as does a
// missing board.
bool SimulatedMatch::PrintBoardLineScore(std::ostream& out, const LineScore& away, const LineScore& home,
                                         std::size_t innings) {
    const EScoreBoard* holder = TINFO::ESCORE();
    const TPU_EScoreBoard* board = holder ? holder->BOARD() : nullptr;
    if (!board) {
        out << "line score: the match has no score board\n";
        return false;
    }
    // Extra innings widen the table: with 3 innings asked for and 5 batted by one side, five
    // columns are printed.
    const std::size_t columns = std::max<std::size_t>({innings, away.runs.size(), home.runs.size()});
    const std::size_t width = std::max(away.name.size(), home.name.size());
    out << "line score: " << std::string(width, ' ');
    for (std::size_t i = 0; i < columns; ++i) out << std::setw(3) << i + 1;
    out << "    R   H\n";
    std::vector<std::string> disagree;
    for (const TEAM_TYPE team : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const SimulatedMatch::LineScore& side = team == TEAM_TYPE::eTM_AWAY ? away : home;
        out << "            " << std::left << std::setw(static_cast<int>(width)) << side.name << std::right;
        for (std::size_t i = 0; i < columns; ++i) {
            const engine::Text* cell = board->InningCell(team, static_cast<int>(i));
            const std::string shown = cell && cell->gameObject()->activeSelf() ? cell->text() : "-";
            out << std::setw(3) << shown;
            // Columns beyond the board's own inning cells are still printed, but not compared,
            // since the board has no place for them.
            if (i >= static_cast<std::size_t>(TPU_EScoreBoard::kInningCells)) continue;
            const bool batted = i < side.runs.size();
            const std::string held = batted ? std::to_string(side.runs[i]) : "0";
            // A dash on the board agrees with 0 in the records, which is also what an inning not
            // batted counts as. A dash against 2 runs is a difference.
            if (shown != held && !(shown == "-" && held == "0"))
                disagree.push_back(side.name + " inning " + std::to_string(i + 1) + ": the board shows " + shown +
                                   ", the records " + held);
        }
        const engine::Text* runs = board->RecordText(team, 'R');
        const engine::Text* hits = board->RecordText(team, 'H');
        // A missing text becomes "-", which equals no number, so it is always reported as a
        // difference below.
        const std::string r = runs ? runs->text() : "-", h = hits ? hits->text() : "-";
        out << std::setw(5) << r << std::setw(4) << h << "\n";
        if (r != std::to_string(side.total))
            disagree.push_back(side.name + " R: the board shows " + r + ", the records " + std::to_string(side.total));
        if (h != std::to_string(side.hits))
            disagree.push_back(side.name + " H: the board shows " + h + ", the records " + std::to_string(side.hits));
    }
    for (const std::string& line : disagree) out << "line score disagrees: " << line << "\n";
    return disagree.empty();
}

// Hands the queue over and leaves it empty, so each line is delivered once.
std::vector<SimulatedMatch::PlateAppearance> SimulatedMatch::TakeTurnLines() { return std::exchange(m_Pending, {}); }

}  // namespace ballpark::app
