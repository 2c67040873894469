/*
 * Keeps a toggle's value, its group and its checkmark in step. Input and code both change the
 * value through Set, which tells the group, updates the graphic and then raises the event. The
 * group answers by calling Set(false) on its other members, and since only turning on notifies the
 * group, this does not loop back.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::group(ToggleGroup* value) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group = value;
    // A toggle that is not active only remembers the group; OnEnable registers it later.
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (m_isOn) value->NotifyToggleOn(this);
    }
}

void Toggle::graphic(Graphic* value) {
    m_graphic = value;
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        // A toggle that is already on when enabled wins over the member that was on.
        if (m_isOn) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    // m_group is kept, so enabling the toggle again rejoins the same group.
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    if (m_isOn == value) return;
    // Stored before the group is told, so listeners of the members being turned off already see
    // this one on. Their events come before this toggle's own.
    m_isOn = value;
    ToggleGroup* g = m_group.get();
    if (g && value && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::InternalToggle() {
    if (!IsInteractable()) return;
    ToggleGroup* g = m_group.get();
    if (m_isOn && g && isActiveAndEnabled() && !g->allowSwitchOff()) return;
    isOn(!m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.get()) g->enabled(m_isOn);
}

// A fresh list of the members still alive. Set can run listeners that register or unregister
// toggles, so callers loop over this copy, not m_Toggles.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_Toggles)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const Ref<Toggle>& t : m_Toggles)
        if (t.get() == toggle) return;
    m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(m_Toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Members())
        if (t != toggle) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

// Does not consult allowSwitchOff, which limits only InternalToggle.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : Members()) t->Set(false, sendCallback);
}

}  // namespace engine
