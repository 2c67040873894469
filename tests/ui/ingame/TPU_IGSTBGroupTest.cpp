// The steal-base group on the shipped "ActionGroup" template, in a running match: the steal toggles
// and the lead toggle follow the runners and the in-game UI table at the match level, and the shift
// picture follows the defence command.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameUtil.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "support/ui/ShippedWidgetMatchFixture.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/ingame/TPU_IGSTBGroup.h"

namespace ballpark {
namespace {

// One constant feeds both the card built in SetUp and the AddMatchSides call, so the side's
// pitcher and the card's id cannot drift apart.
constexpr uint32_t kAce = 9001;

// Each test gets a freshly started match and a widget bound to the shipped template. A test
// changes the match through m_play first and then calls BuildUIFromPlayInfo, OnPlayEvent or
// RefreshFormationView, so what it reads back was drawn from the changed state.
class TPU_IGSTBGroupTest : public test::ShippedWidgetMatchFixture {
protected:
    TPU_IGSTBGroupTest() : ShippedWidgetMatchFixture("igstb") {}
    void SetUp() override {
        ShippedWidgetMatchFixture::SetUp();
        // The card has to be in the list before Start, and the match can only be started after
        // that, so these steps keep their order.
        cards.push_back(Pitcher(kAce, 70, {{0, 76}}));
        AddMatchSides(0, kAce);
        Start();
        m_play = &StartMatch(9, true);
        GameObject* root = test::ShippedWidgetOnCanvas("UIPrefabs/ActionGroup");
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs on an unbound widget.
        ASSERT_NE(root, nullptr);
        m_stb.SetUIObject(root->transform()->Find("STBGroup"));
    }
    void Level(uint8_t lv) { m_play->MATCH_INFO()->m_MatchLv = lv; }
    static bool Shown(const Component* c) { return c->gameObject()->activeSelf(); }
    std::string ShiftSprite() const {
        auto sprite = m_stb.FORMATION().imageShift->sprite();
        return sprite ? sprite->name() : "<none>";
    }

    // Borrowed from the match that StartMatch returns by reference; the fixture never deletes it.
    TBAEPlayInfo* m_play = nullptr;
    TPU_IGSTBGroup m_stb;
};

TEST_F(TPU_IGSTBGroupTest, WithoutARunnerStealsAndLeadStayHiddenEvenWhereTheTableOpensThem) {
    Level(11);  // every aid above level 10
    m_stb.BuildUIFromPlayInfo();
    EXPECT_FALSE(m_stb.STEAL_ROOT()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(m_stb.LEAD()));
    EXPECT_TRUE(Shown(m_stb.READY()));
    EXPECT_TRUE(m_stb.FORMATION().root->gameObject()->activeSelf());
    EXPECT_EQ(ShiftSprite(), "shift_default");
    EXPECT_TRUE(m_stb.FORMATION().imagedefault->gameObject()->activeSelf());
    EXPECT_FALSE(m_stb.FORMATION().imageleft->gameObject()->activeSelf());
}

TEST_F(TPU_IGSTBGroupTest, ARunnerOnSecondOpensOnlyItsStealWithItsSpeedAndTheLead) {
    Level(11);
    TBAETeam& attack = *m_play->ATTACK_TEAM();
    attack.ATTACK_RUNNER()->AddRunner(RUNNER_TYPE::eRT_2ST_BASE, attack.GetBatterLineup(3), false);
    // The toggle is left on deliberately: the later check for value 0 then proves that the build
    // resets it, not merely that it was never set.
    m_stb.STEAL(1).m_STB->Set(1, false);  // stolen at the last turn
    m_stb.BuildUIFromPlayInfo();
    ASSERT_TRUE(m_stb.STEAL_ROOT()->gameObject()->activeSelf());
    // Bases count from 0 here, so the runner on second belongs to index 1. Indexes 0 and 2 must be
    // locked and must hide both the speed and the player.
    for (int base = 0; base < 3; ++base) {
        EXPECT_EQ(m_stb.STEAL(base).m_STB->interactable(), base == 1) << base;
        EXPECT_EQ(m_stb.STEAL(base).m_STB->TValue(), 0) << base;
        EXPECT_EQ(Shown(m_stb.STEAL(base).m_Stat.get()), base == 1) << base;
        EXPECT_EQ(Shown(m_stb.STEAL(base).m_Player.get()), base == 1) << base;
    }
    EXPECT_EQ(m_stb.STEAL(1).m_Stat->text(), "70");
    // The expected colour comes from the same helper and the same 70 as the label, so a change to
    // the colour bands needs no edit here.
    EXPECT_EQ(m_stb.STEAL(1).m_Stat->color(), GameUtil::GetStatColor(70));
    EXPECT_TRUE(Shown(m_stb.LEAD()));

    // At a level where the table opens nothing, a runner changes nothing.
    Level(0);
    // The runner is still on second, so the level is the only input that changed. The groups were
    // open a moment ago, which makes this check that a build closes them too.
    m_stb.BuildUIFromPlayInfo();
    EXPECT_FALSE(m_stb.STEAL_ROOT()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(m_stb.LEAD()));
    EXPECT_FALSE(m_stb.FORMATION().root->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(m_stb.READY()));
}

TEST_F(TPU_IGSTBGroupTest, EventsTurnTheLeadOffAndSwapTheShiftAndAnUnknownShiftLeavesThePicture) {
    Level(11);
    m_stb.BuildUIFromPlayInfo();
    m_stb.LEAD()->Set(1, false);
    // The toggle was switched on just before and no build runs in between, so only the event can
    // have brought it back to 0.
    m_stb.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD), {});
    EXPECT_EQ(m_stb.LEAD()->TValue(), 0);

    TBParameter* params = TBAEPlayInfo::MATCH_PARAM(m_play);
    // The event below carries no arguments, so the formation must be stored in the match
    // parameters before it is sent for the widget to find it there.
    params->DFS_COMMAND_PARAM().FORMATION(E_DFORMATION::eDF_LEFT);
    m_stb.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE), {});
    EXPECT_EQ(ShiftSprite(), "shift_left");
    EXPECT_TRUE(m_stb.FORMATION().imageleft->gameObject()->activeSelf());
    EXPECT_FALSE(m_stb.FORMATION().imagedefault->gameObject()->activeSelf());
    // The left shift is still on display from the step above, so an unmatched value must keep both
    // the sprite and the left image rather than fall back to the default.
    params->DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(100009));
    m_stb.RefreshFormationView();
    EXPECT_EQ(ShiftSprite(), "shift_left");
    EXPECT_TRUE(m_stb.FORMATION().imageleft->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ballpark
