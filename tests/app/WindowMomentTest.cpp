// The window picture's moments of the play (--screenshot-at) in the AI match of seed 5 (Xvfb under
// scripts/test.sh): the match stops at the step each moment names, at or after the steps asked,
// and the close view at that step shows the ball at the moment's player; the options' bad values
// are command-line errors; at contact the drawn barrel meets the ball across the zone (seeds 1, 2
// and 5), the ball's pixels on the bat's in the id pass, and a swing begun late passes through its
// frames on the way. A test that cannot open its window fails and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "app/WindowMatch.h"
#include "app/WindowMoment.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/animation/PlayerBones.h"
#include "support/RegistryFixture.h"
#include "support/app/WindowMatchRun.h"

namespace ballpark::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class WindowMomentTest : public RegistryFixture {};

using Kind = app::WindowMoment::Kind;

// What the match holds at the moment's step, or the first thing that is not as the moment says.
std::string MomentMiss(app::WindowMatch& match, Kind kind) {
    const TBAEPlayInfo* play = match.SIM().MODE()->TPLAY_INFO();
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
    const TBAEPlayer* pitcher = play->DEFENSE_TEAM()->CURR_PITCHER();
    const BBAttachBall* held = balls->ATTACH_BALL();
    const auto* holder = held ? dynamic_cast<const TBAEPlayer*>(held->AttachedPlayer()) : nullptr;
    if (kind == app::WindowMoment::eRelease) {
        if (holder != pitcher || balls->PTHROW_BALL()) return "the pitcher does not hold the ball";
        GameObject* figure = match.DRESSING().FIGURE(pitcher);
        if (!figure || !held->transform()->IsChildOf(figure->transform())) return "the held ball is not in the pitcher's hand";
        // The next step lets it go.
        for (const uint64_t step = match.STEPS(); match.STEPS() == step;) match.Step();
        return balls->PTHROW_BALL() ? "" : "the pitch did not fly on the next step";
    }
    if (kind == app::WindowMoment::eContact) {
        const BBHitBallObject* hit = balls->HIT_BALL();
        if (!hit) return "no batted ball";
        // Just off the bat, over the plate.
        const Vector3 at = hit->transform()->position();
        return std::hypot(at.x, at.z) < 1.5f && at.y > 0.1f && at.y < 2.0f ? "" : "the batted ball is away from the plate";
    }
    if (!holder || holder->POBJECT() == nullptr || !held->transform()->IsChildOf(match.DRESSING().FIGURE(holder)->transform()))
        return "no fielder holds the ball in his hand or glove";
    const E_ATTACH_TYPE type = balls->HOLD_TYPE();
    return type == E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH || type == E_ATTACH_TYPE::eAT_THROW || type == E_ATTACH_TYPE::eAT_NORMAL
               ? "the hold is no catch of a batted or thrown ball"
               : "";
}

// Through the close view's id pass at contact: "" when the ball's pixels touch the bat's (a bat
// pixel next to a ball pixel, or the bat covering the ball's middle), else what the picture shows
// round the ball.
std::string BallOnBat(app::WindowMatch& match, GameObject* figure) {
    std::string why;
    if (!match.AimCloseView(app::WindowMoment::eContact, why)) return why;
    const std::string slot(Enum<ATTACH_EQUIP>::GetName(ATTACH_EQUIP::eAE_BAT));
    Transform* bat = figure ? figure->transform()->FindDescendant(slot) : nullptr;
    if (!bat) return "the batter's figure wears no bat";
    match.DrawIds();
    auto* ball = dynamic_cast<engine::Component*>(TBAEPlayInfo::MATCH_BALLS(match.SIM().MODE()->TPLAY_INFO())->GetBallObject());
    const Vector3 p = match.VIEW()->WorldToScreenPoint(ball->transform()->position());
    const int cx = static_cast<int>(std::floor(p.x)), cy = kHeight - 1 - static_cast<int>(std::floor(p.y));
    // What covers each pixel of a square round the ball: 1 the ball, 2 the bat, 0 anything else.
    constexpr int kReach = 30, kSide = 2 * kReach + 1;
    std::vector<int> seen(kSide * kSide, 0);
    int balls = 0, bats = 0;
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            GameObject* hit = match.DRAWER().ObjectAt(cx + dx, cy + dy);
            const int what = !hit ? 0 : hit->transform()->IsChildOf(ball->transform()) ? 1 : hit->transform()->IsChildOf(bat) ? 2 : 0;
            seen[(dy + kReach) * kSide + dx + kReach] = what;
            balls += what == 1;
            bats += what == 2;
        }
    if (seen[kReach * kSide + kReach] == 2) return "";
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (seen[y * kSide + x] != 1) continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(kSide - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(kSide - 1, x + 1); ++nx)
                    if (seen[ny * kSide + nx] == 2) return "";
        }
    return std::to_string(balls) + " ball pixels and " + std::to_string(bats) + " bat pixels round the ball, none touching";
}

