// The sample spline and ball tables: the spline weights, the pitch trajectories of the eight pitches
// for every arm slot, the ball-mix patterns of the eleven levels and the course weights.
//
// Pitch type ids. A pitcher's pitch in slot s (PLAYER_PITCH_BALL) has the id base(hand) + s, the
// bases 1010001 (right over), 1020001 (right side), 1030001 (right under), 2010001, 2020001 and
// 2030001 (left); the card tables of this data set also name the pitches by slot + 1 (1 the
// four-seam fastball to 8 the change-up), so those ids carry the right-handed overhand rows too.
//
// Trajectories are in the path's own frame: z from the pitcher's release (1.4 m in front of the
// rubber) toward the plate (18.44 m), y the height, x across (for a right-hander, +x is his arm side).
// Seven points at even steps of z, the last one 1.4 m behind the plate, where the catcher's glove is;
// the zone plane is crossed at the centre rate. List 1 is the well-thrown pitch (the most break), list 2
// the hanging one (40 percent of it).
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/PlayerTypes.h"
#include "match/physics/BBSpline.h"
#include "tables/SISplineTBL.h"
#include "tools/data/SampleTables.h"
#include "tools/lib/SplineWeights.h"

namespace ballpark::sampledata {

namespace {

using B = PLAYER_PITCH_BALL;

struct PitchShape {
    B slot;
    const char* name;
    float maxKmh, minKmh;  // overhand speed range
    float breakX, breakY;  // arm-side run and drop (metres, negative y drops) at the plate
    float hump;            // rise above the release-to-target line at mid flight (metres)
};

constexpr std::array<PitchShape, 8> kPitches = {{
    {B::ePB_PITCH_4FB, "Four-seam Fastball", 156, 138, 0.10f, -0.05f, 0.20f},
    {B::ePB_PITCH_CUT, "Cutter", 148, 130, -0.12f, -0.10f, 0.22f},
    {B::ePB_PITCH_SLD, "Slider", 142, 122, -0.32f, -0.22f, 0.28f},
    {B::ePB_PITCH_CRV, "Curveball", 128, 108, -0.22f, -0.55f, 0.40f},
    {B::ePB_PITCH_FRK, "Forkball", 142, 124, 0.05f, -0.45f, 0.25f},
    {B::ePB_PITCH_SNK, "Sinker", 150, 132, 0.25f, -0.28f, 0.22f},
    {B::ePB_PITCH_2FB, "Two-seam Fastball", 152, 134, 0.20f, -0.12f, 0.22f},
    {B::ePB_PITCH_CHU, "Changeup", 136, 118, 0.16f, -0.30f, 0.30f},
}};

constexpr std::uint32_t kPitchNameString = 110797;  // + slot: the pitch names of the lobby strings

constexpr float kReleaseZ = 1.4f;
constexpr float kReleaseY = 1.9f;
constexpr float kPlateZ = 18.44f;
constexpr float kTargetY = 0.75f;
constexpr float kGloveZ = kPlateZ + 1.4f;

// Point k of a pitch whose break is scaled by `share` (1 for list 1, 0.4 for list 2); x mirrored for
// a left-hander.
Vector3 PathPoint(const PitchShape& p, int k, float share, float side) {
    const float z = kReleaseZ + (kGloveZ - kReleaseZ) * static_cast<float>(k) / 6.0f;
    const float u = (z - kReleaseZ) / (kPlateZ - kReleaseZ);  // 0 at release, 1 at the plate
    const float line = kReleaseY + (kTargetY - kReleaseY) * u;
    const float late = u * u;  // the break comes late
    const float x = side * p.breakX * share * late + 0.0f;  // + 0 writes -0 as 0
    const float y = line + p.breakY * share * late + p.hump * 4.0f * u * (1.0f - u);
    return {x, y, z};
}

void Spline(SampleTableSet& out) { out.Raw("TBL/SISplineDataTBL", SplineWeights::Image()); }

// The rate at which the path crosses the zone plane (z = 18.44), found on the spline the pitch
// builder makes from the points (the same for every pitch: all share the z of their points).
float CentreRate() {
    SISplineTBL weights;
    weights.SPPosition0 = SplineWeights::Column(0);
    weights.SPPosition1 = SplineWeights::Column(1);
    weights.SPPosition2 = SplineWeights::Column(2);
    weights.SPPosition3 = SplineWeights::Column(3);
    weights.rapGTable7 = SplineWeights::Matrix(7);
    std::vector<Vector3> points;
    for (int k = 0; k < 7; ++k) points.push_back(PathPoint(kPitches[0], k, 1.0f, 1.0f));
    BBSpline path;
    path.Initialize(7, points.data(), weights);
    float lo = 0.5f;
    float hi = 1.0f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (path.FindSplinePoint(mid).z < kPlateZ ? lo : hi) = mid;
    }
    return hi;
}

void BallData(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIBallDataTBL");
    const float centreRate = CentreRate();
    auto row = [&](std::uint32_t uid, const PitchShape& p, float speedCut, float side, const std::string& tag) {
        std::vector<std::string> f = {std::to_string(uid), std::string(p.name) + tag,
                                      std::to_string(kPitchNameString + static_cast<std::uint32_t>(p.slot)),
                                      std::string(p.name) + (tag.empty() ? "" : " (" + tag.substr(1) + ")"),
                                      SampleTable::Field(p.maxKmh - speedCut), SampleTable::Field(p.minKmh - speedCut),
                                      SampleTable::Field(centreRate), SampleTable::Field(1.0f)};
        for (int k = 0; k < 7; ++k) {
            const Vector3 a = PathPoint(p, k, 1.0f, side);
            const Vector3 b = PathPoint(p, k, 0.4f, side);
            for (float v : {a.x, a.y, a.z, b.x, b.y, b.z}) f.push_back(SampleTable::Field(v));
        }
        t.RowOf(f);
    };
    // The slot ids of the card tables: right-handed overhand.
    for (const PitchShape& p : kPitches) row(static_cast<std::uint32_t>(p.slot) + 1, p, 0.0f, 1.0f, "");
    // By arm slot: side-arm and under-arm pitchers throw a little slower.
    const std::uint32_t bases[6] = {1010001, 1020001, 1030001, 2010001, 2020001, 2030001};
    const float cuts[3] = {0.0f, 4.0f, 9.0f};
    const char* tags[6] = {" RO", " RS", " RU", " LO", " LS", " LU"};
    for (int hand = 0; hand < 6; ++hand)
        for (const PitchShape& p : kPitches)
            row(bases[hand] + static_cast<std::uint32_t>(p.slot), p, cuts[hand % 3], hand < 3 ? 1.0f : -1.0f, tags[hand]);
}

void BallMix(SampleTableSet& out) {
    // Three seven-pitch patterns per level; the share of fastball steps (1) falls from about three in
    // four at level 1 to two in five at level 11, every pattern holding both kinds.
    SampleTable& t = out.Table("TBL/SIBallMixPattenTBL");
    auto rng = SampleTableSet::Rng(4501);
    int label = 1;
    for (int level = 1; level <= 11; ++level) {
        const int fastballPercent = 75 - (level - 1) * 35 / 10;
        for (int n = 0; n < 3; ++n) {
            std::array<int, 7> steps{};
            int fast = 0;
            for (int& s : steps) {
                s = rng.Next(100) < fastballPercent ? 1 : 2;
                fast += s == 1;
            }
            if (fast == 0) steps[0] = 1;
            if (fast == 7) steps[3] = 2;
            t.Row("P" + std::to_string(label++), level, steps[0], steps[1], steps[2], steps[3], steps[4], steps[5],
                  steps[6]);
        }
    }
}

void Course(SampleTableSet& out) {
    // Course weights (percent, THROW_COURSE order: top row left to right, middle, bottom) of the five
    // course sets a pitcher card names: 0 even, 1 low, 2 the corners, 3 high, 4 away. The corners'
    // set leans to the corners without living on them: two pitches in three at the corners made a
    // pitcher walk and strike out a third more batters than any other set's.
    const std::array<std::array<int, 9>, 5> sets = {{{8, 10, 8, 12, 24, 12, 8, 10, 8},
                                                     {4, 6, 4, 10, 18, 10, 14, 20, 14},
                                                     {11, 9, 11, 10, 18, 10, 11, 9, 11},
                                                     {14, 20, 14, 10, 18, 10, 4, 6, 4},
                                                     {4, 10, 16, 6, 18, 18, 4, 10, 14}}};
    // Breaking pitches keep the ball low in the even set: a third of the top row moves to the bottom.
    SampleTable& t = out.Table("TBL/SIBallCourseTBL");
    for (const PitchShape& p : kPitches) {
        const bool breaking = p.slot != B::ePB_PITCH_4FB && p.slot != B::ePB_PITCH_2FB && p.slot != B::ePB_PITCH_CUT;
        for (int level = 0; level < static_cast<int>(sets.size()); ++level) {
            std::array<int, 9> w = sets[static_cast<std::size_t>(level)];
            if (breaking && level == 0) {
                for (int c = 0; c < 3; ++c) {
                    const int move = w[static_cast<std::size_t>(c)] / 3;
                    w[static_cast<std::size_t>(c)] -= move;
                    w[static_cast<std::size_t>(6 + c)] += move;
                }
            }
            const int uid = (static_cast<int>(p.slot) + 1) * 100 + level;
            t.Row(uid, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8]);
        }
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(BallTables) {
    Spline(out);
    BallData(out);
    BallMix(out);
    Course(out);
}

}  // namespace ballpark::sampledata
