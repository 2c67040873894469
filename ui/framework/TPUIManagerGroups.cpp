// The UI manager's registry of groups: the table of ids, creation, showing, hiding, destruction and
// the current group.
#include <array>

#include "data/ItemManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TitleScreenOutlet.h"

namespace ballpark {

namespace {

// Keeps one slot for each screen id and builds, shows, hides and destroys the groups in those
// slots. A constant table gives each id its canvas, prefab path and sibling index, while the class
// behind it comes from a factory registered at run time, so a factory has to be registered before
// AddUIGroup can build its screen. Destroyed groups move to m_DestroyedGroups and stay alive until
// the frame step clears that list. m_CurrentUIGroup and m_OpenPack are plain pointers into the
// slots, so the code that empties a slot also clears them.
constexpr bool kUpper = true;
constexpr bool kLower = false;

using Row = TPUIManager::UIGroupInfo;

// Indexed by TPUI_GROUP.
const std::array<Row, TPUIManager::kGroupCount> kRegistry{{
    {},                                                          // eTG_POPUP: the fixed popup
    {true, kUpper, "UIPrefabs/UpperUIGroupTopbar", 1000},        // eTG_TOPBAR
    {true, kUpper, "UIPrefabs/UpperUIUserProfile", 1000},        // eTG_USER_PROFILE
    {true, kLower, "AssetExclude/Prefab/UIGroupLogo", 1002},     // eTG_LOGO
    {true, kUpper, "UIPrefabs/UpperUIGroupCreateTeam", 1000},    // eTG_CREATE_TEAM
    {true, kLower, "UIPrefabs/UIGroupMainTitle", 1000},          // eTG_MAIN
    {true, kUpper, "UIPrefabs/UpperUIGroupTeamInfo", 1100},      // eTG_TEAM_INFO
    {},                                                          // eTG_TEAM_LINEUP
    {true, kUpper, "UIPrefabs/UpperUIGroupCustomizing", 1000},   // eTG_CUSTOMIZING
    {true, kUpper, "UIPrefabs/UpperUIPlayerDetailPopup", 1200},  // eTG_PLAYER_DETIAL
    {true, kUpper, "UIPrefabs/UpperUIChangePositionPopup", 1200},  // eTG_CHANGE_POSITION
    {true, kUpper, "UIPrefabs/UpperUIRankingPopup", 1200},       // eTG_RANK_LIST
    {true, kUpper, "UIPrefabs/UpperUIEventRewardPopup", 1200},   // eTG_EVENT_REWARD
    {true, kUpper, "UIPrefabs/UpperUIEventStartPopup", 1200},    // eTG_EVENT_START
    {true, kUpper, "UIPrefabs/UpperUIReviewPopup", 1200},        // eTG_REVIEW_POPUP
    {true, kUpper, "UIPrefabs/UpperUILeagueUpDownPopup", 1200},  // eTG_LEGUE_UPDOWN_POPUP
    {true, kLower, "UIPrefabs/UIGroupMailBox", 1001},            // eTG_MAILBOX
    {true, kLower, "UIPrefabs/UIGroupShop", 1001},               // eTG_SHOP
    {true, kUpper, "UIPrefabs/UpperUIOpenPack", 2001},           // eTG_OPEN_PACK
    {true, kLower, "UIPrefabs/UIGroupVsAI", 1001},               // eTG_VS_AI
    {true, kLower, "UIPrefabs/UIGroupVsRTPlay", 1001},           // eTG_VS_RTPLAY
    {true, kLower, "UIPrefabs/UIGroupQRB9AIInGame", 1002},       // eTG_QRB9AI_INGAME
    {true, kLower, "UIPrefabs/UIGroupQRB9DirectorInGame", 1002},  // eTG_QRB9_DIRECTOR_INGAME
    {true, kLower, "UIPrefabs/UIGroupQRB9ReplayInGame", 1002},   // eTG_QRB9_REPLAY_INGAME
    {true, kLower, "UIPrefabs/UIGroupQRB9RTPlayInGame", 1002},   // eTG_QRB9_RTPLAY_INGAME
    {},                                                          // eTG_RTPLAY_RESULT
    {true, kLower, "UIPrefabs/UIGroupQRB9TUTInGame", 1002},      // eTG_QRB9_TUT_INGAME
    {true, kLower, "UIPrefabs/UIGroupQRB9PracticeInGame", 1002},  // eTG_QRB9_PRACTICE_INGAME
    {true, kUpper, "UIPrefabs/UpperUIGroupOption", 1200},        // eTG_OPTION
    {},                                                          // eTG_TUTORIAL: the fixed overlay
    {true, kUpper, "UIPrefabs/UpperUILeagueInfo", 1200},         // eTG_LEAGUE_INFO
    {true, kUpper, "UIPrefabs/UpperUILeagueInfoList", 1200},     // eTG_LEAGUE_SYSTEM_OPEN_INFO
    {true, kUpper, "UIPrefabs/UpperUIFriendPopup", 1200},        // eTG_FRIEND
    {true, kUpper, "UIPrefabs/UpperUIAchievement", 1200},        // eTG_ACHIEVEMENT_POPUP
    {true, kUpper, "UIPrefabs/UpperUIAdsRewardPopup", 1200},     // eTG_ADS_REWARD_POPUP
    {true, kUpper, "UIPrefabs/UpperUIRecordListPopup", 1200},    // eTG_TEAMINFO_RECORD_POPUP
    {true, kUpper, "UIPrefabs/UpperUIAdvenceSetting", 1200},     // eTG_ADVENCE_SETTING
}};

// Guards the table and both slot arrays: ids from 0 to kGroupCount - 1 pass. A negative id fails
// here before Slot could turn it into a huge index.
bool InRange(TPUI_GROUP eGroup) {
    const int32_t id = static_cast<int32_t>(eGroup);
    return id >= 0 && id < TPUIManager::kGroupCount;
}

// Does no check of its own; callers test InRange first or use an id already known to be valid.
size_t Slot(TPUI_GROUP eGroup) { return static_cast<size_t>(eGroup); }

// The same six ids are listed in KeepGuidePromptOnTheLobby, so a new in-game screen has to be
// added in both places.
bool IsInGameGroup(TPUI_GROUP eGroup) {
    switch (eGroup) {
        case TPUI_GROUP::eTG_QRB9AI_INGAME:
        case TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME:
        case TPUI_GROUP::eTG_QRB9_REPLAY_INGAME:
        case TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME:
        case TPUI_GROUP::eTG_QRB9_TUT_INGAME:
        case TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME: return true;
        default: return false;
    }
}

std::string Name(TPUI_GROUP eGroup) { return Enum<TPUI_GROUP>::ToString(eGroup); }

}  // namespace

// An id outside the table gets an empty static row, so callers can read bHasClass without a range
// check and the returned reference stays valid.
const TPUIManager::UIGroupInfo& TPUIManager::GetUIGroupInfo(TPUI_GROUP eGroup) {
    static const UIGroupInfo none{};
    return InRange(eGroup) ? kRegistry[Slot(eGroup)] : none;
}

// Ids whose table row is empty, such as eTG_TUTORIAL or eTG_RTPLAY_RESULT, are refused with an
// exception. Registering an id a second time replaces its factory.
void TPUIManager::RegisterUIGroupClass(TPUI_GROUP eGroup, UIGroupFactory factory) {
    if (!InRange(eGroup) || !GetUIGroupInfo(eGroup).bHasClass)
        throw std::invalid_argument("TPUIManager: the group id " + std::to_string(static_cast<int32_t>(eGroup)) +
                                    " has no group class");
    m_UIGroupClass[Slot(eGroup)] = std::move(factory);
}

// Tells a screen that can be built from one that has a table row but no factory yet; OnEnterModule
// uses this to carry a match on without its screen.
bool TPUIManager::HasUIGroupClass(TPUI_GROUP eGroup) const {
    return InRange(eGroup) && static_cast<bool>(m_UIGroupClass[Slot(eGroup)]);
}

// Builds the group from its factory, initializes it from the table row and registers it. An id
// without a class returns silently, whereas a missing factory is logged. Neither case changes the
// current group.
void TPUIManager::AddUIGroup(TPUI_GROUP eGroup) {
    const UIGroupInfo& row = GetUIGroupInfo(eGroup);
    if (!row.bHasClass) return;
    const UIGroupFactory& factory = m_UIGroupClass[Slot(eGroup)];
    if (!factory) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "AddUIGroup: the screen " + Name(eGroup) + " is not built");
        return;
    }
    std::unique_ptr<TPUIGroup> group = factory();
    // Set before Initialize, so m_OpenPack already names the new pack screen while that call runs.
    // Both refusals, the missing template below and the occupied slot in SetUIGroup, take it back.
    if (eGroup == TPUI_GROUP::eTG_OPEN_PACK) m_OpenPack = group.get();
    group->Initialize(row.bUpperCanvas ? m_UpperCanvasTransform.get() : m_CanvasTransform.get(), row.path,
                      row.siblingIndex);
    // A popup whose template did not load has nothing to show or lock: it is not registered, so no
    // later step sets the drawing order of nothing or makes a rootless group current.
    if (!group->ROOT() && group->RequiresTemplate()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "AddUIGroup: the screen " + Name(eGroup) + " has no template (" +
                                                       row.path + "); it is not created");
        if (m_OpenPack == group.get()) m_OpenPack = nullptr;
        // Parked rather than deleted here, like any other destroyed group; OnUpdate frees it at
        // the end of its step.
        m_DestroyedGroups.push_back(std::move(group));
        return;
    }
    SetUIGroup(eGroup, std::move(group));
    // Works out at once whether the new screen covers the guide, instead of leaving the prompt
    // over it until the next frame step.
    KeepGuidePromptOnTheLobby();
}

