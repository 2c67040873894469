/*
 * Solves the quadratic for a given y by the sign of its discriminant, after a separate branch for
 * a zero leading coefficient.
 */
#include "match/physics/QuadraticEquation.h"

#include <cmath>
#include <utility>

#include "engine/text/Format.h"

namespace ballpark {

unsigned QuadraticEquation::Calc(float y, float& fRet1, float& fRet2) const {
    fRet1 = 0.0f;
    fRet2 = 0.0f;
    if (_a == 0.0f) {
        fRet1 = (y - _c) / _b;
        return 1;
    }
    const float d = _b * _b - 4.0f * _a * (_c - y);
    if (d > 0.0f) {
        const float s = std::sqrt(d);
        fRet1 = (-_b - s) / (2.0f * _a);
        fRet2 = (-_b + s) / (2.0f * _a);
        // A negative a reverses the order: -x^2 + 4 at y = 0 yields 2 before -2 until this swap.
        if (fRet2 < fRet1) std::swap(fRet1, fRet2);
        return 2;
    }
    if (d < 0.0f) return 0;
    if (d == 0.0f) {
        fRet1 = -_b / (2.0f * _a);
        return 1;
    }
    return 0;  // NaN coefficients have no root
}

std::string QuadraticEquation::ToString() const { return Format("QE A = {0} B = {1} C = {2}", _a, _b, _c); }

}  // namespace ballpark
