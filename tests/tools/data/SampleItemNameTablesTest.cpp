// The shipped item, costume, part, name and country tables link where they name each other: every
// uniform set, item, part group, look item and automatic equipment leads to existing rows, the
// texts they name exist, and the name tables give whole squads of names in every language file.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/text/StringUtil.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "support/tables/ShippedTablesTest.h"
#include "tables/GameUtilLook.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SICountryTBL.h"
#include "tables/SIEquipEffectTBL.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SIItemEffectMixTBL.h"
#include "tables/SIItemGradeTBL.h"
#include "tables/SIItemLevelExpTBL.h"
#include "tables/SIItemPartsGroupTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPartsGroupTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SIProhibitWordTBL.h"
#include "tables/SIRandomTeamNameTBL.h"
#include "tables/SIRegionNameTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/StringChatModTBL.h"
#include "tables/TBLManager.h"
#include "tools/data/SampleLogos.h"
#include "tables/TBLSource.h"

namespace ballpark {
namespace {

// Follows the ids that rows of the shipped tables hold into the tables they point at, and fails on
// the first kind of gap that would leave an item, uniform, look or name without its target. The
// fixture's helpers answer the three common lookups, a part, a text and a part group, and the
// tests walk whole tables and hand each id to them. The tables are only read through Table<> or
// the static accessors, but three pieces of state outlive a call: the Random seed, the language
// option and the used-name marks of the team names. The tests that change the last two set them
// again before they end.
class SampleItemNameTablesTest : public ShippedTablesTest {
protected:
    // The bool that FindFromTBL returns is the whole answer; the row pointer is there only because
    // the call needs somewhere to put the row.
    static bool HasPart(std::uint32_t id) {
        const SI_PARTS_ITEM_INFO* part = nullptr;
        return Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM).FindFromTBL(id, part);
    }
    // Looks for the key alone, so a text that exists but is empty still passes.
    static bool HasText(std::uint32_t id) {
        return Table<NMStringTBL>(TBL::eTBL_NMSTRING_TBL).m_StringPackTBL.ContainsKey(id);
    }
    // Every entry of a part group is a part (0: none).
    static void ExpectGroupParts(std::uint32_t groupID, const std::string& what) {
        const SI_ITEM_PARTS_GROUP_INFO* group = SIItemPartsGroupTBL::GetItemPartsGroupData(groupID);
        // An ASSERT leaves only this helper, not the test that called it. The caller's loop goes
        // on with its next item, so one run lists every missing group.
        ASSERT_NE(group, nullptr) << what << " names the missing part group " << groupID;
        // Zero entries are skipped, so a group of nothing but zeros would get through the loop
        // without a single check. This flag is what makes such a group fail.
        bool any = false;
        for (std::uint32_t part : group->m_PartsItem) {
            if (part == 0) continue;
            any = true;
            EXPECT_TRUE(HasPart(part)) << what << ": group " << groupID << " names the missing part " << part;
        }
        EXPECT_TRUE(any) << what << ": group " << groupID << " has no part";
    }
};
// Walks the item table once and picks the checks for each item by which of its ids are set and by
// its type. Zero in m_PartsID or m_PartsGroupID means the item has no such link, and that check is
// skipped.
TEST_F(SampleItemNameTablesTest, ItemsLeadToTheirPartsGroupsEffectsAndTexts) {
    const SIItemTBL::ItemList& items = SIItemTBL::m_ItemList();
    // An empty or barely filled table would let the loop below pass with nothing checked.
    ASSERT_GT(items.Count(), 100);
    const NMTeamItemGroupTBL& teamGroups = Table<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL);
    for (const auto& [id, item] : items) {
        const std::string what = "item " + std::to_string(id);
        EXPECT_TRUE(HasText(item.m_NameStrID)) << what;
        EXPECT_TRUE(HasText(item.m_DescStrID)) << what;
        EXPECT_GE(item.m_Grade, 1) << what;
        EXPECT_LE(item.m_Grade, 8) << what;
        if (item.m_PartsID) {
            EXPECT_TRUE(HasPart(item.m_PartsID)) << what;
        }
        if (item.m_PartsGroupID) {
            // m_PartsGroupID can hold the id of either of two tables. The team item groups are
            // tried first, so an id present in both is read as a whole uniform; only an id not
            // found there has to be a plain part group.
            const NM_TEAM_ITEM_GROUP* teamGroup = nullptr;
            if (teamGroups.FindFromTBL(item.m_PartsGroupID, teamGroup)) {
                // A create-team uniform: body, pants, helmet, catcher and guard groups; cap and shoes parts.
                for (int entry : {0, 1, 3, 4, 6, 7}) ExpectGroupParts(teamGroup->m_Items[static_cast<std::size_t>(entry)], what);
                for (int entry : {2, 5}) EXPECT_TRUE(HasPart(teamGroup->m_Items[static_cast<std::size_t>(entry)])) << what;
            } else {
                ExpectGroupParts(item.m_PartsGroupID, what);
            }
        }
        // Emblems are left out because they show a logo, not a part: their number sits in
        // m_EffectCondition and is checked further down.
        if (item.CheckEquipItem() && item.m_Type != ITEM_TYPE::E_EMBLEM) {
            EXPECT_TRUE(item.m_PartsID || item.m_PartsGroupID) << what << " is equipment without a look";
        }
        // m_EffectCondition changes its meaning with the item type. For player equipment it is the
        // key of an equipment effect row, for an emblem it is a logo number.
        if (item.m_Type == ITEM_TYPE::E_EQUIPPLAYER) {
            EXPECT_NE(SIEquipEffectTBL::GetEquipEffectData(item.m_EffectCondition), nullptr) << what;
        }
        // An emblem item names its emblem number plus 1: a built-in logo the data set ships, so a
        // team that wears it has a logo to show without pictures of its own.
        if (item.m_Type == ITEM_TYPE::E_EMBLEM) {
            // The stored value is one above the emblem number, so 1 stands for emblem 0 and
            // kSampleLogoCount for the last shipped logo. A 0 would name no emblem at all.
            EXPECT_GE(item.m_EffectCondition, 1u) << what;
            EXPECT_LE(item.m_EffectCondition, static_cast<std::uint32_t>(sampledata::kSampleLogoCount)) << what;
        }
    }
    // Every player equipment slot and the package items exist.
    for (EQUIP_ITEM_TYPE slot : {EQUIP_ITEM_TYPE::E_GLOVE, EQUIP_ITEM_TYPE::E_BAT, EQUIP_ITEM_TYPE::E_ATK_GLOVE,
                                 EQUIP_ITEM_TYPE::E_ACCESSORY, EQUIP_ITEM_TYPE::E_ARMBAND, EQUIP_ITEM_TYPE::E_GUARD_ARM,
                                 EQUIP_ITEM_TYPE::E_GUARD_FOOT}) {
        // One random draw per slot, with 0 taken as no item found. It shows that the slot has
        // something to draw, not that every item of the slot is good.
        EXPECT_NE(SIItemTBL::GetRandomEquipItem(slot), 0u) << static_cast<int>(slot);
    }
    EXPECT_TRUE(SIItemTBL::IsPackageItem(90000001));
    EXPECT_NE(SIItemTBL::GetItem(40990001), nullptr);  // the item the play check looks for
}

