// The shipped lobby tables (shop, packages, daily shop, rewards, missions, attendance, leagues,
// events, achievements, help, in-game aids) and the string tables: none is empty, the fixed forms
// have their size, ids that link between tables do link, every text they and the shared code name
// exists in every language, and every daily slot can always be filled.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/GAME_OPTION_MANAGER.h"
#include "tables/NMAchievementTBL.h"
#include "tables/NMAdsTBL.h"
#include "tables/NMDPPackageInfoTBL.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/NMHonorTBL.h"
#include "tables/NMLeagueInfoTBL.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/NMShopCountGetTBL.h"
#include "tables/NMShopDailyGetTBL.h"
#include "tables/NMShopDailyPriceTBL.h"
#include "tables/NMShopDailyProductTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SICustomizingFontTBL.h"
#include "tables/SIGroupStarRewardTBL.h"
#include "tables/SIHelpTBL.h"
#include "tables/SIInGameUITBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/SIMissionRewardTBL.h"
#include "tables/SIMissionTBL.h"
#include "tables/SIPackageTBL.h"
#include "tables/SIPlayCheckTBL.h"
#include "tables/SIRewardTBL.h"
#include "tables/SIShopTBL.h"
#include "tables/SIStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/SITeamLevelUpTBL.h"
#include "tables/SITipTBL.h"
#include "tables/SITutorialUITBL.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"
#include "tables/TBLText.h"
#include "ui/shop/TPUIGroup_OpenPack.h"

namespace ballpark {
namespace {

// Loads the shipped tables from the assets folder through their own table classes, then walks the
// rows and follows each id to the table it points into. A fixture installs the text source and
// loads the lobby strings before each test; the test then loads the tables it needs and reports a
// broken link with the row that named it. Several table classes hand out their rows through static
// functions, so a local table object is loaded first and its class is asked afterwards. The
// language option is shared by all tests, and one test changes it and also switches to the binary
// tables for a while.
const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

// The ASSERT returns from this helper only, so a test that calls it carries on after a failed load
// with the failure recorded. Called from SetUp, the fatal failure makes GoogleTest skip the test
// body. The table name in the message tells which load failed.
template <class Table>
void Load(Table& table, TBL id) {
    ASSERT_TRUE(table.Initialize(TBLManager::GetName(id))) << TBLManager::GetName(id);
}

// Items of the item table: id -> grade (read by position, whatever the item table's class keeps).
std::map<std::uint32_t, int> ItemGrades() {
    // Column 0 is the id and column 1 the grade. The grade is read as a byte and kept as an int,
    // so it compares and prints as a number. If an id came twice, the later row would win.
    std::map<std::uint32_t, int> items;
    TBLText::ForEachRow(TBLManager::GetName(TBL::eTBL_SIITEM_TBL), [&](const TBLTextRow& row) {
        items[row.Get<std::uint32_t>(0)] = row.Get<std::uint8_t>(1);
    });
    return items;
}

// Random grade rows: id -> the grades (1 to 10) of weight above 0.
std::map<std::uint32_t, std::vector<int>> RandomGrades() {
    std::map<std::uint32_t, std::vector<int>> rows;
    TBLText::ForEachRow(TBLManager::GetName(TBL::eTBL_SIRANDOM_GRADE_GET_TBL), [&](const TBLTextRow& row) {
        // The entry is made before any weight is read, so a row whose weights are all 0 stays in
        // the map with an empty list. The daily slot test relies on this to tell a missing row
        // from one that can draw nothing.
        std::vector<int>& grades = rows[row.Get<std::uint32_t>(0)];
        for (int g = 1; g <= 10; ++g) {
            // Column g holds the weight of grade g, so weights 0, 5, 0, 2 in columns 1 to 4 and 0
            // after them give the list 2, 4.
            if (row.Get<std::uint32_t>(static_cast<std::size_t>(g)) > 0) grades.push_back(g);
        }
    });
    return rows;
}

// GoogleTest builds a new fixture for each test, so the source is installed and the lobby strings
// are loaded afresh every time. Tests share only static state: the language option and the tables
// behind static functions.
class SampleLobbyDataTest : public testing::Test {
protected:
    void SetUp() override {
        // The language is a static option that outlives a test, so it is set here before anything
        // is loaded or looked up.
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
        Load(strings, TBL::eTBL_NMSTRING_TBL);
    }

    // Every lobby string that a row names exists, with a text in each of the six languages.
    void ExpectLobbyString(std::uint32_t id, const std::string& who) {
        // The ASSERT below ends this helper before a null row is read, but the calling test goes
        // on to its next id, so one run lists every missing string. The text passed as who goes
        // into the message to lead back to the row at fault.
        const LANG_PACK* pack = strings.m_StringPackTBL.Find(id);
        ASSERT_NE(pack, nullptr) << who << " names lobby string " << id << ", which does not exist";
        for (const std::string* text : {&pack->m_stringKR, &pack->m_stringEN, &pack->m_stringJP, &pack->m_stringESP,
                                        &pack->m_stringCN1, &pack->m_stringCN2}) {
            EXPECT_FALSE(text->empty()) << "lobby string " << id << " (" << who << ") lacks a language";
        }
    }

