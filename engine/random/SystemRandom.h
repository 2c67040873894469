#pragma once
// SystemRandom: a separate, seedable pseudo-random generator object (a subtractive generator), for
// code that keeps a generator of its own apart from the shared Random (e.g. list shuffles). It never
// reads a clock: the seed is given by the owner (from a setting in the app, explicitly in tests).
//
//     engine::SystemRandom rng(42);
//     int a = rng.Next();          // 0 .. 2147483646
//     int b = rng.Next(6);         // 0 .. 5
//     int c = rng.Next(-3, 3);     // -3 .. 2 (hi excluded; lo when lo == hi)
//     double d = rng.NextDouble(); // [0, 1)
//
// Bad bounds (n < 0, lo > hi) throw std::invalid_argument.

#include <array>
#include <cstdint>

namespace engine {

class SystemRandom {
public:
    explicit SystemRandom(int seed);

    int Next();                 // 0 .. INT32_MAX - 1
    int Next(int n);            // 0 .. n - 1; 0 when n is 0
    int Next(int lo, int hi);   // lo .. hi - 1; lo when lo == hi
    double NextDouble();        // [0, 1)

private:
    int InternalSample();
    double Sample();
    double LargeRangeSample();

    std::array<int, 56> seeds_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
