// The camera authoring file: the input is read as the tool's camera data text and every good line
// is put on an authoring camera; bad lines are skipped. Each line read is written again, and that
// line must read back as one shot that writes the same line: nothing may crash or leak.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "fuzz/FuzzSupport.h"
#include "presentation/camera/devtools/CameraTool.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameObject* object = GameObject::Create("AuthoringCamera");
    object->AddComponent<Camera>();
    auto* tool = object->AddComponent<CameraTool>();
    for (const SICameraData& shot : CameraTool::ReadCameraData(text)) {
        tool->ApplyCameraData(shot);
        const std::string line = CameraTool::CameraDataLine(shot);
        const auto again = CameraTool::ReadCameraData(line);
        if (again.size() != 1 || CameraTool::CameraDataLine(again.front()) != line) std::abort();
    }
    Object::DestroyImmediate(object);
    return 0;
}
