#pragma once
// The rows of a shipped table's text form, for the generators that derive content from the data
// set: assets/TBL/<table>.txt, fields separated by "ㆍ", a line's carriage return dropped and blank
// lines skipped.
//
//     for (const auto& row : ReadTableRows("assets", "SIPartsItemTBL")) use(row[0], row[2]);
#include <string>
#include <vector>

namespace ballpark {

// Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::vector<std::string>> ReadTableRows(const std::string& assetsFolder, const std::string& table);

}  // namespace ballpark
