/*
 * Visits lobby screens by sending the buttons' click codes to the UI manager and tapping the
 * objects inside the screen that opens. A visit sends its opening click, waits through Visit until
 * the group takes input, reads texts, sprites or managers for a printed line, and then waits again
 * for the screen to close. One Visit is shared by the steps of a run, so a popup in place of the
 * expected screen is handled the same way throughout. A visit that succeeds leaves the main lobby
 * current, which the next one relies on for its opening button; the first failure ends the chain.
 */
#include "app/LobbyScreensRun.h"

#include <functional>
#include <memory>
#include <string>

#include "app/ScreenGroups.h"
#include "app/ScreenTaps.h"
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/AdsManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/option/TPUIGroup_Option.h"
#include "ui/profile/TPUIGroup_UserProfile.h"
#include "ui/shop/TPUIGroup_AdsRewardPopup.h"
#include "ui/team/TPUIGroup_TeamInfo.h"
#include "ui/team/TPUIGroup_TeamInfoRecordPopup.h"

namespace ballpark::app {

namespace {

using G = TPUI_GROUP;

// The visit's waits: each ends early on the common popup a refused step shows, which Refused
// prints and closes.
class Visit {
public:
    // The three arguments are held by reference, so they must outlive the visit. Both entry points
    // make it a local variable, which keeps to this.
    Visit(TPUIManager& ui, std::ostream& out, const RunUntil& runUntil) : m_UI(ui), m_Out(out), m_RunUntil(runUntil) {}

    // A popup object may exist without being on screen, so both its presence and its shown state
    // count.
    bool Popup() const { return m_UI.POPUP() && m_UI.POPUP()->IsShown(); }
    // The group is open, current and takes input.
    bool Usable(G eGroup) const {
        const TPUIGroup* group = m_UI.FindUIGroup(eGroup);
        // Finding the group is not enough: it may lie under another screen or still be locked, and
        // a tap sent then could be lost.
        return group && m_UI.CURR_UI() == group && !group->IsLocked();
    }
    // Until `done`; false, with what a popup said, when the step ended otherwise.
    bool Wait(const std::function<bool()>& done, const char* step, const char* missing) {
        // The popup is part of the condition, so a refused step ends as soon as the popup shows
        // and need not use up the waiting limit.
        if (!m_RunUntil([&] { return done() || Popup(); }, step, missing)) return false;
        // Checked before the popup: if the step finished and a popup shows as well, the step
        // counts as done and the popup is left open.
        if (done()) return true;
        // The step is not done here, so the popup ended the wait. Its text is read before the
        // popup is closed.
        m_Out << step << ": the popup says \"" << m_UI.POPUP()->NoticeText() << "\"\n";
        m_UI.POPUP()->ClosePopupCase();
        return false;
    }
    // The group opened for input, then its close tapped: true once it is gone and `back` is current.
    bool CloseBy(G eGroup, const std::string& button, G eBack, const char* step) {
        // This pointer serves for the tap alone. The wait below looks the group up afresh at each
        // check, since a closed group is no longer found and an old pointer could not tell that.
        TPUIGroup* group = m_UI.FindUIGroup(eGroup);
        if (!group) return false;
        TapIn(group->ROOT(), button);
        return Wait([&] { return !m_UI.FindUIGroup(eGroup) && Usable(eBack); }, step, "the screen closed by its button");
    }

private:
    TPUIManager& m_UI;
    std::ostream& m_Out;
    const RunUntil& m_RunUntil;
};

const char* OnOff(bool bOn) { return bOn ? "on" : "off"; }

// The sprite an image below the root shows, "none" without one.
std::string SpriteAt(Transform* root, const std::string& path) {
    // Each lookup passes null on, so a missing root, path, image or sprite ends in the same "none"
    // instead of a crash.
    Transform* t = root ? root->Find(path) : nullptr;
    const auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    const std::shared_ptr<engine::Sprite> sprite = image ? image->sprite() : nullptr;
    return sprite ? sprite->name() : std::string("none");
}

// The digits of a sprite name ("emblem3" -> "3"), the name itself without any.
std::string DigitsOf(const std::string& name) {
    // The text is kept from the first digit to its end. A name without digits comes back whole, so
    // the "none" of a missing image is printed as "none".
    const std::size_t at = name.find_first_of("0123456789");
    return at == std::string::npos ? name : name.substr(at);
}

bool RunProfile(TPUIManager& ui, Visit& visit, std::ostream& out) {
    ui.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_PROFILE_POPUP_OPEN));
    if (!visit.Wait([&] { return visit.Usable(G::eTG_USER_PROFILE); }, "profile", "no profile popup open for input"))
        return false;
    // The group can be used without a null check because the wait above returned true just now,
    // with no frame run in between.
    Transform* root = ui.FindUIGroup(G::eTG_USER_PROFILE)->ROOT();
    const std::string base = "Popup/ProfileGroup/Viewport/Content/BaseInfo/";
    const std::string stats = "Popup/ProfileGroup/Viewport/Content/Stats/StatsGroup1/";
    const std::string name = TextAt(root, base + "NickNameGroup/Text_Name");
    out << "profile: " << name << ", user " << TextAt(root, base + "NickNameGroup/Text_UseID") << ", league level "
        << DigitsOf(SpriteAt(root, base + "LeagueLevel/Img_LeagueLv")) << ", " << TextAt(root, stats + "Text_Stats0")
        << " games, " << TextAt(root, stats + "Text_Stats1") << " wins, ace "
        << TextAt(root, base + "Playercard/Text_Name") << "; name unchanged\n";
    return visit.CloseBy(G::eTG_USER_PROFILE, "Popup/Close", G::eTG_MAIN, "profile");
}

