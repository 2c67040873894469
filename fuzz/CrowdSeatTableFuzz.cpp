// The crowd's seat files: the input is read as a stadium's seat table (through the resource facade,
// with its block lines), drawn for one frame and cleared, then as the authoring tool's intermediate
// file. Bad lines are skipped; nothing may crash or leak.
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "fuzz/FuzzSupport.h"
#include "presentation/stadium/CrowdGroupManager.h"

using namespace ballpark;

namespace {

constexpr const char* kTable = "TBL/SICrowdGroupTBL_Fuzz";

// A crowd of two figure kinds (one with two materials) culled by a camera at the origin.
CrowdGroupManager& Crowd() {
    static CrowdGroupManager* crowd = [] {
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        auto* manager = GameObject::Create("CrowdManager_1")->AddComponent<CrowdGroupManager>();
        manager->m_FigureObject.resize(2);
        for (int i = 0; i < 2; ++i) {
            const std::string figure = "Crowd/Figure" + std::to_string(i);
            GameObject* f = GameObject::CreateTemplate(figure);
            f->AddComponent<BakedMeshAnimation>()->AddClip({"Seat_Idle01", {std::make_shared<Mesh>("frame")}});
            Resources::Add(figure, std::make_shared<TemplateAsset>(figure, f));
            const std::string list = "Crowd/Materials" + std::to_string(i);
            GameObject* l = GameObject::CreateTemplate(list);
            auto* materials = l->AddComponent<CrowdMaterialList>();
            for (int m = 0; m <= i; ++m) materials->m_MaterialList.push_back(std::make_shared<Material>(nullptr));
            Resources::Add(list, std::make_shared<TemplateAsset>(list, l));
            manager->m_strFigureObject.push_back(figure);
            manager->m_strMaterialList.push_back(list);
        }
        GameObject* camera = GameObject::Create("GameCamera");
        camera->AddComponent<Camera>();
        manager->CULL_CAMERA(camera);
        manager->Initialize();
        manager->ACTIVE(true);
        GAME_OPTION_MANAGER::CROWD_AMOUNT(50.0f);
        return manager;
    }();
    return *crowd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    CrowdGroupManager& crowd = Crowd();
    Resources::Remove(kTable);
    Resources::Add(kTable, std::make_shared<TextAsset>(kTable, std::vector<std::uint8_t>(data, data + size)));
    crowd.LoadFromTBL(kTable);
    crowd.Update();
    crowd.DataClear();
    crowd.LoadData_Native(fuzz::WriteScratch("crowd_native.txt", data, size));
    crowd.DataClear();
    return 0;
}
