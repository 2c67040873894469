/*
 * Checks how BundleMgr sorts bundles into kinds by their path and how LoadRes searches them. A
 * path becomes a BundleType, the type selects a list, and the list is searched for the asset name,
 * with a second search over the 3D kinds in some cases. Bundles are added through BundleFixture,
 * and the order of adding matters because it decides which of two equal names is found.
 */
#include <gtest/gtest.h>

#include "BundleFixture.h"

using namespace ballpark;
using ballpark::test::BundleFixture;

// The order of the checks inside GetBundleType counts, not the position in the path:
// "Player/3DData_X" is D3Data although "Player" stands first. Paths that match nothing also end up
// as D3Data.
TEST(BundleMgrKind, TakenFromThePathFirstMatchWins) {
    const std::vector<std::pair<std::string, BundleType>> cases = {
        {"3DData_Player/Player_A", BundleType::D3Data},  // "3DData" before "Player"
        {"Player/3DData_X", BundleType::D3Data},
        {"Sound/Sound_A", BundleType::Sound},
        {"UIPrefabs/TeamLogo_A", BundleType::UIPrefabs},  // "TeamLogo" before "TBL" and the rest
        {"Item/ItemA", BundleType::Item},
        {"Item/ItemB_2", BundleType::Item},
        {"Item/ItemC", BundleType::D3Data},  // "Item" alone is no kind
        {"TBL_BIN/TBL_BIN_A", BundleType::TBL_BIN},
        {"TBL/TBL_A", BundleType::TBL},
        {"UIPrefabs/UI_A", BundleType::UIPrefabs},
        {"Gacha/Gacha_A", BundleType::Gacha},
        {"Player/Player_A", BundleType::Player},
        {"PreFabs/PreFabs_A", BundleType::PreFabs},
        {"Field/Field_A", BundleType::Field},
        {"Gallery/Gallery_A", BundleType::Gallery},
        {"misc/other", BundleType::D3Data},
        {"sound/lower", BundleType::D3Data},  // case-sensitive
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(BundleMgr::GetBundleType(path), kind) << path;
}

using BundleMgrLookup = BundleFixture;

// A new entry is appended to its kind's list and starts out incomplete, with a download index of
// -1.
TEST_F(BundleMgrLookup, GetEmptyBundleRegistersANewEntryOfItsKind) {
    auto a = BundleMgr::GetEmptyBundle("TBL/TBL_A");
    auto b = BundleMgr::GetEmptyBundle("TBL/TBL_B");
    EXPECT_EQ(a->eType, BundleType::TBL);
    EXPECT_EQ(a->nDownIdx, -1);
    EXPECT_FALSE(a->bComplete);
    ASSERT_EQ(BundleMgr::S().m_BundleList[BundleType::TBL].m_List.size(), 2u);
    // Compares shared pointers, so the list must hold the very entry that was returned, and in the
    // order of the calls.
    EXPECT_EQ(BundleMgr::S().m_BundleList[BundleType::TBL].m_List[1], b);
}

TEST_F(BundleMgrLookup, LaterBundleWinsAndMissingNamesFallToThe3DSearch) {
    AddBundle("Field/Field_A", {{"Field/Stadium", "first"}});
    // Same asset name as in Field_A: a search by kind has to return this later one, while an index
    // can still reach the earlier.
    AddBundle("Field/Field_B", {{"Field/Stadium", "second"}});
    AddBundle("Player/Player_A", {{"Shared/Thing", "from player"}});
    AddBundle("PreFabs/PreFabs_A", {{"Shared/Thing", "from prefabs"}});
    AddBundle("TBL/TBL_A", {{"TBL/SIA", "table"}});

    EXPECT_EQ(Text(BundleMgr::LoadRes(BundleType::Field, "Field/Stadium")), "second");
    EXPECT_EQ(Text(BundleMgr::LoadRes(BundleType::TBL, "TBL/SIA")), "table");
    // A TBL bundle exists but lacks the name: the 3D kinds answer, Player before PreFabs.
    EXPECT_EQ(Text(BundleMgr::LoadRes(BundleType::TBL, "Shared/Thing")), "from player");
    // No bundle of the kind at all: nothing, not even the 3D search.
    EXPECT_FALSE(BundleMgr::LoadRes(BundleType::Sound, "Shared/Thing"));
    // Without a kind only the 3D search runs. Field is part of it, TBL is not.
    EXPECT_EQ(Text(BundleMgr::LoadRes("Field/Stadium")), "second");
    EXPECT_FALSE(BundleMgr::LoadRes("TBL/SIA"));  // TBL is no 3D kind

    // The index overload addresses one bundle by its place in the list, from 0. With two Field
    // bundles, 0 gives the first, while 2 and -1 lie outside and give null.
    EXPECT_EQ(Text(BundleMgr::LoadRes(0, BundleType::Field, "Field/Stadium")), "first");
    EXPECT_FALSE(BundleMgr::LoadRes(2, BundleType::Field, "Field/Stadium"));
    EXPECT_FALSE(BundleMgr::LoadRes(-1, BundleType::Field, "Field/Stadium"));
}

TEST_F(BundleMgrLookup, EntriesWithoutALoadedBundleAreSkipped) {
    AddBundle("Field/Field_A", {{"Field/Stadium", "loaded"}});
    BundleMgr::GetEmptyBundle("Field/Field_B");  // listed, never downloaded
    EXPECT_EQ(Text(BundleMgr::LoadRes(BundleType::Field, "Field/Stadium")), "loaded");
    // Index 1 is in range but its entry has no loaded bundle, so the answer is null and does not
    // fall back to index 0.
    EXPECT_FALSE(BundleMgr::LoadRes(1, BundleType::Field, "Field/Stadium"));
}

TEST_F(BundleMgrLookup, AllUnLoadBundlesForgetsEverythingButTheCount) {
    auto info = AddBundle("Field/Field_A", {{"Field/Stadium", "x"}});
    BundleMgr::S().mBundleCnt = 7;
    // A second owner keeps the bundle object alive after the entry lets go of it, so the test can
    // see that it was really unloaded and not merely released.
    auto bundle = info->mBundle;
    BundleMgr::AllUnLoadBundles();
    EXPECT_TRUE(BundleMgr::S().m_BundleList.empty());
    EXPECT_FALSE(info->mBundle);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(BundleMgr::LoadRes(BundleType::Field, "Field/Stadium"));
    EXPECT_FALSE(BundleMgr::LoadRes("Field/Stadium"));
    EXPECT_EQ(BundleMgr::S().mBundleCnt, 7);
}
