// The client's own player body templates on the shipped animation table: an action-mode fielder's
// body made from one stands where he is put, turns, throws from his hand and plays his motions with
// their table lengths; a template that is already there is kept.
#include "presentation/animation/PlayerTemplate.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/DataReadManager.h"
#include "foundation/ObjectFinder.h"
#include "foundation/TINFO.h"
#include "match/players/TBAE3DObject.h"
#include "match/players/TBAEPlayer.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark::test {
namespace {

using PMT = PLAYER_MOTION_TYPE;

constexpr const char* kTemplates[] = {"Player/Prefabs/MBatter_L", "Player/Prefabs/MBatter_R",
                                      "Player/Prefabs/MDefender_L", "Player/Prefabs/MDefender_R",
                                      "Player/Prefabs/PlayerE"};

class PlayerTemplateTest : public UmpireFixture {
protected:
    void SetUp() override {
        UmpireFixture::SetUp();
        for (const char* path : kTemplates) engine::Resources::Remove(path);
    }
    void TearDown() override {
        body.Destroy();
        for (const char* path : kTemplates) engine::Resources::Remove(path);
        UmpireFixture::TearDown();
    }
    // The shortstop's body from a template, as the object pool hands it out.
    void BuildShortstop(const char* path) {
        GameObject* model = TINFO::data()->LoadObject(path, BundleType::Player);
        ASSERT_NE(model, nullptr);
        model->GetComponent<ObjectFinder>()->Initialize();
        player.Initialize(nullptr, nullptr, false);
        player.PLAYER_ROLE(SIPLAYER_ROLE::eSR_SSMAN);
        player.BuildMotionList(false);
        body.Initialize(&player);
        body.OBJECT(model);
    }
    const SIAnimationNameTBL& Animations() { return Table<SIAnimationNameTBL>(TBL::eTBL_SIANIMATION_NAME_TBL); }

    TBAEPlayer player;
    TBAE3DObject body;
};

TEST_F(PlayerTemplateTest, AFieldersBodyStandsWhereHeIsPutThrowsFromHisHandAndPlaysHisMotions) {
    PlayerTemplate::AddBuiltIn(Animations());
    for (const char* path : kTemplates) EXPECT_TRUE(engine::Resources::Exists(path)) << path;
    BuildShortstop("Player/Prefabs/MDefender_R");

    const Vector3 spot(-12.0f, 0.0f, 41.0f);
    body.SetPosition(spot);
    EXPECT_EQ(body.GetPosition(), spot);
    body.LookAt(Vector3::zero(), false);
    // The throwing hand is at shoulder height beside him, and goes where he goes.
    const Vector3 hand = body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false);
    EXPECT_GT(hand.y, 1.0f);
    EXPECT_LT(Vector3::Distance(Vector3(hand.x, 0.0f, hand.z), spot), 1.0f);
    body.SetPosition(spot + Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false).x, hand.x + 5.0f, 1e-4f);

    // A motion plays as its table row's state, with the row's length.
    const SIAnimationNameData* row = nullptr;
    ASSERT_TRUE(Animations().FindFromAnimIDTBL(player.GetMotionData(PMT::ePMT_DC_RUN), row));
    body.PlayAnimationForce(PMT::ePMT_DC_RUN, 1.0f, 0.0f);
    const engine::AnimatorStateInfo state = body.ANIMATOR()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.shortNameHash, row->NameID);
    EXPECT_FLOAT_EQ(state.length, row->Length);
    EXPECT_EQ(body.LAST_MOTION(), PMT::ePMT_DC_RUN);
}

TEST_F(PlayerTemplateTest, ATemplateAlreadyThereIsKept) {
    GameObject* own = GameObject::CreateTemplate("MDefender_R");
    engine::Resources::Add("Player/Prefabs/MDefender_R",
                           std::make_shared<engine::TemplateAsset>("Player/Prefabs/MDefender_R", own));
    PlayerTemplate::AddBuiltIn(Animations());
    GameObject* model = TINFO::data()->LoadObject("Player/Prefabs/MDefender_R", BundleType::Player);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponent<Animator>(), nullptr);
    EXPECT_NE(TINFO::data()->LoadObject("Player/Prefabs/MDefender_L", BundleType::Player)->GetComponent<Animator>(),
              nullptr);
}

}  // namespace
}  // namespace ballpark::test
