#pragma once
// BillBoard: keeps its object facing the same way as a camera (the game camera, taken by start when
// none is set). Without a camera it does nothing.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class BillBoard : public Cloneable<BillBoard> {
public:
    BillBoard() { useGUILayout(false); }

    GameObject* CAMERA() const { return m_Camara.get(); }
    void CAMERA(GameObject* camera) { m_Camara = camera; }

    void start();
    void Update() override;

    Ref<GameObject> m_Camara;
};

}  // namespace ballpark
