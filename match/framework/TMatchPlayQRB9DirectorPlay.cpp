/*
 * Runs the director tool as a match mode: it owns the play state, the umpire crew and the
 * TMatchDirector, and passes states, buttons, play events and parameter requests on to them.
 * Buttons either change the teams and command parameters at once or push a state to the match, and
 * the work of that state is done in OnEnter. A scene has to be in the recorder before the play
 * state starts it; OnUpdate then advances it frame by frame. Initialize comes before everything
 * else, and HasTeams keeps states and buttons idle when the teams could not be made.
 */
#include "match/framework/TMatchPlayQRB9DirectorPlay.h"

#include <stdexcept>
#include <string>

#include "foundation/BTC_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBEMessage.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAEReplayControl.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;

// The playback's recorder service; none outside a running client.
TBE_Recorder* Recorder() { return TINFO::TBE_RECORDER(); }

// A play event for the tool's UI group.
void ToUI(PLAY_EVENT ePlayEvent) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->OnPlayEvent(static_cast<int32_t>(ePlayEvent), std::any());
}

}  // namespace

TMatchPlayQRB9DirectorPlay::TMatchPlayQRB9DirectorPlay()
    : m_TBARecorder(std::make_unique<TBARecoder>()),
      m_TBAPlayer(std::make_unique<TBAPlayer>()),
      m_ReplayControl(std::make_unique<TBAEReplayControl>()) {}

// Destroy may have run before. The parts it released are null by then and are skipped, while the
// director and m_TBAPlayer are still held and get their own teardown call again.
TMatchPlayQRB9DirectorPlay::~TMatchPlayQRB9DirectorPlay() { Destroy(); }

// The real play state: the director's simulation works on a copy of its own.
TBAEPlayInfo* TMatchPlayQRB9DirectorPlay::TPLAY_INFO() const { return m_PlayInfo.get(); }

// ---- life cycle

bool TMatchPlayQRB9DirectorPlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    // May be called again on the same object: the play state is then emptied and reused, while the
    // director is made anew. The result is true even when no teams could be created, so callers
    // learn that from HasTeams and not from here.
    m_Match = match;
    if (m_PlayInfo)
        m_PlayInfo->Destroy();
    else
        m_PlayInfo = std::make_unique<TBAEPlayInfo>();
    m_PlayInfo->Initialize(false);
    if (match) m_PlayInfo->CONTEXT(match->PLAY_CONTEXT());
    // The ball manager holds on to the address of a context that lives inside the play state.
    // Destroy has to take it back before the play state is released.
    if (BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(m_PlayInfo.get())) balls->PLAY_CONTEXT(&m_PlayInfo->CONTEXT());
    m_PlayInfo->SetMatchInfo(matchInfo);
    // A match whose team data cannot field both sides leaves the tool without teams: it says so
    // and does nothing until it is closed.
    try {
        // Without game info no teams are made and nothing is logged. Only runtime errors are
        // caught here; other exceptions leave Initialize.
        if (gameInfo) m_PlayInfo->CreateTeam(*gameInfo);
    } catch (const std::runtime_error& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("TMatchPlayQRB9DirectorPlay: ") + e.what());
    }

    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    const uint8_t level = matchInfo ? matchInfo->m_MatchLv : 0;
    // Level 1 asks for entry 0, level 3 for entry 2. Level 0, which also stands for a missing
    // match info, becomes 255 in the cast.
    const MATCH_GRADE_DATA* grade = grades ? grades->GetData(static_cast<uint8_t>(level - 1)) : nullptr;
    if (StadiumOutlet* stadium = TINFO::STADIUM_OUTLET())
        stadium->InitializeFromHomeTeamUID(grade ? grade->m_GroundNo : kDefaultGround);

    m_MatchDirector = std::make_unique<TMatchDirector>();
    // The director gets the play state only now, after the attempt to create the teams, and keeps
    // referring to it until Destory.
    m_MatchDirector->Initialize(m_PlayInfo.get());
    // Starting an inning and calling a batter need both sides, so a match without teams skips them
    // but still gets its director and umpires.
    if (m_PlayInfo->ATTACK_TEAM() && m_PlayInfo->DEFENSE_TEAM()) {
        m_PlayInfo->InitializeInning();
        m_PlayInfo->NextBatter();
    }
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    return true;
}

