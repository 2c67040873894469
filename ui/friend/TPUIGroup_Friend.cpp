/*
 * Runs the friend screen: binds the template's objects, switches between the friend, battle and
 * message tabs, and turns clicks into local changes or network requests. Answers come back through
 * OnProcessPacket, which has the network client handle the type that arrived. m_curMenu holds the
 * open tab and also decides whose selection a message goes to. The friend manager keeps a pointer
 * to the screen, the pending battle request and the numbers behind the new marks, so Initialize
 * registers the screen there and the destructor withdraws it.
 */
#include "ui/friend/TPUIGroup_Friend.h"

#include "data/CFriendUI.h"
#include "data/FriendManager.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/Debug.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/FaceBookManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/friend/FriendTemplateComponents.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/lobby/TPUIGroup_Main.h"

namespace ballpark {

namespace {

using A = TPUIG_ACTION_EVENT;
using B = BTC_TYPE;
using E = UI_EVENT;
using G = TPUI_GROUP;
using P = PACKET_TYPE;

constexpr std::uint32_t kTitleString = 155;
// Entry i goes to the caption of Menu{i}, so the order has to follow the tab objects of the
// template.
constexpr std::uint32_t kTabStrings[3] = {144, 145, 146};
constexpr std::uint32_t kAddFriendButtonString = 159;
constexpr std::uint32_t kAddByIDButtonString = 558304;
constexpr std::uint32_t kOkString = 1100191;
constexpr std::uint32_t kCancelString = 143;
constexpr std::uint32_t kMessageString = 146;
constexpr std::uint32_t kDeleteString = 148;
constexpr std::uint32_t kAddFriendLabelString = 558305;
constexpr std::uint32_t kDailyLimitString = 175;
constexpr std::uint32_t kMessageLengthString = 558310;
constexpr std::uint32_t kIDLengthString = 558315;
// Entry i labels child i of the bottom menu's group. The loop in SetText is bounded by the same 5,
// so change the two together.
constexpr std::uint32_t kBottomMenuStrings[5] = {1100036, 1100037, 1100013, 1100211, 1101359};

TPUIManager* UI() { return TINFO::UI_MANAGER(); }
FriendManager* Friends() { return TINFO::friend_(); }
NetworkClient* Client() { return TINFO::NET_CLIENT(); }

std::string Text(std::uint32_t id) { return NMStringTBL::GetString(id); }

// The screen's notices all go out under this one popup case; without a UI manager the text is
// dropped.
void Popup(const std::string& text) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, POPUP_CASE::ePC_FRIEND_CNT);
}

// Falls back to the unformatted string when the arguments cannot be filled in, so the player still
// gets words to read.
template <class... Args>
std::string Formatted(std::uint32_t id, const Args&... args) {
    const std::string format = Text(id);
    std::string out;
    return TryFormat(out, format, args...) ? out : format;
}

void WriteText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}

void ShowTransform(const Ref<Transform>& t, bool bShow) {
    if (Transform* tr = t.get()) tr->gameObject()->SetActive(bShow);
}

// A missing client counts as not connected, which lets both click handlers stop on a single test.
bool Connected() {
    NetworkClient* client = Client();
    return client && client->CheckConnect();
}

}  // namespace

TPUIGroup_Friend::TPUIGroup_Friend() = default;

// The pointers are cleared only if this screen is still the registered one. Another friend screen
// that has registered in the meantime keeps its place.
TPUIGroup_Friend::~TPUIGroup_Friend() {
    // The manager forgets a screen that goes without its full clear (the group's own teardown).
    if (FriendManager* friends = Friends(); friends && friends->FriendScreen() == this) {
        friends->SetFriendScreen(nullptr);
        friends->SetupUI(nullptr);
    }
}

// ---- creation, showing and hiding ----

void TPUIGroup_Friend::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    // The screen is registered ahead of the load. If the load leaves no root, the registration is
    // taken back below, so the manager does not keep pointing at a screen that has nothing to
    // show.
    if (FriendManager* friends = Friends()) friends->SetFriendScreen(this);
    // The template names CFriendUI and CFriendScrollList, so the reader must know both before the
    // base Initialize gets to the template.
    RegisterFriendTemplateComponents();
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (!ROOT()) {
        if (FriendManager* friends = Friends(); friends && friends->FriendScreen() == this) friends->SetFriendScreen(nullptr);
        return;
    }
    CheckBattleRequestPopup();
    if (FriendManager* friends = Friends()) {
        friends->CloseNewMark();
        friends->ShowFriendNewMark(false);
    }
    SetUILock(true);
}

