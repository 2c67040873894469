#include "tables/PlayerCostumeData.h"

#include <vector>

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/NMPlayerBaseTBL.h"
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

void PlayerCostumeData::DefaultSetting(const NM_PLAYER_CARD_BASE& baseData, const NM_PLAYER_LOOK& lookData) {
    m_SkinType = lookData.m_Skin;
    m_Undershirts = lookData.m_Undershirts;
    m_ShortPants = lookData.m_ShortPants;
    m_GuardsType = 3;
    m_GogglesType = 1;
    m_ArmbandType = 0;
    m_FormType = lookData.m_BattingForm;
    m_HandType = baseData.m_Hand;
    m_BackName = baseData.m_Name;
    m_PlayerName = baseData.m_Name;
    m_BackNo = baseData.m_BackNo;
    m_FaceValue.fill(50);
    m_SkinItem = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN), static_cast<int>(lookData.m_Skin));
    m_FaceItem = ItemAt(SICostumeItemTBL::GetCostumeItemList(FaceListOf(lookData.m_Skin)), lookData.m_Face);
    m_BeardItem = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_BEARD), lookData.m_Beard);
    m_HairItem = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR), lookData.m_Hair);
    m_Height = lookData.HeightRate();
    const float fat = static_cast<float>(lookData.m_Fat) / 100.0f;
    SetBodyData(CS_BODY::eCB_FAT, fat);
    m_Fat = fat;  // the fatness as the bodies read it
    DefaultEquipItem(lookData);
}

void PlayerCostumeData::DefaultSetting(std::uint32_t playerID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerBaseTBL* bases = tables ? tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL) : nullptr;
    const NMPlayerLookTBL* looks = tables ? tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL) : nullptr;
    const NM_PLAYER_CARD_BASE* base = nullptr;
    const NM_PLAYER_LOOK* look = nullptr;
    if (bases && bases->FindFromTBL(playerID, base) && looks && looks->FindFromTBL(playerID, look))
        DefaultSetting(*base, *look);
}

void PlayerCostumeData::CopyData(const PlayerCostumeData& srcData) {
    const std::uint8_t changedCount = m_ChangedCount;
    *this = srcData;
    m_ChangedCount = changedCount;
}

}  // namespace ballpark
