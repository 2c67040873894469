#pragma once
// SIPlayerPartsTBL: a full part list per player id with forms, body type and back name texture.
// Not one of the registry's tables and without a file name of its own: whoever makes one loads it
// by name in either form.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PLAYER_PARTS_INFO {
    std::uint32_t m_UID = 0;
    std::array<std::int32_t, kPartsIDCount> m_Equip{};  // a part id per ITEM_EQUIP slot
    std::uint32_t m_FormHit = 0;
    std::uint32_t m_FormThrow = 0;
    std::uint32_t m_BodyType = 0;
    std::uint32_t m_NameTextureUID = 0;

    // The part of the slot; a slot outside the list throws std::out_of_range.
    std::int32_t GetEquip(ITEM_EQUIP slot) const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_Equip)(m_FormHit)(m_FormThrow)(m_BodyType)(m_NameTextureUID);
    }
    bool operator==(const SI_PLAYER_PARTS_INFO&) const = default;
};

class SIPlayerPartsTBL : public TBLObject {
public:
    SIPlayerPartsTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The row; false and nullptr when absent.
    bool FindFromTBL(std::uint32_t playerID, const SI_PLAYER_PARTS_INFO*& pData) const;

    OrderedMap<std::uint32_t, SI_PLAYER_PARTS_INFO> m_PlayerPartsTBL;
};

}  // namespace ballpark
