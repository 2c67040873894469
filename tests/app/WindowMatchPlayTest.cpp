// A whole AI match played in a window as a new user plays it (Xvfb with Mesa's software renderer
// under scripts/test.sh), with SDL events pushed onto the window's queue: the keys press ready and
// the pitch types, the mouse holds the hit stick through the pitch and releases it to swing at the
// computed contact time, a finger aims the pitch stick and lifts to pitch. The user bats until his
// first hit, pitches the first bottom half with two pitch types, then leaves the rest to the prompt
// wait, which plays on for him, to the result screen. During one of his pitches the object-id pass
// through the game camera finds the pitcher and the ball. A test that cannot open its window fails
// and says why.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "app/WindowDressing.h"
#include "app/WindowMatch.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/BObject.h"
#include "match/physics/TBParameter.h"
#include "match/physics/ZoneStick.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "support/RegistryFixture.h"
#include "support/app/WindowEvents.h"
#include "support/app/WindowMatchRun.h"
#include "support/TestTempDir.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;

constexpr uint32_t kSeed = 3;
constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The steps a call takes at most to show after the count it calls.
constexpr int kCallSteps = 10;
// Steps a whole match takes at most (well over a long nine innings at the fixed step).
constexpr int kMatchStepLimit = 600000;

// The in-game screen's root.
Transform* InGameRoot() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup* group = ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME) : nullptr;
    return group ? group->ROOT() : nullptr;
}

// The stick at that path under the in-game screen when it is shown, with its middle in window
// pixels (y from the top).
ScreenStick* ShownStick(const std::string& path, int& x, int& y) {
    Transform* root = InGameRoot();
    Transform* t = root ? root->Find(path) : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    WindowMiddle(t, kHeight, x, y);
    return t->gameObject()->GetComponent<ScreenStick>();
}

// The window offset (pixels, y down) that makes the stick send `value`.
void StickOffset(ScreenStick& stick, const Vector2& value, int& dx, int& dy) {
    const Rect b = stick.BACKGROUND()->rect();
    const float ax = stick.m_v2MatchingSize.x == 0.0f ? 0.0f : (stick.m_bConverX ? -value.x : value.x) / stick.m_v2MatchingSize.x;
    const float ay = stick.m_v2MatchingSize.y == 0.0f ? 0.0f : value.y / stick.m_v2MatchingSize.y;
    const Vector3 offset = stick.BACKGROUND()->transform()->TransformVector(Vector3(ax * b.width * 0.5f, ay * b.height * 0.5f, 0.0f));
    dx = static_cast<int>(std::lround(offset.x));
    dy = -static_cast<int>(std::lround(offset.y));
}

void Push(SDL_Event e) { SDL_PushEvent(&e); }

void Key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    Push(e);
    e.type = SDL_KEYUP;
    Push(e);
}

void Mouse(Uint32 type, int x, int y) { Push(MouseEvent(type, x, y)); }

void Finger(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = static_cast<float>(x) / kWidth;
    e.tfinger.y = static_cast<float>(y) / kHeight;
    Push(e);
}

// What the user did and saw over the match.
struct Played {
    std::string failure;
    int readies = 0;
    int swings = 0;
    int userPlateAppearancesToHit = 0;  // the user's plate appearances up to and with his first hit
    std::set<int> pitchTypes;           // the pitch types the user chose
    int userPitches = 0;
    bool pitcherSeen = false, ballSeen = false;
    std::vector<std::string> sightMisses;
    bool resultShown = false;
    bool callBeforePitch = false;        // the umpire's call showed before any pitch
    std::set<std::string> strikeCalls;   // what the call read as the count's strikes went up (the first few)
    int exitCode = -1;
};

// The umpire's call when it shows: its word, or "<hidden>".
std::string ShownCall() {
    Transform* root = InGameRoot();
    Transform* call = root ? root->Find("Judgement/JudgeGroup/Judge/Call") : nullptr;
    if (!call || !call->gameObject()->activeInHierarchy()) return "<hidden>";
    const auto* text = call->gameObject()->GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
}

class WindowMatchPlayTest : public RegistryFixture {};

