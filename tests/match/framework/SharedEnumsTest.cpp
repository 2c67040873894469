// The enumerations every match mode shares: their sizes, a name of each group, and names that
// round-trip as the tables and the tools spell them.
#include <gtest/gtest.h>

#include "engine/enum/Enum.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/players/PLAY_EVENT.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {
namespace {

// Holds an enumeration to exactly the values 0 to count - 1, in order, with names that survive
// parsing.
template <class T>
void ExpectContiguous(size_t count) {
    const std::vector<T> values = Enum<T>::GetValues();
    // A wrong count leaves only this helper; the caller still goes on to the next enumeration.
    ASSERT_EQ(values.size(), count);
    // Value must equal position, so a gap, a duplicate or a shifted entry fails even when the
    // count is right.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<size_t>(values[i]), i);
    // Two names sharing one value would fail here, since ToString can give back only one of them.
    for (const std::string& name : Enum<T>::GetNames()) EXPECT_EQ(Enum<T>::ToString(Enum<T>::Parse(name)), name);
}

TEST(SharedEnumsTest, TheFourEnumerationsHaveTheirValuesAndNames) {
    ExpectContiguous<TMATCHPLAYER_STATE>(219);
    ExpectContiguous<PLAY_EVENT>(148);
    ExpectContiguous<IPARAM_TYPE>(38);
    ExpectContiguous<TPMATCHPLAYER_TYPE>(13);
    EXPECT_EQ(Enum<TMATCHPLAYER_STATE>::ToString(static_cast<TMATCHPLAYER_STATE>(87)), "eTPS_QRB9_RTPLAY_PREPARE");
    // 218 is the last of the 219 values; with 87 inside the range, this catches names that moved
    // while the count stayed the same.
    EXPECT_EQ(Enum<TMATCHPLAYER_STATE>::ToString(static_cast<TMATCHPLAYER_STATE>(218)), "eTPS_QRB9_REPLAYTOOL_RESET");
    EXPECT_EQ(Enum<PLAY_EVENT>::ToString(static_cast<PLAY_EVENT>(8)), "ePE_RQ_LOAD_STADIUM_10000");
    EXPECT_EQ(Enum<PLAY_EVENT>::ToString(static_cast<PLAY_EVENT>(147)), "ePE_TUT_FINGER_HIDE");
    EXPECT_EQ(Enum<IPARAM_TYPE>::ToString(static_cast<IPARAM_TYPE>(28)), "eIPT_ACTION_AIBATTTER_RESULT");
    EXPECT_EQ(Enum<IPARAM_TYPE>::ToString(static_cast<IPARAM_TYPE>(37)), "eIPT_ATTACH_CAMERA_2_PITCHBALL");
    EXPECT_EQ(Enum<TPMATCHPLAYER_TYPE>::ToString(static_cast<TPMATCHPLAYER_TYPE>(12)), "eTPMT_QRB9_REPLAY_PLAY");
    // One past the last value, 12.
    EXPECT_EQ(Enum<TPMATCHPLAYER_TYPE>::ToString(static_cast<TPMATCHPLAYER_TYPE>(13)), "13");  // no name: the number
}

}  // namespace
}  // namespace ballpark
