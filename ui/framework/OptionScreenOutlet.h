#pragma once
// The options screen's answers to the publisher adapter, which the UI manager passes on when the
// screen exists (the screen's class lives above this layer).
#include <cstdint>

namespace ballpark {

class OptionScreenOutlet {
public:
    virtual ~OptionScreenOutlet() = default;
    // A Facebook sign-in failed, or a logout followed one: the toggle follows the login type.
    virtual void UpdateFBLogin() = 0;
    // The user cancelled a sign-in.
    virtual void onLoginCancel() = 0;
    // The push (kind 0) or night-push (kind 1) state changed.
    virtual void GamePotPushSuccess(int32_t kind) = 0;
};

}  // namespace ballpark
