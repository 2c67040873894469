/*
 * Plays one scripted visit to the shop by pressing its controls and prints the account's gold and
 * gems after each step. All waiting goes through the caller's runUntil, and most waits also end
 * when the common popup shows, because the popup carries both results and refusals. That popup is
 * closed before the next tap, and the totals are read after it. A wait that runs out ends the
 * visit with false, while a refused purchase leaves the visit going.
 */
#include "app/ShopScreenRun.h"

#include <string>

#include "app/PackContents.h"
#include "app/ScreenTaps.h"
#include "data/ShopProductManager.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/shop/TPUIGroup_OpenPack.h"
#include "ui/shop/TPUIGroup_Shop.h"

namespace ballpark::app {

namespace {

// Looks the screen up anew on each call, so null means the shop group does not exist at that
// moment; the way back to the lobby relies on this.
TPUIGroup_Shop* Shop() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_Shop*>(ui->FindUIGroup(TPUI_GROUP::eTG_SHOP)) : nullptr;
}

const SD_GAME_ACCOUNT_INFO& Account() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }

// Reads the account at the time of the call, so it belongs after the wait for a step's answer;
// earlier it would print the old totals.
std::string Totals() {
    return std::to_string(Account().m_Point) + " gold, " + std::to_string(Account().m_Cash) + " gems";
}

const char* const kContent = "ContentsGroup/Root/ShopItemSV/Viewport/Content/";

}  // namespace

bool RunShopScreen(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    const auto popup = [&] { return ui->POPUP() && ui->POPUP()->IsShown(); };
    // Closes the common popup when it shows, and says what it said.
    const auto closePopup = [&](const char* step) {
        if (!popup()) return;
        out << "shop: " << step << ": the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
        ui->POPUP()->ClosePopupCase();
    };
    // True means that either the step's goal or a popup came, so a caller that needs the goal
    // itself has to test it again afterwards.
    const auto wait = [&](const std::function<bool()>& done, const char* failed) {
        return runUntil([&] { return done() || popup(); }, failed, "neither the step's end nor a popup");
    };
    // Lets the screen settle after a tap: n goes 0, 1, 2 and the third check ends the wait. A
    // popup ends it sooner, and the result is ignored.
    const auto frames = [&] {
        int n = 0;
        wait([&] { return n++ >= 2; }, "the shop failed");
    };
    closePopup("the lobby");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_SHOP));
    const ShopProductManager* products = R27_GLOBAL::SHOP_MANAGER();
    // An open shop is not yet ready for taps: it must be the current screen and unlocked, the
    // product list must have arrived, and no pack screen may lie over it.
    const auto usable = [&] {
        TPUIGroup_Shop* s = Shop();
        return s && ui->CURR_UI() == s && !s->IsLocked() && products && products->IS_RECV() &&
               !ui->OPEN_PACK();
    };
    if (!runUntil(usable, "the shop failed", "no shop open for input")) return false;
    TPUIGroup_Shop* shop = Shop();
    TPU_ShopItemList& list = shop->ITEM_LIST();
    out << "shop: opened; sections:" << (list.EVENT().IsActive() ? " event" : "")
        << (list.LEAGUE_UP().IsActive() ? " league-up" : "") << (list.DAILY().IsActive() ? " daily" : "")
        << (list.PACKAGE().IsActive() ? " package" : "") << (list.CASH().IsActive() ? " gems" : "")
        << (list.GOLD().IsActive() ? " gold" : "") << "; " << Totals() << "\n";

    // The gold exchange: the first gold product, the buy popup's confirm, the answer's totals.
    TapIn(shop->ROOT(), std::string(kContent) + "GoldGroup/ProductGroup/Slot0/ShopItemSlot");
    frames();
    TapIn(shop->BUY_POPUP_ROOT(), "InBoxGroup/ConfirmBtn");
    if (!wait(popup, "the gold exchange failed")) return false;
    closePopup("gold exchange");
    out << "shop: gold exchange: " << Totals() << "\n";

    // A gem product through the store's stand-in, scripted to succeed.
    if (GamePotManager* publisher = TINFO::GamePot())
        if (auto* store = dynamic_cast<LocalPublisherSdk*>(publisher->SDK()))
            store->ScriptPurchase(LocalPublisherSdk::Outcome::Success);
    TapIn(shop->ROOT(), std::string(kContent) + "CashGroup/ProductGroup0/Slot0/ShopItemSlot");
    if (!wait(popup, "the gem purchase failed")) return false;
    closePopup("gem purchase");
    out << "shop: gem purchase through the store: " << Totals() << "\n";

    // A gem-paid package: the package popup, its buy button, the pack screen revealed by taps.
    TapIn(shop->ROOT(), std::string(kContent) + "PackageGroup/ProductGroup/Slot0/ShopItemSlot");
    frames();
    if (!shop->PACKAGE_POPUP().IsShown()) {
        out << "shop: no package popup\n";
    } else {
        TapIn(shop->PACKAGE_POPUP_ROOT(), "InBoxGroup/BtnGroup/UseGemBtn");
        // Ends on the pack screen or on a refusal's popup; the branches below tell the two apart.
        if (!wait([&] { return ui->OPEN_PACK() != nullptr; }, "the package purchase failed")) return false;
    }
    if (shop->PACKAGE_POPUP().IsShown() && popup()) {
        closePopup("package");  // refused: the pack screen does not open
        TapIn(shop->PACKAGE_POPUP_ROOT(), "InBoxGroup/CloseBtn");
    } else if (ui->OPEN_PACK()) {
        int taps = 0;
        // The reveal is over when the shop is current again and the pack screen is gone; either
        // one alone is not enough.
        const auto back = [&] { return ui->CURR_UI() == shop && !ui->OPEN_PACK(); };
        while (!back() && !popup() && taps < 40) {
            // A locked pack screen gets no tap and adds nothing to the count, so the printed
            // number is of taps really sent.
            if (TPUIGroup* pack = ui->OPEN_PACK(); pack && !pack->IsLocked()) {
                ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_OPEN_PACK_CLICK));
                ++taps;
            }
            frames();
        }
        closePopup("package");
        if (!runUntil(back, "the pack screen failed", "no way back to the shop")) return false;
        out << "shop: package opened by " << taps << " taps: " << PackContents() << "; " << Totals() << "\n";
    }

    // Back to the lobby: the bottom menu's home button, pressed as the lobby's shop button was.
    frames();
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_SHOP_TO_MAIN));
    const auto inLobby = [&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !Shop(); };
    // The wait may have ended on a popup, so the lobby is tested a second time before success is
    // reported.
    if (!wait(inLobby, "leaving the shop failed") || !inLobby()) {
        closePopup("leaving");
        return false;
    }
    out << "shop: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
