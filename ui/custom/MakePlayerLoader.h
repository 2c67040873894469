#pragma once
// MakePlayerLoader: the reader of the card rows of the resource "Temp/CreatePlayer" (the resources
// folder or a downloaded bundle), which the older team-creation page takes its provisional first
// player from. The text is UTF-8, one card a line, fields separated by U+318D ("ㆍ"), numbers in
// decimal:
//
//     card slot type ㆍ card uid ㆍ card table id ㆍ level ㆍ experience ㆍ batting order ㆍ team id ㆍ defence position
//
// Every other field of the record keeps its constructor value. A line with fewer than eight fields,
// or a field that is not a number of its size, is a MakePlayerLoaderError naming the resource and
// the line (further fields are ignored); a missing resource leaves the loader closed.
//
//     MakePlayerLoader loader;
//     if (loader.Open())
//         if (std::optional<MAKE_PLAYERCARD_INFO> info = loader.ReadData()) ...
//     loader.Close();
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"
#include "foundation/TxtLoader.h"

namespace ballpark {

class MakePlayerLoaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MakePlayerLoader {
public:
    static constexpr const char* kResource = "Temp/CreatePlayer";
    static constexpr int kFieldCount = 8;

    MakePlayerLoader() = default;
    MakePlayerLoader(const MakePlayerLoader&) = delete;
    MakePlayerLoader& operator=(const MakePlayerLoader&) = delete;

    // Loads the resource and puts a reader over a copy of its bytes; false (closed) when missing.
    bool Open();
    // The reader over these bytes, named in errors as the resource is.
    void Open(const std::string& name, std::vector<std::uint8_t> bytes);
    bool IsOpen() const { return m_Reader != nullptr; }
    // The next line's record; none at the end of the text or while closed.
    std::optional<MAKE_PLAYERCARD_INFO> ReadData();
    void Close();

    // One line's record (line counted from 1).
    static MAKE_PLAYERCARD_INFO ParseLine(const std::string& name, int line, std::string_view text);

private:
    std::unique_ptr<LineReader> m_Reader;
    std::unique_ptr<engine::MemoryStream> m_MemoryStream;
    std::string m_Name;
    int m_Line = 0;
};

}  // namespace ballpark
