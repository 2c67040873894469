#pragma once
// FriendUpperWidget: the root of one of the friend manager's widgets on the upper canvas (the two
// banners and the request popup): loaded from its template once, shown and hidden, moved by its
// anchored position, and destroyed at once.
#include <cstdint>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace ballpark {

class FriendUpperWidget {
public:
    Ref<Transform> m_RootObj;
    Ref<engine::RectTransform> m_rectTr;

protected:
    // The template under the parent at the sibling position, hidden; false when it did not load.
    GameObject* LoadRoot(Transform* parent, const std::string& path, int32_t siblingIndex);
    // Keeps the root and its rect transform.
    void BindRoot(Transform* root);
    // Changes the root's active state only when it differs.
    void ShowRoot(bool bShow);
    bool RootShown() const;
    void SetAnchored(const Vector3& position);
    // Moves cur straight towards the target by at most step and sets the anchored position to it;
    // true on arrival (within 1 unit: cur snaps to the target).
    bool SlideStep(Vector3& cur, const Vector3& target, float step);
    // Destroys the root object at once and forgets it.
    void DestroyRoot();
};

}  // namespace ballpark