// Finds the objects by path and hands them to the tab and popup members. The paths are part of the
// contract with the template: renaming an object there without changing it here leaves the
// matching reference empty.
void TPUIGroup_Friend::BindUIObjects(Transform* root) {
    FriendManager* friends = Friends();
    // A holder that is already set is kept. It may still be null after this line, so the build
    // steps that read its fields test it first.
    if (!m_FriendUI) m_FriendUI = root->gameObject()->GetComponent<CFriendUI>();
    if (friends) friends->SetupUI(m_FriendUI.get());
    CFriendUI* holder = m_FriendUI.get();

    for (int i = 0; i < 3; ++i) m_textList[i] = ComponentAt<engine::Text>(root, Format("InBox/MenuGroup/Menu{0}/Text", i));
    m_menuNewFriend = root->Find("InBox/MenuGroup/Menu0/Background/new_mark");
    m_menuNewMessage = root->Find("InBox/MenuGroup/Menu2/Background/new_mark");
    m_FirendMenuPopupTr = root->Find("InBox/FriendListGroup/UIFriendMenuPopup");
    m_MenuPopup.SetUIObject(m_FirendMenuPopupTr.get());
    m_MenuPopup.SetActive(false);

    BuildBattleReadyPopup(root->Find("UIFriendBattleReadyPopup"));

    m_FriendList.SetUIObject(root->Find("InBox/FriendListGroup"));
    m_FriendList.Init(root);
    m_FriendList.SetUIScroll(holder);

    BuildBattleTab(root->Find("InBox/BattleListGroup"), holder);
    BuildMessageTab(root->Find("InBox/MessageListGroup"), holder);

    BuildMessageEditPopup(holder);
    GameObject* addFriend = holder ? holder->m_AddFirendEditPopup.get() : nullptr;
    m_AddFirendEditPopup.SetUIObject(addFriend ? addFriend->transform() : nullptr);
    m_AddFirendEditPopup.Hide();

    BindTexts(root);
    m_BottomMenuTr = root->Find("BottomMenu");
    m_BottomMenuGroup = m_BottomMenuTr ? m_BottomMenuTr->Find("BG/MenuGroup") : nullptr;
    m_BottomMenu.SetUIObject(m_BottomMenuTr.get());
    m_BottomMenu.ResetMenu();
    for (int i = 0; i < 3; ++i) m_TopMenuBg[i] = root->Find(Format("InBox/MenuGroup/Menu{0}/Background/On", i));

    // OnShow_FriendList starts by closing the current tab, so m_curMenu must name a valid tab
    // before the call; here the friend tab is closed and opened again.
    m_curMenu = enumMenu::friend_;
    // The marks are set before the friend tab opens, because opening it takes over the newest
    // friend number and hides that mark.
    SetMenuNewMark();
    OnShow_FriendList();
}

// Collects the captions that SetText fills later. WriteText passes over an empty reference, so a
// label the template lacks costs only its own text.
void TPUIGroup_Friend::BindTexts(Transform* root) {
    constexpr const char* kTopInfo = "InBox/FriendListGroup/RankList/Viewport/Content/OnlineList/TopInfo/";
    m_title = root->Find("InBox/Text_Title");
    m_onlineCnt = root->Find(std::string(kTopInfo) + "Text");
    m_friendInvite1 = ComponentAt<engine::Text>(root, std::string(kTopInfo) + "AddToFriendBtn/Text");
    m_friendInvite2 = ComponentAt<engine::Text>(root, "backup_root/BattleList_InviteBtn/InviteBtn/Text");
    m_textAddFriendBt = ComponentAt<engine::Text>(root, std::string(kTopInfo) + "Add_ID_ToFriendBtn/Text");
    m_msgPopupOkBtn = ComponentAt<engine::Text>(root, "MessagePopup/InBoxGroup/ConfirmBtn/Text");
    m_msgPopupCancelBtn = ComponentAt<engine::Text>(root, "MessagePopup/InBoxGroup/CancelBtn/Text");
    m_mailPopup_MsgBtn = ComponentAt<engine::Text>(root, "backup_root/MailPopupBtn/OkBtn/Text");
    m_mailPopup_CancelBtn = ComponentAt<engine::Text>(root, "backup_root/MailPopupBtn/CancleBtn/Text");
    m_textAddFriendInfo = ComponentAt<engine::Text>(root, "AddFriendInputPopup/InBoxGroup/TargetName_Text");
    m_textAddFriendSend = ComponentAt<engine::Text>(root, "AddFriendInputPopup/InBoxGroup/ConfirmBtn/Text");
    m_textAddFriendCancel = ComponentAt<engine::Text>(root, "AddFriendInputPopup/InBoxGroup/CancelBtn/Text");
}

// The tabs are cleared first, so they do not have to work on a screen the base class has already
// torn down.
void TPUIGroup_Friend::Destroy() {
    m_FriendList.Clear();
    ClearBattleAndMessageTabs();
    TPUIGroup::Destroy();
}

// Returns the screen to its friend tab, asks for the rank list and locks the input. The event
// pushed last makes OnUpdate hand kShowUnlockSeconds and the complete event to PassedTime, and
// OnUIEvent unlocks on that complete event, so dropping any link of this chain would leave the
// buttons dead.
void TPUIGroup_Friend::Show(TPUIG_ACTION_EVENT /*eAction*/) {
    if (Transform* root = ROOT()) root->gameObject()->SetActive(true);
    CheckBattleRequestPopup();
    SetMenuNewMark();
    FriendManager* friends = Friends();
    if (friends) friends->CloseNewMark();
    if (NetworkClient* client = Client()) client->REQ_FRIEND_SELECT_RANK_LIST(0);
    OnShow_FriendList();
    SetUILock(true);
    if (friends) friends->ShowFriendNewMark(false);
    PushUIEvent(E::eUE_UI_FRIEND_SHOW_HIDE, ConvUIParam2Float(kShowUnlockSeconds));
}

