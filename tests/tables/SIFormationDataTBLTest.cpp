// The formation table: the nine fielders' places (x, z) by DEFENSE_ROLE, the description kept by the
// text form only, 76-byte binary rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLFormCheck.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIFormationDataTBL.h"

namespace ballpark {
namespace {

const std::string kText = "TBL/SIFormationDataTBL";

// Role r stands at (r + 0.5, 0, 10 r).
std::vector<std::string> FormationRow(const std::string& id) {
    // The row has 20 fields: id and description, then x and z for each role. Role r has x in field
    // 2 + 2r and z in field 3 + 2r.
    std::vector<std::string> f = {id, "Normal"};
    for (int r = 0; r < 9; ++r) {
        // The text "1.5" and the float 1 + 0.5f are the same exact value, so positions can be
        // compared without a tolerance.
        f.push_back(std::to_string(r) + ".5");
        f.push_back(std::to_string(10 * r));
    }
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "\xE3\x86\x8D" : "") + f[i];
    return {row};
}

TEST(SIFormationDataTBLTest, PlacesByRoleInBothForms) {
    TBLByteBuilder bytes;
    // The binary row goes from the id straight to the places: 4 bytes plus nine pairs of floats, 4
    // + 9 * 8 = 76.
    bytes.Header().U32(100001);
    for (int r = 0; r < 9; ++r) bytes.F32({r + 0.5f, 10.0f * r});
    const auto forms = LoadBothForms<SIFormationDataTBL>(kText, FormationRow("100001"), bytes.Bytes());
    // Both tables must pass the same checks, so a difference between the two readers shows up
    // here.
    for (const SIFormationDataTBL* table : {forms.text.get(), forms.binary.get()}) {
        const SIFormationData* formation = nullptr;
        ASSERT_TRUE(table->FindFormationData(100001, formation));
        EXPECT_EQ(formation->GetID(), 100001u);
        // The pitcher (role 1) comes from text fields 4 and 5.
        EXPECT_EQ(formation->GetPosition(DEFENSE_ROLE::eDR_PITCHER), Vector3(1.5f, 0, 10));
        EXPECT_EQ(formation->GetPosition(DEFENSE_ROLE::eDR_RFMAN), Vector3(8.5f, 0, 80));
        // The none and max values are no places in the list; they must throw instead of reading
        // outside the nine entries.
        EXPECT_THROW(formation->GetPosition(DEFENSE_ROLE::eDR_NONE), std::out_of_range);
        EXPECT_THROW(formation->GetPosition(DEFENSE_ROLE::eDR_MAX), std::out_of_range);
        EXPECT_FALSE(table->FindFormationData(100002, formation));
    }
    const SIFormationData* formation = nullptr;
    forms.text->FindFormationData(100001, formation);
    EXPECT_EQ(formation->m_Desc, "Normal");
    forms.binary->FindFormationData(100001, formation);
    EXPECT_EQ(formation->m_Desc, "");

    SIFormationData edited;
    edited.SetID(9);
    edited.SetPosition(DEFENSE_ROLE::eDR_CFMAN, Vector3(0, 0, 90));
    EXPECT_EQ(edited.GetID(), 9u);
    EXPECT_EQ(edited.GetPosition(DEFENSE_ROLE::eDR_CFMAN), Vector3(0, 0, 90));
    // A role that was never set stands at the origin.
    EXPECT_EQ(edited.GetPosition(DEFENSE_ROLE::eDR_CATCHER), Vector3::zero());
}

TEST(SIFormationDataTBLTest, DamagedRowsFailNamingTableAndPlace) {
    std::string shortRow = FormationRow("1")[0];
    // Cutting at the last separator removes field 19, the z of the last role, and leaves fields 0
    // to 18 intact.
    shortRow.resize(shortRow.rfind("\xE3\x86\x8D"));
    TBLMemorySource files;
    files.Text(kText, {FormationRow("1")[0], FormationRow("1")[0]});
    files.Text("TBL/Short", {shortRow});
    TBLByteBuilder cut;
    // The row ends after 16 of its 76 bytes. The error gives offset 7, where the row begins behind
    // the header, not the place where the bytes ran out.
    cut.Header().U32(1).F32({0, 0, 0});
    files.Put("TBL_BIN/Cut", cut.Bytes());
    ScopedTBLSource use(files);
    // The error points at the second of the two equal ids, the row that could not be added.
    ExpectLoadError([&] { SIFormationDataTBL().Initialize(kText); }, kText, "line 2", "duplicate formation");
    ExpectLoadError([&] { SIFormationDataTBL().Initialize("TBL/Short"); }, "TBL/Short", "line 1, field 19", "short row");
    ExpectLoadError([&] { SIFormationDataTBL().LoadDataBin("TBL_BIN/Cut"); }, "TBL_BIN/Cut", "offset 7", "cut row");
}

}  // namespace
}  // namespace ballpark
