// Sample seat tables of the two stadiums' crowds: the 31 seating blocks around the field (home plate at
// the origin, the field toward +z, first base toward +x), every seat on one of the built-in stadium's
// seating decks: behind the plate, beside the dugouts and along both lines on the decks behind the
// foul walls, with the upper-deck blocks at the back of those, and on the outfield decks; each a few
// rows of seats facing the plate, and each block's box taken from its seats.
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
constexpr double kSeatSpacing = 0.8;  // metres between the seats along a row
constexpr double kRowSpacing = 1.6;   // metres between the rows, back along the deck
// The first row's distance behind the deck's front edge; an upper-deck block's further back.
constexpr double kFirstRow = 2.0;
constexpr double kUpperRows = 12.0;

float Round1(double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); }

struct Seat {
    int block;
    float x, y, z, yaw;
};

// The wall a block's deck rises behind: the outfield fence (a deck measured along the heading from
// the fence line), a foul wall or the backstop (measured square to it).
enum class Wall { kOutfield, kLeftLine, kBackstop, kRightLine };

// A block: its deck, where along it its middle seat sits (the heading in degrees from +z toward +x
// on an outfield deck, else the share of the wall's length from its end nearer home plate: the
// backstop's from third base's side) and how much further back than the first row its rows begin.
struct Block {
    Wall wall;
    double at;
    double back = 0.0;
};

std::vector<Block> Blocks() {
    std::vector<Block> blocks = {{Wall::kBackstop, 0.6}, {Wall::kBackstop, 0.4}};  // behind the plate, first base's side first
    // Beside the third-base and first-base dugouts, abreast of the bases.
    for (Wall wall : {Wall::kLeftLine, Wall::kRightLine})
        for (double at : {0.32, 0.22}) blocks.push_back({wall, at});
    for (Wall wall : {Wall::kLeftLine, Wall::kRightLine})  // along the lines
        for (double at : {0.44, 0.56, 0.68, 0.8}) blocks.push_back({wall, at});
    for (int i = 0; i < 7; ++i) blocks.push_back({Wall::kOutfield, -43.0 + i * 5.0});  // left outfield deck
    for (int i = 0; i < 6; ++i) blocks.push_back({Wall::kOutfield, 13.0 + i * 6.0});   // right outfield deck
    // The upper-deck blocks, high at the back of the decks along the lines.
    for (Wall wall : {Wall::kLeftLine, Wall::kRightLine})
        for (double at : {0.27, 0.6}) blocks.push_back({wall, at, kUpperRows});
    return blocks;
}

struct Point {
    double x, z;
};
Point OnGround(double heading, double distance) {
    const double a = heading * kPi / 180.0;
    return {std::sin(a) * distance, std::cos(a) * distance};
}

// The seat `behind` metres behind the deck's front edge and `aside` metres along the row from the
// block's middle, on the ground (its height is the deck's there).
Point SeatPoint(const Block& block, double behind, double aside) {
    using TS = TestStadium;
    if (block.wall == Wall::kOutfield) {
        // Along the row at the block's distance, then out at the seat's own heading to where the deck
        // is that far behind the fence: the deck runs straight between the fence's section corners.
        const double d = TS::kStandNear + behind;
        const double heading = block.at + aside / (TS::FenceRadius(static_cast<float>(block.at)) + d) * 180.0 / kPi;
        const double h = -45.0 + TS::kSectionDegrees * std::floor((heading + 45.0) / TS::kSectionDegrees);
        const double e = h + TS::kSectionDegrees;
        const Point a = OnGround(h, TS::FenceRadius(static_cast<float>(h)) + d);
        const Point b = OnGround(e, TS::FenceRadius(static_cast<float>(e)) + d);
        const Point u = OnGround(heading, 1.0);
        const double r = (a.x * (b.z - a.z) - a.z * (b.x - a.x)) / (u.x * (b.z - a.z) - u.z * (b.x - a.x));
        return {u.x * r, u.z * r};
    }
    // The wall's ends, the one nearer home plate (the backstop's on third base's side) first.
    const Point pole = OnGround(block.wall == Wall::kLeftLine ? -45.0 : 45.0, TS::FenceRadius(45.0f));
    const double side = block.wall == Wall::kRightLine ? 1.0 : -1.0;
    const Point corner{side * TS::kBackstopHalfWidth, TS::kBackstopZ};
    const Point a = block.wall == Wall::kBackstop ? Point{-TS::kBackstopHalfWidth, TS::kBackstopZ} : corner;
    const Point b = block.wall == Wall::kBackstop ? Point{TS::kBackstopHalfWidth, TS::kBackstopZ} : pole;
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    const Point along{(b.x - a.x) / length, (b.z - a.z) / length};
    // Away from the field: square to the wall, on the side away from home plate.
    Point out{along.z, -along.x};
    if (out.x * (a.x + b.x) + out.z * (a.z + b.z) < 0.0) out = {-out.x, -out.z};
    const double d = TS::kStandNear + behind;
    return {a.x + along.x * (length * block.at + aside) + out.x * d, a.z + along.z * (length * block.at + aside) + out.z * d};
}

void WriteStadium(SampleTable& t, double scale) {
    const std::vector<Block> blocks = Blocks();
    std::vector<Seat> seats;
    for (int b = 0; b < kBlocks; ++b) {
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kSeatsPerRow; ++i) {
                const Block& block = blocks[static_cast<size_t>(b)];
                // Each row stands kRowSpacing further back, the seat's middle 1 m over the deck (the
                // middle of its 2 m box); the second stadium's rows start further up.
                const double behind = kFirstRow + block.back + (scale - 1.0) * 20.0 + row * kRowSpacing;
                const Point p = SeatPoint(block, behind, (i - kSeatsPerRow / 2) * kSeatSpacing);
                const float x = Round1(p.x);
                const float z = Round1(p.z);
                const double yaw = std::atan2(-x, -z) * 180.0 / kPi;
                const double y = TestStadium::DeckHeight(static_cast<float>(TestStadium::kStandNear + behind)) + 1.0;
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
    WriteStadium(out.Table("TBL/SICrowdGroupTBL_10000"), 1.0);
    WriteStadium(out.Table("TBL/SICrowdGroupTBL_10001"), 1.1);
}

}  // namespace ballpark::sampledata
