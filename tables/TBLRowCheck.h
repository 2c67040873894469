#pragma once
// Checks of a loaded row's numbers, for the tables whose rows a decision draws against: each names
// the first field that fails, or is empty when every field passes.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/Engine.h"

namespace ballpark {

class TBLRowCheck {
public:
    using Field = std::pair<const char*, float>;

    // The first field that is not a finite number.
    static std::string Finite(std::initializer_list<Field> fields) {
        for (const Field& f : fields)
            if (!std::isfinite(f.second)) return std::string(f.first) + " is not a finite number";
        return {};
    }
    // The first field that is not a finite number at least 0.
    static std::string FiniteNonNegative(std::initializer_list<Field> fields) {
        for (const Field& f : fields) {
            if (!std::isfinite(f.second)) return std::string(f.first) + " is not a finite number";
            if (f.second < 0.0f) return std::string(f.first) + " is negative";
        }
        return {};
    }
};

}  // namespace ballpark
