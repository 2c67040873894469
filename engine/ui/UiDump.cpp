/*
 * Writes the interface as text: DumpScreen lays out each root canvas, then Node walks its objects
 * recursively, and both append to one string.
 */
#include "engine/ui/UiDump.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale: 1.0f prints as 1 and 0.5f as 0.5.
std::string Number(float v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}

// Escapes line breaks and other control characters, so a text cannot split its object's line; a
// tab becomes \x09. The cast to unsigned matters where char is signed: UTF-8 bytes would be
// negative there and be taken for control characters.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
            out += buf;
        } else out += c;
    }
    return out + "\"";
}

std::string Hex(const Color& c) {
    Color32 k(c);
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", k.r, k.g, k.b, k.a);
    return buf;
}

void Node(GameObject* go, int depth, std::string& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!go->activeInHierarchy()) return;
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += go->name();
    for (Text* t : go->GetComponents<Text>()) {
        if (!t->enabled()) continue;
        line += " text=" + Quoted(t->shownText());
        // Depends on the best fit switch alone, so the size is printed even when it equals
        // fontSize.
        if (t->resizeTextForBestFit()) line += " size=" + std::to_string(t->bestFitSize());
    }
    for (Image* img : go->GetComponents<Image>()) {
        if (!img->enabled()) continue;
        if (auto s = img->sprite()) line += " sprite=" + s->atlas() + ":" + s->name();
        if (img->type() == ImageType::Filled) line += " fill=" + Number(img->fillAmount());
    }
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) {
            line += " color=" + Hex(g->color());
            // One colour a line: the first enabled graphic stands for the object.
            break;
        }
    float alpha = CanvasGroup::AlphaOf(go);
    if (alpha < 1.0f) line += " alpha=" + Number(alpha);
    bool locked = !CanvasGroup::AllowsInteraction(go);
    std::vector<Selectable*> controls = go->GetComponents<Selectable>();
    // A lock from a canvas group is printed even on an object with no control. Otherwise one
    // control that is not interactable is enough, and the word appears once either way.
    if (locked) line += " interactable=false";
    else
        for (Selectable* c : controls)
            if (!c->IsInteractable()) {
                line += " interactable=false";
                break;
            }
    for (Toggle* t : go->GetComponents<Toggle>()) line += t->isOn() ? " on" : " off";
    for (Slider* s : go->GetComponents<Slider>()) line += " value=" + Number(s->value());
    for (InputField* f : go->GetComponents<InputField>()) line += " input=" + Quoted(f->text());
    out += line + "\n";
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Node(t->GetChild(i)->gameObject(), depth + 1, out);
}

}  // namespace

std::string DumpScreen() {
    std::string out;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) {
        if (RectTransform* rt = c->GetComponent<RectTransform>()) {
            // Layout must come before the walk, because bestFitSize wraps to the current rectangle
            // and an outdated one could print a wrong size.
            c->LayOutOnScreen();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
        out += "canvas " + c->gameObject()->name() + " order=" + std::to_string(c->sortingOrder()) + "\n";
        Transform* t = c->transform();
        // Children start at depth 1, which indents them two spaces under the canvas line.
        for (int i = 0; i < t->childCount(); ++i) Node(t->GetChild(i)->gameObject(), 1, out);
    }
    return out;
}

}  // namespace engine