// Takes ownership of the group. An occupied slot wins: the group already there stays and the
// newcomer is destroyed.
void TPUIManager::SetUIGroup(TPUI_GROUP eGroup, std::unique_ptr<TPUIGroup> group) {
    if (!InRange(eGroup) || !group) return;
    std::unique_ptr<TPUIGroup>& slot = m_UIGroupList[Slot(eGroup)];
    if (slot) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "이미 UI가 있습니다.!! UIGROUP = " + Name(eGroup));
        // AddUIGroup has already pointed m_OpenPack at the refused newcomer, so it goes back to
        // the pack screen that keeps the slot.
        if (m_OpenPack == group.get()) m_OpenPack = slot.get();
        group->Destroy();
        m_DestroyedGroups.push_back(std::move(group));
        return;
    }
    slot = std::move(group);
}

TPUIGroup* TPUIManager::FindUIGroup(TPUI_GROUP eGroup) const {
    return InRange(eGroup) ? m_UIGroupList[Slot(eGroup)].get() : nullptr;
}

// The action applies just to a group that already exists. A missing one is built by AddUIGroup,
// which does not receive the action.
void TPUIManager::FindAndAddUIGroup(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction) {
    if (FindUIGroup(eGroup))
        ShowUIGroup(eGroup, eAction);
    else
        AddUIGroup(eGroup);
}

