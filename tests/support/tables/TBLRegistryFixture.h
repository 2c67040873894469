#pragma once
// Files for every table of the registry in a TBLMemorySource, in the text or the binary form, so
// the whole registry loads end to end:
//
//     TBLMemorySource files;
//     AddRegistryTextFiles(files);             // or AddRegistryBinaryFiles(files)
//     ScopedTBLSource use(files);
//     TBLManager tables;
//     tables.Initilaize(false);
//
// Every file is valid for its table's own form: the tables of fixed size get their exact size (the
// five value lists, the 15 positions, the 8 x 11 in-game grid, the raw spline image), the counted
// forms a count of 0, the name table its four language files, the string tables a few rows (below);
// every other table gets an empty file (no rows). A table that needs rows of its own in these
// fixtures adds them in RegistryTextRows / AddRegistryBinaryFiles.
#include <cstdint>
#include <string>
#include <vector>

#include "support/tables/TBLMemorySource.h"
#include "tables/TBL.h"

namespace ballpark {

// The rows of the string tables in the fixtures (id, then one text per language column):
// NMStringTBL 1101379 "quit KR" / "quit EN" / ..., 20 "A\nB" (a backslash and n); SIStringTBL
// 7 "pack KR" / "pack EN" / "pack JP" / "pack CN1" / "pack CN2"; SISystemStringTBL 1101351 "sys KR" ...
// and 30 "A\nB".
std::vector<std::string> RegistryTextRows(TBL id);
std::vector<std::string> SystemStringRows();

void AddRegistryTextFiles(TBLMemorySource& files);
// The binary files, written as the tables' own writers would write them from the text files.
void AddRegistryBinaryFiles(TBLMemorySource& files);
// The built-in "SISystemStringTBL".
void AddSystemStringFile(TBLMemorySource& files);

}  // namespace ballpark

namespace ballpark {

// Writes every file of the source into the folder as <folder>/<name>.txt, the way the built-in
// resources hold them (engine::Resources finds "TBL/SITeamColorTBL" as TBL/SITeamColorTBL.txt).
void WriteFilesToFolder(const TBLMemorySource& files, const std::string& folder);

}  // namespace ballpark