// Each moment from the start and from later steps (the second pitch's release, a later contact and
// catch): the step is at or after the one asked, the match is as the moment says, and the close view's
// id pass shows the ball, or the player's figure holding it, where the ball projects.
TEST_F(WindowMomentTest, ThePictureWaitsForTheMomentItNamesAndTheCloseViewShowsTheBall) {
    struct Case {
        Kind kind;
        int64_t after;
    };
    for (const Case& c : std::vector<Case>{{app::WindowMoment::eRelease, 0}, {app::WindowMoment::eRelease, 200},
                                           {app::WindowMoment::eContact, 0}, {app::WindowMoment::eContact, 1000},
                                           {app::WindowMoment::eCatch, 0}}) {
        SCOPED_TRACE(std::string(app::WindowMoment::Name(c.kind)) + " after step " + std::to_string(c.after));
        uint64_t at = 0;
        std::string shows;
        const std::string failure = WithWindowMatch(5, true, kWidth, kHeight, [&](app::WindowMatch& match) -> std::string {
            std::string why;
            if (!match.PlayToPicture(c.after, c.kind, why)) return why;
            at = match.STEPS();
            if (!match.AimCloseView(c.kind, why)) return why;
            engine::Camera* camera = match.VIEW();
            match.DrawIds();
            BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(match.SIM().MODE()->TPLAY_INFO());
            auto* ball = dynamic_cast<engine::Component*>(balls->GetBallObject());
            const Vector3 p = camera->WorldToScreenPoint(ball->transform()->position());
            GameObject* hit = match.DRAWER().ObjectAt(static_cast<int>(std::floor(p.x)), kHeight - 1 - static_cast<int>(std::floor(p.y)));
            const BBAttachBall* held = balls->ATTACH_BALL();
            const auto* holder = held ? dynamic_cast<const TBAEPlayer*>(held->AttachedPlayer()) : nullptr;
            GameObject* figure = holder ? match.DRESSING().FIGURE(holder) : nullptr;
            shows = !hit ? "nothing"
                    : hit->transform()->IsChildOf(ball->transform()) ||
                              (figure && hit->transform()->IsChildOf(figure->transform()))
                        ? "the ball"
                        : hit->name();
            return MomentMiss(match, c.kind);
        });
        EXPECT_EQ(failure, "");
        EXPECT_GE(at, static_cast<uint64_t>(c.after));
        EXPECT_EQ(shows, "the ball");
    }
}

TEST_F(WindowMomentTest, TheMomentAndTheViewAreCheckedOnTheCommandLine) {
    const app::CommandLine cl =
        app::ParseCommandLine({"--window", "--screenshot", "x.png", "--screenshot-at", "catch", "--screenshot-view", "close"});
    EXPECT_EQ(cl.screenshotAt, "catch");
    EXPECT_EQ(cl.screenshotView, "close");
    EXPECT_EQ(app::ParseCommandLine({"--window", "--frames", "9", "--screenshot", "x.png", "--screenshot-view", "wide"}).screenshotView, "wide");
    struct Bad {
        std::vector<std::string> args;
        std::string says;
    };
    for (const Bad& bad : std::vector<Bad>{
             {{"--window", "--screenshot", "x.png", "--screenshot-at", "pitch"}, "--screenshot-at: 'pitch' is not a moment (release, contact or catch)"},
             {{"--window", "--screenshot", "x.png", "--screenshot-at", "release", "--screenshot-view", "side"},
              "--screenshot-view: 'side' is not a view (game, wide or close)"},
             {{"--window", "--frames", "9", "--screenshot-at", "release"}, "--screenshot-at needs --window and --screenshot FILE, without --server"},
             {{"--window", "--frames", "9", "--screenshot", "x.png", "--screenshot-view", "close"}, "--screenshot-view close needs --screenshot-at MOMENT"},
             {{"--server", "--window", "--screenshot", "d/", "--screenshot-at", "catch"}, "--screenshot-at needs --window and --screenshot FILE, without --server"}}) {
        try {
            app::ParseCommandLine(bad.args);
            ADD_FAILURE() << bad.says << ": no error";
        } catch (const app::CommandLineError& e) {
            EXPECT_EQ(std::string(e.what()), bad.says);
        }
    }
}

