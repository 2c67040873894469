/*
 * Fills a 55-entry table from the seed, then serves each draw as the difference of two entries
 * that is written back into the table. The public draws all scale or return that one integer
 * sample, so equal seeds and equal calls repeat the same sequence. Slot 0 of the table is not
 * used.
 */
#include "engine/random/SystemRandom.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr int kBig = INT_MAX;
constexpr int kSeed = 161803398;

// The seeding step wraps around like 32-bit two's complement arithmetic.
int WrapSub(int a, int b) {
    // Widening to 64 bits keeps the subtraction itself from overflowing; the narrowing then wraps
    // it.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b));
}
}  // namespace

SystemRandom::SystemRandom(int seed) {
    // Negating INT_MIN would overflow, so it shares the seed of INT_MAX. Seeds 5 and -5 also give
    // one sequence.
    int subtraction = (seed == INT_MIN) ? INT_MAX : (seed < 0 ? -seed : seed);
    int mj = kSeed - subtraction;
    seeds_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the index visits 1..54 once each: 21, 42, 8 and so on.
        int ii = (21 * i) % 55;
        seeds_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk += kBig;
        mj = seeds_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
            if (seeds_[i] < 0) seeds_[i] += kBig;
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int r = seeds_[inext_] - seeds_[inextp_];
    // Keeps the result below kBig, so Sample stays below 1.
    if (r == kBig) --r;
    if (r < 0) r += kBig;
    seeds_[inext_] = r;
    return r;
}

double SystemRandom::Sample() { return InternalSample() * (1.0 / kBig); }

double SystemRandom::LargeRangeSample() {
    // 31 bits are not enough for ranges wider than INT_MAX: take a second sample for the sign bit.
    int r = InternalSample();
    if (InternalSample() % 2 == 0) r = -r;
    double d = r;
    // Shifts -(INT_MAX-1)..INT_MAX-1 up to start at 0; the divisor is one more than the new
    // maximum, so the result stays below 1.
    d += (INT_MAX - 1);
    d /= 2.0 * INT_MAX - 1;
    return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int n) {
    if (n < 0) throw std::invalid_argument("SystemRandom::Next: n must not be negative, got " + std::to_string(n));
    return static_cast<int>(Sample() * n);
}

int SystemRandom::Next(int lo, int hi) {
    if (lo > hi)
        throw std::invalid_argument("SystemRandom::Next: lo " + std::to_string(lo) + " is above hi " +
                                    std::to_string(hi));
    long long range = static_cast<long long>(hi) - lo;
    // One draw here, two for wider ranges, so the bounds decide how far the sequence moves.
    // Next(-3, 3) with a sample of 0.5 gives 3 - 3 = 0.
    if (range <= INT_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + lo;
    return static_cast<int>(static_cast<long long>(LargeRangeSample() * static_cast<double>(range)) + lo);
}

double SystemRandom::NextDouble() { return Sample(); }

}  // namespace engine
