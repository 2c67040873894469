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
};

GUIRecord& Record() { return EngineContext::Current().Get<GUIRecord>(); }

void Add(GUIItem::Kind kind, const Rect& position, const std::string& text) {
    GUIRecord& r = Record();
    if (r.frame != Time::frameCount()) {
        r.items.clear();
        r.frame = Time::frameCount();
    }
    r.items.push_back(GUIItem{kind, position, text});
}

}  // namespace

void GUI::Box(const Rect& position, const std::string& text) { Add(GUIItem::Kind::Box, position, text); }

void GUI::Label(const Rect& position, const std::string& text) { Add(GUIItem::Kind::Label, position, text); }

bool GUI::Button(const Rect& position, const std::string& text) {
    Add(GUIItem::Kind::Button, position, text);
    if (!Input::GetMouseButtonUp(0)) return false;
    const Vector3 mouse = Input::mousePosition();
    const float x = mouse.x;
    const float y = static_cast<float>(Screen::height()) - mouse.y;
    return x >= position.x && x < position.x + position.width && y >= position.y && y < position.y + position.height;
}

std::vector<GUIItem> GUI::drawn() {
    const GUIRecord& r = Record();
    return r.frame == Time::frameCount() ? r.items : std::vector<GUIItem>{};
}

void GUI::Reset() { Record() = GUIRecord(); }

}  // namespace engine