void TPUIGroup_Friend::Hide(TPUIG_ACTION_EVENT eAction, uint32_t /*uiParam*/) {
    // Clearing the flag makes the next opening of the message tab ask for the mail list again.
    m_bReq_MessageList = false;
    switch (eAction) {
        case A::eTAE_HIDE_AND_DESTORY_ACTION:
            // This action hides the root in the same call, without pushing an event, and sets the
            // lock so that clicks arriving afterwards are ignored.
            SetUILock(true);
            if (Transform* root = ROOT()) root->gameObject()->SetActive(false);
            return;
        case A::eTAE_HIDE_ACTION: PushUIEvent(E::eUE_UI_HIDE_ACTION, 0); return;
        default: return;
    }
}

// Links each running event to its follow-up: a case gives PassedTime a duration and the event that
// comes next, which OnUIEvent may then act on. A new timed step needs a case in both methods.
void TPUIGroup_Friend::OnUpdate() {
    switch (CUI_EVENT()) {
        case E::eUE_UI_HIDE_ACTION: PassedTime(0.0f, E::eUE_UI_HIDE_ACTION_COMPLETE, 0); return;
        case E::eUE_UI_HIDE_DESTROY_ACTION:
            // The length of this wait comes from the event's own parameter, so whoever pushes the
            // event chooses it.
            PassedTime(GetUIParam2Float(), E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
            return;
        case E::eUE_UI_FRIEND_SHOW_HIDE:
            PassedTime(kShowUnlockSeconds, E::eUE_UI_FRIEND_SHOW_HIDE_COMPLETE, static_cast<uint32_t>(UI_GROUP()));
            return;
        case E::eUE_UI_INITIALIZE: PassedTime(kFadeTime, E::eUE_UI_INITIALIZE_END, 0); return;
        default: return;
    }
}

void TPUIGroup_Friend::OnUIEvent(UI_EVENT eEvent, uint32_t /*uiParam*/) {
    switch (eEvent) {
        case E::eUE_UI_HIDE_DESTROY_ACTION_COMPLETE:
            if (Transform* root = ROOT()) root->gameObject()->SetActive(false);
            return;
        case E::eUE_UI_FRIEND_SHOW_HIDE_COMPLETE: SetUILock(false); return;
        // The fade of the creation is over: the dark background goes, the input stays locked until
        // the first list load ends.
        case E::eUE_UI_INITIALIZE_END:
            if (TPUIManager* ui = UI()) ui->SetActiveBG(false);
            return;
        default: return;
    }
}

// Keeps two locks in step: m_bLock, which OnClick tests, and the one set through SetLock. Calling
// SetLock by itself would leave the buttons following the old value.
void TPUIGroup_Friend::SetUILock(bool bLock) {
    m_bLock = bLock;
    SetLock(bLock);
}

// ---- tabs and marks ----

void TPUIGroup_Friend::MarkTab(enumMenu eMenu, bool bOn) {
    // The enum value indexes the captions and the backgrounds, so the values must run from 0 to 2
    // in the order of Menu0 to Menu2.
    const int i = static_cast<int>(eMenu);
    if (engine::Text* caption = m_textList[i].get()) caption->color(GameUtil::HexToColor(bOn ? kTabOnColor : kTabOffColor));
    ShowTransform(m_TopMenuBg[i], bOn);
}

// Works on m_curMenu as it still stands, so the OnShow_ methods call it before they write the new
// tab. In the other order it would close the tab being opened and leave the old one showing.
void TPUIGroup_Friend::CloseCurrentTab() {
    MarkTab(m_curMenu, false);
    switch (m_curMenu) {
        case enumMenu::friend_:
            // The per-friend menu belongs to this tab's list, so it goes before the tab closes.
            OnHideMenuPopup();
            m_FriendList.CloseTab();
            return;
        case enumMenu::battle: CloseBattleTab(); return;
        case enumMenu::message: CloseMessageTab(); return;
    }
}

void TPUIGroup_Friend::OnShow_FriendList() {
    CloseCurrentTab();
    m_curMenu = enumMenu::friend_;
    m_FriendList.SetScrollFirst();
    MarkTab(m_curMenu, true);
    // Opening the tab counts as having seen the new friends. With a newest number of 7 and a seen
    // number of 5, the seen one becomes 7, so a later SetMenuNewMark finds no difference.
    if (FriendManager* friends = Friends()) friends->curFirendLastMarkNo(friends->NewFirendLastMarkNo());
    ShowTransform(m_menuNewFriend, false);
    m_FriendList.SetActive(true);
}

void TPUIGroup_Friend::OnShow_BattlePlayer() {
    CloseCurrentTab();
    m_curMenu = enumMenu::battle;
    MarkTab(m_curMenu, true);
    OpenBattleTab();
}

void TPUIGroup_Friend::OnShow_MessageList() {
    CloseCurrentTab();
    m_curMenu = enumMenu::message;
    MarkTab(m_curMenu, true);
    OpenMessageTab();
    FriendManager* friends = Friends();
    // The mail list is requested on the first opening after a Hide. Later openings keep the list
    // they have, settle the mark and return without touching the lock.
    if (m_bReq_MessageList) {
        RecvMailComplte();
        return;
    }
    m_bReq_MessageList = true;
    SetUILock(true);
    // The manager's last message number goes along with the request, or 0 when there is no
    // manager.
    if (NetworkClient* client = Client()) client->REQ_FRIEND_SELECT_MAIL_LIST(friends ? friends->LastMessageNo() : 0, 0);
}

void TPUIGroup_Friend::SetMenuNewMark() {
    const FriendManager* friends = Friends();
    if (!friends) return;
    const int32_t newFriend = friends->NewFirendLastMarkNo();
    const int32_t curFriend = friends->curFirendLastMarkNo();
    const int32_t newMessage = friends->NewMessageLastMarkNo();
    const int32_t curMessage = friends->curMessageLastMarkNo();
    // This branch is taken only when all four numbers are below 1; a single number of 1 or more
    // leads to the comparison below.
    if (newFriend < 1 && curFriend < 1 && newMessage < 1 && curMessage < 1) {
        ShowTransform(m_menuNewMessage, false);
        return;
    }
    // A mark shows while the seen and the newest numbers differ: 4 seen and 6 newest shows it, and
    // once RecvMailComplte has raised the 4 to 6 it stays hidden.
    ShowTransform(m_menuNewMessage, curMessage != newMessage);
    ShowTransform(m_menuNewFriend, curFriend != newFriend);
}

// Settles the message mark as OnShow_FriendList settles the friend mark. Hiding the object alone
// would not last, since the next SetMenuNewMark compares the numbers again.
void TPUIGroup_Friend::RecvMailComplte() {
    if (FriendManager* friends = Friends()) friends->curMessageLastMarkNo(friends->NewMessageLastMarkNo());
    ShowTransform(m_menuNewMessage, false);
}

bool TPUIGroup_Friend::IsFriendTabMarkShown() const {
    const Transform* mark = m_menuNewFriend.get();
    return mark && mark->gameObject()->activeSelf();
}

bool TPUIGroup_Friend::IsMessageTabMarkShown() const {
    const Transform* mark = m_menuNewMessage.get();
    return mark && mark->gameObject()->activeSelf();
}

// ---- the per-friend menu ----

void TPUIGroup_Friend::OnShowMenuPopup(std::int32_t nFriendIdx, std::uint8_t btOnlineState, const std::string& strName,
                                       float fPosY) {
    m_MenuPopup.Show(nFriendIdx, btOnlineState, strName, fPosY);
}

// Compares the index the menu keeps from its last Show and needs a bound root; whether the menu is
// active is not part of the test.
bool TPUIGroup_Friend::IsShowMenuPopup(int32_t delUserIndex) const {
    return m_MenuPopup.Root() && m_MenuPopup.UserIndex() == delUserIndex;
}

// The menu sits among the rows of the list, so the content size has to be worked out again once it
// is hidden.
void TPUIGroup_Friend::OnHideMenuPopup() {
    m_MenuPopup.SetActive(false);
    m_FriendList.ScrollClacContentSize();
}

// ---- buttons ----

void TPUIGroup_Friend::OnClick(int32_t iButton) {
    // While the lock is on or the client is not connected the click is dropped whole, local
    // actions such as changing tabs included.
    if (m_bLock) return;
    if (!Connected()) return;
    TPUIManager* ui = UI();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_FRIEND_POPUP_FRIEND_LIST: OnShow_FriendList(); return;
        case B::eBTC_FRIEND_POPUP_BATTLE_LIST: OnShow_BattlePlayer(); return;
        case B::eBTC_FRIEND_POPUP_MSG_LIST: OnShow_MessageList(); return;
        case B::eBTC_FRIEND_INVIDE_BTN:
            // With no battle row selected there is no key, and nothing is sent.
            if (const std::optional<std::int32_t> key = SelectedBattleTeamKey())
                if (NetworkClient* client = Client()) client->REQ_FRIEND_MAIL_ADD(*key);
            return;
        case B::eBTC_FRIEND_FACE_BOOK: return;
        case B::eBTC_FRIEND_BATTLE_BTN: AskFriendBattle(); return;
        case B::eBTC_FRIEND_DELETE_BTN:
            // The friend to delete is read from the selected row, so a click without a selection
            // sends nothing, though the menu still closes.
            if (const CFriendListUIData* row = m_FriendList.GetCurrentData())
                if (NetworkClient* client = Client()) client->REQ_FRIEND_DELETE(row->m_FriendIdx);
            OnHideMenuPopup();
            return;
        case B::eBTC_FRIEND_BATTLE_POPUP_CLOSE_BTN: CancelFriendBattle(); return;
        case B::eBTC_FRIEND_INVITE_INPUT_POPUP_CANCEL_BTN: m_AddFirendEditPopup.Hide(); return;
        case B::eBTC_FRIEND_INVITE_INPUT_POPUP_OK_BTN: AddFriendByID(); return;
        case B::eBTC_FRIEND_MESSAGE_EDIT_CLOSE: HideMessageEditPopup(); return;
        case B::eBTC_FRIEND_MESSAGE_EDIT_SEND: SendMessage(); return;
        case B::eBTC_FRIEND_MESSAGE_POPUP_SHOW_BTN:
            // The message popup finds its receiver through the selected row, so hiding the menu
            // must not drop the selection.
            OnHideMenuPopup();
            OpenMessageEditPopup();
            return;
        case B::eBTC_FRIEND_TO_BACK:
            if (!ui) return;
            // The loading group is up before the event is pushed and so covers the change. The UI
            // manager carries out the move; this screen does not hide its own group here.
            ui->ShowLoadingGroup(true);
            ui->PushUIEvent(E::eUE_SHOW_FRIEND_TO_MAIN, 0);
            return;
        case B::eBTC_FRIEND_TO_SETTING:
            if (!ui) return;
            // This case swaps the groups itself: the three old ones are hidden before the option
            // group is created and made current.
            ui->HideUIGroup(G::eTG_FRIEND, A::eTAE_HIDE_AND_DESTORY_ACTION);
            ui->HideUIGroup(G::eTG_MAIN, A::eTAE_HIDE_AND_DESTORY_ACTION);
            ui->HideUIGroup(G::eTG_TOPBAR, A::eTAE_HIDE_AND_DESTORY_ACTION);
            ui->FindAndAddUIGroup(G::eTG_OPTION, A::eTAE_SHOW_CREATE);
            ui->SetCurrentUIGroup(G::eTG_OPTION);
            return;
        case B::eBTC_FRIEND_TO_RANK: ToRankList(); return;
        case B::eBTC_FRIEND_TO_TEAMINFO:
            if (!ui) return;
            ui->ShowLoadingGroup(true);
            ui->PushUIEvent(E::eUE_SHOW_FRIEND_TO_TEAMINFO, 0);
            return;
        case B::eBTC_FRIEND_TO_SHOP:
            if (!ui) return;
            ui->ShowLoadingGroup(true);
            ui->PushUIEvent(E::eUE_SHOW_FRIEND_TO_SHOP, 0);
            return;
        case B::eBTC_FRIEND_TO_EVENT: ToEventList(); return;
        case B::eBTC_FRIEND_GET_FB_LIST:
            if (FaceBookManager* facebook = R27_GLOBAL::FB_MANAGER()) facebook->CallFriendList();
            return;
        default:
            Debug::LogError(Format("버튼 핸들링이 없습니다. 버튼타입 = {0}", Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iButton))));
            return;
    }
}

