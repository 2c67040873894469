#pragma once
// The play-by-play commentary state, reached as R27_GLOBAL::SB_COMMENTARY_MANAGER() (and by a match
// mode as its CommentaryOutlet).
// It holds the ten commentary values; it speaks no commentary: a line played or reserved, and the
// frame step, change nothing.
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"
#include "match/modes/CommentaryOutlet.h"

namespace ballpark {

class SBCommentaryManager : public CommentaryOutlet {
public:
    static constexpr int kValueCount = 10;

    SBCommentaryManager() = default;
    ~SBCommentaryManager() override = default;
    void Initialize() { m_Values.assign(kValueCount, 0); }

    // Keeps the value of a slot the manager holds; any other slot is left alone.
    void SetCommentaryValue(int32_t slot, int32_t value) override {
        if (slot >= 0 && static_cast<size_t>(slot) < m_Values.size()) m_Values[static_cast<size_t>(slot)] = value;
    }
    void PlayCommentary(COMMENTARY_TYPE /*eType*/) override {}
    void ReserveCommentary(COMMENTARY_TYPE /*eType*/, float /*fDelay*/) override {}
    void UpdateCommentary() override {}

    std::vector<int32_t> m_Values;
};

}  // namespace ballpark
