// The developer screenshot: a PNG of the asked size in the Temp folder, with the view's data next
// to it, named by the local date and time; the camera's target and the active target come back.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/io/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/devtools/ScreenShot.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

// Each case works on a small scene: one object carrying both the camera and the screenshot
// component, and a rendered ball straight ahead of it. SetUp runs a frame so that Start fills in
// size and folder; the tests then overwrite those public fields, call ClickScreenShot and read the
// files back through the path it returns. An empty path means that no picture was taken. The
// screen size and the active render texture are global, so TearDown resets both.
class ScreenShotTest : public test::RegistryFixture {
public:
    void SetUp() override {
        test::RegistryFixture::SetUp();
        // Has to come before the frame below, because Start copies the screen size into the
        // component.
        engine::Screen::SetResolution(800, 600, true);
        GameObject* object = GameObject::Create("DevCamera");
        camera = object->AddComponent<Camera>();
        shot = object->AddComponent<ScreenShot>();
        shot->pCamera = camera;
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->position({0, 0, 10});
        ball->AddComponent<Renderer>();
        engine::PlayerLoop::RunFrame();  // the component's Start
    }
    void TearDown() override {
        // The picture test leaves a local texture active, and that texture is gone by the time
        // this runs.
        engine::RenderTexture::active(nullptr);
        engine::Screen::Reset();
        test::RegistryFixture::TearDown();
    }

    static std::string ReadAll(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Camera* camera = nullptr;
    ScreenShot* shot = nullptr;
};

TEST_F(ScreenShotTest, StartTakesTheScreenSizeAndTheToolsFolder) {
    EXPECT_EQ(shot->resWidth, 800);
    EXPECT_EQ(shot->resHeight, 600);
    EXPECT_EQ(shot->path, engine::Application::persistentDataPath() + "/tools/");
}

TEST_F(ScreenShotTest, ThePictureIsAPngOfTheAskedSizeWithTheViewBesideIt) {
    shot->resWidth = 320;
    shot->resHeight = 180;
    // A target other than null tells putting the old one back from merely clearing it.
    engine::RenderTexture elsewhere(4, 4);
    engine::RenderTexture::active(&elsewhere);

    const std::string file = shot->ClickScreenShot();
    ASSERT_FALSE(file.empty());
    // The folder path ends in a slash, so its parent_path is the folder itself.
    EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(shot->path).parent_path());
    const std::string bytes = ReadAll(file);
    engine::ImageConversion::Image image;
    ASSERT_TRUE(engine::ImageConversion::DecodePNG(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), image));
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
    // Four bytes a pixel, row by row: row 90, column 160 starts at byte (90 x 320 + 160) x 4 =
    // 115840.
    const std::uint8_t* middle = &image.pixels[(90u * 320 + 160) * 4];
    EXPECT_EQ(middle[0], 255);  // the ball's dot

    // Cutting four characters drops ".png"; the data file shares the rest of the name.
    const std::string data = ReadAll(file.substr(0, file.size() - 4) + ".txt");
    EXPECT_NE(data.find("fieldOfView 60"), std::string::npos);
    EXPECT_NE(data.find("Ball 160 90"), std::string::npos);

    // Its render texture is gone: the camera draws to the screen again, the active target is back.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), &elsewhere);
}

TEST_F(ScreenShotTest, TheFileIsNamedByTheLocalDateAndTime) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_sec = 9;
    EXPECT_EQ(ScreenShot::FileName(local), "2024-03-05_14-07-09.png");
}

TEST_F(ScreenShotTest, WhatCannotBeWrittenIsLoggedAndWritesNothing) {
    // No folder can be made beneath a regular file, so creating the path fails.
    std::ofstream(dir.str() + "/blocker") << "a file where the folder would be";
    shot->path = dir.str() + "/blocker/Temp/";
    EXPECT_EQ(shot->ClickScreenShot(), "");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "cannot create the folder"));

    shot->path = dir.str() + "/Temp/";
    // This folder could be created, so the zero width alone stops the shot; the last check shows
    // that no folder was made for it.
    shot->resWidth = 0;
    EXPECT_EQ(shot->ClickScreenShot(), "");
    shot->resWidth = 64;
    shot->pCamera = nullptr;
    EXPECT_EQ(shot->ClickScreenShot(), "");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "no camera"));
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "/Temp/"));
}

}  // namespace
}  // namespace ballpark