    // The order of these members matters: the scoped object refers to the source, so the source
    // must be built before it and destroyed after it. The second argument picks the form of the
    // tables, false for text and true for binary.
    TBLFolderSource source{kAssets, false};
    ScopedTBLSource use{source};
    NMStringTBL strings;
};

TEST_F(SampleLobbyDataTest, TheStringsTheSharedCodeNamesExistInEveryLanguage) {
    SISystemStringTBL system;
    system.Load();
    // The title screen, the patch download and the network client.
    std::vector<std::uint32_t> systemIDs = {1101351, 1101408, 100000, 100015, 20016, 20022};
    // Adds the 14 ids from 20002 to 20015 to the six above, so 20 system strings are checked.
    for (std::uint32_t id = 20002; id <= 20015; ++id) systemIDs.push_back(id);
    for (std::uint32_t id : systemIDs) {
        const LANGUAGE_PACK* pack = system.m_StringPackTBL.Find(id);
        // This ASSERT stands in the test body itself, so the first missing system string ends the
        // test, and the lobby and pack checks below do not run.
        ASSERT_NE(pack, nullptr) << "system string " << id;
        for (const std::string* text : {&pack->m_stringKR, &pack->m_stringEN, &pack->m_stringJP, &pack->m_stringESP,
                                        &pack->m_stringCN1, &pack->m_stringCN2}) {
            EXPECT_FALSE(text->empty()) << "system string " << id;
        }
    }
    // A row can exist and still be of no use: without its place the number could not be put into
    // the text. The place is looked for in the text GetString answers, not in all six columns.
    EXPECT_NE(system.GetString(100000).find("{0}"), std::string::npos);  // formatted with the megabytes
    EXPECT_NE(system.GetString(20022).find("{0}"), std::string::npos);   // and with the answer byte

    // The exception watcher's quit popup, the version answer and the shared helpers' names.
    std::vector<std::uint32_t> lobbyIDs = {1101379, 1100128, 1100049};
    for (std::uint32_t id = 1; id <= 10; ++id) lobbyIDs.push_back(id);              // league grade names
    for (std::uint32_t id = 110797; id <= 110804; ++id) lobbyIDs.push_back(id);     // pitch names
    for (std::uint32_t id = 1100114; id <= 1100120; ++id) lobbyIDs.push_back(id);   // stat names
    for (std::uint32_t id = 1100129; id <= 1100139; ++id) lobbyIDs.push_back(id);   // sorts, time formats
    for (std::uint32_t id = 1100151; id <= 1100162; ++id) lobbyIDs.push_back(id);   // hands and arm slots
    for (std::uint32_t id = 1100194; id <= 1100198; ++id) lobbyIDs.push_back(id);   // grade names
    for (std::uint32_t id : lobbyIDs) ExpectLobbyString(id, "the shared code");

    // The pack-opening table has its five columns filled.
    SIStringTBL pack;
    Load(pack, TBL::eTBL_SISTRING_TBL);
    EXPECT_GT(pack.m_StringPackTBL.Count(), 0);
    for (const auto& [id, texts] : pack.m_StringPackTBL) {
        for (const std::string* text : {&texts.m_stringKR, &texts.m_stringEN, &texts.m_stringJP, &texts.m_stringCN1,
                                        &texts.m_stringCN2}) {
            EXPECT_FALSE(text->empty()) << "pack string " << id;
        }
    }
}

// The texts the start-up road and the lobby screens look up by id: the UI manager and its top bar and
// popup, the main lobby and its lists, the tutorial overlay, the options and the profile. A missing
// one shows its digits on the screen.
TEST_F(SampleLobbyDataTest, TheStringsTheRoadAndTheLobbyScreensLookUpExistInEveryLanguage) {
    SISystemStringTBL system;
    system.Load();
    // The title, the popup's buttons, the network client's wait overlay and its return to the title.
    for (std::uint32_t id : {16u, 100012u, 100014u, 100015u, 100016u, 100017u, 1101351u, 20018u, 20020u})
        EXPECT_NE(system.m_StringPackTBL.Find(id), nullptr) << "system string " << id;
    EXPECT_NE(system.GetString(20018).find("{0}"), std::string::npos);

    const std::vector<std::uint32_t> lobbyIDs = {
        1100096, 1100097, 1101370, 20017, 1100190,                                // UI manager, top bar, popup
        1100038, 1100101, 1100102, 1100103, 1100104, 1100192, 1100210, 1100212,   // main lobby
        220, 1101390, 1101391, 1101392, 1101393, 1101394, 1101423, 1101430,       // its answers
        219, 20020, 1100063, 1100166, 1101301, 1101302, 1101340, 8000067, 129,    // lists, tutorial overlay
        1101361, 1101362, 1101417, 1101418, 1101425, 558316, 9000001,             // options, profile, invitation
    };
    for (std::uint32_t id : lobbyIDs) ExpectLobbyString(id, "the road and the lobby");
    // These 17 ids follow one another without a gap, so the loop covers them as a range and a hole
    // in the range fails.
    for (std::uint32_t id = 130; id <= 146; ++id) ExpectLobbyString(id, "the tutorial overlay's step panels");

    // The formatted ones carry their places.
    struct Places {
        std::uint32_t id;
        std::vector<const char*> places;
    };
    const Places formatted[] = {{20017, {"{0}"}},   {1100166, {"{0}"}}, {1101390, {"{0}"}}, {1101391, {"{0}"}},
                                {1101392, {"{0}"}}, {1101393, {"{0}"}}, {1101394, {"{0}"}}, {1101417, {"{0}"}},
                                {1101418, {"{0}"}}, {558316, {"{0}", "{1}"}}};
    // FindString answers in the option language, which SetUp made Korean, so the places are looked
    // for in the Korean text. String 558316 needs both of its places; each one is searched for and
    // reported alone.
    for (const Places& f : formatted)
        for (const char* place : f.places)
            EXPECT_NE(strings.FindString(f.id).find(place), std::string::npos) << f.id << " lacks " << place;
}

// The binary string tables keep one language each: for every option language they answer every id as
// the text form does.
TEST_F(SampleLobbyDataTest, StringTablesAnswerAlikeFromBothFormsInEveryLanguage) {
    TBLFolderSource binary{kAssets, true};
    // Each pass sets the language first, because a binary table is loaded for one language, while
    // the text tables hold them all and pick one at lookup. That is why the lobby strings loaded
    // once in SetUp can serve every pass.
    for (int l = 0; l < static_cast<int>(SI_LANGUAGE_TYPE::E_MAX); ++l) {
        const auto language = static_cast<SI_LANGUAGE_TYPE>(l);
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(language);
        std::map<std::uint32_t, std::string> lobbyText, packText;
        SIStringTBL packs;
        Load(packs, TBL::eTBL_SISTRING_TBL);
        // The expected texts are copied into plain maps while the text source is still in use, so
        // the comparison below needs nothing more from the text tables.
        for (const auto& [id, pack] : strings.m_StringPackTBL) lobbyText[id] = strings.FindString(id);
        for (const auto& [id, pack] : packs.m_StringPackTBL) packText[id] = packs.FindString(id);
        // From here to the end of the pass, tables are read in binary form. The scope ends with
        // the loop body, so the next pass finds the text source again when it loads its pack
        // strings. Moving this line above the text load would make that load read from the wrong
        // form.
        ScopedTBLSource useBinary(binary);
        NMStringTBL lobby;
        lobby.LoadDataBin(TBLManager::GetBinName(TBL::eTBL_NMSTRING_TBL));
        SIStringTBL pack;
        pack.LoadDataBin(TBLManager::GetBinName(TBL::eTBL_SISTRING_TBL));
        // The count and the lookups work together: the loops below prove that each text id is
        // answered alike, and equal counts prove that the binary form has no rows beyond those.
        ASSERT_EQ(lobby.m_StringTBL.Count(), static_cast<std::int32_t>(lobbyText.size()));
        ASSERT_EQ(pack.m_StringTBL.Count(), static_cast<std::int32_t>(packText.size()));
        for (const auto& [id, text] : lobbyText) EXPECT_EQ(lobby.FindString(id), text) << id << " in language " << l;
        for (const auto& [id, text] : packText) EXPECT_EQ(pack.FindString(id), text) << id << " in language " << l;
    }
    // Puts the shared option back to the value SetUp gives it, so the last language of the loop
    // does not leak into code that runs later in the same process.
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
}

TEST_F(SampleLobbyDataTest, ShopRowsLinkToItemsPackagesDailyRulesAndTexts) {
    const auto items = ItemGrades();
    NMShopTBL shop;
    Load(shop, TBL::eTBL_NMSHOP_TBL);
    // This table and the daily one are never used by name below, yet they must be loaded: the
    // static lookups in the loop read the rows these loads bring in.
    NMDPPackageInfoTBL packs;
    Load(packs, TBL::eTBL_NMDP_PACK_INFO_TBL);
    NMShopDailyGetTBL daily;
    Load(daily, TBL::eTBL_NMSHOP_DAILY_GET_TBL);
    SIMatchGradeTBL grades;
    Load(grades, TBL::eTBL_SIMATCH_GRADE_TBL);
    ASSERT_GT(NMShopTBL::m_ShopItemList().Count(), 0);
    std::set<int> kinds;
    for (const auto& [id, row] : NMShopTBL::m_ShopItemList()) {
        const std::string who = "shop row " + std::to_string(id);
        // The kind decides what the row's item id means. For kind 3 it is the id of a daily rule,
        // for the others an item. Kinds 1, 2 and 4 are packages and must pass two checks, once as
        // an item and once as a package with content; kinds 5 and 6 need only the item.
        kinds.insert(row.m_Type);
        ExpectLobbyString(row.m_NameStringID, who);
        ExpectLobbyString(row.m_DescStringID, who);
        if (row.m_Type == 3) {
            EXPECT_NE(NMShopDailyGetTBL::GetItem(row.m_ItemUID), nullptr) << who;
        } else {
            EXPECT_TRUE(items.count(row.m_ItemUID)) << who << " gives item " << row.m_ItemUID;
        }
        if (row.m_Type == 4 || row.m_Type == 2 || row.m_Type == 1) {
            EXPECT_NE(NMDPPackageInfoTBL::FindPackInfo(row.m_ItemUID), nullptr) << who << ": a package without content";
        }
        // Money type 3 is real money: the row is bought through a store product id, and its price
        // stands in the second, fractional price field, which must be above 0.
        if (row.m_MoneyType == 3) {
            EXPECT_FALSE(row.m_ProductID.empty()) << who << ": real money needs a store product";
            EXPECT_GT(row.m_Price2, 0.0f) << who;
        }
        // Level 0 passes here too: gems and daily products are asked for under level 0 rather than
        // under a league level.
        EXPECT_LE(row.m_LeaugeLevel, grades.GetDataList().size()) << who;
    }
    // The sets must be equal, so this fails for a kind that no row has and just as much for a row
    // of a new kind, such as 7. A new kind therefore needs its own link checks in the loop above.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));  // every kind of product is on sale
    // Each league level has packages, each level above the first a league-up offer.
    for (std::uint8_t level = 1; level <= grades.GetDataList().size(); ++level) {
        EXPECT_TRUE(NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE::E_PACKAGE, level)) << int(level);
        // Level 1 is the lowest league, which nobody is promoted into, so it needs packages but no
        // league-up offer.
        if (level > 1) {
            EXPECT_TRUE(NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE::E_LEAGUE_UP, level)) << int(level);
        }
    }
    EXPECT_TRUE(NMShopTBL::ExistProduct(SHOP_PRODUCT_TYPE::E_GEM, 0));
    // A store purchase finds its product.
    for (const auto& [id, row] : NMShopTBL::m_ShopItemList()) {
        if (!row.m_ProductID.empty()) {
            // The lookup gets only the market and the product id and must come back to the very
            // row they were taken from. Two rows that share both would fail here, since the lookup
            // can answer just one of them.
            EXPECT_EQ(NMShopTBL::GetProductItem(row.m_MarketType, row.m_ProductID)->m_UID, id);
        }
    }

