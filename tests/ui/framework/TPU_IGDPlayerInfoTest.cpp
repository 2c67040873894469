// The fielder label on its shipped template: loaded once and hidden, placed 2.5 above the body of
// the fielder who has the play with its scale and the game camera's turn, moved to the receiver of a
// throw, left where it was when cleared, and inert while its template is missing or once destroyed.
#include <gtest/gtest.h>

#include <memory>

#include "cards/PlayerCard.h"
#include "engine/resources/Resources.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "match/players/TBAE3DObject.h"
#include "support/ui/IGWidgetFixture.h"
#include "ui/framework/FielderLabelOutlet.h"
#include "ui/framework/TPU_IGDPlayerInfo.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {
namespace {

// The game camera as the presentation would give it: the label takes the camera's turn.
class CameraTurn : public FielderLabelOutlet {
public:
    Quaternion turn = Quaternion::Euler(15, 200, 0);
    void FaceGameCamera(GameObject* label) override { label->transform()->rotation(turn); }
};

class TPU_IGDPlayerInfoTest : public test::IGWidgetFixture {
protected:
    void SetUp() override {
        IGWidgetFixture::SetUp();
        NewPlay(false);
        TINFO::FIELDER_LABEL_OUTLET(&camera);
    }
    void TearDown() override {
        label.Destory();
        TINFO::FIELDER_LABEL_OUTLET(nullptr);
        IGWidgetFixture::TearDown();
    }
    // The fielder of the role with a rendered body standing at the point (a bare model object: the
    // fixture has no model cache).
    TBAEPlayer& WithBody(SIPLAYER_ROLE role, const Vector3& at) {
        TBAEPlayer& p = F(role);
        p.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        auto* body = dynamic_cast<TBAE3DObject*>(p.POBJECT());
        EXPECT_NE(body, nullptr);
        if (body == nullptr) return p;
        body->OBJECT(GameObject::Create("Body"));
        body->OBJECT()->transform()->position(at);
        return p;
    }
    static Transform* BodyOf(const TBAEPlayer& p) { return p.POBJECT()->OBJECT()->transform(); }

