/*
 * Builds one large UI template as JSON text by merging widget templates read from disk with a few
 * nodes made in code. Each widget is parsed, renamed and has its object paths rewritten, then
 * joins the root's child array; the popup, exit button and log line follow it there. Small helpers
 * return JSON fragments by value, so no state is shared between calls. A widget that fails to load
 * throws through the whole chain, and the caller gets no partial result.
 */
#include "tools/data/SampleTemplates.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/File.h"

namespace ballpark::sampledata {
namespace {

using Json = nlohmann::ordered_json;

Json ReadTemplate(const std::string& assetsFolder, const std::string& name) {
    const std::string path = assetsFolder + "/UIPrefabs/" + name + ".template";
    if (!engine::File::Exists(path)) throw std::runtime_error(path + ": the widget template is missing");
    try {
        return Json::parse(engine::File::ReadAllText(path));
    } catch (const Json::exception& e) {
        throw std::runtime_error(path + ": not a UI template: " + e.what());
    }
}

// A rect transform at that position and size.
Json Rect(int x, int y, int width, int height) {
    return Json{{"type", "RectTransform"}, {"anchoredPosition", Json::array({x, y})}, {"sizeDelta", Json::array({width, height})}};
}

// Not a raycast target, so a label over a button or panel does not take the click meant for what
// lies beneath.
Json Text(int fontSize) {
    return Json{{"type", "Text"}, {"fontSize", fontSize}, {"alignment", "MiddleCenter"}, {"raycastTarget", false}};
}

// The array has no RectTransform; each caller inserts its own at the front.
Json Button(const char* event) {
    return Json::array({Json{{"type", "Image"}}, Json{{"type", "Button"}},
                        Json{{"type", "BTClickEvent"}, {"BTEventString", event}}});
}

Json Node(const char* name, Json components) { return Json{{"name", name}, {"components", std::move(components)}}; }

// A widget template placed under the group's root as the named child. The toggles' object lists
// name paths from the template's root, so under the group they start with the child's name.
Json Placed(const std::string& assetsFolder, const std::string& templateName, const std::string& childName) {
    Json widget = ReadTemplate(assetsFolder, templateName);
    widget["name"] = childName;
    // Walks the tree with an explicit stack. The raw pointers stay valid because the walk only
    // replaces string values and never resizes an array or object that holds a node.
    std::vector<Json*> pending{&widget};
    while (!pending.empty()) {
        Json* node = pending.back();
        pending.pop_back();
        // The contains checks matter: operator[] on a missing key would add a null entry, which
        // would end up in the written template.
        if (node->contains("components")) {
            for (Json& component : (*node)["components"]) {
                for (const char* list : {"m_ObjectList", "m_FObjectList"}) {
                    if (!component.contains(list)) continue;
                    // For the child "ScoreInfo", a path "Panel/On" becomes "ScoreInfo/Panel/On".
                    for (Json& path : component[list]) path = childName + "/" + path.get<std::string>();
                }
            }
        }
        if (node->contains("children"))
            for (Json& child : (*node)["children"]) pending.push_back(&child);
    }
    return widget;
}

Json GiveUpPopup() {
    Json popup = Node("GiveUpPopup", Json::array({Rect(0, 0, 520, 280), Json{{"type", "Image"}}}));
    popup["active"] = false;
    Json confirm = Button("eBTC_ACTION_GIVEUP_CONFIRM");
    confirm.insert(confirm.begin(), Rect(0, -80, 200, 60));
    popup["children"] =
        Json::array({Node("Text", Json::array({Rect(0, 50, 460, 100), Text(24)})), Node("ConfirmButton", std::move(confirm))});
    return popup;
}

// The time-menu button at the top right, drawn by its sprite.
Json ExitButton() {
    Json components = Button("eBTC_ACTION_TIME_MENU");
    // Index 0 is the Image only until the RectTransform is inserted in front, so the sprite and
    // colour must be set first.
    components[0]["sprite"] = Json{{"atlas", "Sprites/Q9_INGAME_A"}, {"name", "btn_time_menu"}};
    components[0]["color"] = "#FFFFFFFF";
    // Measured from the centre of the 1280 by 720 root, the right edge is 596 + 32 = 628 and the
    // top 316 + 32 = 348, a margin of 12 on both sides.
    components.insert(components.begin(), Rect(596, 316, 64, 64));
    return Node("ExitBtn", std::move(components));
}

// Starts inactive. Neither the image nor its text is a raycast target, so the strip, though drawn
// last, lets clicks through.
Json LogString() {
    Json line = Node("LogString", Json::array({Rect(0, -320, 800, 40)}));
    line["active"] = false;
    Json image = Node("Image", Json::array({Rect(0, 0, 800, 40), Json{{"type", "Image"}, {"raycastTarget", false}}}));
    image["children"] = Json::array({Node("Text", Json::array({Rect(0, 0, 780, 36), Text(18)}))});
    line["children"] = Json::array({std::move(image)});
    return line;
}

std::string RTPlayInGame(const std::string& assetsFolder) {
    // Child name, widget template: the order is the drawing order, later children on top.
    const std::pair<const char*, const char*> widgets[] = {
        {"ScoreInfo", "IGScore"},
        {"ActionGroup", "ActionGroup"},
        {"AddScoreGroup", "IGAddScore"},
        {"NextBatterGroup", "IGNextBatter"},
        {"RunnerInfoBoardGroup", "IGRunnerBoard"},
        {"ResultGroup", "IGPitchingResult"},
        {"PlayerInfo", "IGPlayerInfo"},
        {"ReplayGroup", "IGReplay"},
        {"TimerMsgGroup", "IGTimerMsg"},
        {"Judgement", "IGJudgement"},
        {"Emoticon", "Emoticon"},
        {"HighlightGroup", "IGHighlight"},
        {"ReleaseGroup", "IGReleaseCall"},
        {"TPU_GameEnd", "TPU_GameEnd"},
        {"TimeMenuGroup", "IGTimeMenu"},
    };
    Json root = Node("UIGroupQRB9RTPlayInGame", Json::array({Rect(0, 0, 1280, 720), Json{{"type", "CanvasGroup"}}}));
    Json children = Json::array();
    for (const auto& [child, widget] : widgets) children.push_back(Placed(assetsFolder, widget, child));
    // Appended after the widgets so that these three draw above them.
    children.push_back(GiveUpPopup());
    children.push_back(ExitButton());
    children.push_back(LogString());
    root["children"] = std::move(children);
    return root.dump(1) + "\n";
}

}  // namespace

std::map<std::string, std::string> GenerateSampleTemplates(const std::string& assetsFolder) {
    return {{"UIPrefabs/UIGroupQRB9RTPlayInGame.template", RTPlayInGame(assetsFolder)}};
}

}  // namespace ballpark::sampledata