// Takes the parts down in the reverse order of their dependence: whatever refers to the play state
// or its context goes before it. With m_Match null, later buttons can't push states any more.
void TMatchPlayQRB9DirectorPlay::Destroy() {
    m_Match = nullptr;
    // The director refers to the play state: it lets go of it before the play state goes.
    if (m_MatchDirector) m_MatchDirector->Destory();
    // The umpires are timed by the play state's context: they leave before it.
    m_UmpireManager.reset();
    if (m_PlayInfo) {
        BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(m_PlayInfo.get());
        // The ball manager is unlinked only while it still points at this context. If another play
        // state has linked its own since then, that link must survive.
        if (balls && balls->PLAY_CONTEXT() == &m_PlayInfo->CONTEXT()) balls->PLAY_CONTEXT(nullptr);
        m_PlayInfo->Destroy();
        m_PlayInfo.reset();
    }
    m_TBARecorder.reset();
    if (m_TBAPlayer) m_TBAPlayer->Destroy();
    if (m_ReplayControl) {
        m_ReplayControl->Destroy();
        m_ReplayControl.reset();
    }
}

// ---- states

bool TMatchPlayQRB9DirectorPlay::HasTeams() const {
    // The precondition of OnEnter and OnClick: the functions behind them use the director, the
    // play state and both teams without testing them again.
    return m_MatchDirector && m_PlayInfo && m_PlayInfo->ATTACK_TEAM() && m_PlayInfo->DEFENSE_TEAM();
}

void TMatchPlayQRB9DirectorPlay::ActiveCamera(E_CAMERA_TYPE eCType) {
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ActiveCamera(eCType, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

// Does the one-time work of a state. A state that isn't listed does nothing, so a new director
// state needs its own case here.
void TMatchPlayQRB9DirectorPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    if (!HasTeams()) return;
    switch (eState) {
        case TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR1_PREPARE: EnterPrepare(); return;
        case TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_APPLY: EnterApply(); return;
        case TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_CALC: EnterCalc(); return;
        case TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR1_PLAY: m_MatchDirector->Play(); return;
        case TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_RESET: EnterReset(); return;
        default: return;
    }
}

void TMatchPlayQRB9DirectorPlay::EnterPrepare() {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(UI_EVENT::eUE_QRB9_DIRECTOR_MATCH_START, 0);
    ActiveCamera(E_CAMERA_TYPE::eCT_DIRECTOR_CAM1);
    // The director is tied to the play state again before PrepareBuild, which reaches the command
    // parameters through it.
    m_MatchDirector->Initialize(m_PlayInfo.get());
    m_MatchDirector->PrepareBuild();
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    defense->ResetDefensePosition(attack);
    attack->RunnerPrepare();
    attack->BatterResetPosition();
}

// Clears first and fills afterwards: ApplyStartTBL only adds the runners of its row, so those of
// the scene before would stay on their bases. The UI event goes out even when no row was found, as
// ApplyStartTBL returns no result.
void TMatchPlayQRB9DirectorPlay::EnterApply() {
    m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->ClearRunnerList();
    m_PlayInfo->NextBatter();
    m_MatchDirector->ApplyStartTBL();
    ToUI(PLAY_EVENT::ePE_DIRECTOR_CHECK_DATA_LOADING);
}

// The camera moves only if the director is set to apply cameras; EnterReset brings the tool's
// camera back under the same condition.
void TMatchPlayQRB9DirectorPlay::EnterCalc() {
    if (m_MatchDirector->APPLY_CAMERA()) ActiveCamera(E_CAMERA_TYPE::eCT_PITCHER);
    m_MatchDirector->Build();
}

void TMatchPlayQRB9DirectorPlay::EnterReset() {
    if (m_MatchDirector->APPLY_CAMERA()) ActiveCamera(E_CAMERA_TYPE::eCT_DIRECTOR_CAM1);
    // This also empties the recorder, so a play list has to be put in again before the play state
    // has something to show.
    m_MatchDirector->Reset();
    ToUI(PLAY_EVENT::ePE_DIRECTOR_RESET);
}

void TMatchPlayQRB9DirectorPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    // The playback stays in its state until a button moves the tool on.
    if (eState == TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR1_PLAY && m_MatchDirector) (void)m_MatchDirector->Update();
}

