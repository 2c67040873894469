#pragma once
// A crowd manager on fresh registries: figure kinds whose templates (an animated figure with every
// crowd clip of two frame meshes, and a material list) are built-in resources, a match object cache
// with the crowd's seat records, the resource facade, and seat tables added by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "presentation/PresentationPoolTypes.h"
#include "presentation/stadium/CROWD_MOTION.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/CrowdMaterialList.h"
#include "presentation/stadium/CrowdSeatFile.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {

class CrowdFixture : public RegistryFixture {
public:
    void SetUp() override {
        RegistryFixture::SetUp();
        auto cache = std::make_unique<TBAECache>();
        PresentationPoolTypes::Register(*cache);
        R27_GLOBAL::TBAE_CACHE(std::move(cache));
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    }
    void TearDown() override {
        crowd = nullptr;
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }

    // A crowd manager of `kinds` figure kinds, kind i with materialCounts[i] materials (1 by default).
    CrowdGroupManager* MakeCrowd(int kinds, std::vector<int> materialCounts = {}) {
        materialCounts.resize(static_cast<size_t>(kinds), 1);
        crowd = GameObject::Create("CrowdManager_1")->AddComponent<CrowdGroupManager>();
        crowd->m_FigureObject.resize(static_cast<size_t>(kinds));
        for (int i = 0; i < kinds; ++i) {
            const std::string figure = "Crowd/Figure" + std::to_string(i);
            const std::string list = "Crowd/Materials" + std::to_string(i);
            GameObject* f = GameObject::CreateTemplate(figure);
            auto* animation = f->AddComponent<BakedMeshAnimation>();
            for (int m = 0; m < static_cast<int>(CROWD_MOTION::eCM_MAX); ++m) {
                const std::string clip = Enum<CROWD_MOTION>::ToString(static_cast<CROWD_MOTION>(m));
                animation->AddClip({clip, {std::make_shared<Mesh>(figure + clip + "0"), std::make_shared<Mesh>(figure + clip + "1")}});
            }
            Add(figure, f);
            GameObject* l = GameObject::CreateTemplate(list);
            auto* materials = l->AddComponent<CrowdMaterialList>();
            for (int m = 0; m < materialCounts[static_cast<size_t>(i)]; ++m)
                materials->m_MaterialList.push_back(std::make_shared<Material>(nullptr));
            Add(list, l);
            crowd->m_strFigureObject.push_back(figure);
            crowd->m_strMaterialList.push_back(list);
        }
        crowd->Initialize();
        return crowd;
    }

    // A seat table of that resource name.
    static void AddTable(const std::string& name, const std::string& text) {
        engine::Resources::Remove(name);
        engine::Resources::Add(name, std::make_shared<TextAsset>(name, text));
    }
    static std::string Line(std::initializer_list<std::string> fields) {
        std::string text;
        for (const std::string& f : fields) text += (text.empty() ? "" : CrowdSeatFile::kSeparator) + f;
        return text + "\n";
    }
    // 31 block lines: block b spans x b*10 to b*10+1 (all y and z 0 to 1) unless boxes are given.
    static std::string Blocks() {
        std::string text;
        for (int b = 0; b < CrowdSeatFile::kBlockLines; ++b)
            text += Line({std::to_string(b * 10), "0", "0", std::to_string(b * 10 + 1), "1", "1"});
        return text;
    }
    static std::string Seat(int block, float x, float y, float z, float yaw = 0.0f) {
        return Line({std::to_string(block), "3", engine::ToString(x), engine::ToString(y), engine::ToString(z), "0", engine::ToString(yaw), "0"});
    }

    // Every seat of every figure kind.
    std::vector<AUDData*> Seats() const {
        std::vector<AUDData*> seats;
        for (const auto& kind : crowd->m_CrowdManagerList)
            for (const auto& seat : kind->m_PlayerList) seats.push_back(seat.get());
        return seats;
    }
    size_t AliveCount() const {
        size_t n = 0;
        for (const AUDData* seat : Seats()) n += seat->bAlive ? 1 : 0;
        return n;
    }

    CrowdGroupManager* crowd = nullptr;

private:
    static void Add(const std::string& name, GameObject* templ) {
        engine::Resources::Add(name, std::make_shared<TemplateAsset>(name, templ));
    }
};

}  // namespace ballpark::test
