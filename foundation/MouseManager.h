#pragma once
// MouseManager: the touch effect of the upper interface. Where the finger (or the primary mouse
// button) is lifted, the effect object is placed and restarted; it hides again at the first frame
// more than 0.6 seconds later without a further release. A scene component referenced by the
// resource facade (TINFO::mouse()).
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace ballpark {

class MouseManager : public Cloneable<MouseManager> {
public:
    static constexpr float kTouchEffectSeconds = 0.6f;

    MouseManager() = default;

    void Awake() override { useGUILayout(false); }
    // Takes the interface area's width and height.
    void Start() override;
    // The touch step.
    void Update() override;
    // Places the effect where the mouse is, in the interface area of the upper camera's viewport,
    // and restarts it; it is to hide 0.6 seconds from now.
    void UpdateTouchEffect();

    Ref<GameObject> m_touch_eff;      // scene setting
    bool m_bLeftUp = false;
    bool m_bLeftDown = false;
    Ref<RectTransform> m_rectTransform;  // scene setting
    float m_uiScreenSizeX = 783.8367f;
    float m_uiScreenSizeY = 1175.755f;
    Vector3 m_vStartPos;
    Ref<Camera> m_pUpperUiCam;        // scene setting
    float m_fTouchLastTime = 0.0f;
    float m_fGamePassDeltaTime = 0.0f;
    std::vector<std::string> arguments;
    Vector3 m_vTempPos;
};

}  // namespace ballpark
