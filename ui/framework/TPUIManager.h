#pragma once
// TPUIManager (TINFO::UI_MANAGER()): the single owner of everything on the two UI canvases.
// - The registry: one slot per TPUI_GROUP id (37), filled lazily from the registry table (canvas,
//   template, sibling index) and owned here. A group's class is registered by the layer that builds
//   it (RegisterUIGroupClass); an id whose class is not registered is logged as not built and
//   nothing is made, so the screen on show stays. A destroyed group is detached at once (its scene
//   objects go, its slot empties, it is no longer current) and freed at the end of the next step.
// - The current group (CURR_UI), which takes presses, value changes, packets, match states and
//   play events; PREV_UI_TYPE and PREV_UI_PAGE for the screens that return.
// - The UI-event queue: 64-bit values, event low, parameter high. The per-frame step takes the whole
//   queue (events pushed meanwhile included, in the same pass), then runs the base step of every
//   shown group in id order (0..36); a group that is not shown keeps its events queued.
// - The fixed overlays found on the canvases at Initialize (common popup, waiting-for-connection
//   overlay, loading overlay, notice strip, the black fade image, the upper background), the lobby
//   background and the full loading window.
// - Drag threshold 5 pixels in game, 30 in the main lobby; the collection throttles (10 s of game
//   time) trim the resource cache.
// It is the network client's UI (NetworkUI), the match's (MatchUIOutlet), a local mode's in-game UI
// (InGameUIOutlet) and the lobby data's (LobbyUIOutlet).
// The screen flow (TPUIRouter.cpp) gives its UI events, presses, match states and packets their
// meaning: which groups close, open and become current, and the match, network and sound calls
// that go with each change. A mode's start state (56, 60, 64, 180, 201) replaces the screen that
// started it with the mode's in-game group and moves the match on to its next state (57, 61, 65,
// 181, 202); while the in-game group's class is not built, the opening it would do (the lobby
// background goes, the black screen lifts) still happens, said once in the log. The pitching
// tutorial's start (201) destroys the group current as it starts (the lobby or the developer match
// screen).
//
// The canvases carry the fixed children named in LowerCanvasChildren and UpperCanvasChildren
// (LoadCanvasChildren puts the shipped templates there); a canvas without one is an error at
// Initialize naming it. A manager without canvases keeps the overlays' state alone.
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/LobbyUIOutlet.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "net/NetworkUI.h"
#include "net/SdkScreens.h"
#include "net/TPUI_GROUP.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPU_IGDPlayerInfo.h"
#include "ui/framework/TPU_IGSkipState.h"
#include "ui/framework/TPU_LoadingGroup.h"
#include "ui/framework/TPU_Notice.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/framework/TPU_WaitConnection.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/TutorialGuideOutlet.h"

namespace engine {
class Canvas;
class RectTransform;
class Texture;
}  // namespace engine

