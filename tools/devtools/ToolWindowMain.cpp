// tool_window: a developer scene in the window, on the shipped tables and the client's procedural
// fielder body, drawn through its camera each frame until the window is closed (or for a number of
// frames, with the last picture written as a PNG).
//
//     tool_window [--assets DIR] [--data-dir DIR] [--frames N] [--picture FILE] [--hidden] TOOL
//
// TOOL: costume (the costume sample: its model turning, the arrow keys' left and right turning it
// the other way, F1 to F3 its pages), portrait (the player portrait: P copies the screen), viewer
// (the animation viewer) or reposition (the fielder's reposition run, started at once and again on
// R), attach (the item auto-attach tool dressing the fielder from the attach file of the tools
// folder; A reads the file again) or emblem (the emblem sample: T cycles its text). Each body is the window's stand-in figure (flat pieces on the procedural skeleton, as the
// window's match draws its players). What needs the original model assets or the scene editor is
// said on stderr. Exit 1 when the
// window cannot be opened or the scene cannot be built; 2 for a bad command line.
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/WindowDressing.h"
#include "app/WindowOutfit.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Parse.h"
#include "engine/ui/Graphic.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/PlayerMotionSet.h"
#include "presentation/animation/devtools/SceneSamples.h"
#include "tools/devtools/ToolScenes.h"
#include "presentation/animation/devtools/ItemAutoAttach.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/devtools/CostumeSample.h"
#include "ui/custom/devtools/PlayerPortrait.h"
#include "ui/custom/devtools/ToolMain.h"
#include "ui/framework/devtools/AniViewFiller.h"

using namespace ballpark;

namespace {

// The window's stand-in figure on a bare body: its skeleton with a flat piece on each limb.
void Dress(engine::GameObject* body) {
    if (body) app::WindowDressing::MakeFigure(body, app::WindowOutfit::Plain(app::WindowOutfit::kHomeCloth, app::WindowOutfit::kCap));
}

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

int Usage() {
    std::cerr << "usage: tool_window [--assets DIR] [--data-dir DIR] [--frames N] [--picture FILE] [--hidden] "
                 "costume|portrait|viewer|reposition|attach|emblem\n";
    return 2;
}

// A camera standing before the origin, looking at a figure's chest.
engine::Camera* FigureCamera(const std::string& name) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->transform()->position(Vector3(0.0f, 1.2f, -4.0f));
    camera->transform()->LookAt(Vector3(0.0f, 1.0f, 0.0f));
    return camera;
}

// What a scene gives the loop: the camera to draw through and its step of each frame.
struct ToolScene {
    engine::Camera* camera = nullptr;
    std::function<void()> step = [] {};
};

ToolScene Costume() {
    CostumeSample* sample = BuildCostumeScene("tool_window");
    Dress(sample->Player().POBJECT());
    sample->OnLeft();
    ToolScene scene;
    scene.camera = engine::GameObject::Find("3DCamera")->GetComponent<engine::Camera>();
    // The scene aims its camera with a look-at component at the face; here it looks at the sample's
    // own point of the basic set-up.
    scene.step = [sample, camera = scene.camera] {
        camera->transform()->LookAt(sample->Player().GetPosition() + Vector3(0.0f, 1.63f, 0.0f));
        using engine::Input;
        using engine::KeyCode;
        if (Input::GetKeyDown(KeyCode::LeftArrow)) sample->OnLeft();
        if (Input::GetKeyDown(KeyCode::RightArrow)) sample->OnRight();
        if (Input::GetKeyDown(KeyCode::F1)) sample->OnMainPage();
        if (Input::GetKeyDown(KeyCode::F2)) sample->OnEmblemPage();
        if (Input::GetKeyDown(KeyCode::F3)) sample->OnBackNamePage();
    };
    return scene;
}

ToolScene Portrait() {
    engine::GameObject::Create(PlayerPortrait::kRawImage)->AddComponent<engine::RawImage>();
    ToolScene scene;
    scene.camera = FigureCamera(PlayerPortrait::kTakeCamera);
    auto* portrait = engine::GameObject::Create("PlayerPortrait")->AddComponent<PlayerPortrait>();
    engine::PlayerLoop::RunFrame();
    if (!portrait->Pitcher().POBJECT()) throw std::runtime_error("no fielder body to portray");
    Dress(portrait->Pitcher().POBJECT());
    std::cerr << "tool_window: the portrait's part objects are set in its scene, which the client does not ship; "
                 "the fielder stands bare, and P finds no screen picture to copy (the window draws to its display)\n";
    scene.step = [portrait] {
        if (engine::Input::GetKeyDown(engine::KeyCode::P)) portrait->TakePicture();
    };
    return scene;
}

ToolScene Viewer() {
    engine::GameObject* host = engine::GameObject::Create("ToolMain");
    auto* filler = host->AddComponent<AniViewFiller>();
    filler->BTEventString = "eBTC_ANI_LIST";
    auto* viewer = host->AddComponent<ToolMain>();
    viewer->m_Filler = filler;
    engine::PlayerLoop::RunFrame();
    std::cerr << "tool_window: the viewer's model (" << ToolMain::kModelResource << ") and its name list ("
              << ToolMain::kNameList << ") are original assets the client does not ship: no model stands and the "
              << "list is empty\n";
    ToolScene scene;
    scene.camera = FigureCamera("ViewerCamera");
    return scene;
}