    SIShopTBL second;
    Load(second, TBL::eTBL_SISHOP_TBL);
    ASSERT_GT(SIShopTBL::m_ShopItemList().Count(), 0);
    for (const auto& [id, row] : SIShopTBL::m_ShopItemList()) {
        EXPECT_TRUE(items.count(row.m_ItemUID)) << "second catalogue row " << id;
        ExpectLobbyString(row.m_NameID, "second catalogue row " + std::to_string(id));
        ExpectLobbyString(row.m_DescID, "second catalogue row " + std::to_string(id));
    }
}

TEST_F(SampleLobbyDataTest, PackagesOpenAndAdvertsGivePackages) {
    const auto items = ItemGrades();
    NMDPPackageInfoTBL packs;
    Load(packs, TBL::eTBL_NMDP_PACK_INFO_TBL);
    NMPackageOpenTBL open;
    Load(open, TBL::eTBL_NMPACKAGE_OPEN_TBL);
    NMAdsTBL ads;
    Load(ads, TBL::eTBL_NMADS_TBL);
    SIPackageTBL itemPacks;
    Load(itemPacks, TBL::eTBL_SIPACKAGE_ITEM_TBL);
    ASSERT_GT(NMDPPackageInfoTBL::m_DPPackInfoLIst().Count(), 0);
    for (const auto& [id, pack] : NMDPPackageInfoTBL::m_DPPackInfoLIst()) {
        // This has to be an ASSERT, because the grade is fetched with at() below, which throws for
        // an id that the item table lacks.
        ASSERT_TRUE(items.count(id)) << "package " << id << " is no item";
        int cards = 0;
        for (int n : pack.m_Count) cards += n;
        // The total is stored beside the counts it sums, so the two can drift apart when a row is
        // edited. Counts of 3, 1 and 2 with the rest 0 need a total of 6.
        EXPECT_EQ(pack.m_TotalCount, cards) << "package " << id;
        // A reward slot opens by the grade of the package's item.
        EXPECT_NE(NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, static_cast<std::uint8_t>(items.at(id))), nullptr)
            << "package " << id;
        EXPECT_GT(itemPacks.GetPackageItemCount(id), 0) << "package " << id;
    }
    EXPECT_NE(NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_FREE, 1), nullptr);
    EXPECT_NE(NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_WINBALL, 1), nullptr);
    ASSERT_GT(NMAdsTBL::m_AdsRewardTBL().size(), 0u);
    for (const NM_ADS_REWARD_DATA& set : NMAdsTBL::m_AdsRewardTBL()) {
        // Type and value are parallel lists, one entry for each view. No view may be without a
        // reward, and the value is read as a package id only when the type at the same index says
        // package.
        for (std::size_t k = 0; k < set.m_RewardType.size(); ++k) {
            EXPECT_NE(set.m_RewardType[k], REWARD_TYPE::E_NONE) << "advert set " << int(set.m_UID) << " view " << k;
            if (set.m_RewardType[k] == REWARD_TYPE::E_PACKAGE) {
                EXPECT_NE(NMDPPackageInfoTBL::FindPackInfo(set.m_RewardValue[k]), nullptr) << "advert set " << int(set.m_UID);
            }
        }
    }
    for (const auto& [id, row] : itemPacks.m_PackageItemInfoTBL) {
        for (std::uint32_t item : row.m_ItemUID) {
            // An item id of 0 marks an unused place in the package, not a link.
            if (item) {
                EXPECT_TRUE(items.count(item)) << "item package " << id << " gives item " << item;
            }
        }
    }
}

