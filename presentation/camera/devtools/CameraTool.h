#pragma once
// CameraTool: the developer component on the authoring camera. It marks the camera with one
// parameter kind through that kind's shot-parameter component (CP_LOOK and its siblings,
// CameraParamComponents.h), plays the kind's camera clip, and writes or reads the camera's pose and
// parameters as the camera data file "tools/CAMDATA.txt" (under the persistent data folder).
// The game camera director forwards its ToolAttach, ToolDettach, ToolSaveCamera and ToolLoadCamera
// to the tool on the game camera.
//
//     tool->m_eCameraType = E_CAMERA_TYPE::eCT_PITCHER;
//     tool->m_eCameraParam = eCAMERA_PARAM::eCP_LOOKAT;
//     tool->AttachClass();      // a CP_LOOK to fill
//     tool->SaveCameraData();   // "1,eCT_PITCHER,x,y,z,rx,ry,rz,fov,near,far,1,role,target"
//
// A line of the file is split at ",": 0 the camera type, 1 its name (not read), 2-4 position,
// 5-7 Euler rotation (degrees), 8-10 field of view, near and far plane, 11 the parameter kind, then
// by kind: 1 role, target name; 2 role, target name, delta x, y, z; 3 clip name; 4 role, target
// name, clip name; 6 role, target name, delta x, y, z, rate, start field of view, animation
// duration; 7 start, end and distance field of view; other kinds nothing. Numbers are in the
// number formatter's default form, names as they are.
//
// Loading applies every good line in turn (the last pose wins, each line adds one component); a
// missing file changes nothing; a line that is too short for its kind or has a column that is no
// number is logged and skipped. Saving logs and writes nothing when the camera is missing, when the
// kind's component is missing, or when a name holds a "," or a line break (the line could not be
// read back).
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "foundation/Engine.h"
#include "presentation/camera/CameraToolHook.h"
#include "tables/CAMERA_DATA.h"
#include "tables/E_CAMERA_TYPE.h"
#include "tables/SICameraDataTBL.h"

namespace ballpark {

class CameraTool : public Cloneable<CameraTool, CameraToolHook> {
public:
    static constexpr const char* kFileName = "CAMDATA.txt";

    CameraTool() { useGUILayout(false); }

    // Finds the camera's animator.
    void Start() override;
    // On the release of F1: the animator off and on again, then the state "HRB_start" on the
    // default layer at its end (normalized time 1).
    void Update() override;

    // Adds the component of the kind: 1 CP_LOOK, 2 CP_LOOK_DELTA, 3 CP_ANIMATION,
    // 4 CP_LOOK_ANIMATION, 6 CP_LASTPLAYER; other kinds add nothing.
    void AttachClass() override;
    // Destroys the kind's component for kinds 1, 2, 3, 4, 6 and 7 (CP_VIEW).
    void RemoveClass() override;
    // Kinds 3 and 4: plays the state named after the clip of CP_ANIMATION or CP_LOOK_ANIMATION.
    void PlayAnimation();
    // Kinds 3 and 4: plays the state "Empty".
    void StopAnimation();
    // Writes the file's one line and logs the path followed by " Save Complete!!".
    void SaveCameraData() override;
    // Applies every good line of the file and logs the path followed by " Load Complete!!".
    void LoadCameraData() override;

    // The camera data file's path; the folder is made when missing.
    static std::string FilePath();
    // The line of a shot (without its line end): its type, the type's name, pose, kind and the
    // kind's fields.
    static std::string CameraDataLine(const SICameraData& shot);
    // The shots of a camera data file's text, one per good line in file order (fields the file
    // does not hold keep their defaults). Bad lines are logged as warnings and skipped; blank
    // lines are passed over.
    static std::vector<SICameraData> ReadCameraData(std::string_view text);
    // A line put on the camera: type, pose and kind, and the kind's component added and filled
    // (kinds 1, 2, 3, 4, 6 and 7).
    void ApplyCameraData(const SICameraData& shot);

    E_CAMERA_TYPE m_eCameraType = E_CAMERA_TYPE::eCT_NONE;
    eCAMERA_PARAM m_eCameraParam = eCAMERA_PARAM::eCP_NORMAL;
    Ref<Animator> m_Animator;

private:
    // The camera's type, pose and kind with the fields of the kind's component (a set LookTarget
    // or Clip first replaces the component's name); false, logged, when it cannot be written.
    bool CurrentCameraData(SICameraData& shot);
};

}  // namespace ballpark
