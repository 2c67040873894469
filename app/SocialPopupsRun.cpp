/*
 * Drives the lobby as a player would: a button code goes to the UI manager, a wait runs until the
 * wanted state or a popup appears, then the shown UI is read back as text and printed.
 * RunSocialPopups visits the achievements and league info popups and hands over to
 * RunLeagueAndEventPopups, which needs the lobby's main group to exist. Both go through Steps, so
 * a passed wait may mean that a popup came up instead, and groups are mostly looked up again
 * afterwards. The first wait that fails ends the visit with false, leaving the screens as they
 * are.
 */
#include "app/SocialPopupsRun.h"

#include <string>
#include <vector>

#include "app/ScreenGroups.h"
#include "app/PackContents.h"
#include "app/ScreenTaps.h"
#include "data/AchievementManager.h"
#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/lobby/TPUIGroup_Main.h"
#include "ui/social/AchievementItemContentFiller.h"
#include "ui/social/TPUIGroup_AchievementPopup.h"
#include "ui/social/TPUIGroup_EventRewardPopup.h"
#include "ui/social/TPUIGroup_EventStartPopup.h"
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"
#include "ui/social/TPUIGroup_LeagueSystemOpenInfoPopup.h"

namespace ballpark::app {

namespace {

// A challenge record's state while its run's reward waits.
constexpr std::uint8_t kRewardWaits = 2;

// The visit's waits: each ends early on the common popup a refused step shows, which ClosePopup
// prints and closes.
class Steps {
public:
    // Holds references only, so the manager, the stream and the runUntil function must outlive the
    // object; both visits keep it as a local.
    Steps(TPUIManager& ui, std::ostream& out, const RunUntil& runUntil) : m_UI(ui), m_Out(out), m_RunUntil(runUntil) {}
    bool Popup() const { return m_UI.POPUP() && m_UI.POPUP()->IsShown(); }
    // Does nothing when no popup is shown, so it can be called after a wait without a test. The
    // text is read before the close, while the popup still shows it.
    void ClosePopup(const char* step) {
        if (!Popup()) return;
        m_Out << step << ": the popup says \"" << m_UI.POPUP()->NoticeText() << "\"\n";
        m_UI.POPUP()->ClosePopupCase();
    }
    // True means done or interrupted by a popup, not that the step succeeded. A popup left open
    // satisfies every later wait at once, which is why it is closed between steps. The step's own
    // condition is evaluated first, so a condition that counts its calls advances on each check.
    bool Wait(const std::function<bool()>& done, const char* failed) const {
        return m_RunUntil([&] { return done() || Popup(); }, failed, "neither the step's end nor a popup");
    }

private:
    TPUIManager& m_UI;
    std::ostream& m_Out;
    const RunUntil& m_RunUntil;
};

// The shown reward slots of the league info popup: their counts, "-" for a hidden slot.
std::string Slots(const TPUIGroup_LeagueInfoPopup& popup) {
    std::string out;
    // The five slots lie in two subgroups, but their numbers run on: slots 0 to 2 are in
    // SubGroup0, 3 and 4 in SubGroup1, so slot 3 is PrizeGroup/SubGroup1/item_3.
    for (int i = 0; i < 5; ++i) {
        const std::string slot = "PrizeGroup/SubGroup" + std::to_string(i < 3 ? 0 : 1) + "/item_" + std::to_string(i);
        Transform* t = popup.RECT_TR()->Find(slot);
        Transform* count = t ? t->Find("item_cnt") : nullptr;
        const auto* text = count ? count->gameObject()->GetComponent<engine::Text>() : nullptr;
        // A slot that is missing, switched off or without a count text still takes its place as a
        // dash, so the position in the line tells the slot.
        out += (out.empty() ? "" : ", ") + (t && t->gameObject()->activeSelf() && text ? text->text() : std::string("-"));
    }
    return out;
}

// The achievement list's rows: each id with its count, "main" for a category's main row.
std::string RowsOf(AchievementItemContentFiller& rows) {
    std::string out;
    // Each row starts with a space, so the result can follow a colon directly, and a comma comes
    // after each row but the last. A main row with id 7, count 3 and goal 10, followed by its
    // step, reads " 7 main 3/10, 7 3/10". An empty list gives an empty string.
    for (int32_t i = 0; i < rows.GetItemCount(); ++i) {
        const AchievementData* a = rows.GetItem(i);
        out += " " + std::to_string(a->m_UID) + (a->IsMainSlot ? " main " : " ") + std::to_string(a->m_NowCount) + "/" +
               std::to_string(a->m_GoalCount) + (i + 1 < rows.GetItemCount() ? "," : "");
    }
    return out;
}

// The event reward popup's rows: wins, cards and gold of each, then the time left.
std::string RewardRows(const TPUIGroup_EventRewardPopup& popup) {
    std::string out;
    for (std::size_t i = 0; i < TPUIGroup_EventRewardPopup::kRows; ++i) {
        // The last row is the top prize, which has a box of its own. The others sit two to a
        // subgroup with running numbers: row 3 is under SubGroup1/Prize3, since 3 / 2 is 1.
        const std::string row = i + 1 < TPUIGroup_EventRewardPopup::kRows
                                    ? "InBox/PrizeGroup/SubGroup" + std::to_string(i / 2) + "/Prize" + std::to_string(i) + "/"
                                    : std::string("InBox/TopPrizeGroup/RewardBox/");
        out += (out.empty() ? "" : "; ") + TextAt(popup.RECT_TR(), row + "Text_Num") + " wins " +
               TextAt(popup.RECT_TR(), row + "CardGroup/Text_Card") + " " + TextAt(popup.RECT_TR(), row + "GoldGroup/Text_Gold");
    }
    return out + "; " + TextAt(popup.RECT_TR(), "InBox/EndTimeGroup/Text");
}

// The event start popup's view: its title, the prize shown (the league's top prize, or the user's
// result: wins, gold and cards) and the button groups shown.
std::string StartView(const TPUIGroup_EventStartPopup& popup) {
    std::string buttons;
    // Lists the indexes of the active groups: with groups 0 and 2 active the text is "0 2". A
    // group the template lacks is passed over.
    for (std::size_t i = 0; i < TPUIGroup_EventStartPopup::kButtonGroups; ++i) {
        Transform* t = popup.RECT_TR()->Find("TitleGroup/Btn_Type" + std::to_string(i));
        if (t && t->gameObject()->activeSelf()) buttons += (buttons.empty() ? "" : " ") + std::to_string(i);
    }
    Transform* mine = popup.RECT_TR()->Find("TitleGroup/MyPrizeGroup");
    // Tested through the whole hierarchy, so a result group whose parent is switched off counts as
    // hidden and the top prize is read instead.
    const bool bMine = mine && mine->gameObject()->activeInHierarchy();
    const std::string group = bMine ? "TitleGroup/MyPrizeGroup/" : "TitleGroup/TopPrizeGroup/";
    std::string prize = (bMine ? "my prize " : "top prize ") + TextAt(popup.RECT_TR(), group + "WinGroup/Text_Num") + " wins " +
                        TextAt(popup.RECT_TR(), group + "RewardGroup/RewardGold/Text");
    // The card count is read from the user's own prize group only; the top prize is described by
    // wins and gold.
    if (bMine) prize += " " + TextAt(popup.RECT_TR(), group + "RewardGroup/RewardCard/Text");
    const std::string title = TextAt(popup.RECT_TR(), "TitleGroup/Text_Title");
    // A joined league's popup is left as the template has it.
    if (title.empty()) return "the template's texts, buttons " + (buttons.empty() ? std::string("none") : buttons);
    return "\"" + title + "\", " + prize + ", buttons " + (buttons.empty() ? "none" : buttons);
}

}  // namespace

bool RunSocialPopups(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    Steps steps(*ui, out, runUntil);
    // Tells which group is current, not whether a popup's group has gone, so the leaving waits
    // below test both.
    const auto inLobby = [&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN; };

    // The achievements popup: the honours from the server, then the achievements tab.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_ACHIEVEMENT));
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    // Looks the group up on each check, because it need not exist yet right after the press. Being
    // unlocked is not enough: the honour data must have arrived too, or the count printed below
    // would be that of an unfilled list.
    const auto honoured = [&] {
        auto* p = FindGroup<TPUIGroup_AchievementPopup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP);
        return p && ui->CURR_UI() == p && !p->IsLocked() && achievements && achievements->IS_RECV_HONOR_DATA();
    };
    if (!steps.Wait(honoured, "the achievements popup failed")) return false;
    // Closed before going on, or the reward wait and the leaving wait would end at once on this
    // same popup.
    steps.ClosePopup("achievements");
    if (auto* p = FindGroup<TPUIGroup_AchievementPopup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP)) {
        out << "achievements: " << achievements->HONOR_RANK_LIST().size() << " honours on "
            << p->HONOR_FILLER()->GetItemCount() << " rows\n";
        ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_ACHIEVEMENT), true);
        // The rows are read straight after the tab change with no wait between, so this relies on
        // OnValueChange filling the list before it returns. The same holds for the expanded
        // category below.
        AchievementItemContentFiller* rows = p->ACHIEVEMENT_FILLER();
        out << "achievements: " << rows->GetItemCount() << " rows on the achievements tab\n";
        // The first category expanded: its main row, that row again as a step, then its steps; the
        // step whose reward waits is claimed.
        ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_SELECT_MAINSLOT), int32_t{0});
        out << "achievements: the first category expanded:" << RowsOf(*rows) << "\n";
        // -1 stands for no row found. The loop stops at the first match, and main rows are skipped
        // because they only repeat a step that has a row of its own.
        int32_t waiting = -1;
        for (int32_t i = 0; waiting < 0 && i < rows->GetItemCount(); ++i)
            if (const AchievementData* a = rows->GetItem(i); !a->IsMainSlot && a->IsComplete && !a->IsRewardRecv) waiting = i;
        if (waiting >= 0) {
            // The id is copied before the claim, since the row index is not sure to name the same
            // achievement once the list has changed.
            const std::uint32_t claimed = rows->GetItem(waiting)->m_UID;
            ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_SELECT_REWARD), waiting);
            // The popup's lock is the only sign awaited here. Gold and gems are read from the
            // account after it, so the line shows the balance as it stands once the wait has
            // ended.
            if (!steps.Wait([&] { return !p->IsLocked(); }, "the achievement reward failed")) return false;
            steps.ClosePopup("achievement reward");
            out << "achievements: achievement " << claimed << " claimed, " << TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point
                << " gold, " << TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash << " gems:" << RowsOf(*rows) << "\n";
        }
    }
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_CLOSE));
    // Both conditions are needed: the main group must be current again and the popup's group gone.
    // The base type is enough for the lookup, as only its absence matters.
    if (!steps.Wait([&] { return inLobby() && !FindGroup<TPUIGroup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP); },
              "leaving the achievements popup failed"))
        return false;

    // The league info popup of the account's grade.
    const int grade = TINFO::ACCOUNT() ? TINFO::ACCOUNT()->LEAUGE_LEVEL() : 1;
    // The button takes a position counted from zero while grades count from one, so grade 3 is
    // sent as 2. Without an account grade 1 is asked for, which is position 0.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO), grade - 1);
    const auto infoShown = [&] {
        auto* p = FindGroup<TPUIGroup_LeagueInfoPopup>(TPUI_GROUP::eTG_LEAGUE_INFO);
        return p && ui->CURR_UI() == p && !p->IsLocked();
    };
    if (!steps.Wait(infoShown, "the league info popup failed")) return false;
    if (auto* p = FindGroup<TPUIGroup_LeagueInfoPopup>(TPUI_GROUP::eTG_LEAGUE_INFO))
        out << "league info: grade " << p->TARGET_GRADE() << ", rewards " << Slots(*p) << "\n";
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_LEAGUE_INFO_POPUP_CLOSE));
    if (!steps.Wait([&] { return inLobby() && !FindGroup<TPUIGroup>(TPUI_GROUP::eTG_LEAGUE_INFO); }, "leaving the league info popup failed"))
        return false;
    out << "achievements and league info: back in the lobby\n";
    // The second half runs only once the lobby is current again, and its result becomes the result
    // of the whole visit.
    return RunLeagueAndEventPopups(out, runUntil);
}

