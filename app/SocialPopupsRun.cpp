#include "app/SocialPopupsRun.h"

#include <string>

#include "data/AchievementManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/social/TPUIGroup_AchievementPopup.h"
#include "ui/social/TPUIGroup_LeagueInfoPopup.h"

namespace ballpark::app {

namespace {

template <class Group>
Group* Find(TPUI_GROUP eGroup) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    return ui ? dynamic_cast<Group*>(ui->FindUIGroup(eGroup)) : nullptr;
}

// The shown reward slots of the league info popup: their counts, "-" for a hidden slot.
std::string Slots(const TPUIGroup_LeagueInfoPopup& popup) {
    std::string out;
    for (int i = 0; i < 5; ++i) {
        const std::string slot = "PrizeGroup/SubGroup" + std::to_string(i < 3 ? 0 : 1) + "/item_" + std::to_string(i);
        Transform* t = popup.RECT_TR()->Find(slot);
        Transform* count = t ? t->Find("item_cnt") : nullptr;
        const auto* text = count ? count->gameObject()->GetComponent<engine::Text>() : nullptr;
        out += (out.empty() ? "" : ", ") + (t && t->gameObject()->activeSelf() && text ? text->text() : std::string("-"));
    }
    return out;
}

}  // namespace

bool RunSocialPopups(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ui) return false;
    const auto popup = [&] { return ui->POPUP() && ui->POPUP()->IsShown(); };
    const auto closePopup = [&](const char* step) {
        if (!popup()) return;
        out << step << ": the popup says \"" << ui->POPUP()->NoticeText() << "\"\n";
        ui->POPUP()->ClosePopupCase();
    };
    const auto wait = [&](const std::function<bool()>& done, const char* failed) {
        return runUntil([&] { return done() || popup(); }, failed, "");
    };
    const auto inLobby = [&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN; };

    // The achievements popup: the honours from the server, then the achievements tab.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_ACHIEVEMENT));
    const AchievementManager* achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER();
    const auto honoured = [&] {
        auto* p = Find<TPUIGroup_AchievementPopup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP);
        return p && ui->CURR_UI() == p && !p->IsLocked() && achievements && achievements->IS_RECV_HONOR_DATA();
    };
    if (!wait(honoured, "the achievements popup failed")) return false;
    closePopup("achievements");
    if (auto* p = Find<TPUIGroup_AchievementPopup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP)) {
        out << "achievements: " << achievements->HONOR_RANK_LIST().size() << " honours on "
            << p->HONOR_FILLER()->GetItemCount() << " rows\n";
        ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_ACHIEVEMENT), true);
        out << "achievements: " << p->ACHIEVEMENT_FILLER()->GetItemCount() << " rows on the achievements tab\n";
    }
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACHIEVEMENT_CLOSE));
    if (!wait([&] { return inLobby() && !Find<TPUIGroup>(TPUI_GROUP::eTG_ACHIEVEMENT_POPUP); },
              "leaving the achievements popup failed"))
        return false;

    // The league info popup of the account's grade.
    const int grade = TINFO::ACCOUNT() ? TINFO::ACCOUNT()->LEAUGE_LEVEL() : 1;
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO), grade - 1);
    const auto infoShown = [&] {
        auto* p = Find<TPUIGroup_LeagueInfoPopup>(TPUI_GROUP::eTG_LEAGUE_INFO);
        return p && ui->CURR_UI() == p && !p->IsLocked();
    };
    if (!wait(infoShown, "the league info popup failed")) return false;
    if (auto* p = Find<TPUIGroup_LeagueInfoPopup>(TPUI_GROUP::eTG_LEAGUE_INFO))
        out << "league info: grade " << p->TARGET_GRADE() << ", rewards " << Slots(*p) << "\n";
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_LEAGUE_INFO_POPUP_CLOSE));
    if (!wait([&] { return inLobby() && !Find<TPUIGroup>(TPUI_GROUP::eTG_LEAGUE_INFO); }, "leaving the league info popup failed"))
        return false;
    out << "achievements and league info: back in the lobby\n";
    return true;
}

}  // namespace ballpark::app
