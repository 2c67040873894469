#pragma once
// Saved timeline messages, created on first read of TINFO::TBA_SAVE().
// (Least form: the timeline work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TBAMessageSave {
public:
    TBAMessageSave() = default;
    virtual ~TBAMessageSave() = default;
};

}  // namespace ballpark
