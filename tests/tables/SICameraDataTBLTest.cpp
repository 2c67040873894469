// The camera table: shots grouped by type, the fields of each parameter kind in both forms, the
// rotation of a group's shots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLDamage.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SICameraDataTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;
using P = eCAMERA_PARAM;

// Text and binary versions of a shot are stored under these two names, and the damage tests expect
// a load error to report the name that was passed to the loader.
const std::string kText = "TBL/SICameraTBL";
const std::string kBin = "TBL_BIN/SICameraTBL";

// The fixed text columns 0 to 14 of a shot, then the kind's own columns.
std::string CameraRow(int type, int index, int kind, std::vector<std::string> extra = {}) {
    // Columns 0 and 1 are type and shot number, 2 a note, 3 to 5 the position, 6 to 8 the
    // rotation, 9 the field of view, 10 and 11 the near and far planes, 12 the shadow distance, 13
    // the cascades and 14 the kind. The extra columns thus start at 15.
    std::vector<std::string> fields = {std::to_string(type), std::to_string(index), "note: not read", "1.5", "2", "-3",
                                       "10", "180", "0", "35", "0.5", "500", "60", "2", std::to_string(kind)};
    fields.insert(fields.end(), extra.begin(), extra.end());
    std::string row;
    // The separator goes in front of every column but the first, so the row has no trailing one.
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + fields[i];
    return row;
}

// The same fixed fields in the binary form (no column 2).
TBLByteBuilder CameraBytes(std::uint32_t type, int index, int kind) {
    TBLByteBuilder b;
    // Adds up to 53 bytes: 4 for the type, 1 for the shot number, 40 for ten floats and 4 each for
    // cascades and kind. The builder itself is returned so that a caller can append the kind's own
    // fields.
    b.U32(type).U8(index).F32({1.5f, 2, -3, 10, 180, 0, 35, 0.5f, 500, 60}).I32(2).I32(kind);
    return b;
}

// Joins finished rows behind a single header. The format has no row count, so the reader goes on
// until the bytes run out.
Bytes File(std::initializer_list<Bytes> rows) {
    Bytes all = TBLByteBuilder().Header().Bytes();
    for (const Bytes& row : rows) all.insert(all.end(), row.begin(), row.end());
    return all;
}

// One temporary directory shared by the tests that write files. It is made on first use and lives
// until the program ends, so each test needs its own file name in it.
const test::TestTempDir& Dir() {
    static const test::TestTempDir dir("camera-tbl");
    return dir;
}

// One parameter kind in both forms: `text` holds the columns from 15 on, `binary` the bytes after
// the kind number. `check` runs on the result of both loads, so the two must describe the same
// values.
struct KindCase {
    const char* what;
    int kind;
    std::vector<std::string> text;
    Bytes binary;
    std::function<void(const CAMERA_DATA&)> check;
};

