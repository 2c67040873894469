#pragma once
// The special file forms of a few tables, next to the common form of TBLText / TBLBinary:
// - TBLValueList: a fixed array of N float32. Text: the first N lines, each line one value.
//   Binary: header, int32 count (written as N, not used by the reader), float32 values to the end.
// - TBLCountedRows: binary rows after an int32 row count; exactly that many are read.
// - TBLCountedGroups: a list of strings. Text: field 0 of each line. Binary: groups to the end of
//   the data, each an int32 count and that many strings; the writer writes one group.
// - TBLFixedRecords: exactly N records. Text: the first N lines. Binary: header, then N records with
//   no end test.
// - TBLRawImage: float32 arrays back to back with no header, the same bytes for both forms.
// - TBLPerLanguage: one file per language, the resource name plus "_KR", "_JP", "_EN", "_CN".
// Every reader fails with a TBLLoadError naming the table and the line or offset.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/TBLBinary.h"
#include "tables/TBLLoadStats.h"
#include "tables/TBLText.h"

namespace ballpark {

class TBLValueList {
public:
    // The first values.size() lines, each one float32 (later lines are not read); fewer lines is an error.
    static void LoadText(const std::string& tblName, std::span<float> values);
    // Header, the unused count, then values to the end from slot 0; more values than slots, or a cut
    // value, is an error. False when the resource is missing (the values are left as they are).
    static bool LoadBinary(const std::string& tblName, std::span<float> values);
    // Header, int32 N, then the N values: 11 + 4 N bytes.
    static void SaveBinary(const std::string& path, std::span<const float> values);
};

class TBLCountedRows {
public:
    // Header, int32 count, then fn(TBLBinaryIn&) for exactly count rows (none for a count of 0 or
    // less); later bytes are not read. False when the resource is missing.
    template <class Fn>
    static bool ForEachRow(const std::string& tblName, Fn&& fn) {
        std::optional<TBLBinaryIn> in = TBLBinary::Open(tblName);
        if (!in) return false;
        ForEachRow(*in, std::forward<Fn>(fn));
        return true;
    }
    template <class Fn>
    static void ForEachRow(TBLBinaryIn& in, Fn&& fn) {
        in.SkipHeader();
        const std::int32_t count = in.Read<std::int32_t>();
        for (std::int32_t i = 0; i < count; ++i) {
            in.BeginRow();
            fn(in);
        }
    }
    // Header, int32 count, then what fn(TBLBinaryOut&) writes (the count rows).
    template <class Fn>
    static void Write(const std::string& path, std::int32_t count, Fn&& fn) {
        TBLBinary::Write(path, [&](TBLBinaryOut& out) {
            out(count);
            fn(out);
        });
    }
};

class TBLCountedGroups {
public:
    // Field 0 of every line, appended in order.
    static void LoadText(const std::string& tblName, std::vector<std::string>& strings);
    // Groups to the end of the data, every string appended in order; false when missing.
    static bool LoadBinary(const std::string& tblName, std::vector<std::string>& strings);
    static void LoadBinary(TBLBinaryIn& in, std::vector<std::string>& strings);
    // Header and one group holding every string.
    static void SaveBinary(const std::string& path, const std::vector<std::string>& strings);
};

class TBLFixedRecords {
public:
    // fn(const TBLTextRow&) for each of the first count lines; fewer lines is an error.
    template <class Fn>
    static void ForEachText(const std::string& tblName, std::size_t count, Fn&& fn) {
        const std::vector<std::uint8_t> bytes = TBLText::Load(tblName);
        ForEachText(tblName, TBLText::AsText(bytes), count, std::forward<Fn>(fn));
    }
    template <class Fn>
    static void ForEachText(const std::string& tblName, std::string_view data, std::size_t count, Fn&& fn) {
        const std::vector<std::string_view> lines = TBLText::SplitLines(data);
        RequireLines(tblName, lines.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const TBLTextRow row(tblName, static_cast<int>(i + 1), lines[i]);
            TBLLoadStats::CountRow();
            fn(row);
        }
    }
    // Header, then fn(TBLBinaryIn&) for exactly count records; false when the resource is missing.
    template <class Fn>
    static bool ForEachBinary(const std::string& tblName, std::size_t count, Fn&& fn) {
        std::optional<TBLBinaryIn> in = TBLBinary::Open(tblName);
        if (!in) return false;
        ForEachBinary(*in, count, std::forward<Fn>(fn));
        return true;
    }
    template <class Fn>
    static void ForEachBinary(TBLBinaryIn& in, std::size_t count, Fn&& fn) {
        in.SkipHeader();
        for (std::size_t i = 0; i < count; ++i) {
            in.BeginRow();
            fn(in);
        }
    }
    // An error when a text file has fewer lines than the table reads.
    static void RequireLines(const std::string& tblName, std::size_t lines, std::size_t count);
};

class TBLRawImage {
public:
    // The resource's bytes as they stand (no header), or nothing after the common warning.
    static std::optional<std::vector<std::uint8_t>> Load(const std::string& tblName);
    // Fills the arrays in order from the image's float32 values, back to back from offset 0; an
    // image shorter than the arrays together is an error, later bytes are not read.
    static void ReadFloats(const std::string& tblName, const std::vector<std::uint8_t>& image,
                           std::initializer_list<std::span<float>> arrays);
    // The image of the arrays, back to back.
    static std::vector<std::uint8_t> WriteFloats(std::initializer_list<std::span<const float>> arrays);
    // Copies a file, replacing the target.
    static void CopyFile(const std::string& from, const std::string& to);
};

struct TBLLanguageFile {
    const char* suffix;
    SI_LANGUAGE_TYPE language;
};

class TBLPerLanguage {
public:
    // The files in load order: "_KR" into E_KR, "_JP" into E_JP, "_EN" into E_EN, "_CN" into E_CN1
    // and the same "_CN" file again into E_CN2 (E_ESP has no file).
    static const std::array<TBLLanguageFile, 5>& LoadFiles();
    // The files written: "_KR" from E_KR, "_JP", "_EN", and "_CN" from E_CN1.
    static const std::array<TBLLanguageFile, 4>& SaveFiles();
    // The resource name of a language file: the table's name plus the suffix.
    static std::string FileName(const std::string& tblName, const TBLLanguageFile& file);
    // The path of a written language file: the path less its last four characters (its ".txt"),
    // plus the suffix and ".txt".
    static std::string SavePath(const std::string& path, const TBLLanguageFile& file);
};

}  // namespace ballpark
