#pragma once
// TPTimeLineObject: the component on a cut-scene template's root that lists the template's actor
// roles (its figures' TPTimeLineRole components), in the order the actors are built. Set in the
// template; a role whose figure is gone reads as none.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "presentation/cutscene/TPTimeLineRole.h"

namespace ballpark {

class TPTimeLineObject : public Cloneable<TPTimeLineObject> {
public:
    TPTimeLineObject() = default;

    std::vector<TPTimeLineRole*> GetActorList() const {
        std::vector<TPTimeLineRole*> roles;
        for (const Ref<TPTimeLineRole>& role : m_ActorRoleList) roles.push_back(role.get());
        return roles;
    }

    std::vector<Ref<TPTimeLineRole>> m_ActorRoleList;
};

}  // namespace ballpark
