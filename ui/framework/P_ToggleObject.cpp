/*
 * Turns clicks and submits into value changes: the control checks that it is interactable, then
 * calls the variant's Press, which picks the next value and passes it to Set. Set stores the value
 * before notifying, so listeners already read the new one. Start shows the initial value directly,
 * without notifying.
 */
#include "ui/framework/P_ToggleObject.h"

#include "foundation/LOG_MANAGER.h"

namespace ballpark {

void P_ToggleControl::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button == engine::PointerEventData::InputButton::Left && IsInteractable()) Press();
}

void P_ToggleControl::OnSubmit() {
    if (IsInteractable()) Press();
}

void ShowToggleObject(const std::vector<Ref<GameObject>>& objects, int32_t value) {
    for (const Ref<GameObject>& go : objects)
        if (go && go->activeSelf()) go->SetActive(false);
    if (value < 0 || value >= static_cast<int32_t>(objects.size())) return;
    if (GameObject* shown = objects[static_cast<std::size_t>(value)].get(); shown && !shown->activeSelf())
        shown->SetActive(true);
}

void P_ToggleObject::Start() {
    // Set would return early here, as the value is already the current one.
    SetObject(m_ToggleValue);
    JoinGroup();
}

void P_ToggleAddObject::Start() {
    SetObject(m_ToggleValue);
    if (!m_ManualGroupRegist) JoinGroup();
}

void P_ToggleAddObject::RegistToGroup() {
    // Start has already joined the group in this case; joining again would list the toggle twice.
    if (!m_ManualGroupRegist) return;
    if (!m_ToggleGroup) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "토글그룹 = null " + name());
        return;
    }
    JoinGroup();
}

void P_ToggleMultiObject::Set(int32_t value, bool notify) {
    if (value == m_ToggleValue) return;
    m_ToggleValue = value;
    SetObject(value);
    if (notify) onValueChanged.Invoke(value);
}

void P_ToggleMultiObject::SetObject(int32_t value) {
    if (!m_FObjectList.empty()) ShowToggleObject(m_FObjectList, value);
    if (!m_SObjectList.empty()) ShowToggleObject(m_SObjectList, value);
}

void P_ToggleMultiObject::Press() {
    int32_t next = m_ToggleValue + 1;
    // The first list alone sets the cycle: with three objects, 2 steps to 3 and wraps to 0.
    if (next >= static_cast<int32_t>(m_FObjectList.size())) next = 0;
    if (next != m_ToggleValue) Set(next, true);
}

void P_ToggleMaxValue::Set(int32_t value, bool notify) {
    m_ToggleValue = value;
    if (notify) onValueChanged.Invoke(value);
}

void P_ToggleMaxValue::Press() {
    int32_t next = m_ToggleValue + 1;
    // The limit is exclusive: 3 cycles 0, 1, 2. With limit 1, each press reports 0 again, since
    // Set doesn't compare values.
    if (next >= static_cast<int32_t>(m_eMaxValue)) next = 0;
    Set(next, true);
}

void ToggleImage::Set(bool bOn) {
    m_bOn = bOn;
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (engine::Image* image = m_Image.get()) image->sprite(bOn ? m_On : m_Off);
}

}  // namespace ballpark
