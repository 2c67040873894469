#pragma once
// A test suite over the shipped sample data set: the whole registry loaded once, from the text form
// under assets/TBL, for the suite's tests.
//
//     class SampleTeamTablesTest : public ShippedTablesTest {};
//     TEST_F(SampleTeamTablesTest, ...) { auto& teams = Table<SITeamTBL>(TBL::eTBL_SITEAM); ... }
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

namespace ballpark {

class ShippedTablesTest : public testing::Test {
protected:
    static std::string AssetsFolder() { return std::string(BALLPARK_SOURCE_DIR) + "/assets"; }

    static void SetUpTestSuite() {
        source = std::make_unique<TBLFolderSource>(AssetsFolder(), false);
        use = std::make_unique<ScopedTBLSource>(*source);
        tables = std::make_unique<TBLManager>();
        ASSERT_TRUE(tables->Initilaize(false));
    }
    static void TearDownTestSuite() {
        tables.reset();
        use.reset();
        source.reset();
    }
    template <class T>
    static T& Table(TBL id) {
        T* table = tables->GetTable<T>(id);
        EXPECT_NE(table, nullptr) << static_cast<int>(id);
        return *table;
    }

    static inline std::unique_ptr<TBLFolderSource> source;
    static inline std::unique_ptr<ScopedTBLSource> use;
    static inline std::unique_ptr<TBLManager> tables;
};

}  // namespace ballpark
