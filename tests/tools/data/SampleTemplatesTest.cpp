// The composed UI templates: the committed files are what the generator writes from the widget
// templates, and a widget template that cannot be read stops it with the file's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "tools/data/SampleTemplates.h"

namespace ballpark {
namespace {

// Runs the template generator twice over: on the real assets folder, where its output must equal
// the committed files, and on a damaged copy, where it must throw. The folder comes from
// BALLPARK_SOURCE_DIR, so the tests do not depend on the working directory.
const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

TEST(SampleTemplatesTest, CommittedTemplatesAreTheGeneratorsOutput) {
    const auto files = sampledata::GenerateSampleTemplates(kAssets);
    // Stops an empty result from passing the loop unchecked; a second generated template needs
    // this count raised.
    ASSERT_EQ(files.size(), 1u);
    for (const auto& [path, text] : files) {
        const std::string committed = kAssets + "/" + path;
        ASSERT_TRUE(engine::File::Exists(committed)) << path << " is missing: run make_sample_templates assets";
        // Comparing with == inside EXPECT_TRUE keeps a failure to the short message, where
        // EXPECT_EQ would print both texts.
        EXPECT_TRUE(engine::File::ReadAllText(committed) == text)
            << path << " differs from the generator's output: run make_sample_templates assets";
    }
}

TEST(SampleTemplatesTest, AMissingOrBrokenWidgetTemplateIsAnErrorNamingIt) {
    test::TestTempDir folder("templates");
    const std::filesystem::path prefabs = folder.path() / "UIPrefabs";
    std::filesystem::create_directories(prefabs);
    for (const auto& entry : std::filesystem::directory_iterator(kAssets + "/UIPrefabs"))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), prefabs / entry.path().filename());
    // True only if a std::runtime_error names the file. A run without an error gives false, and
    // another exception type escapes and fails the test.
    const auto failsNaming = [&](const std::string& file) {
        try {
            sampledata::GenerateSampleTemplates(folder.path().string());
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find(file) != std::string::npos;
        }
        return false;
    };
    // The object is never closed, so the file exists but cannot be parsed.
    engine::File::WriteAllText((prefabs / "IGReplay.template").string(), "{\"name\": \"IGReplay\", ");
    EXPECT_TRUE(failsNaming("IGReplay.template"));
    // Restored first, so that the next error can only come from the removed file. Without
    // overwrite_existing, copy_file would fail on the broken one.
    std::filesystem::copy_file(kAssets + "/UIPrefabs/IGReplay.template", prefabs / "IGReplay.template",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(prefabs / "IGTimeMenu.template");
    EXPECT_TRUE(failsNaming("IGTimeMenu.template"));
}

}  // namespace
}  // namespace ballpark
