#pragma once
// The clipping components of the interface: what lies below the object is drawn only inside its
// rectangle (a window's renderer cuts it there, intersected with any clip above). Both clip by the
// rectangle's screen bounds.
// - Mask: its object's own graphic is drawn when showMaskGraphic is on (the default); off, the
//   graphic only shapes the clip;
// - RectMask2D: clips by the rectangle alone.
// Headless they change nothing that is drawn or hit.
#include "engine/scene/Behaviour.h"

namespace engine {

class Mask : public Cloneable<Mask> {
public:
    Mask() = default;
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void showMaskGraphic(bool value) { m_showMaskGraphic = value; }

private:
    bool m_showMaskGraphic = true;
};

class RectMask2D : public Cloneable<RectMask2D> {
public:
    RectMask2D() = default;
};

}  // namespace engine
