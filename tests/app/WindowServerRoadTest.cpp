// `ballpark --server --window --screenshot FILE` in process against the scripted servers, on an
// account a headless run made: the road runs in the window and writes the window's picture as the
// shop first shows its buy popup; its picture set shows its screens drawn from the art and laid out
// in the window, rows apart and texts whole inside their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/WindowServerRoad.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "presentation/camera/CameraManager.h"
#include "support/RegistryFixture.h"
#include "support/SanitizerSlowdown.h"
#include "tools/server/RoadServer.h"
#include "tools/server/ScriptedGameServer.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::ScriptedGameServer;

// The most of a screen's picture, in percent, that may show as flat untextured blocks.
constexpr int kMostFlatBlocks = 10;
constexpr int kPictureHeight = 720;

// A rectangle of the window's picture: x from the left, y from the top, in pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    std::string str() const {
        return "(" + std::to_string(int(x0)) + ", " + std::to_string(int(y0)) + ")-(" + std::to_string(int(x1)) + ", " +
               std::to_string(int(y1)) + ")";
    }
};

// Where an interface object shows in the picture (the canvases lay out in picture pixels).
Box OnScreen(const GameObject* go) {
    const auto* rt = go->GetComponent<engine::RectTransform>();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), kPictureHeight - std::max(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            kPictureHeight - std::min(c[0].y, c[2].y)};
}

// The active children of an object.
std::vector<GameObject*> Shown(Transform* parent) {
    std::vector<GameObject*> shown;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->activeSelf()) shown.push_back(parent->GetChild(i)->gameObject());
    return shown;
}

// What the road's screens held where their pictures were taken.
struct Layout {
    // The team screen's batting page once it has come to rest: its second row of line-up cards, the
    // inventory list's view and the rows it shows.
    std::vector<Box> secondRow;
    std::optional<Box> inventory;
    std::vector<Box> inventoryRows;
    // The lobby tutorial's dialog box and its text's box, as the lobby last showed them.
    std::optional<Box> dialog, dialogText;

    // Reads the current screen after a frame.
    void Look() {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        GameObject* upper = GameObject::Find("UpperCanvas");
        if (!ui || !upper) return;
        if (ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_TEAM_INFO) {
            Transform* page = upper->transform()->Find("UpperUIGroupTeamInfo/ContentsGroup/Root/BatterLineUp");
            Transform* view = page ? page->Find("InvenGroup/InvenCardFiller/Viewport") : nullptr;
            const Box box = view ? OnScreen(view->gameObject()) : Box{};
            // The page at rest in the middle of the window, its list's view centred.
            if (!view || !page->gameObject()->activeInHierarchy() || std::abs(box.x0 + box.x1 - 1280.0f) > 1.0f) return;
            secondRow.clear();
            for (GameObject* card : Shown(page->Find("PlayerGroup1"))) secondRow.push_back(OnScreen(card));
            inventory = box;
            inventoryRows.clear();
            for (GameObject* row : Shown(view->Find("Content"))) inventoryRows.push_back(OnScreen(row));
        } else if (ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN) {
            // The dialog of the step the guide shows (the first run's match decides which it is).
            Transform* guide = upper->transform()->Find("UpperUITutorial");
            for (int i = 0; guide && i < guide->childCount(); ++i) {
                Transform* dialogBox = guide->GetChild(i)->Find("Dialog");
                Transform* textBox = dialogBox ? dialogBox->Find("Image/Text") : nullptr;
                if (!textBox || !dialogBox->gameObject()->activeInHierarchy()) continue;
                dialog = OnScreen(dialogBox->gameObject());
                dialogText = OnScreen(textBox->gameObject());
                return;
            }
        }
    }
};

// The team screen's cards as the window draws them, once the batting page rests fully shown: the
// frame drawn with every card of every page (the line-up cards and each bench list's rows, spares and
// template) and drawn again with them hidden differs only inside the areas the page shows cards in,
// its line-up cards and its bench list's view; and the cards show there.
struct CardAreas {
    bool checked = false;
    int outside = 0, inside = 0;
    std::string firstOutside;

