// The camera authoring tool: the shot-parameter component of each kind added and removed, the
// camera data file written and read back column by column, bad lines skipped, the kind's clip
// played, and the director's forwarders to the tool on the game camera.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/camera/devtools/CameraParamComponents.h"
#include "presentation/camera/devtools/CameraTool.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

using K = eCAMERA_PARAM;

// Builds cameras that carry the authoring tool and share one animator controller. The file path
// belongs to the tool class and not to a single tool, so one tool can save a shot and another can
// load it, which the round trip test uses. Tools made inside a test have had no frame yet unless
// the test runs one.
class CameraToolTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        // The tests find these states by name: stopping a clip leads to "Empty" and releasing F1
        // to "HRB_start".
        for (const char* state : {"Idle", "HRB_start", "Empty", "Cam_Zoom", "Cam_Pan"})
            controller->AddState(AnimatorState(state, {state, 2.0f, false, {}}));
        tool = MakeTool("AuthoringCamera");
        engine::PlayerLoop::RunFrame();  // the tools' Start
    }
    CameraTool* MakeTool(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        // The camera and the animator are added ahead of the tool, so both are there when the tool
        // is created.
        object->AddComponent<Camera>();
        object->AddComponent<Animator>()->runtimeAnimatorController(controller);
        return object->AddComponent<CameraTool>();
    }
    Camera* CameraOf(CameraTool* t) const { return t->GetComponent<Camera>(); }
    // The animator's state after the pending request is applied.
    AnimatorStateInfo State(CameraTool* t) const {
        Animator* animator = t->GetComponent<Animator>();
        animator->Update(0.0f);
        return animator->GetCurrentAnimatorStateInfo(0);
    }
    // The number of shot-parameter components on the tool's object.
    static int ParamCount(CameraTool* t) {
        // Counts all seven component types, including those the tool does not add itself, so an
        // unexpected extra one changes the sum.
        return static_cast<int>(t->GetComponents<CP_LOOK>().size() + t->GetComponents<CP_LOOK_DELTA>().size() +
                                t->GetComponents<CP_ANIMATION>().size() + t->GetComponents<CP_LOOK_ANIMATION>().size() +
                                t->GetComponents<CP_LASTPLAYER>().size() + t->GetComponents<CP_VIEW>().size() +
                                t->GetComponents<CP_LOOK_BALLZOOM>().size());
    }
    static std::string FileText() { return File::ReadAllText(CameraTool::FilePath()); }

    std::shared_ptr<AnimatorController> controller;
    CameraTool* tool = nullptr;
};

TEST_F(CameraToolTest, AKindSixShotIsWrittenWithTheTargetObjectsNameAndTheKindsFields) {
    tool->transform()->position({1.5f, 2, -30});
    Camera* camera = CameraOf(tool);
    camera->fieldOfView(35);
    camera->nearClipPlane(0.5f);
    camera->farClipPlane(500);
    tool->m_eCameraType = E_CAMERA_TYPE::eCT_PITCHER;
    tool->m_eCameraParam = K::eCP_LAST_PLAYER;
    // AttachClass picks the component from the kind, so the kind has to be set before this call.
    tool->AttachClass();
    auto* last = tool->GetComponent<CP_LASTPLAYER>();
    ASSERT_NE(last, nullptr);
    last->eLookPlayer = SIPLAYER_ROLE::eSR_PITCHER;
    // An object set as target takes precedence over the typed name: saving writes "Head" in place
    // of "Spine" and also stores it back in the component.
    last->LookTarget = GameObject::Create("Head");
    last->targetName = "Spine";
    last->v3DeltaPos = {0.1f, 1, -2};
    last->fTargetRate = 0.25f;
    last->fStartFOV = 40;
    last->fFOVAnimDur = 1.5f;

    tool->SaveCameraData();
    // The first twelve columns are the same for every kind: type, its name, position, rotation,
    // field of view, near, far and the kind, here 6 at column 11. From column 12 on come the role,
    // the target's name, the three offsets, the rate, the field of view and the duration.
    EXPECT_EQ(FileText(), "1,eCT_PITCHER,1.5,2,-30,0,0,0,35,0.5,500,6,1,Head,0.1,1,-2,0.25,40,1.5\n");
    EXPECT_EQ(last->targetName, "Head");
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "tools/CAMDATA.txt Save Complete!!"));
}

