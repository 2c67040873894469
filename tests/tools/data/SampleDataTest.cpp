// The shipped sample data set: the committed text tables are what the generators write, the whole
// registry loads from both forms, and the two forms hold the same rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"
#include "tools/data/SampleTables.h"

namespace ballpark {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

TEST(SampleDataTest, CommittedTextTablesAreTheGeneratorsOutput) {
    sampledata::SampleTableSet set;
    sampledata::GenerateSampleTables(set);
    test::TestTempDir out("sample-tables");
    set.WriteTo(out.str());
    for (const auto& [name, table] : set.Tables()) {
        const std::string committed = kAssets + "/" + set.FileName(name);
        ASSERT_TRUE(engine::File::Exists(committed)) << committed << " is missing: run make_sample_tables assets";
        EXPECT_EQ(engine::File::ReadAllBytes(committed), engine::File::ReadAllBytes(out.str() + "/" + set.FileName(name)))
            << committed << " differs from the generator's output: run make_sample_tables assets";
    }
    // And nothing stale: every committed text table comes from a generator.
    if (fs::exists(kAssets + "/TBL")) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets + "/TBL")) {
            if (!entry.is_regular_file()) continue;
            std::string rel = fs::relative(entry.path(), kAssets).string();
            rel = rel.substr(0, rel.size() - entry.path().extension().string().size());
            EXPECT_TRUE(set.Has(rel)) << rel << " is committed but no generator writes it";
        }
    }
}

// Writes the binary form of every table of a registry loaded from one form into a folder.
void LoadAndSave(bool fromBinary, const std::string& outFolder) {
    TBLFolderSource source(kAssets, fromBinary);
    ScopedTBLSource use(source);
    TBLManager tables;
    ASSERT_TRUE(tables.Initilaize(fromBinary));
    tables.SaveBinData(outFolder);
}

TEST(SampleDataTest, BothFormsLoadToTheSameRows) {
    ASSERT_TRUE(fs::exists(kAssets + "/TBL_BIN")) << "assets/TBL_BIN is made by the build (target table_bin)";
    test::TestTempDir fromText("from-text"), fromBinary("from-binary");
    LoadAndSave(false, fromText.str());
    LoadAndSave(true, fromBinary.str());
    // Every file the tables wrote (a table may write one per language), in both runs alike.
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(fromText.path() / "TBL_BIN")) {
        const std::string file = "TBL_BIN/" + entry.path().filename().string();
        const auto a = engine::File::ReadAllBytes(entry.path().string());
        ASSERT_TRUE(engine::File::Exists(fromBinary.str() + "/" + file)) << file;
        // The string tables write from their text packs, so after a binary load they write the header
        // alone; SampleLobbyDataTest compares their two forms language by language.
        const bool writesFromText = file == "TBL_BIN/NMStringTBL.txt" || file == "TBL_BIN/SIStringKRTBL.txt";
        if (!writesFromText) {
            EXPECT_EQ(a, engine::File::ReadAllBytes(fromBinary.str() + "/" + file)) << file << ": the text and binary forms differ";
        }
        // The shipped binary file is the table's own writer's output for the shipped text.
        EXPECT_EQ(a, engine::File::ReadAllBytes(kAssets + "/" + file)) << file << " is stale";
        ++compared;
    }
    EXPECT_GE(compared, TBL_COUNT);
}

}  // namespace
}  // namespace ballpark
