#pragma once
// The base of the scene behaviours that receive the client's input and play notifications: the scene
// root and the developer tool and sample scenes. The play manager is the one registered in
// R27_GLOBAL::TPLAY_MANAGER() and TINFO::PMANAGER(); widgets, sticks, list fillers, the match state
// machine and the timeline players call it without knowing which scene runs.
//
// Every handler is abstract: a derived behaviour implements all ten.
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "foundation/ZONESTICK_TYPE.h"

namespace ballpark {

class BehaviourExt : public Behaviour {
public:
    // A button (BTC_TYPE id) was clicked.
    virtual void OnClick(int32_t iButton) = 0;
    // A button that carries a value was clicked.
    virtual void OnClick(int32_t iButton, int32_t iValue) = 0;
    // A toggle changed.
    virtual void OnValueChange(int32_t iControl, bool bOn) = 0;
    // A list item was clicked (its index).
    virtual void OnValueChange(int32_t iControl, int32_t iValue) = 0;
    // A slider moved.
    virtual void OnValueChange(int32_t iControl, float fValue) = 0;
    // A text input changed.
    virtual void OnValueChange(int32_t iControl, const std::string& text) = 0;
    // The match state machine entered a state (TMATCHPLAYER_STATE).
    virtual void OnEnterModule(int32_t eState) = 0;
    // A play event (PLAY_EVENT) with the timeline object concerned, or none (an empty value).
    virtual void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) = 0;
    // A touch stick moved.
    virtual void OnStickChange(ZONESTICK_TYPE eStickType, const Vector2& v2Pos) = 0;
    // A touch stick was touched down or released.
    virtual void OnStickDownUPChange(ZONESTICK_TYPE eStickType, bool bDown) = 0;

protected:
    BehaviourExt() = default;
    BehaviourExt(const BehaviourExt&) = default;
};

}  // namespace ballpark
