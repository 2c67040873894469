#include "engine/random/Random.h"

#include <algorithm>
#include <stdexcept>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// Low 23 bits of a raw value are spread over 0..1; 0 and 2^23-1 hit the ends exactly.
constexpr std::uint32_t kValueMask = 0x7FFFFFu;

struct RandomState {
    Random::State s = Random::StateFromSeed(0);
};

Random::State& Current() { return EngineContext::Current().Get<RandomState>().s; }

}  // namespace

Random::State Random::StateFromSeed(std::uint32_t seed) {
    State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

void Random::InitState(std::uint32_t seed) { Current() = StateFromSeed(seed); }

Random::State Random::state() { return Current(); }

void Random::state(const State& s) {
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0)
        throw std::invalid_argument("Random::state: an all-zero state cannot generate");
    Current() = s;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::ToValue(std::uint32_t raw) {
    return static_cast<float>(raw & kValueMask) / static_cast<float>(kValueMask);
}

int Random::ToRange(std::uint32_t raw, int lo, int hi) {
    if (lo == hi) return lo;
    if (lo < hi) {
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(static_cast<std::int64_t>(lo) + raw % span);
    }
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(lo) - hi);
    return static_cast<int>(static_cast<std::int64_t>(lo) - raw % span);
}

float Random::ToRange(std::uint32_t raw, float a, float b) {
    float t = ToValue(raw);
    if (t >= 1.0f) return b;
    float r = a + (b - a) * t;
    // Rounding must not carry the result past either end.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

int Random::Range(int lo, int hi) { return ToRange(NextUInt(), lo, hi); }

float Random::Range(float a, float b) { return ToRange(NextUInt(), a, b); }

float Random::value() { return ToValue(NextUInt()); }

}  // namespace engine
