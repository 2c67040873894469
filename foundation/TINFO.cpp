/*
 * Keeps the game's shared services in one Slots struct held by the current EngineContext and hands
 * them out through static getters, so callers need no path of their own to them. Three kinds of
 * slot work together: managers and scene handles placed by setters, slots that fill themselves on
 * first read, and borrowed outlet replacements. Most outlet getters choose on each call between a
 * set replacement and the client's own service, upcast to the narrow interface the caller needs.
 * The self-filling component slots go through data(), which finds the facade in the scene, so they
 * stay empty until that object exists. Nothing here locks.
 */
#include "foundation/TINFO.h"

#include "data/FriendManager.h"
#include "data/LeagueInfoManager.h"
#include "engine/context/EngineContext.h"
#include "foundation/BehaviourExt.h"
#include "foundation/DataReadManager.h"
#include "foundation/MapManager.h"
#include "foundation/MouseManager.h"
#include "foundation/PatchLoader.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/ReStartManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TMatchPlayer.h"
#include "match/framework/TimeScaleManager.h"
#include "match/modes/TutorialManager.h"
#include "match/physics/PitchTrack.h"
#include "match/realtime/ClientMatchPlayerFactory.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBARecoder.h"
#include "match/timeline/TBETeamOutlet.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/QrbAdsManager.h"
#include "net/SingularMgr.h"
#include "net/TAccountManager.h"
#include "net/UserProfileManager.h"
#include "net/VideoAdsManager.h"
#include "presentation/EPracticeScoreBoard.h"
#include "presentation/EScoreBoard.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/BillBoard.h"
#include "presentation/stadium/EffectManager.h"
#include "presentation/GroundManager.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/TPTimelineDirector.h"
#include "presentation/animation/UmpireManager.h"
#include "tables/SISystemStringTBL.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/ClientExceptionOutlet.h"
#include "ui/framework/CoWorkers.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/TPUDManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

// The order of the members matters: Release assigns a fresh Slots over this one, and memberwise
// assignment lets go of the old values from top to bottom. Where a new slot is placed therefore
// decides which services still exist while its manager is destroyed. The owning pointers also need
// the full class definitions, which is one reason for the long include list, as the header only
// forward-declares them.
struct Slots {
    std::unique_ptr<ResolutionManager> m_ResManager;
    std::unique_ptr<TPUIManager> m_UIManager;
    std::unique_ptr<TPUDManager> m_UDManager;
    std::unique_ptr<TAccountManager> m_Account;
    Ref<BehaviourExt> m_PManager;
    Ref<CameraManager> m_CamManager;
    std::unique_ptr<TimeScaleManager> m_TimeScale;
    Ref<NetworkClient> m_NetClient;
    std::unique_ptr<TPTimelineDirector> m_TLDirector;
    Ref<GameObject> m_InGameLight;
    std::unique_ptr<TMatchManager> m_TMatchManager;
    std::unique_ptr<UmpireManager> m_UPManager;
    std::unique_ptr<TBE_Recorder> m_TBERecorder;
    std::unique_ptr<GroundManager> m_GroundManager;
    std::unique_ptr<CustomizeSystem> m_CustSystem;
    std::unique_ptr<EScoreBoard> m_EScore;
    std::unique_ptr<RTPlayManager> m_RTPlay;
    std::unique_ptr<TutorialManager> m_TutManager;
    Ref<CrowdGroupManager> m_CrowdManager;
    Ref<PitchTrack> m_PitchTrack;
    std::unique_ptr<EPracticeScoreBoard> m_EPracticeScore;
    // This handle has both a setter and a self-filling getter: a loader set by hand wins, and the
    // facade's reference is taken only while the slot is empty.
    Ref<PatchLoader> m_Patch;

