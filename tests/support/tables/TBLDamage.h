#pragma once
// Damaged versions of a table file for the tests of a table class: every cut up to 48 bytes, some
// random cuts, and random edits (a byte changed, a separator, line end, 0xFF, 0x80, a large int32,
// '-' or 0 inserted, a byte dropped), from a seeded generator.
//
//     engine::SystemRandom rng(7);
//     for (const auto& bytes : TBLDamagedVariants(file, rng)) {
//         files.Put("TBL/SICameraTBL", bytes);
//         ExpectLoadsOrFailsNaming([&] { SICameraDataTBL t; t.Initialize("TBL/SICameraTBL"); }, "TBL/SICameraTBL");
//     }
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/SystemRandom.h"

namespace ballpark {

std::vector<std::vector<std::uint8_t>> TBLDamagedVariants(const std::vector<std::uint8_t>& file,
                                                          engine::SystemRandom& rng, int edits = 96);

// Runs the load: it must either succeed or throw a TBLLoadError whose message names the table;
// anything else is a test failure.
void ExpectLoadsOrFailsNaming(const std::function<void()>& load, const std::string& table);

}  // namespace ballpark