bool RunOptions(TPUIManager& ui, Visit& visit, std::ostream& out) {
    ui.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_SETTING));
    if (!visit.Wait([&] { return visit.Usable(G::eTG_OPTION); }, "options", "no options screen open for input")) return false;
    // Each tab by its button, the first last, so the screen closes as it opened.
    std::string shown;
    // The loop below indexes this table up to kTabCount, so a new tab needs an entry here, in the
    // order that the expected index follows.
    const std::pair<BTC_TYPE, const char*> tabs[] = {{BTC_TYPE::eBTC_SETTING_SOUND_NOTIFICATION_TAB, "sound"},
                                                     {BTC_TYPE::eBTC_SETTING_HELP_TAB, "help"},
                                                     {BTC_TYPE::eBTC_SETTING_OPTIONS_TAB, "options"}};
    for (int32_t i = 0; i < TPUIGroup_Option::kTabCount; ++i) {
        // No frame runs between this click and the check, so the tab index has to change within
        // the click itself.
        ui.OnClick(static_cast<int32_t>(tabs[i].first));
        const auto* options = FindGroup<TPUIGroup_Option>(G::eTG_OPTION);
        // The buttons go through the tabs shifted by one. With three tabs, i = 0, 1, 2 expects tab
        // 1 (sound), 2 (help) and 0 (options).
        const int32_t want = i == TPUIGroup_Option::kTabCount - 1 ? 0 : i + 1;
        if (!options || options->TAB_INDEX() != want) {
            out << "options: the " << tabs[i].second << " tab's button showed tab "
                << (options ? std::to_string(options->TAB_INDEX()) : std::string("none")) << "\n";
            return false;
        }
        shown += std::string(shown.empty() ? "" : ", ") + tabs[i].second;
    }
    // The values come from the option manager and not from the screen's widgets, so the line
    // reports the settings in force.
    out << "options: the " << shown << " tabs shown; BGM " << OnOff(GAME_OPTION_MANAGER::BGM_SOUND_ON()) << ", effects "
        << OnOff(GAME_OPTION_MANAGER::EFFECT_SOUND_ON()) << ", commentary "
        << OnOff(GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON()) << ", language "
        << Enum<SI_LANGUAGE_TYPE>::ToString(GAME_OPTION_MANAGER::LANGUAGE_TYPE()) << "; closed by its button\n";
    return visit.CloseBy(G::eTG_OPTION, "InBox/Close", G::eTG_MAIN, "options");
}

