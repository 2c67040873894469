#include "app/TeamScreenRun.h"

#include <string>

#include "app/CustomizingRun.h"
#include "app/ScreenTaps.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInput.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/team/InvenCardItemFiller.h"
#include "ui/team/TPUIGroup_PlayerDetailPopup.h"
#include "ui/team/TPUIGroup_TeamInfo.h"

namespace ballpark::app {

namespace {

using Page = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;

TPUIGroup_TeamInfo* Screen() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_TeamInfo*>(ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO)) : nullptr;
}

void TapIn(const std::string& child) {
    if (TPUIGroup_TeamInfo* s = Screen())
        if (Transform* t = s->ROOT()->Find(child)) Tap(t);
}

std::string CardText(const PlayerCard* card) {
    if (!card) return "none";
    return card->GetPlayerName() + " (card " + std::to_string(card->UNIQUE_ID()) + ", level " +
           std::to_string(card->CUR_LEVEL()) + ")";
}

// Closes the common popup when it shows, and says what it said.
void ClosePopup(std::ostream& out, const char* step) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui || !ui->POPUP()->IsShown()) return;
    out << "team screen: " << step << ": the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
    ui->POPUP()->ClosePopupCase();
}

}  // namespace

bool RunTeamScreen(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    // A popup the server's answer or the screen shows ends a wait (the step then says what it said),
    // where the road's own waits end the run on an error popup.
    const auto popup = [&] { return ui->POPUP() && ui->POPUP()->IsShown(); };
    const auto wait = [&](const std::function<bool()>& done, const char* failed, const char* missing) {
        return runUntil([&] { return done() || popup(); }, failed, missing);
    };
    // Two frames: the taps' events are taken and drawn.
    const auto frames = [&] {
        int n = 0;
        wait([&] { return n++ >= 2; }, "the team screen failed", "the tap's two frames");
    };
    ClosePopup(out, "the lobby");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_TEAMINFO));
    const auto usable = [&] {
        TPUIGroup_TeamInfo* s = Screen();
        return s && ui->CURR_UI() == s && !s->IsLocked() && !s->PENDING();
    };
    if (!runUntil(usable, "the team screen failed", "no team screen open for input")) return false;
    TPUIGroup_TeamInfo* screen = Screen();
    out << "team screen: opened on page " << static_cast<int>(screen->CUR_TEAMINFO_PAGE()) << "; the starting batters";
    if (const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER())
        for (const PlayerCard* card : cards->GetEquipMainBatterCardList()) out << " " << card->UNIQUE_ID();
    out << "\n";
    // Each page once: the slide lands, the page is drawn.
    for (const char* button : {"Menu2", "Menu3", "Menu0", "Menu1"}) {
        TapIn(std::string("BottomMenu/BG/MenuGroup/") + button);
        frames();  // the page shows (and a --ui-dump prints it)
        if (!runUntil(usable, "the team screen failed", "no page")) return false;
        out << "team screen: page " << static_cast<int>(screen->CUR_TEAMINFO_PAGE()) << "\n";
    }

    // The automatic change, when the card manager proposes one.
    TPU_TeamInfoBatter& batters = screen->BATTER();
    TapIn("ContentsGroup/Root/BatterLineUp/AutoChangeBtn");
    frames();
    if (screen->AUTO_POPUP().IsShown()) {
        const size_t proposals = R27_GLOBAL::PLAYERCARD_MANAGER()->AUTO_SWAP_CARD_LIST().size();
        TapIn("AutoBatterChangePopup/InBox/ConfirmBtn");
        if (!wait([&] { return !screen->AUTO_POPUP().IsShown() && !screen->IsLocked(); }, "the automatic change failed",
                  "no answer"))
            return false;
        ClosePopup(out, "automatic change");
        out << "team screen: automatic change of " << proposals << " batters\n";
    } else {
        ClosePopup(out, "automatic change");
    }

    // The card change: the first inventory batter with a starter at its main position, its change
    // button, that starter, and the compare popup's confirm.
    Teaminfo_CardData* incoming = nullptr;
    for (int i = 0; batters.FILLER() && !incoming; ++i) {
        Teaminfo_CardData* entry = batters.FILLER()->GetInvenCardItem(i);
        if (!entry) break;
        if (!entry->m_PlayerCard || !entry->m_GOPos) continue;
        for (int slot = 0; slot < batters.SLOT_COUNT(); ++slot)
            if (const PlayerCard* starter = batters.SLOT(slot).m_PlayerCard;
                starter && starter->DEFENSE_POSITION() == entry->m_PlayerCard->MainPosition())
                incoming = entry;
    }
    if (!incoming) {
        out << "team screen: no inventory batter to change\n";
    } else {
        PlayerCard* in = incoming->m_PlayerCard;
        Tap(incoming->m_GOPos->transform());
        frames();
        if (Transform* change = incoming->m_GOPos->transform()->Find("MenuPopup/Menu1")) Tap(change);
        const int slot = batters.GetTutorialChangeCardIndex();
        PlayerCard* out_ = batters.SLOT(slot).m_PlayerCard;
        Tap(batters.SLOT(slot).m_RootObj.get());
        if (!wait([&] { return screen->BATTER_POPUP().IsShown(); }, "the card change failed", "no compare popup"))
            return false;
        frames();  // the popup's buttons bind as it first shows
        TapIn("BatterChangePopup/InBox/ConfirmBtn");
        // The answer refills the page with the incoming card at the slot; a refusal shows its popup.
        if (!wait([&] { return batters.SLOT(slot).m_PlayerCard == in && !screen->IsLocked(); }, "the card change failed",
                  "no answer"))
            return false;
        ClosePopup(out, "card change");
        out << "team screen: card change: " << CardText(in) << " in for " << CardText(out_) << " at slot " << slot
            << "; the starter there now: " << CardText(batters.SLOT(slot).m_PlayerCard) << "\n";
    }

    // The level-up of the lead-off batter: chosen on the page, its detail popup opened from the card
    // menu over the team screen, then the popup's level-up button; the popup plays the level-up and
    // is closed.
    Tap(batters.SLOT(0).m_RootObj.get());
    frames();
    PlayerCard* lead = batters.GetTargetPlayerCard();
    const SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    const uint32_t gold = account.m_Point;
    if (lead) {
        // The card menu's detail button when the menu shows; else the same press.
        if (screen->POPUP_MENU().IsShown())
            TapIn("PopupMenuGroup/Menu0");
        else
            ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_CARD_DETAIL));
        const auto detail = [&] {
            return dynamic_cast<TPUIGroup_PlayerDetailPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL));
        };
        if (!wait([&] { return detail() && !detail()->IsLocked(); }, "the detail popup failed", "no detail popup"))
            return false;
        out << "team screen: detail popup of " << CardText(lead) << " over " << Enum<TPUI_GROUP>::ToString(ui->CURR_UI_TYPE())
            << "\n";
        const int level = lead->CUR_LEVEL();
        // The popup's button while it takes a press. Greyed (the user holds too few copies of the
        // card, as a returning user does after the first run's level-up), a user cannot press it,
        // and neither does the road: the card keeps its level and no request goes out.
        Transform* upgrade = detail()->ROOT()->Find("InBox/BaseInfoGroup/BtnGroup/UpgradeBtn");
        const engine::Button* button = upgrade ? upgrade->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button || button->IsInteractable()) {
            if (button)
                Tap(upgrade);
            else
                ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_DETAIL_POPUP_UPGRADE));
            if (!wait([&] { return lead->CUR_LEVEL() != level && !screen->IsLocked(); }, "the level-up failed", "no answer"))
                return false;
            ClosePopup(out, "level-up");
        } else {
            out << "team screen: the level-up button of " << CardText(lead)
                << " is greyed (too few copies of the card), so it is not pressed\n";
        }
        if (lead->CUR_LEVEL() != level)
            out << "team screen: level-up of " << CardText(lead) << ", gold " << gold << " -> " << account.m_Point << "\n";
        else
            out << "team screen: " << CardText(lead) << " keeps his level, gold " << account.m_Point << "\n";
        if (detail() && lead->CUR_LEVEL() != level) {
            // The animation starts on the UI manager's event after the answer and ends unlocked.
            const auto played = [&] {
                return detail()->CUI_EVENT() == UI_EVENT::eUE_DETAIL_POPUP_UPGRADE_ANI_DATA && !detail()->IsLocked();
            };
            if (!wait(played, "the level-up animation failed", "no detail popup"))
                return false;
            out << "team screen: the detail popup played the level-up\n";
        }
        if (detail()) {
            if (Transform* close = detail()->ROOT()->Find("InBox/CloseBtn")) Tap(close);
            if (!wait([&] { return !detail(); }, "closing the detail popup failed", "no detail popup")) return false;
        }
    }

    // The ace's look, name and number on the customizing screen, which returns to the team screen.
    if (!RunCustomizing(out, runUntil)) return false;
    screen = Screen();

    // Back to the lobby.
    TapIn("BottomMenu/BackBtn");
    const auto inLobby = [&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !Screen(); };
    if (!wait(inLobby, "leaving the team screen failed", "no lobby") || !inLobby()) {
        ClosePopup(out, "leaving");
        return false;
    }
    out << "team screen: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