    void Look(app::ClientSession& session) {
        const TPUIManager* ui = TINFO::UI_MANAGER();
        GameObject* upper = GameObject::Find("UpperCanvas");
        if (checked || !ui || !upper || ui->CURR_UI_TYPE() != TPUI_GROUP::eTG_TEAM_INFO) return;
        Transform* screen = upper->transform()->Find("UpperUIGroupTeamInfo");
        Transform* pages = screen ? screen->Find("ContentsGroup/Root") : nullptr;
        Transform* batters = pages ? pages->Find("BatterLineUp") : nullptr;
        Transform* view = batters ? batters->Find("InvenGroup/InvenCardFiller/Viewport") : nullptr;
        const auto* fade = screen ? screen->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!view || !fade || fade->alpha() < 0.999f || !batters->gameObject()->activeInHierarchy()) return;
        const Box viewBox = OnScreen(view->gameObject());
        if (std::abs(viewBox.x0 + viewBox.x1 - 1280.0f) > 1.0f) return;
        CameraManager* cameras = session.host.cameraManager;
        GameObject* go = cameras ? cameras->GAME_CAMERA() : nullptr;
        const engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return;
        checked = true;
        std::vector<Box> areas{viewBox};
        std::vector<GameObject*> cards;
        for (const char* row : {"PlayerGroup0", "PlayerGroup1"})
            for (GameObject* card : Shown(batters->Find(row))) {
                areas.push_back(OnScreen(card));
                cards.push_back(card);
            }
        for (const char* page : {"DefenseLineUP", "PitcherLineUp"})
            for (GameObject* card : Shown(pages->Find(page)))
                if (card->name().rfind("Player", 0) == 0) cards.push_back(card);
        for (const char* page : {"BatterLineUp", "PitcherLineUp"}) {
            Transform* list = pages->Find(std::string(page) + "/InvenGroup/InvenCardFiller");
            for (GameObject* part : Shown(list))
                if (part->name() != "Viewport") cards.push_back(part);
            if (Transform* content = list ? list->Find("Viewport/Content") : nullptr) cards.push_back(content->gameObject());
        }
        engine::SceneDrawer drawer;
        drawer.Draw(*camera, 1280, kPictureHeight);
        const std::vector<std::uint8_t> with = drawer.ReadPixels();
        for (GameObject* card : cards) card->SetActive(false);
        drawer.Draw(*camera, 1280, kPictureHeight);
        const std::vector<std::uint8_t> without = drawer.ReadPixels();
        for (GameObject* card : cards) card->SetActive(true);
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < 1280; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * 1280 + x) * 4;
                if (std::equal(with.begin() + at, with.begin() + at + 3, without.begin() + at)) continue;
                if (std::any_of(areas.begin(), areas.end(), [&](const Box& b) { return b.Contains(x, y); })) {
                    ++inside;
                } else if (outside++ == 0) {
                    firstOutside = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
    }
};

