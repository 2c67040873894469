#pragma once
// WindowOverlay: what the window adds over the in-game screen while the user holds the controls, on
// a canvas of its own drawn after every other:
//
//   - the prompt: one line at the bottom of the picture saying what the match waits for in a state
//     that waits for the user (the ready button at bat, the pitch type and the aim on the mound, the
//     throw or the runners after a play) and what the hit stick does while the pitch comes; with a
//     prompt wait, the seconds left before the match plays on by itself;
//   - the help (F1 shows and hides it): the controls, the pointer's and the keys'.
//
// Both stand on translucent strips, so the field stays in sight under them.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace engine {
class Text;
}

namespace ballpark::app {

class SimulatedMatch;

class WindowOverlay {
public:
    WindowOverlay() = default;
    ~WindowOverlay();
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    // The canvas and its two panels, the help hidden.
    void Build();
    // The prompt for the match as it stands now.
    void Update(const SimulatedMatch& match);
    void ToggleHelp();
    bool HELP_SHOWN() const;
    // The prompt on screen, empty when none shows.
    std::string PROMPT() const;

    // The prompt of a state: at bat or in the field, and the seconds left before the match plays on
    // (below 0: no wait). Empty for a state that shows none.
    static std::string PromptText(TMATCHPLAYER_STATE eState, bool bUserBats, float fSecondsLeft);
    // The help's lines, the controls one a line.
    static std::string HelpText();

private:
    Ref<GameObject> m_Root;
    Ref<GameObject> m_PromptStrip;
    Ref<engine::Text> m_Prompt;
    Ref<GameObject> m_Help;
};

}  // namespace ballpark::app
