/*
 * Turns match settings into a running mode and stands between that mode and the rest of the
 * client. Initialize stores the settings, BuildPlayer makes both teams' data from them and picks
 * the mode, and from then on the state machine's callbacks, input and most parameters pass
 * straight through to it. Play events take a longer path: they wait in a queue, Update empties it
 * before and after the step, and Dispatch holds back a handler's exception until the step is over.
 * Client objects such as cameras, stadium or score board are looked up at each use, since they may
 * not exist.
 */
#include "match/framework/TMatch.h"

#include <stdexcept>
#include <utility>

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "match/framework/CrowdOutlet.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/framework/ResolutionOutlet.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatchPlayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"
#include "match/timeline/TBARecoder.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// The result record is made here because both Initialize overloads clear it without testing for
// it. Destroy releases it, so Initialize has to come before Destroy.
TMatch::TMatch() : m_MatchResult(std::make_unique<SD_MATCH_RESULT_INFO>()) {}

TMatch::~TMatch() = default;

void TMatch::Initialize(const MATCH_PARAM& p) {
    // The settings are filled in a local object and moved in at the end, so earlier settings stay
    // in place until the new ones are complete.
    auto info = std::make_unique<MATCH_INFO>();
    info->Initialize();
    info->m_eGameMode = p.eGameMode;
    info->m_MatchUID = p.matchUID;
    // The same number cast to 32 bits; a UID beyond the int32_t range reads differently here than
    // in m_MatchUID.
    info->m_ID = static_cast<int32_t>(p.matchUID);
    info->m_MatchType = p.eMatchType;
    info->m_EventMatchType = p.eEventMatchType;
    info->m_eMatchPlayerType = p.eMatchPlayerType;
    info->m_MatchLv = p.matchLv;
    info->m_PlayInningCount = p.playInningCount;
    info->m_MatchCount = 0;
    info->AWAY_TEAM()->SetInfo(p.aGameIndex, p.aTeamUID, p.aTeamPUID, p.aTeamLogoID, 1, 0, p.aTeamName,
                               p.aCountryCode, p.aLeagueLv, p.aFacebookID);
    info->HOME_TEAM()->SetInfo(p.hGameIndex, p.hTeamUID, p.hTeamPUID, p.hTeamLogoID, 1, 0, p.hTeamName,
                               p.hCountryCode, p.hLeagueLv, p.hFacebookID);
    info->AWAY_TEAM()->CONTROL_TYPE(p.aTeamControlType);
    info->HOME_TEAM()->CONTROL_TYPE(p.hTeamControlType);
    m_MatchInfo = std::move(info);
    m_MatchResult->Initialize();
}

void TMatch::Initialize(std::unique_ptr<MATCH_INFO> matchInfo) {
    if (!matchInfo) throw std::invalid_argument("TMatch::Initialize: no match info");
    m_MatchInfo = std::move(matchInfo);
    // Settings that arrive without one of their team entries are initialized first, because the
    // control types below are written through both entries untested.
    if (!m_MatchInfo->AWAY_TEAM() || !m_MatchInfo->HOME_TEAM()) m_MatchInfo->Initialize();
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const uint32_t myKey = account ? account->m_TeamDBKey : 0;
    auto controlOf = [&](const MATCH_TEAM_INFO* team) {
        // The account test matters when nobody is signed in: myKey is then 0, and a team whose
        // game index is 0 would otherwise count as the user's. Without an account both sides
        // become eCT_DATA.
        const bool mine = account && team->m_GameIndex == myKey;
        return static_cast<uint8_t>(mine ? CONTROL_TYPE::eCT_USER : CONTROL_TYPE::eCT_DATA);
    };
    m_MatchInfo->HOME_TEAM()->CONTROL_TYPE(controlOf(m_MatchInfo->HOME_TEAM()));
    m_MatchInfo->AWAY_TEAM()->CONTROL_TYPE(controlOf(m_MatchInfo->AWAY_TEAM()));
    m_MatchResult->Initialize();
}

// eTPS_NONE is also BuildPlayer's sign not to ask the factory at all, so a new mode needs its case
// here as well as its class. The four real-time types share one first state.
TMATCHPLAYER_STATE TMatch::FirstState(TPMATCHPLAYER_TYPE eType) {
    switch (eType) {
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY: return TMATCHPLAYER_STATE::eTPS_QRB9_AIPLAY_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI:
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_EVENT_AI: return TMATCHPLAYER_STATE::eTPS_QRB9_RTPLAY_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER: return TMATCHPLAYER_STATE::eTPS_QRB9_TUT_BATTER_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER: return TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER:
            return TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_BATTING_INITIALIZE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_PITCHER:
            return TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_PITCHING_INITIALIZE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY: return TMATCHPLAYER_STATE::eTPS_QRB9_SIMPLAY_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY: return TMATCHPLAYER_STATE::eTPS_QRB9_DIRECTOR1_PREPARE;
        case TPMATCHPLAYER_TYPE::eTPMT_QRB9_REPLAY_PLAY: return TMATCHPLAYER_STATE::eTPS_QRB9_REPLAYTOOL_PREPARE;
        default: return TMATCHPLAYER_STATE::eTPS_NONE;
    }
}