// Every package a table or the lobby names, from the shop, the adverts, the event leagues, the
// achievements, the rewards and the lobby's fixed boxes, opens into something: it is a package item
// of the item table (its effect condition a pack look, 1 to 9), has a content row with cards or
// gold, and a reward slot's opening row of its grade.
TEST_F(SampleLobbyDataTest, EveryPackageTheDataAndTheLobbyNameHasItsContent) {
    // The value that column 8 of the item table holds for a package. That it equals the column's
    // own number is chance; column 9 then holds the pack look.
    constexpr std::uint32_t kPackageEffect = 8;
    std::map<std::uint32_t, std::pair<int, std::uint32_t>> packageItems;  // id -> grade, pack look
    TBLText::ForEachRow(TBLManager::GetName(TBL::eTBL_SIITEM_TBL), [&](const TBLTextRow& row) {
        if (row.Get<std::uint32_t>(8) == kPackageEffect)
            packageItems[row.Get<std::uint32_t>(0)] = {row.Get<std::uint8_t>(1), row.Get<std::uint32_t>(9)};
    });
    NMDPPackageInfoTBL packs;
    Load(packs, TBL::eTBL_NMDP_PACK_INFO_TBL);
    NMPackageOpenTBL open;
    Load(open, TBL::eTBL_NMPACKAGE_OPEN_TBL);
    NMShopTBL shop;
    Load(shop, TBL::eTBL_NMSHOP_TBL);
    NMAdsTBL ads;
    Load(ads, TBL::eTBL_NMADS_TBL);
    NMEventMatchTBL events;
    Load(events, TBL::eTBL_NMEVENT_MATCH_TBL);
    NMAchievementTBL achievements;
    Load(achievements, TBL::eTBL_NMACHIEVEMENT_TBL);
    SIRewardTBL rewards;
    Load(rewards, TBL::eTBL_SIREWARD_TBL);

    std::map<std::uint32_t, std::string> named;  // package item -> the first that names it
    // emplace keeps the first entry of an id, so a package that several tables name is checked
    // once and reported under the first of them in the order of the loops below.
    auto name = [&](std::uint32_t id, const std::string& who) { named.emplace(id, who); };
    for (const auto& [id, row] : NMShopTBL::m_ShopItemList())
        if (row.m_Type == 1 || row.m_Type == 2 || row.m_Type == 4) name(row.m_ItemUID, "shop row " + std::to_string(id));
    for (const NM_ADS_REWARD_DATA& set : NMAdsTBL::m_AdsRewardTBL())
        for (std::size_t k = 0; k < set.m_RewardType.size(); ++k)
            if (set.m_RewardType[k] == REWARD_TYPE::E_PACKAGE) name(set.m_RewardValue[k], "advert set " + std::to_string(set.m_UID));
    // Each non-zero reward of an event is taken as a package, with no filter, so an event that
    // gives a plain item fails further down as no package item.
    for (const auto& [id, e] : events.m_EventMatchDataList)
        for (std::uint32_t item : e.m_RewardItemID)
            if (item) name(item, "event " + std::to_string(id));
    for (const auto& [id, a] : achievements.m_AchievementTBL)
        if (a.m_RewardType == static_cast<std::uint8_t>(REWARD_TYPE::E_PACKAGE)) name(a.m_RewardValue, "achievement " + std::to_string(id));
    // Rewards may give any item, so only those whose item is known as a package are collected. The
    // others are left to the test of rewards and missions.
    for (const auto& [id, reward] : rewards.m_RewardListTBL)
        if (packageItems.count(reward.m_ItemTBLID)) name(reward.m_ItemTBLID, "reward " + std::to_string(id));
    for (std::uint32_t box : {TPUIGroup_OpenPack::kFreePackID, TPUIGroup_OpenPack::kAdsPackID, TPUIGroup_OpenPack::kWinBallPackID})
        name(box, "the lobby's box " + std::to_string(box));
    // Added last, so that every package item is checked even if nothing names it, without taking
    // the place of a more telling name already stored.
    for (const auto& [id, item] : packageItems) name(id, "item " + std::to_string(id));

    // The three fixed boxes alone give at most three ids, so a larger count shows that the tables
    // themselves named packages as well.
    ASSERT_GT(named.size(), 3u);
    for (const auto& [id, who] : named) {
        const auto item = packageItems.find(id);
        // Both ASSERTs in this loop guard what follows them: the item entry and the content row
        // are read only once they are known to exist.
        ASSERT_NE(item, packageItems.end()) << who << " names " << id << ", no package item";
        EXPECT_GE(item->second.second, 1u) << who << ": package " << id << " has no pack look";
        EXPECT_LE(item->second.second, 9u) << who << ": package " << id;
        const NM_DP_PACK_INFO* content = NMDPPackageInfoTBL::FindPackInfo(id);
        ASSERT_NE(content, nullptr) << who << ": package " << id << " has no content";
        // Gold alone is enough, and so are cards alone; only a package with neither counts as
        // empty.
        EXPECT_TRUE(content->m_Gold > 0 || content->m_TotalCount > 0) << who << ": package " << id << " is empty";
        EXPECT_NE(NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, static_cast<std::uint8_t>(item->second.first)), nullptr)
            << who << ": package " << id;
    }
    // The boxes look like the boxes they are: free, advert, win-ball.
    EXPECT_EQ(packageItems.at(TPUIGroup_OpenPack::kFreePackID).second, 6u);
    // at() finds its entry here, because the loop above went through all three boxes and would
    // have ended the test if one were no package item.
    EXPECT_EQ(packageItems.at(TPUIGroup_OpenPack::kAdsPackID).second, 7u);
    EXPECT_EQ(packageItems.at(TPUIGroup_OpenPack::kWinBallPackID).second, 8u);
}

