// The stadium of a match: the field template by stadium number with its scoreboard anchor and display
// views, the seat table the crowd loads, the dugouts switching the crowd on and off, and templates
// that fail to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "presentation/GroundManager.h"
#include "presentation/stadium/ScoreBoard3D.h"
#include "presentation/stadium/CrowdFixture.h"
#include "presentation/stadium/DugoutGroup.h"
#include "presentation/stadium/StadiumTemplate.h"

namespace ballpark {
namespace {

class GroundManagerTest : public test::CrowdFixture {
protected:
    void SetUp() override {
        CrowdFixture::SetUp();
        StadiumTemplate::AddBuiltIn(nullptr);
        GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
        GAME_OPTION_MANAGER::USE_DUGOUT(true);
        // Seat table 10000 has one seat, 10001 two.
        AddTable("TBL/SICrowdGroupTBL_10000", Blocks() + Seat(0, 1, 2, 3));
        AddTable("TBL/SICrowdGroupTBL_10001", Blocks() + Seat(0, 1, 2, 3) + Seat(1, 4, 5, 6));
        TINFO::CROWD_MANAGER(MakeCrowd(1));
    }
    void TearDown() override {
        GAME_OPTION_MANAGER::USE_DUGOUT(true);
        CrowdFixture::TearDown();
    }

    GroundManager ground;
};

TEST_F(GroundManagerTest, TheStadiumNumberChoosesFieldSeatsAndDisplay) {
    struct Case {
        uint32_t number;
        const char* name;
        size_t seats;
        bool display;
    };
    const std::vector<Case> cases = {
        {10000, "STD_10000", 1, true},
        {10001, "STD_10001", 2, false},
        {10003, "STD_10003", 1, true},  // its own field, the seats of 10000
        {10002, "STD_10000", 1, false},  // any other number: the 10000 field, no display views
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        GroundManager fresh;
        crowd->DataClear();
        fresh.InitializeFromHomeTeamUID(c.number);
        ASSERT_NE(fresh.GROUND_OBJECT(), nullptr);
        EXPECT_EQ(fresh.GROUND_OBJECT()->name(), c.name);
        ASSERT_NE(fresh.ScoreBoardObj(), nullptr);
        EXPECT_EQ(fresh.ScoreBoardObj()->transform()->parent(), fresh.GROUND_OBJECT()->transform());
        // The scoreboard model carries both teams' line scores, blank.
        const ScoreBoard3D* model = fresh.ScoreBoardObj()->GetComponent<ScoreBoard3D>();
        ASSERT_NE(model, nullptr);
        for (const TeamScore& team : model->m_TeamScore) EXPECT_EQ(team.m_Score, (std::array<uint8_t, 16>{}));
        EXPECT_EQ(Seats().size(), c.seats);
        EXPECT_EQ(fresh.m_DisplayDefault.get() != nullptr, c.display);
        if (c.display) {
            EXPECT_TRUE(fresh.m_DisplayDefault->activeSelf());
            EXPECT_FALSE(fresh.m_DisplayHomerun->activeSelf());
            fresh.ActionDisplay(true);
            EXPECT_FALSE(fresh.m_DisplayDefault->activeSelf());
            EXPECT_TRUE(fresh.m_DisplayHomerun->activeSelf());
        } else {
            fresh.ActionDisplay(true);  // nothing to switch
        }
        fresh.Destory();
        EXPECT_EQ(fresh.GROUND_OBJECT(), nullptr);
    }
}

TEST_F(GroundManagerTest, LoadingTheSeatsLeavesTheMatchsRandomStreamAsItWas) {
    engine::Random::InitState(77);
    const engine::Random::State before = engine::Random::state();
    ground.InitializeFromHomeTeamUID(10001);
    EXPECT_EQ(Seats().size(), 2u);
    EXPECT_EQ(engine::Random::state(), before);
}

TEST_F(GroundManagerTest, ViewsOfADestroyedFieldAreNotSwitched) {
    ground.InitializeFromHomeTeamUID(10000);
    GameObject* homerun = ground.m_DisplayHomerun.get();
    ASSERT_NE(homerun, nullptr);
    ground.Destory();
    // 10001 takes no views: the old ones went with the old field.
    ground.InitializeFromHomeTeamUID(10001);
    ground.ActionDisplay(true);
    EXPECT_EQ(ground.m_DisplayHomerun.get(), nullptr);
}

TEST_F(GroundManagerTest, DugoutsSwitchTheCrowdOnAndOff) {
    MATCH_INFO settings;
    TBAEPlayInfo play;
    ground.BuildDugout(settings, play, 10000);
    ASSERT_NE(ground.DUGOUT(1), nullptr);
    ASSERT_NE(ground.DUGOUT(0), nullptr);
    EXPECT_EQ(ground.DUGOUT(1)->gameObject()->name(), "DugoutHOME");
    EXPECT_EQ(ground.DUGOUT(0)->gameObject()->name(), "DugoutAWAY");
    EXPECT_TRUE(crowd->ACTIVE());
    GameObject* home = ground.DUGOUT(1)->gameObject();
    ground.DestoryDugout();
    EXPECT_EQ(ground.DUGOUT(1), nullptr);
    EXPECT_EQ(engine::Ref<GameObject>(home).get(), nullptr);
    EXPECT_FALSE(crowd->ACTIVE());

    // With the dugout option off nothing is built and the crowd stays off; the seats still load.
    GAME_OPTION_MANAGER::USE_DUGOUT(false);
    crowd->DataClear();
    ground.InitializeFromHomeTeamUID(10003);
    ground.BuildDugout(settings, play, 10000);
    EXPECT_EQ(ground.DUGOUT(1), nullptr);
    EXPECT_FALSE(crowd->ACTIVE());
    EXPECT_EQ(Seats().size(), 1u);
}

TEST_F(GroundManagerTest, ATemplateThatFailsToLoadIsLoggedAndSkipped) {
    engine::Resources::Remove("Field/Field_B/Prefabs/10000");
    ground.InitializeFromHomeTeamUID(10000);
    EXPECT_EQ(ground.GROUND_OBJECT(), nullptr);
    EXPECT_EQ(ground.ScoreBoardObj(), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error,
                                 "GroundManager: the field template \"Field/Field_B/Prefabs/10000\" failed to load"));
    EXPECT_EQ(Seats().size(), 1u);  // the crowd's seats load all the same

    // No dugout templates for stadium 10005: both logged, none built, and tearing down is safe.
    MATCH_INFO settings;
    TBAEPlayInfo play;
    ground.BuildDugout(settings, play, 10005);
    EXPECT_EQ(ground.DUGOUT(0), nullptr);
    EXPECT_EQ(ground.DUGOUT(1), nullptr);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "\"Field/Field_B/Prefabs/DugoutGroup_10005_1B\" failed to load"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "\"Field/Field_B/Prefabs/DugoutGroup_10005_3B\" failed to load"));
    ground.DestoryDugout();
    ground.Destory();
}

}  // namespace
}  // namespace ballpark
