#pragma once
// CommentaryOutlet: the play-by-play commentary as a local match mode reaches it, above it in the
// presentation: the facts a line is chosen by (ten value slots), a line spoken at once or reserved
// after a delay, and the commentary's frame step. The registry hands out the client's
// (TINFO::COMMENTARY_OUTLET(): R27_GLOBAL::SB_COMMENTARY_MANAGER(), none before it exists).
#include <cstdint>

#include "foundation/Engine.h"
#include "match/framework/COMMENTARY_TYPE.h"

namespace ballpark {

class CommentaryOutlet {
public:
    virtual ~CommentaryOutlet() = default;

    // The value of a fact slot (0 to 9).
    virtual void SetCommentaryValue(int32_t slot, int32_t value) = 0;
    // A line of that kind, at once or after fDelay seconds.
    virtual void PlayCommentary(COMMENTARY_TYPE eType) = 0;
    virtual void ReserveCommentary(COMMENTARY_TYPE eType, float fDelay) = 0;
    // One frame of the commentary: a reserved line whose delay is over is spoken.
    virtual void UpdateCommentary() = 0;
};

}  // namespace ballpark