// Goes from each world team to its uniform set, from the set to the item in each slot, and from
// the item to its part or part group, then asks for the team's emblem set by team number.
TEST_F(SampleItemNameTablesTest, EveryWorldTeamWearsACompleteUniformSet) {
    const SIPartsGroupTBL& sets = Table<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL);
    int teams = 0;
    for (const auto& [id, team] : SITeamTBL::TeamTBL()) {
        ++teams;
        const SI_PARTS_GROUP_INFO* set = nullptr;
        ASSERT_TRUE(sets.FindFromTBL(team.m_UniformID, set)) << "team " << id;
        // A team that pointed at another team's complete set would pass all the lookups below;
        // comparing the team numbers is what catches it.
        EXPECT_EQ(set->m_TeamNo, team.m_TeamNo) << "team " << id;
        // Slot numbers are cast straight to TEAM_ITEM_EQUIP, so the enum's values have to run from
        // 0 to kSlotCount - 1 for every slot to be visited.
        for (int slot = 0; slot < SI_PARTS_GROUP_INFO::kSlotCount; ++slot) {
            const SI_ITEM* item = SIItemTBL::GetItem(set->GetEquip(static_cast<TEAM_ITEM_EQUIP>(slot)));
            ASSERT_NE(item, nullptr) << "team " << id << " slot " << slot;
            EXPECT_TRUE(item->m_PartsID || item->m_PartsGroupID) << "team " << id << " slot " << slot;
        }
        const SI_PARTS_GROUP_INFO* emblem = nullptr;
        EXPECT_TRUE(sets.GetEmblemData(static_cast<std::uint8_t>(team.m_TeamNo), emblem)) << "team " << id;
    }
    EXPECT_GE(teams, 2);
}

