/*
 * Serves random numbers from a generator held by the current engine context, so the static
 * functions share one sequence per context. Raw 32-bit values come from an xorshift step on four
 * words, and the ToValue and ToRange functions map them to floats and integers without touching
 * the state.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <stdexcept>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// Low 23 bits of a raw value are spread over 0..1; 0 and 2^23-1 hit the ends exactly.
constexpr std::uint32_t kValueMask = 0x7FFFFFu;

RandomStream& Current() { return EngineContext::Current().Get<RandomStream>(); }

}  // namespace

Random::State Random::StateFromSeed(std::uint32_t seed) {
    State s;
    // Seed 0 still gives a usable state, since s1 becomes 1.
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

void Random::InitState(std::uint32_t seed) { Current() = RandomStream(seed); }

Random::State Random::state() { return Current().state(); }

void Random::state(const State& s) { Current().state(s); }

RandomStream& Random::Stream() { return Current(); }

std::uint32_t Random::NextUInt() { return Current().NextUInt(); }

void RandomStream::state(const Random::State& s) {
    // From four zero words, each step would yield zero forever.
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0)
        throw std::invalid_argument("Random::state: an all-zero state cannot generate");
    m_State = s;
}

std::uint32_t RandomStream::NextUInt() {
    Random::State& s = m_State;
    // t must be taken from s0 before the words shift down and overwrite it.
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::ToValue(std::uint32_t raw) {
    // Both operands fit a float's 24-bit precision, so the conversions are exact.
    return static_cast<float>(raw & kValueMask) / static_cast<float>(kValueMask);
}

int Random::ToRange(std::uint32_t raw, int lo, int hi) {
    if (lo == hi) return lo;
    if (lo < hi) {
        // The 64-bit difference avoids int overflow for wide ranges. hi is excluded: raw 7 over
        // 0..5 gives 7 % 5 = 2.
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(static_cast<std::int64_t>(lo) + raw % span);
    }
    // A reversed range counts down from lo and also excludes hi: lo = 5, hi = 2, raw = 7 gives 5 -
    // 7 % 3 = 4.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(lo) - hi);
    return static_cast<int>(static_cast<std::int64_t>(lo) - raw % span);
}

float Random::ToRange(std::uint32_t raw, float a, float b) {
    float t = ToValue(raw);
    // Returns b itself, as a + (b - a) may round to a different value.
    if (t >= 1.0f) return b;
    float r = a + (b - a) * t;
    // Rounding must not carry the result past either end.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

int Random::Range(int lo, int hi) { return Current().Range(lo, hi); }

float Random::Range(float a, float b) { return Current().Range(a, b); }

float Random::value() { return Current().value(); }

}  // namespace engine
