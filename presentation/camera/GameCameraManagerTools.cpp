// The game camera director's part in camera authoring: the forwarders to the authoring tool on the
// game camera and the camera log line in the camera table's row layout.
#include <exception>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/render/QualitySettings.h"
#include "engine/resources/Asset.h"
#include "engine/text/Format.h"
#include "engine/text/StringUtil.h"
#include "presentation/camera/CameraToolHook.h"
#include "presentation/camera/GameCameraManager.h"
#include "tables/TBLText.h"

namespace ballpark {

// The tool is looked up on every request, so one added or removed in between is noticed. A null
// result has already been logged, which is why the forwarders below simply skip the call.
CameraToolHook* GameCameraManager::FindTool(const char* request) const {
    Camera* camera = m_MainCamera.get();
    CameraToolHook* tool = camera ? camera->gameObject()->GetComponent<CameraToolHook>() : nullptr;
    if (!tool) Console::LogWarning(std::string("GameCameraManager::") + request + ": no camera tool on the game camera");
    return tool;
}

void GameCameraManager::ToolAttach() {
    if (CameraToolHook* tool = FindTool("ToolAttach")) tool->AttachClass();
}

void GameCameraManager::ToolDettach() {
    if (CameraToolHook* tool = FindTool("ToolDettach")) tool->RemoveClass();
}

void GameCameraManager::ToolSaveCamera() {
    if (CameraToolHook* tool = FindTool("ToolSaveCamera")) tool->SaveCameraData();
}

void GameCameraManager::ToolLoadCamera() {
    if (CameraToolHook* tool = FindTool("ToolLoadCamera")) tool->LoadCameraData();
}

// The name and the camera are checked before the disk is touched, so a refused request leaves an
// existing file as it was.
bool GameCameraManager::LogMainCamera(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) {
        Console::LogError("GameCameraManager::LogMainCamera: \"" + fileName + "\" is not a plain file name");
        return false;
    }
    Camera* camera = m_MainCamera.get();
    if (!camera) {
        Console::LogError("GameCameraManager::LogMainCamera: no game camera");
        return false;
    }
    const Vector3 position = camera->transform()->position();
    const Vector3 rotation = camera->transform()->eulerAngles();
    // The row is positional: a field's place in this list is its column, so inserting or
    // reordering entries shifts all that follow. The type is the director's current one; after
    // ClearCameraType the row carries eCT_NONE although the pose is still the last shot's.
    const std::vector<std::string> fields = {
        ToString(static_cast<int32_t>(m_eCameraType)),
        "0",
        Enum<E_CAMERA_TYPE>::ToString(m_eCameraType),
        ToString(position.x),
        ToString(position.y),
        ToString(position.z),
        ToString(rotation.x),
        ToString(rotation.y),
        ToString(rotation.z),
        ToString(camera->fieldOfView()),
        ToString(camera->nearClipPlane()),
        ToString(camera->farClipPlane()),
        ToString(QualitySettings::shadowDistance()),
        ToString(QualitySettings::shadowCascades()),
    };
    const std::string folder = Application::persistentDataPath();
    const std::string path = folder + "/" + fileName;
    // A standard exception from creating the folder or writing the file ends as an error line and
    // false, so callers need only test the result.
    try {
        Directory::CreateDirectory(folder);
        // The call replaces the whole file, so it holds one row, ended by a newline.
        File::WriteAllText(path, Join(TBL_FIELD_SEPARATOR, fields) + "\n");
    } catch (const std::exception& e) {
        Console::LogError("GameCameraManager::LogMainCamera: " + std::string(e.what()));
        return false;
    }
    return true;
}

}  // namespace ballpark