// Checks the look lists first and keeps their sizes, because the card looks store positions in
// those lists and not item ids. The automatic equipment and the item growth tables follow.
TEST_F(SampleItemNameTablesTest, LooksAndAutomaticEquipmentExist) {
    // Three skins in skin order, each with its arm and hand parts; faces of every skin; beards and hairs.
    const auto skins = SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE::E_SKIN);
    ASSERT_EQ(skins.size(), 3u);
    for (const SI_COSTUME_ITEM* skin : skins) ExpectGroupParts(skin->m_PartsGroupID, "skin " + std::to_string(skin->m_UID));
    std::map<COSTUME_ITEM_TYPE, std::size_t> counts;
    for (COSTUME_ITEM_TYPE type : {COSTUME_ITEM_TYPE::E_YELLOW_FACE, COSTUME_ITEM_TYPE::E_BLACK_FACE,
                                   COSTUME_ITEM_TYPE::E_WHITE_FACE, COSTUME_ITEM_TYPE::E_BEARD, COSTUME_ITEM_TYPE::E_HAIR}) {
        const auto list = SICostumeItemTBL::GetCostumeItemList(type);
        counts[type] = list.size();
        ASSERT_GE(list.size(), 2u) << static_cast<int>(type);
        for (const SI_COSTUME_ITEM* item : list) {
            // Only position 0 of the beards may go without a part, which lets a look with m_Beard
            // 0 mean clean-shaven. The first face and the first hair need a real part like the
            // rest.
            if (type == COSTUME_ITEM_TYPE::E_BEARD && item == list.front()) {
                EXPECT_EQ(item->m_PartsID, 0u);  // the first beard is none
            } else {
                EXPECT_TRUE(HasPart(item->m_PartsID)) << "look item " << item->m_UID;
            }
        }
    }
    // The card looks address existing positions and items.
    for (const auto& [id, look] : Table<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL).m_PlayerBaseTBL) {
        // The skin number is added to E_YELLOW_FACE to find the face list, so skin 2 uses the type
        // two above it. The face types must therefore stay consecutive and in skin order. A type
        // that was not counted above reads as size 0 from the map, and then no face position
        // passes.
        const auto faceList = static_cast<COSTUME_ITEM_TYPE>(static_cast<int>(COSTUME_ITEM_TYPE::E_YELLOW_FACE) +
                                                             static_cast<int>(look.m_Skin));
        EXPECT_LT(look.m_Face, counts[faceList]) << "look " << id;
        EXPECT_LT(look.m_Hair, counts[COSTUME_ITEM_TYPE::E_HAIR]) << "look " << id;
        EXPECT_LT(look.m_Beard, counts[COSTUME_ITEM_TYPE::E_BEARD]) << "look " << id;
        for (std::uint32_t item : {look.m_BatItemID, look.m_AttackGloveItemID, look.m_GloveItemID, look.m_GogglesItemID,
                                   look.m_ArmbandItemID}) {
            // 0 means the look wears nothing in that place, so only other ids must lead to an
            // item.
            if (item) {
                EXPECT_NE(SIItemTBL::GetItem(item), nullptr) << "look " << id;
            }
        }
    }
    // A generated player's look: every slot filled from the automatic equipment of team number 0.
    const SIAutoEquipTBL& autoEquip = Table<SIAutoEquipTBL>(TBL::eTBL_SIAUTO_EQUIP_TBL);
    // A fixed seed makes whatever is drawn from Random below repeat from run to run.
    Random::InitState(3);
    for (EQUIP_ITEM_TYPE type : {EQUIP_ITEM_TYPE::E_GLOVE, EQUIP_ITEM_TYPE::E_BAT, EQUIP_ITEM_TYPE::E_ATK_GLOVE,
                                 EQUIP_ITEM_TYPE::E_ACCESSORY, EQUIP_ITEM_TYPE::E_ARMBAND}) {
        const AUTO_EQUIP_DATA* row = autoEquip.GetData(type, 0);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        const SI_ITEM* item = SIItemTBL::GetItem(row->m_EquipItemID);
        ASSERT_NE(item, nullptr);
        // An existing item is not enough here: a row for gloves that led to a bat would dress the
        // wrong slot.
        EXPECT_EQ(item->m_EquipType, type);
    }
    // The guards are asked for under each world team's own number instead of 0, so adding a team
    // means adding its two guard rows as well.
    for (const auto& [id, team] : SITeamTBL::TeamTBL()) {
        for (EQUIP_ITEM_TYPE type : {EQUIP_ITEM_TYPE::E_GUARD_ARM, EQUIP_ITEM_TYPE::E_GUARD_FOOT}) {
            const AUTO_EQUIP_DATA* row = autoEquip.GetData(type, static_cast<std::uint8_t>(team.m_TeamNo));
            ASSERT_NE(row, nullptr) << "team " << id;
            EXPECT_NE(SIItemTBL::GetItem(row->m_EquipItemID), nullptr);
        }
    }
    // Item growth: levels for the eight grades, a rate for each grade, a bonus row per option type.
    const SIItemLevelExpTBL& levels = Table<SIItemLevelExpTBL>(TBL::eTBL_SIITEM_LEVEL_EXP_TBL);
    EXPECT_GT(levels.GetItemMaxExp(8, 0), 0u);
    EXPECT_GT(levels.GetItemEnchantCost(1, 1), 0u);
    EXPECT_GT(Table<SIItemGradeTBL>(TBL::eTBL_SIITEM_GRADE_TBL).GetExchangeRate(8), 0.0f);
    for (int type = 1; type <= 11; ++type)
        EXPECT_GT(SIItemEffectMixTBL::GetItemStat(static_cast<E_ITEM_TRAINING_OPTION_TYPE>(type), 100), 0) << type;
}

