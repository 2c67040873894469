#pragma once
// CrowdGroupManager (TINFO::CROWD_MANAGER()): the 3D crowd of the stands, the component of the crowd
// template the scene host instantiates when the 3D crowd option is on. A few figure kinds animate on
// objects far off the field; each frame, while drawing is on, every seat of a seating block the cull
// camera sees is drawn as its kind's current mesh at the seat (no scene object per spectator). The
// culling and the draws are made only while a camera draws the frames (engine::Graphics::FramesDrawn):
// a headless client prepares nothing that no one sees.
//
// Seats come from a stadium's seat table (LoadFromTBL). Every seat of the table is kept; the crowd amount
// option decides which are drawn, so ReApplyVisualData with a higher amount than at load time brings
// dropped seats back. DataClear gives the seats back to the match object cache at the end of a match
// (the match's CrowdOutlet). Bad lines
// of a table (too few fields, a number that does not parse, a block outside 0 to 30) and seats of a
// figure kind without materials are skipped and logged; the rest of the table loads.
//
// The authoring tool's operations (BuildPlayerList ... BuildBound) are defined with the tool, in the
// developer tools library.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/framework/CrowdOutlet.h"
#include "presentation/stadium/CROWD_MOTION.h"
#include "presentation/stadium/CROWD_POSTYPE.h"
#include "presentation/stadium/CrowdManager.h"
#include "presentation/stadium/CrowdMaterialList.h"
#include "presentation/stadium/POSTYPE_MANAGER.h"

namespace ballpark {

class CrowdGroupManager : public Cloneable<CrowdGroupManager>, public CrowdOutlet {
public:
    static constexpr int kBlockCount = static_cast<int>(CROWD_POSTYPE::eCPT_MAX);
    static constexpr const char* kDefaultTable = "TBL/SICrowdGroupTBL";

    CrowdGroupManager() { useGUILayout(false); }
    // A copy carries the template's settings (names, objects, cull camera); it is initialised afresh.
    CrowdGroupManager(const CrowdGroupManager& other);
    ~CrowdGroupManager() override;

    GameObject* CULL_CAMERA() const { return m_CullCamera.get(); }
    void CULL_CAMERA(GameObject* camera);
    bool ACTIVE() const { return m_bActive; }
    void ACTIVE(bool value) { m_bActive = value; }
    GameObject* CROWD_2DOBJECT() const { return m_2DCrowd.get(); }
    void CROWD_2DOBJECT(GameObject* value) { m_2DCrowd = value; }

    // The figure kinds and material lists from their templates, and the 31 empty blocks. A second call
    // first gives back the seats and removes the objects the first one made.
    void Initialize();
    // The seats of a seat table, drawn as the crowd amount decides; nothing for a missing table.
    void LoadFromTBL(const std::string& tblName);
    void LoadTBLData(int32_t stadiumNo);
    void ReApplyVisualData() override;
    void ResetPosVisualData(CROWD_POSTYPE eType, float fVisualRate);
    void PlayAnimation(CROWD_MOTION eMotion);
    void PlayRandomAnimation();
    void SetActivePosTypeManager(CROWD_POSTYPE eType, bool bActive);
    void SetAllActivePosTypeManager(bool bActive);
    void DataClear() override;
    void Destory();
    void OnEnter(int32_t /*state*/) {}

    // The authoring tool's operations.
    void BuildPlayerList();
    void BuildPlayerListWithLook(float x, float y, float z);
    bool SaveData_Native(const std::string& path) const;
    bool LoadData_Native(const std::string& path);
    bool SaveData_TBL(const std::string& path) const;
    void LoadFromTBL_Tool(const std::string& tblName);
    void CalcBoundPosType(int32_t index);
    void BuildBound();

    void Update() override;

    Ref<GameObject> m_CullCamera;
    Ref<GameObject> m_CrowdGroup;
    std::vector<Ref<GameObject>> m_FigureObject;
    std::vector<Ref<CrowdMaterialList>> m_MaterialList;
    std::vector<std::string> m_strFigureObject;
    std::vector<std::string> m_strMaterialList;
    Ref<GameObject> m_2DCrowd;
    std::vector<Ref<BakedMeshAnimation>> m_FigureAnimation;
    std::vector<std::unique_ptr<CrowdManager>> m_CrowdManagerList;
    int32_t m_DataCount = 0;
    bool m_bActive = false;
    std::array<POSTYPE_MANAGER, kBlockCount> m_PosTypeManager{};
    std::array<Plane, 6> m_Plane{};
    Vector3 t_v3First;
    Vector3 t_v3Second;
    Vector3 t_v3Min;
    Vector3 t_v3Max;

private:
    // How a file's seats are drawn: every seat with a figure kind that has materials is kept.
    enum class SeatRule {
        Table,       // drawn when the crowd amount beats a draw made before the material's (a stadium's load)
        NativeFile,  // drawn when the crowd amount beats a draw made after the material's (the tool's reload)
        ToolTable,   // drawn when a draw is below 100 (the tool's table load)
    };
    // Reads a seat table by resource name: its block lines, then its seat lines; nothing when missing.
    void ReadTable(const std::string& name, SeatRule rule);
    void AddSeatLines(const std::string& name, const std::vector<std::string_view>& lines, size_t first,
                      SeatRule rule);
    void ReleaseFigures();
    bool WriteFile(const std::string& path, bool withBlocks) const;
};

}  // namespace ballpark
