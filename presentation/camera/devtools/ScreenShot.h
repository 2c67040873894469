#pragma once
// ScreenShot: a developer component that renders its camera once into a PNG file named by the local
// date and time ("yyyy-MM-dd_HH-mm-ss.png") in the tools folder of the persistent data folder; the
// developer tool screen calls ClickScreenShot from a button.
//
//     shot->pCamera = camera;        // scene-set
//     std::string file = shot->ClickScreenShot();
//
// Start sets the picture size to the screen's and the folder, and logs the folder. Headless the
// picture is the capture backend's sketch of the camera's view (engine/render/CaptureBackend.h),
// and the same view is written as text next to it, in a file of the same name ending ".txt".
// The render texture and the picture are released as soon as the file is written. A missing camera,
// a size below 1, or a folder or file that cannot be written is logged as an error and writes nothing.
#include <ctime>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class ScreenShot : public Cloneable<ScreenShot> {
public:
    void Awake() override { useGUILayout(false); }
    void Start() override;

    // Writes one picture; gives the file's path, or an empty text when nothing was written.
    std::string ClickScreenShot();
    // The picture's file name for a local time: "2024-03-05_14-07-09.png".
    static std::string FileName(const std::tm& local);

    Ref<Camera> pCamera;
    int resWidth = 0;
    int resHeight = 0;
    std::string path;
};

}  // namespace ballpark
