#pragma once
// WindowInput: the window's mouse and touches as the interface takes them. Attach gives the scene's
// event system (made when there is none) the module that hands it the window's pointer
// (engine/input), so a click or a drag reaches the controls of the screens: the buttons, and the
// in-game screens' touch sticks (the pitch-position group's pitch stick while a pitch is aimed, the
// manual-hit group's hit stick while the pitch comes, the bunt group's stick), which tell the scene
// host what they send.
namespace ballpark::app {

class WindowInput {
public:
    static void Attach();
};

}  // namespace ballpark::app
