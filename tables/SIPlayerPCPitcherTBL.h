#pragma once
// SIPlayerPCPitcherTBL: the pitch repertoire of each world pitcher (table 3, eTBL_SIPLAYER_PC_PITCHER),
// by player id. Slot i holds a ball type id (below 1: empty) and the value of that pitch.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PITCHER_PITCH_INFO {
    std::uint32_t m_UID = 0;
    // Pitch type per slot; neither file form fills it.
    std::array<std::int32_t, 8> m_Index{};
    std::array<std::int32_t, 8> m_Pitch{};
    std::array<std::int8_t, 8> m_Value{};

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t i = 0; i < m_Pitch.size(); ++i) io(m_Pitch[i])(m_Value[i]);
    }

    // The value of the first slot holding ballTypeID; 0 when no slot holds it.
    float CalcPitcherPitchValue(std::int32_t ballTypeID) const;
    // m_Index at index when it is 1 or more, else 0 (also for an index outside the slots).
    std::int32_t GetPitchType(std::int32_t index) const;

    bool operator==(const SI_PITCHER_PITCH_INFO&) const = default;
};

class SIPlayerPCPitcherTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const SI_PITCHER_PITCH_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_PITCHER_PITCH_INFO> m_PlayerPitchTBL;
};

}  // namespace ballpark
