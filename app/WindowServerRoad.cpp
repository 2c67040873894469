#include "app/WindowServerRoad.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/ServerRun.h"
#include "app/WindowDressing.h"
#include "app/WindowHud.h"
#include "app/WindowPhoto.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/EScoreBoard.h"
#include "presentation/camera/CameraManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/PlayerPhotoOutlet.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/framework/UGUITweener.h"
#include "ui/shop/TPUIGroup_Shop.h"

namespace ballpark::app {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The screens a picture set holds, by file name: each is taken once its screen has shown for
// kSettleFrames frames (its fades done) and rests (it takes input and no one-shot tween of its own,
// a page slide, runs), or on the frame before it gives way, if that comes first.
constexpr int kSettleFrames = 40;
// An in-game frame is taken once the match has run long enough for its score board to fill.
constexpr int kInGameFrames = 900;
struct Moment {
    const char* file;
    TPUI_GROUP group;
};
constexpr Moment kMoments[] = {
    {"title.png", TPUI_GROUP::eTG_LOGO},        {"lobby.png", TPUI_GROUP::eTG_MAIN},
    {"team.png", TPUI_GROUP::eTG_TEAM_INFO},    {"pack-reveal.png", TPUI_GROUP::eTG_OPEN_PACK},
    {"mailbox.png", TPUI_GROUP::eTG_MAILBOX},
};
constexpr const char* kBuyPopupFile = "shop-buy-popup.png";
constexpr const char* kInGameFile = "in-game.png";

bool InGame(TPUI_GROUP group) {
    switch (group) {
        case TPUI_GROUP::eTG_QRB9AI_INGAME:
        case TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME:
        case TPUI_GROUP::eTG_QRB9_TUT_INGAME:
        case TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME: return true;
        default: return false;
    }
}

bool BuyPopupShown() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const auto* shop = ui ? dynamic_cast<const TPUIGroup_Shop*>(ui->FindUIGroup(TPUI_GROUP::eTG_SHOP)) : nullptr;
    return shop && shop->BUY_POPUP_ROOT() && shop->BUY_POPUP_ROOT()->gameObject()->activeSelf();
}