void TPUIManager::ShowUIGroup(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction) {
    if (TPUIGroup* group = FindUIGroup(eGroup)) group->Show(eAction);
}

void TPUIManager::HideUIGroupWithParam(TPUI_GROUP eGroup, TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    if (TPUIGroup* group = FindUIGroup(eGroup)) group->Hide(eAction, uiParam);
}

// Removes the group at once, without a hide action. The object itself lives on in
// m_DestroyedGroups, so a group that causes its own destruction from one of its methods can still
// return from that call.
void TPUIManager::DestroyUIGroup(TPUI_GROUP eGroup) {
    if (!InRange(eGroup)) return;
    std::unique_ptr<TPUIGroup>& slot = m_UIGroupList[Slot(eGroup)];
    if (!slot) return;
    slot->Destroy();
    // Both pointers are compared before the move below, which leaves the slot empty and would make
    // the comparison meaningless.
    if (m_CurrentUIGroup == slot.get()) m_CurrentUIGroup = nullptr;
    if (m_OpenPack == slot.get()) m_OpenPack = nullptr;
    m_DestroyedGroups.push_back(std::move(slot));
}

void TPUIManager::HideAndDestory(UI_EVENT /*eEvent*/, uint32_t uiParam) {
    // The parameter carries a group id through the event queue as a plain number, so it is checked
    // before the cast.
    if (uiParam >= static_cast<uint32_t>(kGroupCount)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "HideAndDestory: the group id " + std::to_string(uiParam) +
                                                       " is out of range; the request is dropped");
        return;
    }
    DestroyUIGroup(static_cast<TPUI_GROUP>(uiParam));
    // The next pending pack opening, queued while the pack screen was up, opens now.
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // The slot is already empty here, so the eUE_OPENED_PACKAGE_OPEN row will not mistake the old
    // pack screen for one still showing.
    if (static_cast<TPUI_GROUP>(uiParam) == TPUI_GROUP::eTG_OPEN_PACK && items && items->OPEN_PACKAGE().m_bRecvData)
        PushUIEvent(UI_EVENT::eUE_OPENED_PACKAGE_OPEN, 0);
}

