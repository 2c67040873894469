// The top bar on the shipped template: the counts, the name and photo by the kind of sign-in, the
// rank display by rank, the menu, and the UI manager's helpers reaching it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LeagueManager.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/DataReadManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "net/GamePotManager.h"
#include "net/PublisherSdk.h"
#include "net/TAccountManager.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TPUIGroup_Topbar.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;

class TPUIGroup_TopbarTest : public UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_Point = 1234567;
        info.m_Cash = 0;
        info.m_Ball = 1000;
        info.m_TeamName = "Harbor Owls";
        ui->RegisterUIGroupClass(G::eTG_TOPBAR, [] { return std::make_unique<TPUIGroup_Topbar>(); });
        ui->AddUIGroup(G::eTG_TOPBAR);
        Frames(15);
    }
    std::string TextAt(const std::string& path) const {
        return At(upper, "UpperUIGroupTopbar/Root/" + path)->GetComponent<engine::Text>()->text();
    }
    bool ShownAt(const std::string& path) const {
        return At(upper, "UpperUIGroupTopbar/Root/" + path)->activeSelf();
    }
    // The state the animator at that path (under the template's root) plays on its first layer.
    std::string StateAt(const std::string& path, const std::vector<std::string>& states) const {
        auto* animator = At(upper, "UpperUIGroupTopbar" + path)->GetComponent<engine::Animator>();
        if (!animator) return "<no animator>";
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        for (const std::string& state : states)
            if (info.IsName(state)) return state;
        return "<other>";
    }
};

TEST_F(TPUIGroup_TopbarTest, CountsAreGroupedByThousandsAndTheNameIsTheTeams) {
    EXPECT_EQ(TextAt("MoneyGroup/GoldGroup/Text"), "1,234,567");
    EXPECT_EQ(TextAt("MoneyGroup/CashGroup/Text"), "0");
    EXPECT_EQ(TextAt("MyTeam/TrophyGroup/Text"), "1,000");
    EXPECT_EQ(TextAt("MyTeam/Text_Name"), "Harbor Owls");
    EXPECT_FALSE(ui->FindUIGroup(G::eTG_TOPBAR)->IsLocked());
    // The manager's refresh reads the account again.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 2500;
    ui->RefreshTopbarData();
    EXPECT_EQ(TextAt("MoneyGroup/CashGroup/Text"), "2,500");
}

// After a social sign-in the cached profile of the signed-in user gives the name and the photo;
// otherwise the team's name shows and no photo.
TEST_F(TPUIGroup_TopbarTest, ASocialSignInShowsTheCachedProfilesNameAndPhoto) {
    DataReadManager* facade = TINFO::data();
    ASSERT_NE(facade, nullptr);
    auto* publisher = facade->gameObject()->AddComponent<GamePotManager>();
    facade->m_GamePot = publisher;
    auto* sdk = dynamic_cast<LocalPublisherSdk*>(publisher->SDK());
    ASSERT_NE(sdk, nullptr);
    publisher->m_bReqTokenAuthFirstLogin = false;
    auto* pic = At(upper, "UpperUIGroupTopbar/Root/MyTeam/Photo/Pic")->GetComponent<engine::RawImage>();

    // Before a social sign-in a cached profile changes nothing.
    publisher->AddProfileData("", "Nobody");
    ui->RefreshTopbarData();
    EXPECT_EQ(TextAt("MyTeam/Text_Name"), "Harbor Owls");
    EXPECT_FALSE(pic->gameObject()->activeSelf());

    sdk->ScriptLogin(GAMEPOT_LOGIN_TYPE::FACEBOOK, LocalPublisherSdk::Outcome::Success,
                     {"member-2", "Jung", "", "", "", "fb-42"});
    publisher->ClickLoginButton(GAMEPOT_LOGIN_TYPE::FACEBOOK);
    // The login caches the user's own profile: its name, and the photo once it has arrived.
    auto photo = std::make_shared<engine::Texture2D>("pic", 128, 128);
    publisher->UpdateProfilePhoto("fb-42", photo);
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamName = "Renamed";
    ui->RefreshTopbarData();
    EXPECT_EQ(TextAt("MyTeam/Text_Name"), "Jung");
    EXPECT_TRUE(pic->gameObject()->activeSelf());
    EXPECT_EQ(pic->texture(), photo);
}

