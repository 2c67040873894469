/*
 * Finds the panel's widgets by path under a root object and turns button codes into calls on the
 * camera manager. SetUIObject has to run before the text and input fields can be used; until then
 * their references are empty and the methods that need them do nothing. The manager is fetched
 * anew on every click, so the panel holds no pointer to it.
 */
#include "presentation/camera/devtools/TPU_CameraTool.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/text/Parse.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/camera/GameCameraManager.h"

namespace ballpark {
namespace {

// Gives null both for a missing child and for a child without the component; root itself must not
// be null.
template <class T>
T* FindUnder(Transform* root, const std::string& path) {
    Transform* child = root->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The whole number an input field holds; false for none, an empty text or anything else.
bool WholeNumber(const InputField* field, int32_t& value) { return field && TryParseInt32(field->text(), value); }

}  // namespace

void TPU_CameraTool::SetUIObject(Transform* root) {
    m_Root = root;
    if (!root) return;
    m_CurrCamera = FindUnder<Text>(root, "Panel/CurrCamera");
    m_CameraGroup = FindUnder<InputField>(root, "Panel/GroupNo");
    m_CameraNo = FindUnder<InputField>(root, "Panel/CameraNo");
}

void TPU_CameraTool::SetActive(bool bActive) {
    Transform* root = m_Root.get();
    if (root && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
}

void TPU_CameraTool::SetCurrCamera(E_CAMERA_TYPE eCType) {
    if (Text* text = m_CurrCamera.get()) text->text(Enum<E_CAMERA_TYPE>::ToString(eCType));
}

void TPU_CameraTool::OnClick(BTC_TYPE eBTC) {
    GameCameraManager* director = R27_GLOBAL::PS_CAMERAMANAGER();
    if (!director) return;
    switch (eBTC) {
        case BTC_TYPE::eBTC_CHEET_SAVE_CAMERA: director->LogMainCamera(kLogFile); return;
        case BTC_TYPE::eBTC_CHEET_CAMERA_INFO: SetCurrCamera(director->CAMERA_TYPE()); return;
        case BTC_TYPE::eBTC_CHEET_CAMERA_LOAD_APPLY: {
            int32_t group = 0;
            int32_t shot = 0;
            // Both fields must parse before the camera is touched. Typing 2 and 5 asks for camera
            // type 2, shot 5.
            if (!WholeNumber(m_CameraGroup.get(), group) || !WholeNumber(m_CameraNo.get(), shot)) return;
            director->ActiveCamera(static_cast<E_CAMERA_TYPE>(group), CAMERA_ACTION::eCA_INSTANCE, 0.0f, shot);
            return;
        }
        default: return;
    }
}

}  // namespace ballpark