// Serves the buttons that carry a value. For a friend row the value is the friend's index, used
// both to pick the row and to find the manager's entry; for battle and message rows it is passed
// on to the tab.
void TPUIGroup_Friend::OnClick(int32_t iButton, int32_t iValue) {
    Debug::LogWarning("버튼 클릭 = " + Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iButton)) + " , " + std::to_string(iValue));
    if (!Connected()) return;
    switch (static_cast<B>(iButton)) {
        case B::eBTC_FRIEND_LIST_MEMBER: {
            CFriendListUIData* row = m_FriendList.ClickListMember(iValue);
            FriendManager* friends = Friends();
            const CFriendInfo* info = friends && row ? friends->Find(iValue) : nullptr;
            // The manager is asked only when a row was found, so this one test also covers the row
            // used below.
            if (!info) return;
            // Once the list has placed the menu under the row, the menu keeps the friend it was
            // opened for (IsShowMenuPopup) and takes its size from the friend's online state.
            const CFriendInfo held = *info;
            // From here on the copy is used, so neither call depends on the manager's entry
            // staying in place while the list changes.
            m_FriendList.ActiveFriendSubMenu(row, held);
            // GetPosY is read after the list has made room for the menu, so the menu gets the
            // row's position as it stands then.
            OnShowMenuPopup(held.nFriend_idx, held.btOnlineState, held.szTeamName, row->GetPosY());
            return;
        }
        case B::eBTC_FRIEND_BATTLE_LIST_MEMBER: OnClickBattleMember(iValue); return;
        case B::eBTC_FRIEND_MESSAGE_LIST_MEMBER: OnClickMessageMember(iValue); return;
        case B::eBTC_FRIEND_MAIL_POPUP_BTN:
            HideMessageTabMailBar();
            OnHideMenuPopup();
            OpenMessageEditPopup();
            return;
        case B::eBTC_FRIEND_MAIL_DEL_BTN:
            // The bar is hidden before the selected mail is read, so hiding it has to leave the
            // selection alone; otherwise there would be no mail left to delete.
            HideMessageTabMailBar();
            if (const std::optional<FRIEND_MAILCONTENTS> mail = SelectedMessageTabMail())
                if (NetworkClient* client = Client()) client->REQ_FRIEND_MAIL_DEL(mail->nMailUID);
            return;
        default:
            Debug::LogError(Format("버튼 핸들링이 없습니다. 버튼타입 = {0}", Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iButton))));
            return;
    }
}