// A picture the road wrote.
engine::ImageConversion::Image Picture(const std::string& file) {
    std::ifstream png(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    engine::ImageConversion::Image image;
    EXPECT_TRUE(engine::ImageConversion::DecodePNG(bytes, image)) << file;
    return image;
}

class WindowServerRoadTest : public RegistryFixture {
protected:
    std::string assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    // It serves both runs: the headless one and the window's, slow on the software renderer and
    // slower under the sanitizers.
    server::RoadServer road{assets, "", std::chrono::seconds(150) * kSanitizerSlowdown};
    ScriptedGameServer& scripted = road.Game();

    // The first run's branch (the tutorial match) headless; the window's run takes the stored
    // account and writes its pictures to `screenshot`.
    app::CommandLine WindowRun(const std::string& screenshot) {
        app::CommandLine cl;
        cl.dataDir = dir.str();
        cl.assetsDir = assets;
        cl.server = true;
        cl.serverHost = GameServerDouble::host();
        cl.serverPort = scripted.port();
        std::ostringstream first;
        EXPECT_EQ(app::RunClient(cl, first), 0) << first.str();
        cl.window = true;
        cl.screenshot = screenshot;
        return cl;
    }
};

TEST_F(WindowServerRoadTest, TheRoadRunsInTheWindowAndPicturesTheShopsBuyPopup) {
    const app::CommandLine cl = WindowRun(dir.str() + "/shop.png");
    ASSERT_FALSE(HasFailure());
    std::ostringstream out;
    ASSERT_EQ(app::RunClient(cl, out), 0) << out.str();
    EXPECT_NE(out.str().find("window: the shop's buy popup written to " + cl.screenshot), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("shop: back in the lobby"), std::string::npos) << out.str();
    std::ifstream png(cl.screenshot, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
}

// The road's picture set (`--screenshot DIR/`), in one run of the road: each of the seven screens
// is written and drawn from the art, not mostly as flat untextured blocks (a failure names the
// screen's largest flat block), and shows no text cut short; and the screens fit the landscape
// window: the team screen's second row of line-up cards stands clear of the inventory list, whose
// rows run inside its view, and no card of any page draws outside the line-up cards and the list's
// view of the page shown (the other pages and the list's spare rows stay hidden), the title shows
// its logo (the road touches it once it is pictured), and the lobby tutorial's prompt shows its
// letters inside its text's box.
TEST_F(WindowServerRoadTest, ThePictureSetShowsItsScreensDrawnFromTheArtWithTheirRowsApartAndTheirTextsWhole) {
    const app::CommandLine cl = WindowRun(dir.str() + "/set/");
    ASSERT_FALSE(HasFailure());
    Layout seen;
    CardAreas cards;
    std::ostringstream out;
    const int rc = app::RunClient(cl, out, [&](app::ClientSession& session) {
        const std::function<void()> before = session.afterFrame;
        session.afterFrame = [&seen, &cards, &session, before] {
            if (before) before();
            seen.Look();
            cards.Look(session);
        };
        return app::RunServerRoadInWindow(session, 1, cl.screenshot);
    });
    // The pictures are all taken before the road's match is over: they are checked however it ends.
    EXPECT_EQ(rc, 0) << out.str();
    const std::string text = out.str();
    const std::regex line(R"(window: (.*) written to (\S+), (\d+)% flat blocks(.*), (no text cut|\d+ texts? cut [^;\n]*)([^\n]*))");
    std::set<std::string> files;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string file = std::filesystem::path((*it)[2].str()).filename().string();
        files.insert(file);
        EXPECT_LE(std::stoi((*it)[3]), kMostFlatBlocks) << file << " is drawn mostly as flat blocks" << (*it)[4] << (*it)[6];
        EXPECT_EQ((*it)[5].str(), "no text cut") << file << (*it)[6];
        EXPECT_TRUE(std::filesystem::file_size((*it)[2].str()) > 8) << file;
    }
    EXPECT_EQ(files, (std::set<std::string>{"title.png", "lobby.png", "team.png", "shop-buy-popup.png", "pack-reveal.png",
                                            "mailbox.png", "in-game.png"}))
        << text;
    // The in-game frame shows the HUD over the match, its runs the match's.
    std::smatch score;
    const std::regex runs(R"(window: the in-game frame written to .*, the HUD's runs (\d+)-(\d+), the match's (\d+)-(\d+)\n)");
    const bool scored = std::regex_search(text, score, runs);
    EXPECT_TRUE(scored) << text;
    if (scored) {
        EXPECT_EQ(score[1].str() + "-" + score[2].str(), score[3].str() + "-" + score[4].str()) << score[0];
    }

    ASSERT_TRUE(seen.inventory) << "the team screen's batting page never came to rest";
    EXPECT_EQ(seen.secondRow.size(), 5u);
    EXPECT_FALSE(seen.inventoryRows.empty());
    for (const Box& card : seen.secondRow) EXPECT_FALSE(card.Overlaps(*seen.inventory)) << card.str() << " over " << seen.inventory->str();
    for (const Box& row : seen.inventoryRows) {
        EXPECT_GE(row.y0, seen.inventory->y0) << row.str() << " outside " << seen.inventory->str();
        EXPECT_LE(row.y1, seen.inventory->y1) << row.str() << " outside " << seen.inventory->str();
    }
    // No card of any page, nor a spare row of a bench list, draws outside the line-up cards and the
    // bench list's view of the page shown.
    ASSERT_TRUE(cards.checked) << "the team screen's batting page never rested fully shown";
    EXPECT_EQ(cards.outside, 0) << "pixels of cards drawn outside their areas, the first at " << cards.firstOutside;
    EXPECT_GT(cards.inside, 100 * 100) << "pixels of cards drawn in their areas";

    // The title is pictured as a user sees it before touching it: the logo's red ribbon across the
    // middle under the caption, not the loading window the touch brings up.
    const engine::ImageConversion::Image title = Picture(dir.str() + "/set/title.png");
    ASSERT_EQ(title.height, kPictureHeight);
    int ribbon = 0;
    for (int y = title.height * 3 / 8; y < title.height / 2; ++y)
        for (int x = title.width / 4; x < title.width * 3 / 4; ++x) {
            const std::uint8_t* p = &title.pixels[(static_cast<std::size_t>(y) * title.width + x) * 4];
            if (p[0] > 150 && p[1] < 120 && p[2] < 110) ++ribbon;
        }
    EXPECT_GT(ribbon, title.width * title.height / 40) << "of the title's pixels are the logo's ribbon";

    ASSERT_TRUE(seen.dialog && seen.dialogText) << "the lobby tutorial's dialog never showed";
    const engine::ImageConversion::Image lobby = Picture(dir.str() + "/set/lobby.png");
    ASSERT_EQ(lobby.height, kPictureHeight);
    // The prompt's white letters on the dark dialog: there, and all inside the text's box.
    int letters = 0, outside = 0;
    for (int y = int(seen.dialog->y0); y < int(seen.dialog->y1) && y < lobby.height; ++y)
        for (int x = int(seen.dialog->x0); x < int(seen.dialog->x1) && x < lobby.width; ++x) {
            const std::uint8_t* p = &lobby.pixels[(static_cast<std::size_t>(y) * lobby.width + x) * 4];
            if (std::min({p[0], p[1], p[2]}) < 150) continue;
            ++letters;
            if (!seen.dialogText->Contains(x, y)) ++outside;
        }
    EXPECT_GT(letters, 500);
    EXPECT_EQ(outside, 0) << "of the prompt's letters lie outside " << seen.dialogText->str();
}

}  // namespace
}  // namespace ballpark::test
