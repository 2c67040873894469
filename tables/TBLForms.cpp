/*
 * Moves the special table layouts between their files and arrays or lists owned by the caller.
 * Text loaders hand parsed rows to a lambda, while binary loaders skip the header and pull values
 * in stored order. A missing binary resource is reported by the return value before any output is
 * touched. The raw image stands apart: it has no header or count, so reader and writer agree only
 * through the order of the arrays passed in.
 */
#include "tables/TBLForms.h"

#include <cstring>

#include "engine/io/File.h"
#include "tables/TBLSource.h"

namespace ballpark {

// ---- value list -------------------------------------------------------------------------------

void TBLValueList::LoadText(const std::string& tblName, std::span<float> values) {
    // Kept in a named variable because ForEachText works on string_views of the text, not on a
    // copy of its own.
    const std::vector<std::uint8_t> bytes = TBLText::Load(tblName);
    TBLFixedRecords::ForEachText(tblName, TBLText::AsText(bytes), values.size(), [&](const TBLTextRow& row) {
        values[static_cast<std::size_t>(row.Line() - 1)] = row.GetLine<float>();
    });
}

bool TBLValueList::LoadBinary(const std::string& tblName, std::span<float> values) {
    std::optional<TBLBinaryIn> in = TBLBinary::Open(tblName);
    if (!in) return false;
    in->SkipHeader();
    (void)in->Read<std::int32_t>();
    std::size_t slot = 0;
    // The end of the data stops the loop, not the count read above. With 5 slots and 3 stored
    // values, slots 3 and 4 keep what they held and the load still returns true.
    while (in->HasMore()) {
        in->BeginRow();
        // Tested before the write: with 3 slots, a fourth value arrives while slot is 3 and must
        // fail before values[3] is touched. This relies on Fail throwing.
        if (slot >= values.size()) {
            in->Fail("more than " + std::to_string(values.size()) + " values");
        }
        values[slot++] = in->Read<float>();
    }
    return true;
}

void TBLValueList::SaveBinary(const std::string& path, std::span<const float> values) {
    TBLBinary::Write(path, [&](TBLBinaryOut& out) {
        // LoadBinary ignores this number but still consumes its four bytes; without it the first
        // value would be swallowed as the count.
        out(static_cast<std::int32_t>(values.size()));
        for (float value : values) out(value);
    });
}

// ---- counted groups -----------------------------------------------------------------------------

void TBLCountedGroups::LoadText(const std::string& tblName, std::vector<std::string>& strings) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) { strings.push_back(row.String(0)); });
}

bool TBLCountedGroups::LoadBinary(const std::string& tblName, std::vector<std::string>& strings) {
    std::optional<TBLBinaryIn> in = TBLBinary::Open(tblName);
    if (!in) return false;
    LoadBinary(*in, strings);
    return true;
}

// Groups are flattened into one list and their boundaries are lost: groups of 2 and 3 strings
// append five, which SaveBinary would write back as a single group of 5.
void TBLCountedGroups::LoadBinary(TBLBinaryIn& in, std::vector<std::string>& strings) {
    in.SkipHeader();
    while (in.HasMore()) {
        in.BeginRow();
        const std::int32_t count = in.Read<std::int32_t>();
        TBLLoadStats::DropRow();  // the group's count is no row of the table: its strings are
        // A count of zero or less adds nothing, and reading goes on with the next group.
        for (std::int32_t i = 0; i < count; ++i) {
            strings.push_back(in.Read<std::string>());
            TBLLoadStats::CountRow();
        }
    }
}

void TBLCountedGroups::SaveBinary(const std::string& path, const std::vector<std::string>& strings) {
    TBLBinary::Write(path, [&](TBLBinaryOut& out) {
        out(static_cast<std::int32_t>(strings.size()));
        for (const std::string& text : strings) out(text);
    });
}

// ---- fixed records ------------------------------------------------------------------------------

void TBLFixedRecords::RequireLines(const std::string& tblName, std::size_t lines, std::size_t count) {
    if (lines < count) {
        throw TBLLoadError::AtLine(tblName, static_cast<int>(lines + 1),
                                   "the file has " + std::to_string(lines) + " line(s), the table reads " +
                                       std::to_string(count));
    }
}

// ---- raw image ----------------------------------------------------------------------------------