TEST_F(SampleLobbyDataTest, EveryDailySlotCanAlwaysBeFilled) {
    const auto items = ItemGrades();
    const auto randomGrades = RandomGrades();
    NMShopTBL shop;
    Load(shop, TBL::eTBL_NMSHOP_TBL);
    NMShopDailyGetTBL daily;
    Load(daily, TBL::eTBL_NMSHOP_DAILY_GET_TBL);
    NMShopCountGetTBL counts;
    Load(counts, TBL::eTBL_NMSHOP_COUNT_GET_TBL);
    NMShopDailyProductTBL products;
    Load(products, TBL::eTBL_NMSHOP_DAILY_PRODUCT_TBL);
    NMShopDailyPriceTBL prices;
    Load(prices, TBL::eTBL_NMSHOP_DAILY_PRICE_TBL);
    ASSERT_GT(NMShopDailyProductTBL::m_DailyProductList().Count(), 0);
    for (const auto& [id, product] : NMShopDailyProductTBL::m_DailyProductList()) {
        // Asserted first because the next line uses at(). The product row keeps its own copy of
        // the grade, and the two must agree, or the product would be priced as another grade than
        // its item has.
        ASSERT_TRUE(items.count(product.m_ProductID)) << "daily product " << id;
        EXPECT_EQ(items.at(product.m_ProductID), product.m_Grade) << "daily product " << id << ": priced by its item's grade";
    }
    const auto dailyRows = NMShopTBL::GetProductList(SHOP_PRODUCT_TYPE::E_DAILY, 0);
    ASSERT_TRUE(dailyRows.has_value());
    for (const NM_SHOP_ITEM* slot : *dailyRows) {
        const NM_SHOP_DAILY_GET* rules = NMShopDailyGetTBL::GetItem(slot->m_ItemUID);
        ASSERT_NE(rules, nullptr) << "daily slot " << slot->m_UID;
        // The kinds are drawn by weight, so with a total of 0 there would be nothing to draw from.
        ASSERT_GT(rules->m_TotalRateValue, 0u);
        EXPECT_NE(NMShopCountGetTBL::m_CountGetList().Find(rules->m_RandomCountID), nullptr);
        // Becomes true once the slot has one kind of non-zero rate that yields an offer whatever
        // grade is drawn. One is enough: however often the other kinds come to nothing, repeated
        // draws reach that kind in the end.
        bool alwaysEnds = false;
        for (int kind = 0; kind < 6; ++kind) {
            // A kind with rate 0 is never drawn, so its random grade id may point nowhere and is
            // not looked at.
            if (rules->m_Rate[kind] == 0) continue;
            ASSERT_TRUE(randomGrades.count(rules->m_RandomGradeID[kind]))
                << "daily slot " << slot->m_UID << " kind " << kind << ": random grade row " << rules->m_RandomGradeID[kind];
            const std::vector<int>& drawn = randomGrades.at(rules->m_RandomGradeID[kind]);
            ASSERT_FALSE(drawn.empty());
            // Every drawable grade has a price in gold and in gems.
            for (int grade : drawn) {
                for (std::uint8_t money : {1, 2}) {
                    EXPECT_GT(NMShopDailyPriceTBL::GetPrice(static_cast<std::uint8_t>(kind), money, static_cast<std::uint8_t>(grade)), 0u)
                        << "kind " << kind << " grade " << grade;
                }
            }
            if (kind == 0) {
                alwaysEnds = true;  // a player offer is proposed even without a card
                // The offer's card count comes from the slot's count row and the grade, so each
                // grade that can be drawn must give at least one card.
                for (int grade : drawn) EXPECT_GT(NMShopCountGetTBL::GetRandomCount(rules->m_RandomCountID, grade), 0);
                continue;
            }
            // A kind whose products the user cannot own (packages) ends the draw at every grade.
            bool everyGrade = kind == 1;
            // Only kind 1 starts as true, and one grade without a product turns it false. If
            // grades 1 and 3 can be drawn and only grade 3 has no product, this kind does not
            // prove that the draw ends. Kinds 2 to 5 start as false and stay so; for them the
            // prices are what counts.
            for (int grade : drawn) {
                // Picks are remembered in static state between calls. Without the reset, a product
                // picked for an earlier grade or slot could count as taken, and this call would
                // answer 0 although the table has a product.
                NMShopDailyProductTBL::ResetPick();
                if (NMShopDailyProductTBL::GetRandomProductIDByFilter(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(grade), 1) == 0)
                    everyGrade = false;
            }
            alwaysEnds = alwaysEnds || everyGrade;
        }
        EXPECT_TRUE(alwaysEnds) << "daily slot " << slot->m_UID << " may be drawn again and again";
    }
}

