// The turn countdown on its shipped template: it appears at once, fades out over 0.2 s, and a show
// or hide that changes nothing restarts no fade.
#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ui/IGWidgetFixture.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/TPU_IGTimerMessage.h"

namespace ballpark {
namespace {

class TPU_IGTimerMessageTest : public test::IGWidgetFixture {};

TEST_F(TPU_IGTimerMessageTest, ShowsAtOnceFadesOutAndARepeatedShowRestartsNothing) {
    Transform* root = ShowTemplate("IGTimerMsg");
    ASSERT_NE(root, nullptr);
    TPU_IGTimerMessage timer;
    timer.SetUIObject(root);
    timer.SetActive(false);
    timer.DelayActive(true);
    engine::PlayerLoop::RunFrame();
    auto* group = root->gameObject()->GetComponent<CanvasGroup>();
    EXPECT_TRUE(root->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    timer.DelayActive(false);
    engine::PlayerLoop::RunFrames(3);
    const float fading = group->alpha();
    EXPECT_LT(fading, 1.0f);
    timer.DelayActive(true);  // still shown while it fades: nothing restarts
    timer.SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), fading);
    engine::PlayerLoop::RunFrames(20);
    EXPECT_FALSE(root->gameObject()->activeSelf());
    timer.DelayActive(false);  // already hidden
    EXPECT_FALSE(root->gameObject()->activeSelf());

    timer.FillCounter(7);
    ASSERT_NE(timer.COUNTER()->sprite(), nullptr);
    EXPECT_EQ(timer.COUNTER()->sprite()->name(), "count_7");
}

}  // namespace
}  // namespace ballpark