TEST_F(WindowMatchPlayTest, ANewUserBatsToAHitPitchesAnInningAndReachesTheResultScreen) {
    Played p;
    TestTempDir data("windowplay");
    app::CommandLine cl;
    cl.dataDir = data.str();
    cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    cl.seed = kSeed;
    std::ostringstream out;
    app::RunClient(cl, out, [&](app::ClientSession& session) {
        app::WindowMatch match(session, kSeed, TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);
        app::WindowMatch::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.autoPlay = false;
        options.promptWait = 1.0f;
        std::string why;
        if (!match.Open(options, why)) {
            p.failure = "the window cannot open: " + why;
            return 1;
        }
        if (!match.Start()) {
            p.failure = "the match did not start: " + out.str();
            return 1;
        }
        S last = S::eTPS_NONE;
        bool holding = false;       // the hit stick is held through the pitch
        bool swung = false;         // this pitch's swing is made
        int aimStage = 0;           // the pitch stick: 0 not yet, 1 down, 2 moved, 3 lifted
        bool hit = false;
        bool pitchedInning = false;  // the user's first half-inning in the field is over
        int fieldingInning = -1;
        int userPlateAppearances = 0;
        const TBAEPlayer* lastBatter = nullptr;
        int pitchChoice = 0;
        bool sightTaken = false;
        int hitX = 0, hitY = 0;
        int strikes = 0;
        int callSteps = -1;  // the steps since the count's strikes went up, while its call is awaited
        std::string staleCall;
        bool pitched = false;
        for (int step = 0; step < kMatchStepLimit; ++step) {
            // The play state lives until the game's end; the replay after it has its own.
            TMatch* game = match.SIM().MATCH();
            TMatchPlayQRB9AIPlay* mode = match.SIM().MODE();
            const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
            if (Transform* root = InGameRoot())
                if (Transform* end = root->Find("TPU_GameEnd"); end && end->gameObject()->activeInHierarchy()) p.resultShown = true;
            if (!game || !play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) {
                match.PumpEvents();
                if (!match.Step()) {
                    p.exitCode = match.JOB().Finish();
                    return p.exitCode;
                }
                continue;
            }
            const S state = game->MD_STATE();
            if (state == S::eTPS_ACTION_THROW) pitched = true;
            if (!pitched && ShownCall() != "<hidden>") p.callBeforePitch = true;
            // The call of a first or second strike is read once it has shown: the step the count goes
            // up may still show the last play's call, which the new one replaces within a few steps (a
            // call that never comes is read as the stale one). A third strike's call is the
            // strike-out's, "Out" on a two-strike bunt foul.
            if (play->STRIKE_COUNT() > strikes && play->STRIKE_COUNT() < 3 && p.strikeCalls.size() < 4) {
                callSteps = 0;
                staleCall = ShownCall();
            }
            if (callSteps >= 0 && (ShownCall() != staleCall || ++callSteps > kCallSteps)) {
                p.strikeCalls.insert(ShownCall());
                callSteps = -1;
            }
            strikes = play->STRIKE_COUNT();
            const bool fresh = state != last;
            last = state;
            const bool bats = play->IsMyTeamAttack();
            if (bats && !hit) {
                const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
                if (state == S::eTPS_ACTION_TURN_PREPARE && fresh) {
                    if (batter != lastBatter) ++userPlateAppearances;
                    lastBatter = batter;
                    Key(SDLK_SPACE);
                    ++p.readies;
                    holding = swung = false;
                }
                TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play);
                BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
                const BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
                int x = 0, y = 0;
                ScreenStick* stick = ShownStick("ActionGroup/HITManualGroup/HitStick", x, y);
                if (state == S::eTPS_ACTION_THROW && stick && ball && batter && !swung) {
                    TBAEPlayer* hitter = play->ATTACK_TEAM()->CURR_BATTER();
                    if (!holding) {
                        // The finger goes down on the stick and moves to the predicted contact point.
                        hitter->CalcBatterHitTimming(param);
                        const Vector2 contact = hitter->CalcAIHitPredictPosition(param);
                        int dx = 0, dy = 0;
                        StickOffset(*stick, Vector2(contact.x, contact.y - 0.75f), dx, dy);
                        Mouse(SDL_MOUSEMOTION, x, y);
                        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
                        match.PumpEvents();
                        match.Step();
                        Mouse(SDL_MOUSEMOTION, x + dx, y + dy);
                        hitX = x + dx;
                        hitY = y + dy;
                        holding = true;
                    } else if (hitter->GetHitTiming() - ball->CUR_TIME() < 0.0f) {
                        // Released at the moment the swing reaches contact.
                        Mouse(SDL_MOUSEBUTTONUP, hitX, hitY);
                        swung = true;
                        ++p.swings;
                    }
                }
                if (match.SIM().AWAY().hits > 0 && !hit) {
                    hit = true;
                    p.userPlateAppearancesToHit = userPlateAppearances;
                }
            }
            if (!bats && !pitchedInning) {
                const int inning = static_cast<int>(play->CURR_INNING());
                if (fieldingInning < 0) fieldingInning = inning;
                if (inning != fieldingInning) pitchedInning = true;
            }
            if (!bats && !pitchedInning) {
                if (state == S::eTPS_ACTION_TURN_PREPARE && fresh) {
                    // Two pitch types in turn: keys 1 and 2.
                    Key(pitchChoice++ % 2 == 0 ? SDLK_1 : SDLK_2);
                    aimStage = 0;
                }
                if (state == S::eTPS_ACTION_PTHROW_POS) {
                    if (fresh) p.pitchTypes.insert(TBAEPlayInfo::MATCH_PARAM(play)->BALL_TYPE_ID());
                    int x = 0, y = 0;
                    if (ShownStick("ActionGroup/PITGroup/PitStick", x, y)) {
                        if (aimStage == 0) Finger(SDL_FINGERDOWN, x, y);
                        if (aimStage == 1) Finger(SDL_FINGERMOTION, x + 6, y + 4);
                        if (aimStage == 2) {
                            Finger(SDL_FINGERUP, x + 6, y + 4);
                            ++p.userPitches;
                        }
                        if (aimStage < 3) ++aimStage;
                    }
                }
                // A pitch of his in flight, a third of the way: through the game camera the id
                // pass finds the pitcher and the ball.
                BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
                const BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
                if (!sightTaken && state == S::eTPS_ACTION_THROW && ball && ball->CUR_TIME() > 0.15f) {
                    sightTaken = true;
                    engine::Camera* camera = match.CAMERA();
                    engine::SceneDrawer& drawer = match.DRAWER();
                    drawer.DrawIds(*camera, kWidth, kHeight);
                    auto seen = [&](const Vector3& world, GameObject* owner, const std::string& what) {
                        const Vector3 s = camera->WorldToScreenPoint(world);
                        const int px = static_cast<int>(std::floor(s.x)), py = kHeight - 1 - static_cast<int>(std::floor(s.y));
                        GameObject* at = s.z > 0.0f ? drawer.ObjectAt(px, py) : nullptr;
                        const bool ok = owner && at && at->transform()->IsChildOf(owner->transform());
                        if (!ok)
                            p.sightMisses.push_back(what + " at (" + std::to_string(px) + ", " + std::to_string(py) + ") shows " +
                                                    (at ? at->name() : std::string("nothing")));
                        return ok;
                    };
                    GameObject* pitcher = match.DRESSING().FIGURE(play->DEFENSE_TEAM()->CURR_PITCHER());
                    p.pitcherSeen = seen(FigureChest(pitcher), pitcher, "the pitcher");
                    auto* object = dynamic_cast<engine::Component*>(balls->GetBallObject());
                    p.ballSeen = seen(object ? object->transform()->position() : Vector3(), object ? object->gameObject() : nullptr,
                                      "the ball");
                }
            }
            match.PumpEvents();
            if (!match.Step()) {
                p.exitCode = match.JOB().Finish();
                return p.exitCode;
            }
            if (step % 600 == 0) match.Draw();
        }
        p.failure = "the match did not end within " + std::to_string(kMatchStepLimit) + " steps";
        return 1;
    });
    ASSERT_TRUE(p.failure.empty()) << p.failure << "\n" << out.str();
    EXPECT_GT(p.readies, 0);
    EXPECT_GT(p.swings, 0);
    EXPECT_GE(p.userPlateAppearancesToHit, 1) << "the user never hit";
    EXPECT_LE(p.userPlateAppearancesToHit, 9);
    EXPECT_GE(p.userPitches, 3);
    EXPECT_GE(p.pitchTypes.size(), 2u);
    EXPECT_TRUE(p.pitcherSeen && p.ballSeen);
    for (const std::string& miss : p.sightMisses) ADD_FAILURE() << miss;
    EXPECT_TRUE(p.resultShown);
    EXPECT_FALSE(p.callBeforePitch) << "the umpire's call showed before the first pitch";
    // A strike's count goes up under "Strike"; a foul's, under "Foul".
    EXPECT_EQ(p.strikeCalls.count("Strike"), 1u);
    for (const std::string& call : p.strikeCalls) EXPECT_TRUE(call == "Strike" || call == "Foul") << call;
    EXPECT_EQ(p.exitCode, 0) << out.str();
}

}  // namespace
}  // namespace ballpark::test
