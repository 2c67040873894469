#pragma once
// SIThrowCatchTBL: the hand position of each throwing motion relative to the player, for a
// left-handed and a right-handed thrower, by motion id (table 30, eTBL_SITHROW_CATCH_TBL). Readers
// turn it by the player's rotation and add the player's position.
//
// Row: AnimID (int32), AnimName (text form only), left x, y, z, right x, y, z (float32); binary
// rows are 28 bytes. The text load keeps the first row of a motion id and ignores later ones; the
// binary load treats a repeated id as the damage it is.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIThrowCatchData {
public:
    std::int32_t AnimID = 0;
    std::string AnimName;
    Vector3 v3LPos;
    Vector3 v3RPos;

    template <class IO>
    void Serialize(IO& io) {
        io(AnimID).TextOnly(AnimName)(v3LPos)(v3RPos);
    }
};

class SIThrowCatchTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::int32_t animID, const SIThrowCatchData*& data) const;
    bool CheckExist(std::int32_t animID) const { return m_ThrowCatchList.ContainsKey(animID); }

    OrderedMap<std::int32_t, SIThrowCatchData> m_ThrowCatchList;
};

}  // namespace ballpark
