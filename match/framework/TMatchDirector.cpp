/*
 * Plays a turn through in advance on a copy of the play state and leaves it in the timeline
 * recorder as messages. Build copies the real state, redirects the copy's events and the
 * recorder's link to the director, gives fielders and runners the status that fits the chosen
 * commands, then lets the recorder process the messages that follow. While that runs, CalcLink
 * delivers the messages to the copy's teams, and OnPlayEvent turns play events into the director's
 * own steps. AdjustRunnerResult afterwards carries the runners' outcome back to the real state.
 * Initialize must come before Build.
 */
#include "match/framework/TMatchDirector.h"

#include <stdexcept>
#include <string>

#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBEMessage.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

namespace {

// The recorder's link is the director's for as long as one of these lives, and the match's own again
// afterwards, however the simulation ends.
class SimulationLink {
public:
    // `outer` is where the simulation's link keeps the one it stands in for.
    SimulationLink(TBE_Recorder& recorder, TBEMatchLink& link, TBEMatchLink*& outer)
        : m_Recorder(recorder), m_Outer(recorder.MATCH_LINK()) {
        // The replaced link is kept twice: in the simulation's link, through outer, and here, for
        // the destructor to put back.
        outer = m_Outer;
        m_Recorder.MATCH_LINK(&link);
    }
    ~SimulationLink() { m_Recorder.MATCH_LINK(m_Outer); }
    SimulationLink(const SimulationLink&) = delete;
    SimulationLink& operator=(const SimulationLink&) = delete;

private:
    TBE_Recorder& m_Recorder;
    TBEMatchLink* m_Outer;
};

// The working play state is the calculation copy for as long as one of these lives, and the real
// one again afterwards, however the simulation ends.
class WorkingPlayState {
public:
    // Takes the director's pointer by reference, so the switch is seen by every method that reads
    // it. The state to return to is named by the caller, not read from the pointer.
    WorkingPlayState(TBAEPlayInfo*& working, TBAEPlayInfo* during, TBAEPlayInfo* after)
        : m_Working(working), m_After(after) {
        m_Working = during;
    }
    ~WorkingPlayState() { m_Working = m_After; }
    WorkingPlayState(const WorkingPlayState&) = delete;
    WorkingPlayState& operator=(const WorkingPlayState&) = delete;

private:
    TBAEPlayInfo*& m_Working;
    TBAEPlayInfo* m_After;
};

// Answers null for a missing team or an unfilled position; SetStatus ignores null, so the callers
// can chain the two without tests.
TBAEPlayer* Fielder(TBAETeam* team, DEFENSE_ROLE eRole) { return team ? team->GetDefenceLineup(eRole) : nullptr; }

void SetStatus(TBAEPlayer* player, PLAYER_STATUS eStatus) {
    if (player) player->PSTATUS(eStatus);
}

// The fielders other than the catcher and the pitcher, in the order they are given their status.
constexpr DEFENSE_ROLE kSevenFielders[] = {DEFENSE_ROLE::eDR_FBMAN,  DEFENSE_ROLE::eDR_SBMAN, DEFENSE_ROLE::eDR_TBMAN,
                                           DEFENSE_ROLE::eDR_SSMAN,  DEFENSE_ROLE::eDR_LFMAN, DEFENSE_ROLE::eDR_CFMAN,
                                           DEFENSE_ROLE::eDR_RFMAN};

}  // namespace

TMatchDirector::TMatchDirector() = default;

// Destory may already have run; it then finds everything empty and does nothing more.
TMatchDirector::~TMatchDirector() { Destory(); }

// ---- life cycle

bool TMatchDirector::Initialize(TBAEPlayInfo* tPlayInfo) {
    // Both pointers start at the real play state, which the director does not own. Build moves
    // only m_PlayInfo to the copy for a while; m_OrigPlayInfo stays the way back.
    m_PlayInfo = tPlayInfo;
    m_OrigPlayInfo = tPlayInfo;
    // On a repeated Initialize the earlier copy gets its Destroy before it is replaced; the old
    // balls go with the assignments below.
    if (m_CalcPlayInfo) m_CalcPlayInfo->Destroy();
    m_CalcPlayInfo = std::make_unique<TBAEPlayInfo>();
    m_CalcPlayInfo->Initialize(true);
    m_HitBall = std::make_unique<BBHitBall>();
    m_ThrowBall = std::make_unique<BBThrowBall>();
    return true;
}