    // From here down to m_MatchCheck the slots have no setter; their getters are the only code
    // that fills them.
    Ref<DataReadManager> m_Data;
    std::unique_ptr<SISystemStringTBL> m_SIString;
    std::unique_ptr<LeagueInfoManager> m_LeagueInfo;
    std::unique_ptr<SingularMgr> m_Singular;
    std::unique_ptr<UserProfileManager> m_Profile;
    std::unique_ptr<ReStartManager> m_ReStartMgr;
    std::unique_ptr<TBAMessageSave> m_TBASave;
    // One string shared by whoever calls STR_BUILDER(). The getter does not clear it, so text left
    // by one user is still there for the next.
    std::unique_ptr<std::string> m_StrBuilder;
    std::unique_ptr<MapManager> m_MapManager;
    Ref<QRB_9Zavedud> m_Qrb9;
    Ref<EffectManager> m_Effect;
    Ref<MouseManager> m_Mouse;
    Ref<VideoAdsManager> m_AdsVideo;
    Ref<QrbAdsManager> m_Ads;
    Ref<FriendManager> m_Friend;
    Ref<GamePotManager> m_GamePot;
    Ref<MatchCheckManager> m_MatchCheck;
    // The raw pointers from here on are borrowed and are not deleted by this struct. Unlike a Ref
    // slot, they do not notice when their object goes away, so whoever sets one must set it back
    // to nullptr before destroying the object.
    SoundOutlet* m_Sound = nullptr;
    GameCameraOutlet* m_CameraOutlet = nullptr;
    StadiumOutlet* m_StadiumOutlet = nullptr;
    CrowdOutlet* m_CrowdOutlet = nullptr;
    ScoreBoardOutlet* m_ScoreBoardOutlet = nullptr;
    PracticeOptionOutlet* m_PracticeOptionOutlet = nullptr;
    ResolutionOutlet* m_ResolutionOutlet = nullptr;
    TeamEmblemOutlet* m_TeamEmblemOutlet = nullptr;
    PlayerPhotoOutlet* m_PhotoOutlet = nullptr;
    MatchUIOutlet* m_UIOutlet = nullptr;
    MatchServerOutlet* m_MatchServerOutlet = nullptr;
    FriendServerOutlet* m_FriendServerOutlet = nullptr;
    LobbyUIOutlet* m_LobbyUIOutlet = nullptr;
    OnlineMatchOutlet* m_OnlineMatchOutlet = nullptr;
    InGameUIOutlet* m_InGameUIOutlet = nullptr;
    FielderLabelOutlet* m_FielderLabelOutlet = nullptr;
    // Held by value as the fallback of FIELDER_LABEL_OUTLET(), so that getter has an object to
    // return even when no manager has been registered.
    BillBoardFacing m_FielderLabelFacing;
    HitEffectOutlet* m_HitEffectOutlet = nullptr;
    CommentaryOutlet* m_CommentaryOutlet = nullptr;
    MatchAnalyticsOutlet* m_MatchAnalyticsOutlet = nullptr;
    VsTeamSource* m_VsTeam = nullptr;
    TimeScaleOutlet* m_TimeScaleOutlet = nullptr;
    RTPlayActionOutlet* m_RTPlayAction = nullptr;
    TeamTimelineOutlet* m_TeamTimeline = nullptr;
    TMatchPlayerFactory* m_MatchPlayerFactory = nullptr;
    const UmpireCrewMaker* m_UmpireMaker = nullptr;
    CoWorkerMaker* m_CoWorkerMaker = nullptr;
};

// The current client's slots.
Slots& S() { return engine::EngineContext::Current().Get<Slots>(); }

// Takes a reference of the resource facade into an empty slot; `onTake` runs once per taking.
template <class T, class OnTake>
T* FromFacade(Ref<T>& slot, Ref<T> DataReadManager::*member, OnTake onTake) {
    // A slot whose object was destroyed reads as empty too, so the same test covers the first read
    // and a reload. After a reload the component is taken again and onTake runs again on the new
    // one.
    if (!slot) {
        DataReadManager* facade = TINFO::data();
        // Without a facade the slot is left untouched, so a call made too early returns nullptr
        // and a later one tries again.
        if (!facade) return nullptr;
        // The pointer to member picks which facade reference to copy: effect() passes
        // &DataReadManager::m_EffectManager, so this reads facade->m_EffectManager.
        slot = facade->*member;
        // The slot is filled before onTake runs, so a callback that reads the same getter finds
        // the component instead of taking it a second time. An unset facade reference leaves the
        // slot empty and skips the callback.
        if (slot) onTake(slot.get());
    }
    return slot.get();
}

// A separate overload is needed because a default argument takes no part in template deduction, so
// OnTake could not be deduced from a defaulted lambda.
template <class T>
T* FromFacade(Ref<T>& slot, Ref<T> DataReadManager::*member) {
    return FromFacade(slot, member, [](T*) {});
}

}  // namespace

