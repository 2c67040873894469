// TMatchPlayQRB9RTPlayAI: set-up, the state table, the opening road with its locally drawn scene and
// batting order, the ninth's half-inning set-ups, and the packets of the substitute's match.
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"

#include <string>

#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TimeScaleManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;
using TR = TURN_RESULT;

namespace {

// The comparison in OnEnterAIPrepare is strict: a crowd amount of 50 still takes eCT_INTRO_2, 51
// takes eCT_INTRO.
constexpr float kCrowdForIntro = 50.0f;
// The text of a battle-server error in this match, formatted with the error code.
constexpr uint32_t kRTPlayErrorText = 1101368;

// Like the small helpers after it, does nothing when its outlet is absent, so the states can call
// it without checking first.
void PushUIEvent(UI_EVENT eEvent) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(eEvent, 0);
}

void StopBGM() {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
}

void NormalTimeScale() {
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
}

void SkipEnable(bool bOn) {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(bOn);
}

void ShowPopup(const std::string& text, POPUP_CASE eCase) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowPopup(text, eCase);
}

// Gives the decimal id both when the table is absent and when the lookup throws a standard
// exception, so a popup has something to show: id 1101368 becomes "1101368".
std::string SystemString(uint32_t id) {
    try {
        if (SISystemStringTBL* strings = TINFO::si_string()) return strings->GetString(id);
    } catch (const std::exception&) {
        // Without the system strings the id stands in for the text.
    }
    return std::to_string(id);
}

// Dereferences the reader unchecked, so call it only while a packet is being handled. Its reads
// follow the order of the packet's body; a field that is not wanted still has to be read to reach
// the next one.
PacketReader& Reader() { return *NetworkClient::READER(); }

}  // namespace

TMatchPlayQRB9RTPlayAI::TMatchPlayQRB9RTPlayAI() = default;

TMatchPlayQRB9RTPlayAI::~TMatchPlayQRB9RTPlayAI() = default;

// ---------------------------------------------------------------- set-up

bool TMatchPlayQRB9RTPlayAI::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    // The base set-up has to come first: BuildAI below dereferences m_PlayInfo, which nothing in
    // this method sets.
    TMatchPlayQRB9RTPlay::Initialize(match, matchInfo, gameInfo);
    m_bUseTurnCount = true;
    // Both sides' readiness is kept here as two local flags, because no second client answers in
    // this match.
    m_bIamReady = m_bAIReady = false;
    m_fAIReadyTime = 0.0f;
    // The list and its sent count are reset together; a count left over from an earlier match
    // would not fit the new, empty list.
    m_TurnReports.clear();
    m_TurnReportsSent = 0;
    if (RTPlayManager* rt = RT()) {
        rt->ClearReady();
        rt->BuildAI(*m_PlayInfo);
        m_SideAI.LEVELS(rt->AI_LEVEL(), rt->LEAGUE_LEVEL());
    }
    // A game-end answer of the server makes it a network end; until then the end is local.
    if (matchInfo) matchInfo->GAME_END_TYPE(PLAY_END_TYPE::E_PET_LOCAL);
    return true;
}

// ---------------------------------------------------------------- the state table

