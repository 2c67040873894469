// The fielding play group binds its two groups on the shipped template and shows and hides its root.
#include <gtest/gtest.h>

#include "support/ui/IGWidgetFixture.h"
#include "ui/ingame/TPU_IGDefencePlay.h"

namespace ballpark {
namespace {

class TPU_IGDefencePlayTest : public test::IGWidgetFixture {};

TEST_F(TPU_IGDefencePlayTest, BindsBothGroupsAndShowsItsRoot) {
    TPU_IGDefencePlay group;
    group.SetUIObject(ShowTemplate("IGDefencePlay"));
    ASSERT_NE(group.LEFT_GROUP(), nullptr);
    ASSERT_NE(group.RIGHT_GROUP(), nullptr);
    EXPECT_EQ(group.LEFT_GROUP()->name(), "LGroup");
    EXPECT_EQ(group.RIGHT_GROUP()->name(), "RGroup");
    EXPECT_EQ(static_cast<int>(group.GetUIType()), 80);
    group.SetActive(false);
    EXPECT_FALSE(group.ROOT()->gameObject()->activeSelf());
    group.SetActive(true);
    EXPECT_TRUE(group.ROOT()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ballpark
