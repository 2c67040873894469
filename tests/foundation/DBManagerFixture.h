#pragma once
// A DBManager working in a fresh data folder, with the pass phrase taken from the key file there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/db/Database.h"
#include "engine/io/Application.h"
#include "foundation/DBManager.h"
#include "support/TestTempDir.h"

namespace ballpark::test {

class DBManagerFixture : public ::testing::Test {
public:
    void SetUp() override {
        ::unsetenv(DBManager::kPassPhraseEnvironment);
        engine::Application::persistentDataPath(dir.str());
    }
    void TearDown() override {
        db.Destroy();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
        engine::Application::Reset();
    }

    // A second connection on a database file, keyed as the manager keys it.
    engine::Database OpenRaw(const std::string& path) {
        engine::Database raw;
        raw.Open(path);
        raw.Key(db.GetKeyString());
        return raw;
    }

    // A database opened as a user's own, ready for the per-user tables.
    void OpenUser(std::uint32_t index = 1) {
        db.Initialize();
        db.OpenDataBase(index);
    }

    std::vector<std::string> TableNames(engine::Database& raw) {
        std::vector<std::string> names;
        engine::Statement st = raw.Prepare(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY name;");
        while (st.Step()) names.push_back(st.GetText(0));
        return names;
    }

    TestTempDir dir{"dbmanager"};
    DBManager db;
};

}  // namespace ballpark::test