void TMatchDirector::Destory() {
    // The real play state is only forgotten here, while the copy and both balls are the director's
    // own and are released.
    m_PlayInfo = nullptr;
    m_OrigPlayInfo = nullptr;
    if (m_CalcPlayInfo) {
        m_CalcPlayInfo->Destroy();
        m_CalcPlayInfo.reset();
    }
    m_HitBall.reset();
    m_ThrowBall.reset();
}

void TMatchDirector::OnValueChange(int32_t iControl, bool bOn) {
    if (iControl == static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_DIRECTOR_HIT_CAMERA)) m_bActiveHitCamera = bOn;
}

void TMatchDirector::LogCalcPlayInfo() {
    if (m_CalcPlayInfo) m_CalcPlayInfo->LogPlayInfo();
}

// ---- parameters

void TMatchDirector::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    // An id that is not listed is dropped silently, and so is a throw time that arrives while
    // there is no ball to take it.
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID: m_DirectorUID = static_cast<uint32_t>(iValue); return;
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME:
            if (m_ThrowBall) m_ThrowBall->CREATE_TIME_4SIMUL(iValue);
            return;
        case IPARAM_TYPE::eIPT_SIRESULT: m_SIResult = static_cast<SI_RESULT>(iValue); return;
        default: return;
    }
}

int32_t TMatchDirector::RetriveParameter(IPARAM_TYPE eParamType) const {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST: return CheckThrowBallExist() ? 1 : 0;
        case IPARAM_TYPE::eIPT_SIRESULT: return static_cast<int32_t>(m_SIResult);
        default: return 0;
    }
}

// The balls are lent, not handed over: the pointers hold until the next Initialize or Destory.
// Before Initialize both answers are null.
TBEObject* TMatchDirector::RetriveParameterObject(IPARAM_TYPE eParamType) const {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_TBE_THROWBALL: return m_ThrowBall.get();
        case IPARAM_TYPE::eIPT_TBE_HITBALL: return m_HitBall.get();
        case IPARAM_TYPE::eIPT_DIRECTOR_PLAYER: return FocusPlayer();
        default: return nullptr;
    }
}

// ---- the simulation's link

void TMatchDirector::CalcLink::ProcessDefenseMessage(TBEMessage* tMsg) {
    // The copy is looked up for each message because Initialize replaces it and Destory removes
    // it. A message that finds no copy, or no defending team in it, is dropped.
    TBAEPlayInfo* calc = m_Director.m_CalcPlayInfo.get();
    if (TBAETeam* defense = calc ? calc->DEFENSE_TEAM() : nullptr) defense->ProcessMessage(tMsg);
}

void TMatchDirector::CalcLink::ProcessAttackMessage(TBEMessage* tMsg) {
    TBAEPlayInfo* calc = m_Director.m_CalcPlayInfo.get();
    // Attack messages go to the runner manager, not to the team as the defence's do.
    if (TBAETeam* attack = calc ? calc->ATTACK_TEAM() : nullptr) attack->ATTACK_RUNNER()->ProcessMessage(tMsg);
}

BBThrowBall* TMatchDirector::CalcLink::TBE_THROWBALL() { return m_Director.m_ThrowBall.get(); }

BBHitBall* TMatchDirector::CalcLink::TBE_HITBALL() { return m_Director.m_HitBall.get(); }

// ---- play events

TBEObject* TMatchDirector::EventObject(const std::any& tbeObj) {
    // any_cast matches the stored type exactly and does not convert to a base class, so a
    // TBAEPlayer* is not found as a TBEObject*. Each pointer type that events carry needs its own
    // line; a payload of another type comes out as null.
    if (const auto* object = std::any_cast<TBEObject*>(&tbeObj)) return *object;
    if (const auto* message = std::any_cast<TBEMessage*>(&tbeObj)) return *message;
    if (const auto* player = std::any_cast<TBAEPlayer*>(&tbeObj)) return *player;
    if (const auto* brain = std::any_cast<TBE_BBPlayer*>(&tbeObj)) return *brain;
    return nullptr;
}