ResolutionManager* TINFO::RES_MANAGER() { return S().m_ResManager.get(); }
// As with every owning setter here, the previous manager is destroyed during the assignment, after
// the slot already points at the new one. Pointers handed out earlier by the getter dangle from
// then on, and passing nullptr just destroys and empties.
void TINFO::RES_MANAGER(std::unique_ptr<ResolutionManager> value) { S().m_ResManager = std::move(value); }
TPUIManager* TINFO::UI_MANAGER() { return S().m_UIManager.get(); }
void TINFO::UI_MANAGER(std::unique_ptr<TPUIManager> value) { S().m_UIManager = std::move(value); }
TPUDManager* TINFO::UD_MANAGER() { return S().m_UDManager.get(); }
void TINFO::UD_MANAGER(std::unique_ptr<TPUDManager> value) { S().m_UDManager = std::move(value); }
TAccountManager* TINFO::ACCOUNT() { return S().m_Account.get(); }
void TINFO::ACCOUNT(std::unique_ptr<TAccountManager> value) { S().m_Account = std::move(value); }
BehaviourExt* TINFO::PMANAGER() { return S().m_PManager.get(); }
// Setters that take a raw component pointer store a handle and take no ownership; replacing the
// value does not destroy the previous component.
void TINFO::PMANAGER(BehaviourExt* value) { S().m_PManager = value; }
CameraManager* TINFO::CAMMANAGER() { return S().m_CamManager.get(); }
void TINFO::CAMMANAGER(CameraManager* value) { S().m_CamManager = value; }
TimeScaleManager* TINFO::TIME_SCALE() { return S().m_TimeScale.get(); }
void TINFO::TIME_SCALE(std::unique_ptr<TimeScaleManager> value) { S().m_TimeScale = std::move(value); }
NetworkClient* TINFO::NET_CLIENT() { return S().m_NetClient.get(); }
void TINFO::NET_CLIENT(NetworkClient* value) { S().m_NetClient = value; }
TPTimelineDirector* TINFO::TL_DIRECTOR() { return S().m_TLDirector.get(); }
void TINFO::TL_DIRECTOR(std::unique_ptr<TPTimelineDirector> value) { S().m_TLDirector = std::move(value); }
GameObject* TINFO::INGAME_LIGHT() { return S().m_InGameLight.get(); }
void TINFO::INGAME_LIGHT(GameObject* value) { S().m_InGameLight = value; }
TMatchManager* TINFO::TMATCH_MANAGER() { return S().m_TMatchManager.get(); }
void TINFO::TMATCH_MANAGER(std::unique_ptr<TMatchManager> value) { S().m_TMatchManager = std::move(value); }
UmpireManager* TINFO::UP_MANAGER() { return S().m_UPManager.get(); }
void TINFO::UP_MANAGER(std::unique_ptr<UmpireManager> value) { S().m_UPManager = std::move(value); }
TBE_Recorder* TINFO::TBE_RECORDER() { return S().m_TBERecorder.get(); }
void TINFO::TBE_RECORDER(std::unique_ptr<TBE_Recorder> value) { S().m_TBERecorder = std::move(value); }
GroundManager* TINFO::GROUND_MANAGER() { return S().m_GroundManager.get(); }
void TINFO::GROUND_MANAGER(std::unique_ptr<GroundManager> value) { S().m_GroundManager = std::move(value); }
CustomizeSystem* TINFO::CUST_SYSTEM() { return S().m_CustSystem.get(); }
void TINFO::CUST_SYSTEM(std::unique_ptr<CustomizeSystem> value) { S().m_CustSystem = std::move(value); }
EScoreBoard* TINFO::ESCORE() { return S().m_EScore.get(); }
void TINFO::ESCORE(std::unique_ptr<EScoreBoard> value) { S().m_EScore = std::move(value); }
RTPlayManager* TINFO::RTPLAY() { return S().m_RTPlay.get(); }
void TINFO::RTPLAY(std::unique_ptr<RTPlayManager> value) { S().m_RTPlay = std::move(value); }
TutorialManager* TINFO::TUT_MANAGER() { return S().m_TutManager.get(); }
void TINFO::TUT_MANAGER(std::unique_ptr<TutorialManager> value) { S().m_TutManager = std::move(value); }
CrowdGroupManager* TINFO::CROWD_MANAGER() { return S().m_CrowdManager.get(); }
void TINFO::CROWD_MANAGER(CrowdGroupManager* value) { S().m_CrowdManager = value; }
PitchTrack* TINFO::PITCH_TRACK() { return S().m_PitchTrack.get(); }
void TINFO::PITCH_TRACK(PitchTrack* value) { S().m_PitchTrack = value; }
EPracticeScoreBoard* TINFO::EPRACTICE_SCORE() { return S().m_EPracticeScore.get(); }
void TINFO::EPRACTICE_SCORE(std::unique_ptr<EPracticeScoreBoard> value) { S().m_EPracticeScore = std::move(value); }
// Builds the board completely before registering it, so EPRACTICE_SCORE() and
// PRACTICE_SCORE_OUTLET() read nullptr while Initialize runs, and an exception from it leaves the
// slot empty rather than holding a half-made board.
PracticeScoreOutlet* TINFO::MakePracticeScore(const std::string& prefabName) {
    // The old board and its canvas go first, so two practice boards never stand registered or
    // built side by side through this path.
    DestroyPracticeScore();
    auto board = std::make_unique<EPracticeScoreBoard>();
    // Initialize is given only the parent object, so the template name has to be on the board
    // before that call.
    board->PREFAB_NAME(prefabName);
    const GroundManager* ground = GROUND_MANAGER();
    // The anchor is read at this moment only; a stadium registered later does not move a board
    // that was already made.
    board->Initialize(ground ? ground->ScoreBoardObj() : nullptr);
    S().m_EPracticeScore = std::move(board);
    return S().m_EPracticeScore.get();
}
PracticeScoreOutlet* TINFO::PRACTICE_SCORE_OUTLET() { return S().m_EPracticeScore.get(); }
void TINFO::DestroyPracticeScore() {
    // Destory has to come before the reset, while the board still exists; reset() alone would run
    // just the destructor. With no board the whole call does nothing, which lets MakePracticeScore
    // call it unconditionally.
    if (S().m_EPracticeScore) S().m_EPracticeScore->Destory();
    S().m_EPracticeScore.reset();
}
PracticeOptionOutlet* TINFO::PRACTICE_OPTION_OUTLET() { return S().m_PracticeOptionOutlet; }
void TINFO::PRACTICE_OPTION_OUTLET(PracticeOptionOutlet* value) { S().m_PracticeOptionOutlet = value; }

