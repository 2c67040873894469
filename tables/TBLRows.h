#pragma once
// The common load and write pattern of a table, for rows that describe their fields once:
//
//     struct SI_TEAM_COLOR_INFO {
//         std::uint32_t m_UID = 0;
//         float m_RValue = 0, m_GValue = 0, m_BValue = 0;
//         template <class IO>
//         void Serialize(IO& io) { io(m_UID)(m_RValue)(m_GValue)(m_BValue); }
//     };
//
//     bool SITeamColorTBL::Initialize(const std::string& tblName) {
//         TBLRows::LoadText(tblName, m_TeamColorTBL, &SI_TEAM_COLOR_INFO::m_UID);
//         return true;
//     }
//     void SITeamColorTBL::LoadDataBin(const std::string& tblName) {
//         TBLRows::LoadBinary(tblName, m_TeamColorTBL, &SI_TEAM_COLOR_INFO::m_UID);
//     }
//     void SITeamColorTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_TeamColorTBL); }
//
// The one Serialize serves the text load (TBLTextIn: fields by position), the binary load
// (TBLBinaryIn) and the writer (TBLBinaryOut). Where the forms differ, a row says so:
//     io.TextOnly(m_strName)       a field the binary form does not have
//     io.Skip()                    a text column that is not read
//     io.Check(std::uint32_t{})    a text column parsed only to check it (as that type)
//     if constexpr (IO::IsText) {...}   anything else that only one form does
// Fixed arrays (std::array) take one field per element, vectors (x, y, z) three. A row may also be
// one plain value (a list of int32).
// A key is a member pointer or any callable on the row. A key that is already present is a
// TBLLoadError at that row; rows before it stay in the container.
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLBinary.h"
#include "tables/TBLText.h"

namespace ballpark {

// A key as text, for error messages.
template <class K>
std::string TBLKeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else if constexpr (std::is_convertible_v<const K&, std::string>) {
        return "\"" + std::string(key) + "\"";
    } else {
        std::ostringstream text;
        text << key;
        return text.str();
    }
}

class TBLRows {
public:
    // ---- one row ----
    template <class Row>
    static Row ReadText(const TBLTextRow& text) {
        Row row{};
        TBLTextIn in(text);
        Visit(in, row);
        return row;
    }
    template <class Row>
    static Row ReadBinary(TBLBinaryIn& in) {
        Row row{};
        Visit(in, row);
        return row;
    }
    template <class Row>
    static void Write(TBLBinaryOut& out, Row& row) {
        Visit(out, row);
    }
    // A row's Serialize, or the value itself for rows of one plain value (a list of int32).
    template <class IO, class Row>
    static void Visit(IO& io, Row& row) {
        if constexpr (requires { row.Serialize(io); }) {
            row.Serialize(io);
        } else {
            io(row);
        }
    }

    // ---- adding with the duplicate check ----
    // The value is moved in when it is handed over as one (copied when it is not), with no copy
    // between.
    template <class K, class V, class U>
    static void Add(OrderedMap<K, V>& map, const K& key, U&& value, const TBLTextRow& row) {
        if (!map.TryAdd(key, std::forward<U>(value))) row.Fail("duplicate id " + TBLKeyText(key));
    }
    // At the first row, the map makes room for the rows the data holds (see ReserveAtFirstRow).
    template <class K, class V, class U>
    static void Add(OrderedMap<K, V>& map, const K& key, U&& value, const TBLBinaryIn& in) {
        ReserveAtFirstRow(map, in);
        if (!map.TryAdd(key, std::forward<U>(value))) in.Fail("duplicate id " + TBLKeyText(key));
    }
    // Once the first row is read, room in the map for the rows the data holds, estimated from that
    // row's size (the binary form has no count), so that it does not move its rows as it grows;
    // nothing at a later row.
    template <class K, class V>
    static void ReserveAtFirstRow(OrderedMap<K, V>& map, const TBLBinaryIn& in) {
        if (in.RowCount() != 1) return;
        if (const std::size_t size = in.Position() - in.RowStart(); size > 0)
            map.Reserve(map.size() + 1 + (in.Length() - in.Position()) / size);
    }

    // ---- the common pattern, dictionary by key ----
    template <class K, class Row, class KeyOf>
    static void LoadText(const std::string& tblName, OrderedMap<K, Row>& map, KeyOf keyOf) {
        TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
            Row row = ReadText<Row>(text);
            const K key = std::invoke(keyOf, row);
            Add(map, key, std::move(row), text);
        });
    }
    // False when the resource is missing (the container is left as it is).
    template <class K, class Row, class KeyOf>
    static bool LoadBinary(const std::string& tblName, OrderedMap<K, Row>& map, KeyOf keyOf) {
        return TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
            Row row = ReadBinary<Row>(in);
            const K key = std::invoke(keyOf, row);
            Add(map, key, std::move(row), in);
        });
    }
    template <class K, class Row>
    static void SaveBinary(const std::string& path, OrderedMap<K, Row>& map) {
        TBLBinary::Write(path, [&](TBLBinaryOut& out) {
            for (auto& entry : map) Write(out, entry.second);
        });
    }

    // ---- the common pattern, list in file order ----
    template <class Row>
    static void LoadText(const std::string& tblName, std::vector<Row>& list) {
        TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) { list.push_back(ReadText<Row>(text)); });
    }
    template <class Row>
    static bool LoadBinary(const std::string& tblName, std::vector<Row>& list) {
        bool sized = false;
        return TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
            const std::size_t start = in.Position();
            list.push_back(ReadBinary<Row>(in));
            if (!sized) {
                sized = true;
                if (const std::size_t size = in.Position() - start; size > 0)
                    list.reserve(list.size() + (in.Length() - in.Position()) / size);
            }
        });
    }
    template <class Row>
    static void SaveBinary(const std::string& path, std::vector<Row>& list) {
        TBLBinary::Write(path, [&](TBLBinaryOut& out) {
            for (Row& row : list) Write(out, row);
        });
    }
};

}  // namespace ballpark