TEST_F(SampleLobbyDataTest, RewardsMissionsAndAttendanceLink) {
    const auto items = ItemGrades();
    SIRewardTBL rewards;
    Load(rewards, TBL::eTBL_SIREWARD_TBL);
    ASSERT_GT(rewards.m_RewardListTBL.Count(), 0);
    // The rewards are checked down to their items first, so the later tables need only prove that
    // their reward ids exist to be linked all the way to an item.
    for (const auto& [id, reward] : rewards.m_RewardListTBL) {
        EXPECT_TRUE(items.count(reward.m_ItemTBLID)) << "reward " << id;
        EXPECT_GT(reward.m_Count, 0) << "reward " << id;
    }
    auto expectReward = [&](std::uint32_t id, const std::string& who) {
        EXPECT_TRUE(rewards.m_RewardListTBL.ContainsKey(id)) << who << " names reward " << id;
    };
    SIMissionTBL missions;
    Load(missions, TBL::eTBL_SIMISSION_TBL);
    ASSERT_GT(missions.m_MissionTBL.Count(), 0);
    for (const auto& [id, m] : missions.m_MissionTBL) {
        expectReward(m.m_RewardID, "mission " + std::to_string(id));
        ExpectLobbyString(m.m_NameStrID, "mission " + std::to_string(id));
        ExpectLobbyString(m.m_DescStrID, "mission " + std::to_string(id));
    }
    SIMissionRewardTBL totals;
    Load(totals, TBL::eTBL_SIMISSION_REWARD_TBL);
    ASSERT_FALSE(totals.m_MissionRewardTBL.empty());
    for (const auto& row : totals.m_MissionRewardTBL) {
        // Each reward column must be filled here: unlike the event rewards, an id of 0 is not
        // skipped and would be looked up like any other.
        for (std::uint32_t id : row.m_RewardID) expectReward(id, "mission total " + std::to_string(row.m_UID));
    }
    SIGroupStarRewardTBL stars;
    Load(stars, TBL::eTBL_SIGROUPSTAR_REWARD_TBL);
    ASSERT_FALSE(stars.m_GroupStarRewardTBL.empty());
    for (const auto& row : stars.m_GroupStarRewardTBL) {
        for (std::uint32_t id : row.uiRewardID) expectReward(id, "star step row " + std::to_string(row.m_UID));
    }
    SIPlayCheckTBL attendance;
    Load(attendance, TBL::eTBL_SIPLAY_CHECK_TBL);
    ASSERT_FALSE(attendance.m_PlayCheckTBL.empty());
    for (const auto& level : attendance.m_PlayCheckTBL) {
        // An attendance row has five places, each with a base item and an added one, and none of
        // them may be empty.
        for (std::size_t d = 0; d < 5; ++d) {
            EXPECT_TRUE(items.count(level.m_BaseItem[d])) << "attendance level " << level.m_Level;
            EXPECT_TRUE(items.count(level.m_AddItem[d])) << "attendance level " << level.m_Level;
        }
    }
    // The lookup goes by level and not by position, so asking for 1 must give the row of level 1.
    EXPECT_EQ(attendance.GetPlayCheckData(1)->m_Level, 1u);
    SITeamLevelUpTBL teamLevels;
    Load(teamLevels, TBL::eTBL_SITEAM_LEVELUP_TBL);
    EXPECT_GT(SITeamLevelUpTBL::m_TeamLevelUpTBL().Count(), 0);
}