ToolScene Reposition() {
    DataReadManager* reader = TINFO::data();
    engine::GameObject* body = reader ? reader->LoadObject("Player/Prefabs/MDefender_R", BundleType::Player) : nullptr;
    if (!body) throw std::runtime_error("no fielder body to run");
    Dress(body);
    auto* sample = engine::GameObject::Create("RepositionSample")->AddComponent<RepositionSample>();
    sample->m_Player = body->GetComponent<engine::Animator>();
    sample->m_Run = "DC_Run";
    sample->v3StartPos = Vector3(-3.0f, 0.0f, 0.0f);
    sample->v3TargetPos = Vector3(3.0f, 0.0f, 0.0f);
    engine::PlayerLoop::RunFrame();
    if (!sample->OnRepositionMove()) sample->StartMove(0.0f);
    ToolScene scene;
    scene.camera = FigureCamera("RepositionCamera");
    scene.camera->transform()->position(Vector3(0.0f, 2.0f, -8.0f));
    scene.step = [sample, body, motions = PlayerMotionSet::Shipped()] {
        if (engine::Input::GetKeyDown(engine::KeyCode::R) && !sample->OnRepositionMove()) sample->StartMove(0.0f);
        PlayerBones::Pose(*motions, body, sample->m_MoveTimer.ACTIVE() ? sample->m_Run : RepositionSample::kArriveState, false);
    };
    return scene;
}

// Reads the attach file onto the model; says why nothing was dressed.
void DressFromFile(ItemAutoAttach* attach) {
    try {
        if (!attach->BuildFromFile())
            std::cerr << "tool_window: no attach file " << ItemAutoAttach::FilePath() << ": the fielder stands undressed\n";
    } catch (const std::exception& e) {
        std::cerr << "tool_window: " << e.what() << '\n';
    }
}

ToolScene Attach() {
    DataReadManager* reader = TINFO::data();
    engine::GameObject* body = reader ? reader->LoadObject("Player/Prefabs/MDefender_R", BundleType::Player) : nullptr;
    if (!body) throw std::runtime_error("no fielder body to dress");
    Dress(body);
    auto* attach = body->AddComponent<ItemAutoAttach>();
    attach->BuildPlayer();
    DressFromFile(attach);
    std::cerr << "tool_window: the part templates the attach file names are original model assets the client does "
                 "not ship; a slot whose template is missing stays empty\n";
    ToolScene scene;
    scene.camera = FigureCamera("AttachCamera");
    scene.step = [attach] {
        if (engine::Input::GetKeyDown(engine::KeyCode::A)) DressFromFile(attach);
    };
    return scene;
}

ToolScene Emblem() {
    engine::GameObject::Create("EmblemSystem")->AddComponent<EmblemSystem>(256, 256);
    auto* sample = engine::GameObject::Create("EmblemSampling")->AddComponent<EmblemSampling>();
    engine::PlayerLoop::RunFrame();
    if (!sample->m_EmblemSystem) throw std::runtime_error("no emblem maker");
    sample->OnNameChange("EMBLEM");
    std::cerr << "tool_window: the emblem is drawn into the maker's render texture; its controls are set in the "
                 "sample's scene, which the client does not ship (T cycles the text here)\n";
    ToolScene scene;
    scene.camera = FigureCamera("EmblemCamera");
    scene.step = [sample, texts = std::vector<std::string>{"EMBLEM", "BALLPARK", "9"}, next = std::size_t{1}]() mutable {
        if (!engine::Input::GetKeyDown(engine::KeyCode::T)) return;
        sample->OnNameChange(texts[next]);
        next = (next + 1) % texts.size();
    };
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    std::string dataDir;
    std::string picture;
    std::string tool;
    int frames = -1;
    bool hidden = false;
    try {
        for (int k = 1; k < argc; ++k) {
            const std::string_view arg = argv[k];
            if (arg == "--hidden") {
                hidden = true;
                continue;
            }
            if (!arg.starts_with("--")) {
                if (!tool.empty()) return Usage();
                tool = arg;
                continue;
            }
            if (k + 1 >= argc) return Usage();
            const std::string value = argv[++k];
            if (arg == "--assets") assets = value;
            else if (arg == "--data-dir") dataDir = value;
            else if (arg == "--picture") picture = value;
            else if (arg == "--frames") frames = engine::ParseInt32(value);
            else return Usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "tool_window: " << e.what() << '\n';
        return Usage();
    }
    const std::vector<std::pair<std::string, ToolScene (*)()>> tools = {
        {"costume", Costume}, {"portrait", Portrait}, {"viewer", Viewer}, {"reposition", Reposition},
        {"attach", Attach},   {"emblem", Emblem}};
    ToolScene (*build)() = nullptr;
    for (const auto& [name, fn] : tools)
        if (name == tool) build = fn;
    if (!build) return Usage();

    std::string why;
    std::unique_ptr<engine::Window> window = engine::Window::Open(kWidth, kHeight, "ballpark " + tool, why, hidden);
    if (!window) {
        std::cerr << "tool_window: the window cannot be opened: " << why << '\n';
        return 1;
    }
    try {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        StartToolPrograms(assets, dataDir);
        engine::SceneDrawer drawer;
        const ToolScene scene = build();
        if (!scene.camera) throw std::runtime_error("the scene has no camera to draw through");
        for (int frame = 0; frames < 0 || frame < frames; ++frame) {
            if (!window->PumpEvents()) break;
            engine::PlayerLoop::RunFrame();
            scene.step();
            drawer.Draw(*scene.camera, kWidth, kHeight);
            drawer.ShowInWindow(window->width(), window->height());
            window->Present();
        }
        if (std::string why; !picture.empty() && !drawer.WritePicture(picture, why)) throw std::runtime_error(why);
        std::cout << "tool_window: " << tool << " drawn, " << drawer.drawnObjects() << " objects\n";
    } catch (const std::exception& e) {
        std::cerr << "tool_window: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