// One shot of each kind the file holds, set on a camera, saved and loaded on another camera.
struct RoundTrip {
    eCAMERA_PARAM kind;
    std::function<void(CameraTool*)> fill;   // sets the kind's component on the saving camera
    std::function<void(CameraTool*)> check;  // checks the one component the loading camera got
};

TEST_F(CameraToolTest, ASavedShotLoadedBackRestoresThePoseAndAddsOneComponentWithTheSameValues) {
    // Values are compared exactly, so the file must hold enough digits to give back the same
    // float.
    const std::vector<RoundTrip> cases = {
        {K::eCP_LOOKAT,
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK>();
             c->eLookPlayer = SIPLAYER_ROLE::eSR_CATCHER;
             c->targetName = "Bip001 Head";
         },
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK>();
             EXPECT_EQ(c->eLookPlayer, SIPLAYER_ROLE::eSR_CATCHER);
             EXPECT_EQ(c->targetName, "Bip001 Head");
         }},
        {K::eCP_LOOKAT_DELTA,
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK_DELTA>();
             c->eLookPlayer = SIPLAYER_ROLE::eSR_PITCHER;
             c->targetName = "Hand";
             c->v3DeltaPos = {0.3f, -1.25f, 7};
         },
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK_DELTA>();
             EXPECT_EQ(c->eLookPlayer, SIPLAYER_ROLE::eSR_PITCHER);
             EXPECT_EQ(c->targetName, "Hand");
             EXPECT_EQ(c->v3DeltaPos, Vector3(0.3f, -1.25f, 7));
         }},
        {K::eCP_ANIMATION, [](CameraTool* t) { t->GetComponent<CP_ANIMATION>()->Clip = {"Cam_Zoom", 2.0f, false, {}}; },
         [](CameraTool* t) { EXPECT_EQ(t->GetComponent<CP_ANIMATION>()->ClipName, "Cam_Zoom"); }},
        {K::eCP_LOOK_ANIMATION,
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK_ANIMATION>();
             c->eLookPlayer = SIPLAYER_ROLE::eSR_NONE;
             c->targetName = "Bat";
             c->ClipName = "Cam_Pan";
         },
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LOOK_ANIMATION>();
             EXPECT_EQ(c->eLookPlayer, SIPLAYER_ROLE::eSR_NONE);
             EXPECT_EQ(c->targetName, "Bat");
             EXPECT_EQ(c->ClipName, "Cam_Pan");
         }},
        {K::eCP_LAST_PLAYER,
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LASTPLAYER>();
             c->eLookPlayer = SIPLAYER_ROLE::eSR_PITCHER;
             c->targetName = "Head";
             // One third has no finite decimal form. It survives the exact comparison after
             // loading only if it is written with enough digits.
             c->v3DeltaPos = {1.0f / 3, 0, -0.1f};
             c->fTargetRate = 0.7f;
             c->fStartFOV = 22.5f;
             c->fFOVAnimDur = 0.35f;
         },
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_LASTPLAYER>();
             EXPECT_EQ(c->eLookPlayer, SIPLAYER_ROLE::eSR_PITCHER);
             EXPECT_EQ(c->targetName, "Head");
             EXPECT_EQ(c->v3DeltaPos, Vector3(1.0f / 3, 0, -0.1f));
             EXPECT_EQ(c->fTargetRate, 0.7f);
             EXPECT_EQ(c->fStartFOV, 22.5f);
             EXPECT_EQ(c->fFOVAnimDur, 0.35f);
         }},
        {K::eCP_VIEW,
         [](CameraTool* t) {
             auto* c = t->gameObject()->AddComponent<CP_VIEW>();  // the tool adds no CP_VIEW itself
             c->fStartFOV = 18;
             c->fEndFOV = 33.3f;
             c->fDistFOV = 120;
         },
         [](CameraTool* t) {
             auto* c = t->GetComponent<CP_VIEW>();
             EXPECT_EQ(c->fStartFOV, 18);
             EXPECT_EQ(c->fEndFOV, 33.3f);
             EXPECT_EQ(c->fDistFOV, 120);
         }},
        {K::eCP_LOOK_BALL, [](CameraTool*) {}, [](CameraTool*) {}},
    };
    int n = 0;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(Enum<eCAMERA_PARAM>::ToString(c.kind));
        // Saver and loader are new objects in each round, so no component of an earlier kind can
        // be mistaken for a loaded one.
        CameraTool* saver = MakeTool("Saver" + std::to_string(n));
        saver->transform()->position({3.25f, 4, -12.125f});
        saver->transform()->eulerAngles({12, 200, 5});
        CameraOf(saver)->fieldOfView(27.5f);
        CameraOf(saver)->nearClipPlane(1.5f);
        CameraOf(saver)->farClipPlane(650);
        saver->m_eCameraType = E_CAMERA_TYPE::eCT_HIT_PLAY;
        saver->m_eCameraParam = c.kind;
        saver->AttachClass();
        // Fill looks up the component that AttachClass has just added, so it cannot come any
        // earlier.
        c.fill(saver);
        // Each save replaces the file. If lines piled up, the loader would collect components of
        // the earlier kinds as well and the count below would not be 1.
        saver->SaveCameraData();

        CameraTool* loader = MakeTool("Loader" + std::to_string(n++));
        loader->LoadCameraData();
        EXPECT_EQ(loader->m_eCameraType, E_CAMERA_TYPE::eCT_HIT_PLAY);
        EXPECT_EQ(loader->m_eCameraParam, c.kind);
        EXPECT_EQ(loader->transform()->position(), Vector3(3.25f, 4, -12.125f));
        // Rotations are compared by the angle between them, because one rotation can be written as
        // different sets of Euler angles and the way through text and back costs a little
        // precision.
        EXPECT_LT(Quaternion::Angle(loader->transform()->rotation(), saver->transform()->rotation()), 1e-3f);
        EXPECT_EQ(CameraOf(loader)->fieldOfView(), 27.5f);
        EXPECT_EQ(CameraOf(loader)->nearClipPlane(), 1.5f);
        EXPECT_EQ(CameraOf(loader)->farClipPlane(), 650);
        // The ball-look kind has no component, so its shot consists of the common columns alone.
        EXPECT_EQ(ParamCount(loader), c.kind == K::eCP_LOOK_BALL ? 0 : 1);
        c.check(loader);
    }
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "tools/CAMDATA.txt Load Complete!!"));
}

