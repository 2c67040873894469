#pragma once
// CrowdSeatFile: the lines of the crowd's seat files. UTF-8 text (a leading byte-order mark skipped),
// one record a line, fields separated by U+318D ("ㆍ"), numbers in invariant decimal text.
// - A seat table: 31 block lines (the box of each seating block in block order: minimum x, y, z,
//   maximum x, y, z), then one seat line to the end of the file.
// - The crowd tool's intermediate file: seat lines only.
// A seat line: block index (0 to 30), figure kind, position x, y, z, Euler angles x, y, z (degrees).
//
// Reading never throws: a line that cannot be taken (too few fields, a number that does not parse, a
// block index outside 0 to 30) is answered as an error text naming the line, and the caller skips it.
// Lines end with LF (a CR before it is dropped); the writer ends every line with LF and writes floats in
// their shortest round-trip form, which the reader gives back exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "foundation/Engine.h"

namespace ballpark {

struct CrowdSeatLine {
    int32_t block = 0;
    int32_t kind = 0;
    Vector3 position;
    Vector3 euler;
};

class CrowdSeatFile {
public:
    static constexpr int kBlockLines = 31;
    static constexpr const char* kSeparator = "\xE3\x86\x8D";  // U+318D

    // The file's lines, without a leading byte-order mark and without the empty rest after a last LF.
    static std::vector<std::string_view> Lines(std::string_view text);

    // One block line into a box; false and the reason in error otherwise.
    static bool ParseBlock(std::string_view line, Bounds& out, std::string& error);
    static bool ParseSeat(std::string_view line, CrowdSeatLine& out, std::string& error);

    // The text of one line, its LF included.
    static std::string BlockText(const Bounds& bound);
    static std::string SeatText(const CrowdSeatLine& seat);
};

}  // namespace ballpark
