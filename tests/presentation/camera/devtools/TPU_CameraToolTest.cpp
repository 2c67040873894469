// The camera tool panel: its elements found under the root, the typed shot applied through the
// director, input that is no whole number ignored, and the camera type and log line buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/File.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/camera/devtools/TPU_CameraTool.h"
#include "support/RegistryFixture.h"
#include "support/presentation/TestCameraDirector.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SICameraDataTBL.h"

namespace ballpark {
namespace {

// The fixture loads a camera table from memory, gives it to a test director installed in
// R27_GLOBAL, and builds a small UI tree for the panel. A test types into the two input fields and
// clicks; the panel passes the numbers to the director, which moves the camera. Shot n stands at x
// = 10n, so the camera's position tells which shot was applied.
const std::string kText = "TBL/SICameraTBL";

class TPU_CameraToolTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // Three pitcher shots at x = 0, 10 and 20.
        std::vector<std::string> rows;
        for (int i = 0; i < 3; ++i)
            rows.push_back(TBLTestRow({"1", std::to_string(i), "eCT_PITCHER", std::to_string(i * 10), "5", "-10", "0",
                                       "0", "0", "30", "3", "300", "40", "1", "0"}));
        files.Text(kText, rows);
        {
            // The source is in use only inside this block, while the table loads.
            ScopedTBLSource use(files);
            ASSERT_TRUE(cameras.Initialize(kText));
        }
        GameObject* object = GameObject::Create("GameCamera", GameObject::Create("CameraManager")->transform());
        camera = object->AddComponent<Camera>();
        auto director = std::make_unique<test::TestCameraDirector>();
        director->Initilaize(object);
        // The director gets a plain pointer to the fixture's table, so the table must outlive its
        // use.
        director->table = &cameras;
        R27_GLOBAL::PS_CAMERAMANAGER(std::move(director));

        root = GameObject::Create("CameraTool");
        // The elements sit one level below the root's children, so the panel's search has to go
        // deeper than direct children.
        GameObject* panel = GameObject::Create("Panel", root->transform());
        text = GameObject::Create("CurrCamera", panel->transform())->AddComponent<Text>();
        group = GameObject::Create("GroupNo", panel->transform())->AddComponent<InputField>();
        number = GameObject::Create("CameraNo", panel->transform())->AddComponent<InputField>();
        // Comes after the elements are created, since the tests expect them to be found without
        // any further call.
        widget.SetUIObject(root->transform());
    }
    void Apply(const std::string& groupText, const std::string& numberText) {
        group->text(groupText);
        number->text(numberText);
        widget.OnClick(BTC_TYPE::eBTC_CHEET_CAMERA_LOAD_APPLY);
    }
    // Dereferences the global, so it must not be used once a test has set the director to null.
    GameCameraManager& Director() const { return *R27_GLOBAL::PS_CAMERAMANAGER(); }

    TBLMemorySource files;
    SICameraDataTBL cameras;
    Camera* camera = nullptr;
    GameObject* root = nullptr;
    Text* text = nullptr;
    InputField* group = nullptr;
    InputField* number = nullptr;
    TPU_CameraTool widget;
};

TEST_F(TPU_CameraToolTest, ApplyShowsTheTypedShotOfTheTypedGroupAtOnce) {
    EXPECT_EQ(widget.m_CurrCamera.get(), text);
    EXPECT_EQ(widget.m_CameraGroup.get(), group);
    EXPECT_EQ(widget.m_CameraNo.get(), number);

    Apply("1", "2");
    EXPECT_EQ(Director().CAMERA_TYPE(), E_CAMERA_TYPE::eCT_PITCHER);
    EXPECT_EQ(Director().GetCameraIndex(), 2);
    EXPECT_EQ(camera->transform()->position(), Vector3(20, 5, -10));
    // Spaces around a number are accepted, and 0 is a valid shot number.
    Apply(" 1 ", "0");
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 5, -10));

    widget.OnClick(BTC_TYPE::eBTC_CHEET_CAMERA_INFO);
    EXPECT_EQ(text->text(), "eCT_PITCHER");
    widget.OnClick(BTC_TYPE::eBTC_CHEET_SAVE_CAMERA);
    // The saved line begins with group, shot, type and position of the shot applied last.
    EXPECT_TRUE(File::ReadAllText(dir / "CameraData.txt").starts_with("1ㆍ0ㆍeCT_PITCHERㆍ0ㆍ5ㆍ-10ㆍ"));
}

TEST_F(TPU_CameraToolTest, InputThatIsNoWholeNumberIgnoresTheApplyButton) {
    // Shot 1 is the starting point because a wrongly accepted input would move the camera away
    // from x = 10.
    Apply("1", "1");
    // Each pair has one bad field. Cutting "1.5" to 1 or reading an empty number as 0 would show
    // shot 0 at x = 0, reading "2x" as 2 would show x = 20, and 99999999999 does not fit a 32-bit
    // integer.
    for (const auto& [g, n] : std::vector<std::pair<std::string, std::string>>{
             {"1.5", "0"}, {"one", "0"}, {"", "0"}, {"1", ""}, {"1", "2x"}, {"1", "99999999999"}}) {
        Apply(g, n);
        EXPECT_EQ(camera->transform()->position(), Vector3(10, 5, -10)) << g << " / " << n;
        EXPECT_EQ(Director().GetCameraIndex(), 1) << g << " / " << n;
    }
    // A group the table lacks is the director's to report; the shot stays.
    Apply("7", "0");
    // Group 7 is a whole number, so it gets past the panel's own check and the error comes from
    // the lookup.
    EXPECT_TRUE(console.Contains(LogLevel::Error, "eCT_PIT_POS1"));
    EXPECT_EQ(camera->transform()->position(), Vector3(10, 5, -10));
}

TEST_F(TPU_CameraToolTest, ThePanelShowsAndHidesItsRootAndNamesItsKind) {
    widget.SetActive(false);
    EXPECT_FALSE(root->activeSelf());
    // No frame runs before the check, so the root has to be active as soon as the call returns.
    widget.DelayActive(true);
    EXPECT_TRUE(root->activeSelf());
    widget.SetCurrCamera(E_CAMERA_TYPE::eCT_HIT_PLAY);
    EXPECT_EQ(text->text(), "eCT_HIT_PLAY");
    EXPECT_EQ(widget.GetUIType(), TPUI_TYPE::eTUIT_CAMERA_TOOL);

    // A panel without its elements, or without a director, does nothing.
    TPU_CameraTool bare;
    // The director is still installed here, so these clicks test the lacking elements alone.
    bare.SetUIObject(GameObject::Create("Empty")->transform());
    bare.OnClick(BTC_TYPE::eBTC_CHEET_CAMERA_LOAD_APPLY);
    bare.OnClick(BTC_TYPE::eBTC_CHEET_CAMERA_INFO);
    R27_GLOBAL::PS_CAMERAMANAGER(nullptr);
    Apply("1", "2");
    // No shot was applied earlier in this test, so the camera is still at the origin; shot 2 would
    // have put it at x = 20.
    EXPECT_EQ(camera->transform()->position(), Vector3::zero());
}

}  // namespace
}  // namespace ballpark