// Takes the loader without any callback, so unlike friend_() it is not cleared when it enters the
// slot.
PatchLoader* TINFO::patch() { return FromFacade(S().m_Patch, &DataReadManager::m_PatchLoader); }
void TINFO::patch(PatchLoader* value) { S().m_Patch = value; }

DataReadManager* TINFO::data() {
    Ref<DataReadManager>& slot = S().m_Data;
    if (!slot) {
        // The search by object name runs only while the slot is empty. If the object or its
        // component is missing, nothing is remembered and each later call searches again, so
        // frequent callers pay for a scene lookup until the facade appears.
        if (GameObject* obj = GameObject::Find("DataReadManager")) slot = obj->GetComponent<DataReadManager>();
    }
    return slot.get();
}

SISystemStringTBL* TINFO::si_string() {
    // The slot is the only record that the table was made, so a read after Release creates and
    // loads a new one.
    if (!S().m_SIString) {
        // Registered before it loads: a load error leaves it with the rows read so far, never loaded again.
        S().m_SIString = std::make_unique<SISystemStringTBL>();
        S().m_SIString->Load();
    }
    return S().m_SIString.get();
}

// Creates the manager on first read and never returns nullptr. The next two getters follow the
// same pattern.
LeagueInfoManager* TINFO::league_info() {
    if (!S().m_LeagueInfo) {
        S().m_LeagueInfo = std::make_unique<LeagueInfoManager>();
        // Clear puts the new manager into its starting state, once per creation. The manager is
        // already in its slot by then, so code under Clear that reads league_info() gets this
        // object and does not create another.
        S().m_LeagueInfo->Clear();
    }
    return S().m_LeagueInfo.get();
}

SingularMgr* TINFO::singular() {
    if (!S().m_Singular) {
        S().m_Singular = std::make_unique<SingularMgr>();
        S().m_Singular->Clear();
    }
    return S().m_Singular.get();
}

UserProfileManager* TINFO::profile() {
    if (!S().m_Profile) {
        S().m_Profile = std::make_unique<UserProfileManager>();
        S().m_Profile->Clear();
    }
    return S().m_Profile.get();
}

