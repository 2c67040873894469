#pragma once
// QuadraticEquation: a x^2 + b x + c, solved for a given value.
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class QuadraticEquation {
public:
    QuadraticEquation() = default;
    QuadraticEquation(float a, float b, float c) : _a(a), _b(b), _c(c) {}

    void SetEquation(float a, float b, float c) {
        _a = a;
        _b = b;
        _c = c;
    }

    // Solves a x^2 + b x + c = y; returns the number of roots, the smaller in fRet1. Both outputs
    // start at 0. With a = 0 the linear root (y - c) / b is the one root.
    unsigned Calc(float y, float& fRet1, float& fRet2) const;

    // "QE A = {0} B = {1} C = {2}".
    std::string ToString() const;

    float _a = 0.0f;
    float _b = 0.0f;
    float _c = 0.0f;
};

}  // namespace ballpark