std::vector<KindCase> KindCases() {
    using R = SIPLAYER_ROLE;
    // For kinds that read nothing: the parameter fields must still have their defaults, even when
    // the text row carries surplus columns.
    const auto none = [](const CAMERA_DATA& p) {
        EXPECT_EQ(p.eLookPlayer, R::eSR_NONE);
        EXPECT_EQ(p.targetName, "");
        EXPECT_EQ(p.clipName, "");
        EXPECT_EQ(p.v3DeltaPos1, Vector3::zero());
        EXPECT_EQ(p.fTargetRate, 0);
        EXPECT_EQ(p.fFOVStart, 0);
    };
    return {
        {"normal", 0, {}, {}, none},
        {"look ball reads nothing after column 14", 5, {"7", "extra"}, {}, none},
        {"an unknown kind reads nothing", 13, {"7"}, {}, none},
        {"look at", 1, {"9", "Bat"}, TBLByteBuilder().I32(9).Str("Bat").Bytes(),
         [](const CAMERA_DATA& p) {
             // The role is stored as a number: 9 is the batter, 1 the pitcher, 7 the center
             // fielder and 10 the first runner.
             EXPECT_EQ(p.eLookPlayer, R::eSR_BATTER);
             EXPECT_EQ(p.targetName, "Bat");
         }},
        {"player distance", 12, {"1", "Mound"}, TBLByteBuilder().I32(1).Str("Mound").Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.eLookPlayer, R::eSR_PITCHER);
             EXPECT_EQ(p.targetName, "Mound");
         }},
        {"look at with delta", 2, {"0", "", "1", "2", "3"}, TBLByteBuilder().I32(0).Str("").F32({1, 2, 3}).Bytes(),
         [](const CAMERA_DATA& p) {
             // Role 0 is the catcher, a real player, so a zero in this column does not mean that
             // nobody is looked at.
             EXPECT_EQ(p.eLookPlayer, R::eSR_CATCHER);
             EXPECT_EQ(p.v3DeltaPos1, Vector3(1, 2, 3));
         }},
        {"animation", 3, {"Cam_Intro"}, TBLByteBuilder().Str("Cam_Intro").Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.clipName, "Cam_Intro");
             EXPECT_EQ(p.eLookPlayer, R::eSR_NONE);
         }},
        {"look and animation", 4, {"10", "Runner", "Cam_Run"},
         TBLByteBuilder().I32(10).Str("Runner").Str("Cam_Run").Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.eLookPlayer, R::eSR_1ST_RUNNER);
             EXPECT_EQ(p.targetName, "Runner");
             EXPECT_EQ(p.clipName, "Cam_Run");
         }},
        {"last player", 6, {"7", "CF", "0", "1", "-2", "0.5", "40", "1.25"},
         TBLByteBuilder().I32(7).Str("CF").F32({0, 1, -2, 0.5f, 40, 1.25f}).Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.eLookPlayer, R::eSR_CFMAN);
             EXPECT_EQ(p.v3DeltaPos1, Vector3(0, 1, -2));
             EXPECT_EQ(p.fTargetRate, 0.5f);
             // This kind fills fStartFOV. The view and zoom kinds fill fFOVStart, a different
             // field with a similar name.
             EXPECT_EQ(p.fStartFOV, 40);
             EXPECT_EQ(p.fFOVAnimDur, 1.25f);
         }},
        {"view", 7, {"30", "15", "80"}, TBLByteBuilder().F32({30, 15, 80}).Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.fFOVStart, 30);
             EXPECT_EQ(p.fFOVEnd, 15);
             EXPECT_EQ(p.fFOVDist, 80);
         }},
        {"view and animation", 8, {"30", "15", "80", "Cam_Zoom"},
         TBLByteBuilder().F32({30, 15, 80}).Str("Cam_Zoom").Bytes(),
         [](const CAMERA_DATA& p) {
             EXPECT_EQ(p.fFOVDist, 80);
             EXPECT_EQ(p.clipName, "Cam_Zoom");
         }},
        {"look ball zoom fills both deltas and the rate", 9, {"40", "12", "0.75", "1", "2", "3", "-4", "5", "-6"},
         TBLByteBuilder().F32({40, 12, 0.75f, 1, 2, 3, -4, 5, -6}).Bytes(),
         [](const CAMERA_DATA& p) {
             // Nine floats in a fixed order: start and end of the field of view, the rate, then
             // the two deltas of three each. The negative numbers in the second delta would show a
             // swap of the two.
             EXPECT_EQ(p.fFOVStart, 40);
             EXPECT_EQ(p.fFOVEnd, 12);
             EXPECT_EQ(p.fTargetRate, 0.75f);
             EXPECT_EQ(p.v3DeltaPos1, Vector3(1, 2, 3));
             EXPECT_EQ(p.v3DeltaPos2, Vector3(-4, 5, -6));
             EXPECT_EQ(p.eLookPlayer, R::eSR_NONE);
         }},
        {"look at a named object", 10, {"Scoreboard"}, TBLByteBuilder().Str("Scoreboard").Bytes(),
         [](const CAMERA_DATA& p) { EXPECT_EQ(p.targetName, "Scoreboard"); }},
        {"timer", 11, {"2.5"}, TBLByteBuilder().F32({2.5f}).Bytes(),
         [](const CAMERA_DATA& p) { EXPECT_EQ(p.fTargetRate, 2.5f); }},
    };
}