void TMatchPlayQRB9RTPlayAI::OnEnter(TMATCHPLAYER_STATE eState) {
    // States with a case here replace the base entry, unless the case calls the base itself; all
    // others run the base entry unchanged. A state that both modes enter therefore needs a case
    // only where this client must do the peer's or the server's part.
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_PREPARE: OnEnterAIPrepare(); break;
        case S::eTPS_QRB9_RTPLAY_START: OnEnterAIStart(); break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN_END: OnEnterTransitionInEnd(kFirstNinthInning); break;
        case S::eTPS_QRB9_RTPLAY_FIRSTT_TRANSITION_OUT_END: PushState(S::eTPS_QRB9_DIRECTOR1_PREPARE); break;
        case S::eTPS_QRB9_DIRECTOR1_PREPARE:
            PrepareAIDirectorScene();
            PushState(S::eTPS_QRB9_DIRECTOR1_PLAY);
            break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_DIRECTOR2_PLAY_END: OnEnterScenePlayEnd(); break;
        case S::eTPS_QRB9_RTPLAY_9INNING_TOP_SETTING: SetUpNinth(kFirstNinthInning, true); break;
        case S::eTPS_QRB9_RTPLAY_9INNING_BOTTOM_SETTING: SetUpNinth(kSecondNinthInning, false); break;
        // This entry names its next state itself. The first half's entry does not: its way on is
        // left to the base rule, reached through the default of ApplyAIStateRule.
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN_END:
            OnEnterTransitionInEnd(kSecondNinthInning);
            PushState(S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT);
            break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT: Camera(E_CAMERA_TYPE::eCT_PITCHER); break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT_END: PushState(S::eTPS_QRB9_DIRECTOR2_PREPARE); break;
        case S::eTPS_QRB9_DIRECTOR2_PREPARE:
            // OnEnterScenePlayEnd set the skip state to none after the first scene, so it has to
            // be opened again for the second. The first scene's is set in OnEnterAIStart.
            if (RTPlayManager* rt = RT()) rt->SetSkipState(E_SKIP_STATE::eSS_DIRECTOR2);
            SkipEnable(true);
            PrepareAIDirectorScene();
            PushState(S::eTPS_QRB9_DIRECTOR2_PLAY);
            break;
        case S::eTPS_QRB9_RTPLAY_10INNING_SETTING:
            // The base entry runs before the commentary, which reads the inning, the attacking
            // side and the runners from the play state.
            TMatchPlayQRB9RTPlay::OnEnter(eState);
            GameStartCommentary();
            break;
        case S::eTPS_QRB9_RTPLAY_TURN_PREPARE: OnEnterAITurnPrepare(); break;
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN: OnEnterAIStrategyTurn(); break;
        case S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN: OnEnterAIThrowPosTurn(); break;
        case S::eTPS_QRB9_RTPLAY_MY_THROW_START: OnEnterMyThrowStart(); break;
        case S::eTPS_QRB9_RTPLAY_AI_THROW_START: OnEnterAIThrowStart(); break;
        case S::eTPS_QRB9_RTPLAY_THROW: OnEnterAIThrow(); break;
        case S::eTPS_QRB9_RTPLAY_THROW_END:
            if (TimeScaleManager* scale = TINFO::TIME_SCALE()) scale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_25);
            OnEnterThrowEnd();
            break;
        case S::eTPS_QRB9_RTPLAY_PICKOFF_1B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_2B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_3B: OnEnterAIPickOff(eState); break;
        case S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_RESET: OnEnterAIHitDirectorReset(); break;
        case S::eTPS_QRB9_RTPLAY_TURN_RESULT: OnEnterAITurnResult(); break;
        case S::eTPS_QRB9_RTPLAY_GAME_END_READY:
            // The turn reports the connection could not take go out before the game-end report.
            FlushTurnReports();
            TMatchPlayQRB9RTPlay::OnEnter(eState);
            break;
        default: TMatchPlayQRB9RTPlay::OnEnter(eState); break;
    }
    // The manager is told of each state after the mode's own entry work, so it sees what that work
    // has set.
    if (RTPlayManager* rt = RT()) rt->OnEnter(eState);
}

void TMatchPlayQRB9RTPlayAI::OnUpdate(TMATCHPLAYER_STATE eState) {
    // Tried on each update and before the state's rule, so a report kept back does not have to
    // wait for the end of the game.
    FlushTurnReports();
    switch (eState) {
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_DIRECTOR2_PLAY_END:
            if (m_MatchDirector) m_MatchDirector->Update();
            // The wait leads straight to the half-inning's set-up, with no completion request to
            // the server: DIRECTOR1_PLAY_END goes to the top of the ninth after 3.0,
            // DIRECTOR2_PLAY_END to the bottom.
            m_Match->PassedTime(kScenePlayEndWait, eState == S::eTPS_QRB9_DIRECTOR1_PLAY_END ? S::eTPS_QRB9_RTPLAY_9INNING_TOP_SETTING
                                                                                           : S::eTPS_QRB9_RTPLAY_9INNING_BOTTOM_SETTING);
            break;
        // The scenes and the end-of-game replay play as online.
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR2_PLAY:
        case S::eTPS_QRB9_REPLAY_PLAY:
        case S::eTPS_QRB9_REPLAY_PLAY_END: TMatchPlayQRB9RTPlay::OnUpdate(eState); break;
        default:
            // Without a play state neither the frame nor the rule runs, but the manager's update
            // below still does.
            if (!m_PlayInfo) break;
            // The opening's transitions hold the field still.
            if (eState != S::eTPS_QRB9_RTPLAY_PREPARE && eState != S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN &&
                eState != S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT && eState != S::eTPS_QRB9_RTPLAY_SETTING)
                AdvanceFrame();
            // The rule runs after the frame has advanced, so it judges this frame's field. It also
            // runs in the states that hold the field still; otherwise their timers would never
            // move them on.
            ApplyAIStateRule(eState);
            break;
    }
    if (RTPlayManager* rt = RT()) rt->UpdateAI(eState);
}

