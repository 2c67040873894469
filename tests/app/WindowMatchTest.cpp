// The main job's match against an AI team in a window (Xvfb with Mesa's software renderer under
// scripts/test.sh): the object-id pass of a seeded match in mid-pitch names the pitcher, the batter,
// the plate and the ball where they project, the grass shows the field's colour, and one seed draws
// one picture; a key of the in-game buttons presses its button call. A test that cannot open its
// window fails and says why.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "app/WindowDressing.h"
#include "app/WindowHud.h"
#include "app/WindowMatch.h"
#include "cards/PlayerCard.h"
#include "app/WindowOverlay.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/BObject.h"
#include "match/physics/PitchTrack.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "engine/enum/Enum.h"
#include "match/players/TBAEObject.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/UmpireManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "support/RegistryFixture.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"
#include "support/TestTempDir.h"
#include "support/app/WindowMatchRun.h"

namespace ballpark::test {
namespace {

constexpr uint32_t kSeed = 5;
// The first pitch of seed 5 is looked at once it is in the air between the mound and the plate,
// which it is by this step at the latest.
constexpr uint64_t kPitchStep = 400;
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// What one run saw at the pitch frame.
struct Sight {
    std::string failure;  // empty when every check could be made
    std::vector<std::string> misses;
    std::vector<std::uint8_t> picture;      // through the game camera
    std::vector<std::uint8_t> broadcast;    // through the high camera behind home plate
};

class WindowMatchTest : public RegistryFixture {
protected:
    // The AI match of the seed in a hidden window, started with the auto-player at the user's
    // controls or without it, then `play`; the reason when the window or the match fell short, or
    // what `play` returns.
    static std::string WithMatch(uint32_t seed, bool autoPlay, const std::function<std::string(app::WindowMatch&)>& play,
                                 float promptWait = 0.0f) {
        return WithWindowMatch(seed, autoPlay, kWidth, kHeight, play, promptWait);
    }

    // The match played by the auto-player to the pitch step, then `atPitch`.
    static std::string AtThePitch(uint32_t seed, const std::function<void(app::WindowMatch&)>& atPitch) {
        return WithMatch(seed, true, [&](app::WindowMatch& match) -> std::string {
            auto inFlight = [&match] {
                const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
                BBBallManager* balls = play ? TBAEPlayInfo::MATCH_BALLS(play) : nullptr;
                const BBPithcerThrowBall* pitch = balls ? balls->PTHROW_BALL() : nullptr;
                auto* ball = dynamic_cast<engine::Component*>(balls ? balls->GetBallObject() : nullptr);
                if (!pitch || !pitch->BACTIVE() || !ball || !ball->gameObject()->activeInHierarchy()) return false;
                const float z = ball->transform()->position().z;
                return z > 4.0f && z < 14.0f;
            };
            while (!inFlight())
                if (match.STEPS() >= kPitchStep || !match.Step()) return "the first pitch never flew";
            atPitch(match);
            return "";
        });
    }