// The fields of columns 0 to 13 (the name column is not read).
struct FixedFields {
    int type, index;
    Vector3 position, rotation;
    float fov, nearPlane, farPlane, shadowDistance;
    int cascades;
};

// Compares floats exactly. That works because the values used here, such as 1.5 and 0.5, have an
// exact binary form; a value like 0.1 would need care in both the text and the binary rows.
void ExpectFields(const SICameraData& shot, const FixedFields& f) {
    EXPECT_EQ(static_cast<int>(shot.m_eCameraType), f.type);
    EXPECT_EQ(shot.m_CameraIndex, f.index);
    EXPECT_EQ(shot.m_v3Position, f.position);
    EXPECT_EQ(shot.m_v3Rotation, f.rotation);
    EXPECT_EQ(shot.m_fFOV, f.fov);
    EXPECT_EQ(shot.m_fNear, f.nearPlane);
    EXPECT_EQ(shot.m_fFar, f.farPlane);
    EXPECT_EQ(shot.m_fShadowDistance, f.shadowDistance);
    EXPECT_EQ(shot.m_ShadowCascade, f.cascades);
}

// These numbers repeat the ones written by CameraRow and CameraBytes. A change to one of the three
// has to be made in the others too.
void ExpectFixedFields(const SICameraData& shot, int type, int index) {
    ExpectFields(shot, {type, index, Vector3(1.5f, 2, -3), Vector3(10, 180, 0), 35, 0.5f, 500, 60, 2});
}

// Each kind goes through three steps: load the text row and check it, save it and compare the
// bytes with the handmade binary row, then load that binary row and check it again.
TEST(SICameraDataTBLTest, EveryKindReadsItsFieldsInBothFormsAndWritesThemByteExact) {
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.what);
        const Bytes binaryRow = [&] {
            Bytes row = CameraBytes(6, 3, c.kind).Bytes();
            row.insert(row.end(), c.binary.begin(), c.binary.end());
            return row;
        }();
        TBLMemorySource files;
        files.Text(kText, {CameraRow(6, 3, c.kind, c.text)});
        files.Put(kBin, File({binaryRow}));
        ScopedTBLSource use(files);

        SICameraDataTBL text;
        ASSERT_TRUE(text.Initialize(kText));
        SICameraGroup* group = nullptr;
        ASSERT_TRUE(text.FindFromTBL(E_CAMERA_TYPE::eCT_HIT_PLAY, group));
        ASSERT_EQ(group->Count(), 1u);
        ExpectFixedFields(*group->GetCamera(0), 6, 3);
        // The kind number is kept as read, even 13, which has no fields of its own, and so it can
        // be written back unchanged.
        EXPECT_EQ(static_cast<int>(group->GetCamera(0)->m_PData.m_eParam), c.kind);
        c.check(group->GetCamera(0)->m_PData);

        const std::string path = Dir() / "camera.txt";
        text.SaveDataBin(path);
        // The byte comparison also covers what a check leaves out, such as the empty target name
        // of kind 2. Surplus text columns must not reach the output.
        EXPECT_EQ(engine::File::ReadAllBytes(path), File({binaryRow}));

        SICameraDataTBL binary;
        binary.LoadDataBin(kBin);
        // The same pointer is reused, so from here on the group is the one in the binary table.
        ASSERT_TRUE(binary.FindFromTBL(E_CAMERA_TYPE::eCT_HIT_PLAY, group));
        ExpectFixedFields(*group->GetCamera(0), 6, 3);
        c.check(group->GetCamera(0)->m_PData);
    }
}

