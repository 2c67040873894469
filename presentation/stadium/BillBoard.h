#pragma once
// BillBoard: keeps its object facing the same way as a camera (the game camera, taken by start when
// none is set). Without a camera it does nothing. BillBoardFacing puts one on the in-game fielder
// label for the UI layer, which cannot reach the cameras.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "ui/framework/FielderLabelOutlet.h"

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

// The fielder label's billboard: the label's BillBoard (added when it has none) takes the game
// camera of the camera manager (TINFO::CAMMANAGER()) when it has no camera yet.
class BillBoardFacing : public FielderLabelOutlet {
public:
    void FaceGameCamera(GameObject* label) override;
};

}  // namespace ballpark
