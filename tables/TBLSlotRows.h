#pragma once
// Tables whose rows fill a fixed array of slots: each row starts with its slot number (a byte,
// not kept in the record), then the record's own fields; a later row for a slot replaces the
// earlier one, a slot number beyond the array is a TBLLoadError, and so is a record whose
// CheckRow (where the record has one) names a fault. The writer writes every filled
// slot in slot order, each as its number and the record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/Engine.h"
#include "tables/TBLBinary.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

class TBLSlotRows {
public:
    template <class Row, std::size_t N>
    using Slots = std::array<std::optional<Row>, N>;

    template <class Row, std::size_t N>
    static void LoadText(const std::string& tblName, Slots<Row, N>& slots) {
        TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
            const std::uint8_t slot = row.Get<std::uint8_t>(0);
            TBLTextIn in(row, 1);
            Row record{};
            TBLRows::Visit(in, record);
            Place(slots, slot, std::move(record), row);
        });
    }

    template <class Row, std::size_t N>
    static void LoadBinary(const std::string& tblName, Slots<Row, N>& slots) {
        TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
            const std::uint8_t slot = in.Read<std::uint8_t>();
            Row record = TBLRows::ReadBinary<Row>(in);
            Place(slots, slot, std::move(record), in);
        });
    }

    template <class Row, std::size_t N>
    static void SaveBinary(const std::string& path, Slots<Row, N>& slots) {
        TBLBinary::Write(path, [&](TBLBinaryOut& out) {
            for (std::size_t slot = 0; slot < N; ++slot) {
                if (!slots[slot]) continue;
                out(static_cast<std::uint8_t>(slot));
                TBLRows::Write(out, *slots[slot]);
            }
        });
    }

    // The record of a slot, nullptr for an empty one; std::out_of_range outside the array.
    template <class Row, std::size_t N>
    static const Row* Get(const Slots<Row, N>& slots, long long slot, const char* table) {
        if (slot < 0 || static_cast<unsigned long long>(slot) >= N) {
            throw std::out_of_range(std::string(table) + ": slot " + std::to_string(slot) + " is outside 0 to " +
                                    std::to_string(N - 1));
        }
        const std::optional<Row>& row = slots[static_cast<std::size_t>(slot)];
        return row ? &*row : nullptr;
    }

private:
    template <class Row, std::size_t N, class At>
    static void Place(Slots<Row, N>& slots, std::uint8_t slot, Row record, const At& at) {
        if (slot >= N) at.Fail("slot " + std::to_string(slot) + " is outside 0 to " + std::to_string(N - 1));
        if constexpr (requires { record.CheckRow(); }) {
            if (const std::string fault = record.CheckRow(); !fault.empty()) at.Fail(fault);
        }
        slots[slot] = std::move(record);
    }
};

}  // namespace ballpark