// Any load type other than eLST_MATCH_LEVEL takes the stadium number as it stands, without
// checking it against a table. A missing table manager, grade table or row each ends at the same
// fallback number.
uint32_t TMatch::StadiumHomeTeamID(const MATCH_INFO& matchInfo) {
    if (matchInfo.m_eLoadStadiumType != LOAD_STADIUM_TYPE::eLST_MATCH_LEVEL)
        return static_cast<uint32_t>(matchInfo.m_Stadium_No);
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    // Rows count from zero while levels count from one: level 1 asks for row 0 and level 5 for row
    // 4. The cast keeps only the low eight bits of the result.
    const MATCH_GRADE_DATA* row = grades ? grades->GetData(static_cast<uint8_t>(matchInfo.m_MatchLv - 1)) : nullptr;
    return row ? row->m_GroundNo : 10000u;
}

// The work runs in a fixed order: team data, light and cameras, mode object, the mode's own
// set-up, first state. The settings are only read, so SendParameter calls that change them have to
// come before this one. When it fails, the team data, light and cameras stay as they were switched
// on until Destroy takes them back.
bool TMatch::BuildPlayer() {
    if (!m_MatchInfo) throw std::logic_error("TMatch::BuildPlayer before Initialize");
    if (m_GameInfo) m_GameInfo->Destroy();
    m_GameInfo = std::make_unique<TBDGameInfo>();
    m_GameInfo->Initialize();
    // The control type that Initialize wrote into each team entry decides here how that side's
    // data are made.
    m_GameInfo->CreateTeam(*m_MatchInfo, TEAM_TYPE::eTM_HOME, static_cast<CONTROL_TYPE>(m_MatchInfo->HOME_TEAM()->CONTROL_TYPE()));
    m_GameInfo->CreateTeam(*m_MatchInfo, TEAM_TYPE::eTM_AWAY, static_cast<CONTROL_TYPE>(m_MatchInfo->AWAY_TEAM()->CONTROL_TYPE()));
    SetInGameLight(true);
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->SetActive(true);

    const TPMATCHPLAYER_TYPE eType = m_MatchInfo->m_eMatchPlayerType;
    const TMATCHPLAYER_STATE first = FirstState(eType);
    std::unique_ptr<TMatchPlayer> player;
    // Two cases end in the error branch below: a type without a first state, and a type for which
    // the factory returns no object.
    if (first != TMATCHPLAYER_STATE::eTPS_NONE) player = TINFO::MATCHPLAYER_FACTORY()->CreatePlayer(eType);
    if (!player) {
        const std::string name = Enum<TPMATCHPLAYER_TYPE>::ToString(eType);
        // The watchdog's time-out reports to the battle server; a local match has none to report to.
        const bool online = m_MatchInfo->m_eGameMode == GAME_MODE::eGM_QRB9_RTPLAY ||
                            m_MatchInfo->m_eGameMode == GAME_MODE::eGM_QRB9_RTPLAY_AI;
        if (online)
            if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->Wait(name);
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 매치플레이어 빌드 오류 매치플레이어 타입 = " + name);
        return false;
    }
    // The mode becomes the match's before its set-up runs, so that TPLAY_INFO(), UP_MANAGER() and
    // the other accessors already reach it when the set-up asks the match for them.
    m_Player = std::move(player);
    bool initialized = false;
    try {
        initialized = m_Player->Initialize(this, m_MatchInfo.get(), m_GameInfo.get());
    } catch (const MatchSetUpError&) {
        // Half set up: the mode takes down what it made before the match leaves with it.
        m_Player->Destroy();
        m_Player.reset();
        throw;
    }
    if (!initialized) {
        // A mode that cannot set its match up never starts it: the watcher reports why, no state is
        // entered and the mode goes.
        const std::runtime_error error("TMatch::BuildPlayer: the mode of match-player type " +
                                       Enum<TPMATCHPLAYER_TYPE>::ToString(eType) +
                                       " could not set up its match; the match does not start");
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, error.what());
        if (WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION())
            watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, error);
        m_Player->Destroy();
        m_Player.reset();
        return false;
    }
    // Queued last, so a mode whose set-up failed is never entered.
    PushState(first, true);
    return true;
}

