/*
 * Builds and dresses one player model at start, then copies the screen into a texture on request.
 * Start looks up the raw image that TakePicture shows its result on; with no image found, a
 * capture is still kept in m_TakenPicture. CaptureTexture does the checks and the copy and changes
 * no member, so a failed capture leaves the last picture alone.
 */
#include "ui/custom/devtools/PlayerPortrait.h"

#include <cmath>
#include <string>

#include "engine/log/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace ballpark {

void PlayerPortrait::Start() {
    m_Pitcher.BuildPlayer(PITCHER_HAND::ePH_RP_OVER);
    m_AttachList.clear();
    // Empty slots are skipped here, which keeps null pointers out of the list handed to
    // AttachItem.
    for (const Ref<GameObject>* part : {&m_UP_BODY, &m_PANTS, &m_UNDER_SHIRTS, &m_HAND, &m_CAP, &m_GLOVE, &m_SHOES, &m_FACE})
        if (GameObject* obj = part->get()) m_AttachList.emplace_back(obj);
    std::vector<GameObject*> parts;
    for (const Ref<GameObject>& part : m_AttachList) parts.push_back(part.get());
    m_Pitcher.AttachItem(parts);
    if (GameObject* image = GameObject::Find(kRawImage)) m_RenderTexture = image->GetComponent<engine::RawImage>();
    if (GameObject* camera = GameObject::Find(kTakeCamera)) m_TextureCamera = camera->GetComponent<engine::Camera>();
}

bool PlayerPortrait::TakePicture() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    std::shared_ptr<engine::Texture2D> picture = CaptureTexture(engine::Rect(0.0f, 0.0f, width, height), 0, 0);
    if (!picture) return false;
    if (engine::RawImage* image = m_RenderTexture.get()) image->texture(picture);
    // The move comes last: done before the image is given the same pointer, it would hand the
    // image an empty one.
    m_TakenPicture = std::move(picture);
    return true;
}

std::shared_ptr<engine::Texture2D> PlayerPortrait::CaptureTexture(const engine::Rect& rect, int x, int y) {
    if (engine::RenderTexture::active() == nullptr) {
        engine::Console::LogError("PlayerPortrait: no render texture is active, so the screen holds no picture to copy");
        return nullptr;
    }
    // The offset adds to the size: a rect 100.4 wide at x = 20 gives 20 + 100 = 120 columns, while
    // a negative x shrinks the picture.
    const int width = x + static_cast<int>(std::lround(rect.width));
    const int height = y + static_cast<int>(std::lround(rect.height));
    if (width < 1 || height < 1) {
        engine::Console::LogError("PlayerPortrait: a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is not a picture");
        return nullptr;
    }
    auto picture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    picture->ReadPixels(rect, x, y);
    picture->Apply();
    return picture;
}

}  // namespace ballpark
