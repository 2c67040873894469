#pragma once
// SIHelpTBL: the help texts (table 59, eTBL_SIHELP_TBL): a title and a description string id per
// help id, in a list in file order (repeated ids stay; the first is found).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class HELP_DESC_INFO {
public:
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 2> uiGlobalStringTBLID{};  // the title (0) and the description (1)

    // 3 fields; 12 bytes in the binary row.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(uiGlobalStringTBLID);
    }
    bool operator==(const HELP_DESC_INFO&) const = default;
};

class SIHelpTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // Sets both outputs to 0, then to the string ids of the first row of that id. Returns 0 always:
    // callers read the outputs.
    std::uint32_t GetStringID(std::uint32_t uiID, std::uint32_t& TitleID, std::uint32_t& DescID) const;

    std::vector<HELP_DESC_INFO> m_HelpInfoTBL;
};

}  // namespace ballpark