TBAEPlayInfo* TMatch::TPLAY_INFO() const { return m_Player ? m_Player->TPLAY_INFO() : nullptr; }
UmpireCrew* TMatch::UP_MANAGER() const { return m_Player ? m_Player->UP_MANAGER() : nullptr; }
IUmpireManager* TMatch::Umpires() const { return UP_MANAGER(); }
TBARecoder* TMatch::RECORDER() const { return m_Player ? m_Player->RECORDER() : nullptr; }
TBAPlayer* TMatch::PLAYER() const { return m_Player ? m_Player->PLAYER() : nullptr; }

// Test this before using the play state and the replay player together: a mode may exist while
// either of them is still missing.
bool TMatch::IsPlayerVaild() const {
    return m_Player && m_Player->TPLAY_INFO() != nullptr && m_Player->PLAYER() != nullptr;
}

// The settings go first because the team data are rebuilt from them; the other way round the teams
// would be built with the old pitcher rotation. The mode object is not touched.
void TMatch::ReMatch() {
    if (!m_MatchInfo) return;
    m_MatchInfo->ReMatch();
    if (m_GameInfo) m_GameInfo->ReMatch(*m_MatchInfo);
}

int32_t TMatch::BuildResult() { return m_Player ? m_Player->BuildResult() : 0; }

void TMatch::SetInGameLight(bool bActive) {
    if (GameObject* light = TINFO::INGAME_LIGHT()) light->SetActive(bActive);
}

// The mode goes last. When its Destroy runs, MINFO(), GINFO() and MATCH_RESULT() already answer
// null, so that code has to do without settings, team data and result. Calling Destroy a second
// time finds the members empty and only repeats the clearing of the scene.
void TMatch::Destroy() {
    m_MatchResult.reset();
    if (m_MatchInfo) {
        m_MatchInfo->Destory();
        m_MatchInfo.reset();
    }
    if (m_GameInfo) {
        m_GameInfo->Destroy();
        m_GameInfo.reset();
    }
    DestroyPlayer();
}

void TMatch::DestroyPlayer() {
    // Events still waiting are dropped before the mode goes, so none of them is handled by a mode
    // that is being taken down.
    m_PlayEvents.Clear();
    if (m_Player) {
        m_Player->Destroy();
        m_Player.reset();
    }
    if (OnlineMatchOutlet* online = TINFO::ONLINE_MATCH_OUTLET()) online->ClearVSTeamInfo();
    if (StadiumOutlet* stadium = TINFO::STADIUM_OUTLET()) {
        stadium->Destory();
        stadium->DestoryDugout();
    }
    if (CrowdOutlet* crowd = TINFO::CROWD_OUTLET()) crowd->DataClear();
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET()) board->Destory();
    SetInGameLight(false);
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->SetActive(false);
    if (ResolutionOutlet* resolution = TINFO::RESOLUTION_OUTLET()) resolution->ApplyOriginalScale();
}

// The state machine tells only that a state was entered; the mode is given which one, read at the
// moment of the call.
void TMatch::OnEnter() {
    if (m_Player) m_Player->OnEnter(MD_STATE());
}

void TMatch::OnUpdate() {
    if (m_Player) m_Player->OnUpdate(MD_STATE());
}

void TMatch::OnClick(int32_t iButton) {
    if (m_Player) m_Player->OnClick(iButton);
}

void TMatch::OnValueChange(int32_t iControl, bool bOn) {
    if (m_Player) m_Player->OnValueChange(iControl, bOn);
}

void TMatch::OnValueChange(int32_t iControl, int32_t iValue) {
    if (m_Player) m_Player->OnValueChange(iControl, iValue);
}

void TMatch::OnValueChange(int32_t iControl, float fValue) {
    if (m_Player) m_Player->OnValueChange(iControl, fValue);
}

// Posted and sent events both end here, by way of Dispatch, which is where a handler's exception
// is caught. A direct call passes the exception on to its caller.
void TMatch::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    if (m_Player) m_Player->OnPlayEvent(ePlayEvent, tbeObj);
}

// The context points back at this match twice, as event sink and as link, so a play state must not
// use it after the match is gone.
MatchContext TMatch::PLAY_CONTEXT() {
    MatchContext context;
    context.events = this;
    context.match = this;
    context.UseClientObjects();
    context.recorder = TINFO::TBE_RECORDER();
    return context;
}

ITBAStatusRecorder* TMatch::StatusRecorder() const { return m_Player ? m_Player->RECORDER() : nullptr; }

// An exception thrown by the state machine's own step leaves at once: the second drain is skipped,
// its events wait for the next step, and an event error already kept is thrown by a later Update.
void TMatch::Update() {
    // Events raised between steps (the balls' own steps, input) come before the step; those raised in
    // the step after it.
    DrainPlayEvents();
    TModule::Update();
    DrainPlayEvents();
    // The exchange empties the slot before the throw, so an error is reported once and the next
    // step can keep a new one.
    if (std::exception_ptr error = std::exchange(m_PlayEventError, nullptr)) std::rethrow_exception(error);
}