void TMatchPlayQRB9RTPlayAI::ApplyAIStateRule(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_9INNING_TOP_SETTING:
        case S::eTPS_QRB9_RTPLAY_9INNING_BOTTOM_SETTING: m_Match->PassedTime(0.1f, S::eTPS_QRB9_RTPLAY_PITCHER_APP); break;
        // Time alone opens the strategy turn. The match against a peer waits here for the server's
        // notice that both clients are ready, which does not apply when both sides play on this
        // client.
        case S::eTPS_QRB9_RTPLAY_TURN_PREPARE: m_Match->PassedTime(0.1f, S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN); break;
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN: UpdateAIStrategyTurn(); break;
        case S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN: UpdateAIThrowPosTurn(); break;
        case S::eTPS_QRB9_RTPLAY_POUT_THROW: UpdatePOutThrow(); break;
        // These states share one exit, so that a turn reaches its result through a single state,
        // whether it ended in a hit, a dead ball or a pitch without a result.
        case S::eTPS_QRB9_RTPLAY_BATTER_ACTION:
        case S::eTPS_QRB9_RTPLAY_DBALL_ACTION:
        case S::eTPS_QRB9_RTPLAY_HIT_COMPLETE:
        // A pitch that ends nothing is a turn too: its report goes out, then the next ball.
        case S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL2: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_TURN_RESULT); break;
        default: ApplyRTStateRule(eState); break;
    }
}

// The base chooses the state by side, and the fielding side's state waits for a result from the
// batting client. No such result comes here, so both sides use the state that computes it locally.
TMATCHPLAYER_STATE TMatchPlayQRB9RTPlayAI::ModeState(TMATCHPLAYER_STATE eActionState) const {
    // Every turn ends in this client's own turn result.
    if (eActionState == S::eTPS_ACTION_TURN_RESULT) return S::eTPS_QRB9_RTPLAY_TURN_RESULT;
    return TMatchPlayQRB9RTPlay::ModeState(eActionState);
}

// Until this player is ready, the two turns stand for the action play's steps and take its input.
// After that the state is returned as it is, so the turn no longer counts as that step. Other
// states come back unchanged, without asking the base.
TMATCHPLAYER_STATE TMatchPlayQRB9RTPlayAI::UserStep(TMATCHPLAYER_STATE eState) const {
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN: return IAM_READY() ? eState : S::eTPS_ACTION_TURN_PREPARE;
        case S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN: return IAM_READY() ? eState : S::eTPS_ACTION_PTHROW_POS;
        case S::eTPS_QRB9_RTPLAY_THROW: return S::eTPS_ACTION_THROW;
        // The pitch has reached the catcher: the batter may still swing, late.
        case S::eTPS_QRB9_RTPLAY_THROW_END: return S::eTPS_ACTION_THROW_END;
        default: return eState;
    }
}

// Only two parameter types reach the director. Others give 0, and so does a missing director, so a
// caller cannot tell "not available" from a real 0.
int32_t TMatchPlayQRB9RTPlayAI::RetriveParameter(IPARAM_TYPE eParamType) {
    if (eParamType != IPARAM_TYPE::eIPT_SIRESULT && eParamType != IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST) return 0;
    return m_MatchDirector ? m_MatchDirector->RetriveParameter(eParamType) : 0;
}

// ---------------------------------------------------------------- the opening road

void TMatchPlayQRB9RTPlayAI::OnEnterAIPrepare() {
    m_PlayInfo->InitializeInning();
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->LoadTransition();
    PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_START);
    Camera(GAME_OPTION_MANAGER::CROWD_AMOUNT() > kCrowdForIntro ? E_CAMERA_TYPE::eCT_INTRO : E_CAMERA_TYPE::eCT_INTRO_2);
    // The answer to this request is only noted for the watchdog. What moves the match on to the
    // start state is the separate notice N_BSERVER_RTPLAY_INGAME_START1.
    Send(P::R_BSERVER_RTPLAY_LOAD_READY, MatchIdBody(), [] { WatchSend(P::R_BSERVER_RTPLAY_LOAD_READY); });
}