void TPUIGroup_Friend::ToRankList() {
    TPUIManager* ui = UI();
    if (!ui) return;
    ui->HideUIGroup(G::eTG_FRIEND, A::eTAE_HIDE_AND_DESTORY_ACTION);
    ui->FindAndAddUIGroup(G::eTG_MAIN, A::eTAE_SHOW_CREATE);
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    // The rank list is a screen of its own; where it is not built the UI manager says so and the
    // main lobby stays current.
    ui->FindAndAddUIGroup(G::eTG_RANK_LIST, A::eTAE_SHOW_CREATE);
    if (ui->FindUIGroup(G::eTG_RANK_LIST)) ui->SetCurrentUIGroup(G::eTG_RANK_LIST);
    ui->PREV_UI_TYPE(G::eTG_MAIN);
}

void TPUIGroup_Friend::ToEventList() {
    TPUIManager* ui = UI();
    if (!ui) return;
    ui->HideUIGroup(G::eTG_FRIEND, A::eTAE_HIDE_AND_DESTORY_ACTION);
    ui->FindAndAddUIGroup(G::eTG_MAIN, A::eTAE_SHOW_CREATE);
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    // The cast gives null when the main group is absent or of another type, and then the event
    // list is simply not chosen.
    if (auto* lobby = dynamic_cast<TPUIGroup_Main*>(ui->FindUIGroup(G::eTG_MAIN)))
        lobby->SetMatchListType(TPUIGroup_Main::MATCH_LIST_TYPE::E_EVENT_LOBBY);
}