// Asks for names by language and country, then builds squads country by country with each language
// set as the game's option. The seed is fixed so a failure can be repeated.
TEST_F(SampleItemNameTablesTest, NamesFillSquadsInEveryLanguageFile) {
    Random::InitState(9);
    for (SI_LANGUAGE_TYPE language : {SI_LANGUAGE_TYPE::E_KR, SI_LANGUAGE_TYPE::E_EN, SI_LANGUAGE_TYPE::E_JP,
                                      SI_LANGUAGE_TYPE::E_CN1, SI_LANGUAGE_TYPE::E_CN2}) {
        for (std::uint8_t country = 1; country <= 6; ++country) {
            // Each of the 30 pairs of five languages and six countries must give all 14 names
            // asked for; a shorter list means that the file holds too few for that country.
            const auto names = SIGlobalNameTBL::GetRandomNameData(static_cast<std::uint8_t>(language), country, 14);
            EXPECT_EQ(names.size(), 14u) << static_cast<int>(language) << " " << static_cast<int>(country);
            for (const SI_RANDOM_NAME_DATA& name : names) {
                EXPECT_FALSE(name.m_BackName.empty()) << name.m_Name;
                // The back name has to pass the English name check in every language file, the
                // Korean, Japanese and Chinese ones included.
                EXPECT_TRUE(GameUtil::CheckName_EN(name.m_BackName)) << name.m_BackName;
            }
        }
        // Whole squads of every country that has one, in this language.
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(language);
        for (const SI_COUNTRY_INFO& country : SICountryTBL::m_CountryTBL()) {
            std::vector<PlayerCostumeData> squad;
            GameUtilLook::SetRandomCostumeDataNew(squad, country.m_CodeID);
            // Countries with language code 1, 2, 3, 5 or 6 must yield exactly 12 players; any
            // other code, such as 4, must leave the squad empty. The vector is new for each
            // country, so nothing carries over.
            const bool hasSquad = country.m_language == 1 || country.m_language == 2 || country.m_language == 3 ||
                                  country.m_language == 5 || country.m_language == 6;
            EXPECT_EQ(squad.size(), hasSquad ? 12u : 0u) << country.m_Name;
        }
    }
    // The option is global and would otherwise stay at E_CN2, the last language of the loop, for
    // tests that run later in the same process.
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
    EXPECT_TRUE(SIGlobalNameTBL::GetNameList(SI_LANGUAGE_TYPE::E_ESP).Count() == 0);
}