void TMatchPlayQRB9RTPlayAI::OnEnterAIStart() {
    TMatchPlayQRB9RTPlay::OnEnter(S::eTPS_QRB9_RTPLAY_START);
    RTPlayManager* rt = RT();
    if (rt) rt->ClearReady();
    // The scene and the ninth's batting order are this client's to draw: the same scene sets up both
    // halves.
    engine::RandomStream& random = MatchContext::RANDOM(&m_PlayInfo->CONTEXT());
    // Both values come from the match's own random stream, scene first and batting order second.
    // Swapping the draws or adding one between them changes what the same stream yields for each.
    const int32_t sceneID = random.Range(kFirstSceneID, kSceneIDEnd);
    const int32_t order = random.Range(0, kBattingOrderEnd);
    // The same id goes to the director, which loads the scene's row, and to the manager. The two
    // must stay equal, or the scene prepared later would not be the one loaded.
    if (m_MatchDirector) m_MatchDirector->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, sceneID);
    if (rt) {
        rt->DIRECTOR_UID(sceneID);
        // Kept in one byte, so the drawn order must stay within 0 to 255. SetUpNinth reads it back
        // for each half.
        rt->BAT_ORDER(static_cast<uint8_t>(order));
        rt->SetSkipState(E_SKIP_STATE::eSS_DIRECTOR1);
    }
}

// Puts the play on the half-inning's index with an empty count and no outs before the scene is
// prepared. The values the half really starts with come later, when SetUpNinth applies the scene's
// end row.
void TMatchPlayQRB9RTPlayAI::OnEnterTransitionInEnd(int32_t inning) {
    PushUIEvent(UI_EVENT::eUE_RTPLAY_GAME_START_UI_END);
    m_PlayInfo->SetCurrInning(inning);
    m_PlayInfo->SetBallCount(0, 0);
    m_PlayInfo->SetOutCount(0);
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
}

void TMatchPlayQRB9RTPlayAI::PrepareAIDirectorScene() {
    // False leaves the pitch track's aim objects as they are.
    PrepareDirectorScene(false);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->ActivePitcherObject(true);
}

void TMatchPlayQRB9RTPlayAI::OnEnterScenePlayEnd() {
    if (RTPlayManager* rt = RT()) rt->SetSkipState(E_SKIP_STATE::eSS_NONE);
    // The director is used again after this: OnUpdate updates it during the wait, and SetUpNinth
    // calls ApplyEndTBL on it. Clear therefore must not cost it the scene's end row.
    if (m_MatchDirector) m_MatchDirector->Clear();
    StopBGM();
}

void TMatchPlayQRB9RTPlayAI::SetUpNinth(int32_t inning, bool bBothSides) {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The order matters: players are cleared, the index is set, and the inning is then initialized
    // for that index. The scene's end row goes on last, because initializing after it would wipe
    // the count, outs and runners it sets.
    play.ClearAllPlayer();
    play.SetCurrInning(inning);
    play.InitializeInning();
    const RTPlayManager* rt = RT();
    const int32_t order = rt ? rt->BAT_ORDER() : 0;
    // The top sets both teams' orders, the bottom only the home team's. The away team has batted
    // by then, and setting its order again would send it back to the drawn batter when it next
    // attacks.
    if (bBothSides) play.AWAY_TEAM()->BATTING_ORDER(order);
    play.HOME_TEAM()->BATTING_ORDER(order);
    if (m_MatchDirector) m_MatchDirector->ApplyEndTBL();
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    GameStartCommentary();
}

// Fills the commentary's numbered values, then plays the line, so PlayCommentary has to stay last.
// Values 1 to 3 are the bases, 4 the inning and 5 the attacking side; an empty base writes
// nothing.
void TMatchPlayQRB9RTPlayAI::GameStartCommentary() {
    const TBAEPlayInfo& play = *m_PlayInfo;
    // Two half-inning indexes make one inning, counted from 0: 16 and 17 both give 9, 18 gives 10.
    Commentary(4, play.CURR_INNING() / 2 + 1);
    Commentary(5, static_cast<int32_t>(play.CURR_ATTACK_TEAM_TYPE()));
    const TBAERunnerManager* runners = play.ATTACK_TEAM()->ATTACK_RUNNER();
    const RUNNER_TYPE bases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (runners->IsExistRunner(bases[slot - 1])) Commentary(slot, 1);
    PlayCommentary(COMMENTARY_TYPE::E_GAME_START);
}

// ---------------------------------------------------------------- packets

