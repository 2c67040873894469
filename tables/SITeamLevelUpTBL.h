#pragma once
// SITeamLevelUpTBL: the team level table (table 60, eTBL_SITEAM_LEVELUP_TBL, file "TeamLevelUp"):
// a uint32 value per uint32 key, in a class-wide dictionary replaced by a new table object.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

class SITeamLevelUpTBL : public TBLObject {
public:
    using LevelUpList = OrderedMap<std::uint32_t, std::uint32_t>;

    // Text: 2 fields (key, value; further fields not read). Binary: 8 bytes.
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    static LevelUpList& m_TeamLevelUpTBL() { return Rows::Get(); }

    // True and the value under the key; false and 0 when the key is absent.
    static bool FindFromTBL(std::uint32_t teamID, std::uint32_t& value);

private:
    using Rows = TBLStaticContainer<SITeamLevelUpTBL, LevelUpList>;
    Rows m_Rows;
};

}  // namespace ballpark