// This getter and the three after it only construct on first read; there is no Clear or Load step,
// so the constructor must leave the object ready for use.
ReStartManager* TINFO::restart_mgr() {
    if (!S().m_ReStartMgr) S().m_ReStartMgr = std::make_unique<ReStartManager>();
    return S().m_ReStartMgr.get();
}

TBAMessageSave* TINFO::TBA_SAVE() {
    if (!S().m_TBASave) S().m_TBASave = std::make_unique<TBAMessageSave>();
    return S().m_TBASave.get();
}

std::string* TINFO::STR_BUILDER() {
    if (!S().m_StrBuilder) S().m_StrBuilder = std::make_unique<std::string>();
    return S().m_StrBuilder.get();
}

MapManager* TINFO::map_manager() {
    if (!S().m_MapManager) S().m_MapManager = std::make_unique<MapManager>();
    return S().m_MapManager.get();
}

QRB_9Zavedud* TINFO::qrb9() { return FromFacade(S().m_Qrb9, &DataReadManager::m_qrb9); }
EffectManager* TINFO::effect() { return FromFacade(S().m_Effect, &DataReadManager::m_EffectManager); }
MouseManager* TINFO::mouse() { return FromFacade(S().m_Mouse, &DataReadManager::m_MouseManager); }
VideoAdsManager* TINFO::ads_video() { return FromFacade(S().m_AdsVideo, &DataReadManager::m_VideoAdsManager); }
QrbAdsManager* TINFO::ads() { return FromFacade(S().m_Ads, &DataReadManager::m_QrbAdsManager); }

FriendManager* TINFO::friend_() {
    // Clear runs when the slot takes the component, not on each read, so data gathered later
    // survives further calls to friend_(). GamePot() and match_check() work the same way.
    return FromFacade(S().m_Friend, &DataReadManager::m_friend, [](FriendManager* m) { m->Clear(); });
}

GamePotManager* TINFO::GamePot() {
    return FromFacade(S().m_GamePot, &DataReadManager::m_GamePot, [](GamePotManager* m) { m->Clear(); });
}

MatchCheckManager* TINFO::match_check() {
    return FromFacade(S().m_MatchCheck, &DataReadManager::m_MatchCheckManager,
                      [](MatchCheckManager* m) { m->Clear(); });
}

