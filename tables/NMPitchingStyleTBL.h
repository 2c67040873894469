#pragma once
// NMPitchingStyleTBL: the pitch repertoire of each pitcher card (table 73, eTBL_NMPITCHING_STYLE_TBL)
// by card id. Slot i stands for the pitch kind PLAYER_PITCH_BALL i; a slot holds a pitch when its
// ball type id is 1 or more.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct NM_PITCHING_STYLE {
    std::uint32_t m_UID = 0;
    std::array<std::int32_t, 8> m_Pitch{};  // ball type id per slot; below 1: no such pitch
    std::array<std::int8_t, 8> m_Value{};   // on the stat scale

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID);
        for (std::size_t i = 0; i < m_Pitch.size(); ++i) io(m_Pitch[i])(m_Value[i]);
    }

    // Copies id, pitches and values of desc into this record.
    void CopyTo(const NM_PITCHING_STYLE& desc);
    // The value of the first slot whose ball type id is ballTypeID; 0 when none is.
    float CalcPitcherPitchValue(std::int32_t ballTypeID) const;
    // index when slot index holds a pitch, else 0 (also outside the slots).
    std::int32_t GetPitchType(std::int32_t index) const;
    // 0 (four-seam) when slot 0 holds a pitch, else 6 (two-seam).
    std::int32_t GetFastballType() const;
    std::int32_t GetPitchingStyleCount() const;
    // The sum of the signed values of the held pitches.
    std::int32_t GetTotalPitchingValue() const;
    // The slot of the held pitch at position order (from 0) in slot order; 0 when there are fewer.
    std::int32_t GetPitchByOrder(std::int32_t order) const;

    bool HasPitch(std::size_t slot) const { return slot < m_Pitch.size() && m_Pitch[slot] >= 1; }

    bool operator==(const NM_PITCHING_STYLE&) const = default;
};

class NMPitchingStyleTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFromTBL(std::uint32_t playerID, const NM_PITCHING_STYLE*& pData) const;

    OrderedMap<std::uint32_t, NM_PITCHING_STYLE> m_PlayerPitchTBL;
};

}  // namespace ballpark