TEST_F(TPUIGroup_TopbarTest, TheRankDisplayShowsForOneToAHundredWithMedalsForTheTopThree) {
    R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
    struct Row {
        int32_t rank;
        bool shown;
        bool medal;
    };
    for (const Row& r : {Row{0, false, false}, Row{101, false, false}, Row{1, true, true}, Row{3, true, true},
                         Row{4, true, false}, Row{100, true, false}}) {
        R27_GLOBAL::LEAGUE_MANAGER()->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_RANK), r.rank);
        ui->RefreshTopbarData();
        EXPECT_EQ(ShownAt("MyTeam/OverallGroup/RankGroup"), r.shown) << r.rank;
        if (r.shown) {
            EXPECT_EQ(ShownAt("MyTeam/OverallGroup/RankGroup/Image"), r.medal) << r.rank;
        }
    }
    EXPECT_EQ(TPU_Resources::MedalOfRank(1), "badge_gold");
    EXPECT_EQ(TPU_Resources::MedalOfRank(2), "badge_silver");
    EXPECT_EQ(TPU_Resources::MedalOfRank(3), "badge_bronze");
}

// The shipped template's animators: the menu's (idle, in, out), the money's gains (coin, gem, back
// to idle once played) and the team's rank display (overall, rank).
TEST_F(TPUIGroup_TopbarTest, TheMenuGainAndRankAnimationsPlayOnTheTemplatesAnimators) {
    const std::vector<std::string> menu = {"Idle", "In", "Out"}, money = {"Idle", "Coin", "Gem"},
                                   team = {"Overall", "Rank"};
    EXPECT_EQ(StateAt("/Root", menu), "Idle");
    EXPECT_EQ(StateAt("/Root/MyTeam", team), "Overall");
    // An animator takes the state asked of it at its next step.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_MENU_OPEN));
    Frame();
    EXPECT_EQ(StateAt("/Root", menu), "In");
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_MENU_CLOSE));
    Frame();
    EXPECT_EQ(StateAt("/Root", menu), "Out");
    ui->PushUIEvent(UI_EVENT::eUE_TOPBAR_GET_GEM, 0);
    Frames(2);
    EXPECT_EQ(StateAt("/Root/MoneyGroup", money), "Gem");
    ui->PushUIEvent(UI_EVENT::eUE_TOPBAR_GET_GOLD, 0);
    Frames(2);
    EXPECT_EQ(StateAt("/Root/MoneyGroup", money), "Coin");
    Frames(60);  // the gain plays through
    EXPECT_EQ(StateAt("/Root/MoneyGroup", money), "Idle");
    EXPECT_EQ(StateAt("/Root", menu), "Idle");
    R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
    R27_GLOBAL::LEAGUE_MANAGER()->AddLeagueTeamRecord(static_cast<int32_t>(LEAGUE_TEAM_RECORD::E_RANK), 7);
    ui->RefreshTopbarData();
    Frame();
    EXPECT_EQ(StateAt("/Root/MyTeam", team), "Rank");
}

TEST_F(TPUIGroup_TopbarTest, TheMenuOpensAndClosesThroughTheManagerAndAGoneTopBarIsHarmless) {
    EXPECT_TRUE(ShownAt("MenuOpenBtn"));
    EXPECT_FALSE(ShownAt("MenuGroup"));
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_MENU_OPEN));
    EXPECT_FALSE(ShownAt("MenuOpenBtn"));
    EXPECT_TRUE(ShownAt("MenuCloseBtn"));
    EXPECT_TRUE(ShownAt("MenuGroup"));
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TOPBAR_MENU_CLOSE));
    EXPECT_TRUE(ShownAt("MenuOpenBtn"));
    EXPECT_FALSE(ShownAt("MenuGroup"));
    ui->SetTopbarUILock(true);
    EXPECT_TRUE(ui->FindUIGroup(G::eTG_TOPBAR)->IsLocked());

    ui->PushUIEvent(UI_EVENT::eUE_TOPBAR_DESTORY, 0);
    Frame();
    EXPECT_EQ(ui->TOPBAR(), nullptr);
    ui->RefreshTopbarData();
    ui->CloseTopbarMenu();
    ui->SetTopbarUILock(false);
}

}  // namespace
}  // namespace ballpark::test
