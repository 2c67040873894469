#pragma once
// A scene with the resource facade for the caches and the small scene behaviours: built-in
// resources in a fresh folder (assets added by the tests under their names), no bundles, an empty
// scene, a stepped clock, no injected input, the screen and the shaders at their defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BundleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Console.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"

namespace ballpark::test {

class CacheFixture : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        ResetEngine();
        facade = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    }
    void TearDown() override {
        ResetEngine();
        BundleFixture::TearDown();
    }
    static void ResetEngine() {
        TINFO::Release();
        R27_GLOBAL::Release();
        GAME_OPTION_MANAGER::ResetToInitialValues();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Shader::Reset();
        engine::GUI::Reset();
    }

    // A built-in template: a root of that name with the children named.
    static GameObject* AddTemplate(const std::string& path, const std::string& rootName,
                                   std::initializer_list<const char*> children = {}) {
        GameObject* root = GameObject::CreateTemplate(rootName);
        for (const char* child : children) GameObject::Create(child, root->transform());
        engine::Resources::Add(path, std::make_shared<engine::TemplateAsset>(rootName, root));
        return root;
    }
    static std::shared_ptr<engine::AudioClip> AddClip(const std::string& path, const std::string& clipName) {
        auto clip = std::make_shared<engine::AudioClip>(clipName, 1000, 1, 500);
        engine::Resources::Add(path, clip);
        return clip;
    }

    DataReadManager* facade = nullptr;
    engine::ConsoleCapture console;
};

}  // namespace ballpark::test
