#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Calls visit(group) for each enabled group from the object upwards, stopping after a group that
// ignores its parents or when visit returns false.
template <class Visit>
void ForGroupsAbove(const GameObject* go, Visit visit) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::alpha(float value) { m_alpha = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    ForGroupsAbove(go, [&](CanvasGroup* g) {
        a *= g->alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForGroupsAbove(go, [&](CanvasGroup* g) { return allowed = g->interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForGroupsAbove(go, [&](CanvasGroup* g) { return allowed = g->blocksRaycasts(); });
    return allowed;
}

}  // namespace engine
