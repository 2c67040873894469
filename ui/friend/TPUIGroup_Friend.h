#pragma once
// TPUIGroup_Friend (eTG_FRIEND, 32): the friend screen on the upper canvas, template
// "UIPrefabs/UpperUIFriendPopup". Three tabs (friend list, recent friend-battle opponents,
// messages), the per-friend menu, the add-by-ID popup and a bottom menu that leaves for the other
// lobby screens. Made once and kept: a hide only deactivates it and locks its input, and every
// later opening shows it again (Show), which asks for the friends' ranking list from row 0, returns
// to the friend tab and unlocks the input 0.25 s later. The first opening stays locked until the
// first list load ends (the network client unlocks it).
//
// The friend manager reaches the screen through FriendScreenOutlet while it exists; the network
// client reads the friend answers and drives the list view through it. The message tab, the
// battle tab, the battle ready popup and the message edit popup are widgets of their own that this
// screen creates and routes through the hooks named "...BattleTab...", "...MessageTab...",
// "...BattleReadyPopup..." and "...MessageEditPopup...". The battle server's answers of a friend
// battle are read by the battle hop (FriendBattleHop), which outlives this screen's teardown.
#include <cstdint>
#include <optional>
#include <string>

#include "data/FRIEND_MAILCONTENTS.h"
#include "data/FriendScreenOutlet.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/friend/TPU_FriendBottomMenu.h"
#include "ui/friend/TPU_Friend_AddFriendEditPopup.h"
#include "ui/friend/TPU_Friend_BattlePlayer.h"
#include "ui/friend/TPU_Friend_BattleReadyPopup.h"
#include "ui/friend/TPU_Friend_List.h"
#include "ui/friend/TPU_Friend_MenuPopup.h"
#include "ui/friend/TPU_Friend_Message.h"
#include "ui/friend/TPU_Friend_MessageEditPopup.h"

namespace ballpark {

class CFriendUI;

class TPUIGroup_Friend : public TPUIGroup, public FriendScreenOutlet {
public:
    // The tabs (`friend_` takes a trailing underscore, as `friend` is a keyword).
    enum class enumMenu : std::int32_t { friend_ = 0, battle = 1, message = 2 };
    // The bottom menu captions by their string ids.
    enum class eBottomMenu : std::uint32_t {
        BM_NONE = 0,
        BM_TEAMINFO = 1100036,
        BM_SHOP = 1100037,
        BM_HOME = 1100013,
        BM_SOCIAL = 1100211,
        BM_CLAN = 1101359,
        BM_MAX = 1101360
    };
    static constexpr const char* kTabOffColor = "343D4B";
    static constexpr const char* kTabOnColor = "FFFFFF";
    static constexpr float kShowUnlockSeconds = 0.25f;
    static constexpr std::int32_t kDailyMessageLimit = 10;
    static constexpr std::size_t kMinMessageLength = 1;
    static constexpr std::size_t kMaxMessageLength = 24;
    static constexpr std::size_t kMinIDLength = 4;
    static constexpr std::size_t kMaxIDLength = 24;
    static constexpr const char* kOwnIDText = "당신은 이미, 당신의 친구입니다. ";

    TPUIGroup_Friend();
    ~TPUIGroup_Friend() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_FRIEND; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void Show(TPUIG_ACTION_EVENT eAction) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;
    // The texts in the language now in force (after a language change).
    bool RefreshText() override;
    bool RequiresTemplate() const override { return true; }
    void SetText();
    Transform* RECT_TR() const { return ROOT(); }

    // Tabs.
    void OnShow_FriendList();
    void OnShow_BattlePlayer();
    void OnShow_MessageList();
    enumMenu CurrentMenu() const { return m_curMenu; }
    void OnShowMenuPopup(std::int32_t nFriendIdx, std::uint8_t btOnlineState, const std::string& strName, float fPosY);

    // FriendScreenOutlet.
    void AddFriendUI(const CFriendInfo& info) override { m_FriendList.AddFriendUI(info); }
    void RecvDataEnd() override { m_FriendList.RecvDataEnd(); }
    void SetOffLine(int32_t nFriendIdx) override { m_FriendList.SetOffLine(nFriendIdx); }
    void DeleteList(int32_t nFriendIdx) override { m_FriendList.DeleteList(nFriendIdx); }
    void SetSortList() override { m_FriendList.SetSortList(); }
    void AllBackFriendList() override { m_FriendList.AllBackFriendList(); }
    const std::set<int32_t>& CheckDeleteFriendList() const override { return m_FriendList.CheckDeleteFriendList(); }
    void AddCheckDeleteFriend(int32_t nFriendIdx) override { m_FriendList.AddCheckDeleteFriend(nFriendIdx); }
    void CheckDeleteFriend() override { m_FriendList.CheckDeleteFriend(); }
    bool ReSetData(const CFriendInfo& info) override { return m_FriendList.ReSetData(info); }
    FriendMessageOutlet* GetMessageList() override { return MessageTabOutlet(); }
    void DeleteMail(int32_t nMailUID) override { DeleteMessageTabMail(nMailUID); }
    void ANS_FRIEND_MAIL_ADD(int32_t nTeamDBKey) override { BattleTabMailAdded(nTeamDBKey); }
    void SetMenuNewMark() override;
    void RecvMailComplte() override;
    void CheckBattleRequestPopup() override;
    void OnHideBattleReadyPopup() override { HideBattleReadyPopup(); }
    void SetUILock(bool bLock) override;
    bool IsShowMenuPopup(int32_t delUserIndex) const override;
    void OnHideMenuPopup() override;
    void OnShow_AddFriendEditPopup() override { m_AddFirendEditPopup.Show(); }
    // No effect; nothing calls it.
    void ChangeFriendUIList(const CFriendInfo& /*info*/) {}