// How much of the last picture shows as flat blocks (SceneDrawer::flatCover), and the largest; then
// the texts it shows cut (SceneDrawer::cutTexts), and the first.
std::string FlatBlocks(const engine::SceneDrawer& drawer) {
    const auto percent = [](float share) { return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%"; };
    const engine::SceneDrawer::FlatCover cover = drawer.flatCover();
    std::string text = ", " + percent(cover.share) + " flat blocks";
    if (!cover.blocks.empty()) text += " (the largest: " + cover.blocks.front().path + ", " + percent(cover.blocks.front().share) + ")";
    const std::vector<std::string> cut = drawer.cutTexts();
    if (cut.empty())
        text += ", no text cut";
    else
        text += ", " + std::to_string(cut.size()) + (cut.size() == 1 ? " text" : " texts") + " cut (the first: " + cut.front() + ")";
    // A picture taken under the message popup says which message it shows.
    const TPUIManager* ui = TINFO::UI_MANAGER();
    if (const TPU_Popup* popup = ui ? ui->POPUP() : nullptr; popup && popup->IsShown())
        text += "; the popup \"" + popup->NoticeText() + "\" shows";
    return text;
}

// What the road pictures: one file (the shop's buy popup), or a folder of named screens.
class RoadPictures {
public:
    explicit RoadPictures(const std::string& target)
        : m_target(target), m_folder(!target.empty() && (target.back() == '/' || std::filesystem::is_directory(target))) {
        if (m_folder) std::filesystem::create_directories(target);
    }

    bool wanted() const { return !m_target.empty(); }
    bool folder() const { return m_folder; }
    // Every picture asked for is written.
    bool done() const { return !wanted() || (m_buyPopup && (!m_folder || (m_inGame && m_taken.size() == std::size(kMoments)))); }
    bool buyPopupWritten() const { return m_buyPopup; }
    // Whether a folder run has written the title's picture (a one-file run takes none).
    bool titleWritten() const {
        for (const Moment& moment : kMoments)
            if (moment.group == TPUI_GROUP::eTG_LOGO) return !m_folder || m_taken.count(moment.file) > 0;
        return true;
    }

    // Before the frame is drawn: a screen giving way before it settled is taken from the last
    // picture, which still shows it.
    void BeforeDraw(engine::SceneDrawer& drawer, TPUI_GROUP current, std::ostream& out, std::string& failure) {
        if (!m_folder || current == m_screen) return;
        if (m_frames > 0 && drawer.width() > 0) TakeScreen(drawer, out, failure);
        m_screen = current;
        m_frames = 0;
    }
    // After the frame is drawn; `score` follows the in-game frame's line (the HUD's runs and the
    // match's).
    void AfterDraw(engine::SceneDrawer& drawer, std::ostream& out, std::string& failure, const std::string& score) {
        ++m_frames;
        if (!m_buyPopup && BuyPopupShown()) {
            m_buyPopup = true;
            const std::string file = m_folder ? Path(kBuyPopupFile) : m_target;
            if (Write(drawer, file, failure)) out << "window: the shop's buy popup written to " << file << FlatBlocks(drawer) << "\n";
        }
        if (!m_folder) return;
        if (m_frames >= kSettleFrames && AtRest()) TakeScreen(drawer, out, failure);
        if (!m_inGame && InGame(m_screen) && m_frames == kInGameFrames) {
            m_inGame = true;
            const std::string file = Path(kInGameFile);
            if (Write(drawer, file, failure))
                out << "window: the in-game frame written to " << file << FlatBlocks(drawer) << score << "\n";
        }
    }

private:
    std::string Path(const char* file) const { return (std::filesystem::path(m_target) / file).string(); }

    // The current screen rests: it takes input and none of its one-shot tweens is under way.
    static bool AtRest() {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        const TPUIGroup* screen = ui ? ui->CURR_UI() : nullptr;
        if (!screen || !screen->ROOT()) return true;
        if (screen->IsLocked()) return false;
        for (const UGUITweener* tween : screen->ROOT()->gameObject()->GetComponentsInChildren<UGUITweener>(false))
            if (tween->enabled() && tween->style == UGUITweener::Style::Once) return false;
        return true;
    }

    void TakeScreen(engine::SceneDrawer& drawer, std::ostream& out, std::string& failure) {
        for (const Moment& moment : kMoments)
            if (moment.group == m_screen && m_taken.emplace(moment.file).second) {
                const std::string file = Path(moment.file);
                if (Write(drawer, file, failure))
                    out << "window: " << Enum<TPUI_GROUP>::ToString(m_screen) << " written to " << file << FlatBlocks(drawer)
                        << "\n";
            }
    }

    static bool Write(engine::SceneDrawer& drawer, const std::string& file, std::string& failure) {
        return drawer.WritePicture(file, failure);
    }

    std::string m_target;
    bool m_folder;
    bool m_buyPopup = false, m_inGame = false;
    std::set<std::string> m_taken;
    TPUI_GROUP m_screen = TPUI_GROUP::eTG_MAX;
    int m_frames = 0;
};

// The action-play mode of the client's current match, when one is on the field.
TMatchPlayQRB9AIPlay* MatchOnTheField() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    auto* mode = match ? dynamic_cast<TMatchPlayQRB9AIPlay*>(match->MATCH_PLAYER()) : nullptr;
    return mode && mode->TPLAY_INFO() ? mode : nullptr;
}

// The HUD over the match's in-game screen, made when the match takes the field and brought up to
// date each frame from the play and the stadium's board; none off the field or off its screen.
void DressHud(std::unique_ptr<WindowHud>& hud, TMatchPlayQRB9AIPlay* mode) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!mode || !ui || !InGame(ui->CURR_UI_TYPE())) {
        hud.reset();
        return;
    }
    if (!hud) {
        hud = std::make_unique<WindowHud>();
        hud->Build();
    }
    const EScoreBoard* board = TINFO::ESCORE();
    hud->Step(mode->TPLAY_INFO(), board ? board->BOARD() : nullptr, ui, Time::deltaTime());
}

// The runs the HUD shows and the match's, away first: ", the HUD's runs 0-2, the match's 0-2"; empty
// without a HUD or a match.
std::string ScoreNote(const WindowHud* hud, const TMatchPlayQRB9AIPlay* mode) {
    const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    if (!hud || !play || !play->AWAY_TEAM() || !play->HOME_TEAM()) return "";
    return ", the HUD's runs " + hud->RECORD(0, 'R') + "-" + hud->RECORD(1, 'R') + ", the match's " +
           std::to_string(play->AWAY_TEAM()->TOTAL_SCORE()) + "-" + std::to_string(play->HOME_TEAM()->TOTAL_SCORE());
}

}  // namespace

