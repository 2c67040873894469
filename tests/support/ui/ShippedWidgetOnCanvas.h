#pragma once
// A shipped widget template (assets/UIPrefabs) instantiated under a new "NormalUI" canvas, the
// screen components registered first; null (and a test failure) when it does not load. The
// resource root must point at the shipped assets.
//
//     GameObject* root = test::ShippedWidgetOnCanvas("UIPrefabs/ActionGroup");
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UITemplateComponents.h"

namespace ballpark::test {

inline GameObject* ShippedWidgetOnCanvas(const std::string& path) {
    RegisterUITemplateComponents();
    GameObject* canvas = GameObject::Create("NormalUI");
    canvas->AddComponent<engine::Canvas>();
    auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
    if (!asset) {
        ADD_FAILURE() << "no template " << path;
        return nullptr;
    }
    GameObject* root = asset->Instantiate();
    root->transform()->SetParent(canvas->transform(), false);
    return root;
}

}  // namespace ballpark::test