// ---- buttons and controls

void TMatchPlayQRB9DirectorPlay::OnClick(int32_t iButton) {
    if (!HasTeams()) return;
    TBParameter* param = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo.get());
    AttackCommandParam& attack = param->ATK_COMMAND_PARAM();
    DefenceCommandParam& defence = param->DFS_COMMAND_PARAM();
    // Type and result are set together, so each swing button fully replaces the choice before it.
    // After a normal swing, the failed sudden bunt leaves eCST_SUDDEN_BUNT_SWING with
    // eCSRT_FORCE_MISS and nothing of the first press.
    auto swing = [&](CP_SWING_TYPE eType, CP_SWING_RESULT_TYPE eResult) {
        attack.SWING_TYPE(eType);
        attack.SWING_RESULT(eResult);
    };
    // The command parameter and the fielders are changed in one go; with the parameter alone, the
    // team would keep its old formation until something else moved it.
    auto formation = [&](E_DFORMATION eFormation) {
        defence.FORMATION(eFormation);
        m_PlayInfo->DEFENSE_TEAM()->ChangeFormation(static_cast<uint32_t>(eFormation), m_PlayInfo->ATTACK_TEAM(), true);
    };
    // Without a match the request is dropped. Of the pushed states, only the apply state asks for
    // the timer to be cleared.
    auto push = [&](TMATCHPLAYER_STATE eState, bool bClearTimer) {
        if (m_Match) m_Match->PushState(eState, bClearTimer);
    };
    using ST = CP_SWING_TYPE;
    using SR = CP_SWING_RESULT_TYPE;
    switch (static_cast<B>(iButton)) {
        case B::eBTC_QRB9_DIRECTOR_ADD_1B_RUNNER:
            m_PlayInfo->ATTACK_TEAM()->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_1ST_BASE, true);
            return;
        case B::eBTC_QRB9_DIRECTOR_ADD_2B_RUNNER:
            m_PlayInfo->ATTACK_TEAM()->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_2ST_BASE, true);
            return;
        case B::eBTC_QRB9_DIRECTOR_ADD_3B_RUNNER:
            m_PlayInfo->ATTACK_TEAM()->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_3ST_BASE, true);
            return;
        case B::eBTC_QRB9_DIRECTOR_SWING: swing(ST::eCST_NORMAL_SWING, SR::eCSRT_AI); return;
        case B::eBTC_QRB9_DIRECTOR_SWING_FAIL: swing(ST::eCST_NORMAL_SWING, SR::eCSRT_FORCE_MISS); return;
        case B::eBTC_QRB9_DIRECTOR_1BBUNT: swing(ST::eCST_BUNT_1B_SWING, SR::eCSRT_AI); return;
        case B::eBTC_QRB9_DIRECTOR_1BBUNT_FAIL: swing(ST::eCST_BUNT_1B_SWING, SR::eCSRT_FORCE_MISS); return;
        case B::eBTC_QRB9_DIRECTOR_3BBUNT: swing(ST::eCST_BUNT_3B_SWING, SR::eCSRT_AI); return;
        case B::eBTC_QRB9_DIRECTOR_3BBUNT_FAIL: swing(ST::eCST_BUNT_3B_SWING, SR::eCSRT_FORCE_MISS); return;
        case B::eBTC_QRB9_DIRECTOR_SUDDEN_BUNT: swing(ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_AI); return;
        case B::eBTC_QRB9_DIRECTOR_SUDDEN_BUNT_FAIL: swing(ST::eCST_SUDDEN_BUNT_SWING, SR::eCSRT_FORCE_MISS); return;
        case B::eBTC_QRB9_DIRECTOR_FAKE_BUNT: swing(ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_AI); return;
        case B::eBTC_QRB9_DIRECTOR_FAKE_BUNT_FAIL: swing(ST::eCST_FAKE_BUNT_SWING, SR::eCSRT_FORCE_MISS); return;
        // The button names the base to be stolen, the parameter the base the runner leaves:
        // stealing second marks first base, stealing home marks third. No button takes the mark
        // back; the attack parameters are initialised again in PrepareBuild.
        case B::eBTC_QRB9_DIRECTOR_2BSTEAL: attack.SetStealStatus(BASE_ROLE::eBR_1BASE, true); return;
        case B::eBTC_QRB9_DIRECTOR_3BSTEAL: attack.SetStealStatus(BASE_ROLE::eBR_2BASE, true); return;
        case B::eBTC_QRB9_DIRECTOR_HOMESTEAL: attack.SetStealStatus(BASE_ROLE::eBR_3BASE, true); return;
        // Pickoffs, pitch out, intentional walk and hit by pitch share one setting, so the last
        // button pressed counts.
        case B::eBTC_QRB9_DIRECTOR_PICKOFF_1B: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDTT_PICKOFF_1B); return;
        case B::eBTC_QRB9_DIRECTOR_PICKOFF_2B: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDTT_PICKOFF_2B); return;
        case B::eBTC_QRB9_DIRECTOR_PICKOFF_3B: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDTT_PICKOFF_3B); return;
        case B::eBTC_QRB9_DIRECTOR_POUT: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDDT_PITCH_OUT); return;
        case B::eBTC_QRB9_DIRECTOR_ITN_4BALL: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDDT_ITN_4BALL); return;
        case B::eBTC_QRB9_DIRECTOR_DEADBALL: defence.THROW_TYPE(E_DCP_THROW_TYPE::eDDT_HIT_BY_PITCH); return;
        case B::eBTC_QRB9_DIRECTOR_FORM1: formation(E_DFORMATION::eDF_NORMAL); return;
        case B::eBTC_QRB9_DIRECTOR_FORM2: formation(E_DFORMATION::eDF_FORWARD); return;
        case B::eBTC_QRB9_DIRECTOR_FORM3: formation(E_DFORMATION::eDF_BACKWARD); return;
        case B::eBTC_QRB9_DIRECTOR_FORM4: formation(E_DFORMATION::eDF_LEFT); return;
        case B::eBTC_QRB9_DIRECTOR_FORM5: formation(E_DFORMATION::eDF_RIGHT); return;
        case B::eBTC_QRB9_DIRECTOR_SKIP:
            // Moves the recorder on in one large step, past the director. The row's camera steps
            // follow with the next OnUpdate of the play state, which reads the new action time.
            if (TBE_Recorder* recorder = Recorder()) recorder->Update(kSkipSeconds);
            return;
        case B::eBTC_QRB9_DIRECTOR_PAUSE:
            // Only the recorder is paused. The tool stays in its state and OnUpdate goes on
            // calling the director.
            if (TBE_Recorder* recorder = Recorder()) recorder->PAUSE(true);
            return;
        case B::eBTC_QRB9_DIRECTOR_CONTINUE:
            if (TBE_Recorder* recorder = Recorder()) recorder->PAUSE(false);
            return;
        // Fills the play list without starting it. The result can be dropped because the director
        // has already shown the error to the user.
        case B::eBTC_QRB9_DIRECTOR_LOADUID: (void)m_MatchDirector->LoadFromResource(); return;
        case B::eBTC_QRB9_DIRECTOR_APPLY: push(TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_APPLY, true); return;
        case B::eBTC_QRB9_DIRECTOR_CALC: push(TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_CALC, false); return;
        case B::eBTC_QRB9_DIRECTOR_PLAY: push(TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR1_PLAY, false); return;
        case B::eBTC_QRB9_DIRECTOR_RESET: push(TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR_RESET, false); return;
        case B::eBTC_QRB9_DIRECTOR_LOAD_FILE:
            (void)m_MatchDirector->LoadFromFile();
            // Sent after a failed load as well, so the UI can't take this event as proof that a
            // scene is ready.
            ToUI(PLAY_EVENT::ePE_DIRECTOR_LOAD_FROM_FILE);
            return;
        default: return;
    }
}

