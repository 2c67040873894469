/*
 * Shows one popup for two kinds of request and turns its buttons into network answers. Show loads
 * the widget when needed and records the kind and the user, and OnClick uses both to choose the
 * message to send. Accepting a battle is the long path: AcceptBattle checks the line-up, has
 * CloseForFriendScreen clear the current screen, switches to the friend group and only then
 * answers.
 */
#include "ui/friend/TPU_Friend_BattleRequestPopup.h"

#include "cards/PlayerCardManager.h"
#include "data/FriendManager.h"
#include "engine/scene/Scene.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "net/NetworkClient.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/UIViewCameraOutlet.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {
namespace {

using G = TPUI_GROUP;

// The face photo camera off and its models gone, as a screen that filmed faces closes.
void StopFaceCamera() {
    // Other code may have left no customize system, in which case there is nothing to stop.
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) {
        customize->SetACtiveFaceCamera(false);
        customize->DestroyFaceObj();
    }
}

constexpr auto kHideDestroy = TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION;
// The answer codes run against the usual sense of true and false: 0 accepts and 1 declines, for
// both kinds of request.
constexpr uint8_t kAccept = 0;
constexpr uint8_t kDecline = 1;

}  // namespace

void TPU_Friend_BattleRequestPopup::SetUIObject(Transform* root) {
    BindRoot(root);
    // The paths stand in enumText order, because the loop uses one index for both arrays.
    const char* paths[] = {"Text_Message", "OkBtn/Text", "CancleBtn/Text", "Text_Time"};
    for (int i = 0; i < static_cast<int>(enumText::max); ++i) m_textList[i] = FriendComponentAt<engine::Text>(root, paths[i]);
}

bool TPU_Friend_BattleRequestPopup::LoadObj(Transform* parent, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadRoot(parent, path, siblingIndex);
    if (!go) return false;
    SetUIObject(go->transform());
    // Only the button captions are written here. Show writes the title and SetTimeText the time.
    if (engine::Text* ok = m_textList[static_cast<int>(enumText::ok)].get()) ok->text(FriendText(149));
    if (engine::Text* cancel = m_textList[static_cast<int>(enumText::cancel)].get()) cancel->text(FriendText(150));
    return true;
}

void TPU_Friend_BattleRequestPopup::SetActive(bool bShow) { ShowRoot(bShow); }

bool TPU_Friend_BattleRequestPopup::IsShow() const { return RootShown(); }

void TPU_Friend_BattleRequestPopup::Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) {
    // Loading happens at most once while the root exists; if it fails, nothing is recorded or
    // shown.
    if (!m_RootObj && !LoadObj(FriendUpperCanvas(), kTemplate, kFriendWidgetSiblingIndex)) return;
    m_ePopupType = static_cast<enumPopupType>(eType);
    m_nUserIndex = nUserIndex;
    m_szTeamName = strName;
    // The requester's name is shown as it stands, never read as markup.
    const std::string name = engine::Text::EscapeMarkup(strName);
    if (engine::Text* title = m_textList[static_cast<int>(enumText::title)].get())
        title->text(FriendText(m_ePopupType == enumPopupType::battle ? 154 : 156, name));
    m_RootObj->SetAsLastSibling();
    SetActive(true);
}

// Unlike Hide, this also forgets the user and the name, so anything that needs them must run
// before it.
void TPU_Friend_BattleRequestPopup::Close() {
    SetActive(false);
    m_nUserIndex = -1;
    m_szTeamName.clear();
}

void TPU_Friend_BattleRequestPopup::SetTimeText(const std::string& text) {
    if (engine::Text* time = m_textList[static_cast<int>(enumText::time)].get()) time->text(text);
}

std::string TPU_Friend_BattleRequestPopup::TitleText() const {
    const engine::Text* title = m_textList[static_cast<int>(enumText::title)].get();
    return title ? title->text() : std::string();
}