void TMatchDirector::OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) {
    // A null object fails the cast just like an object of another type, so both throw with the
    // name of the event. Only the events that need a time line call this; the others ignore their
    // object.
    auto message = [&](const char* event) -> const TBEMessage& {
        const auto* msg = dynamic_cast<const TBEMessage*>(tbeObj);
        if (!msg) throw std::invalid_argument(std::string("TMatchDirector: ") + event + " without its timeline message");
        return *msg;
    };
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_TBE_STEALBASE_START:
            NotifyStealBaseFromPitcher(message("the steal start").tLine);
            return;
        case PLAY_EVENT::ePE_TBE_HIT: NotifyHitMsgFromPlayer(message("the hit").tLine, false); return;
        case PLAY_EVENT::ePE_TBE_BUNT_HIT: NotifyHitMsgFromPlayer(message("the bunt hit").tLine, true); return;
        case PLAY_EVENT::ePE_TBE_JUDGE_THROWBALL: JudgeThrowBall(); return;
        case PLAY_EVENT::ePE_TBE_CALC_TURNEND: {
            // The turn end is the one event that carries a player instead of a message.
            auto* player = dynamic_cast<TBAEPlayer*>(tbeObj);
            if (!player) throw std::invalid_argument("TMatchDirector: the turn end without the player who ended it");
            CalcTurnEndMessage(player);
            return;
        }
        case PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL: DestroyAllBall(); return;
        case PLAY_EVENT::ePE_TBE_CREATE_THROW_BALL: CreateThrowBall(); return;
        case PLAY_EVENT::ePE_TBO_HITBALL_CREATE: HitballCreate(); return;
        default: return;
    }
}

// ---- simulation

void TMatchDirector::Build() {
    // Real state and copy both come from Initialize. Build can run again for the next turn, since
    // it clears the recorder and refills the copy each time.
    if (!m_OrigPlayInfo || !m_CalcPlayInfo) throw std::logic_error("TMatchDirector::Build before Initialize");
    TBE_Recorder& recorder = Recorder();
    recorder.Initialize();
    // The recorder takes its player data from the real state, while everything after this works on
    // the copy.
    recorder.InitializePlayerData(m_OrigPlayInfo);

    // Emptied before it is filled again, so nothing of the previous turn's simulation stays in the
    // copy.
    m_CalcPlayInfo->Destroy();
    m_CalcPlayInfo->CopyFromPlayInfo(*m_OrigPlayInfo);
    // The copy answers as the real play state's match does, but its events are the director's and
    // it has no umpires.
    MatchContext calc = m_OrigPlayInfo->CONTEXT();
    calc.events = &m_CalcEvents;
    if (calc.match) {
        m_CalcMatch.outer = calc.match;
        calc.match = &m_CalcMatch;
    }
    m_CalcPlayInfo->CONTEXT(calc);
    TBAETeam* defense = m_CalcPlayInfo->DEFENSE_TEAM();
    TBAETeam* attack = m_CalcPlayInfo->ATTACK_TEAM();
    // This throws before the two guards below exist, so the working play state and the recorder's
    // link are still the real ones.
    if (!defense || !attack) throw std::logic_error("TMatchDirector::Build: the play state has no teams");
    defense->BuildDefencePlayer(true);

    // From here to the end of Build m_PlayInfo is the copy, and the helpers called below rely on
    // it: run outside this scope, they would change the real play state. The guards end in reverse
    // order, the recorder's link first.
    WorkingPlayState working(m_PlayInfo, m_CalcPlayInfo.get(), m_OrigPlayInfo);
    SimulationLink link(recorder, m_CalcLink, m_CalcLink.outer);
    defense->ResetDefensePosition(attack);
    attack->BatterResetPosition();
    attack->RunnerPrepare();

    // The defence's command decides alone. An intentional walk or a pick-off leaves out the steal
    // and bunt steps, whatever the attack has chosen.
    switch (TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->DFS_COMMAND_PARAM().GetDCPThrowType()) {
        case E_DCP_THROW_TYPE::eDDT_ITN_4BALL: Defender4BallThrowWiat(); break;
        case E_DCP_THROW_TYPE::eDTT_PICKOFF_1B: PickOff(BASE_ROLE::eBR_1BASE); break;
        case E_DCP_THROW_TYPE::eDTT_PICKOFF_2B: PickOff(BASE_ROLE::eBR_2BASE); break;
        case E_DCP_THROW_TYPE::eDTT_PICKOFF_3B: PickOff(BASE_ROLE::eBR_3BASE); break;
        default:
            // The order counts: the steal replaces the base wait that RunnerDefaultWait has just
            // given the same runner, so swapping the two would cancel every steal.
            DefenderDefaultWiat();
            RunnerDefaultWait();
            ActiveStealBase();
            BuildAttackPlayerStatus();
            break;
    }
    // Still inside both guards, so the messages processed here reach the copy and the director's
    // balls.
    BuildTurnResult();
    recorder.FlushMessage();
}