// ---- messages ----

std::optional<std::int32_t> TPUIGroup_Friend::MessageReceiver() const {
    // The open tab picks the receiver: the sender of the selected mail, or the friend of the
    // selected row. The battle tab has none, so no message can be written from it.
    switch (m_curMenu) {
        case enumMenu::message:
            if (const std::optional<FRIEND_MAILCONTENTS> mail = SelectedMessageTabMail()) return mail->nSenderIndex;
            return std::nullopt;
        case enumMenu::friend_:
            if (const CFriendListUIData* row = m_FriendList.GetCurrentData()) return row->m_FriendIdx;
            return std::nullopt;
        default: return std::nullopt;
    }
}

void TPUIGroup_Friend::OpenMessageEditPopup() {
    FriendManager* friends = Friends();
    if (!friends) return;
    // The limit is tested before the popup opens: with kDailyMessageLimit messages sent the player
    // gets the notice, with one fewer the popup still opens.
    if (friends->SendMailCnt() >= kDailyMessageLimit) {
        Popup(Formatted(kDailyLimitString, kDailyMessageLimit));
        return;
    }
    const std::optional<std::int32_t> receiver = MessageReceiver();
    // A receiver the manager does not know opens nothing, since the popup needs the team name from
    // the manager's entry.
    const CFriendInfo* info = receiver ? friends->Find(*receiver) : nullptr;
    if (info) ShowMessageEditPopup(info->szTeamName);
}

void TPUIGroup_Friend::SendMessage() {
    const std::string text = MessageEditPopupText();
    // The length is counted in UTF-16 units, not bytes: a Korean syllable counts 1 although it
    // takes 3 bytes in UTF-8, and a character outside the basic plane counts 2.
    const std::size_t length = Utf16Length(text);
    // Both bounds are themselves allowed. On a refusal the edit popup stays open, so the text is
    // not lost.
    if (length < kMinMessageLength || length > kMaxMessageLength) {
        Popup(Formatted(kMessageLengthString));
        return;
    }
    FriendManager* friends = Friends();
    // The receiver is worked out again here and not kept from the opening, so the selection at the
    // moment of sending decides who gets the message.
    const std::optional<std::int32_t> receiver = MessageReceiver();
    const CFriendInfo* info = friends && receiver ? friends->Find(*receiver) : nullptr;
    if (!info) return;
    if (NetworkClient* client = Client()) client->REQ_FRIEND_MESSAGE(info->nFriend_idx, info->nTeamIndex, text);
    HideMessageEditPopup();
}

// ---- adding a friend by ID ----

void TPUIGroup_Friend::AddFriendByID() {
    const std::string id = m_AddFirendEditPopup.GetIDString();
    const std::size_t length = Utf16Length(id);
    if (length < kMinIDLength || length > kMaxIDLength) {
        Popup(Text(kIDLengthString));
        return;
    }
    const TAccountManager* account = TINFO::ACCOUNT();
    // The player's own account name is refused before a request goes out. Without an account
    // object the comparison is skipped.
    if (account && account->ACCOUNT_INFO().m_AccountName == id) {
        Popup(kOwnIDText);
        return;
    }
    if (NetworkClient* client = Client()) client->REQ_FRIEND_MAIL_ADD_BY_ID(id);
    // Reached only when the ID has passed the checks, so after a refusal the box stays open for a
    // correction.
    m_AddFirendEditPopup.Hide();
}

// ---- friend battles ----

void TPUIGroup_Friend::AskFriendBattle() {
    const CFriendListUIData* row = m_FriendList.GetCurrentData();
    FriendManager* friends = Friends();
    const CFriendInfo* info = row && friends ? friends->Find(row->m_FriendIdx) : nullptr;
    // A friend whose online state is 0 gets no request, and nothing is stored for one.
    if (!info || info->btOnlineState == 0) return;
    const std::int32_t target = info->nFriend_idx;
    const std::string name = info->szTeamName;
    // The target is stored with the manager and not in the screen, so it outlives the screen.
    // CancelFriendBattle and CheckBattleRequestPopup read it back from there.
    friends->m_BattleReqestData.m_nTargetIndex = target;
    friends->m_BattleReqestData.m_strTargetName = name;
    if (NetworkClient* client = Client()) client->REQ_FRIEND_BATTLE_REQUEST(target);
    OnHideMenuPopup();
    ShowBattleReadyPopup(target, name);
}

