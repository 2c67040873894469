/*
 * Fills a player's look in two ways: from the table rows of a card, or by random draws.
 * DefaultSetting by id finds the rows and hands them to the row overload, which ends by setting
 * the equipment. Both SetRandomCostumeData overloads share RandomHead for face, beard and hair.
 * Costume items are chosen by position in the lists of SICostumeItemTBL, so those lists must be
 * loaded first and their order matters; a position a list lacks gives uid 0.
 */
#include "tables/PlayerCostumeData.h"

#include <algorithm>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using Items = std::vector<const SI_COSTUME_ITEM*>;

// The uid of the item at a position of the list; 0 for a position the list lacks.
std::uint32_t ItemAt(const Items& items, int position) {
    // The sign is tested before the cast below, which would turn a negative position into a huge
    // index.
    if (position < 0 || position >= static_cast<int>(items.size())) return 0;
    return items[static_cast<std::size_t>(position)]->m_UID;
}

// A random item of the list; 0 for an empty list.
std::uint32_t RandomItem(const Items& items) { return ItemAt(items, engine::Random::Range(0, static_cast<int>(items.size()))); }

// The faces that go with a skin; a skin past the last colour takes the first colour's faces.
Items FaceList(CS_SKIN_TYPE type) {
    switch (type) {
        case CS_SKIN_TYPE::E_BLACK: return SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_BLACK_FACE);
        case CS_SKIN_TYPE::E_WHITE: return SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_WHITE_FACE);
        // Yellow has no case of its own and is also served here.
        default: return SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_YELLOW_FACE);
    }
}

// Draws 0 to count - 1 and casts it unchecked, so count must not exceed the number of values E
// defines from 0 up.
template <class E>
E RandomOf(int count) {
    return static_cast<E>(engine::Random::Range(0, count));
}

}  // namespace

void PlayerCostumeData::CopyData(const PlayerCostumeData& srcData) {
    // The two kept fields are saved around a whole-object assignment, so a field added to the
    // class later is copied without a change here. The equipment table ids are copied; only the
    // unique ids in m_EquipItem stay.
    const std::uint8_t changedCount = m_ChangedCount;
    const auto equipItem = m_EquipItem;
    *this = srcData;
    m_ChangedCount = changedCount;
    m_EquipItem = equipItem;
}

void PlayerCostumeData::DefaultSetting(const NM_PLAYER_CARD_BASE& baseData, const NM_PLAYER_LOOK& lookData) {
    m_SkinType = lookData.m_Skin;
    m_UnderShirts = static_cast<CS_UNDER_SHIRTS>(lookData.m_Undershirts);
    m_PantsType = static_cast<CS_PANTS>(lookData.m_ShortPants);
    m_GuardsType = CS_GUARDS::eCG_ALL;
    m_GogglesType = CS_GOGGLES::E_EQUIP;
    m_ArmbandType = CS_ARMBAND::E_NONE;
    m_FormType = lookData.m_BattingForm;

    m_HandType = baseData.m_Hand;
    m_BackName = baseData.m_Name;
    m_PlayerName = baseData.m_Name;
    m_BackNo = baseData.m_BackNo;

    m_BSFaceValue.fill(50);
    // The body has a single value, so this 50 lasts only until the fatness is set further down.
    m_BSBodyValue.fill(50);

    // The skin's enum value doubles as its position in the skin list, so the order of the skin
    // items has to follow CS_SKIN_TYPE.
    Inventory(COSTUME_INVENTORY::eCI_SKIN) =
        ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN), static_cast<int>(lookData.m_Skin));
    // The position counts within the faces of this skin: m_Face 2 with a black skin is the third
    // black face, and 0 is stored if that list has fewer than three.
    Inventory(COSTUME_INVENTORY::eCI_FACE) = ItemAt(FaceList(lookData.m_Skin), lookData.m_Face);
    Inventory(COSTUME_INVENTORY::eCI_BEARD) = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_BEARD), lookData.m_Beard);
    Inventory(COSTUME_INVENTORY::eCI_HAIR) = ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR), lookData.m_Hair);

    m_fHeight = lookData.HeightRate();
    // The row holds a percentage while SetBodyData takes a fraction: 50 becomes 0.5 and is stored
    // as the byte 50.
    SetBodyData(CS_BODY::eCB_FAT, static_cast<float>(lookData.m_Fat) / 100.0f);
    DefaultEquipItem(lookData);
}

void PlayerCostumeData::DefaultSetting(std::uint32_t playerID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerBaseTBL* bases = tables ? tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL) : nullptr;
    const NMPlayerLookTBL* looks = tables ? tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL) : nullptr;
    const NM_PLAYER_CARD_BASE* base = nullptr;
    const NM_PLAYER_LOOK* look = nullptr;
    // The order of the tests keeps a null table from being used, and nothing is written until both
    // rows are found, so a look is never half filled.
    if (bases && bases->FindFromTBL(playerID, base) && looks && looks->FindFromTBL(playerID, look))
        DefaultSetting(*base, *look);
}

void PlayerCostumeData::DefaultEquipItem(std::uint32_t playerID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerLookTBL* looks = tables ? tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL) : nullptr;
    const NM_PLAYER_LOOK* row = nullptr;
    if (looks && looks->FindFromTBL(playerID, row)) DefaultEquipItem(*row);
}