// Only queues the event. The handler runs later, so whatever the payload points to must still
// exist at the next drain.
void TMatch::Post(int32_t ePlayEvent, std::any tbeObj) { m_PlayEvents.Push(ePlayEvent, std::move(tbeObj)); }

// The queue is emptied first to keep the order: with A and B posted and then C sent, the mode gets
// A, B and C before this returns. A handler's exception does not reach the sender; it comes out of
// the next Update.
void TMatch::Send(int32_t ePlayEvent, const std::any& tbeObj) {
    DrainPlayEvents();
    Dispatch(ePlayEvent, tbeObj);
}

void TMatch::DrainPlayEvents() {
    m_PlayEvents.Drain([this](int32_t ePlayEvent, const std::any& tbeObj) { Dispatch(ePlayEvent, tbeObj); });
}

// Catching everything lets the drain go on to the next event. Of several failures only the first
// is kept: if the second and third of three events throw, all three are still handed over and the
// second one's exception is thrown later.
void TMatch::Dispatch(int32_t ePlayEvent, const std::any& tbeObj) {
    try {
        OnPlayEvent(ePlayEvent, tbeObj);
    } catch (...) {
        if (!m_PlayEventError) m_PlayEventError = std::current_exception();
    }
}

AIBATTER_RESULT TMatch::AIBatterResult() const {
    if (!m_Player) return AIBATTER_RESULT::eABR_NONE;
    return static_cast<AIBATTER_RESULT>(m_Player->RetriveParameter(IPARAM_TYPE::eIPT_ACTION_AIBATTTER_RESULT));
}

// Read from the client's timeline recorder, not from the mode, so it can answer a time even while
// the match has no mode.
int32_t TMatch::TimeLine() const {
    const TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    return recorder ? recorder->TIME_LINE() : 0;
}

bool TMatch::OnProcessPacket(PACKET_TYPE ePacketType) { return m_Player && m_Player->OnProcessPacket(ePacketType); }

// The four settings ids work before a mode exists, which is how a caller prepares BuildPlayer.
// Changing the match-player type later alters the setting only; the running mode stays until the
// next BuildPlayer.
void TMatch::SendParameter(IPARAM_TYPE eParamType, int32_t iValue) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_GAME_MODE:
            if (m_MatchInfo) m_MatchInfo->m_eGameMode = static_cast<GAME_MODE>(iValue);
            return;
        case IPARAM_TYPE::eIPT_TPMATCHPLAYER_TYPE:
            if (m_MatchInfo) m_MatchInfo->m_eMatchPlayerType = static_cast<TPMATCHPLAYER_TYPE>(iValue);
            return;
        case IPARAM_TYPE::eIPT_LOAD_STADIUM_TYPE:
            if (m_MatchInfo) m_MatchInfo->m_eLoadStadiumType = static_cast<LOAD_STADIUM_TYPE>(iValue);
            return;
        case IPARAM_TYPE::eIPT_LOAD_STADIUM_ID:
            if (m_MatchInfo) m_MatchInfo->m_Stadium_No = iValue;
            return;
        default:
            if (m_Player) m_Player->SendParameter(eParamType, iValue);
            return;
    }
}

void TMatch::SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) {
    if (m_Player) m_Player->SendParameter(eParamType, v3Value);
}

// 0 also stands for missing settings or a missing mode, so a caller cannot tell these from a real
// value of 0.
int32_t TMatch::RetriveParameter(IPARAM_TYPE eParamType) {
    switch (eParamType) {
        case IPARAM_TYPE::eIPT_GAME_MODE:
            return m_MatchInfo ? static_cast<int32_t>(m_MatchInfo->m_eGameMode) : 0;
        case IPARAM_TYPE::eIPT_TPMATCHPLAYER_TYPE:
            return m_MatchInfo ? static_cast<int32_t>(m_MatchInfo->m_eMatchPlayerType) : 0;
        default:
            return m_Player ? m_Player->RetriveParameter(eParamType) : 0;
    }
}

Vector3 TMatch::RetriveParameterV3(IPARAM_TYPE eParamType) {
    return m_Player ? m_Player->RetriveParameterV3(eParamType) : Vector3::zero();
}

TBEObject* TMatch::RetriveParameterObject(IPARAM_TYPE eParamType) {
    return m_Player ? m_Player->RetriveParameterObject(eParamType) : nullptr;
}

TBEObject* TMatch::RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) {
    return m_Player ? m_Player->RetriveParameterObject(eParamType, iKind) : nullptr;
}

}  // namespace ballpark