std::optional<std::vector<std::uint8_t>> TBLRawImage::Load(const std::string& tblName) {
    TBLBinaryIn::SharedBytes bytes = TBLBinary::Load(tblName);
    if (!bytes) return std::nullopt;
    // Returns a copy, so the caller can change its image without altering the shared bytes.
    return *bytes;
}

void TBLRawImage::ReadFloats(const std::string& tblName, const std::vector<std::uint8_t>& image,
                             std::initializer_list<std::span<float>> arrays) {
    // The total is checked before anything is written, so a short image leaves every array as it
    // was. Arrays of 2 and 3 floats need 20 bytes; an image of 19 fails at offset 19.
    std::size_t needed = 0;
    for (const std::span<float>& array : arrays) needed += array.size() * sizeof(float);
    if (image.size() < needed) {
        throw TBLLoadError::AtOffset(tblName, image.size(),
                                     "the image has " + std::to_string(image.size()) + " bytes, " +
                                         std::to_string(needed) + " are needed");
    }
    std::size_t offset = 0;
    for (const std::span<float>& array : arrays) {
        TBLLoadStats::CountRow();  // each array is one row of the table
        for (float& value : array) {
            // Assembles the value low byte first whatever the host's byte order: 00 00 80 3F
            // becomes 0x3F800000, which is 1.0f. The casts come before the shifts so that a high
            // top byte is not shifted into the sign bit of an int.
            std::uint32_t bits = static_cast<std::uint32_t>(image[offset]) |
                                 static_cast<std::uint32_t>(image[offset + 1]) << 8 |
                                 static_cast<std::uint32_t>(image[offset + 2]) << 16 |
                                 static_cast<std::uint32_t>(image[offset + 3]) << 24;
            // memcpy moves the bit pattern into the float without breaking the aliasing rules.
            std::memcpy(&value, &bits, sizeof value);
            offset += sizeof value;
        }
    }
}

std::vector<std::uint8_t> TBLRawImage::WriteFloats(std::initializer_list<std::span<const float>> arrays) {
    engine::BinaryWriter writer;
    for (const std::span<const float>& array : arrays) {
        for (float value : array) writer.WriteSingle(value);
    }
    return writer.ToArray();
}

void TBLRawImage::CopyFile(const std::string& from, const std::string& to) {
    engine::File::WriteAllBytes(to, engine::File::ReadAllBytes(from));
}

// ---- per language -------------------------------------------------------------------------------

const std::array<TBLLanguageFile, 5>& TBLPerLanguage::LoadFiles() {
    static const std::array<TBLLanguageFile, 5> files = {{
        {"_KR", SI_LANGUAGE_TYPE::E_KR},
        {"_JP", SI_LANGUAGE_TYPE::E_JP},
        {"_EN", SI_LANGUAGE_TYPE::E_EN},
        {"_CN", SI_LANGUAGE_TYPE::E_CN1},
        {"_CN", SI_LANGUAGE_TYPE::E_CN2},
    }};
    return files;
}

const std::array<TBLLanguageFile, 4>& TBLPerLanguage::SaveFiles() {
    // E_CN2 has no entry because it shares the "_CN" suffix with E_CN1, and a second entry would
    // write the same path again.
    static const std::array<TBLLanguageFile, 4> files = {{
        {"_KR", SI_LANGUAGE_TYPE::E_KR},
        {"_JP", SI_LANGUAGE_TYPE::E_JP},
        {"_EN", SI_LANGUAGE_TYPE::E_EN},
        {"_CN", SI_LANGUAGE_TYPE::E_CN1},
    }};
    return files;
}

std::string TBLPerLanguage::FileName(const std::string& tblName, const TBLLanguageFile& file) {
    return tblName + file.suffix;
}

std::string TBLPerLanguage::SavePath(const std::string& path, const TBLLanguageFile& file) {
    // Cuts four characters without looking at them: "a/Text.txt" with "_KR" gives "a/Text_KR.txt".
    // The size test keeps the unsigned subtraction from wrapping on a shorter path, which then
    // contributes nothing.
    const std::size_t keep = path.size() >= 4 ? path.size() - 4 : 0;
    return path.substr(0, keep) + file.suffix + ".txt";
}

}  // namespace ballpark
