#pragma once
// CanvasGroup: alpha and input settings for an element and everything below it.
// - The drawn alpha of an element is the product of the alphas of the enabled groups on its object
//   and above it, up to and including the first group with ignoreParentGroups.
// - An element takes input only while every enabled group on its object and above it (up to the
//   first with ignoreParentGroups) is interactable: interactable ANDs down the tree. A control below
//   a group that is not interactable neither fires nor reports (engine/ui/EventSystem.h sends it no
//   pointer, drag or submit events, and Selectable::IsInteractable reads false).
// - blocksRaycasts off makes the graphics below the group let pointers through (up to the first group
//   with ignoreParentGroups).
// Disabled groups, and groups on inactive objects, count for nothing. Main thread only.

#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    CanvasGroup() = default;

    float alpha() const { return m_alpha; }
    void alpha(float value);  // clamped to 0..1; NaN reads 0
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void blocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void ignoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // The drawn alpha factor of the groups on the object and above it.
    static float AlphaOf(const GameObject* go);
    // Whether the groups on the object and above it let it take input.
    static bool AllowsInteraction(const GameObject* go);
    // Whether the groups on the object and above it let its graphics take pointer hits.
    static bool AllowsRaycasts(const GameObject* go);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
