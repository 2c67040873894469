#pragma once
// Stand-in part templates for the dressing tests of the match body and the lobby model: part id
// 100 + ITEM_EQUIP entry, its parts-item row naming template "P<id>/1", whose one skinned mesh
// "M<id>" binds the bones Hips and Spine (two blend shapes; the face ten, the beard eight, the hair
// three); and the four body templates "Player/Prefabs/MBatter_L" ... "MDefender_R" with those
// bones and an ObjectFinder.
//
//     StandInParts::AddTableRows(tables, list);   // before GameUtilFixture::StartRegistry
//     StartRegistry();
//     StandInParts::AddTemplates();
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SyntheticTemplate.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "foundation/ObjectFinder.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/ItemTypes.h"

namespace ballpark::test {

struct StandInParts {
    static uint32_t Id(ITEM_EQUIP e) { return 100 + static_cast<uint32_t>(e); }
    static std::string Mesh(ITEM_EQUIP e) { return "M" + std::to_string(Id(e)); }

    // The parts-item and bone rows of every entry, and the list that wears them all.
    static void AddTableRows(std::map<std::string, std::vector<std::string>>& tables, GameUtil::PartsIDList& list) {
        std::vector<std::string>& parts = tables["TBL/SIPartsItemTBL"];
        std::vector<std::string>& bones = tables["TBL/SIBoneTBL"];
        for (int e = 0; e < static_cast<int>(list.size()); ++e) {
            const auto entry = static_cast<ITEM_EQUIP>(e);
            parts.push_back(TableRow({std::to_string(Id(entry)), "1", "P" + std::to_string(Id(entry))}));
            list[static_cast<std::size_t>(e)] = Id(entry);
            bones.insert(bones.end(), {Mesh(entry), "2", "Hips", "Spine"});
        }
    }

    // The body templates and a part template per entry.
    static void AddTemplates() {
        for (const char* name : {"MBatter_L", "MBatter_R", "MDefender_L", "MDefender_R"}) {
            GameObject* body = GameObject::CreateTemplate(name);
            for (const char* bone : {"Hips", "Spine"}) GameObject::Create(bone, body->transform());
            body->AddComponent<ObjectFinder>();
            engine::Resources::Add(std::string("Player/Prefabs/") + name, std::make_shared<engine::TemplateAsset>(name, body));
        }
        for (int e = 0; e < static_cast<int>(ITEM_EQUIP::eIE_MAX); ++e) {
            const auto entry = static_cast<ITEM_EQUIP>(e);
            engine::SyntheticSkin skin{Mesh(entry), {"Hips", "Spine"}, {Mesh(entry) + "_Cloth"}, {"Thin", "Fat"}};
            if (entry == ITEM_EQUIP::eIE_FACE)
                skin.blendShapes = {"Round", "Sharp", "Square", "Jaw_S", "Jaw_L", "Eyes", "Cheek", "Nose_H", "Nose_W", "Lip"};
            if (entry == ITEM_EQUIP::eIE_BEARD) skin.blendShapes = {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"};
            if (entry == ITEM_EQUIP::eIE_HAIR) skin.blendShapes = {"Round", "Jaw_S", "Cheek"};
            engine::SyntheticTemplate::Add("P" + std::to_string(Id(entry)) + "/1", {"Part", {{Mesh(entry), {}, skin}}});
        }
    }
};

}  // namespace ballpark::test
