#pragma once
// SIUserDummyTeamTBL: a table class outside the registry with no content: 17 empty line-up lists.
// Nothing builds it; its operations do nothing.
#include <array>
#include <string>
#include <vector>

#include "tables/SITeamLineUpTBL.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIUserDummyTeamTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override { return LoadData(tblName); }
    void Destroy() override {}
    void SaveDataBin(const std::string&) override {}
    void LoadDataBin(const std::string&) override {}
    bool LoadData(const std::string&) { return true; }

    std::array<std::vector<SI_TEAM_LINEUP_INFO>, 17> m_DummyTeamLineUpTBL;
};

}  // namespace ballpark