TEST_F(SampleLobbyDataTest, LeaguesEventsAchievementsAndHonoursLink) {
    const auto items = ItemGrades();
    SIMatchGradeTBL grades;
    Load(grades, TBL::eTBL_SIMATCH_GRADE_TBL);
    const std::size_t levels = grades.GetDataList().size();
    ASSERT_GT(levels, 1u);
    // The grades tile the ball counts, in order, from 0.
    EXPECT_EQ(grades.GetDataList().front().m_BoundryMin, 0u);
    // The ranges may have neither gap nor overlap. If grade 1 ran from 0 to 99, grade 2 would have
    // to start at 100, and the lookup would have to give 1 for 99 and 2 for 100. Asking at both
    // ends of each range catches a comparison that is off by one.
    for (std::size_t i = 0; i < levels; ++i) {
        const MATCH_GRADE_DATA& g = grades.GetDataList()[i];
        // Ids run from 1 in table order. The lookup answers that same number, and it also serves
        // as the id of the grade's name in the lobby strings.
        EXPECT_EQ(g.m_UID, i + 1);
        if (i > 0) {
            EXPECT_EQ(g.m_BoundryMin, grades.GetDataList()[i - 1].m_BoundryMax + 1);
        }
        EXPECT_EQ(grades.GetGrade(g.m_BoundryMin), i + 1);
        EXPECT_EQ(grades.GetGrade(g.m_BoundryMax), i + 1);
        ExpectLobbyString(static_cast<std::uint32_t>(i + 1), "league grade name");
    }
    NMLeagueInfoTBL payouts;
    Load(payouts, TBL::eTBL_NMLeagueInfoTBL);
    for (std::size_t level = 1; level <= levels; ++level) {
        EXPECT_NE(payouts.GetDataByUILevel(static_cast<std::int32_t>(level)), nullptr) << "league " << level;
    }
    NMEventMatchTBL events;
    Load(events, TBL::eTBL_NMEVENT_MATCH_TBL);
    ASSERT_GT(events.m_EventMatchDataList.Count(), 0);
    // Gathers the levels that the events' ranges cover. With five levels, ranges 1 to 3 and 3 to 5
    // give the set 1 to 5, and level 3 counts once. As each range must lie within 1 and the top
    // level, a set as large as the number of levels leaves none out.
    std::set<std::size_t> joinable;
    for (const auto& [id, e] : events.m_EventMatchDataList) {
        EXPECT_GE(e.m_JoinLvMin, 1) << "event " << id;
        EXPECT_LE(e.m_JoinLvMin, e.m_JoinLvMax) << "event " << id;
        EXPECT_LE(e.m_JoinLvMax, levels) << "event " << id;
        for (std::size_t l = e.m_JoinLvMin; l <= e.m_JoinLvMax; ++l) joinable.insert(l);
        for (std::uint32_t item : e.m_RewardItemID) {
            if (item) {
                EXPECT_TRUE(items.count(item)) << "event " << id << " rewards item " << item;
            }
        }
    }
    EXPECT_EQ(joinable.size(), levels);  // every league level has an event to join
    NMAchievementTBL achievements;
    Load(achievements, TBL::eTBL_NMACHIEVEMENT_TBL);
    ASSERT_GT(achievements.m_AchievementTBL.Count(), 0);
    for (const auto& [id, a] : achievements.m_AchievementTBL) {
        const std::string who = "achievement " + std::to_string(id);
        // A next id of 0 ends the chain. Otherwise the next step must be in the same group, one
        // level up and harder to reach: after level 2 with a count of 10 comes level 3 with at
        // least 11. As the level rises at every step, a chain can't run in a circle.
        if (a.m_NextUID) {
            const NM_ACHIEVEMENT_INFO* next = achievements.GetAchievementData(a.m_NextUID);
            ASSERT_NE(next, nullptr) << who;
            EXPECT_EQ(next->m_GroupID, a.m_GroupID) << who;
            EXPECT_EQ(next->m_Level, a.m_Level + 1) << who;
            EXPECT_GT(next->m_ConditionCount, a.m_ConditionCount) << who;
        }
        if (a.m_RewardType == static_cast<std::uint8_t>(REWARD_TYPE::E_PACKAGE)) {
            // Only the item link is checked here; the package's look, content and opening row are
            // the business of the test of all packages above.
            EXPECT_TRUE(items.count(a.m_RewardValue)) << who;
        }
        ExpectLobbyString(a.m_TitleStrID, who);
        ExpectLobbyString(a.m_DescStrID, who);
    }
    NMHonorTBL honours;
    Load(honours, TBL::eTBL_NMHONOR_TBL);
    ASSERT_FALSE(NMHonorTBL::m_HonorTBL().empty());
    for (const NM_HONOR_DATA& h : NMHonorTBL::m_HonorTBL()) ExpectLobbyString(h.m_TitleStrID, "honour " + std::to_string(h.m_UID));
}

