/*
 * Renders the camera into an off-screen target, encodes the pixels as PNG and writes the file,
 * then puts a text description of the same view beside it. Start fills the size and folder that
 * ClickScreenShot reads, so it has to run first unless a caller sets those fields. A failure up to
 * the writing of the PNG returns an empty string; a failure of the text file is logged and the
 * picture's path is still returned.
 */
#include "presentation/camera/devtools/ScreenShot.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "presentation/animation/devtools/DeveloperFiles.h"
#include "engine/log/Console.h"
#include "engine/render/CaptureBackend.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace ballpark {
namespace {

// Closing before the stream is tested makes a failed flush of the last bytes count as a failure.
// An existing file of that name is replaced.
bool WriteFile(const std::string& file, const char* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

void ScreenShot::Start() {
    resWidth = Screen::width();
    resHeight = Screen::height();
    path = DeveloperFiles::ToolsFolder();
    Console::Log(path);
}

std::string ScreenShot::FileName(const std::tm& local) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string(text) + ".png";
}

std::string ScreenShot::ClickScreenShot() {
    Camera* camera = pCamera.get();
    if (camera == nullptr) {
        Console::LogError("ScreenShot: no camera to render");
        return {};
    }
    // Both sizes are 0 until Start runs or a caller sets them.
    if (resWidth < 1 || resHeight < 1) {
        Console::LogError("ScreenShot: picture size " + std::to_string(resWidth) + " x " + std::to_string(resHeight) +
                          " is not a picture");
        return {};
    }
    RenderTexture* const previous = RenderTexture::active();

    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(path, error);
    if (error) {
        Console::LogError("ScreenShot: cannot create the folder " + path + ": " + error.message());
        return {};
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The two texts are simply joined, so path must end in a separator. Names resolve to one
    // second: a second click within it overwrites the first picture.
    const std::string file = path + FileName(local);

    std::vector<std::uint8_t> png;
    {
        // Released at the end of this block, once the picture is encoded.
        RenderTexture target(resWidth, resHeight, 32);
        camera->targetTexture(&target);
        camera->Render();
        RenderTexture::active(&target);
        const std::vector<std::uint8_t> picture = target.pixels();
        png = ImageConversion::EncodeToPNG(resWidth, resHeight, picture);
        // The target dies with this block, so the camera and the active slot must let go of it
        // first.
        camera->targetTexture(nullptr);
        RenderTexture::active(previous);
    }
    if (png.empty()) {
        Console::LogError("ScreenShot: the picture for " + file + " could not be encoded");
        return {};
    }
    if (!WriteFile(file, reinterpret_cast<const char*>(png.data()), png.size())) {
        Console::LogError("ScreenShot: cannot write " + file);
        return {};
    }
    const std::string view = CaptureBackend::DescribeCameraView(*camera, resWidth, resHeight);
    // Cuts the four characters of ".png".
    const std::string dataFile = file.substr(0, file.size() - 4) + ".txt";
    if (!WriteFile(dataFile, view.data(), view.size())) Console::LogError("ScreenShot: cannot write " + dataFile);
    return file;
}

}  // namespace ballpark
