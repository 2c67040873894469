#pragma once
// What the tests of the server's answers share on top of the network-client fixture: the shipped
// sample tables read into the registries' managers, and the one wire value PacketBody lacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/TBLSource.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::test {

// A float64 in the body, little-endian.
inline server::PacketBody& F64(server::PacketBody& b, double v) {
    std::vector<uint8_t> raw(8);
    std::memcpy(raw.data(), &v, 8);
    return b.Raw(raw);
}

// The device's data folder (the registries open their database there, with the pass phrase given),
// the shipped tables in place of the test's own while `use` lives, read by a data manager, and the
// registries' managers made and initialised from them. Call it inside ASSERT_NO_FATAL_FAILURE; the
// test's tear-down resets the data folder and the pass phrase.
inline void LoadSampleTables(const std::string& dataFolder, const char* passPhrase,
                             std::unique_ptr<TBLFolderSource>& shipped, std::unique_ptr<ScopedTBLSource>& use) {
    ::setenv(DBManager::kPassPhraseEnvironment, passPhrase, 1);
    engine::Application::persistentDataPath(dataFolder);
    shipped = std::make_unique<TBLFolderSource>(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
    use = std::make_unique<ScopedTBLSource>(*shipped);
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    R27_GLOBAL::Initilaize();
    ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
}

}  // namespace ballpark::test