// The defaults differ from the values in CameraRow, for example a field of view of 20 against 35
// and a far plane of 300 against 500. A field that a reader skipped would therefore show up in the
// tests that load rows.
TEST(SICameraDataTBLTest, NewShotDefaults) {
    const SICameraData shot;
    EXPECT_EQ(shot.m_eCameraType, E_CAMERA_TYPE::eCT_NONE);
    EXPECT_EQ(shot.m_CameraIndex, 0);
    EXPECT_EQ(shot.m_fFOV, 20);
    EXPECT_EQ(shot.m_fNear, 3);
    EXPECT_EQ(shot.m_fFar, 300);
    EXPECT_EQ(shot.m_fShadowDistance, 40);
    EXPECT_EQ(shot.m_ShadowCascade, 1);
    EXPECT_EQ(shot.m_PData.m_eParam, P::eCP_NORMAL);
    EXPECT_EQ(shot.m_PData.eLookPlayer, SIPLAYER_ROLE::eSR_NONE);
}

TEST(SICameraDataTBLTest, WriterOrdersShotsByTypeAndKeepsEachGroupsOrder) {
    TBLMemorySource files;
    // The shots come in as types 7, 2, 7, 90 and are written as 2, 7, 7, 90. Within type 7, shot 0
    // stays ahead of shot 1 as in the input.
    files.Text(kText, {CameraRow(7, 0, 0), CameraRow(2, 5, 0), CameraRow(7, 1, 0), CameraRow(90, 9, 0)});
    ScopedTBLSource use(files);
    SICameraDataTBL cameras;
    cameras.Initialize(kText);
    const std::string path = Dir() / "order.txt";
    cameras.SaveDataBin(path);
    EXPECT_EQ(engine::File::ReadAllBytes(path), File({CameraBytes(2, 5, 0).Bytes(), CameraBytes(7, 0, 0).Bytes(),
                                                      CameraBytes(7, 1, 0).Bytes(), CameraBytes(90, 9, 0).Bytes()}));
    SICameraGroup* group = nullptr;
    ASSERT_TRUE(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_PIT_POS1, group));
    EXPECT_EQ(group->GetCamera(0)->m_CameraIndex, 0);
    EXPECT_EQ(group->GetCamera(1)->m_CameraIndex, 1);
    // Type 90 is the highest that still fits the groups; the damage test below shows 91 being
    // refused.
    EXPECT_TRUE(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_TUT_PITCHER_GAMEEND, group));
}

TEST(SICameraDataTBLTest, NextShotTakesTurnsAndShotsByPosition) {
    TBLMemorySource files;
    files.Text(kText, {CameraRow(1, 10, 0), CameraRow(1, 11, 0), CameraRow(1, 12, 0), CameraRow(3, 20, 0)});
    ScopedTBLSource use(files);
    SICameraDataTBL cameras;
    cameras.Initialize(kText);
    SICameraGroup* three = nullptr;
    SICameraGroup* one = nullptr;
    ASSERT_TRUE(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_PITCHER, three));
    ASSERT_TRUE(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_BATTER_L, one));

    // Reading the current shot does not advance the rotation.
    EXPECT_EQ(three->CURR_DATA()->m_CameraIndex, 10);
    std::vector<int> turns;
    for (int i = 0; i < 4; ++i) turns.push_back(three->GetNextCamera()->m_CameraIndex);
    // GetNextCamera moves on first and then returns the shot, so the first call gives 11, not 10.
    // Shot 10 comes up only after the wrap from 12. A group with one shot keeps returning that
    // shot.
    EXPECT_EQ(turns, (std::vector<int>{11, 12, 10, 11}));
    EXPECT_EQ(three->CURR_DATA()->m_CameraIndex, 11);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one->GetNextCamera()->m_CameraIndex, 20);

    // GetCamera takes a position in the group, not the stored shot number: position 2 gives shot
    // 12. Positions outside the group give a null pointer, which the caller has to test for.
    const struct {
        int index;
        int expected;  // -1: nothing
    } cases[] = {{0, 10}, {2, 12}, {3, -1}, {-1, -1}, {1000, -1}};
    for (const auto& c : cases) {
        SICameraData* shot = three->GetCamera(c.index);
        if (c.expected < 0) {
            EXPECT_EQ(shot, nullptr) << c.index;
        } else {
            ASSERT_NE(shot, nullptr) << c.index;
            EXPECT_EQ(shot->m_CameraIndex, c.expected);
        }
    }
}

