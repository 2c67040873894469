#pragma once
// The drawn figures the atlases, icons and pages share; each draws inside the box (0, 0, w, h) of
// the painter's current region, in the look of ArtStyle.h.
#include "tools/art/interface/InterfaceArt.h"
#include "tools/art/interface/Painter.h"

namespace ballpark::art {

// An item's figure by kind, tinted by the colour (glove, bat, uniform, cap, coin, gem, pack, ...).
void KindFigure(const Painter& p, IconKind kind, double w, double h, Rgb tint);
// A baseball, its seams drawn.
void Ball(const Painter& p, double cx, double cy, double r);
// A shield with a number of stars (league and grade emblems).
void Shield(const Painter& p, double x, double y, double w, double h, Rgb face, int stars);
// The four bases on their infield, the occupied ones (bit 0 first base ...) lit.
void BaseDiamond(const Painter& p, double w, double h, int occupied);
// An arrow pointing at the angle in degrees (0 right, 90 down).
void Arrow(const Painter& p, double cx, double cy, double length, double angleDegrees, Rgb colour);
// A round face: mood 0..11 picks the expression, frame 0..2 its step.
void Face(const Painter& p, double cx, double cy, double r, int mood, int frame);
// A five-pointed star.
void Star(const Painter& p, double cx, double cy, double r, Rgb colour);

}  // namespace ballpark::art
