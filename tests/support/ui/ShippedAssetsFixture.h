#pragma once
// The fixture of tests that load the shipped resources (assets/): the registry started from the
// table fixtures, an 800 x 600 screen, and the built-in resources read from the source tree.
//
//     GameObject* go = Instantiate("UIPrefabs/SkipButton", canvas->transform());
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark::test {

class ShippedAssetsFixture : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Screen::SetResolution(800, 600, true);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        StartRegistry();
    }
    void TearDown() override {
        engine::Resources::Reset();
        engine::Screen::Reset();
        GameUtilFixture::TearDown();
    }
    // An instance of the shipped template under the parent, named as the template; null (and a
    // test failure) when it does not load.
    static GameObject* Instantiate(const std::string& path, Transform* parent) {
        auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
        if (!asset) {
            ADD_FAILURE() << "no template " << path;
            return nullptr;
        }
        GameObject* go = asset->Instantiate();
        go->name(asset->root()->name());
        go->transform()->SetParent(parent, false);
        return go;
    }
};

}  // namespace ballpark::test
