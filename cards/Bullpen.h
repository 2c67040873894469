#pragma once
// Bullpen: a team's relief pitchers, the pitcher cards it does not start in its rotation, and the
// order numbers they carry. A pitcher's order number is his card's BATTING_ORDER: 0 to 2 the three
// starters of the rotation, 3 to 9 the relievers, 10 the closer.
//
// The account of a user lists its bullpen as equipped pitchers after the rotation. A team that has no
// account (the default line-up's side, the sample users) takes its bullpen from the card table:
//
//     const std::vector<Bullpen::CARD> pen = Bullpen::FromCardTable({rotation0, rotation1, rotation2});
//     // pen[i].m_CardID with order number pen[i].m_OrderNumber: 3, 4, ... and 10 for the last
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class Bullpen {
public:
    static constexpr int32_t kRotationSize = 3;
    static constexpr int32_t kFirstRelieverOrder = 3;
    static constexpr int32_t kLastRelieverOrder = 9;
    static constexpr int32_t kCloserOrder = 10;
    // Seven relievers and the closer.
    static constexpr std::size_t kMaxSize = 8;

    struct CARD {
        uint32_t m_CardID = 0;
        int32_t m_OrderNumber = kFirstRelieverOrder;
        bool operator==(const CARD&) const = default;
    };

    static bool IsStarterOrder(int32_t order) { return order < kRotationSize; }
    static bool IsCloserOrder(int32_t order) { return order == kCloserOrder; }

    // The bullpen of the team of the rotation's first card, in the card table (NMPlayerBaseTBL): the
    // first kMaxSize pitcher cards of that team number, in table order, that are neither ace cards
    // nor in the rotation. Relievers are numbered 3 up in that order; the last of two or more is the
    // closer (10). Empty without the table, a rotation or its first card's row.
    static std::vector<CARD> FromCardTable(const std::vector<uint32_t>& rotation);

    // One row of a card table as the bullpen reads it.
    struct ROW {
        uint32_t m_CardID = 0;
        int32_t m_TeamNo = 0;
        bool m_bPitcher = false;
    };
    // The same choice over rows given in table order (a reader of the card table's text form uses
    // it); empty without a rotation or a row of its first card.
    static std::vector<CARD> FromRows(const std::vector<ROW>& rows, const std::vector<uint32_t>& rotation);
};

}  // namespace ballpark
