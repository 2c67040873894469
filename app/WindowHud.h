#pragma once
// WindowHud: what the window's match shows of the stadium's electronic scoreboard, on a canvas of its
// own over the in-game screen, and when the in-game screen's batter and pitcher card goes.
//
//   - the line score at the top left: each team's runs, hits and errors (R H E), as the stadium's
//     board counts them;
//   - under it the batter's and the pitcher's lines of the day, as the board shows them: the batter's
//     name, his hits and at-bats today and his average; the pitcher's name and his earned-run average;
//   - the in-game screen's player card (the batter's or the pitcher's, shown as he comes up) fades
//     out once it has shown for kCardSeconds of match time, so it does not hide the pitch;
//   - while the in-game screen's runner board shows (at the same top left, during a play), both
//     panels stand below it, so neither covers the other's texts.
//
// The stadium's board is a canvas in the 3D scene that the window does not draw; the HUD copies its
// texts each step. Both panels stand on translucent strips, so the field stays in sight under them.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
}

namespace ballpark {
class TBAEPlayInfo;
class TPU_EScoreBoard;
class TPU_IGPlayerInfo;
class TPUIManager;
}  // namespace ballpark

namespace ballpark::app {

class WindowHud {
public:
    // Match seconds the batter's or pitcher's card shows before it fades.
    static constexpr float kCardSeconds = 2.0f;

    WindowHud() = default;
    ~WindowHud();
    WindowHud(const WindowHud&) = delete;
    WindowHud& operator=(const WindowHud&) = delete;

    void Build();
    // One match step of `seconds`: the team names from the play state and the texts from the stadium's
    // board (either none before the match has it), and the in-game screen's card timed (on the AI
    // match's screen of `ui`, or the real-time match's while that one shows).
    void Step(const TBAEPlayInfo* play, const TPU_EScoreBoard* board, TPUIManager* ui, float seconds);

    // What shows, for the run's report and the tests: a team's R, H or E ('R', 'H', 'E'; 0 away, 1
    // home), a team's name, and the batter's and the pitcher's line.
    std::string RECORD(int team, char column) const;
    std::string TEAM(int team) const;
    std::string BATTER_LINE() const;
    std::string PITCHER_LINE() const;

    // The batter's line from the board's texts: "AB  name  hits/at-bats today  average"; empty
    // without a name.
    static std::string BatterLine(const std::string& name, const std::string& today, const std::string& average);
    // The pitcher's line: "P  name  ERA era"; empty without a name.
    static std::string PitcherLine(const std::string& name, const std::string& era);

private:
    void CopyBoard(const TPU_EScoreBoard& board);
    void TimeCard(TPU_IGPlayerInfo* info, Transform* screen, float seconds);
    void KeepClearOfRunnerBoard(Transform* screen);

    Ref<GameObject> m_Root;
    Ref<GameObject> m_Players;
    Ref<GameObject> m_Panels;  // the line score and the players' lines, moved as one
    float m_fPanelsTop = 0.0f;
    Ref<engine::Text> m_Team[2];
    Ref<engine::Text> m_Record[2][3];  // R, H, E by team
    Ref<engine::Text> m_Batter;
    Ref<engine::Text> m_Pitcher;
    float m_fCardShown = 0.0f;   // match seconds the card has shown
    bool m_bCardFading = false;  // the card was told to fade this showing
};

}  // namespace ballpark::app
