#pragma once
// The screens' multi-state toggles. A P_ToggleObject's value n shows object n of its list and hides
// the others; a click (left button) or submit on an active, interactable toggle moves it to the
// next value, back to 0 after the last object, and reports the new value. Toggles of one group are
// exclusive: at most one member has a value above 0, and a member that leaves the last value above
// 0 reports "all cleared" (-1).
//
//     toggle->onValueChanged.AddListener([](int32_t v) { ... });
//     toggle->Set(2, true);        // shows object 2, clears the other members of its group
//
// Variants: P_ToggleAddObject (its own group kind, optionally joined by code: RegistToGroup),
// P_ToggleMultiObject (two object lists, no group), P_ToggleMaxValue (no objects: a value below a
// limit). PTOGGLE_GROUP5 / PTOGGLE_GROUP10 set one value among a fixed set of toggles, TOGGLE_GROUP2
// to TOGGLE_GROUP10 switch one toolkit toggle of a set on, and ToggleImage shows one of two sprites.
// A value outside the object list shows none of the objects. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE P_TOGGLE_VALUE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/P_TOGGLE_VALUE.def"
#include "engine/enum/EnumDefine.inc"

// The control part of the toggles: a selectable control (interactable through its flag and the
// canvas groups above it) pressed by a left click or a submit while interactable.
class P_ToggleControl : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit() override;

    void Awake() override { useGUILayout(false); }

protected:
    P_ToggleControl() = default;
    P_ToggleControl(const P_ToggleControl&) = default;
    virtual void Press() = 0;
};

// Shows object `value` of the list and hides every other (an index outside shows none).
void ShowToggleObject(const std::vector<Ref<GameObject>>& objects, int32_t value);

// The group of a toggle kind: at most one member above 0.
template <class Member>
class P_ToggleGroupOf : public Behaviour {
public:
    std::vector<Ref<Member>> m_ToggoleList;

    // Appends the member (a member added twice is held twice; it is the same toggle either way).
    void AddToggleObject(Member* member) { m_ToggoleList.push_back(member); }
    // After a member's value changed: a member above 0 clears every other member that is 1 or
    // more (with notification); a member at 0 that leaves none above 0 reports all cleared.
    void SetToggle(Member* member);

protected:
    P_ToggleGroupOf() = default;
    P_ToggleGroupOf(const P_ToggleGroupOf&) = default;
};

// A toggle with one object list and a group.
template <class Self, class Group>
class P_ToggleListed : public Cloneable<Self, P_ToggleControl> {
public:
    engine::UIEvent<int32_t> onValueChanged;
    engine::UIEvent<int32_t> onAllCleared;
    Ref<Group> m_ToggleGroup;
    int32_t m_ToggleValue = 0;
    std::vector<Ref<GameObject>> m_ObjectList;

    int32_t TValue() const { return m_ToggleValue; }
    void TValue(int32_t value) {
        if (value != m_ToggleValue) Set(value, true);
    }
    void Set(int32_t value) { Set(value, true); }
    // Nothing when the value is the current one; else shows its object, lets the group clear the
    // others and, with notify, reports the value.
    void Set(int32_t value, bool notify) {
        if (value == m_ToggleValue) return;
        m_ToggleValue = value;
        SetObject(value);
        if (Group* group = m_ToggleGroup.get()) group->SetToggle(static_cast<Self*>(this));
        if (notify) onValueChanged.Invoke(value);
    }
    void SetObject(int32_t value) { ShowToggleObject(m_ObjectList, value); }
    // Adds 1 to the value, showing and reporting nothing.
    void ToggleValeu() { ++m_ToggleValue; }
    void SendNotSelect() { onAllCleared.Invoke(static_cast<int32_t>(P_TOGGLE_VALUE::ePTV_ALL_NOT_SELECT)); }

    void OnEnable() override { SetObject(m_ToggleValue); }
    void OnDisable() override { SetObject(m_ToggleValue); }

protected:
    P_ToggleListed() = default;
    P_ToggleListed(const P_ToggleListed&) = default;
    void JoinGroup() {
        if (Group* group = m_ToggleGroup.get()) group->AddToggleObject(static_cast<Self*>(this));
    }
    void Press() override {
        int32_t next = m_ToggleValue + 1;
        if (next >= static_cast<int32_t>(m_ObjectList.size())) next = 0;
        if (next != m_ToggleValue) Set(next, true);
    }
};

class P_ToggleObject;
class P_ToggleAddObject;

class P_ToggleGroup : public Cloneable<P_ToggleGroup, P_ToggleGroupOf<P_ToggleObject>> {
public:
    P_ToggleGroup() = default;
};

class P_ToggleAddGroup : public Cloneable<P_ToggleAddGroup, P_ToggleGroupOf<P_ToggleAddObject>> {
public:
    P_ToggleAddGroup() = default;
};

class P_ToggleObject : public P_ToggleListed<P_ToggleObject, P_ToggleGroup> {
public:
    P_ToggleObject() = default;
    // Shows the object of its value and joins its group.
    void Start() override;
};

class P_ToggleAddObject : public P_ToggleListed<P_ToggleAddObject, P_ToggleAddGroup> {
public:
    P_ToggleAddObject() = default;

    bool m_ManualGroupRegist = false;

    // Shows the object of its value and joins its group unless it is registered by code.
    void Start() override;
    // For a manually registered toggle: joins its group; logs "토글그룹 = null" without one.
    void RegistToGroup();
};

