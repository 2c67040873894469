#pragma once
// The fixture of the in-game widget tests: a running match's fielding situation (FieldPlayFixture),
// the shipped resources read from the source tree, the UI template components and a canvas to put
// widget templates under.
//
//     Transform* root = ShowTemplate("IGRunnerBoard");   // UIPrefabs/IGRunnerBoard under the canvas
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "support/match/FieldPlayFixture.h"
#include "ui/framework/UITemplateComponents.h"

namespace ballpark::test {

class IGWidgetFixture : public FieldPlayFixture {
protected:
    void SetUp() override {
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        FieldPlayFixture::SetUp();
        RegisterUITemplateComponents();
        m_canvas = GameObject::Create("NormalUI");
        m_canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Resources::Reset();
        FieldPlayFixture::TearDown();
    }
    // An instance of the template "UIPrefabs/<name>" under the canvas; null (and a failure) when it
    // does not load.
    Transform* ShowTemplate(const std::string& name) {
        auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/" + name);
        if (!asset) {
            ADD_FAILURE() << "no template " << name;
            return nullptr;
        }
        GameObject* go = asset->Instantiate();
        go->transform()->SetParent(m_canvas->transform(), false);
        return go->transform();
    }

    GameObject* m_canvas = nullptr;
};

}  // namespace ballpark::test
