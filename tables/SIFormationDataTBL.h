#pragma once
// SIFormationDataTBL: the defensive formations (table 38, eTBL_FORMATION_TBL): the place of each of
// the nine fielders, by formation id (the id a defending team holds as its current formation).
//
// Row: m_UID (uint32), m_Desc (text form only), then x and z of each fielder in DEFENSE_ROLE order
// (float32); binary rows are 76 bytes. Places are on the ground (y 0).
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/DEFENSE_ROLE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIFormationData {
public:
    static constexpr std::size_t ciPositionCount = static_cast<std::size_t>(DEFENSE_ROLE::eDR_MAX);

    std::uint32_t m_UID = 0;
    std::string m_Desc;
    std::array<Vector3, ciPositionCount> m_Position{};

    // The place of a fielder; a role outside eDR_CATCHER to eDR_RFMAN throws std::out_of_range.
    Vector3 GetPosition(DEFENSE_ROLE role) const { return m_Position.at(Slot(role)); }
    void SetPosition(DEFENSE_ROLE role, const Vector3& position) { m_Position.at(Slot(role)) = position; }
    std::uint32_t GetID() const { return m_UID; }
    void SetID(std::uint32_t id) { m_UID = id; }

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID).TextOnly(m_Desc);
        for (Vector3& position : m_Position) io(position.x)(position.z);
    }

private:
    static std::size_t Slot(DEFENSE_ROLE role) {
        // A negative role becomes a huge index, which at() refuses.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(role));
    }
};

class SIFormationDataTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindFormationData(std::uint32_t formationID, const SIFormationData*& data) const;

    OrderedMap<std::uint32_t, SIFormationData> m_FormationTBL;
};

}  // namespace ballpark
