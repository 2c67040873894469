#pragma once
// Each time its object is shown: activates one object and deactivates another (either may be unset).
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class EventInitializer : public Cloneable<EventInitializer> {
public:
    void OnEnable() override;

    Ref<GameObject> m_ActiveObject;
    Ref<GameObject> m_DeActiveObject;
};

}  // namespace ballpark
