/*
 * Runs the lobby's bottom bar: it lights at most one entry at a time, shows the friend mark and
 * turns presses into changes of the UI group. SetUIObject has to come first, as it finds the
 * objects the other methods act on. Which entry is lit is kept in the "On" objects alone: Light
 * writes it there and LitMenu reads it back.
 */
#include "ui/lobby/TPU_MainBottomMenu.h"

#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

constexpr uint8_t kTutorialStepTeamInfo = 3;
constexpr int32_t kTopbarOnTop = 10000;

}  // namespace

void TPU_MainBottomMenu::SetUIObject(Transform* root) {
    m_Root = root;
    for (int i = 0; i < kMenuCount; ++i) {
        Transform* on = root ? root->Find(Format("BG/MenuGroup/Menu{0}/On", i)) : nullptr;
        m_MenuOn[i] = on ? on->gameObject() : nullptr;
    }
    Transform* mark = root ? root->Find(Format("BG/MenuGroup/Menu{0}/new_mark", kFriendMenu)) : nullptr;
    m_FriendNewMark = mark ? mark->gameObject() : nullptr;
    // This comes after the mark has been found, since SetFriendNewMark acts on it; without a
    // friend manager the mark is hidden.
    const FriendManager* friends = TINFO::friend_();
    SetFriendNewMark(friends && friends->ShowFriendNewMark());
}

void TPU_MainBottomMenu::SetActive(bool bActive) {
    if (m_Root) m_Root->gameObject()->SetActive(bActive);
}

// Light(2) switches on the "On" object of "Menu2" and switches off the others; an index outside
// the menu, such as -1, switches all of them off.
void TPU_MainBottomMenu::Light(int menu) {
    for (int i = 0; i < kMenuCount; ++i)
        if (GameObject* on = m_MenuOn[i].get()) on->SetActive(i == menu);
}

// Gives -1 when no entry is lit, which is also the result before SetUIObject has found any.
int TPU_MainBottomMenu::LitMenu() const {
    for (int i = 0; i < kMenuCount; ++i)
        if (const GameObject* on = m_MenuOn[i].get(); on && on->activeSelf()) return i;
    return -1;
}

void TPU_MainBottomMenu::SetFriendNewMark(bool bShow) {
    if (GameObject* mark = m_FriendNewMark.get()) mark->SetActive(bShow);
}

// True means the button belongs to this bar, even if the press changed nothing; false leaves it to
// the caller.
bool TPU_MainBottomMenu::OnClick(int32_t iButton) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    using G = TPUI_GROUP;
    switch (static_cast<BTC_TYPE>(iButton)) {
        case BTC_TYPE::eBTC_MAINS_HOME: Light(kHomeMenu); return true;
        case BTC_TYPE::eBTC_MAINS_TEAMINFO:
            // The group is not changed here: the press shows the loading group, lights the entry
            // and leaves the rest to whatever handles the pushed event.
            if (ui) ui->ShowLoadingGroup(true);
            Light(kTeamInfoMenu);
            if (ui) ui->PushUIEvent(UI_EVENT::eUE_SHOW_MAINS_TEAMINFO, 0);
            return true;
        case BTC_TYPE::eBTC_MAINS_SHOP:
            if (ui) ui->ShowLoadingGroup(true);
            Light(kShopMenu);
            if (ui) ui->PushUIEvent(UI_EVENT::eUE_SHOW_MAINS_SHOP, 0);
            return true;
        case BTC_TYPE::eBTC_TUTORIAL_TEAM_INFO:
            if (TAccountManager* account = TINFO::ACCOUNT()) account->SetTutorialStep(kTutorialStepTeamInfo);
            Light(kTeamInfoMenu);
            if (ui) {
                if (LobbyGuideOutlet* guide = ui->TUTORIAL_GUIDE()) guide->SetActive_TutorialUI(LobbyGuideOutlet::kGoTeamInfoStep, false);
                // The groups are switched directly in this case. The new group is added before it
                // is made current, and the top bar is raised last so that it lies above the group
                // just added.
                ui->HideUIGroup(G::eTG_MAIN, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
                ui->FindAndAddUIGroup(G::eTG_TEAM_INFO, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
                ui->SetCurrentUIGroup(G::eTG_TEAM_INFO);
                ui->SetSiblingIndex(G::eTG_TOPBAR, kTopbarOnTop);
            }
            return true;
        case BTC_TYPE::eBTC_FRIEND_DIALOG: {
            NetworkClient* client = TINFO::NET_CLIENT();
            // Without a connection the main group stays and the friend group is not opened, but
            // the press still counts as handled.
            if (!client || !client->CheckConnect()) return true;
            if (ui) {
                ui->HideUIGroup(G::eTG_MAIN, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
                ui->FindAndAddUIGroup(G::eTG_FRIEND, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
                ui->SetCurrentUIGroup(G::eTG_FRIEND);
                ui->SetSiblingIndex(G::eTG_TOPBAR, kTopbarOnTop);
            }
            if (FriendManager* friends = TINFO::friend_()) friends->CheckFirstOpen();
            return true;
        }
        default: return false;
    }
}

}  // namespace ballpark
