#pragma once
// The fixture of the screens' helper tests that read tables: each test starts with no registries,
// no scene and the Korean option language, and loads the registry from the table fixtures plus the
// rows it sets (text form):
//
//     tables["TBL/SITeamTBL"] = {TableRow({"2000003", "3", "Harbor Hawks", ...})};
//     StartRegistry();
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"

namespace ballpark::test {

// One row of a table's text form: the fields joined by the column separator.
inline std::string TableRow(const std::vector<std::string>& fields) {
    static constexpr const char* kSep = "\xE3\x86\x8D";
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? kSep : "") + fields[i];
    return row;
}

inline void ExpectColor(const Color& actual, float r, float g, float b, float a = 1.0f) {
    EXPECT_NEAR(actual.r, r, 1e-6f);
    EXPECT_NEAR(actual.g, g, 1e-6f);
    EXPECT_NEAR(actual.b, b, 1e-6f);
    EXPECT_NEAR(actual.a, a, 1e-6f);
}

class GameUtilFixture : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
    }

    // Loads the registry from the fixture files plus the rows a test set (text form).
    void StartRegistry() {
        AddRegistryTextFiles(files);
        for (const auto& [name, rows] : tables) files.Text(name, rows);
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    }

    TBLMemorySource files{false};
    ScopedTBLSource use{files};
    std::map<std::string, std::vector<std::string>> tables;
};

}  // namespace ballpark::test
