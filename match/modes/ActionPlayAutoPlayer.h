#pragma once
// ActionPlayAutoPlayer: the user's side of an action-play match (the AI match, the simulated match)
// when no one holds the controls (the headless client, the tests). Once per frame, after the match
// has stepped, it makes the calls the in-game UI would make for the user and touches the in-game
// screen's touch sticks as a finger would (ScreenStick::Touch, through the event system), so the
// sticks tell the scene host themselves; a match played with no screen showing the stick gets the
// stick's calls from it directly. It chooses as the computer side chooses:
//
//   - fielding: in the turn preparation it picks the pitch the computer pitcher would pick (the
//     pitch-type button), aims where he would aim and releases the pitching stick; in the wait for
//     the user's control it throws to the base the lead runner heads for, as a fielder holding the
//     ball would;
//   - batting: in the turn preparation it presses ready; while the pitch flies it takes or swings
//     as the computer batter decides, and swings once the ball is past the batter's hit timing,
//     with the contact stick at the computer batter's predicted contact point; in the wait for the
//     user's control it sends every running runner back, as runners do once the ball is held.
//   - batting practice: it presses the ready button when the practice input offers it and takes or
//     swings at each pitch as when batting; the set's end waits on the practice screen's result
//     popup and select menu, which the user (or the job) answers.
//
// In a match against the substitute it plays the user's side by the substitute's own rules
// (QRB9_AI at the match's levels): its pitch type, aim, swing or take, timing and contact cursor.
//
// In the two tutorials it presses what each tutorial panel offers at each step of the script
// (ActionPlayAutoPlayerTutorial.cpp): the step buttons, the pitch type, the camera toggle, the release
// of the pitching stick, a swing at every pitch, and the game-end page's confirm.
//
// Its draws are those of the computer side's decisions, from the process's seeded random source, so
// a seed gives one match.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "tables/QRB9_ATATCK_AI_TYPE.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

class BehaviourExt;
class PlayerCard;
class TBAEPlayInfo;
class TMatch;
class TMatchPlayQRB9AIPlay;
class TMatchPlayQRB9TUTPlay;
class TMatchPlayQRB9PracticePlay;

class ActionPlayAutoPlayer {
public:
    ActionPlayAutoPlayer() = default;

    // Acts for the user in the match's current state, through the scene host's button and stick
    // calls (as the UI and the touch sticks reach it); nothing for a match of another mode.
    void Update(BehaviourExt& host, TMatch& match);

    // The next Update acts as on the first step of the current state (the user left it to the
    // auto-player after a wait).
    void Resume() { m_eLastState = TMATCHPLAYER_STATE::eTPS_NONE; }

    // What it did last (for a trace): the last button pressed, the last stick released.
    int32_t LAST_BUTTON() const { return m_LastButton; }
    int32_t LAST_STICK() const { return m_LastStick; }

private:
    // The fielding side's strategy turn (on its first frame) and pitch aim (on every frame until the
    // pitch is released).
    void Field(BehaviourExt& host, TMatchPlayQRB9AIPlay& mode, TMATCHPLAYER_STATE eState, bool bFresh);
    void Bat(BehaviourExt& host, TMatchPlayQRB9AIPlay& mode, TMATCHPLAYER_STATE eState, bool bFresh);
    // The strategy turn at bat: the lead, the steal toggles and a bunt, drawn as the computer's side
    // draws them, then the button that starts the pitch.
    void BatStrategy(BehaviourExt& host, TBAEPlayInfo& play);
    // A bunt's part of the pitch flight; false when the batter is not squared to bunt.
    bool BuntAtPitch(BehaviourExt& host, TBAEPlayInfo& play, bool bFresh);
    // The swing decision while the pitch flies, and the swing once the ball reaches the batter; with
    // the levels, by the substitute's rules.
    void SwingAtPitch(BehaviourExt& host, TBAEPlayInfo& play, const uint8_t* aiLevel = nullptr, const uint8_t* leagueLevel = nullptr);
    // The pitch type and aim against the substitute, by its rules at its level.
    void FieldAsSubstitute(BehaviourExt& host, TBAEPlayInfo& play, TMATCHPLAYER_STATE eState, uint8_t aiLevel, bool bFresh);
    // The pitch stick held at the aim until the timing ring shows the release grade drawn for the
    // pitch, as a finger times it: HoldPitch on the aim's first frame, ReleaseHeldPitch on each frame
    // of the aim, which releases the stick once the ring's scale grades as drawn, at once where no
    // ring runs, and at the latest after two of its cycles.
    void HoldPitch(const Vector2& v2Aim, PITCHER_RELEASE eGrade);
    void ReleaseHeldPitch(BehaviourExt& host);
    // The stick whose drags send that kind, moved to (x, y) of the zone (metres; y from the ground)
    // and released.
    void Stick(BehaviourExt& host, int32_t eStick, float x, float y);
    void Practice(BehaviourExt& host, TMatchPlayQRB9PracticePlay& mode, TMATCHPLAYER_STATE eState, bool bFresh);
    void Click(BehaviourExt& host, int32_t iButton);
    // The pitch-type button of the pitch in that slot of the pitcher's style.
    void ClickPitchType(BehaviourExt& host, const PlayerCard& pitcher, int32_t slot);
    // The tutorial's presses; true when the state was one of the script's.
    bool Tutorial(BehaviourExt& host, TMatchPlayQRB9TUTPlay& mode, TMATCHPLAYER_STATE eState, bool bFresh);
    // The command of the user-control wait: the throw when fielding, the runners' when batting.
    void UserControl(BehaviourExt& host, TBAEPlayInfo& play);

    TMATCHPLAYER_STATE m_eLastState = TMATCHPLAYER_STATE::eTPS_NONE;
    int32_t m_BallSlot = 0;
    // The pitch held at its aim until its release: the point, the grade drawn, the frames held.
    bool m_bPitchHeld = false;
    Vector2 m_v2PitchAim;
    PITCHER_RELEASE m_ePitchRelease = PITCHER_RELEASE::ePR_NICE;
    int32_t m_PitchHeldFrames = 0;
    // The swing decision for the pitch in flight: 0 undecided, 1 take, 2 swing, 3 swung.
    int32_t m_Swing = 0;
    // The bunt kind of the pitch at bat (eQAAT_NONE for none).
    QRB9_ATATCK_AI_TYPE m_Bunt = QRB9_ATATCK_AI_TYPE::eQAAT_NONE;
    int32_t m_LastButton = 0;
    int32_t m_LastStick = 0;
};

}  // namespace ballpark