int RunServerRoadInWindow(ClientSession& session, uint32_t seed, const std::string& screenshot) {
    std::string why;
    std::unique_ptr<engine::Window> window = engine::Window::Open(kWidth, kHeight, "ballpark", why, false);
    if (!window) {
        session.out << "window: cannot open: " << why << "\n";
        return 1;
    }
    engine::SceneDrawer drawer;
    engine::Screen::SetResolution(kWidth, kHeight, false);
    session.out << "window: " << kWidth << " x " << kHeight << ", " << window->Renderer() << "\n";
    // The road's match wears the local window match's looks: the field is built when a match first
    // takes the field, and the players, umpires and ball are dressed after every frame of it.
    std::optional<WindowDressing> dressing;
    // And its HUD: the line score and the players' lines over the in-game screen while a match is on
    // the field and its screen shows, gone between the matches.
    std::unique_ptr<WindowHud> hud;
    // The photo passes of the road (the title's over every card, the team screen's) draw the cards'
    // portraits through the window: the customisation system takes the window's face renderer as
    // soon as it exists, and gives it back when the road ends.
    WindowPhoto photo(drawer);
    const auto givePhotoRenderer = [&photo] {
        if (CustomizeSystem* custom = TINFO::CUST_SYSTEM(); custom && custom->FACE_RENDERER() == nullptr)
            custom->FACE_RENDERER(&photo);
    };
    struct PhotoBack {
        WindowPhoto& photo;
        ~PhotoBack() {
            if (CustomizeSystem* custom = TINFO::CUST_SYSTEM(); custom && custom->FACE_RENDERER() == &photo)
                custom->FACE_RENDERER(nullptr);
        }
    } photoBack{photo};
    givePhotoRenderer();
    // The road's account comes from a headless run, whose photos are stand-in pictures: when the
    // lobby first shows, the photo job over every card (the title's) runs once through the window.
    bool photosTaken = false;
    const auto takePhotos = [&photosTaken, &photo] {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        if (photosTaken || !ui || ui->CURR_UI_TYPE() != TPUI_GROUP::eTG_MAIN || !custom || custom->FACE_RENDERER() != &photo) return;
        photosTaken = true;
        custom->SetACtiveFaceCamera(true);
        for (std::int32_t step = 0; custom->BuildPlayerPhotoAll(step) == PlayerPhotoOutlet::kStepContinue; ++step) {
        }
        custom->SetACtiveFaceCamera(false);
        custom->DestroyFaceObj();
    };
    bool closed = false;
    RoadPictures pictures(screenshot);
    std::string failure;
    const std::function<void()> afterFrame = session.afterFrame;
    const std::function<bool()> failed = session.failed;
    session.afterFrame = [&] {
        if (afterFrame) afterFrame();
        givePhotoRenderer();
        takePhotos();
        // A picture run draws until its pictures are written; the rest of the road runs undrawn.
        if (closed || !failure.empty() || (pictures.wanted() && pictures.done())) return;
        if (!window->PumpEvents()) {
            closed = true;
            return;
        }
        if (TMatchPlayQRB9AIPlay* mode = MatchOnTheField()) {
            if (!dressing) {
                dressing.emplace().Build(GameObject::Find("TestStadium"));
                drawer.sky(WindowDressing::SkyPicture());
            }
            dressing->Update(mode->TPLAY_INFO(), mode->UP_MANAGER());
        }
        DressHud(hud, MatchOnTheField());
        CameraManager* cameras = session.host.cameraManager;
        GameObject* go = cameras ? cameras->GAME_CAMERA() : nullptr;
        engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return;
        const TPUIManager* ui = TINFO::UI_MANAGER();
        pictures.BeforeDraw(drawer, ui ? ui->CURR_UI_TYPE() : TPUI_GROUP::eTG_MAX, session.out, failure);
        try {
            drawer.Draw(*camera, kWidth, kHeight);
            drawer.ShowInWindow(window->width(), window->height());
            window->Present();
        } catch (const std::runtime_error& e) {  // a GL error
            failure = e.what();
            return;
        }
        if (pictures.wanted()) pictures.AfterDraw(drawer, session.out, failure, ScoreNote(hud.get(), MatchOnTheField()));
    };
    // A user sees the title until he touches it: the road touches it once its picture is written.
    session.holdTitle = [&] { return pictures.wanted() && !pictures.titleWritten() && failure.empty() && !closed; };
    const std::function<std::string()> failureText = session.failure;
    session.failed = [&] { return closed || !failure.empty() || (failed && failed()); };
    session.failure = [&] {
        if (closed) return std::string("the window was closed");
        return failure.empty() && failureText ? failureText() : failure;
    };
    const int rc = RunServerJob(session, seed);
    session.holdTitle = nullptr;
    if (closed) session.out << "window: closed\n";
    if (!failure.empty()) {
        session.out << "window: " << failure << "\n";
        return 1;
    }
    if (pictures.wanted() && !pictures.buyPopupWritten()) {
        session.out << "window: the shop's buy popup never showed; no picture\n";
        return 1;
    }
    if (!pictures.done()) {
        session.out << "window: not every screen of the picture set showed\n";
        return 1;
    }
    return closed ? 0 : rc;
}

}  // namespace ballpark::app