TEST_F(CameraToolTest, SeveralLinesApplyInTurnAndEachAddsItsComponent) {
    // The text mixes both kinds of line end, an empty line and surplus columns; none of these may
    // cost a shot.
    File::WriteAllText(CameraTool::FilePath(),
                       "1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,1,0,Head\r\n"
                       "\r\n"
                       "2,x,4,5,6,0,90,0,25,3,300,3,Cam_Zoom\r\n"
                       "9,x,7,8,9,0,0,0,20,3,300,1,1,Hand,ignored,columns\n");
    tool->LoadCameraData();
    // Pose and type are overwritten by each line, so the last one wins. The type comes from the
    // number 9 in the first column; the "x" in the name column is not looked at.
    EXPECT_EQ(tool->transform()->position(), Vector3(7, 8, 9));
    EXPECT_EQ(tool->m_eCameraType, E_CAMERA_TYPE::eCT_BATTER_L_LOOK);
    const std::vector<CP_LOOK*> looks = tool->GetComponents<CP_LOOK>();
    // Components are added, not replaced: lines one and three both give a CP_LOOK, kept in the
    // order of the file.
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0]->targetName, "Head");
    EXPECT_EQ(looks[1]->targetName, "Hand");
    EXPECT_EQ(tool->GetComponent<CP_ANIMATION>()->ClipName, "Cam_Zoom");
}