// At the steps swings meet pitches across the zone (the first five contacts of seeds 1, 2 and 5: a
// left-handed and a right-handed batter, pitches high, low, inside and away), the batter's figure as
// drawn holds the barrel on the ball: the ball lies within 0.15 m of the bat's line between the
// barrel's start and the bat's end, and in the id pass of the close view in front of him the ball's
// pixels touch the bat's. The figure shows the pose of the motion the batter has as the step ends,
// not the swing's first frame; a bunt, which meets the ball without a swing, is left out.
TEST_F(WindowMomentTest, AtContactTheBarrelMeetsTheBallAcrossTheZone) {
    bool high = false, low = false, inside = false, away = false, firstBase = false, thirdBase = false;
    for (const uint32_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string failure = WithWindowMatch(seed, true, kWidth, kHeight, [&](app::WindowMatch& match) -> std::string {
            for (int contact = 0; contact < 5; ++contact) {
                std::string why;
                if (!match.PlayToPicture(static_cast<int64_t>(match.STEPS()) + 1, app::WindowMoment::eContact, why)) return why;
                const TBAEPlayInfo* play = match.SIM().MODE()->TPLAY_INFO();
                const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
                GameObject* figure = match.DRESSING().FIGURE(batter);
                const std::string motion(Enum<PLAYER_MOTION_TYPE>::GetName(batter->POBJECT()->LAST_MOTION()));
                if (motion.find("BUNT") != std::string::npos) continue;
                Vector3 grip, end;
                if (!figure || !PlayerBones::BatPoint(figure, 0.0f, grip) || !PlayerBones::BatPoint(figure, 1.0f, end))
                    return "the batter's figure has no bat hand";
                auto* ball = dynamic_cast<engine::Component*>(TBAEPlayInfo::MATCH_BALLS(play)->GetBallObject());
                const Vector3 at = ball->transform()->position();
                const Vector3 line = end - grip;
                const float along = std::clamp(Vector3::Dot(at - grip, line), PlayerBones::kBarrelStart, PlayerBones::kBatLength);
                const float box = figure->transform()->position().x, reach = std::fabs(at.x - box);
                EXPECT_LT((at - (grip + line * along)).magnitude(), 0.15f)
                    << motion << " at step " << match.STEPS() << " from the box at x " << box << ", the ball at (" << at.x << ", "
                    << at.y << ")";
                EXPECT_EQ(BallOnBat(match, figure), "") << motion << " at step " << match.STEPS() << " from the box at x " << box;
                high = high || at.y > 0.95f;
                low = low || at.y < 0.55f;
                inside = inside || reach < 0.75f;
                away = away || reach > 1.05f;
                (box > 0.0f ? firstBase : thirdBase) = true;
            }
            return "";
        });
        EXPECT_EQ(failure, "");
    }
    EXPECT_TRUE(high && low && inside && away) << "the contacts do not reach every side of the zone";
    EXPECT_TRUE(firstBase && thirdBase) << "the contacts are not from both boxes";
}

// A swing the match begins a step before the pitch arrives (the auto-player's, as the user's, on the
// hit stick's release; seed 5's first contact) passes through its frames on the way to contact: from
// frame to frame the drawn barrel comes down from over the shoulder towards the ball, with frames
// part way, not from the stance to contact in one.
TEST_F(WindowMomentTest, ALateSwingPassesThroughItsFramesToContact) {
    std::vector<float> heights;  // the barrel's middle, a frame of the swing up to contact each
    const std::string failure = WithWindowMatch(5, true, kWidth, kHeight, [&](app::WindowMatch& match) -> std::string {
        app::WindowMoment watch(app::WindowMoment::eContact);
        for (bool now = false; !now;) {
            if (!match.Step()) return "no contact before the match ended";
            const TBAEPlayInfo* play = match.SIM().MODE()->TPLAY_INFO();
            now = watch.Step(match.SIM().MATCH(), TBAEPlayInfo::MATCH_BALLS(play));
            const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
            const PLAYER_MOTION_TYPE motion = batter->POBJECT()->LAST_MOTION();
            Vector3 barrel;
            if (!PlayerBones::BatPoint(match.DRESSING().FIGURE(batter), PlayerBones::kBarrelMiddle, barrel)) continue;
            if (now || motion == PLAYER_MOTION_TYPE::ePMT_B_HIT_BLEND) heights.push_back(barrel.y);
            else heights.clear();
        }
        return "";
    });
    ASSERT_EQ(failure, "");
    ASSERT_GE(heights.size(), 3u) << "the swing reached contact in " << heights.size() << " frames";
    EXPECT_GT(heights.front(), 1.7f) << "the swing starts with the bat up";
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i], heights[i - 1]) << "frame " << i;
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [](float y) { return y > 1.0f && y < 1.9f; }))
        << "no frame shows the bat part way down";
}

}  // namespace
}  // namespace ballpark::test