    CameraTurn camera;
    TPU_IGDPlayerInfo label;
};

TEST_F(TPU_IGDPlayerInfoTest, LoadedOnceHiddenAndBoundToTheTemplate) {
    EXPECT_FALSE(label.IsLoaded());
    label.LoadData();
    ASSERT_TRUE(label.IsLoaded());
    Transform* root = label.ROOT();
    EXPECT_EQ(root->gameObject()->name(), "DPlayerInfo");
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_NE(label.GRADE(), nullptr);
    EXPECT_NE(label.LEVEL(), nullptr);
    EXPECT_NE(label.NAME(), nullptr);
    EXPECT_NE(label.POSITION(), nullptr);
    label.SetActive(true);
    label.LoadData();  // the second match reuses the label, hidden again
    EXPECT_EQ(label.ROOT(), root);
    EXPECT_FALSE(root->gameObject()->activeSelf());
}

TEST_F(TPU_IGDPlayerInfoTest, TheLabelRidesAboveTheFielderWithThePlayAndStaysWhereItWasWhenCleared) {
    label.LoadData();
    TBAEPlayer& shortStop = WithBody(SIPLAYER_ROLE::eSR_SSMAN, {-8, 0, 36});
    TBAEPlayer& firstBase = WithBody(SIPLAYER_ROLE::eSR_FBMAN, {20, 0, 24});
    label.ApplyPlayer(&shortStop);
    Transform* root = label.ROOT();
    EXPECT_EQ(root->parent(), BodyOf(shortStop));
    EXPECT_EQ(root->localPosition(), Vector3(0, 2.5f, 0));
    EXPECT_EQ(root->localScale(), Vector3(0.008f, 0.008f, 1));
    EXPECT_TRUE(root->gameObject()->activeSelf());
    EXPECT_LT(Quaternion::Angle(root->rotation(), camera.turn), 0.01f);
    const PlayerCard* card = shortStop.PLAYER_CARD();
    EXPECT_EQ(label.NAME()->text(), card->GetPlayerName());
    EXPECT_EQ(label.LEVEL()->text(), std::to_string(card->CUR_LEVEL()));
    EXPECT_EQ(label.POSITION()->text(), GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
    EXPECT_EQ(label.GRADE()->color(), GameUtil::GetGradeColor(card->CUR_GRADE()));

    label.ApplyPlayer(&firstBase);  // the throw's receiver: the one label moves to him
    EXPECT_EQ(root->parent(), BodyOf(firstBase));
    EXPECT_LT(Vector3::Distance(root->position(), Vector3(20, 2.5f, 24)), 1e-4f);
    EXPECT_EQ(label.NAME()->text(), firstBase.PLAYER_CARD()->GetPlayerName());
    EXPECT_EQ(BodyOf(shortStop)->childCount(), 0);

    label.ClearPlayer();
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(root->position(), Vector3(20, 2.5f, 24)), 1e-4f);

    label.ApplyPlayer(&F(SIPLAYER_ROLE::eSR_CATCHER));  // a headless body: nothing to ride on
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(TPU_IGDPlayerInfoTest, WithoutItsTemplateOrOnceDestroyedTheLabelDoesNothing) {
    TBAEPlayer& shortStop = WithBody(SIPLAYER_ROLE::eSR_SSMAN, {-8, 0, 36});
    engine::Resources::root(BALLPARK_SOURCE_DIR "/no-such-assets");
    label.LoadData();
    EXPECT_FALSE(label.IsLoaded());
    label.ApplyPlayer(&shortStop);
    label.ClearPlayer();
    label.SetActive(true);
    EXPECT_EQ(BodyOf(shortStop)->childCount(), 0);

    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
    label.LoadData();
    label.ApplyPlayer(&shortStop);
    ASSERT_EQ(BodyOf(shortStop)->childCount(), 1);
    label.Destory();
    EXPECT_FALSE(label.IsLoaded());
    EXPECT_EQ(BodyOf(shortStop)->childCount(), 0);
    label.ApplyPlayer(&shortStop);
    EXPECT_EQ(BodyOf(shortStop)->childCount(), 0);
}

// The match modes reach the label through the in-game UI outlet, which is the UI manager: its one
// label loads, rides on the fielder named, clears and goes with the match.
TEST_F(TPU_IGDPlayerInfoTest, TheModesCallsThroughTheManagerDriveItsOneLabel) {
    TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
    TPU_IGDPlayerInfo* held = TINFO::UI_MANAGER()->IGDPLAYER_INFO();
    ASSERT_NE(held, nullptr);
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();
    ASSERT_EQ(ui, TINFO::UI_MANAGER());
    TBAEPlayer& shortStop = WithBody(SIPLAYER_ROLE::eSR_SSMAN, {-8, 0, 36});

    ui->LoadFielderInfoLabel();
    ASSERT_TRUE(held->IsLoaded());
    EXPECT_FALSE(held->ROOT()->gameObject()->activeSelf());
    ui->ApplyFielderInfoLabel(&shortStop);
    EXPECT_EQ(held->ROOT()->parent(), BodyOf(shortStop));
    EXPECT_TRUE(held->ROOT()->gameObject()->activeSelf());
    EXPECT_EQ(held->NAME()->text(), shortStop.PLAYER_CARD()->GetPlayerName());
    ui->ApplyFielderInfoLabel(nullptr);  // a thrown-to object that is no match player
    EXPECT_EQ(held->ROOT()->parent(), BodyOf(shortStop));
    ui->ClearFielderInfoLabel();
    EXPECT_EQ(held->ROOT()->parent(), nullptr);
    EXPECT_FALSE(held->ROOT()->gameObject()->activeSelf());
    ui->DestroyFielderInfoLabel();
    EXPECT_FALSE(held->IsLoaded());
    TINFO::UI_MANAGER(nullptr);
}

}  // namespace
}  // namespace ballpark
