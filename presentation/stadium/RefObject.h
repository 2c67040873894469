#pragma once
// RefObject: the references a stadium template's root carries for the ground manager: the anchor of
// the electronic scoreboard and the stadium display's normal and home-run views. Data only, set in
// the template.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class RefObject : public Cloneable<RefObject> {
public:
    void Awake() override { useGUILayout(false); }

    Ref<GameObject> refObject1;
    Ref<GameObject> Display_Default;
    Ref<GameObject> Display_Homerun;
};

}  // namespace ballpark
