#pragma once
// Random: the one seedable random source of the process (xorshift128).
//
// Every random draw of game logic goes through here, so a run is repeatable from its seed: the app
// seeds it from its `--seed` setting, tests seed it explicitly. The mapping from raw 32-bit values
// to ranges is our own and fixed (std:: distributions differ between standard libraries).
//
//     engine::Random::InitState(1234);
//     int i   = engine::Random::Range(0, 10);      // 0..9, never 10
//     float f = engine::Random::Range(0.5f, 2.0f); // 0.5..2.0, both ends possible
//     float v = engine::Random::value();           // 0..1, both ends possible
//     auto saved = engine::Random::state();        // snapshot ...
//     engine::Random::state(saved);                // ... and replay from it
//
// Integer ranges: Range(lo, hi) with lo < hi gives lo..hi-1; with lo == hi it gives lo; with hi < lo
// the bounds keep their roles, counting down: a value in (hi, lo], i.e. lo included, hi excluded.
// Float ranges: Range(a, b) gives a value between a and b, both included, for either order.
//
// Every draw (Range, value) advances the state by exactly one step, also Range(n, n), so a
// replay stays in step whatever the bounds were. Before the first InitState the state is that of InitState(0).
//
// The state is the current engine context's: each client has its stream, drawn on its own thread.
// RandomStream is that stream as an object, for code handed a stream rather than reaching the
// context's (a match hands its objects the stream they draw from); Random::Stream() is the context's.

#include <cstdint>

namespace engine {

class RandomStream;

class Random {
public:
    // The whole generator state: four 32-bit words, never all zero.
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Seeds the generator; the same seed gives the same sequence.
    static void InitState(std::uint32_t seed);

    // Snapshot / restore of the generator. Restoring an all-zero state (which would repeat zero
    // forever) throws std::invalid_argument.
    static State state();
    static void state(const State& s);

    static int Range(int lo, int hi);
    static float Range(float a, float b);
    static float value();

    // The next raw 32-bit output.
    static std::uint32_t NextUInt();

    // The fixed mappings from one raw 32-bit output, exposed so their ends can be checked directly.
    static float ToValue(std::uint32_t raw);                  // 0..1, both included
    static int ToRange(std::uint32_t raw, int lo, int hi);    // as Range(int, int)
    static float ToRange(std::uint32_t raw, float a, float b);// as Range(float, float)

    // The state InitState(seed) produces (no side effect).
    static State StateFromSeed(std::uint32_t seed);

    // The current context's stream, which the static draws above advance.
    static RandomStream& Stream();
};

// One xorshift128 stream: the draws of Random on a state of its own.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint32_t seed) : m_State(Random::StateFromSeed(seed)) {}

    const Random::State& state() const { return m_State; }
    // Restoring an all-zero state throws std::invalid_argument, as Random::state does.
    void state(const Random::State& s);

    std::uint32_t NextUInt();
    int Range(int lo, int hi) { return Random::ToRange(NextUInt(), lo, hi); }
    float Range(float a, float b) { return Random::ToRange(NextUInt(), a, b); }
    float value() { return Random::ToValue(NextUInt()); }

private:
    Random::State m_State = Random::StateFromSeed(0);
};

}  // namespace engine