bool TMatchPlayQRB9RTPlayAI::OnProcessPacket(PACKET_TYPE ePacketType) {
    // Packets without a case return false and do not fall through to the base. The peer's turn,
    // pitch and result messages are thus left unhandled, as this client plays both sides.
    NetworkClient* net = TINFO::NET_CLIENT();
    switch (ePacketType) {
        case P::A_BSERVER_MATCH_ERROR:
            if (net) net->ANS_BSERVER_MATCH_ERROR();
            return true;
        case P::A_BSERVER_RTPLAY_ERROR: ANS_RTPLAY_AI_ERROR(); return true;
        case P::A_BSERVER_RTPLAY_LOAD_READY: WatchRecv("A_BSERVER_RTPLAY_LOAD_READY"); return true;
        case P::N_BSERVER_RTPLAY_INGAME_START1:
            WatchRecv("N_BSERVER_RTPLAY_INGAME_START1");
            PushState(S::eTPS_QRB9_RTPLAY_START);
            return true;
        case P::N_BSERVER_RTPLAY_GAME_END: NOTIFY_AI_GAME_END(false); return true;
        case P::N_BSERVER_RTPLAY_EVENT_GAME_END: NOTIFY_AI_GAME_END(true); return true;
        case P::A_BSERVER_RTPLAY_GAME_GIVEUP: ANS_AI_GAME_GIVEUP(); return true;
        case P::A_BSERVER_RTPLAY_REMATCH_REQUEST: ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_IAM_READY)); return true;
        case P::N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT:
            WatchRecv("N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT");
            ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT));
            return true;
        // These need nothing special against a substitute, so the base reads and answers them.
        case P::A_BSERVER_RTPLAY_CSPING:
        case P::A_BSERVER_RTPLAY_CCPING:
        case P::Q_BSERVER_RTPLAY_CCPING_REP:
        case P::A_GSERVER_CHANNEL_INFO: return TMatchPlayQRB9RTPlay::OnProcessPacket(ePacketType);
        default: return false;
    }
}

void TMatchPlayQRB9RTPlayAI::ANS_RTPLAY_AI_ERROR() {
    PacketReader& r = Reader();
    // Two bytes are read and dropped to reach the error code behind them.
    r.ReadUInt16();
    const uint8_t error = r.ReadByte();
    WatchRecv("A_BSERVER_RTPLAY_ERROR");
    std::string line;
    // When the text cannot be formatted with the code, it is shown unformatted, so the player
    // still gets a popup.
    if (!TryFormat(line, SystemString(kRTPlayErrorText), static_cast<int32_t>(error))) line = SystemString(kRTPlayErrorText);
    ShowPopup(line, POPUP_CASE::ePC_MATCH_ERROR_1);
}

void TMatchPlayQRB9RTPlayAI::NOTIFY_AI_GAME_END(bool bEvent) {
    // Runs before the status is known, so the game is ended here for a refused result as well.
    EndGame();
    PacketReader& r = Reader();
    const uint8_t status = r.ReadByte();
    // A non-zero status stops the reading: the fields after it are not touched. The end type stays
    // at the E_PET_LOCAL set in Initialize.
    if (status != 0) {
        // The server did not count the match: no result is written and the end stays local.
        const std::string why = std::string(bEvent ? "N_BSERVER_RTPLAY_EVENT_GAME_END" : "N_BSERVER_RTPLAY_GAME_END") +
                                " status " + std::to_string(status) + ": the match is not counted";
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, why);
        ShowPopup("경기 결과가 반영되지 않았습니다. (The match result was not recorded.) (No." + std::to_string(status) + ")", POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    } else if (bEvent) {
        // Skipped to reach the result byte. An event match's end reads no points; it sets the end,
        // and a result of 0 also adds a win-ball slot.
        r.ReadUInt32();
        const uint8_t result = r.ReadByte();
        SetGameEnd(PLAY_END_TYPE::E_PET_NETWORK, result);
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER(); items && result == 0) items->AddWinBallPackageSlot();
    } else {
        r.ReadUInt32();
        const uint8_t result = r.ReadByte();
        // The reader must stand just behind the result byte here, because ApplyOfficialPoints
        // reads the points, balls and reward package from that position.
        ApplyOfficialPoints(PLAY_END_TYPE::E_PET_NETWORK, result, r);
        // The first counted match ends the tutorial's match step.
        if (TAccountManager* account = TINFO::ACCOUNT(); account && account->ACCOUNT_INFO().m_TutorialStep == 1)
            account->ACCOUNT_INFO().m_TutorialStep = 2;
    }
    // Reached from all three branches: the time scale returns to normal and the game-end state
    // follows even when the server refused the result, so the player is not left in the finished
    // match.
    NormalTimeScale();
    PushState(S::eTPS_QRB9_RTPLAY_GAME_END);
}

void TMatchPlayQRB9RTPlayAI::ANS_AI_GAME_GIVEUP() {
    // False selects the answer's form for a match that is not against a friend.
    ANS_GAME_GIVEUP(false);
    NormalTimeScale();
}

}  // namespace ballpark