void TMatchDirector::DefenderDefaultWiat() {
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    SetStatus(Fielder(defense, DEFENSE_ROLE::eDR_CATCHER), PLAYER_STATUS::ePS_DEF_WAIT);
    for (DEFENSE_ROLE eRole : kSevenFielders) SetStatus(Fielder(defense, eRole), PLAYER_STATUS::ePS_DEF_WAIT);
    SetStatus(Fielder(defense, DEFENSE_ROLE::eDR_PITCHER), PLAYER_STATUS::ePS_PITCHER_THOW_START);
}

// The catcher carries this situation; the pitcher only waits like the fielders and gets no throw
// start.
void TMatchDirector::Defender4BallThrowWiat() {
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    SetStatus(Fielder(defense, DEFENSE_ROLE::eDR_CATCHER), PLAYER_STATUS::ePS_CATCHER_ITN_4BALL);
    for (DEFENSE_ROLE eRole : kSevenFielders) SetStatus(Fielder(defense, eRole), PLAYER_STATUS::ePS_DEF_WAIT);
    SetStatus(Fielder(defense, DEFENSE_ROLE::eDR_PITCHER), PLAYER_STATUS::ePS_DEF_WAIT);
}

// Any base other than second or third counts as first. Only the pitcher gets a status; the other
// fielders keep the one they have.
void TMatchDirector::PickOff(BASE_ROLE eBase) {
    PLAYER_STATUS eStatus = PLAYER_STATUS::ePS_PITCHER_PICK_OFF_1B;
    if (eBase == BASE_ROLE::eBR_2BASE) eStatus = PLAYER_STATUS::ePS_PITCHER_PICK_OFF_2B;
    if (eBase == BASE_ROLE::eBR_3BASE) eStatus = PLAYER_STATUS::ePS_PITCHER_PICK_OFF_3B;
    SetStatus(Fielder(m_PlayInfo->DEFENSE_TEAM(), DEFENSE_ROLE::eDR_PITCHER), eStatus);
}