TEST_F(SampleLobbyDataTest, HelpTipsTutorialAidsAndFonts) {
    SITipTBL tips;
    Load(tips, TBL::eTBL_SITIP_TBL);
    ASSERT_GT(tips.m_DataList.Count(), 0);
    for (const auto& [id, tip] : tips.m_DataList) {
        ExpectLobbyString(tip.m_TitleUID, "tip " + std::to_string(id));
        // The first line must be there, while a later place may hold 0 for no line. An id that is
        // not 0 must name a string.
        EXPECT_NE(tip.m_StringUID[0], 0u) << "tip " << id << " has no line";
        for (std::uint32_t line : tip.m_StringUID) {
            if (line) ExpectLobbyString(line, "tip " + std::to_string(id));
        }
    }
    SIHelpTBL help;
    Load(help, TBL::eTBL_SIHELP_TBL);
    ASSERT_FALSE(help.m_HelpInfoTBL.empty());
    for (const auto& page : help.m_HelpInfoTBL) {
        // All places of a help page are checked, 0 included, so a page can't leave one of them
        // unused.
        for (std::uint32_t id : page.uiGlobalStringTBLID) ExpectLobbyString(id, "help " + std::to_string(page.m_UID));
    }
    SITutorialUITBL tutorial;
    Load(tutorial, TBL::eTBL_SITUTORIAL_UI_TBL);
    EXPECT_GT(tutorial.m_DataList.Count(), 0);
    SIInGameUITBL aids;
    Load(aids, TBL::eTBL_SIINGAME_UI_TBL);  // exactly 8 lines of 11 flags, or the load fails
    // Each aid has flags for grades 0 to 10, and the loop compares neighbours. An aid that opens
    // at grade 4 is skipped up to the pair 3 and 4, and from the pair 4 and 5 on each next flag
    // must be set.
    for (int aid = 0; aid < 8; ++aid) {
        // Once open, an aid stays open at every higher grade.
        for (int grade = 1; grade <= 10; ++grade) {
            if (aids.GetTBLData(static_cast<INGAME_UI_DEFINE>(aid), grade - 1)) {
                EXPECT_TRUE(aids.GetTBLData(static_cast<INGAME_UI_DEFINE>(aid), grade)) << aid << "/" << grade;
            }
        }
        // Since an open aid stays open, the flag of the top grade alone tells whether it opens at
        // all.
        EXPECT_TRUE(aids.GetTBLData(static_cast<INGAME_UI_DEFINE>(aid), 10)) << "aid " << aid << " never opens";
    }
    SICustomizingFontTBL fonts;
    Load(fonts, TBL::eTBL_SICUSTOMIZING_FONT_TBL);
    // Each of the five places for lettering must answer a lookup of 0.
    for (FONT_TARGET_TYPE target : {FONT_TARGET_TYPE::E_BODY, FONT_TARGET_TYPE::E_CAP, FONT_TARGET_TYPE::E_BIG_LOGO,
                                    FONT_TARGET_TYPE::E_SMALL_LOGO, FONT_TARGET_TYPE::E_BACKNAME}) {
        EXPECT_NE(fonts.GetFontInfo(target, 0), nullptr) << static_cast<int>(target);
    }
}

}  // namespace
}  // namespace ballpark
