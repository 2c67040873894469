#pragma once
// Toggle: an on/off control. A left click or a submit while interactable flips it; setting isOn from
// code changes it the same way. Every change of the value raises onValueChanged with the new value
// (SetIsOnWithoutNotify changes it silently). The checkmark graphic, when set, is shown while on.
//
// ToggleGroup: at most one of its toggles on. A toggle joins the group it names while it is enabled
// on an active object. Turning a member on turns the others off (each reporting its change); with
// allowSwitchOff false, a click on the member that is on leaves it on (code may still turn it off).
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;

    bool isOn() const { return m_isOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UIEvent<bool>& onValueChanged() { return m_onValueChanged; }

    ToggleGroup* group() const { return m_group.get(); }
    void group(ToggleGroup* value);
    Graphic* graphic() const { return m_graphic.get(); }
    void graphic(Graphic* value);

    void OnPointerClick(PointerEventData& eventData) override {
        if (eventData.button == PointerEventData::InputButton::Left) InternalToggle();
    }
    void OnSubmit() override { InternalToggle(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    UIEvent<bool> m_onValueChanged;
};

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Cloneable(other), m_allowSwitchOff(other.m_allowSwitchOff) {}

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void allowSwitchOff(bool value) { m_allowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every member but this one off, each reporting when sendCallback is true.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Toggle*> Members() const;
    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
