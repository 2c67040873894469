#include "tables/PlayerCostumeData.h"

#include <vector>

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// The id of the item at a drawn position of the list; 0 for an empty list.
std::uint32_t ItemAt(const std::vector<const SI_COSTUME_ITEM*>& items, int position) {
    if (position < 0 || position >= static_cast<int>(items.size())) return 0;
    return items[static_cast<std::size_t>(position)]->m_UID;
}

COSTUME_ITEM_TYPE FaceListOf(CS_SKIN_TYPE type) {
    switch (type) {
        case CS_SKIN_TYPE::E_BLACK: return COSTUME_ITEM_TYPE::E_BLACK_FACE;
        case CS_SKIN_TYPE::E_WHITE: return COSTUME_ITEM_TYPE::E_WHITE_FACE;
        default: return COSTUME_ITEM_TYPE::E_YELLOW_FACE;
    }
}

}  // namespace

void PlayerCostumeData::SetRandomCostumeData(CS_SKIN_TYPE type) {
    m_SkinType = type;
    for (std::int32_t& value : m_FaceValue) value = engine::Random::Range(0, 101);
    m_BodyValue = engine::Random::Range(0, 101);

    m_SkinItem = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN), static_cast<int>(type));
    const auto faces = SICostumeItemTBL::GetCostumeItemList(FaceListOf(type));
    m_FaceItem = ItemAt(faces, engine::Random::Range(0, static_cast<int>(faces.size())));
    const auto beards = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_BEARD);
    const bool bearded = engine::Random::Range(0, 4) == 0 && beards.size() > 1;
    m_BeardItem = ItemAt(beards, bearded ? engine::Random::Range(1, static_cast<int>(beards.size())) : 0);
    const auto hairs = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR);
    m_HairItem = ItemAt(hairs, engine::Random::Range(0, static_cast<int>(hairs.size())));

    m_Height = engine::Random::Range(0.0f, 1.0f);
    m_Fat = engine::Random::Range(0.0f, 1.0f);
    m_FormType = static_cast<std::uint8_t>(engine::Random::Range(0, 3));
}

void PlayerCostumeData::SetRandomEquip() {
    static constexpr EQUIP_ITEM_TYPE kTypes[] = {EQUIP_ITEM_TYPE::E_GLOVE, EQUIP_ITEM_TYPE::E_BAT,
                                                 EQUIP_ITEM_TYPE::E_ATK_GLOVE, EQUIP_ITEM_TYPE::E_ACCESSORY,
                                                 EQUIP_ITEM_TYPE::E_ARMBAND};
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAutoEquipTBL* autoEquip = tables ? tables->GetTable<SIAutoEquipTBL>(TBL::eTBL_SIAUTO_EQUIP_TBL) : nullptr;
    std::uint32_t* const slots[] = {&m_GloveItem, &m_BatItem, &m_AttackGloveItem, &m_AccessoryItem, &m_ArmbandItem};
    for (std::size_t k = 0; k < std::size(kTypes); ++k) {
        const AUTO_EQUIP_DATA* row = autoEquip ? autoEquip->GetData(kTypes[k], 0) : nullptr;
        *slots[k] = row ? row->m_EquipItemID : 0;
    }
}

void PlayerCostumeData::DefaultEquipItem(std::uint32_t playerID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerLookTBL* looks = tables ? tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL) : nullptr;
    const NM_PLAYER_LOOK* row = nullptr;
    if (looks && looks->FindFromTBL(playerID, row)) DefaultEquipItem(*row);
}

void PlayerCostumeData::DefaultEquipItem(const NM_PLAYER_LOOK& lookData) {
    m_GloveItem = lookData.m_GloveItemID;
    m_BatItem = lookData.m_BatItemID;
    m_AttackGloveItem = lookData.m_AttackGloveItemID;
    m_AccessoryItem = lookData.m_GogglesItemID;
    m_ArmbandItem = lookData.m_ArmbandItemID;
}

void PlayerCostumeData::CopyData(const PlayerCostumeData& srcData) {
    const std::uint8_t changedCount = m_ChangedCount;
    *this = srcData;
    m_ChangedCount = changedCount;
}

}  // namespace ballpark