TEST(SICameraDataTBLTest, FindFromTBLOfATypeWithoutShotsOrOutsideTheArray) {
    SICameraDataTBL cameras;
    SICameraGroup other;
    // Starting from a non-null pointer makes the null check below meaningful: a failed lookup must
    // clear the caller's pointer and not leave the old one.
    SICameraGroup* group = &other;  // the lookup overwrites it
    EXPECT_FALSE(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_COMMON, group));
    EXPECT_EQ(group, nullptr);
    // A valid type with no shots returns false, but a type outside the array throws, so a caller
    // cannot rely on the return value alone.
    EXPECT_THROW(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_NONE, group), std::out_of_range);
    EXPECT_THROW(cameras.FindFromTBL(E_CAMERA_TYPE::eCT_MAX, group), std::out_of_range);
}

TEST(SICameraDataTBLTest, DamagedFilesFailNamingTableAndPlace) {
    // Lines count from 1 and fields from 0. Type 91 parses as a number and fails only when it is
    // filed, so no field is named, whereas -1 fails in field 0. Kind 6 has columns 15 to 17 and
    // misses 18. A row of two columns fails at 3, not 2, because the note is never read.
    const struct {
        const char* what;
        std::vector<std::string> text;
        const char* where;
    } textCases[] = {
        {"type 91 does not fit the groups", {CameraRow(0, 0, 0), CameraRow(91, 0, 0)}, "line 2"},
        {"a negative type is no uint32", {CameraRow(-1, 0, 0)}, "line 1, field 0"},
        {"kind 6 without its fields", {CameraRow(4, 0, 6, {"7", "CF", "0"})}, "line 1, field 18"},
        {"no position columns", {"4\xE3\x86\x8D" "0"}, "line 1, field 3"},
        {"shot number above a byte", {CameraRow(4, 256, 0)}, "line 1, field 1"},
    };
    for (const auto& c : textCases) {
        TBLMemorySource files;
        files.Text(kText, c.text);
        ScopedTBLSource use(files);
        SICameraDataTBL cameras;
        try {
            cameras.Initialize(kText);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), kText) << c.what;
            EXPECT_EQ(e.where(), c.where) << c.what << ": " << e.what();
        }
    }

    // A full row of kind 9: the 53 fixed bytes plus nine floats, 89 in all.
    const Bytes kind9 = [] {
        Bytes row = CameraBytes(4, 0, 9).Bytes();
        const Bytes p = TBLByteBuilder().F32({1, 2, 3, 4, 5, 6, 7, 8, 9}).Bytes();
        row.insert(row.end(), p.begin(), p.end());
        return row;
    }();
    const struct {
        const char* what;
        Bytes file;
        const char* where;
    } binaryCases[] = {
        {"type 91", File({CameraBytes(0, 0, 0).Bytes(), CameraBytes(91, 0, 0).Bytes()}), "offset 60"},
        {"cut inside the kind's fields", [&] {
             Bytes cut = File({kind9});
             // The missing three bytes cut into the last float, yet the expected place is offset
             // 7, where the row starts. In the same way a bad second row is reported at 7 + 53 =
             // 60.
             cut.resize(cut.size() - 3);
             return cut;
         }(), "offset 7"},
        {"cut header", {0, 0, 0}, ""},
    };
    for (const auto& c : binaryCases) {
        TBLMemorySource files;
        files.Put(kBin, c.file);
        ScopedTBLSource use(files);
        SICameraDataTBL cameras;
        try {
            cameras.LoadDataBin(kBin);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), kBin) << c.what;
            // The case without a place checks only the table name.
            if (*c.where) {
                EXPECT_EQ(e.where(), c.where) << c.what << ": " << e.what();
            }
        }
    }

    // Random damage never gets past a TBLLoadError.
    engine::SystemRandom rng(11);
    // Kinds 9 and 6 have the most columns of their own, nine and eight, which gives the damage
    // many numbers to hit.
    const std::string text = TBLTestLines({CameraRow(1, 0, 9, {"40", "12", "0.75", "1", "2", "3", "-4", "5", "-6"}),
                                           CameraRow(2, 1, 6, {"7", "CF", "0", "1", "-2", "0.5", "40", "1.25"})});
    for (const Bytes& variant : TBLDamagedVariants(TBLTestBytes(text), rng)) {
        TBLMemorySource files;
        files.Put(kText, variant);
        ScopedTBLSource use(files);
        ExpectLoadsOrFailsNaming([&] { SICameraDataTBL().Initialize(kText); }, kText);
    }
    // The second row adds a string field, so damage can strike a length prefix as well as plain
    // numbers.
    for (const Bytes& variant : TBLDamagedVariants(File({kind9, CameraBytes(5, 1, 3).Str("Clip").Bytes()}), rng)) {
        TBLMemorySource files;
        files.Put(kBin, variant);
        ScopedTBLSource use(files);
        ExpectLoadsOrFailsNaming([&] { SICameraDataTBL().LoadDataBin(kBin); }, kBin);
    }
}