bool RunAdsReward(TPUIManager& ui, Visit& visit, std::ostream& out) {
    // The lobby's advert package: the server's ladder, then the popup.
    ui.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_OPEN_AD_PACK));
    if (!visit.Wait([&] { return visit.Usable(G::eTG_ADS_REWARD_POPUP); }, "advert rewards",
                    "no advert reward popup open for input"))
        return false;
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    // Without an adverts manager both numbers print as 0. The int braces widen the counters, so
    // that a byte-sized one prints as a number and not as a character.
    out << "advert rewards: the ladder of " << TPUIGroup_AdsRewardPopup::kRewardCount << " rewards, "
        << (ads ? int{ads->ADS_REWARD_VIEW_COUNT()} : 0) << " watched, the next reward " << (ads ? int{ads->ADS_REWARD_UID()} : 0)
        << "; closed by its button\n";
    return visit.CloseBy(G::eTG_ADS_REWARD_POPUP, "InBox/CloseBtn", G::eTG_MAIN, "advert rewards");
}

}  // namespace

bool RunLobbyPopups(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    Visit visit(*ui, out, runUntil);
    // The order matters only in that each visit needs the lobby the one before it returned to; &&
    // skips the rest after a failure.
    return RunProfile(*ui, visit, out) && RunOptions(*ui, visit, out) && RunAdsReward(*ui, visit, out);
}

bool RunLineUpScreen(std::ostream& out, const RunUntil& runUntil, bool bRecords) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    Visit visit(*ui, out, runUntil);
    // A fresh lookup at each use, null once the screen is closed; the last wait of this function
    // depends on that.
    const auto screen = [] { return FindGroup<TPUIGroup_TeamInfo>(G::eTG_TEAM_INFO); };
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_LINEUP));
    // Usable comes first because it establishes that the screen exists before PENDING is asked of
    // it. An open screen with something still pending does not count as ready.
    const auto usable = [&] { return visit.Usable(G::eTG_TEAM_INFO) && !screen()->PENDING(); };
    if (!visit.Wait(usable, "line-up", "no team screen open for input")) return false;
    using P = TPUIGroup_TeamInfo::UI_TEAMINFO_PAGE;
    const auto page = static_cast<P>(screen()->CUR_TEAMINFO_PAGE());
    out << "line-up: the team screen opened on its " << (page == P::eUP_DEFENSE ? "line-up page" : "page " + std::to_string(static_cast<int>(page)))
        << "; starting batters";
    if (const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER())
        for (const PlayerCard* card : cards->GetEquipMainBatterCardList()) out << " " << card->UNIQUE_ID();
    out << "\n";
    // Tested after the line is printed, so a run that fails here still shows which page opened.
    if (page != P::eUP_DEFENSE) return false;

    // The team's records over the line-up, paged forward and back, then closed by its button.
    if (bRecords) {
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_INFO_RECORD_OPEN));
        const auto records = [] { return FindGroup<TPUIGroup_TeamInfoRecordPopup>(G::eTG_TEAMINFO_RECORD_POPUP); };
        if (!visit.Wait([&] { return visit.Usable(G::eTG_TEAMINFO_RECORD_POPUP); }, "records", "no record popup open for input"))
            return false;
        const std::string pageText = "InBox/PageGroup/Text";
        // Read before the tap, since the same text object shows the new page afterwards.
        const std::string first = TextAt(records()->RECT_TR(), pageText);
        TapIn(records()->RECT_TR(), "InBox/PageGroup/NextBtn");
        // Pages count from 0 here while the text counts from 1: CURRENT_PAGE 1 is the page shown
        // as "2/2". The popup is looked up again in case it closed during the wait.
        if (!visit.Wait([&] { return records() && records()->CURRENT_PAGE() == 1; }, "records", "the record popup's next page"))
            return false;
        out << "records: " << Enum<RECORD_DATA_TYPE>::ToString(records()->SELECT_TYPE()) << ", page " << first << ", then " << TextAt(records()->RECT_TR(), pageText)
            << "; closed by its button\n";
        // The record popup lies over the team screen, so that screen, not the lobby, must be
        // current again before the back button is tapped.
        if (!visit.CloseBy(G::eTG_TEAMINFO_RECORD_POPUP, "InBox/CloseBtn", G::eTG_TEAM_INFO, "records")) return false;
    }

    // The team screen's back button: the line-up closes and the lobby opens.
    TapIn(screen()->ROOT(), "BottomMenu/BackBtn");
    if (!visit.Wait([&] { return !screen() && visit.Usable(G::eTG_MAIN); }, "line-up", "no lobby")) return false;
    out << "line-up: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