// Covers what a generated team needs, a team name, a region and a country with its flag, and then
// the two word filters.
TEST_F(SampleItemNameTablesTest, TeamNamesRegionsWordsAndCountries) {
    for (std::uint8_t language = 0; language < 6; ++language) {
        std::set<std::string> names;
        // Each call uses up a name, and "none" says that the language has run out. The loop ends
        // on that word alone, and a name handed out twice fails the insert.
        for (std::string name = SIRandomTeamNameTBL::GetRandomTeamName(language); name != "none";
             name = SIRandomTeamNameTBL::GetRandomTeamName(language)) {
            EXPECT_TRUE(names.insert(name).second) << name;
        }
        EXPECT_GE(names.size(), 10u) << static_cast<int>(language);
    }
    // The loop has used up the names of all six languages, so without this a later caller would
    // get "none" at once.
    SIRandomTeamNameTBL::ClearUsedName();

    // A generated team: a random joined country, its language's team name and one of its regions.
    SIRegionNameTBL& regions = Table<SIRegionNameTBL>(TBL::eTBL_SIREGION_NAME_TBL);
    int joined = 0;
    for (const SI_COUNTRY_INFO& country : SICountryTBL::m_CountryTBL()) {
        if (country.m_JoinLeague != 1) continue;
        ++joined;
        EXPECT_NE(SIRegionNameTBL::GetRegionInfo(country.m_CodeID, 0), nullptr) << country.m_Name;
        // SortRegion fills the list that the count on the next line reads. The count takes no
        // country, so it has to follow the sort for the same one.
        regions.SortRegion(country.m_CodeID);
        EXPECT_GE(regions.GetSortedRegionListCount(), 3) << country.m_Name;
        EXPECT_NE(NMCountryTBL::GetCountryInfo(country.m_CodeID), nullptr) << country.m_Name;
    }
    EXPECT_GE(joined, 5);
    for (const SI_REGION_NAME_INFO& region : SIRegionNameTBL::m_RegionNameTBL()) {
        EXPECT_TRUE(HasText(region.m_NameStrID)) << region.m_UID;
    }
    // "world" is the flag name that counts as having no flag of one's own, which these three
    // countries must not fall back to.
    for (std::uint32_t code : {392u, 410u, 158u}) EXPECT_NE(NMCountryTBL::GetFlagFilename(code), "world") << code;

    const SIProhibitWordTBL& words = Table<SIProhibitWordTBL>(TBL::eTBL_SIPROHIBIT_WORD_TBL);
    // One name that must be refused, "team operator", beside an ordinary team name that must pass,
    // so a filter that refuses everything fails as well.
    EXPECT_TRUE(words.IsProhibitWord("팀운영자"));
    EXPECT_FALSE(words.IsProhibitWord("서울타이거즈"));
    for (const std::string& word : words.m_ProhibitWordTBL) EXPECT_FALSE(word.empty());
    const StringChatModTBL& chat = Table<StringChatModTBL>(TBL::eTBL_CHAT_MODE_TBL);
    // The whole line is lower-cased before the words are replaced: "You" comes back as "you"
    // although it is not a listed word, and "IDIOT" is matched as "idiot" and turned into the
    // face.
    EXPECT_EQ(chat.Change("You IDIOT"), "you =^^=");
    for (const std::string& word : chat.m_StringTBL) {
        EXPECT_FALSE(word.empty());
        EXPECT_EQ(word, engine::ToLowerInvariant(word)) << "a word with capitals is never matched after lower-casing";
    }
}

}  // namespace
}  // namespace ballpark
