// The shipped motion table times the fielders' throws by who throws: an infielder snaps the ball
// away, and an outfielder's crow hop keeps it in his hand longest. A batter who nears second base on
// a ball fielded deep takes third only while the outfielder still holds it, so the crow hop is what
// gives the matches their triples.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tables/SIAnimationNameTBL.h"
#include "tables/TBLSource.h"

namespace ballpark {
namespace {

bool Has(const std::string& name, const std::string& part) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

TEST(SampleFieldingTablesTest, ThrowsLastByWhoThrows) {
    TBLFolderSource source{std::string(BALLPARK_SOURCE_DIR) + "/assets", false};
    ScopedTBLSource use{source};
    SIAnimationNameTBL clips;
    clips.Initialize("TBL/SIAnimationNameTBL");

    int outfield = 0, infield = 0;
    for (const auto& [id, row] : clips.m_AnimID_TBL) {
        const std::string& name = row->AnimName;
        // The throwing motions themselves, not their follow-throughs.
        if (!Has(name, "throw") || Has(name, "end")) continue;
        SCOPED_TRACE(name);
        if (name.rfind("DO_", 0) == 0) {
            EXPECT_FLOAT_EQ(row->Length, 1.25f);
            ++outfield;
        } else if (name.rfind("DI_", 0) == 0 || name.rfind("DC_", 0) == 0) {
            EXPECT_LE(row->Length, 0.7f);
            ++infield;
        }
    }
    // Every outfield catch that ends in a throw has its throwing motion in the table.
    EXPECT_GE(outfield, 10);
    EXPECT_GE(infield, 10);

    const SIAnimationNameData* outfielder = nullptr;
    const SIAnimationNameData* infielder = nullptr;
    for (const auto& [id, row] : clips.m_AnimID_TBL) {
        if (row->AnimName == "DO_Throw_normal") outfielder = row.get();
        if (row->AnimName == "DI_Throw_normal") infielder = row.get();
    }
    ASSERT_NE(outfielder, nullptr);
    ASSERT_NE(infielder, nullptr);
    EXPECT_GT(outfielder->Length, infielder->Length + 0.5f);
}

}  // namespace
}  // namespace ballpark
