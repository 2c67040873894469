#include "app/CreateTeamRun.h"

#include <string>

#include "app/PopupVerdict.h"
#include "app/ScreenTaps.h"
#include "cards/PlayerCard.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/NameSystem.h"
#include "ui/custom/TPUIGroup_CreateTeam.h"
#include "ui/custom/TPU_CreateTeam.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark::app {

namespace {

using Page = TPUIGroup_CreateTeam::UI_PAGE;

TPUIGroup_CreateTeam* Screen() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_CreateTeam*>(ui->FindUIGroup(TPUI_GROUP::eTG_CREATE_TEAM)) : nullptr;
}

// The screen is current and takes input.
bool Open() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup_CreateTeam* screen = Screen();
    return screen && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_CREATE_TEAM && !screen->IsLocked();
}

std::string ItemText(const TPUIGroup_CreateTeam& screen) {
    const NM_CREATE_TEAM_ITEM* item = screen.SELECT_TEAM_ITEM();
    if (!item) return "no team item";
    return "team item " + std::to_string(item->m_UID) + " (team look " + std::to_string(static_cast<int>(item->m_TeamNo)) + ")";
}

}  // namespace

bool RunCreateTeamScreen(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    if (!runUntil(Open, "team creation failed", "no create-team screen open for input")) return false;
    TPUIGroup_CreateTeam& screen = *Screen();
    const bool guest = screen.STEP() == TPUIGroup_CreateTeam::CREATE_TEAM_STEP::E_NO_ACCOUNT;
    out << "team creation: the create-team screen opened " << (guest ? "without an account" : "for the signed-in account")
        << "; the ace (card " << (screen.ACE() ? screen.ACE()->TBL_CARD_ID() : 0) << ") in a drawn look, "
        << ItemText(screen) << "\n";

    // A draw gives new face values (ten random bytes) with the new row.
    const auto faceBefore = screen.ACE()->COSTUME_INFO()->m_BSFaceValue;
    TapIn(screen.ROOT(), "ContentsGroup/MainContents/RefreshBtn");
    if (!runUntil([&] { return screen.ACE()->COSTUME_INFO()->m_BSFaceValue != faceBefore; }, "team creation failed",
                  "no new look"))
        return false;
    out << "team creation: another look drawn, " << ItemText(screen) << "\n";

    TapIn(screen.ROOT(), "ContentsGroup/MainContents/BackNameBtn");
    // The name page's controls (the input, OK) bind to the screen in their first frame shown: the
    // step waits for a frame that starts with the page shown.
    int shownAt = -1;
    const auto namePage = [&] {
        if (screen.PAGE() != Page::E_INPUT_BACKNME || !Open() || !screen.WIDGET()->BACKNAME_GROUP()->activeInHierarchy())
            return false;
        if (shownAt < 0) shownAt = Time::frameCount();
        return Time::frameCount() > shownAt;
    };
    if (!runUntil(namePage, "team creation failed", "no name page")) return false;
    if (!screen.WIDGET() || !screen.WIDGET()->INPUT() || !screen.WIDGET()->INPUT()->Type(kAceNameTyped)) {
        out << "team creation failed: the name page's input takes no typing\n";
        return false;
    }
    const CustomizeSystem* customize = TINFO::CUST_SYSTEM();
    out << "team creation: the name page; \"" << kAceNameTyped << "\" typed, the back-name maker shows \""
        << (customize && customize->BACKNAME_SYSTEM() ? customize->BACKNAME_SYSTEM()->OriginalText() : std::string())
        << "\"\n";

    // A popup that shows after OK (the screen's refusal of the name, the server's of the account or
    // the team) is the failure the step ends on; one already shown (the publisher's sign-in notice)
    // is not.
    const auto shownCase = [&] {
        return ui->POPUP() && ui->POPUP()->IsShown() ? ui->POPUP()->PCASE() : POPUP_CASE::ePC_NONE;
    };
    const POPUP_CASE before = shownCase();
    TapIn(screen.ROOT(), "ContentsGroup/BackNameContents/OKBtn");
    out << "team creation: OK" << (guest ? ": a guest account first, then the team" : ": the team") << "\n";
    // A refusal's popup ends the wait; a reward or a notice that comes meanwhile (a purchase an
    // earlier run left, granted as the sign-in ends) is the road's to close.
    const auto popup = [&] {
        const POPUP_CASE shown = shownCase();
        return shown != POPUP_CASE::ePC_NONE && shown != before && VerdictOf(shown) == PopupVerdict::Error;
    };
    // The team's answer stores its key; the play information then starts the photo job under the
    // loading overlay, whose end opens the lobby.
    const auto created = [&] {
        const bool photos = (ui->LOADING_GROUP() && ui->LOADING_GROUP()->IsActive()) || ui->FindUIGroup(TPUI_GROUP::eTG_MAIN);
        return TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey != 0 && photos;
    };
    if (!runUntil([&] { return created() || popup(); }, "team creation failed", "no team")) return false;
    if (!created()) {
        out << "team creation failed: the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
        return false;
    }
    const SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
    out << "team creation: team " << info.m_TeamName << " created; the photo job over the team's cards runs\n";
    return true;
}

}  // namespace ballpark::app