    static Sight Play(uint32_t seed) {
        Sight sight;
        sight.failure = AtThePitch(seed, [&](app::WindowMatch& match) {
            match.Draw();
            sight.picture = match.DRAWER().ReadPixels();
            // A camera high behind home plate sees the whole battery and the pitch.
            GameObject* eye = GameObject::Create("BroadcastCamera");
            eye->transform()->position({0.0f, 25.0f, -12.0f});
            eye->transform()->rotation(engine::Quaternion::LookRotation(Vector3(0.0f, -25.0f, 21.0f)));
            engine::Camera* camera = eye->AddComponent<engine::Camera>();
            camera->fieldOfView(40.0f);
            engine::SceneDrawer& drawer = match.DRAWER();
            drawer.Draw(*camera, kWidth, kHeight);
            drawer.DrawIds(*camera, kWidth, kHeight);
            sight.broadcast = drawer.ReadPixels();

            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            if (!play) {
                sight.misses.push_back("no play state");
                return;
            }
            auto pixel = [&](const Vector3& world) {
                const Vector3 p = camera->WorldToScreenPoint(world);
                return std::pair<int, int>(static_cast<int>(std::floor(p.x)), kHeight - 1 - static_cast<int>(std::floor(p.y)));
            };
            auto expect = [&](const std::string& what, const Vector3& world, GameObject* owner) {
                const auto [x, y] = pixel(world);
                GameObject* hit = drawer.ObjectAt(x, y);
                if (!owner || !hit || !hit->transform()->IsChildOf(owner->transform()))
                    sight.misses.push_back(what + " at (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                                           (hit ? hit->name() : std::string("nothing")));
            };
            const app::WindowDressing& dressing = match.DRESSING();
            const TBAEPlayer* pitcher = play->DEFENSE_TEAM()->CURR_PITCHER();
            const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
            GameObject* pitcherFigure = dressing.FIGURE(pitcher);
            GameObject* batterFigure = dressing.FIGURE(batter);
            expect("the pitcher", FigureChest(pitcherFigure), pitcherFigure);
            expect("the batter", FigureChest(batterFigure), batterFigure);
            expect("the plate", {0.0f, 0.03f, 0.1f}, dressing.PLATE());
            BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
            auto* ball = dynamic_cast<engine::Component*>(balls ? balls->GetBallObject() : nullptr);
            expect("the ball", ball ? ball->transform()->position() : Vector3(), ball ? ball->gameObject() : nullptr);
            // The first- and third-base umpires beyond their bases wear their figures (the plate
            // umpire is hidden during this play).
            const auto* crew = dynamic_cast<const UmpireManager*>(match.SIM().MODE()->UP_MANAGER());
            for (const auto& [what, type] : {std::pair("the first-base umpire", UMPIRE_TYPE::eUPT_1B),
                                              std::pair("the third-base umpire", UMPIRE_TYPE::eUPT_3B)}) {
                const Umpire* umpire = crew ? crew->GetUmpire(type) : nullptr;
                GameObject* body = umpire ? umpire->POBJECT() : nullptr;
                expect(what, FigureChest(body), body);
            }
            // Outfield grass beyond first base, drawn from its striped picture: green, and no flat
            // colour across a stretch of it.
            const Vector3 grass(18.0f, 0.0f, 28.0f);
            GameObject* field = dressing.FIELD() ? dressing.FIELD()->transform()->Find("Grass")->gameObject() : nullptr;
            expect("the grass", grass, field);
            const std::pair<int, int> grassPixel = pixel(grass);
            const int gx = grassPixel.first, gy = grassPixel.second;
            auto at = [&](int x, int c) { return static_cast<int>(sight.broadcast[(static_cast<std::size_t>(gy) * kWidth + x) * 4 + c]); };
            if (!(at(gx, 1) > at(gx, 0) && at(gx, 1) > at(gx, 2)))
                sight.misses.push_back("the grass at (" + std::to_string(gx) + ", " + std::to_string(gy) + ") is not green: " +
                                       std::to_string(at(gx, 0)) + " " + std::to_string(at(gx, 1)) + " " + std::to_string(at(gx, 2)));
            std::set<int> greens;
            for (int x = std::max(0, gx - 40); x < std::min(kWidth, gx + 40); ++x) greens.insert(at(x, 1));
            if (greens.size() < 4) sight.misses.push_back("the grass is one flat colour across 80 pixels");
        });
        return sight;
    }
};

TEST_F(WindowMatchTest, TheIdPassOfASeededPitchNamesThePitcherTheBatterThePlateAndTheBall) {
    const Sight sight = Play(kSeed);
    ASSERT_TRUE(sight.failure.empty()) << sight.failure;
    for (const std::string& miss : sight.misses) ADD_FAILURE() << miss;
}

// The pitching view while the user's side pitches (seed 5, the auto-player at his controls, the
// bottom of the first): every tenth step of the aim's view and the pitch's view, the object-id pass
// finds the pitcher at his chest and the batter at his, the zone's middle over the plate is not
// hidden behind the pitcher, and the pitcher covers less than a sixth of the picture.
TEST_F(WindowMatchTest, ThePitchingViewShowsThePitcherTheBatterAndTheZone) {
    constexpr uint64_t kStepLimit = 6000;
    constexpr int kLooks = 8;
    constexpr int kCell = 4;
    std::vector<std::string> misses;
    int looks = 0;
    const std::string failure = WithMatch(kSeed, true, [&](app::WindowMatch& match) -> std::string {
        GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER();
        Camera* camera = director ? director->MAIN_CAMERA() : nullptr;
        if (!camera) return "no game camera";
        std::set<E_CAMERA_TYPE> views;
        while (looks < kLooks || views.size() < 2) {
            if (!match.Step()) return "the match ended early";
            if (match.STEPS() > kStepLimit) return "the user's side did not pitch in the pitching view by step " + std::to_string(kStepLimit);
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            const E_CAMERA_TYPE view = director->CAMERA_TYPE();
            if (!play || play->IsMyTeamAttack() || match.STEPS() % 10 != 0 ||
                (view != E_CAMERA_TYPE::eCT_PITCHER && view != E_CAMERA_TYPE::eCT_PIT_POS2))
                continue;
            ++looks;
            views.insert(view);
            const std::string when = "step " + std::to_string(match.STEPS()) + " (" + Enum<E_CAMERA_TYPE>::ToString(view) + "): ";
            engine::SceneDrawer& drawer = match.DRAWER();
            drawer.DrawIds(*camera, kWidth, kHeight);
            auto shows = [&](const Vector3& world) {
                const Vector3 p = camera->WorldToScreenPoint(world);
                const int x = static_cast<int>(std::floor(p.x * kWidth / camera->pixelWidth()));
                const int y = kHeight - 1 - static_cast<int>(std::floor(p.y * kHeight / camera->pixelHeight()));
                return drawer.ObjectAt(x, y);
            };
            GameObject* pitcher = match.DRESSING().FIGURE(play->DEFENSE_TEAM()->CURR_PITCHER());
            GameObject* batter = match.DRESSING().FIGURE(play->ATTACK_TEAM()->CURR_BATTER());
            if (!pitcher || !batter) return when + "the pitcher or the batter has no figure";
            for (const auto& [what, figure] : {std::pair("the pitcher", pitcher), std::pair("the batter", batter)}) {
                GameObject* hit = shows(FigureChest(figure));
                if (!hit || !hit->transform()->IsChildOf(figure->transform()))
                    misses.push_back(when + what + "'s chest shows " + (hit ? hit->name() : std::string("nothing")));
            }
            GameObject* zone = TINFO::PITCH_TRACK() ? TINFO::PITCH_TRACK()->ELEMENT(E_SZONE_OBJECT::StrikeZone) : nullptr;
            const Vector3 middle = zone ? zone->transform()->position() : Vector3(0.0f, 0.8f, 0.0f);
            if (GameObject* hit = shows(middle); hit && hit->transform()->IsChildOf(pitcher->transform()))
                misses.push_back(when + "the pitcher hides the zone");
            int covered = 0, cells = 0;
            for (int y = kCell / 2; y < kHeight; y += kCell)
                for (int x = kCell / 2; x < kWidth; x += kCell, ++cells)
                    if (GameObject* hit = drawer.ObjectAt(x, y); hit && hit->transform()->IsChildOf(pitcher->transform())) ++covered;
            if (covered * 6 >= cells)
                misses.push_back(when + "the pitcher covers " + std::to_string(covered * 100 / cells) + "% of the picture");
        }
        return "";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    for (const std::string& miss : misses) ADD_FAILURE() << miss;
}

// The runs the in-game screen's score digits show: the units, the tens and the hundreds that are
// shown, read from their sprites ("num_7"); -1 when a shown digit has no number's sprite.
int ShownRuns(const TPU_IGScore::STNUMBER_2& digits) {
    int runs = 0, place = 1;
    for (const engine::Image* digit : {digits.number0.get(), digits.number1.get(), digits.number100.get()}) {
        if (!digit || !digit->gameObject()->activeSelf()) break;
        const std::string name = digit->sprite() ? digit->sprite()->name() : std::string();
        if (name.size() != 5 || name.rfind("num_", 0) != 0 || name[4] < '0' || name[4] > '9') return -1;
        runs += (name[4] - '0') * place;
        place *= 10;
    }
    return runs;
}

// A whole match (seed 5, the auto-player, 9-1): at every step the HUD's runs and the in-game
// screen's score digits read each side's runs so far, from the first pitch to the result.
TEST_F(WindowMatchTest, TheHudAndTheScoreDigitsReadTheMatchsScoreAtEveryStep) {
    constexpr int kMatchStepLimit = 600000;
    std::vector<std::string> misses;
    int scored[2] = {0, 0};
    const std::string failure = WithMatch(kSeed, true, [&](app::WindowMatch& match) -> std::string {
        const app::WindowHud& hud = match.HUD();
        for (bool more = true; more;) {
            more = match.Step();
            if (match.STEPS() > static_cast<uint64_t>(kMatchStepLimit)) return "the match did not end";
            // The replay after the result plays on a play state of its own.
            if (match.SIM().REPLAY_LOADED()) break;
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            const TPUIManager* ui = TINFO::UI_MANAGER();
            const auto* screen = dynamic_cast<const TPUIGroup_QRB9AIInGame*>(ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr);
            if (!play || !screen) continue;
            for (int side = 0; side < 2; ++side) {
                const TBAETeam* team = side == 0 ? play->AWAY_TEAM() : play->HOME_TEAM();
                const int runs = team ? team->TOTAL_SCORE() : 0;
                scored[side] = runs;
                const std::string hudRuns = hud.RECORD(side, 'R');
                const int digits = ShownRuns(screen->SCORE().TEAM_SCORE(side));
                if ((hudRuns != std::to_string(runs) || digits != runs) && misses.size() < 10)
                    misses.push_back("step " + std::to_string(match.STEPS()) + ", inning " + std::to_string(play->CURR_INNING()) +
                                     (side == 0 ? ", away: " : ", home: ") + std::to_string(runs) + " runs, the HUD shows " +
                                     hudRuns + ", the digits " + std::to_string(digits));
            }
        }
        return "";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_GT(scored[0], 0) << "the match scores on both sides";
    EXPECT_GT(scored[1], 0) << "the match scores on both sides";
    for (const std::string& miss : misses) ADD_FAILURE() << miss;
}

// A font file that is not there ends the window's run with a line naming it and exit code 1, before
// any match is played; the fonts opened before it are let go.
TEST_F(WindowMatchTest, AMissingFontEndsTheRunWithItsNameAndExitCodeOne) {
    TestTempDir data("windowfont");
    app::CommandLine cl;
    cl.dataDir = data.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    const std::string missing = data.str() + "/NoSuchFont.ttf";
    std::ostringstream out;
    int code = -1;
    app::RunClient(cl, out, [&](app::ClientSession& session) {
        app::WindowMatch::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.fonts = {engine::SceneDrawer::DefaultFonts().front(), missing};
        code = app::WindowMatch::Run(session, kSeed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY, options);
        return code;
    });
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.str().find("window: cannot open: the font " + missing + " is missing or unreadable"),
              std::string::npos)
        << out.str();
}

// Two runs of one seed draw the same pictures, to the byte, through the game camera and the high one.
TEST_F(WindowMatchTest, OneSeedDrawsOnePicture) {
    const Sight first = Play(kSeed);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    const Sight second = Play(kSeed);
    ASSERT_TRUE(second.failure.empty()) << second.failure;
    ASSERT_FALSE(first.picture.empty());
    EXPECT_TRUE(first.picture == second.picture);
    EXPECT_TRUE(first.broadcast == second.broadcast);
}

// Steps the match until the predicate holds; false when the match ends or `limit` steps pass first.
bool StepUntil(app::WindowMatch& match, const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i)
        if (!match.Step()) return false;
    return done();
}

void PressKey(app::WindowMatch& match, SDL_Keycode code) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = code;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    match.PumpEvents();
}

// Keys press only the buttons the in-game screen shows: at the user's batter's turn preparation a
// pitch-type key and a throw key change nothing and queue no state (no state-change error); Space,
// the ready button shown there, starts the pitch; while the pitch comes Space does nothing more and B
// presses the hit group's bunt button, squaring the batter to bunt at once.
TEST_F(WindowMatchTest, KeysPressOnlyTheButtonsTheScreenShows) {
    TMATCHPLAYER_STATE afterPitchKey = TMATCHPLAYER_STATE::eTPS_NONE, afterReady = afterPitchKey;
    int pendingAfterPitchKey = -1, pendingAfterSpaceInFlight = -1;
    BATTER_SWING_MODE before = BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING, after = before;
    const std::string failure = WithMatch(kSeed, false, [&](app::WindowMatch& match) -> std::string {
        TMatch* game = match.SIM().MATCH();
        if (!StepUntil(match, [&] { return game->MD_STATE() == TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE; }))
            return "no turn preparation";
        for (int i = 0; i < 10; ++i) match.Step();
        PressKey(match, SDLK_1);
        PressKey(match, SDLK_j);
        pendingAfterPitchKey = game->PendingStateCount();
        match.Step();
        afterPitchKey = game->MD_STATE();
        PressKey(match, SDLK_SPACE);
        match.Step();
        afterReady = game->MD_STATE();
        const TBAEPlayInfo* play = match.SIM().MODE()->TPLAY_INFO();
        if (!StepUntil(match, [&] { return game->MD_STATE() == TMATCHPLAYER_STATE::eTPS_ACTION_THROW; }, 2000))
            return "the pitch never came";
        PressKey(match, SDLK_SPACE);
        pendingAfterSpaceInFlight = game->PendingStateCount();
        before = play->BSWING_MODE();
        PressKey(match, SDLK_b);
        after = play->BSWING_MODE();
        return match.SIM().STOPPED();
    });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(pendingAfterPitchKey, 0);
    EXPECT_EQ(afterPitchKey, TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE);
    EXPECT_NE(afterReady, TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE);
    EXPECT_EQ(pendingAfterSpaceInFlight, 0);
    EXPECT_NE(before, BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
    EXPECT_EQ(after, BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
}

// The HUD over the picture: after the match's first hit (seed 5, the auto-player batting) the line
// score gives the batting side one hit and both sides their runs, no errors, and the next batter's
// line names him with no at-bat today, the pitcher's line the home pitcher. The player card shown as
// a batter comes up is gone once it has shown for two seconds and faded.
TEST_F(WindowMatchTest, TheHudShowsTheLineScoreAndThePlayersLinesAfterTheFirstHit) {
    struct Seen {
        std::string names[2], runs[2], hits[2], errors[2], batter, pitcher;
        std::string wantBatter, wantPitcher, wantRuns[2];
    } seen;
    bool cardShown = false, cardGone = false;
    const std::string failure = AtThePitch(kSeed, [&](app::WindowMatch& match) {
        const app::WindowHud& hud = match.HUD();
        const TBAEPlayInfo* play = match.SIM().MODE()->TPLAY_INFO();
        if (!StepUntil(match, [&] { return hud.RECORD(0, 'H') != "0" || hud.RECORD(1, 'H') != "0"; })) return;
        const int side = hud.RECORD(0, 'H') != "0" ? 0 : 1;
        // On to the next batter's appearance: his card, then his line.
        const TBAEPlayer* hitter = play->ATTACK_TEAM()->CURR_BATTER();
        if (!StepUntil(match, [&] {
                const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
                return batter != hitter && batter && batter->PLAYER_CARD() &&
                       hud.BATTER_LINE().find(batter->PLAYER_CARD()->GetPlayerName()) != std::string::npos;
            }))
            return;
        for (int team = 0; team < 2; ++team) {
            seen.names[team] = hud.TEAM(team);
            seen.runs[team] = hud.RECORD(team, 'R');
            seen.hits[team] = hud.RECORD(team, 'H');
            seen.errors[team] = hud.RECORD(team, 'E');
            seen.wantRuns[team] = std::to_string((team == 0 ? play->AWAY_TEAM() : play->HOME_TEAM())->TOTAL_SCORE());
        }
        seen.hits[side] += side == 0 ? " (away)" : " (home)";
        seen.batter = hud.BATTER_LINE();
        seen.pitcher = hud.PITCHER_LINE();
        seen.wantBatter = "AB  " + play->ATTACK_TEAM()->CURR_BATTER()->PLAYER_CARD()->GetPlayerName() + "  0/0 today  ";
        seen.wantPitcher = "P  " + play->DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD()->GetPlayerName() + "  ERA ";
        // The card of the coming batter: shown, then gone within its two seconds and its fade.
        auto cardActive = [&] {
            const TPUIManager* ui = TINFO::UI_MANAGER();
            const TPUIGroup* screen = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr;
            Transform* info = screen && screen->ROOT() ? screen->ROOT()->Find("PlayerInfo") : nullptr;
            return info && info->gameObject()->activeInHierarchy();
        };
        if (!StepUntil(match, cardActive)) return;
        cardShown = true;
        const int steps = static_cast<int>((app::WindowHud::kCardSeconds + 0.6f) / app::WindowMatch::StepSeconds());
        for (int i = 0; i < steps && cardActive(); ++i) match.Step();
        cardGone = !cardActive();
    });
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_FALSE(seen.batter.empty()) << "no hit, or no next batter";
    EXPECT_EQ(seen.names[0], "Seoul Comets");
    EXPECT_EQ(seen.names[1], "Busan Harbor Gulls");
    for (int team = 0; team < 2; ++team) {
        EXPECT_EQ(seen.runs[team], seen.wantRuns[team]) << team;
        EXPECT_EQ(seen.errors[team], "0") << team;
    }
    EXPECT_TRUE(seen.hits[0] == "1 (away)" || seen.hits[1] == "1 (home)") << seen.hits[0] << " / " << seen.hits[1];
    EXPECT_EQ(seen.batter.rfind(seen.wantBatter, 0), 0u) << seen.batter;
    EXPECT_EQ(seen.pitcher.rfind(seen.wantPitcher, 0), 0u) << seen.pitcher;
    EXPECT_TRUE(cardShown);
    EXPECT_TRUE(cardGone);
}

// The runner board of a play stands at the same top left as the HUD's panels: while it shows, the
// line score and the players' lines stand below it, and once it is gone they are back at the top.
TEST_F(WindowMatchTest, TheHudsPanelsStandClearOfTheRunnerBoard) {
    // Top and bottom of an interface object's rectangle, as shares of its frame's height down from
    // the frame's top: the in-game screen and the HUD's canvas lay out over the same window, each in
    // its own units.
    struct Span {
        float top = 0.0f, bottom = 0.0f;
    };
    auto span = [](Transform* t, Transform* frame) {
        Vector3 c[4], f[4];
        t->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        frame->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(f);
        const float height = f[1].y - f[0].y;
        return Span{(f[1].y - c[1].y) / height, (f[1].y - c[0].y) / height};
    };
    Span board, during, after;
    bool seen = false, gone = false;
    const std::string failure = AtThePitch(kSeed, [&](app::WindowMatch& match) {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        const TPUIGroup* screen = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr;
        Transform* frame = screen ? screen->ROOT() : nullptr;
        Transform* runners = frame ? frame->Find("RunnerInfoBoardGroup") : nullptr;
        GameObject* hud = GameObject::Find("WindowHud");
        Transform* line = hud ? hud->transform()->Find("Panels/LineScore") : nullptr;
        Transform* players = hud ? hud->transform()->Find("Panels/Players") : nullptr;
        if (!runners || !line || !players) return;
        const auto shown = [&] { return runners->gameObject()->activeInHierarchy(); };
        if (!StepUntil(match, shown)) return;
        match.Draw();  // the canvases lay out over the window as it draws them
        match.Step();  // and the HUD's next step follows the board
        if (!shown()) return;
        match.Draw();
        seen = true;
        board = span(runners, frame);
        during = {span(line, hud->transform()).top, span(players, hud->transform()).bottom};
        if (!StepUntil(match, [&] { return !shown(); })) return;
        match.Step();
        match.Draw();
        gone = true;
        after = span(line, hud->transform());
    });
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(seen) << "no runner board shown";
    EXPECT_GE(during.top, board.bottom - 1e-3f) << "the HUD's panels reach into the runner board";
    EXPECT_LT(during.bottom, 1.0f) << "the HUD's panels run off the window";
    ASSERT_TRUE(gone) << "the runner board never went";
    EXPECT_LT(after.bottom, board.bottom) << "the line score stays down once the board is gone";
}

// With a prompt wait the user's turn preparation shows its prompt and the seconds left, and once
// they have passed the match plays on by itself; the help overlay opens and closes with F1.
TEST_F(WindowMatchTest, APromptPlaysOnByItselfAfterItsWait) {
    constexpr float kWait = 2.0f;
    std::string prompt;
    float waited = 0.0f;
    bool helpOpened = false, helpClosed = false;
    const std::string failure = WithMatch(kSeed, false, [&](app::WindowMatch& match) -> std::string {
        TMatch* game = match.SIM().MATCH();
        if (!StepUntil(match, [&] { return game->MD_STATE() == TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE; }))
            return "no turn preparation";
        match.Draw();
        prompt = match.OVERLAY() ? match.OVERLAY()->PROMPT() : "no overlay";
        const uint64_t start = match.STEPS();
        if (!StepUntil(match, [&] { return game->MD_STATE() != TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE; }, 2000))
            return "the turn preparation never ended";
        waited = static_cast<float>(match.STEPS() - start) * R27_GLOBAL::UPDATE_TIME();
        PressKey(match, SDLK_F1);
        helpOpened = match.OVERLAY()->HELP_SHOWN();
        PressKey(match, SDLK_F1);
        helpClosed = !match.OVERLAY()->HELP_SHOWN();
        return match.SIM().STOPPED();
    }, kWait);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(prompt, "At bat: press Space or tap Ready for the pitch - plays on in 2 s");
    // The auto-player's ready at the wait's end, and the few steps the state takes to leave.
    EXPECT_GE(waited, kWait);
    EXPECT_LT(waited, kWait + 0.3f);
    EXPECT_TRUE(helpOpened);
    EXPECT_TRUE(helpClosed);
    EXPECT_NE(app::WindowOverlay::HelpText().find("Space: ready (batting)"), std::string::npos);
}

// Without --auto the user holds the controls (a picture run keeps the auto-player): the match waits
// at the user's batter's turn preparation for as long as he takes, the window's pointer on the
// screens, until Space presses ready and the pitch comes.
TEST_F(WindowMatchTest, WithoutTheAutoPlayerTheMatchWaitsForTheUsersReady) {
    EXPECT_TRUE(app::ParseCommandLine({"--window", "--auto"}).autoPlay);
    EXPECT_FALSE(app::ParseCommandLine({"--window"}).autoPlay);
    EXPECT_THROW(app::ParseCommandLine({"--auto"}), app::CommandLineError);
    EXPECT_EQ(app::ParseCommandLine({"--window"}).promptWait, 5);
    EXPECT_EQ(app::ParseCommandLine({"--window", "--prompt-wait", "0"}).promptWait, 0);
    EXPECT_THROW(app::ParseCommandLine({"--window", "--prompt-wait", "-1"}), app::CommandLineError);
    EXPECT_THROW(app::ParseCommandLine({"--prompt-wait", "3"}), app::CommandLineError);

    TMATCHPLAYER_STATE waiting = TMATCHPLAYER_STATE::eTPS_NONE, after = waiting;
    bool sticks = false;
    const std::string failure = WithMatch(kSeed, false, [&](app::WindowMatch& match) -> std::string {
        sticks = match.USER_CONTROLS() && !match.SIM().AUTO_PLAY();
        // Long past the first pitch of the auto-player's run, and past the stall limit of a run
        // without a user.
        const float stall = app::SimulatedMatch::kStallSeconds;
        while (static_cast<float>(match.STEPS()) * R27_GLOBAL::UPDATE_TIME() < stall + 10.0f)
            if (!match.Step()) return "the match ended: " + match.SIM().STOPPED();
        waiting = match.SIM().MATCH()->MD_STATE();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_SPACE;
        SDL_PushEvent(&key);
        match.PumpEvents();
        for (int i = 0; i < 10; ++i) match.Step();
        after = match.SIM().MATCH()->MD_STATE();
        return "";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(sticks);
    EXPECT_EQ(waiting, TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE);
    EXPECT_NE(after, TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE);
}

// The batter's body is posed from his motion and dressed from his part list: through his first
// swing of seed 5 that is no foul the id pass of a camera in front of him finds his forearms and
// hands, and the bat his list gives him, where the pose puts them, and both have moved well across
// the picture between two frames of the swing.
TEST_F(WindowMatchTest, TheIdPassFollowsTheBattersArmsThroughASwing) {
    struct Frame {
        std::string motion;
        std::pair<int, int> hand, bat;
        std::string shows, batShows;
    };
    std::vector<Frame> frames;
    const std::string failure = WithMatch(kSeed, true, [&](app::WindowMatch& match) -> std::string {
        GameObject* eye = GameObject::Create("FrontCamera");
        engine::Camera* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView(50.0f);
        // The swing begins; its first frame and the one half-way through (the swing clip runs about
        // 40 steps) are looked at.
        constexpr int kLater = 20;
        int swingStep = -1;
        for (int step = 0; step < 6000 && frames.size() < 2; ++step) {
            if (!match.Step()) return "the match ended before a swing";
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            const TBAEPlayer* batter = play && play->ATTACK_TEAM() ? play->ATTACK_TEAM()->CURR_BATTER() : nullptr;
            TBAEObject* body = batter ? batter->POBJECT() : nullptr;
            GameObject* model = body ? body->OBJECT() : nullptr;
            if (!model) continue;
            const std::string motion(Enum<PLAYER_MOTION_TYPE>::GetName(body->LAST_MOTION()));
            if (swingStep < 0 && motion != "ePMT_B_SWING" && motion != "ePMT_B_SWING_BLEND" && motion != "ePMT_B_HIT_BLEND")
                continue;
            if (swingStep < 0) swingStep = step;
            if (step != swingStep && step != swingStep + kLater) continue;
            // A swing that met the ball foul plays the foul's own motion from the stance on by then:
            // the next swing is looked at instead.
            if (step == swingStep + kLater && motion.find("FOULSWING") != std::string::npos) {
                frames.clear();
                swingStep = -1;
                continue;
            }
            Transform* hand = PlayerBones::Find(model, PlayerBones::eHandR);
            if (!hand) return "the batter has no skeleton";
            const Vector3 chest = model->transform()->position() + Vector3(0.0f, 1.3f, 0.0f);
            eye->transform()->position(chest + model->transform()->forward() * 3.5f + Vector3(0.0f, 0.3f, 0.0f));
            eye->transform()->rotation(engine::Quaternion::LookRotation(chest - eye->transform()->position()));
            engine::SceneDrawer& drawer = match.DRAWER();
            drawer.DrawIds(*camera, kWidth, kHeight);
            const auto pixelOf = [&](const Vector3& world) {
                const Vector3 p = camera->WorldToScreenPoint(world);
                return std::pair<int, int>(static_cast<int>(std::floor(p.x)), kHeight - 1 - static_cast<int>(std::floor(p.y)));
            };
            const std::pair<int, int> pixel = pixelOf(hand->TransformPoint(Vector3(0.0f, -0.05f, 0.0f)));
            GameObject* hit = drawer.ObjectAt(pixel.first, pixel.second);
            // The hand shows the arm's stand-in piece or the batting glove the dressing put on it.
            const auto worn = [&](GameObject* part, const char* slot) {
                Transform* container = model->transform()->Find(slot);
                return part && container && part->transform()->IsChildOf(container);
            };
            const bool arm = hit && (hit->transform()->IsChildOf(PlayerBones::Find(model, PlayerBones::eLowerArmR)) ||
                                     hit->transform()->IsChildOf(PlayerBones::Find(model, PlayerBones::eLowerArmL)) ||
                                     worn(hit, "eAE_GLOVE") || worn(hit, "eAE_HAND"));
            // The bat's barrel, 0.6 m from the grip along the shipped bat's line in the gripping hand
            // (down and back in the hand's standing frame).
            Transform* grip = PlayerBones::FindDummy(model, PlayerBones::eBatR);
            if (!grip || !model->transform()->Find("eAE_BAT")) return "the batter has no bat";
            const std::pair<int, int> barrel = pixelOf(grip->TransformPoint(PlayerBones::kBatLine * 0.6f));
            GameObject* batHit = drawer.ObjectAt(barrel.first, barrel.second);
            if (worn(batHit, "eAE_BAT")) batHit = model->transform()->Find("eAE_BAT")->gameObject();
            frames.push_back({motion, pixel, barrel, arm ? "an arm" : hit ? hit->name() : "nothing",
                              batHit ? batHit->name() : "nothing"});
        }
        return frames.size() == 2 ? "" : "no swing in the match";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.shows, "an arm") << f.motion << " at (" << f.hand.first << ", " << f.hand.second << ")";
        EXPECT_EQ(f.batShows, "eAE_BAT") << f.motion << " at (" << f.bat.first << ", " << f.bat.second << ")";
    }
    for (auto [a, b, what] : {std::tuple(frames[0].hand, frames[1].hand, "the hand"),
                              std::tuple(frames[0].bat, frames[1].bat, "the bat")}) {
        const int dx = b.first - a.first, dy = b.second - a.second;
        EXPECT_GT(dx * dx + dy * dy, 40 * 40) << what << " moved by (" << dx << ", " << dy << ") pixels";
    }
}

TEST_F(WindowMatchTest, ThePitchersHeldBallRidesInHisPosedHand) {
    // Every drawn step the pitcher holds the ball, it is in his throwing hand's palm; over his
    // wind-up the hand, and the ball with it, travel.
    int held = 0;
    float travel = 0.0f;
    Vector3 first;
    const std::string failure = WithMatch(kSeed, true, [&](app::WindowMatch& match) -> std::string {
        for (int step = 0; step < 3000 && held < 40; ++step) {
            if (!match.Step()) return "the match ended before a pitch";
            const TBAEPlayInfo* play = match.SIM().MODE() ? match.SIM().MODE()->TPLAY_INFO() : nullptr;
            const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
            const TBAEPlayer* pitcher = defense ? defense->GetDefenceLineup(DEFENSE_ROLE::eDR_PITCHER) : nullptr;
            TBAEObject* body = pitcher ? pitcher->POBJECT() : nullptr;
            GameObject* model = body ? body->OBJECT() : nullptr;
            BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
            auto* ball = balls ? dynamic_cast<Component*>(balls->GetBallObject()) : nullptr;
            if (!model || !ball || !ball->transform()->IsChildOf(model->transform())) continue;
            const bool left = pitcher->PLAYER_CARD() && pitcher->PLAYER_CARD()->IS_LEFT_DEFENDER();
            Transform* palm = PlayerBones::FindDummy(model, left ? PlayerBones::eBallL : PlayerBones::eBallR);
            if (!palm) return "the pitcher has no palm dummy";
            if (!ball->transform()->IsChildOf(palm)) return "the held ball is not in the pitcher's palm";
            const Vector3 at = ball->transform()->position();
            if (Vector3::Distance(at, palm->position()) > 0.05f) return "the held ball is away from the palm";
            if (held++ == 0) first = at;
            travel = std::max(travel, Vector3::Distance(at, first));
        }
        return held > 0 ? "" : "the pitcher never held the ball";
    });
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_GT(travel, 0.3f) << "the ball stayed where the hand began over " << held << " held steps";
}

}  // namespace
}  // namespace ballpark::test