// The batter gets a runner state, the men on base a player status. An empty base gives null and is
// passed over: with runners on first and third, two statuses are set.
void TMatchDirector::RunnerDefaultWait() {
    TBAERunnerManager* runners = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER();
    if (TBAEPlayer* batter = runners->GetPlayer(SIPLAYER_ROLE::eSR_BATTER)) batter->RUN_STATE(RUNNER_STATE::eRRE_BATTER);
    for (SIPLAYER_ROLE eRole : {SIPLAYER_ROLE::eSR_1ST_RUNNER, SIPLAYER_ROLE::eSR_2ST_RUNNER, SIPLAYER_ROLE::eSR_3ST_RUNNER})
        SetStatus(runners->GetPlayer(eRole), PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
}

// A steal ordered for an empty base changes nothing: with first and second ordered but only first
// occupied, just that one runner goes.
void TMatchDirector::ActiveStealBase() {
    const AttackCommandParam& command = TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->ATK_COMMAND_PARAM();
    TBAERunnerManager* runners = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER();
    constexpr std::pair<BASE_ROLE, SIPLAYER_ROLE> kBases[] = {{BASE_ROLE::eBR_1BASE, SIPLAYER_ROLE::eSR_1ST_RUNNER},
                                                              {BASE_ROLE::eBR_2BASE, SIPLAYER_ROLE::eSR_2ST_RUNNER},
                                                              {BASE_ROLE::eBR_3BASE, SIPLAYER_ROLE::eSR_3ST_RUNNER}};
    for (const auto& [eBase, eRole] : kBases)
        if (command.GetStealStatus(eBase)) SetStatus(runners->GetPlayer(eRole), PLAYER_STATUS::ePS_RUNNER_STEAL_BASE);
}

void TMatchDirector::BuildAttackPlayerStatus() {
    // A fake bunt starts with the same status as a real one. Other swing types set nothing here.
    switch (TBAEPlayInfo::MATCH_PARAM(m_PlayInfo)->ATK_COMMAND_PARAM().SWING_TYPE()) {
        case CP_SWING_TYPE::eCST_BUNT_1B_SWING:
        case CP_SWING_TYPE::eCST_BUNT_3B_SWING:
        case CP_SWING_TYPE::eCST_FAKE_BUNT_SWING: BatterBuntStart(); return;
        default: return;
    }
}

void TMatchDirector::BatterBuntStart() {
    SetStatus(m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->GetPlayer(SIPLAYER_ROLE::eSR_BATTER),
              PLAYER_STATUS::ePS_BUNT_START);
}

// Both sides build their messages before any is processed, the defence first, each at the
// recorder's current time.
void TMatchDirector::BuildTurnResult() {
    TBE_Recorder& recorder = Recorder();
    recorder.IS_PLAYED(false);
    m_PlayInfo->DEFENSE_TEAM()->BuildMessage(recorder.TIME_LINE());
    m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->BuildMessage(recorder.TIME_LINE());
    recorder.ProcessMessage();
}

// Call this after Build and before the next one, which overwrites the copy. A runner is matched by
// type, and his state is carried over only if both sides have him; one found on a single side is
// left alone.
void TMatchDirector::AdjustRunnerResult() {
    if (!m_OrigPlayInfo || !m_CalcPlayInfo || !m_OrigPlayInfo->ATTACK_TEAM() || !m_CalcPlayInfo->ATTACK_TEAM()) return;
    TBAERunnerManager* real = m_OrigPlayInfo->ATTACK_TEAM()->ATTACK_RUNNER();
    const TBAERunnerManager* calc = m_CalcPlayInfo->ATTACK_TEAM()->ATTACK_RUNNER();
    for (RUNNER_TYPE eType : {RUNNER_TYPE::eRT_BATTER, RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE,
                              RUNNER_TYPE::eRT_3ST_BASE}) {
        TBAEPlayer* to = real->GetRunner(eType);
        const TBAEPlayer* from = calc->GetRunner(eType);
        if (to && from) to->RUN_STATE(from->RUN_STATE());
    }
    // The runs are judged on the simulation's third out, whose runner states these are.
    real->THIRD_OUT(calc->THIRD_OUT());
}

// ---- shared

TBE_Recorder& TMatchDirector::Recorder() {
    // Throws instead of answering null, so callers can use the reference without a test.
    TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    if (!recorder) throw std::logic_error("TMatchDirector: no timeline recorder (TINFO::TBE_RECORDER)");
    return *recorder;
}

// Messages are taken from the recorder's cache, not newly allocated. Only the five fields set here
// are given values; a caller that needs others must fill them. The caller owns the message until
// it passes it on.
std::unique_ptr<TBEMessage> TMatchDirector::NewMessage(int32_t tLine, TBE_MSG eMsg, int32_t slot,
                                                       TBE_DATA_TYPE eDType) {
    std::unique_ptr<TBEMessage> msg = Recorder().PopFromCache();
    msg->tLine = tLine;
    msg->fDur = 0.0f;
    msg->eTMsg = eMsg;
    msg->RoleIndex = slot;
    msg->eDType = eDType;
    return msg;
}

}  // namespace ballpark
