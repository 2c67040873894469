#pragma once
// SIAnimationNameTBL: the animation of each motion (table 15, eTBL_SIANIMATION_NAME_TBL): its
// animator state hash, clip name, length and start point, found by motion id (a PLAYER_MOTION
// value) or by state hash. Both dictionaries hold the same rows.
//
// Row: AnimID (int32), NameID (int32), AnimName (text form only), Length, StartRate (float32);
// binary rows are 16 bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIAnimationNameData {
public:
    std::int32_t AnimID = 0;
    // The hash of the animation state's name, which the body's animator plays.
    std::int32_t NameID = 0;
    std::string AnimName;
    // The clip's length in seconds.
    float Length = 0;
    // The normalised start point used when the caller gives none (a start of 0 or less).
    float StartRate = 0;

    template <class IO>
    void Serialize(IO& io) {
        io(AnimID)(NameID).TextOnly(AnimName)(Length)(StartRate);
    }
};

class SIAnimationNameTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    // Rows in the order of m_AnimID_TBL.
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromAnimIDTBL(std::int32_t animID, const SIAnimationNameData*& data) const;
    bool FindFromNameIDTBL(std::int32_t nameID, const SIAnimationNameData*& data) const;

    OrderedMap<std::int32_t, std::shared_ptr<SIAnimationNameData>> m_AnimID_TBL;
    OrderedMap<std::int32_t, std::shared_ptr<SIAnimationNameData>> m_NameID_TBL;

private:
    // Adds a row to both dictionaries; a key present in either is a duplicate at that row.
    template <class At>
    void AddRow(SIAnimationNameData row, const At& at);
};

}  // namespace ballpark