void TPU_Friend_BattleRequestPopup::OnClick(int32_t iButton) {
    NetworkClient* net = TINFO::NET_CLIENT();
    // Tested before the button is looked at, so an offline press changes nothing and the popup
    // stays open for another try.
    if (!net || !net->CheckConnect()) return;
    const bool ok = static_cast<BTC_TYPE>(iButton) == BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_OK_BTN;
    const bool cancel = static_cast<BTC_TYPE>(iButton) == BTC_TYPE::eBTC_FRIEND_BATTLE_REQUEST_CANCEL_BTN;
    // Button codes other than these two are ignored.
    if (!ok && !cancel) return;
    if (m_ePopupType == enumPopupType::invite) {
        // An invitation is answered by its own message and leaves the pending battle request
        // alone.
        net->REQ_FRIEND_REQUEST_FOR_MESSAGE(ok ? kAccept : kDecline, m_nUserIndex);
        Close();
        return;
    }
    if (ok) {
        AcceptBattle();
        return;
    }
    // Sent before Close, which sets m_nUserIndex to -1.
    net->REQ_FRIEND_BATTLE_RESPONSE(kDecline, m_nUserIndex);
    if (FriendManager* friends = TINFO::friend_()) friends->FriendBattleRequestClear();
    Close();
}

void TPU_Friend_BattleRequestPopup::AcceptBattle() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    // No answer is sent and the request is not cleared here, so the user can correct the line-up
    // and press again.
    if (!cards || !cards->CheckBatterPosition()) {
        if (ui) ui->ShowPopup(FriendText(1100106), POPUP_CASE::ePC_TEAMCARD_POSITION_NOT_MATCH);
        return;
    }
    // Copied before the screens change, so that a Close on the way, which resets m_nUserIndex,
    // cannot alter who gets the answer.
    const int32_t requester = m_nUserIndex;
    if (ui) {
        // Called only with a UI manager present, because the function uses it unchecked.
        CloseForFriendScreen();
        // When the friend group is already current it is left as it is.
        if (ui->CURR_UI_TYPE() != G::eTG_FRIEND) {
            ui->FindAndAddUIGroup(G::eTG_FRIEND, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
            ui->SetCurrentUIGroup(G::eTG_FRIEND);
        }
    }
    // The answer goes out after the switch, so the friend screen is already current when a reply
    // arrives.
    if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_FRIEND_BATTLE_RESPONSE(kAccept, requester);
    if (FriendManager* friends = TINFO::friend_()) friends->FriendBattleRequestClear();
}

void TPU_Friend_BattleRequestPopup::CloseForFriendScreen() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    const G current = ui->CURR_UI_TYPE();
    auto close = [ui](G group) { ui->HideUIGroup(group, kHideDestroy); };
    auto lobbyToo = [&] {
        close(G::eTG_TOPBAR);
        close(G::eTG_MAIN);
    };
    // The cases differ in what lies around the current group. Pack opening, profile, ranking and
    // options close themselves plus the top bar and main group; team info closes customizing with
    // it; the shop closes alone.
    switch (current) {
        case G::eTG_OPEN_PACK:
            StopFaceCamera();
            // Pack opening needs the same closing as the groups below once its face camera is off.
            [[fallthrough]];
        case G::eTG_USER_PROFILE:
        case G::eTG_RANK_LIST:
        case G::eTG_OPTION:
            close(current);
            lobbyToo();
            return;
        case G::eTG_TEAM_INFO:
            close(current);
            close(G::eTG_CUSTOMIZING);
            // The face camera is stopped only if the view camera was active.
            if (UIViewCameraOutlet* camera = ui->UI_VIEW_CAMERA(); camera && camera->IsUIViewCameraActive()) {
                camera->SetUIViewCameraActive(false);
                StopFaceCamera();
            }
            return;
        case G::eTG_SHOP: close(current); return;
        case G::eTG_FRIEND: return;
        default:
            lobbyToo();
            // Covers the remaining groups, including a running match. The match is destroyed only
            // if it exists and has its info, and the realtime play state is cleared only after
            // that.
            if (TMatchManager* matches = TINFO::TMATCH_MANAGER(); matches && matches->CURR_MATCH() && matches->CURR_MATCH()->MINFO()) {
                matches->DestoryCurrMatch();
                if (RTPlayManager* rtplay = TINFO::RTPLAY()) rtplay->Clear();
            }
            return;
    }
}

void TPU_Friend_BattleRequestPopup::Destory() {
    DestroyRoot();
    for (auto& text : m_textList) text = nullptr;
}

}  // namespace ballpark
