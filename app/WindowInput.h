#pragma once
// WindowInput: the window's mouse, touches and keys as the interface takes them.
//
// Attach gives the scene's event system (made when there is none) the module that hands it the
// window's pointer (engine/input), and every canvas of the scene its raycaster, so a click or a
// drag reaches the controls of the screens: the
// buttons, and the in-game screens' touch sticks (the pitch-position group's pitch stick while a
// pitch is aimed, the manual-hit group's hit stick while the pitch comes, the bunt group's stick),
// which tell the scene host what they send. The in-game screen shows each control only in the match
// states that take it, so the pointer reaches only those.
//
// Press is a key's button: the keys stand for the in-game screen's buttons, so a key presses its
// button only while the screen shows that button, interactable, in the way a click on it would;
// in any other state the key does nothing. The few commands the screen has no button for (the
// runners' and the fielders' commands) go to the scene host, whose mode takes them only in the
// states its button tables name and ignores them in the others.
#include <string>
#include <utility>
#include <vector>

#include "foundation/BTC_TYPE.h"

namespace ballpark {
class QRB_9Zavedud;
}

namespace ballpark::app {

class WindowInput {
public:
    static void Attach();

    // The keys (SDL key names) and the buttons each stands for, the first one shown taken.
    struct Key {
        std::string name;
        std::vector<BTC_TYPE> buttons;
        std::string does;  // what it does, for the help
    };
    static const std::vector<Key>& Keys();
    // Presses the key's button (by SDL key name) when one is taken now; true when it was.
    static bool Press(QRB_9Zavedud& host, const std::string& key);
    // Whether a button of that id shows, interactable, on the current in-game screen; pressed when
    // `press` is set.
    static bool ShownButton(BTC_TYPE eButton, bool press);
};

}  // namespace ballpark::app
