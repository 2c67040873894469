/*
 * Turns the text of the crowd's seat files into boxes and seat records, and writes such records
 * back as text. A reader calls Lines first and then hands each line to ParseBlock or ParseSeat,
 * which split it, check the field count and only then read the numbers. The line and field views
 * point into the caller's text, so that text must outlive them. Nothing is kept between calls.
 */
#include "presentation/stadium/CrowdSeatFile.h"

#include <exception>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "presentation/stadium/CROWD_POSTYPE.h"

namespace ballpark {

namespace {

// Splits at the whole three-byte separator and keeps empty fields, so even an empty line gives one
// (empty) field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    const std::string_view separator(CrowdSeatFile::kSeparator);
    size_t start = 0;
    while (true) {
        const size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + separator.size();
    }
}

// Relies on EnoughFields having been asked first, since the fields are indexed without a check. On
// failure out may be partly filled. The error counts fields from 1: a bad fields[2] is reported as
// field 3.
bool Floats(const std::vector<std::string_view>& fields, size_t first, float* out, int count, std::string& error) {
    for (int i = 0; i < count; ++i) {
        try {
            out[i] = ParseFloat(fields[first + static_cast<size_t>(i)]);
        } catch (const std::exception&) {
            error = "field " + std::to_string(first + static_cast<size_t>(i) + 1) + " is not a number";
            return false;
        }
    }
    return true;
}

bool EnoughFields(const std::vector<std::string_view>& fields, size_t need, std::string& error) {
    if (fields.size() >= need) return true;
    error = std::to_string(fields.size()) + " fields, " + std::to_string(need) + " needed";
    return false;
}

std::string Join(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text += CrowdSeatFile::kSeparator;
        text += field;
    }
    return text + "\n";
}

}  // namespace

// Empty lines inside the text are kept, so a line's index still matches its place in the file:
// "a", LF, LF, "b" gives three lines, while "a", LF gives one.
std::vector<std::string_view> CrowdSeatFile::Lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool CrowdSeatFile::ParseBlock(std::string_view line, Bounds& out, std::string& error) {
    const std::vector<std::string_view> fields = Fields(line);
    float v[6];
    // The numbers go to a local array first, so out stays untouched unless all six parse. Fields
    // past the sixth are ignored.
    if (!EnoughFields(fields, 6, error) || !Floats(fields, 0, v, 6, error)) return false;
    out = Bounds::FromMinMax(Vector3(v[0], v[1], v[2]), Vector3(v[3], v[4], v[5]));
    return true;
}

bool CrowdSeatFile::ParseSeat(std::string_view line, CrowdSeatLine& out, std::string& error) {
    const std::vector<std::string_view> fields = Fields(line);
    if (!EnoughFields(fields, 8, error)) return false;
    int32_t block = 0;
    int32_t kind = 0;
    if (!TryParseInt32(fields[0], block) || !TryParseInt32(fields[1], kind)) {
        error = "the block or the figure kind is not a whole number";
        return false;
    }
    // Only the block is range-checked; the figure kind passes with any whole number, negative ones
    // included.
    if (block < 0 || block >= static_cast<int32_t>(CROWD_POSTYPE::eCPT_MAX)) {
        error = "block " + std::to_string(block) + " is outside 0 to 30";
        return false;
    }
    float v[6];
    if (!Floats(fields, 2, v, 6, error)) return false;
    out = CrowdSeatLine{block, kind, Vector3(v[0], v[1], v[2]), Vector3(v[3], v[4], v[5])};
    return true;
}

// Minimum before maximum, the order ParseBlock reads.
std::string CrowdSeatFile::BlockText(const Bounds& bound) {
    const Vector3 lo = bound.min();
    const Vector3 hi = bound.max();
    return Join({ToString(lo.x), ToString(lo.y), ToString(lo.z), ToString(hi.x), ToString(hi.y), ToString(hi.z)});
}

std::string CrowdSeatFile::SeatText(const CrowdSeatLine& seat) {
    return Join({std::to_string(seat.block), std::to_string(seat.kind), ToString(seat.position.x),
                 ToString(seat.position.y), ToString(seat.position.z), ToString(seat.euler.x), ToString(seat.euler.y),
                 ToString(seat.euler.z)});
}

}  // namespace ballpark