namespace ballpark {

enum class PACKET_TYPE : int32_t;
class MATCH_PARAM;
class TMatch;
class TitlePatchOutlet;
class UIViewCameraOutlet;
class FriendBattleHopOutlet;
class TopbarOutlet;
class UGUITweenAlpha;

// The kind of a dynamic part an in-game group loads.
#define ENUM_TYPE TPU_DYNAMIC
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/TPU_DYNAMIC.def"
#include "engine/enum/EnumDefine.inc"

class TPUIManager : public NetworkUI,
                    public MatchUIOutlet,
                    public InGameUIOutlet,
                    public LobbyUIOutlet,
                    public SdkScreens {
public:
    static constexpr int kGroupCount = static_cast<int>(TPUI_GROUP::eTG_MAX);
    // The re-login popup's text (string table) for N_NOT_GAMESERVER_PACKET.
    static constexpr unsigned kReLoginStringID = 1101370;
    static constexpr int kInGameDragThreshold = 5;
    static constexpr int kLobbyDragThreshold = 30;
    // Seconds of game time between two collections.
    static constexpr float kCollectInterval = 10.0f;

    // A row of the registry table: whether the id has a group class, its canvas, template and
    // sibling index at creation.
    struct UIGroupInfo {
        bool bHasClass = false;
        bool bUpperCanvas = false;
        const char* path = "";
        int32_t siblingIndex = 0;
    };
    static const UIGroupInfo& GetUIGroupInfo(TPUI_GROUP eGroup);
    using UIGroupFactory = std::function<std::unique_ptr<TPUIGroup>()>;

    // The fixed children of the two canvases.
    static const std::vector<std::string>& LowerCanvasChildren();
    static const std::vector<std::string>& UpperCanvasChildren();
    // Puts each fixed child a canvas lacks there, from its shipped template "UIPrefabs/<name>".
    static void LoadCanvasChildren(Canvas* uiCanvas, Canvas* upperCanvas);

    TPUIManager();
    ~TPUIManager() override;
    TPUIManager(const TPUIManager&) = delete;
    TPUIManager& operator=(const TPUIManager&) = delete;

    // Binds the fixed overlays of the lower and the upper canvas (borrowed; either may be none, and
    // then nothing of it is bound). A missing fixed child throws std::runtime_error naming it.
    virtual void Initialize(Canvas* uiCanvas, Canvas* upperCanvas);

    // ---- registry (TPUIManagerGroups.cpp) ----
    // The class of a group id, registered by the layer that builds the screen.
    void RegisterUIGroupClass(TPUI_GROUP eGroup, UIGroupFactory factory);
    // Whether a class is registered for the id (its screen is built).
    bool HasUIGroupClass(TPUI_GROUP eGroup) const;
    // Makes the group of the id from the registry table and registers it; an id without a class
    // does nothing; an id whose class is not built is logged and nothing is made.
    virtual void AddUIGroup(TPUI_GROUP eGroup);
    // Stores a group in its empty slot; an occupied slot is logged, the old group stays and the
    // refused one's scene objects are removed.
    void SetUIGroup(TPUI_GROUP eGroup, std::unique_ptr<TPUIGroup> group);
    // The group in the slot or none.
    TPUIGroup* FindUIGroup(TPUI_GROUP eGroup) const;
    void FindAndAddUIGroup(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction);
    void ShowUIGroup(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction);
    void HideUIGroup(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction) { HideUIGroupWithParam(eGroup, eAction, 0); }
    void HideUIGroupWithParam(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction, uint32_t uiParam);
    // The group's scene objects removed at once and the slot emptied; the current group is none
    // when it was this one.
    void DestroyUIGroup(TPUI_GROUP eGroup) override;
    void HideAndDestory(UI_EVENT eEvent, uint32_t uiParam);
    // A fresh copy of an existing group.
    void RefreshUIGroup(TPUI_GROUP eGroup);
    // Every group but the logo destroyed, in id order.
    void AllHideUIGroupForReLogin() override;
    // Makes a registered group the current one (drag threshold by id); an empty slot is logged.
    virtual void SetCurrentUIGroup(TPUI_GROUP eGroup);
    // The input system's drag threshold: 5 pixels in game, 30 otherwise.
    static void SetDragThreshold(bool bInGame);
    void SetSiblingIndex(TPUI_GROUP eGroup, int32_t index);
    TPUIGroup* CURR_UI() const { return m_CurrentUIGroup; }
    // The current group's id; eTG_MAX while no group is current.
    TPUI_GROUP CURR_UI_TYPE() const;
    TPUI_GROUP PREV_UI_TYPE() const { return m_PrevUIGroupType; }
    void PREV_UI_TYPE(TPUI_GROUP eGroup) { m_PrevUIGroupType = eGroup; }
    uint8_t PREV_UI_PAGE() const { return m_PrevUIPage; }
    void PREV_UI_PAGE(uint8_t page) { m_PrevUIPage = page; }

    // ---- events and input (TPUIManagerEvents.cpp) ----
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override;
    // The oldest packed event, or 0 when the queue is empty.
    uint64_t PopUIEvent();
    void ProcessUIEvent();
    // The queue, then the base step of every shown group.
    virtual void OnUpdate();
    void ForceUpdate() { OnUpdate(); }
    virtual void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam);
    // OK and cancel of the common popup hide it and run its follow-up; other presses go to the
    // current group.
    virtual void OnClick(int32_t iButton);
    virtual void OnClick(int32_t iButton, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, bool bOn);
    virtual void OnValueChange(int32_t iControl, int32_t iValue);
    virtual void OnValueChange(int32_t iControl, float fValue);
    virtual void OnValueChange(int32_t iControl, const std::string& text);
    virtual void OnEnterModule(int32_t eState);
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    // N_NOT_GAMESERVER_PACKET shows the re-login popup; any other packet goes to the current group;
    // true when taken. With no current group nothing takes it: false, so the match sees it.
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType);
    void ExecuteUICommand(TPUI_COMMAND eCommand);
    // The network client disconnects, every group but the logo goes, the account is cleared and
    // reopened, and the title screen is current.
    void ReLoginProcess();
    // A mode start state's row: the screen it replaces, the in-game group it opens and the state
    // that follows (eTPS_NONE (0) and eTG_MAX for any other state).
    struct StartStateRow {
        TPUI_GROUP destroy;
        TPUI_GROUP open;
        int32_t next;
    };
    static StartStateRow StartStateOf(int32_t eState);
    static int32_t NextOfStartState(int32_t eState);
    // The batting tutorial's match: away "Sharks", home "YourTeam", logos the uids + 127 in 8 bits.
    static MATCH_PARAM TutorialHomeParam(uint32_t awayTeamUID, uint32_t homeTeamUID);
    // Adds that match (current, the previous one kept below) with its state machine prepared for
    // the scene host; none without a match manager.
    TMatch* CreateMatch4TutorialHome(uint32_t awayTeamUID, uint32_t homeTeamUID);
    static constexpr uint32_t kTutorialAwayTeamUID = 10000001;
    static constexpr uint32_t kTutorialHomeTeamUID = 10000002;
    // The account's tutorial step at which the pack's close leads to the team-info lesson.
    static constexpr uint8_t kTutorialStepGoTeamInfo = 3;
    // Loading texts of the photo passes (string table).
    static constexpr unsigned kTeamPhotoStringID = 1100096;
    static constexpr unsigned kTeamInfoPhotoStringID = 1100097;
    // Play events to the scene host that start its photo worker.
    static constexpr int32_t kPhotoMakeTeam = 5;
    static constexpr int32_t kPhotoMakeNewPlayer = 6;
    static constexpr int32_t kPhotoMakeAll = 7;
    static constexpr int32_t kPhotoMakeLogo = 10;

    // The top bar in slot eTG_TOPBAR, or none (also when the slot holds another class).
    TopbarOutlet* TOPBAR() const;
    void SetTopbarUILock(bool bLock);
    void RefreshTopbarData();
    void CloseTopbarMenu();

    // ---- fixed overlays and canvases (TPUIManager.cpp) ----
    TPU_Popup* POPUP() const { return m_Popup.get(); }
    TPU_WaitConnection* WAIT_CONNECT() const { return m_WaitConnection.get(); }
    TPU_LoadingGroup* LOADING_GROUP() const { return m_LoadingGroup.get(); }
    TPU_Notice* Notice() const { return m_TPU_Notice.get(); }
    TPUIGroup* OPEN_PACK() const { return m_OpenPack; }
    // The lobby guide while it is shown (borrowed; none otherwise).
    TutorialGuideOutlet* TUTORIAL_UI() const { return m_TutorialUI; }
    void TUTORIAL_UI(TutorialGuideOutlet* guide) { m_TutorialUI = guide; }
    // The lobby guide's overlay, given once by the layer that builds it and kept for the manager's
    // life; without one the tutorial's UI events (83 to 90) change nothing on screen.
    LobbyGuideOutlet* TUTORIAL_GUIDE() const { return m_TutorialGuide.get(); }
    void TUTORIAL_GUIDE(std::unique_ptr<LobbyGuideOutlet> guide) { m_TutorialGuide = std::move(guide); }
    static constexpr const char* kTutorialGuideTemplate = "UIPrefabs/UpperUITutorial";
    // The title screen's patch loader while it is open (borrowed).
    TitlePatchOutlet* TITLE_PATCH() const { return m_TitlePatch; }
    void TITLE_PATCH(TitlePatchOutlet* title) { m_TitlePatch = title; }
    // The UI view camera the screen flow switches off (the scene host's camera manager), or none.
    UIViewCameraOutlet* UI_VIEW_CAMERA() const { return m_ViewCamera; }
    // The friend battle's hop, offered every packet before the current screen (borrowed; none unset).
    FriendBattleHopOutlet* FRIEND_BATTLE_HOP() const { return m_FriendBattleHop; }
    void FRIEND_BATTLE_HOP(FriendBattleHopOutlet* hop) { m_FriendBattleHop = hop; }
    void UI_VIEW_CAMERA(UIViewCameraOutlet* camera) { m_ViewCamera = camera; }
    // The layout rectangle of the lower canvas's root, or none without a canvas.
    engine::RectTransform* RT_CANVAS() const;
    Transform* CANVAS_TRANSFORM() const { return m_CanvasTransform.get(); }
    Transform* UPPER_CANVAS_TRANSFORM() const { return m_UpperCanvasTransform.get(); }
    // An instance of the UI template under the upper canvas, named after the path's last element;
    // none when the template does not load.
    Transform* CreateDynamicPrefab(const std::string& path);

    void ShowLoadingGroup(bool bShow) override;
    void ShowNotice(const std::string& text) override;
    bool IsWaitConnectActive() const override { return m_WaitConnection->GetActive(); }
    void ShowWaitConnect(const std::string& message) override;
    void HideWaitConnect() override { m_WaitConnection->SetActive(false); }

    // The black fade image of the lower canvas: nothing when already in that state.
    void SetActiveBG(bool bShow) override;
    // The same image as a textured fade.
    void SetActiveBGTween(bool bShow, std::shared_ptr<engine::Texture> texture);
    bool GetActiveBGWteen() const;
    void HideActiveBGTween() override { SetActiveBGTween(false, nullptr); }
    void SetActiveUpperBG(bool bShow);
    void ShowBackgroundImage(bool bShow) override;
    void RemoveBackgroundImage();
    void ShowFullLoadingWin(bool bShow) override;
    void RemoveFullLoadingWin();
    GameObject* NotchDisPlay() const { return m_canvasNotch.get(); }
    GameObject* UpperNotchDisPlay() const { return m_upperCanvasNotch.get(); }
    void ActiveNotchDisPlay(bool bShow);
    GameObject* BACKGROUND_IMAGE() const { return m_Background_Image.get(); }
    GameObject* FULL_LOADING_WIN() const { return m_FullLoadingWin.get(); }

    // Memory: each runs at most once per 10 s of game time; the full one trims the resource cache.
    void Full_GC_Collect();
    void GC_Collect();

    // NetworkUI.
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override { m_Popup->ShowPopup(text, ePopupCase); }
    bool IsPopupCase(POPUP_CASE ePopupCase) const override { return m_Popup->IsPopupCase(ePopupCase); }
    bool IsPopupDisconnectCase() const override { return m_Popup->IsPopupDisconnectCase(); }
    void ClosePopupCase() override { m_Popup->ClosePopupCase(); }
    // Whether a group of that id exists.
    bool FindUI(TPUI_GROUP eGroup) const override { return FindUIGroup(eGroup) != nullptr; }
    bool IsCurrentUI(TPUI_GROUP eGroup) const override { return CURR_UI_TYPE() == eGroup; }
    // The current group reads the answer when its OnProcessPacket takes it.
    bool HandSignInAnswer(uint16_t usPacketType) override {
        return m_CurrentUIGroup && m_CurrentUIGroup->OnProcessPacket(static_cast<PACKET_TYPE>(usPacketType));
    }
    void OnPlayEventCurrentUI(int32_t ePlayEvent) override { OnPlayEvent(ePlayEvent, std::any()); }
    void PushCurrentUIEvent(UI_EVENT eEvent, uint32_t param) override {
        if (m_CurrentUIGroup) m_CurrentUIGroup->PushUIEvent(eEvent, param);
    }
    // The matching lobby's group when it exists and implements VsRTPlayOutlet.
    VsRTPlayOutlet* VsRTPlay() const override;
    // The tutorial lesson's group is closed and the lobby guide's overlay destroyed.
    void DisconnectForTutorial() override;
    // The friend screen and the friend manager's popups go, a finished match (one with a result
    // record) goes, the real-time match clears, every sound stops, the time scale is normal, the
    // black screen is on, and every group but the common popup's slot and the logo is destroyed; one
    // full collection. The current group is left for the caller to set.
    void ClearAllUI() override;
    // ClearAllUI, then the main lobby with the top bar above it.
    void ClearMatchPlay() override;
    // SdkScreens: the platform adapters' screens. The loading overlay, the popup, the queue and the
    // upper canvas are the manager's own; the main lobby (MainLobbyOutlet) takes the ends of its
    // advert; the shop, the options screen and the reward popup take their answers where those
    // screens are built, and until then an answer for one is logged as lost.
    void HideLoading() override { ShowLoadingGroup(false); }
    engine::Transform* GetUpperUICanvas() const override { return m_UpperCanvasTransform.get(); }
    void onPurchaseSuccess(const std::string& productId, const std::string& orderId) override;
    void onPurchaseFailure() override;
    void onPurchaseCancel() override;
    void onLoginCancel() override;
    void UpdateFBLogin() override;
    void RewardAdsReward(BTC_TYPE eCaller) override;
    void RewardAdsClose(BTC_TYPE eCaller) override;

    void ShowFriendScreen() override {
        FindAndAddUIGroup(TPUI_GROUP::eTG_FRIEND, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
        SetCurrentUIGroup(TPUI_GROUP::eTG_FRIEND);
    }
    // The title screen in slot eTG_LOGO (TitleScreenOutlet): its patch step starts, true; false
    // when it is not open. The unlock after a regained focus goes to it when it is open.
    bool StartTitlePatch() override;
    void UnlockTitleAfterFocus() override;

    // InGameUIOutlet. The skip panel shows or hides and refreshes its two marks from the real-time
    // manager's ready flags; the fielder label is the one this manager holds (IGDPLAYER_INFO). The
    // other in-game widgets belong to in-game groups that are not built, so those calls change
    // nothing, and the stopped aim ring reads as the middle of its range.
    void SkipEnable(bool bShow) override;
    void UpdateSkipInfo();
    void ShowCapturedBackground() override {}
    void LoadFielderInfoLabel() override { m_IGDPlayerInfo->LoadData(); }
    void DestroyFielderInfoLabel() override { m_IGDPlayerInfo->Destory(); }
    void ClearFielderInfoLabel() override { m_IGDPlayerInfo->ClearPlayer(); }
    void ApplyFielderInfoLabel(const TBAEPlayer* player) override { m_IGDPlayerInfo->ApplyPlayer(player); }
    // The overlay's timing ring (PitchTrack's AimController), headless as in a window: shown when
    // the pitch is aimed, shrunk a step each match step, read and stopped when the pitch stick is
    // released, so the release grade follows the ring's scale at that moment; the middle of its
    // range without an overlay or while its ring is not running.
    void UpdateAimImagePitcher() override;
    void ShowAimControl() override;
    void ForceUpdatePitcherAim() override;
    float StopAim() override;
    // The inning transition builds its overlay under the lower canvas.
    void LoadTransition() override;
    TransitionManager* TRANSITION() const { return m_Transition.get(); }
    TPU_IGSkipState* SKIP_STATE() const { return m_SkipState.get(); }
    // The one label over the fielder who has the play, made with the manager and loaded by each
    // match as it starts.
    TPU_IGDPlayerInfo* IGDPLAYER_INFO() const { return m_IGDPlayerInfo.get(); }

    // LobbyUIOutlet. The friend mark is the main lobby's (MainLobbyOutlet), when it is open.
    void SetFriendNewMark(bool bShow) override;
    bool IsCurrentUIGroup(int32_t eGroup) const override { return static_cast<int32_t>(CURR_UI_TYPE()) == eGroup; }
    void ShowLeagueSystemOpenInfo(uint8_t btTargetGrade) override {
        OpenLeagueGradePopup(TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO, btTargetGrade);
    }
    // Creates or shows a league grade popup (the league info or system-open popup), makes it current
    // and has it filled for the grade (LeagueGradePopupOutlet).
    void OpenLeagueGradePopup(TPUI_GROUP eGroup, int32_t grade);

    // UI events waiting for the next OnUpdate.
    size_t PendingUIEvents() const { return m_UIEvent.size(); }

    void OnConnect() {}
    void OnDisconnect() {}
    void Destroy() {}
    void Adjust() {}
    void LogString(int32_t /*eType*/, const std::string& /*text*/) {}
    void ShowDescText(const std::string& /*text*/) {}

private:
    // Sends the answer to a friend invitation (1047 from the notice banner, 1025 from the message tab).
    void AnswerFriendInvitation(bool bFromBanner, int32_t iResponse);
    // The short forms of the routing tables (TPUIRouter.cpp).
    void CloseGroup(TPUI_GROUP eGroup);
    void OpenGroup(TPUI_GROUP eGroup);
    void OpenAndCurrent(TPUI_GROUP eGroup);
    void LobbyTail(TPUI_GROUP eGroup);
    void OnTop(TPUI_GROUP eGroup);
    void RememberCurrent();
    void ReturnToPrevious();
    void DirectUIEvent(TPUI_GROUP eGroup, UI_EVENT eEvent, uint32_t uiParam);
    void OpenMainWithTopbar();
    void StopMatch();
    void RequestPhotos(int32_t ePlayEvent);
    void ClosePackTo(TPUI_GROUP eTarget, UI_EVENT eDirect);
    void ClosePackToTeamInfo(TPUI_GROUP eFrom);
    void StartTutorialBatter();
    void OpenTutorialGuide(int32_t step);
    void KeepGuidePromptOnTheLobby();
    void ReconnectFail();

    void BindLowerCanvas(Transform* canvas);
    void BindUpperCanvas(Transform* canvas);

    std::array<std::unique_ptr<TPUIGroup>, kGroupCount> m_UIGroupList;
    std::array<UIGroupFactory, kGroupCount> m_UIGroupClass;
    // Destroyed groups, freed at the end of the next step (a group may destroy itself from its own
    // handler).
    std::vector<std::unique_ptr<TPUIGroup>> m_DestroyedGroups;
    Ref<Transform> m_CanvasTransform;
    Ref<Transform> m_UpperCanvasTransform;
    // The skip-state panel, bound to the lower canvas's "SkipButton".
    std::unique_ptr<TPU_IGSkipState> m_SkipState;
    std::unique_ptr<TPU_IGDPlayerInfo> m_IGDPlayerInfo;
    Ref<RawImage> m_InGameFadeBG;
    Ref<UGUITweenAlpha> m_InGameFadeBGTween;
    Ref<RawImage> m_UpperGameBackGround;
    Ref<UGUITweenAlpha> m_UpperBGTween;
    TPUIGroup* m_CurrentUIGroup = nullptr;
    TPUI_GROUP m_PrevUIGroupType = TPUI_GROUP::eTG_MAIN;
    uint8_t m_PrevUIPage = 0;
    std::deque<uint64_t> m_UIEvent;
    std::unique_ptr<TPU_Popup> m_Popup;
    std::unique_ptr<TPU_WaitConnection> m_WaitConnection;
    TPUIGroup* m_OpenPack = nullptr;
    std::unique_ptr<TPU_LoadingGroup> m_LoadingGroup;
    std::unique_ptr<TPU_Notice> m_TPU_Notice;
    Ref<GameObject> m_Background_Image;
    Ref<GameObject> m_FullLoadingWin;
    std::unique_ptr<TransitionManager> m_Transition;
    Ref<GameObject> m_ViewDesc;
    TutorialGuideOutlet* m_TutorialUI = nullptr;
    std::unique_ptr<LobbyGuideOutlet> m_TutorialGuide;
    TitlePatchOutlet* m_TitlePatch = nullptr;
    UIViewCameraOutlet* m_ViewCamera = nullptr;
    FriendBattleHopOutlet* m_FriendBattleHop = nullptr;
    Ref<GameObject> m_canvasNotch;
    Ref<GameObject> m_upperCanvasNotch;
    float m_fCollectPassTime = 0.0f;
    float m_fFullCollectPassTime = 0.0f;
    // The black fade image's state while no canvas is bound.
    bool m_bActiveBG = false;
    // The guide's match-play prompt was put away because something lay over the lobby.
    bool m_bGuidePromptCovered = false;
    bool m_bInGameNotBuiltSaid = false;
};

}  // namespace ballpark
