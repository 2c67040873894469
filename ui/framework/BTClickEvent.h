#pragma once
// The control bindings of the UI templates. A binding names a control id (BTC_TYPE) as text; when
// its object starts it finds the control next to it and reports every press or change as
// (id[, value]) to its handler, the play manager unless the template sets one:
//
// | control                          | BTEventValue below 0              | BTEventValue 0 or more      |
// |----------------------------------|-----------------------------------|-----------------------------|
// | Button clicked                   | OnClick(id)                       | OnClick(id, BTEventValue)   |
// | Toggle changed (on or off)       | OnValueChange(id, isOn)           | OnValueChange(id, BTEventValue) |
// | P_ToggleObject / AddObject       | OnValueChange(id, TValue), all cleared OnValueChange(id, -1) |
// | P_ToggleMaxValue / MultiObject   | OnValueChange(id, TValue)                                       |
// | Slider changed                   | OnValueChange(id, value as float)                               |
// | InputField edited (each edit)    | OnValueChange(id, whole text)                                   |
//
// Only the first control found, in the order of the table, is bound. Values are read when the
// listener runs. Controls under a canvas group that is not interactable take no input, so they
// neither fire nor report (changes made by code still report).
//
// A control name that is not a BTC_TYPE name (nor a number) is an error naming it:
// ParseControlId (foundation/BTC_TYPE.h) throws UnknownControlError, which the template settings reader lets out as a load
// error; a binding whose name is set by code to such a text logs the error at start and stays
// unbound, so it never reports an id it was not given. An empty name keeps the stored id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/P_ToggleObject.h"

namespace ballpark {

#define ENUM_TYPE BTCLICK_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/BTCLICK_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// Parses a binding's control name at start: true with the id, or false with the error logged
// (naming the text and the object) for a name that is no control id. An empty name keeps the id.
bool ParseControlAtStart(const std::string& text, const Component& binding, BTC_TYPE& id);
// The same for a list's control, which must be one of the list's own ids: another id (a template
// that would make a row send another screen's request) is logged and leaves the id as it was.
bool ParseListControlAtStart(const std::string& text, const Component& binding, const std::vector<BTC_TYPE>& allowed,
                             BTC_TYPE& id);

class BTClickEvent : public Cloneable<BTClickEvent> {
public:
    BTClickEvent() = default;

    std::string BTEventString;
    int32_t BTEventValue = -1;
    Ref<BehaviourExt> Handler;
    BTC_TYPE eBType = BTC_TYPE::eBTC_NONE;
    Ref<engine::Button> m_Button;
    Ref<engine::Toggle> m_Toggle;
    Ref<P_ToggleObject> m_PToggleO;
    Ref<P_ToggleAddObject> m_PToggleA;
    Ref<P_ToggleMaxValue> m_PToggleM;
    Ref<P_ToggleMultiObject> m_PToggleMLT;
    Ref<engine::Slider> m_Slider;
    Ref<engine::InputField> m_Input;

    void Awake() override { useGUILayout(false); }
    // The binding.
    void Start() override;
    // The bound control is interactable again.
    void OnEnable() override;

private:
    bool m_bBound = false;
};

// Reports OnClick(id) when the pointer goes down on (eBT_POINTER_DOWN) or is lifted from
// (eBT_POINTER_UP, wherever it is then) an interactable control of its object.
class BTEvent : public Cloneable<BTEvent>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    BTEvent() = default;

    BTCLICK_TYPE ClickType = BTCLICK_TYPE::eBT_POINTER_UP;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE eBType = BTC_TYPE::eBTC_NONE;
    Ref<engine::Button> m_Button;
    Ref<engine::Toggle> m_Toggle;
    Ref<P_ToggleObject> m_pToggleO;
    Ref<P_ToggleMaxValue> m_pToggleM;
    Ref<P_ToggleAddObject> m_pToggleA;

    void Awake() override { useGUILayout(false); }
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Report(BTCLICK_TYPE edge);
    bool m_bBound = false;
};

// The sample scenes' binding: reports a number (level) instead of a control id to the play manager.
class BTClick3 : public Cloneable<BTClick3> {
public:
    BTClick3() = default;

    int32_t level = 0;
    Ref<engine::Button> m_Button;
    Ref<engine::Toggle> m_Toggle;
    Ref<P_ToggleObject> m_PToggleO;

    void Awake() override { useGUILayout(false); }
    void Start() override;
    void OnEnable() override;
};

// A graphic that draws nothing but takes touches over its rectangle (an invisible touch area that
// catches or blocks presses).
class EmptyClicker : public Cloneable<EmptyClicker, engine::Graphic> {
public:
    EmptyClicker() = default;
};

}  // namespace ballpark
