#pragma once
// SIBoneTBL: the bones each body mesh binds to, by mesh name (table 10, eTBL_BONE_TBL).
//
// Text form, one value a line, records back to back: the mesh name, the bone count n, then n bone
// names. A file that ends inside a record's bone list leaves the missing names empty.
// Binary form: header, int32 record count, then that many records: name, int32 n, n names.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class MeshBoneData {
public:
    std::vector<std::string> m_BoneList;
};

class SIBoneTBL : public TBLObject {
public:
    // The most bones a record may claim beyond the end of a text file (their names are empty); a
    // larger count the file cannot hold is a damaged file, not a body.
    static constexpr std::int32_t ciMaxMissingBones = 65535;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The bones of a mesh (names compared exactly).
    bool FindFromTBL(const std::string& meshName, const MeshBoneData*& data) const;
    // Adds the record and returns true; false, with nothing changed, when the key is present.
    bool AddMeshBoneData(const std::string& key, MeshBoneData data);
    // Writes the text form (UTF-8, LF line ends) at the path, in the dictionary's order.
    void SaveData(const std::string& path) const;

    OrderedMap<std::string, MeshBoneData> m_BoneDataTBL;
};

}  // namespace ballpark
