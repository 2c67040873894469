#pragma once
// SITeamLineUpTBL: the starting line-ups of the world teams (table 8, eTBL_SITEAM_LINEUP): nine
// batters with their positions and three starting pitchers, as card id, kind and level. The
// dictionary is shared by every instance of the class (see TBLStaticContainer).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/PlayerTypes.h"
#include "tables/TBLFieldAs.h"
#include "tables/TBLObject.h"
#include "tables/TBLStaticContainer.h"

namespace ballpark {

struct SI_TEAM_LINEUP_CARD {
    std::uint32_t m_CardID = 0;
    PLAYERCARD_KIND m_Kind = PLAYERCARD_KIND::E_F_GRADE;
    std::uint8_t m_Level = 0;

    // The kind is one byte in both forms: the text counts it from 1 (1 = F grade), the binary
    // form holds the 0-based value.
    template <class IO>
    void Serialize(IO& io) {
        io(m_CardID);
        if constexpr (IO::IsText) {
            std::uint8_t kind = 0;
            io(kind);
            m_Kind = static_cast<PLAYERCARD_KIND>(static_cast<std::int32_t>(kind) - 1);
        } else {
            TBLFieldAs<std::uint8_t>(io, m_Kind);
        }
        io(m_Level);
    }

    bool operator==(const SI_TEAM_LINEUP_CARD&) const = default;
};

struct SI_TEAM_LINEUP_INFO {
    std::uint32_t m_UID = 0;
    std::array<SI_TEAM_LINEUP_CARD, 9> m_StartingBatter{};  // batting order 1 to 9
    std::array<DEF_POSITION, 9> m_BatterPosition{};         // the position of each batter
    std::array<SI_TEAM_LINEUP_CARD, 3> m_StartingPitcher{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (SI_TEAM_LINEUP_CARD& card : m_StartingBatter) card.Serialize(io);
        if constexpr (IO::IsText) {
            TBLFieldsAs<std::uint32_t>(io, m_BatterPosition);  // unsigned in the text form
        } else {
            io(m_BatterPosition);
        }
        for (SI_TEAM_LINEUP_CARD& card : m_StartingPitcher) card.Serialize(io);
    }

    bool operator==(const SI_TEAM_LINEUP_INFO&) const = default;
};

// Declared with the family; no table loads them and nothing uses them.
struct SI_TEAM_LINEUP_INFO2 {
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 9> m_StartingBatter{};
    std::array<DEF_POSITION, 9> m_BatterPosition{};
    std::array<std::uint32_t, 3> m_StartingPitcher{};
};

struct SI_SEASON_TEAM_GROUP_INFO {
    std::uint32_t m_UID = 0;
    std::array<std::uint32_t, 10> m_TeamUIDList{};
};

class SITeamLineUpTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;
    bool LoadData(const std::string& tblName);

    // The row of the id; an id above kLogAboveID first logs "SITeamLineUpTBL FindFromTBL teamID =
    // <id>" in red, then is looked up as usual.
    static bool FindFromTBL(std::uint32_t teamID, const SI_TEAM_LINEUP_INFO*& pData);
    static OrderedMap<std::uint32_t, SI_TEAM_LINEUP_INFO>& TeamLineUpTBL() { return Rows::Get(); }

    static constexpr std::uint32_t kLogAboveID = 2000020;

private:
    using Rows = TBLStaticContainer<SITeamLineUpTBL, OrderedMap<std::uint32_t, SI_TEAM_LINEUP_INFO>>;
    Rows m_TeamLineUpTBL;
};

}  // namespace ballpark