    // The hooks of the message tab, the battle tab, the battle ready popup and the message edit popup.
    void BuildBattleReadyPopup(Transform* root);
    void BuildBattleTab(Transform* root, CFriendUI* holder);
    void BuildMessageTab(Transform* root, CFriendUI* holder);
    void BuildMessageEditPopup(CFriendUI* holder);
    void ClearBattleAndMessageTabs();
    void ShowBattleReadyPopup(std::int32_t nFriendIdx, const std::string& strName);
    void HideBattleReadyPopup();
    void OpenBattleTab();
    void CloseBattleTab();
    void OpenMessageTab();
    void CloseMessageTab();
    // The selected battle tab row's team key, none without one.
    std::optional<std::int32_t> SelectedBattleTeamKey() const;
    // The selected message tab row's mail, none without one.
    std::optional<FRIEND_MAILCONTENTS> SelectedMessageTabMail() const;
    void OnClickBattleMember(std::int32_t iValue);
    void OnClickMessageMember(std::int32_t iValue);
    void HideMessageTabMailBar();
    void ShowMessageEditPopup(const std::string& strTeamName);
    void HideMessageEditPopup();
    // The edit popup's typed message, filtered and trimmed.
    std::string MessageEditPopupText() const;
    FriendMessageOutlet* MessageTabOutlet();
    void DeleteMessageTabMail(std::int32_t nMailUID);
    void BattleTabMailAdded(std::int32_t nTeamDBKey);
    void OnMessageScroll();
    void SetBattleAndMessageTabTexts();

    // What the tests and the widgets read.
    TPU_Friend_List& FRIEND_LIST() { return m_FriendList; }
    TPU_Friend_MenuPopup& MENU_POPUP() { return m_MenuPopup; }
    TPU_Friend_AddFriendEditPopup& ADD_FRIEND_POPUP() { return m_AddFirendEditPopup; }
    TPU_FriendBottomMenu& BOTTOM_MENU() { return m_BottomMenu; }
    TPU_Friend_BattlePlayer& BATTLE_TAB() { return m_BattlePlayer; }
    TPU_Friend_Message& MESSAGE_TAB() { return m_MessageList; }
    TPU_Friend_BattleReadyPopup& BATTLE_READY_POPUP() { return m_BattleReadyPopup; }
    TPU_Friend_MessageEditPopup& MESSAGE_EDIT_POPUP() { return m_MessageEditPopup; }
    const TPU_Friend_MenuPopup& MENU_POPUP() const { return m_MenuPopup; }
    const TPU_Friend_AddFriendEditPopup& ADD_FRIEND_POPUP() const { return m_AddFirendEditPopup; }
    const TPU_Friend_Message& MESSAGE_TAB() const { return m_MessageList; }
    const TPU_Friend_BattleReadyPopup& BATTLE_READY_POPUP() const { return m_BattleReadyPopup; }
    const TPU_Friend_MessageEditPopup& MESSAGE_EDIT_POPUP() const { return m_MessageEditPopup; }
    bool IsUILocked() const { return m_bLock; }
    bool IsMessageListRequested() const { return m_bReq_MessageList; }
    bool IsFriendTabMarkShown() const;
    bool IsMessageTabMarkShown() const;

protected:
    void BindUIObjects(Transform* root) override;

private:
    void BindTexts(Transform* root);
    void CloseCurrentTab();
    void MarkTab(enumMenu eMenu, bool bOn);
    // The receiver of a message for the open tab: the selected mail's sender or the selected friend.
    std::optional<std::int32_t> MessageReceiver() const;
    void OpenMessageEditPopup();
    void SendMessage();
    void AddFriendByID();
    void AskFriendBattle();
    void CancelFriendBattle();
    void ToRankList();
    void ToEventList();

    enumMenu m_curMenu = enumMenu::friend_;
    Ref<engine::Text> m_textList[3];
    Ref<Transform> m_menuNewFriend;
    Ref<Transform> m_menuNewMessage;
    TPU_Friend_MenuPopup m_MenuPopup;
    TPU_Friend_List m_FriendList;
    TPU_Friend_BattleReadyPopup m_BattleReadyPopup;
    TPU_Friend_BattlePlayer m_BattlePlayer;
    TPU_Friend_Message m_MessageList;
    TPU_Friend_MessageEditPopup m_MessageEditPopup;
    Ref<CFriendUI> m_FriendUI;
    bool m_bReq_MessageList = false;
    TPU_Friend_AddFriendEditPopup m_AddFirendEditPopup;
    Ref<Transform> m_title;
    Ref<Transform> m_onlineCnt;
    Ref<engine::Text> m_friendInvite1;
    Ref<engine::Text> m_friendInvite2;
    Ref<Transform> m_FirendMenuPopupTr;
    Ref<Transform> m_BottomMenuTr;
    Ref<Transform> m_BottomMenuGroup;
    TPU_FriendBottomMenu m_BottomMenu;
    Ref<Transform> m_TopMenuBg[3];
    Ref<engine::Text> m_msgPopupOkBtn;
    Ref<engine::Text> m_msgPopupCancelBtn;
    Ref<engine::Text> m_mailPopup_CancelBtn;
    Ref<engine::Text> m_mailPopup_MsgBtn;
    Ref<engine::Text> m_textAddFriendInfo;
    Ref<engine::Text> m_textAddFriendSend;
    Ref<engine::Text> m_textAddFriendCancel;
    Ref<engine::Text> m_textAddFriendBt;
    bool m_bLock = false;
};

}  // namespace ballpark