// Rebuilds an existing group from its factory; a missing one is not created. If the group was
// current, DestroyUIGroup clears that pointer and nothing here sets it again.
void TPUIManager::RefreshUIGroup(TPUI_GROUP eGroup) {
    if (!FindUIGroup(eGroup)) return;
    DestroyUIGroup(eGroup);
    AddUIGroup(eGroup);
}

void TPUIManager::AllHideUIGroupForReLogin() {
    for (int i = 0; i < kGroupCount; ++i) {
        const auto eGroup = static_cast<TPUI_GROUP>(i);
        // The title has to survive: ReconnectFail opens it just before calling this.
        if (eGroup == TPUI_GROUP::eTG_POPUP || eGroup == TPUI_GROUP::eTG_LOGO) continue;
        DestroyUIGroup(eGroup);
    }
}

void TPUIManager::SetCurrentUIGroup(TPUI_GROUP eGroup) {
    TPUIGroup* group = FindUIGroup(eGroup);
    // On failure the previous current group stays, so input still has a receiver.
    if (!group) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format(" Set Current UIGroup Error!! UIGroup = {0}", Name(eGroup)));
        return;
    }
    m_CurrentUIGroup = group;
    // Other screens keep the threshold last set: going from the lobby to the shop leaves the
    // lobby's value in force.
    if (IsInGameGroup(eGroup))
        SetDragThreshold(true);
    else if (eGroup == TPUI_GROUP::eTG_MAIN)
        SetDragThreshold(false);
}

void TPUIManager::SetDragThreshold(bool bInGame) {
    // Looked up by object name at each call; without that object or its component the threshold
    // stays as it is.
    GameObject* found = GameObject::Find("EventSystem");
    engine::EventSystem* events = found ? found->GetComponent<engine::EventSystem>() : nullptr;
    if (events) events->pixelDragThreshold(bInGame ? kInGameDragThreshold : kLobbyDragThreshold);
}

void TPUIManager::SetSiblingIndex(TPUI_GROUP eGroup, int32_t index) {
    TPUIGroup* group = FindUIGroup(eGroup);
    if (!group) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format(" Set UIGroup Sibling Error!! UIGroup = {0}", Name(eGroup)));
        return;
    }
    group->SetSiblingIndex(index);
}

// Returns false when the title screen is not up, so the caller can tell that no patch was started.
bool TPUIManager::StartTitlePatch() {
    auto* title = dynamic_cast<TitleScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_LOGO));
    if (!title) return false;
    title->StartPatch();
    return true;
}

void TPUIManager::UnlockTitleAfterFocus() {
    if (auto* title = dynamic_cast<TitleScreenOutlet*>(FindUIGroup(TPUI_GROUP::eTG_LOGO))) title->UnlockAfterFocus();
}

// eTG_MAX stands for no current group; callers compare with it before using the id.
TPUI_GROUP TPUIManager::CURR_UI_TYPE() const {
    return m_CurrentUIGroup ? m_CurrentUIGroup->UI_GROUP() : TPUI_GROUP::eTG_MAX;
}

}  // namespace ballpark
