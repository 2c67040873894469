#pragma once
// PlayerPortrait: the portrait scene's developer component. On its first frame it builds a
// right-handed fielder (ObjectPlayer with ePH_RP_OVER), dresses him with the set part objects
// (upper body, pants, undershirt, hand, cap, glove, shoes, face, in that order; each object is named
// by its parts item id; the ball is not attached) and keeps the scene's raw image "RawImage" and the
// camera of "TakeCamera".
//
// TakePicture copies the screen into a new picture of the screen's size, shows it on the raw image
// and keeps it. The screen is what is drawn into the active render texture: where none is active
// (headless, or a window that draws straight to its display) there is no picture to copy, which is
// logged, and the picture shown before stays.
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/Engine.h"
#include "presentation/animation/ObjectPlayer.h"

namespace ballpark {

class PlayerPortrait : public Cloneable<PlayerPortrait> {
public:
    static constexpr const char* kRawImage = "RawImage";
    static constexpr const char* kTakeCamera = "TakeCamera";

    Ref<GameObject> m_UP_BODY, m_PANTS, m_UNDER_SHIRTS, m_HAND, m_CAP, m_GLOVE, m_SHOES, m_FACE, m_BALL;
    std::vector<Ref<GameObject>> m_AttachList;
    std::shared_ptr<engine::Texture2D> m_TakenPicture;
    Ref<engine::RawImage> m_RenderTexture;
    Ref<engine::Camera> m_TextureCamera;

    ObjectPlayer& Pitcher() { return m_Pitcher; }

    void Start() override;
    void OnDestroy() override { m_Pitcher.Destroy(); }
    // True when the screen was copied.
    bool TakePicture();
    // A picture of (x + rounded width) by (y + rounded height) with the screen's rectangle read into
    // it at (x, y) (from the bottom left); none (logged) where the screen holds no picture or the
    // size is not a picture.
    std::shared_ptr<engine::Texture2D> CaptureTexture(const engine::Rect& rect, int x, int y);

private:
    ComponentObjectPlayer m_Pitcher;
};

}  // namespace ballpark
