#pragma once
// Helpers for the tests of the row tables: a table's rows loaded from a text file, written by the
// table's own writer and loaded back from that binary file, compared row for row.
//
//     TBLMemorySource files;
//     ScopedTBLSource use(files);
//     ExpectBothForms<SIMissionTBL>(files, {row1, row2}, [](SIMissionTBL& t) { return t.m_MissionTBL; }, 20, 2);
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/TBLBinary.h"
#include "tables/TBLText.h"

namespace ballpark::test {

using Bytes = std::vector<std::uint8_t>;

// The binary file the table's own writer makes.
template <class Table>
Bytes WrittenBinary(Table& table) {
    TestTempDir dir("tbl-rows");
    const std::string path = dir / "table.txt";
    table.SaveDataBin(path);
    return engine::File::ReadAllBytes(path);
}

// A binary table image: the 7-byte header, then what fn(engine::BinaryWriter&) writes.
template <class Fn>
Bytes BinaryImage(Fn&& fn) {
    engine::BinaryWriter writer(engine::Encoding::Unicode);
    writer.WriteBytes(TBLBinary::Header());
    fn(writer);
    return writer.ToArray();
}

// Loads the text rows into a table, writes its binary file (7 + rowBytes x keptRows bytes when
// rowBytes is given), loads that into a second table and expects the same rows (rowsOf copies
// them, so class-wide containers are compared before the second object replaces them) and the
// same file written again. Returns the binary file.
template <class Table, class RowsOf>
Bytes ExpectBothForms(TBLMemorySource& files, const std::vector<std::string>& rows, RowsOf rowsOf,
                      std::size_t rowBytes = 0, std::size_t keptRows = 0) {
    files.Text("TBL/Test", rows);
    Table text;
    EXPECT_TRUE(text.Initialize("TBL/Test"));
    const auto fromText = rowsOf(text);
    const Bytes binary = WrittenBinary(text);
    if (rowBytes) {
        EXPECT_EQ(binary.size(), TBL_BIN_HEADER_SIZE + rowBytes * keptRows);
    }
    files.Put("TBL_BIN/Test", binary);
    Table bin;
    bin.LoadDataBin("TBL_BIN/Test");
    const auto fromBinary = rowsOf(bin);
    EXPECT_TRUE(fromBinary == fromText) << "the binary form loads other rows than the text form";
    if constexpr (requires { fromText.Keys(); }) {
        EXPECT_EQ(fromBinary.Keys(), fromText.Keys());  // and in order
    }
    EXPECT_EQ(WrittenBinary(bin), binary);
    return binary;
}

}  // namespace ballpark::test
