// Sample seat tables of the two stadiums' crowds: the 31 seating blocks around the field (home plate at
// the origin, the field toward +z, first base toward +x): behind the plate, beside the dugouts, along
// both lines, on the outfield decks and in the upper-deck blocks; each a few rows of seats facing the
// plate, and each block's box taken from its seats.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "presentation/TestStadium.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

constexpr int kBlocks = 31;
constexpr int kRows = 3;
constexpr int kSeatsPerRow = 8;
constexpr double kPi = 3.14159265358979323846;

float Round1(double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); }

struct Seat {
    int block;
    float x, y, z, yaw;
};

// A block: its centre's angle from +z toward +x (degrees), its distance from the plate, its height;
// an outfield block sits on the stadium's seating deck instead (its distance and height follow the
// deck behind the fence at its heading).
struct Block {
    double angle, radius, rise;
    bool onDeck = false;
};

// The built-in stadium's outfield decks: from kStandNear behind the fence line at kStandLow up to
// kStandFar behind it at kStandHigh, for headings 10 to 45 degrees on either side.
constexpr double kDeckSlope = (TestStadium::kStandHigh - TestStadium::kStandLow) / (TestStadium::kStandFar - TestStadium::kStandNear);

std::vector<Block> Blocks(double scale) {
    std::vector<Block> blocks = {{-5, 25, 0}, {5, 25, 0}};  // behind the plate (turned by 180 below)
    // Beside the third-base and first-base dugouts, behind the foul walls (the wall from the foul pole
    // to the backstop's corner passes 52 m out at 60 degrees).
    for (double side : {-1.0, 1.0})
        for (double a : {60.0, 70.0}) blocks.push_back({side * a, 55, 0});
    for (double side : {-1.0, 1.0})  // along the lines
        for (double a : {80.0, 95.0, 110.0, 125.0}) blocks.push_back({side * a, 40, 0});
    for (int i = 0; i < 7; ++i) blocks.push_back({-43.0 + i * 5.0, 0, 0, true});  // left outfield deck
    for (int i = 0; i < 6; ++i) blocks.push_back({13.0 + i * 6.0, 0, 0, true});   // right outfield deck
    // The upper-deck blocks, on the ground behind the foul walls: the built-in stadium has no upper deck.
    for (double side : {-1.0, 1.0})
        for (double a : {100.0, 130.0}) blocks.push_back({side * a, 55, 0});
    blocks[0].angle += 180.0;
    blocks[1].angle += 180.0;
    for (Block& b : blocks) b.radius *= scale;  // the decks keep the stadium's own distances
    return blocks;
}

void WriteStadium(SampleTable& t, double scale, double rise) {
    const std::vector<Block> blocks = Blocks(scale);
    std::vector<Seat> seats;
    for (int b = 0; b < kBlocks; ++b) {
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kSeatsPerRow; ++i) {
                const Block& block = blocks[static_cast<size_t>(b)];
                // On a deck each row stands 1.6 m further back, the seat's middle 1 m over the deck;
                // the second stadium's rows start further up.
                const double behind = TestStadium::kStandNear + 2.0 + (scale - 1.0) * 20.0 + row * 1.6;
                const double fence = TestStadium::FenceRadius(static_cast<float>(block.angle));
                const double r = block.onDeck ? fence + behind : block.radius + row * 1.2;
                // Seats about 0.8 m apart along the row.
                const double a = (block.angle * kPi / 180.0) + (i - kSeatsPerRow / 2) * 0.8 / r;
                const float x = Round1(std::sin(a) * r);
                const float z = Round1(std::cos(a) * r);
                const double yaw = std::atan2(-x, -z) * 180.0 / kPi;
                const double y = block.onDeck ? TestStadium::kStandLow + (behind - TestStadium::kStandNear) * kDeckSlope + 1.0
                                              : rise + block.rise + row * 0.8;
                seats.push_back({b, x, Round1(y), z, Round1(yaw < 0 ? yaw + 360.0 : yaw)});
            }
        }
    }
    for (int b = 0; b < kBlocks; ++b) {
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const Seat& s : seats) {
            if (s.block != b) continue;
            const float c[3] = {s.x, s.y, s.z}, e[3] = {0.35f, 1.0f, 0.35f};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k] - e[k]);
                hi[k] = std::max(hi[k], c[k] + e[k]);
            }
        }
        t.Row(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    }
    for (size_t i = 0; i < seats.size(); ++i) {
        const Seat& s = seats[i];
        t.Row(s.block, static_cast<int>(i % 3), s.x, s.y, s.z, 0.0f, s.yaw, 0.0f);
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(CrowdTables) {
    WriteStadium(out.Table("TBL/SICrowdGroupTBL_10000"), 1.0, 1.0);
    WriteStadium(out.Table("TBL/SICrowdGroupTBL_10001"), 1.1, 1.5);
}

}  // namespace ballpark::sampledata
