/*
 * Walks the customizing screen by tapping its controls and waiting between taps, with the caller's
 * runUntil driving the frames. RunCustomizing first has OpenAceDetail find the ace on the team
 * screen, then makes three confirmed edits through one shared lambda, looks at the position popup,
 * and leaves. The screens are looked up again through the UI manager where they are needed,
 * because they open and close during the visit. The ace's card is held by reference instead, and
 * its costume data shows whether an edit was answered.
 */
#include "app/CustomizingRun.h"

#include <string>

#include "app/ScreenTaps.h"
#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "ui/custom/TPUIGroup_Customizing.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/team/InvenCardItemFiller.h"
#include "ui/team/TPUIGroup_ChangePositionPopup.h"
#include "ui/team/TPUIGroup_PlayerDetailPopup.h"
#include "ui/team/TPUIGroup_TeamInfo.h"

namespace ballpark::app {

namespace {

using Page = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;

// Null without a UI manager, and also when the group is not there or is of another type, so a null
// result doubles as the test that the screen is closed.
TPUIGroup_TeamInfo* TeamScreen() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_TeamInfo*>(ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO)) : nullptr;
}

TPUIGroup_Customizing* Screen() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<TPUIGroup_Customizing*>(ui->FindUIGroup(TPUI_GROUP::eTG_CUSTOMIZING)) : nullptr;
}

// Does nothing while the customizing screen is closed. Within the unnamed namespace this overload
// hides the shared two-argument helper, so calls to that one need the app:: prefix here.
void TapIn(const std::string& child) {
    if (TPUIGroup_Customizing* s = Screen()) app::TapIn(s->ROOT(), child);
}

std::string LookText(const PlayerCard& ace) {
    const PlayerCostumeData& look = *ace.COSTUME_INFO();
    return "skin " + std::string(Enum<CS_SKIN_TYPE>::ToString(look.m_SkinType)) + ", face " +
           std::to_string(look.Inventory(COSTUME_INVENTORY::eCI_FACE)) + ", name \"" + look.m_PlayerName +
           "\", back name \"" + look.m_BackName + "\", number " + std::to_string(look.m_BackNo);
}

// Says what the common popup says when it shows, and closes it.
bool ClosePopup(std::ostream& out, const char* step) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    // False means no popup was up, which the edit steps below take as a confirmed edit.
    if (!ui || !ui->POPUP()->IsShown()) return false;
    out << "customizing: " << step << ": the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
    ui->POPUP()->ClosePopupCase();
    return true;
}

// The ace chosen on the pitcher page, else the batter page (in a line-up slot or in the inventory),
// and its detail popup asked for through the card's menu.
bool OpenAceDetail(TPUIGroup_TeamInfo& screen, const std::function<void()>& frames) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    for (const char* menu : {"Menu2", "Menu1"}) {
        app::TapIn(screen.ROOT(), std::string("BottomMenu/BG/MenuGroup/") + menu);
        // The tap needs its frames before the current page is read; the page is then taken from
        // the screen itself, not assumed from the button tapped.
        frames();
        TeamInfoCardPage& page = screen.CUR_TEAMINFO_PAGE() == static_cast<uint8_t>(Page::eUP_PITCHER)
                                     ? static_cast<TeamInfoCardPage&>(screen.PITCHER())
                                     : static_cast<TeamInfoCardPage&>(screen.BATTER());
        // Slots are searched before the inventory, and the first ace found ends the search.
        for (int slot = 0; slot < page.SLOT_COUNT(); ++slot) {
            const PlayerCard* card = page.SLOT(slot).m_PlayerCard;
            if (!card || !card->IS_ACE_PLAYER()) continue;
            Tap(page.SLOT(slot).m_RootObj.get());
            frames();
            // When the slot's tap brought up the card menu, its first item is tapped. Otherwise
            // the detail button's code goes straight to the UI manager, so the popup is asked for
            // either way.
            if (screen.POPUP_MENU().IsShown())
                app::TapIn(screen.ROOT(), "PopupMenuGroup/Menu0");
            else
                ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_CARD_DETAIL));
            return true;
        }
        // The inventory has no count here: the loop runs until GetInvenCardItem returns null, and
        // is skipped when the page has no filler.
        for (int i = 0; page.FILLER(); ++i) {
            Teaminfo_CardData* entry = page.FILLER()->GetInvenCardItem(i);
            if (!entry) break;
            if (!entry->m_PlayerCard || !entry->m_PlayerCard->IS_ACE_PLAYER()) continue;
            // A row outside the list's view has no object until the list is scrolled to it.
            if (!entry->m_GOPos) {
                if (ListScrollRect* list = page.FILLER()->listScrollRect.get()) list->GoToListItem(i);
                frames();
                // The entry is fetched again after the scroll, since the object it needs may only
                // exist now. A row that still has none is passed over, because there is nothing to
                // tap.
                entry = page.FILLER()->GetInvenCardItem(i);
                if (!entry || !entry->m_GOPos) continue;
            }
            Tap(entry->m_GOPos->transform());
            frames();
            app::TapIn(entry->m_GOPos->transform(), "MenuPopup/Menu0");
            return true;
        }
    }
    return false;
}

}  // namespace