TEST(SICameraDataTBLTest, MissingBinaryLeavesTheTableEmpty) {
    TBLMemorySource files;
    // Only the header-only file is stored; the other name has no data behind it. Both must load
    // without an exception and leave the groups null.
    files.Put("TBL_BIN/Header", TBLByteBuilder().Header().Bytes());
    ScopedTBLSource use(files);
    for (const char* name : {"TBL_BIN/SICameraTBL", "TBL_BIN/Header"}) {
        SICameraDataTBL cameras;
        EXPECT_NO_THROW(cameras.LoadDataBin(name));
        for (const auto& group : cameras.m_CameraGroup) EXPECT_EQ(group, nullptr);
    }
}

TEST(SICameraDataTBLTest, ATimerShotsBinaryRowReadsAsItsTextForm) {
    TBLByteBuilder b;
    // The binary row goes from the shot number straight to the position, while the text row below
    // has a name in between that is not read.
    b.U32(80).U8(1).F32({0, 5, -10, 10, 0, 0, 30, 3, 300, 40}).I32(1).I32(11).F32({1.5f});
    TBLMemorySource files;
    files.Put(kBin, File({b.Bytes()}));
    files.Text(kText, {TBLTestRow({"80", "1", "eCT_HIT_LEFT", "0", "5", "-10", "10", "0", "0", "30", "3", "300", "40",
                                   "1", "11", "1.5"})});
    ScopedTBLSource use(files);
    SICameraDataTBL binary;
    binary.LoadDataBin(kBin);
    SICameraDataTBL text;
    ASSERT_TRUE(text.Initialize(kText));
    for (const SICameraDataTBL* table : {&binary, &text}) {
        SICameraGroup* group = nullptr;
        // The lookup works on a const table but hands out a group that can be changed, so a caller
        // can still advance its rotation.
        ASSERT_TRUE(table->FindFromTBL(E_CAMERA_TYPE::eCT_HIT_LEFT, group));
        const SICameraData& shot = *group->GetCamera(0);
        ExpectFields(shot, {80, 1, Vector3(0, 5, -10), Vector3(10, 0, 0), 30, 3, 300, 40, 1});
        EXPECT_EQ(shot.m_PData.m_eParam, P::eCP_TIMER_CAMERA);
        EXPECT_EQ(shot.m_PData.fTargetRate, 1.5f);
    }
}

}  // namespace
}  // namespace ballpark
