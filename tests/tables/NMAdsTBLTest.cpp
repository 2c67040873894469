// Rewarded advert sets: the unread field 1, the seven (type, value) pairs, the 40-byte binary row,
// the first set of an id.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMAdsTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

std::string Row(const std::string& uid, const std::string& unread) {
    return TBLTestRow({uid, unread, "1", "500", "2", "5", "1", "1000", "3", "40010001", "1", "1500", "2", "10", "3",
                       "40010002", "1800"});
}

TEST(NMAdsTBLTest, RewardsOfTheSuccessiveViews) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<NMAdsTBL>(files, {Row("1", "Daily set"), Row("1", ""), Row("255", "x")},
                                    [](NMAdsTBL&) { return NMAdsTBL::m_AdsRewardTBL(); }, 40, 3);
    EXPECT_EQ(NMAdsTBL::m_AdsRewardTBL()[0], NMAdsTBL::m_AdsRewardTBL()[1]);  // field 1 is not read
    const NM_ADS_REWARD_DATA* set = NMAdsTBL::FindDate(1);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set, &NMAdsTBL::m_AdsRewardTBL()[0]);
    EXPECT_EQ(set->m_RewardType[0], REWARD_TYPE::E_GOLD);
    EXPECT_EQ(set->m_RewardValue[0], 500u);
    EXPECT_EQ(set->m_RewardType[3], REWARD_TYPE::E_PACKAGE);
    EXPECT_EQ(set->m_RewardValue[3], 40010001u);
    EXPECT_EQ(set->m_RewardValue[6], 40010002u);
    EXPECT_EQ(set->m_CoolTimeSec, 1800u);
    EXPECT_NE(NMAdsTBL::FindDate(255), nullptr);
    EXPECT_EQ(NMAdsTBL::FindDate(2), nullptr);

    files.Text("TBL/Bad", {TBLTestRow({"256", "", "1", "500"})});  // a set id is one byte
    NMAdsTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