// Returns the address of the record the account manager refers to, not a copy. Fetch it again
// after the ACCOUNT slot changes rather than keeping the pointer.
const SD_GAME_ACCOUNT_INFO* TINFO::ACCOUNT_INFO() {
    const TAccountManager* account = ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

WatchExceptionOutlet* TINFO::EXCEPTION_OUTLET() {
    // A function-local static is made on first use and lives until the process ends. It is outside
    // Slots, so it is shared by all engine contexts and Release does not touch it.
    static ClientExceptionOutlet outlet;
    return &outlet;
}

// The pattern of the outlet getters below: the replacement is tested on each call and the fallback
// is looked up afresh, so nothing is cached and a service registered later is seen at once. A
// missing fallback stays nullptr through the upcast, so callers must check for it.
SoundOutlet* TINFO::SOUND() { return S().m_Sound ? S().m_Sound : SoundManager::Instance(); }
void TINFO::SOUND(SoundOutlet* value) { S().m_Sound = value; }
GameCameraOutlet* TINFO::CAMERA_OUTLET() {
    return S().m_CameraOutlet ? S().m_CameraOutlet : R27_GLOBAL::PS_CAMERAMANAGER();
}
void TINFO::CAMERA_OUTLET(GameCameraOutlet* value) { S().m_CameraOutlet = value; }
StadiumOutlet* TINFO::STADIUM_OUTLET() { return S().m_StadiumOutlet ? S().m_StadiumOutlet : GROUND_MANAGER(); }
void TINFO::STADIUM_OUTLET(StadiumOutlet* value) { S().m_StadiumOutlet = value; }
// There is no fallback here or in PHOTO_OUTLET(): the result is nullptr until a setter has been
// called.
TeamEmblemOutlet* TINFO::TEAM_EMBLEM_OUTLET() { return S().m_TeamEmblemOutlet; }
void TINFO::TEAM_EMBLEM_OUTLET(TeamEmblemOutlet* value) { S().m_TeamEmblemOutlet = value; }
PlayerPhotoOutlet* TINFO::PHOTO_OUTLET() { return S().m_PhotoOutlet; }
void TINFO::PHOTO_OUTLET(PlayerPhotoOutlet* value) { S().m_PhotoOutlet = value; }
// Has no replacement slot of its own, so the only way to change the result is to change
// CAMMANAGER.
GameQualityOutlet* TINFO::GAME_QUALITY_OUTLET() { return CAMMANAGER(); }
CrowdOutlet* TINFO::CROWD_OUTLET() { return S().m_CrowdOutlet ? S().m_CrowdOutlet : CROWD_MANAGER(); }
void TINFO::CROWD_OUTLET(CrowdOutlet* value) { S().m_CrowdOutlet = value; }
ScoreBoardOutlet* TINFO::SCORE_BOARD_OUTLET() { return S().m_ScoreBoardOutlet ? S().m_ScoreBoardOutlet : ESCORE(); }
void TINFO::SCORE_BOARD_OUTLET(ScoreBoardOutlet* value) { S().m_ScoreBoardOutlet = value; }
ResolutionOutlet* TINFO::RESOLUTION_OUTLET() {
    return S().m_ResolutionOutlet ? S().m_ResolutionOutlet : RES_MANAGER();
}
void TINFO::RESOLUTION_OUTLET(ResolutionOutlet* value) { S().m_ResolutionOutlet = value; }
MatchUIOutlet* TINFO::UI_OUTLET() { return S().m_UIOutlet ? S().m_UIOutlet : UI_MANAGER(); }
void TINFO::UI_OUTLET(MatchUIOutlet* value) { S().m_UIOutlet = value; }
MatchServerOutlet* TINFO::MATCH_SERVER_OUTLET() {
    return S().m_MatchServerOutlet ? S().m_MatchServerOutlet : NET_CLIENT();
}
void TINFO::MATCH_SERVER_OUTLET(MatchServerOutlet* value) { S().m_MatchServerOutlet = value; }
FriendServerOutlet* TINFO::FRIEND_SERVER_OUTLET() {
    // Shares its fallback with MATCH_SERVER_OUTLET(), as NetworkClient implements both interfaces,
    // but the replacements are separate: setting one leaves the other on the network client.
    return S().m_FriendServerOutlet ? S().m_FriendServerOutlet : NET_CLIENT();
}
void TINFO::FRIEND_SERVER_OUTLET(FriendServerOutlet* value) { S().m_FriendServerOutlet = value; }
LobbyUIOutlet* TINFO::LOBBY_UI_OUTLET() { return S().m_LobbyUIOutlet ? S().m_LobbyUIOutlet : UI_MANAGER(); }
void TINFO::LOBBY_UI_OUTLET(LobbyUIOutlet* value) { S().m_LobbyUIOutlet = value; }
std::uint8_t TINFO::BuildMatchGrade() {
    // Non-const, unlike in LEAUGE_LEVEL(), because building the grade also stores it in the
    // account manager.
    TAccountManager* account = ACCOUNT();
    return account ? account->BuildMatchGrade() : 0;
}
std::uint8_t TINFO::LEAUGE_LEVEL() {
    const TAccountManager* account = ACCOUNT();
    return account ? account->LEAUGE_LEVEL() : 0;
}
OnlineMatchOutlet* TINFO::ONLINE_MATCH_OUTLET() {
    return S().m_OnlineMatchOutlet ? S().m_OnlineMatchOutlet : RTPLAY();
}
void TINFO::ONLINE_MATCH_OUTLET(OnlineMatchOutlet* value) { S().m_OnlineMatchOutlet = value; }
InGameUIOutlet* TINFO::INGAME_UI_OUTLET() { return S().m_InGameUIOutlet ? S().m_InGameUIOutlet : UI_MANAGER(); }
void TINFO::INGAME_UI_OUTLET(InGameUIOutlet* value) { S().m_InGameUIOutlet = value; }
FielderLabelOutlet* TINFO::FIELDER_LABEL_OUTLET() {
    // The fallback is the address of a member of Slots, so the result is never nullptr. Release
    // gives that member a fresh value in place.
    return S().m_FielderLabelOutlet ? S().m_FielderLabelOutlet : &S().m_FielderLabelFacing;
}
void TINFO::FIELDER_LABEL_OUTLET(FielderLabelOutlet* value) { S().m_FielderLabelOutlet = value; }
// With a replacement set, effect() is not called, so no facade lookup takes place and the outlet
// works in a scene without the facade object.
HitEffectOutlet* TINFO::HIT_EFFECT_OUTLET() { return S().m_HitEffectOutlet ? S().m_HitEffectOutlet : effect(); }
void TINFO::HIT_EFFECT_OUTLET(HitEffectOutlet* value) { S().m_HitEffectOutlet = value; }
CommentaryOutlet* TINFO::COMMENTARY_OUTLET() {
    return S().m_CommentaryOutlet ? S().m_CommentaryOutlet : R27_GLOBAL::SB_COMMENTARY_MANAGER();
}
void TINFO::COMMENTARY_OUTLET(CommentaryOutlet* value) { S().m_CommentaryOutlet = value; }
MatchAnalyticsOutlet* TINFO::MATCH_ANALYTICS_OUTLET() {
    // The fallback has a side effect: singular() creates and clears the analytics manager if this
    // is its first use. It is also why this getter does not return nullptr.
    return S().m_MatchAnalyticsOutlet ? S().m_MatchAnalyticsOutlet : singular();
}
void TINFO::MATCH_ANALYTICS_OUTLET(MatchAnalyticsOutlet* value) { S().m_MatchAnalyticsOutlet = value; }
// Goes through ONLINE_MATCH_OUTLET() rather than RTPLAY(), so a replacement set for the online
// match outlet receives the achievements as well.
AchievementOutlet* TINFO::ACHIEVEMENT_OUTLET() { return ONLINE_MATCH_OUTLET(); }
TimeScaleOutlet* TINFO::TIME_SCALE_OUTLET() { return S().m_TimeScaleOutlet ? S().m_TimeScaleOutlet : TIME_SCALE(); }
void TINFO::TIME_SCALE_OUTLET(TimeScaleOutlet* value) { S().m_TimeScaleOutlet = value; }
// Reads the RTPLAY slot directly, so replacements set for the online match, play-action or
// opponent outlets do not affect what the server packets reach.
RTPlayServerOutlet* TINFO::RTPLAY_SERVER() { return RTPLAY(); }
RTPlayActionOutlet* TINFO::RTPLAY_ACTION() { return S().m_RTPlayAction ? S().m_RTPlayAction : RTPLAY(); }
void TINFO::RTPLAY_ACTION(RTPlayActionOutlet* value) { S().m_RTPlayAction = value; }
TeamTimelineOutlet* TINFO::TEAM_TIMELINE() {
    // This default is built on the first call even when a replacement is set, and is never
    // nullptr. Being static, it is shared between contexts, while the replacement belongs to the
    // current one. The factory and maker getters below do the same.
    static TBETeamOutlet outlet;
    return S().m_TeamTimeline ? S().m_TeamTimeline : &outlet;
}
void TINFO::TEAM_TIMELINE(TeamTimelineOutlet* value) { S().m_TeamTimeline = value; }
VsTeamSource* TINFO::VS_TEAM() { return S().m_VsTeam ? S().m_VsTeam : RTPLAY(); }
void TINFO::VS_TEAM(VsTeamSource* value) { S().m_VsTeam = value; }

TMatchPlayerFactory* TINFO::MATCHPLAYER_FACTORY() {
    static ClientMatchPlayerFactory factory;
    return S().m_MatchPlayerFactory ? S().m_MatchPlayerFactory : &factory;
}
void TINFO::MATCHPLAYER_FACTORY(TMatchPlayerFactory* value) { S().m_MatchPlayerFactory = value; }

const UmpireCrewMaker* TINFO::UMPIRE_MAKER() {
    static const ClientUmpireCrewMaker maker{};
    return S().m_UmpireMaker ? S().m_UmpireMaker : &maker;
}
void TINFO::UMPIRE_MAKER(const UmpireCrewMaker* value) { S().m_UmpireMaker = value; }

CoWorkerMaker* TINFO::COWORKER_MAKER() {
    static ClientCoWorkerMaker maker;
    return S().m_CoWorkerMaker ? S().m_CoWorkerMaker : &maker;
}
void TINFO::COWORKER_MAKER(CoWorkerMaker* value) { S().m_CoWorkerMaker = value; }

// Each member is overwritten in declaration order, and an owning slot already reads empty while
// its old manager is being destroyed. For example, the resolution manager goes first and the UI
// manager second, while the account and network client slots are still filled. Borrowed
// replacements are only forgotten, not deleted. A destructor that calls a self-filling getter
// whose slot was already emptied would fill it again, so managers should not do that on their way
// out.
void TINFO::Release() { S() = Slots(); }

}  // namespace ballpark
