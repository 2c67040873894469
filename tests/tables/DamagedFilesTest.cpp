// Any table file, however damaged, loads or fails with a TBLLoadError naming the table; it never
// crashes, hangs or throws anything else. Every table class of the registry and the system strings
// are fed cut and mutated versions of their fixture files in both forms (fixed seed).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/random/SystemRandom.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "support/tables/TBLDamage.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Cut versions (every length up to 48 bytes, then some) and 96 mutated ones.
std::vector<Bytes> Damaged(const Bytes& file, engine::SystemRandom& rng) { return TBLDamagedVariants(file, rng, 96); }

// Runs a load; true when it loaded, false when it failed with a TBLLoadError naming `name`.
void ExpectLoadsOrNamesTable(const std::function<void()>& load, const std::string& name, const std::string& what) {
    try {
        load();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << what << ": " << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": " << typeid(e).name() << ": " << e.what();
    }
}

class DamagedFilesTest : public testing::Test {
protected:
    void SetUp() override { GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR); }
};

TEST_F(DamagedFilesTest, EveryTableInBothForms) {
    TBLMemorySource fixture;
    AddRegistryTextFiles(fixture);
    AddRegistryBinaryFiles(fixture);
    engine::SystemRandom rng(20240501);
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        for (bool binary : {false, true}) {
            const std::string name = binary ? TBLManager::GetBinName(id) : TBLManager::GetName(id);
            // The files of this table (the name table has one per language).
            std::vector<std::string> names;
            for (const auto& [file, bytes] : fixture.Files()) {
                if (file == name || file.rfind(name + "_", 0) == 0) names.push_back(file);
            }
            ASSERT_FALSE(names.empty()) << name;
            for (const std::string& file : names) {
                Bytes base = fixture.Files().at(file);
                if (base.size() < 8) base.insert(base.end(), {'1', 0xE3, 0x86, 0x8D, '2', '\n', 0x05, 0x00, 0x41});
                for (const Bytes& variant : Damaged(base, rng)) {
                    TBLMemorySource files = fixture;
                    files.Put(file, variant);
                    ScopedTBLSource use(files);
                    std::unique_ptr<TBLObject> table = TBLManager::BuildClass(id);
                    ExpectLoadsOrNamesTable(
                        [&] {
                            if (binary) table->LoadDataBin(name); else (void)table->Initialize(name);
                        },
                        file, file);
                }
            }
        }
    }
}

TEST_F(DamagedFilesTest, SystemStrings) {
    TBLMemorySource fixture;
    AddSystemStringFile(fixture);
    engine::SystemRandom rng(7);
    for (const Bytes& variant : Damaged(fixture.Files().at("SISystemStringTBL"), rng)) {
        TBLMemorySource files;
        files.Put("SISystemStringTBL", variant);
        ScopedTBLSource use(files);
        SISystemStringTBL table;
        ExpectLoadsOrNamesTable([&] { table.Load(); }, "SISystemStringTBL", "SISystemStringTBL");
        (void)table.GetString(1101351);
    }
}

}  // namespace
}  // namespace ballpark
