/*
 * Builds small pictures, sounds and asset bundles in memory and puts the bundles into BundleMgr's
 * shared lists. A test derives from BundleFixture and calls AddBundle or Register, which write the
 * archive to a temporary folder, load it and mark its entry complete. BundleMgr, Resources and
 * Scene hold state beyond a single test, so they are reset both before and after each one.
 */
#pragma once
// Bundles and built-in resources for the resource facade's tests: archives built on the fly and
// registered in BundleMgr as a finished patch download would leave them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestTempDir.h"
#include "engine/render/ImageConversion.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/BundleMgr.h"

namespace ballpark::test {

// Four bytes per pixel, so 2 x 3 needs 24 zero bytes. Widening w to size_t first keeps the product
// from wrapping in 32 bits.
inline std::vector<std::uint8_t> TestPng(std::uint32_t w, std::uint32_t h) {
    // A whole picture of that size, every pixel transparent.
    return engine::ImageConversion::EncodeToPNG(static_cast<int>(w), static_cast<int>(h),
                                                std::vector<std::uint8_t>(std::size_t(w) * h * 4, 0));
}

// A one-second mono 8-bit WAVE of `rate` samples.
inline std::vector<std::uint8_t> TestWav(std::uint32_t rate) {
    std::vector<std::uint8_t> b;
    b.reserve(44 + rate);
    // WAVE numbers are little-endian, low byte first: 8000 (0x1F40) is written as 40 1F 00 00.
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i])); };
    // The RIFF size leaves out its own tag and size field: 44 + rate bytes in all, less 8, is 36 +
    // rate.
    tag("RIFF"); put32(36 + rate); tag("WAVE");
    // PCM, one channel. A sample takes one byte, so the byte rate equals the sample rate and the
    // block size is 1.
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate); put16(1); put16(8);
    // 8-bit WAVE samples are unsigned, so 128 is the midpoint, which is silence.
    tag("data"); put32(rate); b.resize(b.size() + rate, 128);
    return b;
}

class BundleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Resources::Reset();
        engine::Resources::root(builtin.str());
        BundleMgr::AllUnLoadBundles();
        // AllUnLoadBundles leaves the count alone, so it is zeroed separately.
        BundleMgr::S().mBundleCnt = 0;
    }
    void TearDown() override {
        BundleMgr::AllUnLoadBundles();
        BundleMgr::S().mBundleCnt = 0;
        engine::Resources::Reset();
        engine::Scene::Reset();
    }

    // Registers a downloaded bundle of the patch-list path `file` holding text assets.
    std::shared_ptr<BundleInfo> AddBundle(const std::string& file,
                                          const std::vector<std::pair<std::string, std::string>>& texts) {
        engine::AssetBundleBuilder builder;
        for (const auto& [name, text] : texts) builder.AddText(name, text);
        return Register(file, builder);
    }
    std::shared_ptr<BundleInfo> Register(const std::string& file, const engine::AssetBundleBuilder& builder) {
        // The counter gives each archive a file name of its own; a second bundle would otherwise
        // overwrite the file of one already loaded.
        std::string path = bundles.Write("b" + std::to_string(counter++) + ".bundle", builder.Build());
        // The entry's kind is derived from `file`, so the path given here decides which list
        // LoadRes will search.
        std::shared_ptr<BundleInfo> info = BundleMgr::GetEmptyBundle(file);
        info->mFile = file;
        info->mBundle = engine::AssetBundle::LoadFromFile(path);
        info->bComplete = true;
        return info;
    }
    static std::string Text(const std::shared_ptr<engine::Asset>& asset) {
        auto t = std::dynamic_pointer_cast<engine::TextAsset>(asset);
        return t ? t->text() : std::string("<none>");
    }

    TestTempDir builtin{"builtin"};
    TestTempDir bundles{"bundles"};
    int counter = 0;
};

}  // namespace ballpark::test