// Writes table ids, not the unique ids in m_EquipItem. Five of the six slots are set; the
// remaining one keeps its value.
void PlayerCostumeData::DefaultEquipItem(const NM_PLAYER_LOOK& lookData) {
    EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_GLOVE) = lookData.m_GloveItemID;
    EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT) = lookData.m_BatItemID;
    EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE) = lookData.m_AttackGloveItemID;
    EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ACCESSORY) = lookData.m_GogglesItemID;
    EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND) = lookData.m_ArmbandItemID;
}

void PlayerCostumeData::RandomHead(CS_SKIN_TYPE skinType) {
    Inventory(COSTUME_INVENTORY::eCI_FACE) = RandomItem(FaceList(skinType));
    const Items beards = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_BEARD);
    // Range leaves out its upper end, so 3 comes up one time in four. A second beard must exist,
    // because the next draw starts at position 1. With five beards, positions 1 to 4 have a chance
    // of 1 in 16 each and position 0 has 3 in 4.
    const bool bearded = engine::Random::Range(0, 4) == 3 && beards.size() > 1;
    Inventory(COSTUME_INVENTORY::eCI_BEARD) = ItemAt(beards, bearded ? engine::Random::Range(1, static_cast<int>(beards.size())) : 0);
    Inventory(COSTUME_INVENTORY::eCI_HAIR) = RandomItem(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_HAIR));
}

void PlayerCostumeData::SetRandomCostumeData() {
    // 101 is the excluded end, so 100 can still be drawn.
    for (std::uint8_t& value : m_BSFaceValue) value = static_cast<std::uint8_t>(engine::Random::Range(0, 101));
    // The skin type is the drawn position, so only the skins a skin type names are drawn.
    const Items skins = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN);
    // Skin items beyond the named skin types are never drawn, which keeps the cast to CS_SKIN_TYPE
    // within its values.
    const int skinCount = std::min(static_cast<int>(skins.size()), static_cast<int>(CS_SKIN_TYPE::E_MAX));
    const int skin = engine::Random::Range(0, skinCount);
    m_SkinType = static_cast<CS_SKIN_TYPE>(skin);
    Inventory(COSTUME_INVENTORY::eCI_SKIN) = ItemAt(skins, skin);
    RandomHead(m_SkinType);
    m_fHeight = engine::Random::Range(0.4f, 0.6f);
    SetBodyData(CS_BODY::eCB_FAT, engine::Random::Range(0.0f, 1.0f));
    m_FormType = static_cast<std::uint8_t>(engine::Random::Range(0, 3));
    // Guards, goggles, armband and equipment are not touched here; SetRandomStyle and
    // SetRandomEquip set those.
    m_UnderShirts = RandomOf<CS_UNDER_SHIRTS>(2);
    m_PantsType = RandomOf<CS_PANTS>(2);
}

void PlayerCostumeData::SetRandomCostumeData(CS_SKIN_TYPE skinType) {
    for (std::uint8_t& value : m_BSFaceValue) value = static_cast<std::uint8_t>(engine::Random::Range(0, 101));
    m_SkinType = skinType;
    // A skin type past the end of the skin list gets item 0, while RandomHead still finds faces
    // for it through the yellow fallback.
    Inventory(COSTUME_INVENTORY::eCI_SKIN) =
        ItemAt(SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN), static_cast<int>(skinType));
    RandomHead(skinType);
    m_fHeight = engine::Random::Range(0.0f, 1.0f);
    SetBodyData(CS_BODY::eCB_FAT, engine::Random::Range(0.0f, 1.0f));
    m_FormType = static_cast<std::uint8_t>(engine::Random::Range(0, 3));
}

void PlayerCostumeData::SetRandomEquip() {
    struct Slot {
        EQUIP_ITEM_TYPE type;
        PLAYER_ITEM_EQUIP_SLOT slot;
    };
    // Item types and equipment slots are separate enums, so each pair is spelled out rather than
    // cast from one to the other.
    static constexpr Slot kSlots[] = {{EQUIP_ITEM_TYPE::E_GLOVE, PLAYER_ITEM_EQUIP_SLOT::E_GLOVE},
                                      {EQUIP_ITEM_TYPE::E_BAT, PLAYER_ITEM_EQUIP_SLOT::E_BAT},
                                      {EQUIP_ITEM_TYPE::E_ATK_GLOVE, PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE},
                                      {EQUIP_ITEM_TYPE::E_ACCESSORY, PLAYER_ITEM_EQUIP_SLOT::E_ACCESSORY},
                                      {EQUIP_ITEM_TYPE::E_ARMBAND, PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND}};
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAutoEquipTBL* autoEquip = tables ? tables->GetTable<SIAutoEquipTBL>(TBL::eTBL_SIAUTO_EQUIP_TBL) : nullptr;
    // No random draw is made here. Without the manager or the table all five slots are set to 0,
    // whereas DefaultEquipItem leaves them as they were.
    for (const Slot& s : kSlots) {
        const AUTO_EQUIP_DATA* row = autoEquip ? autoEquip->GetData(s.type, 0) : nullptr;
        EquipTblID(s.slot) = row ? row->m_EquipItemID : 0;
    }
}

void PlayerCostumeData::SetRandomStyle() {
    // Each count must stay in step with its enum: with 4, the guards take values 0 to 3. The
    // choices are drawn independently of each other.
    m_UnderShirts = RandomOf<CS_UNDER_SHIRTS>(2);
    m_PantsType = RandomOf<CS_PANTS>(2);
    m_GuardsType = RandomOf<CS_GUARDS>(4);
    m_GogglesType = RandomOf<CS_GOGGLES>(2);
    m_ArmbandType = RandomOf<CS_ARMBAND>(4);
}

}  // namespace ballpark
