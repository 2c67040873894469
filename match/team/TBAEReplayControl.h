#pragma once
// TBAEReplayControl: the replay speed control, a timeline of time-scale entries that a replay
// applies as its clock reaches them. Its entries and their timeline are not built: a control is
// created, switched on or off and released, and never changes the time scale.
#include "foundation/Engine.h"

namespace ballpark {

class TBAEReplayControl {
public:
    TBAEReplayControl() = default;

    // Whether the time-scale timeline is applied.
    bool ACTIVE() const { return m_bActive; }
    void ACTIVE(bool value) { m_bActive = value; }
    // Switched off.
    void Destroy() { m_bActive = false; }

private:
    bool m_bActive = false;
};

}  // namespace ballpark
