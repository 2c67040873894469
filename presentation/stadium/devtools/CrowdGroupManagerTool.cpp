// The crowd manager's operations for the authoring tool: seats from the scene's markers, the
// intermediate seat file, the seat table and the blocks' boxes computed from their seats.
#include <exception>
#include <optional>

#include "engine/io/File.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/LOG_MANAGER.h"
#include "presentation/stadium/devtools/CrowdData.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/CrowdSeatFile.h"

namespace ballpark {

namespace {

// The seats of the markers; with a target, each faces it on the level of its own height.
void BuildFromMarkers(CrowdGroupManager& crowd, const Vector3* target) {
    GameObject* root = crowd.m_CrowdGroup.get();
    if (!root) return;
    for (CrowdData* marker : root->GetComponentsInChildren<CrowdData>()) {
        // A marker with crowdIndex 0 or more keeps its own kind; a negative one draws a kind below
        // m_DataCount, so such seats can differ from build to build.
        const int kind = marker->crowdIndex >= 0 ? marker->crowdIndex : Random::Range(0, crowd.m_DataCount);
        // The kind indexes m_CrowdManagerList next, so a marker whose kind has no manager there is
        // skipped and gets no seat.
        if (kind < 0 || kind >= static_cast<int>(crowd.m_CrowdManagerList.size())) continue;
        CrowdManager& figures = *crowd.m_CrowdManagerList[static_cast<size_t>(kind)];
        std::shared_ptr<Material> material = figures.GetRandMaterial();
        const Vector3 p = marker->transform()->position();
        Quaternion q = marker->transform()->rotation();
        // The target's height is swapped for the marker's own, so the figure turns but does not
        // tilt. A marker at (10, 5, 0) with the target (0, 0, 38) looks along (-10, 0, 38).
        if (target) q = Quaternion::LookRotation(Vector3(target->x, p.y, target->z) - p);
        AUDData* seat = figures.AddAudData(marker->Index, kind, p.x, p.y, p.z, q.x, q.y, q.z, q.w, std::move(material));
        seat->bAlive = true;
    }
}

}  // namespace

// Appends one text per seat in list order and leaves what the writer already holds, so WriteFile
// can run the kinds one after another into a single string. The place saved is the centre of the
// seat's box, and the rotation goes out as Euler angles.
void CrowdManager::SaveData(std::string& writer) const {
    for (const std::unique_ptr<AUDData>& seat : m_PlayerList)
        writer += CrowdSeatFile::SeatText(
            CrowdSeatLine{seat->groupIndex, seat->crowdIndex, seat->audBound.center, seat->audRot.eulerAngles()});
}

// With no target, the seats keep the rotation of their markers.
void CrowdGroupManager::BuildPlayerList() { BuildFromMarkers(*this, nullptr); }

void CrowdGroupManager::BuildPlayerListWithLook(float x, float y, float z) {
    const Vector3 target(x, y, z);
    BuildFromMarkers(*this, &target);
}

// Gathers the whole text before touching the file: the block boxes first, if asked for, then the
// seats kind by kind. An exception from the write is logged and returned as false.
bool CrowdGroupManager::WriteFile(const std::string& path, bool withBlocks) const {
    std::string text;
    if (withBlocks)
        for (const POSTYPE_MANAGER& block : m_PosTypeManager) text += CrowdSeatFile::BlockText(block.m_Bound);
    for (const std::unique_ptr<CrowdManager>& kind : m_CrowdManagerList) kind->SaveData(text);
    try {
        File::WriteAllText(path, text);
        return true;
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CrowdGroupManager: " + path + " not written: " + e.what());
        return false;
    }
}

bool CrowdGroupManager::SaveData_Native(const std::string& path) const { return WriteFile(path, false); }

bool CrowdGroupManager::SaveData_TBL(const std::string& path) const { return WriteFile(path, true); }

bool CrowdGroupManager::LoadData_Native(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = File::TryReadAllBytes(path);
    if (!bytes) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CrowdGroupManager: " + path + " cannot be read");
        return false;
    }
    // This is a view into bytes, not a copy, so bytes must stay alive and unchanged until the
    // lines have been added.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    AddSeatLines(path, CrowdSeatFile::Lines(text), 0, SeatRule::NativeFile);
    // SaveData_Native writes seats without block boxes, so the boxes have to be worked out again
    // from the loaded seats.
    BuildBound();
    return true;
}

void CrowdGroupManager::LoadFromTBL_Tool(const std::string& tblName) { ReadTable(tblName, SeatRule::ToolTable); }

// Sets a block's box to the smallest one that holds all its seats' boxes; an index outside 0 to
// kBlockCount - 1 is ignored. Seats spanning (0, 0, 0)-(1, 1, 1) and (4, 0, 2)-(5, 1, 3) give (0,
// 0, 0)-(5, 1, 3). A block without seats gets a zero-sized box at the origin.
void CrowdGroupManager::CalcBoundPosType(int32_t index) {
    if (index < 0 || index >= kBlockCount) return;
    POSTYPE_MANAGER& block = m_PosTypeManager[static_cast<size_t>(index)];
    t_v3First = t_v3Second = t_v3Min = t_v3Max = Vector3::zero();
    bool first = true;
    for (const AUDData* seat : block.m_List) {
        t_v3First = seat->audBound.min();
        t_v3Second = seat->audBound.max();
        // The first seat replaces the zero start values. Otherwise the origin would count as a
        // corner, and a lone seat spanning x 20 to 21 would give a box from 0 to 21.
        if (first) {
            t_v3Min = t_v3First;
            t_v3Max = t_v3Second;
            first = false;
        }
        t_v3Min = Vector3::Min(t_v3Min, Vector3::Min(t_v3First, t_v3Second));
        t_v3Max = Vector3::Max(t_v3Max, Vector3::Max(t_v3First, t_v3Second));
    }
    block.m_Bound = Bounds::FromMinMax(t_v3Min, t_v3Max);
    block.m_bDrawBound = true;
}

void CrowdGroupManager::BuildBound() {
    for (int32_t i = 0; i < kBlockCount; ++i) CalcBoundPosType(i);
}

}  // namespace ballpark