void TPUIGroup_Friend::CancelFriendBattle() {
    FriendManager* friends = Friends();
    if (!friends) return;
    const TAccountManager* account = TINFO::ACCOUNT();
    // Without an account the sender's index goes out as 0.
    const auto self = account ? static_cast<std::int32_t>(account->ACCOUNT_INFO().m_UserIndex) : 0;
    // The stored target is still needed for this notice, so FriendBattleRequestClear has to stay
    // the last step.
    if (NetworkClient* client = Client()) client->NOTIFY_FRIEND_BATTLE_CANCEL(self, friends->m_BattleReqestData.m_nTargetIndex);
    friends->NOTIFY_FRIEND_BATTLE_CANCEL();
    HideBattleReadyPopup();
    friends->FriendBattleRequestClear();
}

// Brings a pending battle request back on view when the screen is created or shown again. The
// banner gets its timer value and the popup is opened for the stored target.
void TPUIGroup_Friend::CheckBattleRequestPopup() {
    FriendManager* friends = Friends();
    if (!friends) return;
    const FriendBattleData& request = friends->m_BattleReqestData;
    // A request counts as pending only with a positive index and a name, the pair that
    // AskFriendBattle stores; either one missing means there is nothing to show.
    if (request.m_nTargetIndex <= 0 || request.m_strTargetName.empty()) return;
    if (FriendRequestBannerOutlet* banner = friends->FRIEND_BATTLE_REQUEST_NOTICE_POPUP())
        banner->SetTimer(FriendRequestBannerOutlet::kTimerBattleRequestPopup);
    if (FriendRequestPopupOutlet* popup = friends->FRIEND_BATTLE_REQUEST_POPUP())
        popup->Show(FriendRequestPopupOutlet::kTypeBattle, request.m_nTargetIndex, request.m_strTargetName);
}

// ---- packets ----

bool TPUIGroup_Friend::OnProcessPacket(PACKET_TYPE ePacketType) {
    NetworkClient* client = Client();
    if (!client) return false;
    // True tells the caller that the answer was taken here. A new friend answer needs its own
    // case, or it falls to the default and is reported as not handled.
    switch (ePacketType) {
        case P::A_FRIEND_SELECT_RANK_LIST: client->ANS_FRIEND_SELECT_RANK_LIST(); return true;
        case P::A_FRIEND_REQUEST: client->ANS_FRIEND_REQUEST(); return true;
        case P::A_FRIEND_MAIL_ADD: client->ANS_FRIEND_MAIL_ADD(); return true;
        case P::A_FRIEND_SELECT_MAIL_LIST: client->ANS_FRIEND_SELECT_MAIL_LIST(); return true;
        case P::A_FRIEND_GIVE_POINT: client->ANS_FRIEND_GIVE_POINT(); return true;
        case P::A_FRIEND_MESSAGE: client->ANS_FRIEND_MESSAGE(); return true;
        case P::A_FRIEND_MAIL_ADD_BY_ID: client->ANS_FRIEND_MAIL_ADD_BY_ID(); return true;
        case P::A_FRIEND_MAIL_DEL: client->ANS_FRIEND_MAIL_DEL(); return true;
        default: return false;
    }
}

// ---- texts ----

bool TPUIGroup_Friend::RefreshText() {
    SetText();
    return true;
}

void TPUIGroup_Friend::SetText() {
    if (Transform* title = m_title.get())
        if (engine::Text* t = title->gameObject()->GetComponent<engine::Text>()) t->text(Text(kTitleString));
    // The tab captions are looked up afresh on each call with the same path as in BindUIObjects,
    // so a change of that path has to be made in both places.
    if (Transform* root = ROOT())
        for (int i = 0; i < 3; ++i) m_textList[i] = ComponentAt<engine::Text>(root, Format("InBox/MenuGroup/Menu{0}/Text", i));
    for (int i = 0; i < 3; ++i) WriteText(m_textList[i], Text(kTabStrings[i]));
    m_FriendList.SetText();
    WriteText(m_friendInvite1, Text(kAddFriendButtonString));
    WriteText(m_textAddFriendBt, Text(kAddByIDButtonString));
    m_MenuPopup.SetText();
    if (Transform* group = m_BottomMenuGroup.get()) {
        // Stops at the child count or at 5, whichever comes first: a group of 3 gets the first
        // three labels, and in a group of 7 the last two keep their text.
        for (int i = 0; i < group->childCount() && i < 5; ++i)
            if (engine::Text* label = ComponentAt<engine::Text>(group->GetChild(i), "Label")) label->text(Text(kBottomMenuStrings[i]));
    }
    SetBattleAndMessageTabTexts();
    WriteText(m_msgPopupOkBtn, Text(kOkString));
    WriteText(m_msgPopupCancelBtn, Text(kCancelString));
    WriteText(m_mailPopup_MsgBtn, Text(kMessageString));
    // Despite the member's name this caption takes the delete string, as its neighbour takes the
    // message string: the two buttons of the mail bar are not OK and cancel.
    WriteText(m_mailPopup_CancelBtn, Text(kDeleteString));
    WriteText(m_textAddFriendInfo, Text(kAddFriendLabelString));
    WriteText(m_textAddFriendSend, Text(kOkString));
    WriteText(m_textAddFriendCancel, Text(kCancelString));
}

