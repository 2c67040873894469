/*
 * Binds the shop's bottom tabs, lights one of them and turns tab clicks into screen changes.
 * SetUIObject stores the "On" objects that ResetMenu switches and LitMenu reads back, so it comes
 * first. OnClick keeps no state and leaves the lit tab alone; it acts on the UI manager's groups
 * directly or by pushing an event.
 */
#include "ui/shop/TPU_ShopBottomMenu.h"

#include "data/FriendManager.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using A = TPUIG_ACTION_EVENT;

constexpr int32_t kTopbarOnTop = 10000;

}  // namespace

void TPU_ShopBottomMenu::SetUIObject(Transform* root) {
    m_Root = root;
    for (int i = 0; i < kMenuCount; ++i) m_MenuActive[i] = ObjectAt(root, Format("BG/MenuGroup/Menu{0}/On", i));
    // The friend mark is evaluated once, at binding; without a friend manager it is hidden.
    const FriendManager* friends = TINFO::friend_();
    shopparts::ShowGo(ObjectAt(root, Format("BG/MenuGroup/Menu{0}/new_mark", kFriendMenu)),
                      friends && friends->ShowFriendNewMark());
}

void TPU_ShopBottomMenu::ResetMenu() {
    for (int i = 0; i < kMenuCount; ++i) shopparts::ShowGo(m_MenuActive[i], i == kShopMenu);
}

int TPU_ShopBottomMenu::LitMenu() const {
    // Unbound tabs are skipped, and the lowest lit index wins.
    for (int i = 0; i < kMenuCount; ++i)
        if (const GameObject* on = m_MenuActive[i].get(); on && on->activeSelf()) return i;
    return -1;
}

// True means the button belongs to this menu, even when nothing could be done, such as with no UI
// manager.
bool TPU_ShopBottomMenu::OnClick(int32_t iButton) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_SHOP_TO_MAIN:
            if (!ui) return true;
            ui->HideUIGroup(G::eTG_SHOP, A::eTAE_HIDE_AND_DESTORY_ACTION);
            ui->FindAndAddUIGroup(G::eTG_MAIN, A::eTAE_SHOW_CREATE);
            ui->SetCurrentUIGroup(G::eTG_MAIN);
            return true;
        // This path hides no group itself: it raises the loading screen and leaves the change to
        // the pushed event.
        case B::eBTC_SHOP_TO_TEAMINFO:
            if (!ui) return true;
            ui->ShowLoadingGroup(true);
            ui->PushUIEvent(UI_EVENT::eUE_SHOW_SHOP_TO_TEAMINFO, 0);
            return true;
        case B::eBTC_SHOP_TO_SOCIAL: {
            NetworkClient* client = TINFO::NET_CLIENT();
            // The connection is checked before the shop is hidden, so a failed check leaves the
            // shop on screen.
            if (!client || !client->CheckConnect()) return true;
            if (ui) {
                ui->HideUIGroup(G::eTG_SHOP, A::eTAE_HIDE_AND_DESTORY_ACTION);
                ui->FindAndAddUIGroup(G::eTG_FRIEND, A::eTAE_SHOW_CREATE);
                ui->SetCurrentUIGroup(G::eTG_FRIEND);
                // Placed after the friend group is added, so the top bar is ordered with that
                // group already present.
                ui->SetSiblingIndex(G::eTG_TOPBAR, kTopbarOnTop);
            }
            if (FriendManager* friends = TINFO::friend_()) friends->CheckFirstOpen();
            return true;
        }
        case B::eBTC_SHOP_TO_RANK:
        case B::eBTC_SHOP_TO_EVENT: return true;
        default: return false;
    }
}

}  // namespace ballpark
