/*
 * Builds object trees in code and registers them as template resources under the paths by which
 * they are later looked up. AddBuiltIn drives it: fields first, then dugouts, then one single-mesh
 * template for each parts row that still needs one. Each builder checks its path before creating
 * anything, so a resource that already exists takes precedence and no unused tree is made.
 */
#include "presentation/stadium/StadiumTemplate.h"

#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/render/TexturedPart.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/Transform.h"
#include "presentation/stadium/DugoutGroup.h"
#include "presentation/stadium/DugoutPlayer.h"
#include "presentation/stadium/RefObject.h"
#include "presentation/stadium/ScoreBoard3D.h"
#include "tables/SIPlayerPartsItemTBL.h"

namespace ballpark {

namespace {

void AddTemplate(const std::string& path, GameObject* root) {
    engine::Resources::Add(path, std::make_shared<engine::TemplateAsset>(path, root));
}

GameObject* Child(GameObject* parent, const std::string& name) { return GameObject::Create(name, parent->transform()); }

void AddField(const std::string& path, bool displayViews) {
    if (engine::Resources::Exists(path)) return;
    // The root is named after the last path segment, here "10000" for
    // "Field/Field_B/Prefabs/10000". A path with no slash keeps its whole text, since npos + 1
    // wraps to 0.
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    auto* refs = root->AddComponent<RefObject>();
    GameObject* scoreBoard = Child(root, "ScoreBoard");
    scoreBoard->AddComponent<ScoreBoard3D>();
    refs->refObject1 = scoreBoard;
    // Without display views both display references stay unset, so whoever reads them has to allow
    // for null.
    if (displayViews) {
        GameObject* display = Child(root, "Display");
        refs->Display_Default = Child(display, "Default");
        refs->Display_Homerun = Child(display, "Homerun");
    }
    AddTemplate(path, root);
}

void AddDugout(const std::string& path) {
    if (engine::Resources::Exists(path)) return;
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    auto* group = root->AddComponent<DugoutGroup>();
    for (int i = 0; i < StadiumTemplate::kDugoutFigures; ++i) {
        GameObject* figure = Child(root, "DPlayer_" + std::to_string(i));
        auto* player = figure->AddComponent<DugoutPlayer>();
        for (int slot = 0; slot < DugoutPlayer::kRendererCount; ++slot) {
            const std::string name(engine::Enum<E_DPLAYER_PARTS>::ToString(static_cast<E_DPLAYER_PARTS>(slot)));
            // The slot number is both the enum value that names the part and the index in
            // m_Renderer, so the order of E_DPLAYER_PARTS fixes which renderer is which.
            player->m_Renderer[static_cast<std::size_t>(slot)] =
                engine::TexturedPart::Add(figure, name, "M_" + name, nullptr);
        }
        group->m_Player.emplace_back(player);
    }
    AddTemplate(path, root);
}

}  // namespace

void StadiumTemplate::AddBuiltIn(const SIPlayerPartsItemTBL* parts) {
    AddField("Field/Field_B/Prefabs/10000", true);
    AddField("Field/Field_A/Prefab/10001", false);
    AddField("Field/Field_B/Prefabs/10003", true);
    // All six dugouts lie under Field_B, those of 10001 too, although its field is under Field_A.
    for (const char* number : {"10000", "10001", "10003"}) {
        AddDugout(std::string("Field/Field_B/Prefabs/DugoutGroup_") + number + "_1B");
        AddDugout(std::string("Field/Field_B/Prefabs/DugoutGroup_") + number + "_3B");
    }
    if (!parts) return;
    // The parts table names hundreds of templates and a match wears a few dozen: a shipped one is
    // only looked for here, and read when a body first wears it.
    for (const auto& [id, row] : parts->m_PartsItemListTBL) {
        const std::string& path = row.m_strFolder;
        if (path.empty() || engine::Resources::Has(path)) continue;
        GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
        // The 1 by 1 texture serves to carry the folder path as its name; the material is named
        // from the same path.
        engine::TexturedPart::Add(root, "Mesh", "M_" + path, std::make_shared<Texture2D>(path, 1, 1));
        AddTemplate(path, root);
    }
}

}  // namespace ballpark