bool RunCustomizing(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TPUIGroup_TeamInfo* team = TeamScreen();
    if (!ui || !team) return false;
    const auto popup = [&] { return ui->POPUP() && ui->POPUP()->IsShown(); };
    // A popup ends the wait as well as the awaited state, so a refusal is noticed at once. A true
    // result therefore does not say which of the two happened.
    const auto wait = [&](const std::function<bool()>& done, const char* failed, const char* missing) {
        return runUntil([&] { return done() || popup(); }, failed, missing);
    };
    const auto frames = [&] {
        // The count is tested before it is raised: the checks with n at 0 and 1 fail and the one
        // with n at 2 passes. A popup can end this sooner.
        int n = 0;
        wait([&] { return n++ >= 2; }, "the customizing screen failed", "the tap's two frames");
    };
    if (!OpenAceDetail(*team, frames)) {
        out << "customizing: no ace on the team screen's pages\n";
        return true;
    }
    // The detail popup's customizing button (433), shown for the ace only.
    const auto detail = [&] { return dynamic_cast<TPUIGroup_PlayerDetailPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_PLAYER_DETIAL)); };
    if (!wait([&] { return detail() && !detail()->IsLocked(); }, "the detail popup failed", "no detail popup")) return false;
    app::TapIn(detail()->ROOT(), "InBox/BaseInfoGroup/BtnGroup/CustomizingBtn");
    // Existing is not enough: the screen must be the current one, unlocked and on its main page,
    // and it must have its ace, which is dereferenced right after the wait.
    const auto usable = [&] {
        TPUIGroup_Customizing* s = Screen();
        return s && ui->CURR_UI() == s && !s->IsLocked() && s->PAGE() == UI_CUSTOMIZING_PAGE::E_MAIN && s->ACE();
    };
    if (!wait(usable, "the customizing screen failed", "no customizing screen open for input")) return false;
    // This refers to the screen's own card, not a copy, so later reads of the name, look and
    // change count show what the answers have altered.
    const PlayerCard& ace = *Screen()->ACE();
    out << "customizing: opened from the detail popup of " << ace.GetPlayerName() << " (card " << ace.UNIQUE_ID()
        << "); " << LookText(ace) << "\n";

    // One change: its panel, its edit, its confirm; the answer's 175 brings the main menu back.
    const auto change = [&](const char* step, const char* panel, const std::function<void()>& edit, const char* confirm) {
        // Taken before the confirm so the answer can be recognised by a different count. The test
        // is for inequality, not for a larger value, so a uint8_t count going from 255 to 0 would
        // still pass.
        const uint8_t count = ace.COSTUME_INFO()->m_ChangedCount;
        TapIn(panel);
        frames();  // the panel's controls start (and a --ui-dump prints it)
        edit();
        TapIn(confirm);
        const auto answered = [&] {
            TPUIGroup_Customizing* s = Screen();
            return s && !s->IsLocked() && s->PAGE() == UI_CUSTOMIZING_PAGE::E_MAIN && ace.COSTUME_INFO()->m_ChangedCount != count;
        };
        if (!wait(answered, "the customizing request failed", "no answer")) return false;
        // After a refusal the edit's panel may still be open, so the back buttons of all three
        // panels are tapped without asking which one it was. The step still returns true, and the
        // visit goes on with the next edit.
        if (ClosePopup(out, step)) {
            TapIn("Main/BackNameGroup/BackBtn");  // the panels' back buttons all return to the menu
            TapIn("Main/BackNumberGroup/BackBtn");
            TapIn("Main/SkinAndFaceGroup/BackBtn");
        } else {
            out << "customizing: " << step << " confirmed; " << LookText(ace) << "\n";
        }
        frames();
        return true;
    };
    // Another skin than the ace's: its face becomes the new skin's first.
    const int skin = (static_cast<int>(ace.COSTUME_INFO()->m_SkinType) + 1) % 3;
    // The target goes round the values 0, 1 and 2: skin 0 gives Item1, and skin 2 gives (2 + 1) %
    // 3 = 0, so Item0. The toggle is set directly, not tapped.
    const auto toggleSkin = [&] {
        if (TPUIGroup_Customizing* s = Screen())
            if (Transform* t = s->ROOT()->Find("Main/SkinAndFaceGroup/SkinGroup/Item" + std::to_string(skin)))
                if (auto* toggle = t->gameObject()->GetComponent<engine::Toggle>()) toggle->isOn(true);
    };
    if (!change("look", "Main/MainGroup/SkinBtn", toggleSkin, "Main/SkinAndFaceGroup/OKBtn")) return false;
    const auto typeName = [&] {
        // Runs once the panel has had its frames, when the input can be expected to be there. The
        // old text is cleared first so that only the typed name remains. The comparison is exact:
        // only the upper-case spelling selects the other name.
        if (engine::InputField* input = Screen() ? Screen()->MAIN_PAGE()->INPUT() : nullptr) {
            input->text("");
            input->Type(ace.GetPlayerName() == "LEE" ? "Park" : "Lee");
        }
    };
    if (!change("name", "Main/MainGroup/BackNameBtn", typeName, "Main/BackNameGroup/OKBtn")) return false;
    const auto digits = [&] {
        // The number entered always differs from the present one. The digits go in one at a time,
        // tens first: 17 leads to 2 then 3, and 5 leads to 1 then 7.
        const bool seventeen = ace.COSTUME_INFO()->m_BackNo == 17;
        TapIn(seventeen ? "Main/BackNumberGroup/Digit2" : "Main/BackNumberGroup/Digit1");
        TapIn(seventeen ? "Main/BackNumberGroup/Digit3" : "Main/BackNumberGroup/Digit7");
    };
    if (!change("back number", "Main/MainGroup/BackNoBtn", digits, "Main/BackNumberGroup/OKBtn")) return false;

    // The position change: the popup over the screen, another position chosen to compare its card,
    // then its close button, which changes nothing (a change costs cash).
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_CUSTOMIZING_CHANGE_POSITION));
    // Looked up on each call, so the same lambda serves to wait for the popup to open and, further
    // down, for it to be gone.
    const auto positions = [&] { return dynamic_cast<TPUIGroup_ChangePositionPopup*>(ui->FindUIGroup(TPUI_GROUP::eTG_CHANGE_POSITION)); };
    if (!wait([&] { return positions() && ui->CURR_UI() == positions() && !positions()->IsLocked(); },
              "the position change failed", "no position change popup open for input"))
        return false;
    {
        // Within this block the name means the position popup and hides the lambda that tests for
        // the common one.
        TPUIGroup_ChangePositionPopup& popup = *positions();
        if (!popup.TARGET_CARD()) {
            // A pitcher ace is kept out: the popup offers no position.
            out << "position change: the ace " << ace.GetPlayerName()
                << " is a pitcher, so the popup offers no position; closed by its button, nothing changed\n";
        } else {
            const DEF_POSITION from = popup.SELECTED_POSITION();
            // The next toggle in order, wrapping round: from the last index, kPositions - 1, it
            // goes to 0.
            const int32_t other = (TPUIGroup_ChangePositionPopup::ToggleIndex(from) + 1) % TPUIGroup_ChangePositionPopup::kPositions;
            if (engine::Toggle* toggle = popup.POSITION_TOGGLE(other)) toggle->isOn(true);
            // Read after the toggle is set, so that the candidate belongs to the newly chosen
            // position; it may be null, which prints as none.
            const PlayerCard* candidate = popup.CHANGE_CARD();
            out << "position change: " << ace.GetPlayerName() << " at " << GameUtil::GetDefensePositionName_Eng(from) << "; "
                << GameUtil::GetDefensePositionName_Eng(popup.SELECTED_POSITION()) << " chosen, candidate "
                << (candidate ? candidate->GetPlayerName() + " (overall " + std::to_string(candidate->GetOverAll()) + ")"
                              : std::string("none"))
                << "; closed by its button, nothing changed\n";
        }
        app::TapIn(popup.RECT_TR(), "InBox/CloseBtn");
    }
    if (!wait([&] { return !positions() && Screen() && ui->CURR_UI() == Screen(); }, "the position change failed",
              "the position change popup closed by its button"))
        return false;

    // The exit button: the screen closes and the team screen opens again.
    TapIn("Main/MainGroup/ExitBtn");
    // The team screen counts as back only when the customizing screen is gone and the team screen
    // is current, unlocked and has nothing pending.
    const auto back = [&] {
        TPUIGroup_TeamInfo* s = TeamScreen();
        return !Screen() && s && ui->CURR_UI() == s && !s->IsLocked() && !s->PENDING();
    };
    if (!wait(back, "leaving the customizing screen failed", "no team screen")) return false;
    out << "customizing: back on the team screen, page " << static_cast<int>(TeamScreen()->CUR_TEAMINFO_PAGE()) << "\n";
    return true;
}

}  // namespace ballpark::app
