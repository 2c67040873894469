// The commentary's fact slots: a value set for one of the ten slots is kept there, and a value for
// a slot outside them changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/SBCommentaryManager.h"

namespace ballpark {
namespace {

TEST(SBCommentaryManagerTest, AValueIsKeptInItsSlotAndOneOutsideTheSlotsIsDropped) {
    SBCommentaryManager commentary;
    commentary.Initialize();
    commentary.SetCommentaryValue(0, 7);
    commentary.SetCommentaryValue(9, -2);
    commentary.SetCommentaryValue(-1, 5);
    commentary.SetCommentaryValue(10, 5);
    EXPECT_EQ(commentary.m_Values, (std::vector<int32_t>{7, 0, 0, 0, 0, 0, 0, 0, 0, -2}));

    SBCommentaryManager uninitialized;
    uninitialized.SetCommentaryValue(0, 7);
    EXPECT_TRUE(uninitialized.m_Values.empty());
}

}  // namespace
}  // namespace ballpark
