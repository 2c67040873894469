// The start line-up banner on the shipped template, filled from a running match: both teams' names,
// each side's nine batters in order and its pitcher with their positions, costume names before
// card names; shown at once or with its fade.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/match/FieldPlayFixture.h"
#include "ui/framework/UITemplateComponents.h"
#include "ui/ingame/TPU_IGStartLineUP.h"

namespace ballpark {
namespace {

// Puts the shipped banner on a canvas beside a running match. FillData takes no arguments and
// reads the current match, so a test edits the match's own cards first and then fills.
class TPU_IGStartLineUPTest : public test::FieldPlayFixture {
protected:
    void SetUp() override {
        // The asset root must be set before the template is loaded below, as the load path is
        // relative to it.
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        FieldPlayFixture::SetUp();
        // Registration comes before the template is loaded and instantiated, so that its UI
        // component types are known by the time they are created.
        RegisterUITemplateComponents();
        GameObject* canvas = GameObject::Create("NormalUI");
        canvas->AddComponent<engine::Canvas>();
        auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/IGStartLineUP");
        ASSERT_NE(asset, nullptr);
        m_root = asset->Instantiate();
        // Passing false keeps the template's local position and scale under the canvas instead of
        // preserving its world placement.
        m_root->transform()->SetParent(canvas->transform(), false);
        m_banner.SetUIObject(m_root->transform());
    }
    void TearDown() override {
        // The resource root is shared by the whole process, so it is reset here and does not carry
        // over into other tests.
        engine::Resources::Reset();
        FieldPlayFixture::TearDown();
    }
    // Rows 0 to 8 are the batters in order and row 9 is the pitcher. A label that was not bound
    // gives "<unbound>", so the comparison fails with a clear text instead of a null access.
    std::string Text(TEAM_TYPE side, int row, bool position) const {
        const UITEAM_PLAYER& p = m_banner.TEAM_GROUP(side).m_TeamPlayer[static_cast<size_t>(row)];
        engine::Text* label = position ? p.m_Position.get() : p.m_PlayerName.get();
        return label ? label->text() : "<unbound>";
    }

    GameObject* m_root = nullptr;
    TPU_IGStartLineUP m_banner;
};

TEST_F(TPU_IGStartLineUPTest, EveryChildIsBound) {
    // Binding is checked before any data is filled in, so a renamed child in the template shows up
    // here as a null reference rather than as a wrong text in the other tests.
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const UITEAM_ATTACK_GROUP& group = m_banner.TEAM_GROUP(side);
        EXPECT_NE(group.m_TeamName.get(), nullptr);
        EXPECT_NE(group.m_Logo.get(), nullptr);
        EXPECT_NE(group.m_AttackGroup.get(), nullptr);
        for (const UITEAM_PLAYER& row : group.m_TeamPlayer) {
            EXPECT_NE(row.m_PlayerName.get(), nullptr);
            EXPECT_NE(row.m_Position.get(), nullptr);
            EXPECT_NE(row.m_Condition.get(), nullptr);
        }
    }
    EXPECT_EQ(m_banner.GetUIType(), TPUI_TYPE::eTUIT_IG_START_LINEUP);
}

TEST_F(TPU_IGStartLineUPTest, FillsBothTeamsFromTheCurrentMatchWithCostumeNamesFirst) {
    TBAETeam& away = *Play().AWAY_TEAM();
    // These point at the match's own cards, not copies, so the costume names set below are what
    // FillData reads.
    PlayerCard* leadOff = away.GetBatterLineup(0)->PLAYER_CARD();
    PlayerCard* second = away.GetBatterLineup(1)->PLAYER_CARD();
    ASSERT_NE(leadOff, nullptr);
    ASSERT_NE(second, nullptr);
    leadOff->COSTUME_INFO()->m_PlayerName = "Captain Rio";
    second->COSTUME_INFO()->m_PlayerName = "";  // costume data without a name: the card's name
    m_banner.FillData();

    EXPECT_EQ(m_banner.TEAM_GROUP(TEAM_TYPE::eTM_AWAY).m_TeamName->text(), "Away");
    EXPECT_EQ(m_banner.TEAM_GROUP(TEAM_TYPE::eTM_HOME).m_TeamName->text(), "Home");
    EXPECT_EQ(Text(TEAM_TYPE::eTM_AWAY, 0, false), "Captain Rio");
    EXPECT_EQ(Text(TEAM_TYPE::eTM_AWAY, 1, false), second->BASE_INFO()->m_Name);
    // Guards the comparison above: if the card had no name either, two empty strings would match
    // and prove nothing.
    EXPECT_FALSE(second->BASE_INFO()->m_Name.empty());
    for (TEAM_TYPE side : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        const TBAETeam& team = *Play().GetTeam(side);
        // Orders 0 and 1 were checked above with costume names set by hand. The remaining seven
        // batters are compared with whatever their cards hold, by the same rule: costume name if
        // there is one, otherwise card name.
        for (int order = 2; order < 9; ++order) {
            const PlayerCard* card = team.GetBatterLineup(order)->PLAYER_CARD();
            const std::string costume = card->COSTUME_INFO()->m_PlayerName;
            EXPECT_EQ(Text(side, order, false), costume.empty() ? card->BASE_INFO()->m_Name : costume) << order;
            // A batter needs a real fielding position. "None" would mean that it was not resolved,
            // and "P" belongs only to the pitcher's row.
            EXPECT_NE(Text(side, order, true), "None") << order;
            EXPECT_NE(Text(side, order, true), "P") << order;
        }
        // The pitcher is not part of the nine batters, so the tenth row is checked on its own.
        EXPECT_EQ(Text(side, 9, true), "P");
        EXPECT_FALSE(Text(side, 9, false).empty());
    }
}

TEST_F(TPU_IGStartLineUPTest, ShowsAtOnceOrFadesOnlyOnAChange) {
    auto* group = m_root->GetComponent<engine::CanvasGroup>();
    // SetActive takes effect without a frame. It also gives the next call a real change from
    // hidden to shown, which a fade needs in order to start.
    m_banner.SetActive(false);
    EXPECT_FALSE(m_root->activeSelf());
    m_banner.DelayActive(true);
    EXPECT_TRUE(m_root->activeSelf());
    // Three frames in, the alpha must lie strictly between 0 and 1, which proves a gradual fade; a
    // jump to either end would fail. Thirty more frames bring it to exactly 1.
    engine::PlayerLoop::RunFrames(3);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    engine::PlayerLoop::RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    m_banner.DelayActive(true);  // already shown: no new fade
    // Read with no frame in between: a restarted fade would already have pulled the alpha below 1.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    m_banner.DelayActive(false);
    // The object stays active while it fades out, so the frames have to run before it can be found
    // inactive.
    engine::PlayerLoop::RunFrames(30);
    EXPECT_FALSE(m_root->activeSelf());
}

}  // namespace
}  // namespace ballpark
