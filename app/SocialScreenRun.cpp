/*
 * Visits the mail box and then the rank list from the lobby, pressing buttons through the UI
 * manager and reading the results from the open groups. Waits end on success or on a shown popup,
 * which is then printed and closed, so a refused receipt or country page does not stop the visit.
 * Failing to open or leave a screen does, with false. The account must exist, as its gold is read
 * around the receipt.
 */
#include "app/SocialScreenRun.h"

#include <string>

#include "app/ScreenGroups.h"
#include "app/ScreenTaps.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/social/TPUIGroup_MailBox.h"
#include "ui/social/TPUIGroup_RankListPopup.h"

namespace ballpark::app {

namespace {

std::string Rows(const std::vector<COMMON_RANK_DATA>& list) {
    std::string rows;
    // Rank 0 marks a gap and the user's own row gets a star: ranks 1, 2, 0 and 57, the last being
    // the user's, print as "1 2 ... 57*".
    for (const COMMON_RANK_DATA& e : list) {
        if (!rows.empty()) rows += " ";
        rows += e.m_Rank == 0 ? std::string("...") : std::to_string(e.m_Rank) + (e.m_IsMe ? "*" : "");
    }
    return rows;
}

}  // namespace

bool RunSocialScreens(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    const auto popup = [&] { return ui->POPUP() && ui->POPUP()->IsShown(); };
    const auto closePopup = [&](const char* step) {
        if (!popup()) return;
        out << step << ": the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
        ui->POPUP()->ClosePopupCase();
    };
    // True also when a popup ended the wait, so the groups are checked again before use.
    const auto wait = [&](const std::function<bool()>& done, const char* failed) {
        return runUntil([&] { return done() || popup(); }, failed, "neither the step's end nor a popup");
    };
    // A reference, so later reads show the balance after the receipt.
    const SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();

    // The mail box: every page fetched, then the first row tapped.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_MAILBOX));
    const auto box = [] { return FindGroup<TPUIGroup_MailBox>(TPUI_GROUP::eTG_MAILBOX); };
    int idle = 0;
    int lastRows = -1;
    // Pages arrive one after another with no end signal here, so the list counts as complete when
    // its row count stays equal for 30 checks in a row. A new page resets the count. Starting from
    // -1 makes even an empty box differ at first, so it settles on the 31st unlocked check. Checks
    // while the box is missing or locked change nothing.
    const auto settled = [&] {
        TPUIGroup_MailBox* b = box();
        if (!b || b->IsLocked()) return false;
        const int rows = b->MAIL_BOX().GetItemCount();
        idle = rows == lastRows ? idle + 1 : 0;
        lastRows = rows;
        return idle >= 30;
    };
    if (!wait(settled, "the mail box failed")) return false;
    closePopup("mail");
    TPUIGroup_MailBox* mail = box();
    if (!mail) return false;
    out << "mail: " << mail->MAIL_COUNT() << " mails listed\n";
    const MailItemListFiller* filler = mail->MAIL_BOX().FILLER();
    const ListScrollRect* list = filler ? filler->listScrollRect.get() : nullptr;
    // Only rows that have an object on screen can be tapped; an empty box skips the receipt.
    if (list && !list->visibleObjs().empty()) {
        // Copied by value, because the account's figure changes with the receipt.
        const std::uint32_t gold = info.m_Point;
        const int before = mail->MAIL_COUNT();
        Tap(list->visibleObjs().front().obj->transform());
        if (wait([&] { return mail->MAIL_COUNT() < before; }, "the receipt failed")) {
            out << "mail: first mail received; " << mail->MAIL_COUNT() << " left, gold " << gold << " -> " << info.m_Point
                << "\n";
        }
        closePopup("mail");
    }
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAILBOX_CLOSE));
    if (!wait([&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !box(); }, "leaving the mail box failed"))
        return false;
    out << "mail: back in the lobby\n";

    // The rank list: the league page of the team's level, then the country page.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_RANK));
    const auto rank = [] { return FindGroup<TPUIGroup_RankListPopup>(TPUI_GROUP::eTG_RANK_LIST); };
    const auto shows = [&](const Ref<GameObject>& page) {
        TPUIGroup_RankListPopup* r = rank();
        return r && !r->IsLocked() && page.get() && page->activeSelf();
    };
    // The group is tested first, since its page cannot be read before it exists.
    if (!wait([&] { return rank() && shows(rank()->TEAM_PAGE().m_RootObj); }, "the rank list failed")) return false;
    closePopup("rank");
    TPUIGroup_RankListPopup* popupGroup = rank();
    if (!popupGroup) return false;
    out << "rank: league " << static_cast<int>(popupGroup->SELECTED_LEAGUE_LV()) << ", my rank " << popupGroup->MY_RANK()
        << ", rows " << Rows(popupGroup->TEAM_RANK_LIST()) << "\n";
    // The country tab is a toggle: switched on as a touch would, its change reports to the popup.
    if (Transform* tab = popupGroup->ROOT()->Find("InBox/MenuGroup/Menu1"))
        if (auto* toggle = tab->gameObject()->GetComponent<engine::Toggle>()) toggle->isOn(true);
    // A failed wait only leaves out the line; the list is still closed below.
    if (wait([&] { return shows(popupGroup->COUNTRY_PAGE().m_RootObj); }, "the country page failed"))
        out << "rank: countries, rows " << Rows(popupGroup->COUNTRY_RANK_LIST()) << "\n";
    closePopup("rank");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_RANK_LIST_POPUP_CLOSE));
    if (!wait([&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !rank(); }, "leaving the rank list failed"))
        return false;
    out << "rank: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
