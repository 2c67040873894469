#pragma once
// Lobby carousels built from parts in code: a list root with "ScrollView" (with its "Content" and
// the card pattern "Content/Cell") and "EmptyGroup", the card's parts made by kind from a path list,
// and on the card an animator whose controller has the state "MatchUp_Animation" (1 s).
//
//     Transform* root = LobbyCardScene::MakeList("MatchUpList", {{"LeagueName", Part::Text}, ...});
//     list.SetUIObject(root);
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/BTClickEvent.h"

namespace ballpark::test {

class LobbyCardScene {
public:
    enum class Part { Object, Text, Image, RawImage, Button, Slider, Binding };
    using Parts = std::vector<std::pair<std::string, Part>>;

    static Transform* MakeList(const std::string& name, const Parts& parts, Transform* parent = nullptr) {
        GameObject* root = GameObject::Create(name, parent);
        root->AddComponent<engine::RectTransform>();
        GameObject* view = GameObject::Create("ScrollView", root->transform());
        view->AddComponent<engine::RectTransform>();
        GameObject* content = GameObject::Create("Content", view->transform());
        content->AddComponent<engine::RectTransform>();
        GameObject* cell = GameObject::Create("Cell", content->transform());
        cell->AddComponent<engine::RectTransform>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("MatchUp_Animation", {"MatchUp_Animation", 1.0f, false, {}}));
        cell->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
        for (const auto& [path, kind] : parts) AddPart(cell, path, kind);
        GameObject::Create("EmptyGroup", root->transform());
        return root->transform();
    }

private:
    // The part at the path (its parents made as plain objects when missing).
    static void AddPart(GameObject* cell, const std::string& path, Part kind) {
        GameObject* at = cell;
        size_t from = 0;
        while (true) {
            const size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            Transform* found = at->transform()->Find(name);
            at = found ? found->gameObject() : GameObject::Create(name, at->transform());
            if (!at->GetComponent<engine::RectTransform>()) at->AddComponent<engine::RectTransform>();
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        switch (kind) {
            case Part::Object: break;
            case Part::Text: at->AddComponent<engine::Text>(); break;
            case Part::Image: at->AddComponent<engine::Image>(); break;
            case Part::RawImage: at->AddComponent<engine::RawImage>(); break;
            case Part::Button:
                at->AddComponent<engine::Image>();
                at->AddComponent<engine::Button>();
                break;
            case Part::Slider: at->AddComponent<engine::Slider>(); break;
            case Part::Binding:
                at->AddComponent<engine::Image>();
                at->AddComponent<engine::Button>();
                at->AddComponent<BTClickEvent>();
                break;
        }
    }
};

}  // namespace ballpark::test