// Only the hit camera switch reaches the director; other controls are ignored.
void TMatchPlayQRB9DirectorPlay::OnValueChange(int32_t iControl, bool bOn) {
    if (m_MatchDirector && iControl == static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_HIT_CAMERA))
        m_MatchDirector->OnValueChange(iControl, bOn);
}

// ---- play events

void TMatchPlayQRB9DirectorPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // Lets through just the listed events, each with its object taken out of the std::any. A
    // further event the director should react to has to be added to this list as well, or it is
    // dropped here.
    if (!m_MatchDirector) return;
    using E = PLAY_EVENT;
    switch (static_cast<E>(ePlayEvent)) {
        case E::ePE_TBE_BASE_OUT:
        case E::ePE_TBE_STEALBASE_START:
        case E::ePE_TBE_HIT:
        case E::ePE_TBE_BUNT_HIT:
        case E::ePE_TBE_JUDGE_THROWBALL:
        case E::ePE_TBE_CALC_TURNEND:
        case E::ePE_TBE_DESTROY_ALL_ABALL:
        case E::ePE_TBE_CREATE_THROW_BALL:
        case E::ePE_TBO_BASE_SAFE:
        case E::ePE_TBO_BASE_OUT:
        case E::ePE_TBO_STRIKE:
        case E::ePE_TBO_BALL:
        case E::ePE_TBO_STRIKE_OUT:
        case E::ePE_TBO_BASE_ON_BALLS:
        case E::ePE_TBO_HIT_BY_PITCH:
        case E::ePE_TBO_FOULBALL:
        case E::ePE_TBO_HITBALL_CREATE: m_MatchDirector->OnPlayEvent(ePlayEvent, TMatchDirector::EventObject(tbeObj)); return;
        default: return;
    }
}

