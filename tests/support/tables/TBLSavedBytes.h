#pragma once
// The binary file a table writes, as bytes:
//
//     std::vector<std::uint8_t> bytes = TBLSavedBytes(table);        // table.SaveDataBin to a temp file
//     files.Put("TBL_BIN/X", bytes);                                  // ... and load it again
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "support/TestTempDir.h"

namespace ballpark {

template <class Table>
std::vector<std::uint8_t> TBLSavedBytes(Table& table) {
    test::TestTempDir dir("tbl-saved");
    const std::string path = dir / "table.txt";
    table.SaveDataBin(path);
    return engine::File::ReadAllBytes(path);
}

}  // namespace ballpark