TEST_F(CameraToolTest, ShortAndNonNumericLinesAreSkippedWithALogLine) {
    // Columns are counted from 0. With kind 6 and the values 1, Head, 0, 0 the line ends at column
    // 15, so 16 is the first one missing. A whole number column refuses 1.5, and a number too
    // large for its type, such as 99999999999, is reported like text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1,eCT_PITCHER,1,2,3,0,0,0", "column 8 is missing"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,6,1,Head,0,0", "column 16 is missing"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,2,1,Head,0,0", "column 16 is missing"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,7,18,33", "column 14 is missing"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,3", "column 12 is missing"},
        {"one,eCT_PITCHER,1,2,3,0,0,0,30,3,300,0", "column 0 is not a number: \"one\""},
        {"1,eCT_PITCHER,1,2,z,0,0,0,30,3,300,0", "column 4 is not a number: \"z\""},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,1.5", "column 11 is not a number"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,1,pitcher,Head", "column 12 is not a number"},
        {"1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,6,1,Head,0,0,0,fast,40,1", "column 17 is not a number"},
        {"99999999999,x,1,2,3,0,0,0,30,3,300,0", "column 0 is not a number"},
    };
    for (const auto& [line, reason] : cases) {
        console.Clear();
        // The reader is called without a camera or a file: it turns text into shots, and a skipped
        // line yields none.
        EXPECT_TRUE(CameraTool::ReadCameraData(line + "\n").empty()) << line;
        EXPECT_TRUE(console.Contains(LogLevel::Warning, "line 1 of the camera data skipped: " + reason)) << line;
    }

    // A bad line among good ones costs only itself, and changes nothing on the camera.
    File::WriteAllText(CameraTool::FilePath(), "5,x,1,1,1,0,0,0,30,3,300,0\n1,x,9,9,9,0,0,0,30,3,300,6,1,Head\n");
    tool->LoadCameraData();
    // The second line has a valid pose and lacks columns of its kind. The camera stays at (1, 1,
    // 1), so a line is checked in full before anything of it is applied.
    EXPECT_EQ(tool->transform()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(tool->m_eCameraParam, K::eCP_NORMAL);
    EXPECT_EQ(ParamCount(tool), 0);
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "line 2 of the camera data skipped"));
}

