// The loading overlay's two looks and the manager's reset of its default look.
#include <gtest/gtest.h>

#include "support/ui/UIManagerScene.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {
namespace {

// Each test changes the overlay through its group object or through the manager, then reads the
// outcome from the scene objects under the upper canvas, so a setter that never reached the
// template would fail. The default look is a background alpha of 0.313, no text and an unturned
// spinner.
class TPU_LoadingGroupTest : public test::UIManagerScene {
protected:
    GameObject* Root() const { return At(upper, "LoadingGroup"); }
    float BackgroundAlpha() const { return Root()->GetComponent<Image>()->color().a; }
    std::string Message() const { return At(upper, "LoadingGroup/Text")->GetComponent<Text>()->text(); }
    bool Turning() const { return At(upper, "LoadingGroup/Image")->GetComponent<UGUITweenRTRotation>()->enabled(); }
    float SpinnerAngle() const { return At(upper, "LoadingGroup/Image")->transform()->localEulerAngles().z; }
};

TEST_F(TPU_LoadingGroupTest, ShowLoadingGroupRestoresTheDimDefaultLookWithNoText) {
    TPU_LoadingGroup* loading = ui->LOADING_GROUP();
    ui->ShowLoadingGroup(true);
    // Six hex digits without alpha give an opaque background, 1.0, so the second show has a
    // changed colour and text to undo.
    loading->SetBGColor("000000");
    loading->SetText("building images");
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 1.0f);
    ui->ShowLoadingGroup(true);
    EXPECT_TRUE(Root()->activeSelf());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.313f);
    EXPECT_EQ(Message(), "");
    // The last sibling on a canvas is drawn last, so the overlay covers the other children.
    EXPECT_EQ(Root()->transform()->GetSiblingIndex(), upper->transform()->childCount() - 1);
    ui->ShowLoadingGroup(false);
    EXPECT_FALSE(Root()->activeSelf());
}

TEST_F(TPU_LoadingGroupTest, ThePacketWaitLookIsAlmostClearWithATurningSpinner) {
    TPU_LoadingGroup* loading = ui->LOADING_GROUP();
    loading->SetText("old");
    loading->SetPacketWait();
    EXPECT_TRUE(Root()->activeSelf());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.004f);
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Turning());
    loading->StopPacketWait();
    EXPECT_FALSE(Root()->activeSelf());
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.313f);
    EXPECT_FALSE(Turning());
}

TEST_F(TPU_LoadingGroupTest, ShowingResetsATurnedSpinner) {
    TPU_LoadingGroup* loading = ui->LOADING_GROUP();
    loading->SetRotate(-40.0f);
    // Euler angles read back in the range 0 to 360: -40 + 360 = 320.
    EXPECT_NEAR(SpinnerAngle(), 320.0f, 1e-3f);
    loading->SetActive(true);
    EXPECT_NEAR(SpinnerAngle(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace ballpark