// Value n shows object n of both lists; no group.
class P_ToggleMultiObject : public Cloneable<P_ToggleMultiObject, P_ToggleControl> {
public:
    P_ToggleMultiObject() = default;

    engine::UIEvent<int32_t> onValueChanged;
    engine::UIEvent<int32_t> onAllCleared;
    int32_t m_ToggleValue = 0;
    std::vector<Ref<GameObject>> m_FObjectList;
    std::vector<Ref<GameObject>> m_SObjectList;

    int32_t TValue() const { return m_ToggleValue; }
    void TValue(int32_t value) {
        if (value != m_ToggleValue) Set(value, true);
    }
    void Set(int32_t value) { Set(value, true); }
    void Set(int32_t value, bool notify);
    void SetObject(int32_t value);
    void ToggleValeu() { ++m_ToggleValue; }
    void SendNotSelect() { onAllCleared.Invoke(static_cast<int32_t>(P_TOGGLE_VALUE::ePTV_ALL_NOT_SELECT)); }

    void Start() override { SetObject(m_ToggleValue); }
    void OnEnable() override { SetObject(m_ToggleValue); }
    void OnDisable() override { SetObject(m_ToggleValue); }

protected:
    void Press() override;
};

// A value that cycles below a limit; no objects, no group.
class P_ToggleMaxValue : public Cloneable<P_ToggleMaxValue, P_ToggleControl> {
public:
    P_ToggleMaxValue() = default;

    Ref<engine::Graphic> graphic;
    engine::UIEvent<int32_t> onValueChanged;
    int32_t m_ToggleValue = 0;
    P_TOGGLE_VALUE m_eMaxValue = P_TOGGLE_VALUE::ePTV_OFF;

    int32_t TValue() const { return m_ToggleValue; }
    void TValue(int32_t value) {
        if (value != m_ToggleValue) Set(value, true);
    }
    P_TOGGLE_VALUE MValue() const { return m_eMaxValue; }
    void MValue(P_TOGGLE_VALUE value) { m_eMaxValue = value; }
    // Stores the value and, with notify, reports it.
    void Set(int32_t value, bool notify);

protected:
    void Press() override;
};

// A fixed set of toggles of which one carries a value: SetValue(index, value) gives toggle
// index + 1 (toggleN counts from 1) the value and every other toggle 0.
template <std::size_t N>
class PTOGGLE_GROUP {
public:
    std::array<Ref<P_ToggleObject>, N> toggles{};

    P_ToggleObject* toggle(std::size_t number) const { return number >= 1 && number <= N ? toggles[number - 1].get() : nullptr; }
    void SetValue(int32_t index, uint8_t value) {
        for (std::size_t i = 0; i < N; ++i)
            if (P_ToggleObject* t = toggles[i].get()) t->TValue(static_cast<int32_t>(i) == index ? value : 0);
    }
    void SelectClear() {
        for (const Ref<P_ToggleObject>& t : toggles)
            if (t) t->TValue(0);
    }
};
using PTOGGLE_GROUP5 = PTOGGLE_GROUP<5>;
using PTOGGLE_GROUP10 = PTOGGLE_GROUP<10>;

// A fixed set of toolkit toggles: SetValue(index) turns toggle index + 1 on and then every other
// toggle off; an index outside the set changes nothing.
template <std::size_t N>
class TOGGLE_GROUP {
public:
    std::array<Ref<engine::Toggle>, N> toggles{};

    engine::Toggle* toggle(std::size_t number) const { return number >= 1 && number <= N ? toggles[number - 1].get() : nullptr; }
    void SetValue(uint8_t index) {
        if (index >= N) return;
        if (engine::Toggle* on = toggles[index].get()) on->isOn(true);
        for (std::size_t i = 0; i < N; ++i)
            if (engine::Toggle* t = toggles[i].get(); t && i != index) t->isOn(false);
    }
    // Every toggle off.
    void SelectClear()
        requires(N == 10)
    {
        for (const Ref<engine::Toggle>& t : toggles)
            if (t) t->isOn(false);
    }
};
using TOGGLE_GROUP2 = TOGGLE_GROUP<2>;
using TOGGLE_GROUP3 = TOGGLE_GROUP<3>;
using TOGGLE_GROUP4 = TOGGLE_GROUP<4>;
using TOGGLE_GROUP10 = TOGGLE_GROUP<10>;

// Shows m_On or m_Off in its image (the object's own when not set), as a member's on-line state.
class ToggleImage : public Cloneable<ToggleImage> {
public:
    ToggleImage() = default;

    std::shared_ptr<engine::Sprite> m_On;
    std::shared_ptr<engine::Sprite> m_Off;
    Ref<engine::Image> m_Image;
    bool m_bOn = true;

    void Set(bool bOn);
    void Toggle() { Set(!m_bOn); }
    void On() { Set(true); }
    void Off() { Set(false); }
};

template <class Member>
void P_ToggleGroupOf<Member>::SetToggle(Member* member) {
    if (member->TValue() > 0) {
        // A copy: clearing a member runs this again for it.
        const std::vector<Ref<Member>> members = m_ToggoleList;
        for (const Ref<Member>& other : members)
            if (other && other.get() != member && other->TValue() >= 1) other->Set(0, true);
        return;
    }
    for (const Ref<Member>& other : m_ToggoleList)
        if (other && other->TValue() > 0) return;
    member->SendNotSelect();
}

}  // namespace ballpark
