/*
 * Gathers the controls drawn in a frame into one record per engine context, which also holds the
 * current skin. Calls without a style look one up in the skin and forward to the styled ones,
 * which append an item. The first control of a new frame drops the older items, so no begin or end
 * call is needed.
 */
#include "engine/gui/GUI.h"

#include "engine/context/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct GUIRecord {
    int frame = -1;
    std::vector<GUIItem> items;
    std::shared_ptr<const GUISkin> skin;
};

GUIRecord& Record() { return EngineContext::Current().Get<GUIRecord>(); }

void Add(GUIItem::Kind kind, const Rect& position, const std::string& text, const GUIStyle& style) {
    GUIRecord& r = Record();
    // Clearing happens only on drawing, so after a frame without controls the old items are still
    // here; drawn() compares the frame number to hide them.
    if (r.frame != Time::frameCount()) {
        r.items.clear();
        r.frame = Time::frameCount();
    }
    r.items.push_back(GUIItem{kind, position, text, style});
}

GUIStyle SkinStyle(GUIItem::Kind kind) {
    const std::shared_ptr<const GUISkin>& skin = Record().skin;
    if (!skin) return GUIStyle();
    switch (kind) {
        case GUIItem::Kind::Box: return skin->box;
        case GUIItem::Kind::Label: return skin->label;
        case GUIItem::Kind::Button: return skin->button;
    }
    return GUIStyle();
}

}  // namespace

void GUI::Box(const Rect& position, const std::string& text) { Box(position, text, SkinStyle(GUIItem::Kind::Box)); }

void GUI::Box(const Rect& position, const std::string& text, const GUIStyle& style) {
    Add(GUIItem::Kind::Box, position, text, style);
}

void GUI::Label(const Rect& position, const std::string& text) {
    Label(position, text, SkinStyle(GUIItem::Kind::Label));
}

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    Add(GUIItem::Kind::Label, position, text, style);
}

bool GUI::Button(const Rect& position, const std::string& text) {
    return Button(position, text, SkinStyle(GUIItem::Kind::Button));
}

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    // Recorded before the click test, so the button is listed whether or not it was pressed.
    Add(GUIItem::Kind::Button, position, text, style);
    if (!Input::GetMouseButtonUp(0)) return false;
    const Vector3 mouse = Input::mousePosition();
    const float x = mouse.x;
    // With a screen 600 high, a mouse y of 550 becomes 50, which hits a button spanning 40 to 60.
    // The right and bottom edges are excluded, so two adjoining buttons can't both take one click.
    const float y = static_cast<float>(Screen::height()) - mouse.y;
    return x >= position.x && x < position.x + position.width && y >= position.y && y < position.y + position.height;
}

void GUI::skin(std::shared_ptr<const GUISkin> value) { Record().skin = std::move(value); }

std::shared_ptr<const GUISkin> GUI::skin() { return Record().skin; }

std::vector<GUIItem> GUI::drawn() {
    const GUIRecord& r = Record();
    return r.frame == Time::frameCount() ? r.items : std::vector<GUIItem>{};
}

void GUI::Reset() { Record() = GUIRecord(); }

}  // namespace engine