// ---- the battle tab, the message tab and their popups ----

void TPUIGroup_Friend::BuildBattleReadyPopup(Transform* root) {
    m_BattleReadyPopup.SetUIObject(root);
    m_BattleReadyPopup.SetActive(false);
}

void TPUIGroup_Friend::BuildBattleTab(Transform* root, CFriendUI* holder) {
    m_BattlePlayer.SetUIObject(root);
    m_BattlePlayer.SetUIScroll(holder);
}

void TPUIGroup_Friend::BuildMessageTab(Transform* root, CFriendUI* holder) {
    // Init takes the root of the whole screen, while SetUIObject takes the tab's own group, so the
    // two arguments are not interchangeable.
    m_MessageList.Init(ROOT());
    m_MessageList.SetUIObject(root);
    m_MessageList.SetUIScroll(holder);
}

void TPUIGroup_Friend::BuildMessageEditPopup(CFriendUI* holder) {
    // This popup comes from the holder's reference and not from a path. Without one the popup gets
    // null and is hidden all the same, so its class has to cope with having no object.
    GameObject* popup = holder ? holder->m_MessageEditPopup.get() : nullptr;
    m_MessageEditPopup.SetUIObject(popup ? popup->transform() : nullptr);
    m_MessageEditPopup.Hide();
}

void TPUIGroup_Friend::ClearBattleAndMessageTabs() {
    m_BattlePlayer.Clear();
    m_MessageList.Clear();
}

void TPUIGroup_Friend::ShowBattleReadyPopup(std::int32_t nFriendIdx, const std::string& strName) {
    m_BattleReadyPopup.Show(nFriendIdx, strName);
}
void TPUIGroup_Friend::HideBattleReadyPopup() { m_BattleReadyPopup.SetActive(false); }

void TPUIGroup_Friend::OpenBattleTab() {
    m_BattlePlayer.SetActive(true);
    m_BattlePlayer.SetList();
}
void TPUIGroup_Friend::CloseBattleTab() { m_BattlePlayer.CloseTab(); }

void TPUIGroup_Friend::OpenMessageTab() {
    m_MessageList.Show();
    m_MessageList.SetActive(true);
}
void TPUIGroup_Friend::CloseMessageTab() { m_MessageList.CloseTab(); }

// Gives the key by value, so the caller holds no pointer into the battle list; an empty result
// means no row is selected.
std::optional<std::int32_t> TPUIGroup_Friend::SelectedBattleTeamKey() const {
    if (const CFriendBattleUIData* row = m_BattlePlayer.GetCurrentData()) return row->TeamDBKey;
    return std::nullopt;
}

// Returns a copy of the mail, so the caller can go on using it after the list has been changed or
// cleared.
std::optional<FRIEND_MAILCONTENTS> TPUIGroup_Friend::SelectedMessageTabMail() const {
    if (const FRIEND_MAILCONTENTS* mail = m_MessageList.GetCurrentMail()) return *mail;
    return std::nullopt;
}

void TPUIGroup_Friend::OnClickBattleMember(std::int32_t iValue) { m_BattlePlayer.OnClickMember(iValue); }
void TPUIGroup_Friend::OnClickMessageMember(std::int32_t iValue) { m_MessageList.OnClickMember(iValue); }
void TPUIGroup_Friend::HideMessageTabMailBar() { m_MessageList.HidePopupBt(); }
void TPUIGroup_Friend::ShowMessageEditPopup(const std::string& strTeamName) { m_MessageEditPopup.Show(strTeamName); }
void TPUIGroup_Friend::HideMessageEditPopup() { m_MessageEditPopup.Hide(); }
std::string TPUIGroup_Friend::MessageEditPopupText() const { return m_MessageEditPopup.GetInputString(); }
// Points to a member of this screen, so the outlet is valid only as long as the screen lives and
// the taker must not delete it.
FriendMessageOutlet* TPUIGroup_Friend::MessageTabOutlet() { return &m_MessageList; }
void TPUIGroup_Friend::DeleteMessageTabMail(std::int32_t nMailUID) { m_MessageList.DeleteMail(nMailUID); }
// The key is a team's, the same kind of value that SelectedBattleTeamKey supplies for the request,
// and not a friend index.
void TPUIGroup_Friend::BattleTabMailAdded(std::int32_t nTeamDBKey) { m_BattlePlayer.ANS_FRIEND_MAIL_ADD(nTeamDBKey); }
void TPUIGroup_Friend::OnMessageScroll() { m_MessageList.OnScroll(); }

void TPUIGroup_Friend::SetBattleAndMessageTabTexts() {
    m_BattleReadyPopup.SetText();
    // The remaining times are texts too, so a refresh has to rebuild them along with the captions.
    m_MessageList.SetMailRemainingTimeText();
}

}  // namespace ballpark
