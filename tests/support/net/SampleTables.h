#pragma once
// The network-client fixture on the shipped sample tables: the device's data folder in a scratch
// folder (the registries open their database there, with a pass phrase of the test's), the shipped
// tables read by a data manager, and the registries' managers made and initialised from them. And
// the one wire value PacketBody lacks.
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
#include "support/TestTempDir.h"
#include "support/net/NetworkClientFixture.h"
#include "tables/TBLSource.h"

namespace ballpark::test {

// A float64 in the body, little-endian.
inline PacketBody& F64(PacketBody& b, double v) {
    std::vector<uint8_t> raw(8);
    std::memcpy(raw.data(), &v, 8);
    return b.Raw(raw);
}

class SampleTablesFixture : public NetworkClientFixture {
public:
    void SetUp() override {
        NetworkClientFixture::SetUp();
        ::setenv(DBManager::kPassPhraseEnvironment, "sample-tables-test-pass-phrase", 1);
        engine::Application::persistentDataPath(data.str());
        UseShippedTables();
    }
    void TearDown() override {
        if (R27_GLOBAL::DB_MANAGER()) R27_GLOBAL::DB_MANAGER()->Destroy();
        NetworkClientFixture::TearDown();
        R27_GLOBAL::Release();
        useShipped.reset();
        engine::Application::Reset();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
    }

    TestTempDir data{"sample-tables"};
};

}  // namespace ballpark::test