TEST_F(CameraToolTest, AMissingFileChangesNothing) {
    tool->transform()->position({1, 2, 3});
    tool->LoadCameraData();
    EXPECT_EQ(tool->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(tool->m_eCameraType, E_CAMERA_TYPE::eCT_NONE);
    EXPECT_EQ(ParamCount(tool), 0);
    // The success message must be absent as well, since the console is how the tool reports a
    // finished load.
    EXPECT_FALSE(console.Contains("Load Complete!!"));
}

TEST_F(CameraToolTest, NothingIsSavedWithoutTheKindsComponentOrForANameTheFileCannotHold) {
    tool->m_eCameraParam = K::eCP_LOOKAT_DELTA;
    // The kind is set, but AttachClass has not been called, so there is no component to take the
    // values from.
    tool->SaveCameraData();
    EXPECT_TRUE(console.Contains(LogLevel::Error, "no shot-parameter component of kind eCP_LOOKAT_DELTA"));
    EXPECT_FALSE(File::Exists(CameraTool::FilePath()));

    tool->AttachClass();
    // A comma would split the name into two columns, and a line break or carriage return would cut
    // or alter the line, so such a name could not be read back.
    for (const char* name : {"Head,Neck", "Head\nNeck", "Head\r"}) {
        console.Clear();
        tool->GetComponent<CP_LOOK_DELTA>()->targetName = name;
        tool->SaveCameraData();
        EXPECT_TRUE(console.Contains(LogLevel::Error, "nothing saved")) << name;
        // The check comes before the file is opened for writing: not even an empty file may
        // appear.
        EXPECT_FALSE(File::Exists(CameraTool::FilePath())) << name;
    }
}

TEST_F(CameraToolTest, EachKindAttachesAndRemovesItsOwnComponent) {
    for (int kind = 0; kind <= 12; ++kind) {
        SCOPED_TRACE(kind);
        CameraTool* t = MakeTool("Kind" + std::to_string(kind));
        t->m_eCameraParam = static_cast<eCAMERA_PARAM>(kind);
        t->AttachClass();
        // Kinds 1 to 4 and 6 add a component. Kind 7 adds none, but its CP_VIEW can still be
        // removed, hence the wider condition further down.
        const bool attaches = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 6;
        EXPECT_EQ(ParamCount(t), attaches ? 1 : 0);

        // With one of each on the object, only the kind's own goes (kind 7's CP_VIEW too).
        GameObject* o = t->gameObject();
        o->AddComponent<CP_LOOK>();
        o->AddComponent<CP_LOOK_DELTA>();
        o->AddComponent<CP_ANIMATION>();
        o->AddComponent<CP_LOOK_ANIMATION>();
        o->AddComponent<CP_LASTPLAYER>();
        o->AddComponent<CP_VIEW>();
        o->AddComponent<CP_LOOK_BALLZOOM>();
        // An attaching kind now has two of its own component. Kind 1 stands at 8 and must end at
        // 7, so one of the pair is removed and not both; kind 7 goes from 7 to 6 and kind 0 stays
        // at 7.
        const int before = ParamCount(t);
        t->RemoveClass();
        EXPECT_EQ(ParamCount(t), before - (attaches || kind == 7 ? 1 : 0));
    }
}

TEST_F(CameraToolTest, OnlyTheClipKindsPlayAndStopTheirClip) {
    GameObject* o = tool->gameObject();
    // Both clip components are present together, so the clip that plays shows that the chosen kind
    // decides and not what happens to be on the object.
    o->AddComponent<CP_ANIMATION>()->Clip = {"Cam_Zoom", 2.0f, false, {}};
    o->AddComponent<CP_LOOK_ANIMATION>()->ClipName = "Cam_Pan";
    o->AddComponent<CP_LOOK_DELTA>();

    tool->m_eCameraParam = K::eCP_LOOKAT_DELTA;
    tool->PlayAnimation();
    EXPECT_TRUE(State(tool).IsName("Idle"));
    tool->m_eCameraParam = K::eCP_ANIMATION;
    tool->PlayAnimation();
    EXPECT_TRUE(State(tool).IsName("Cam_Zoom"));
    tool->m_eCameraParam = K::eCP_LOOKAT_DELTA;
    tool->StopAnimation();
    // Stopping under a kind without a clip does nothing, so the clip started under the other kind
    // goes on.
    EXPECT_TRUE(State(tool).IsName("Cam_Zoom"));
    tool->m_eCameraParam = K::eCP_LOOK_ANIMATION;
    tool->PlayAnimation();
    EXPECT_TRUE(State(tool).IsName("Cam_Pan"));
    tool->StopAnimation();
    EXPECT_TRUE(State(tool).IsName("Empty"));
}

TEST_F(CameraToolTest, ReleasingF1PlaysTheStartStateAtItsEnd) {
    Input::InjectKey(KeyCode::F1, true);
    engine::PlayerLoop::RunFrame();
    // Holding the key down changes nothing; the state is entered in the frame that sees the
    // release.
    EXPECT_TRUE(State(tool).IsName("Idle"));
    Input::InjectKey(KeyCode::F1, false);
    engine::PlayerLoop::RunFrame();
    const AnimatorStateInfo state = State(tool);
    EXPECT_TRUE(state.IsName("HRB_start"));
    // A normalised time of 1 or more means the state is entered at its end, so the camera shows
    // the last pose at once.
    EXPECT_GE(state.normalizedTime, 1.0f);
    EXPECT_TRUE(tool->GetComponent<Animator>()->enabled());
}

TEST_F(CameraToolTest, TheDirectorForwardsToTheToolOnTheGameCamera) {
    GameCameraManager director;
    // This director has no camera object yet. The forwarder logs a warning and returns instead of
    // failing.
    director.ToolAttach();
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "ToolAttach: no camera tool on the game camera"));

    director.Initilaize(tool->gameObject());
    tool->m_eCameraType = E_CAMERA_TYPE::eCT_PLAY2;
    tool->m_eCameraParam = K::eCP_LOOKAT;
    director.ToolAttach();
    ASSERT_NE(tool->GetComponent<CP_LOOK>(), nullptr);
    tool->GetComponent<CP_LOOK>()->targetName = "Head";
    director.ToolSaveCamera();
    // The file begins with the tool's own type, 26, so the director passed the call on without
    // putting in a type of its own.
    EXPECT_TRUE(FileText().starts_with("26,eCT_PLAY2,"));
    director.ToolDettach();
    EXPECT_EQ(tool->GetComponent<CP_LOOK>(), nullptr);
    // The component was removed just before, so the one found afterwards, with the name "Head",
    // was rebuilt from the saved file.
    director.ToolLoadCamera();
    ASSERT_NE(tool->GetComponent<CP_LOOK>(), nullptr);
    EXPECT_EQ(tool->GetComponent<CP_LOOK>()->targetName, "Head");
}

}  // namespace
}  // namespace ballpark