// The lobby pointer taken at the start is used to the end, also after the pack screen, so the main
// group must stay alive throughout. Without it nothing is pressed and the result is false.
bool RunLeagueAndEventPopups(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    auto* lobby = FindGroup<TPUIGroup_Main>(TPUI_GROUP::eTG_MAIN);
    if (!ui || !lobby) return false;
    using L = TPUIGroup_Main::MATCH_LIST_TYPE;
    Steps steps(*ui, out, runUntil);
    const auto press = [&](BTC_TYPE button) { ui->OnClick(static_cast<int32_t>(button)); };
    const auto listed = [&](L list) { return lobby->CURRENT_MATCH_LIST_TYPE() == list; };
    // Builds a condition for Wait. The returned lambda copies the group and the manager pointer,
    // because it outlives this call and a reference to the parameter would dangle.
    const auto gone = [&](TPUI_GROUP group) { return [ui, group] { return ui->FindUIGroup(group) == nullptr; }; };

    // The league list, pressed on the lobby's carousel: a pending league change would open the
    // up-down popup here; the change comes only from a real-time league match, which this road
    // does not play.
    lobby->MainLobbyList().ForceSelect(1);
    // The press carries no index, so the carousel entry has to be selected before it.
    press(BTC_TYPE::eBTC_MAINS_LOBBY);
    if (!steps.Wait([&] { return listed(L::E_LEAGUE); }, "the league list failed")) return false;
    const TAccountManager* account = TINFO::ACCOUNT();
    out << "league list: opened; "
        << (account && account->LEAGUE_LEVEL_VAR() != 0 ? "a league change is pending"
                                                        : "no league change pending, so no up-down popup")
        << "\n";
    // A nonzero value means a change is pending and the popup is then required: its absence fails
    // the visit. It must also be gone before the guide button is pressed.
    if (account && account->LEAGUE_LEVEL_VAR() != 0) {
        if (!steps.Wait([&] { return ui->FindUIGroup(TPUI_GROUP::eTG_LEGUE_UPDOWN_POPUP) != nullptr; }, "the up-down popup failed"))
            return false;
        out << "up-down popup: shown for a change of " << account->LEAGUE_LEVEL_VAR() << "\n";
        press(BTC_TYPE::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE);
        if (!steps.Wait(gone(TPUI_GROUP::eTG_LEGUE_UPDOWN_POPUP), "leaving the up-down popup failed")) return false;
    }

    // The guide button of the first grade up to the highest reached that opens a play system.
    LeagueInfoManager* info = TINFO::league_info();
    // Zero can mean "none" because grades start at 1. If the highest grade is 4 and only grade 3
    // opens a system, the loop stops with 3 and the button is sent 2. Without league info the loop
    // never runs and the inert branch reports grade 0.
    int guide = 0;
    for (int grade = 1; info && guide == 0 && grade <= info->MaxLegueLevel(); ++grade)
        if (info->IsAnySystemOpen(grade)) guide = grade;
    if (guide == 0) {
        out << "league systems: no play system opens up to grade " << (info ? int{info->MaxLegueLevel()} : 0)
            << ", so the guide buttons are inert\n";
    } else {
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_LEAGUE_GUIDE), guide - 1);
        // A lookup rather than a stored pointer, so the leaving check does not depend on a popup
        // that has been closed.
        const auto systems = [&] { return FindGroup<TPUIGroup_LeagueSystemOpenInfoPopup>(TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO); };
        if (!steps.Wait([&] { return systems() && ui->CURR_UI() == systems() && !systems()->IsLocked(); },
                  "the league system-open popup failed"))
            return false;
        // Pages count from zero inside and from one in the text: page 0 of 3 prints as "page 1 of
        // 3". The page is read right after each arrow press, so the turn has to take effect within
        // the press.
        out << "league systems: grade " << guide << ", page " << systems()->PAGE() + 1 << " of " << systems()->PAGE_COUNT();
        press(BTC_TYPE::eBTC_LEAGUE_SYSTEM_INFO_LEFT);
        out << ", left to page " << systems()->PAGE() + 1;
        press(BTC_TYPE::eBTC_LEAGUE_SYSTEM_INFO_RIGHT);
        out << ", right to page " << systems()->PAGE() + 1 << "\n";
        press(BTC_TYPE::eBTC_LEAGUE_SYSTEM_INFO_POPUP_CLOSE);
        // The second pair of parentheses matters: gone() only builds the condition, and the extra
        // call evaluates it here.
        if (!steps.Wait([&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && gone(TPUI_GROUP::eTG_LEAGUE_SYSTEM_OPEN_INFO)(); },
                  "leaving the league system-open popup failed"))
            return false;
    }

    // The event lobby, which offers a past event's waiting reward on the start popup; its claim
    // opens the pack screen, revealed by taps, which returns to the lobby. Then the running challenge
    // event's first league: its reward table, then each league's start popup: a finished run's
    // result, closed, and the first league's entry with the join, which closes the popup whatever
    // the server answers.
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    // The league manager may be null; the two branches below each test it before use. The popup is
    // looked up afresh each time, as it opens and closes several times in this visit.
    const auto start = [&] { return FindGroup<TPUIGroup_EventStartPopup>(TPUI_GROUP::eTG_EVENT_START); };
    const auto startShown = [&] { return start() && !start()->IsLocked(); };
    press(BTC_TYPE::eBTC_MAINS_EVENT);
    if (!steps.Wait([&] { return listed(L::E_EVENT_LOBBY); }, "the event lobby failed")) return false;
    if (const LAST_EVENT_LEAGUE_REWARD_INFO* past = league ? league->GetEventLeagueRewardInfo() : nullptr) {
        // Copied now because the claim may change or drop the record behind the pointer; after the
        // press only this number is used.
        const int pastLeague = static_cast<int>(past->m_LeagueID);
        if (!steps.Wait(startShown, "the past event's reward popup failed")) return false;
        out << "event start: a past event's reward, league " << pastLeague << ": " << StartView(*start()) << "\n";
        press(BTC_TYPE::eBTC_EVENT_START_POPUP_REWARD);
        if (!steps.Wait([&] { return ui->OPEN_PACK() != nullptr; }, "the past event's reward claim failed")) return false;
        int taps = 0;
        // The claim is over only when the main group is current and both the pack screen and the
        // start popup are gone; testing the group alone could pass while one of them is still
        // closing.
        const auto back = [&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !ui->OPEN_PACK() && !start(); };
        // Ends on the return, on a popup or after 40 taps. Only real taps count: while the pack
        // screen is locked the loop waits without using up the limit.
        while (!back() && !steps.Popup() && taps < 40) {
            if (TPUIGroup* pack = ui->OPEN_PACK(); pack && !pack->IsLocked()) {
                ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_OPEN_PACK_CLICK));
                ++taps;
            }
            int frames = 0;
            // Spaces the taps: the counter gives 0 and 1 on the first two checks, which fail, and
            // 2 on the third, which passes. The result is ignored because the loop's own condition
            // decides when to stop.
            steps.Wait([&] { return frames++ >= 2; }, "the pack screen failed");
        }
        // A popup that ended the loop must be closed first, or the next wait would pass on it
        // without the lobby being back. That wait also covers a screen still closing after the
        // last tap.
        steps.ClosePopup("past event's reward");
        if (!steps.Wait(back, "the pack screen failed")) return false;
        // Asked again after the claim, since more than one past reward can wait; a further one is
        // reported, not claimed.
        const LAST_EVENT_LEAGUE_REWARD_INFO* next = league->GetEventLeagueRewardInfo();
        out << "event reward: league " << pastLeague << "'s reward claimed through the pack screen (" << taps
            << " taps): " << PackContents() << "; " << (next ? "another past reward waits" : "no past reward waits") << "\n";
        // The return need not land on the event lobby's list, so the button is pressed again only
        // when another list is showing.
        if (!listed(L::E_EVENT_LOBBY)) press(BTC_TYPE::eBTC_MAINS_EVENT);
        if (!steps.Wait([&] { return listed(L::E_EVENT_LOBBY); }, "the event lobby failed")) return false;
    } else {
        out << "events: no past event's reward waits\n";
    }
    if (!league || !league->IsProgressEventLeague()) {
        out << "events: no event runs, so the event popups stay closed\n";
    } else {
        press(BTC_TYPE::eBTC_MAINS_EVENT_LEAGUE_ENTER);
        if (!steps.Wait([&] { return listed(L::E_EVENT); }, "the event list failed")) return false;
        // Position 0 is chosen before the info button, which carries no league of its own.
        lobby->EventMatchUpList().ForceSelect(0);
        press(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_EVENT_INFO);
        const auto reward = [&] { return FindGroup<TPUIGroup_EventRewardPopup>(TPUI_GROUP::eTG_EVENT_REWARD); };
        if (!steps.Wait([&] { return reward() && !reward()->IsLocked(); }, "the event reward popup failed")) return false;
        out << "event rewards: league " << static_cast<int>(league->SELECTED_EVENT_LEAGUE_ID()) << ": " << RewardRows(*reward())
            << "\n";
        press(BTC_TYPE::eBTC_EVENT_REWARD_POPUP_CLOSE);
        if (!steps.Wait(gone(TPUI_GROUP::eTG_EVENT_REWARD), "leaving the event reward popup failed")) return false;

        // A finished run whose reward waits shows its result; the popup is closed, the reward kept.
        const std::vector<CHALLENGE_LEAGUE_DATA> runs = league->ChallengeLeagueList();
        for (const CHALLENGE_LEAGUE_DATA& run : runs) {
            // League ids count from one and list positions from zero, so league 3 is selected as
            // 2. An id of 0 would give position -1 and is skipped along with runs in other states.
            if (run.m_LeagueState != kRewardWaits || run.m_LeagueID < 1) continue;
            lobby->EventMatchUpList().ForceSelect(static_cast<int32_t>(run.m_LeagueID) - 1);
            press(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_EVENT_JOIN);
            if (!steps.Wait(startShown, "the event start popup failed")) return false;
            out << "event start: league " << static_cast<int>(league->SELECTED_EVENT_LEAGUE_ID()) << ", a finished run of "
                << static_cast<int>(run.m_ClearLevel) << " wins: " << StartView(*start()) << "\n";
            press(BTC_TYPE::eBTC_EVENT_START_POPUP_CLOSE);
            // The popup has to be gone before the next press, or the following startShown wait
            // would pass on the old one and print the wrong league.
            if (!steps.Wait(gone(TPUI_GROUP::eTG_EVENT_START), "leaving the event start popup failed")) return false;
        }

        // The loop above may have left another league selected, so the first is chosen again
        // before the join.
        lobby->EventMatchUpList().ForceSelect(0);
        press(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_EVENT_JOIN);
        if (!steps.Wait(startShown, "the event start popup failed")) return false;
        out << "event start: league " << static_cast<int>(league->SELECTED_EVENT_LEAGUE_ID()) << ": " << StartView(*start())
            << "\n";
        press(BTC_TYPE::eBTC_EVENT_START_POPUP_JOIN);
        // Waits for the popup to close, not for success. A refusal shows as a popup, closed next,
        // and the record looked up afterwards tells whether the league was joined.
        if (!steps.Wait(gone(TPUI_GROUP::eTG_EVENT_START), "the event join failed")) return false;
        steps.ClosePopup("event join");
        const CHALLENGE_LEAGUE_DATA* joined = league->GetChallengeLeagueData(league->SELECTED_EVENT_LEAGUE_ID());
        out << "event join: " << (joined ? "joined, state " + std::to_string(joined->m_LeagueState) : std::string("not joined"))
            << "; the popup closed\n";
    }
    // Pressed on every path, also when no event runs, so the visit ends on the same list each
    // time.
    press(BTC_TYPE::eBTC_MAINS_HOME);
    if (!steps.Wait([&] { return listed(L::E_LOBBY) && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN; }, "the lobby's home failed"))
        return false;
    out << "league and event popups: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