// ---- parameters

void TMatchPlayQRB9DirectorPlay::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    // The accepted kinds differ by direction: the throw ball time can only be sent and its
    // existence only be asked for, while eIPT_SIRESULT works both ways.
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_SIRESULT:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME:
        case IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID:
            if (m_MatchDirector) m_MatchDirector->SendParameter(eParamType, iValue);
            return;
        default: return;
    }
}

int32_t TMatchPlayQRB9DirectorPlay::RetriveParameter(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_SIRESULT:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST:
            // A 0 is also the answer for a missing director or an unsupported kind, so callers
            // can't tell these from a real 0.
            return m_MatchDirector ? m_MatchDirector->RetriveParameter(eParamType) : 0;
        default: return 0;
    }
}

TBEObject* TMatchPlayQRB9DirectorPlay::RetriveParameterObject(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_TBE_HITBALL:
        case IPARAM_TYPE::eIPT_TBE_THROWBALL:
        case IPARAM_TYPE::eIPT_DIRECTOR_PLAYER:
            return m_MatchDirector ? m_MatchDirector->RetriveParameterObject(eParamType) : nullptr;
        // The last player comes from this mode's own play state, not from the director, which may
        // be working on its copy. Callers have to expect null from all these requests.
        case IPARAM_TYPE::eIPT_LASTPLAYER: return TPLAY_INFO() ? TPLAY_INFO()->GetLastPlayer() : nullptr;
        default: return nullptr;
    }
}

// Looks a player up by role in the real play state. The number is cast as it stands, so iKind has
// to be a value of SIPLAYER_ROLE.
TBEObject* TMatchPlayQRB9DirectorPlay::RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) {
    if (eParamType != IPARAM_TYPE::eIPT_TBAEPLAYER || !TPLAY_INFO()) return nullptr;
    return TPLAY_INFO()->GetPlayer(static_cast<SIPLAYER_ROLE>(iKind));
}

}  // namespace ballpark
