#pragma once
// The play-by-play commentary state, reached as R27_GLOBAL::SB_COMMENTARY_MANAGER().
// It holds the ten commentary values; it speaks no commentary.
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class SBCommentaryManager {
public:
    static constexpr int kValueCount = 10;

    SBCommentaryManager() = default;
    virtual ~SBCommentaryManager() = default;
    void Initialize() { m_Values.assign(kValueCount, 0); }

    std::vector<int32_t> m_Values;
};

}  // namespace ballpark
