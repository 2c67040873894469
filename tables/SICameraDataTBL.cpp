/*
 * Groups camera shots by type and hands them out in turn or by position. Both loaders build a shot
 * on the heap and give it to AddShot, which checks the type and creates the group when its first
 * shot arrives; a type without shots keeps a null slot. The group owns its shots, and callers get
 * plain pointers to them.
 */
#include "tables/SICameraDataTBL.h"

#include <optional>
#include <stdexcept>

#include "foundation/Debug.h"
#include "tables/TBLBinary.h"
#include "tables/TBLLoadStats.h"
#include "tables/TBLRows.h"
#include "tables/TBLSource.h"
#include "tables/TBLText.h"

namespace ballpark {

// With three shots, calls from a fresh group give positions 1, 2, 0. On an empty group the index
// returns to 0 and CURR_DATA throws, as it uses at().
SICameraData* SICameraGroup::GetNextCamera() {
    ++m_Index;
    if (m_Index >= static_cast<std::int32_t>(m_CameraList.size())) m_Index = 0;
    return CURR_DATA();
}

SICameraData* SICameraGroup::GetCamera(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_CameraList.size()) return nullptr;
    return m_CameraList[static_cast<std::size_t>(index)].get();
}

// The fail callback has to throw, because the array is indexed with the type right after the
// check.
template <class Fail>
void SICameraDataTBL::AddShot(std::unique_ptr<SICameraData> shot, Fail&& fail) {
    // As unsigned, a negative type becomes a very large number (-1 turns into 4294967295), so one
    // comparison covers both ends of the range.
    const auto type = static_cast<std::uint32_t>(shot->m_eCameraType);
    if (type >= static_cast<std::uint32_t>(ciMaxCameraType)) {
        fail("camera type " + std::to_string(type) + " is outside 0 to " + std::to_string(ciMaxCameraType - 1));
    }
    std::unique_ptr<SICameraGroup>& group = m_CameraGroup[type];
    if (!group) group = std::make_unique<SICameraGroup>();
    group->AddCamera(std::move(shot));
}

bool SICameraDataTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        auto shot = std::make_unique<SICameraData>(TBLRows::ReadText<SICameraData>(row));
        AddShot(std::move(shot), [&](const std::string& what) { row.Fail(what); });
    });
    return true;
}

void SICameraDataTBL::Destroy() {}

void SICameraDataTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        // Shots of different types are regrouped by type, but the order within a type is kept, so
        // positions passed to GetCamera mean the same after a reload.
        for (const auto& group : m_CameraGroup) {
            if (!group) continue;
            for (const auto& shot : group->m_CameraList) TBLRows::Write(out, *shot);
        }
    });
}

void SICameraDataTBL::LoadDataBin(const std::string& tblName) {
    // The bytes are fetched here, not by the name-based row loop, so that a missing table can be
    // logged and noted instead of ending the load.
    TBLBinaryIn::SharedBytes bytes = TBLSource::Current().LoadTable(tblName);
    if (!bytes) {
        Debug::LogWarning(tblName + " LoadDataBin File Not Found !!");
        TBLLoadStats::NoteMissing(tblName);
        return;
    }
    TBLBinaryIn in(tblName, std::move(bytes));
    TBLBinary::ForEachRow(in, [&](TBLBinaryIn& row) {
        auto shot = std::make_unique<SICameraData>(TBLRows::ReadBinary<SICameraData>(row));
        AddShot(std::move(shot), [&](const std::string& what) { row.Fail(what); });
    });
}

// The group comes back non-const from a const table because GetNextCamera changes its m_Index.
// That turn is shared by all users of the group.
bool SICameraDataTBL::FindFromTBL(E_CAMERA_TYPE cameraGroup, SICameraGroup*& pData) const {
    const auto type = static_cast<std::int32_t>(cameraGroup);
    if (type < 0 || type >= ciMaxCameraType) {
        throw std::out_of_range("SICameraDataTBL: camera type " + std::to_string(type) + " is outside 0 to " +
                                std::to_string(ciMaxCameraType - 1));
    }
    pData = m_CameraGroup[static_cast<std::size_t>(type)].get();
    return pData != nullptr;
}

}  // namespace ballpark
