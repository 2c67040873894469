// The animation name table: rows found by motion id and by state hash alike, the name kept by the
// text form only, 16-byte binary rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLDamage.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kText = "TBL/SIAnimationNameTBL";
const std::string kBin = "TBL_BIN/SIAnimationNameTBL";

TEST(SIAnimationNameTBLTest, RowsByMotionIdAndByStateHashInBothForms) {
    // The second text row carries a sixth field, which the loader ignores. Negative state hashes
    // are valid keys, as the hash is a signed 32-bit number.
    const auto forms = LoadBothForms<SIAnimationNameTBL>(
        kText,
        {TBLTestRow({"400003", "-1216424577", "P_RO_throw_1", "1.8", "0.05"}),
         TBLTestRow({"100000", "12", "B_L_hit", "0.9", "0", "ignored"})},
        TBLByteBuilder().Header().I32(400003).I32(-1216424577).F32({1.8f, 0.05f}).I32(100000).I32(12).F32({0.9f, 0}).Bytes());
    for (const SIAnimationNameTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIAnimationNameData* byMotion = nullptr;
        const SIAnimationNameData* byHash = nullptr;
        ASSERT_TRUE(table->FindFromAnimIDTBL(400003, byMotion));
        ASSERT_TRUE(table->FindFromNameIDTBL(-1216424577, byHash));
        EXPECT_EQ(byMotion, byHash);  // the same row object
        EXPECT_EQ(byMotion->Length, 1.8f);
        EXPECT_EQ(byMotion->StartRate, 0.05f);
        // Motion ids and state hashes are looked up separately: a key of one kind is not found as
        // the other, and a miss sets the pointer to null.
        EXPECT_FALSE(table->FindFromAnimIDTBL(-1216424577, byMotion));
        EXPECT_EQ(byMotion, nullptr);
        EXPECT_FALSE(table->FindFromNameIDTBL(400003, byHash));
    }
    const SIAnimationNameData* row = nullptr;
    forms.text->FindFromAnimIDTBL(400003, row);
    EXPECT_EQ(row->AnimName, "P_RO_throw_1");
    forms.binary->FindFromAnimIDTBL(400003, row);
    // The binary row is two integers and two floats, 16 bytes, with no room for the name. Code
    // that needs the name cannot rely on a table loaded from binary.
    EXPECT_EQ(row->AnimName, "");
}

TEST(SIAnimationNameTBLTest, StateHashIsTheAnimatorHashOfTheName) {
    EXPECT_EQ(engine::Animator::StringToHash(""), 0);
    // This is the standard CRC-32 check value for the digits 1 to 9. It is compared unsigned
    // because its top bit is set, which makes the returned signed hash negative.
    EXPECT_EQ(static_cast<std::uint32_t>(engine::Animator::StringToHash("123456789")), 0xCBF43926u);
    EXPECT_NE(engine::Animator::StringToHash("B_L_hit"), engine::Animator::StringToHash("B_R_hit"));
}

TEST(SIAnimationNameTBLTest, ARowMustBeNewInBothDictionaries) {
    // Each row enters two dictionaries, so a repeat in either one fails even when the other key is
    // new. Fields count from 0, so a row of four fields is reported as missing field 4.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        const char* where;
    } cases[] = {
        {"motion id repeated", {TBLTestRow({"1", "10", "a", "1", "0"}), TBLTestRow({"1", "11", "b", "1", "0"})}, "line 2"},
        {"state hash repeated", {TBLTestRow({"1", "10", "a", "1", "0"}), TBLTestRow({"2", "10", "b", "1", "0"})}, "line 2"},
        {"no start rate", {TBLTestRow({"1", "10", "a", "1"})}, "line 1, field 4"},
        {"a length that is no number", {TBLTestRow({"1", "10", "a", "long", "0"})}, "line 1, field 3"},
    };
    for (const auto& c : cases) {
        TBLMemorySource files;
        files.Text(kText, c.rows);
        ScopedTBLSource use(files);
        SIAnimationNameTBL table;
        ExpectLoadError([&] { table.Initialize(kText); }, kText, c.where, c.what);
    }
    TBLMemorySource files;
    // The second row repeats hash 10 and starts at 7 + 16 = 23, the offset the error must name.
    files.Put(kBin, TBLByteBuilder().Header().I32(1).I32(10).F32({1, 0}).I32(2).I32(10).F32({1, 0}).Bytes());
    // This row has 12 of its 16 bytes.
    files.Put("TBL_BIN/Cut", TBLByteBuilder().Header().I32(1).I32(10).F32({1}).Bytes());
    ScopedTBLSource use(files);
    ExpectLoadError([&] { SIAnimationNameTBL().LoadDataBin(kBin); }, kBin, "offset 23", "state hash repeated");
    ExpectLoadError([&] { SIAnimationNameTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");

    // The fixed seed makes the damaged variants the same on each run, so a failure can be
    // repeated.
    engine::SystemRandom rng(15);
    for (const Bytes& v : TBLDamagedVariants(TBLByteBuilder().Header().I32(1).I32(10).F32({1, 0}).I32(2).I32(11).F32({1, 0}).Bytes(), rng)) {
        TBLMemorySource damaged;
        damaged.Put(kBin, v);
        ScopedTBLSource useDamaged(damaged);
        // Some damage still leaves a readable table, so loading is accepted too; a failure must be
        // a load error that names the file.
        ExpectLoadsOrFailsNaming([&] { SIAnimationNameTBL().LoadDataBin(kBin); }, kBin);
    }
}

}  // namespace
}  // namespace ballpark
