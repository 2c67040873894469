#pragma once
// SIRepositionTBL: the ground offsets of the player's root at the start and at the end of each
// motion, by motion id (table 19, eTBL_SIREPOSITION_TBL). The y of both offsets is always 0.
//
// Row: AnimID (int32), AnimName (text form only), start x, start z, end x, end z (float32);
// binary rows are 20 bytes.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIRepositionData {
public:
    std::int32_t AnimID = 0;
    std::string AnimName;
    Vector3 v3StartPosition;
    Vector3 v3EndPosition;

    // The lengths of the two offsets.
    float GetStartDist() const { return v3StartPosition.magnitude(); }
    float GetEndDist() const { return v3EndPosition.magnitude(); }

    template <class IO>
    void Serialize(IO& io) {
        io(AnimID).TextOnly(AnimName)(v3StartPosition.x)(v3StartPosition.z)(v3EndPosition.x)(v3EndPosition.z);
    }
};

class SIRepositionTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::int32_t animID, const SIRepositionData*& data) const;
    bool CheckExist(std::int32_t animID) const { return m_RepositionList.ContainsKey(animID); }

    OrderedMap<std::int32_t, SIRepositionData> m_RepositionList;
};

}  // namespace ballpark
