#pragma once
// SIModuleTimeTBL: the duration of each match state (table 42, eTBL_MODULE_TIME_TBL): a dictionary
// from a TMATCHPLAYER_STATE value to seconds. Text form: field 0 the state by name (or number; a
// field that does not parse is eTPS_NONE), field 1 the seconds. Binary form: the header, an int32
// count, then exactly that many pairs of int32 state and float32 seconds.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

class SIModuleTimeTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // True and the seconds when the state has an entry.
    bool FindFromTBL(TMATCHPLAYER_STATE state, float& seconds) const;
    // Authoring export: one UTF-8 line per entry, "{0},{1}" (the state's name, the seconds).
    void SaveData(const std::string& path) const;

    OrderedMap<std::int32_t, float> m_ModuleTimeList;
};

}  // namespace ballpark
