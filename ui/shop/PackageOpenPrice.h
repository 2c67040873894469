#pragma once
// PackageOpenPrice: the gem price of opening a reward package at once and the gauges of the
// lobby's package boxes. With C the unlock time of the package's opening row, G its gems to open at
// once and t the whole seconds left, the price falls with the time left: the integer part of G x
// t / C (the fraction clamped to 0..1) plus 1, and never more than G, so a box drawn with its whole
// time left and the same box refreshed a second later agree. A locked box costs G.
#include <cstdint>
#include <optional>

#include "foundation/Engine.h"

namespace ballpark {

class PACKAGE_SLOT_ITEM;

class PackageOpenPrice {
public:
    // The open-now price with t seconds of C left, capped at G.
    static std::uint32_t OpenNow(std::uint32_t t, std::uint32_t C, std::uint32_t G);
    // The share of the unlock time left: t / C clamped to 0..1 (0 when C is 0).
    static float Fraction(std::uint32_t t, std::uint32_t C);
    // The advert box's cool-down gauge: the share of the cool-down passed, (C - left) / C with C the
    // cool-down length the server sent (0 when there is none).
    static float CoolDownGauge(float secondsLeft, std::uint32_t coolTimeSec);
    // The price of opening that lobby slot now (locked: G; unlocking: OpenNow); none when the slot
    // holds no package or its package has no item or opening row.
    static std::optional<std::uint32_t> ForSlot(const PACKAGE_SLOT_ITEM& slot);
};

}  // namespace ballpark
