/*
 * Maps template type names to functions that add one component to an object and fill it from the
 * template's settings. RegisterUiTemplateTypes hands these functions to the adder, which receives
 * them by value, so what they capture is captured by copy. Settings shared by related types go
 * through small helpers, and a missing setting falls back either on a fixed value or on what the
 * new component already holds. References to other objects are resolved at once or, where the
 * component may not exist yet, through Later. Image loading also depends on the sprite source kept
 * in the current client's context.
 */
#include "engine/ui/UiTemplateTypes.h"

#include "engine/context/EngineContext.h"

#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VideoPlayer.h"

namespace engine {

namespace {

// The sprite source of the current client.
struct SpriteSourceState {
    SpriteSource source;
};
// Returns a reference into the client's context slot, so SetTemplateSpriteSource can assign
// through it and each client keeps its own source.
SpriteSource& Source() { return EngineContext::Current().Get<SpriteSourceState>().source; }

template <class T>
T* Add(GameObject* go) {
    // Only a RectTransform is reused when the object already has one; for another type a component
    // is added even if one of that type exists.
    if (T* existing = go->GetComponent<T>(); existing && std::is_same_v<T, RectTransform>) return existing;
    return go->AddComponent<T>();
}

// Colour and raycastTarget fall back on the component's own current values, so a template that
// omits them keeps the defaults of the graphic's class; enabled falls back on true.
void GraphicSettings(Graphic* g, const TemplateSettings& s) {
    g->color(s.ColorValue("color", g->color()));
    g->raycastTarget(s.Bool("raycastTarget", g->raycastTarget()));
    g->enabled(s.Bool("enabled", true));
}

void SelectableSettings(Selectable* c, const TemplateSettings& s) {
    c->interactable(s.Bool("interactable", true));
    c->enabled(s.Bool("enabled", true));
}

// The position of a name is cast to TextAnchor, so this order has to match the enumerators'
// values: "MiddleCenter" becomes 4. Both text alignment and layout groups use the list.
const std::vector<std::string_view> kAnchors = {"UpperLeft",  "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                                "MiddleRight", "LowerLeft",  "LowerCenter", "LowerRight"};

void GroupSettings(LayoutGroup* g, const TemplateSettings& s) {
    // A padding object replaces all four sides, with 0 for any side it leaves out; without one the
    // group keeps its own padding. {"left": 8} gives 8, 0, 0, 0.
    if (s.Has("padding")) {
        TemplateSettings p = s.Child("padding");
        g->padding = RectOffset{p.Int("left", 0), p.Int("right", 0), p.Int("top", 0), p.Int("bottom", 0)};
    }
    g->childAlignment = static_cast<TextAnchor>(s.Choice("childAlignment", kAnchors, 0));
}

}  // namespace

void SetTemplateSpriteSource(SpriteSource source) {
    Source() = std::move(source);
}

void RegisterUiTemplateTypes(const TemplateTypeAdder& add) {
    add("RectTransform", [](GameObject* go, const TemplateSettings& s) {
        // The fallbacks read the existing transform, so settings the template omits leave its
        // present values alone.
        auto* rt = Add<RectTransform>(go);
        rt->anchorMin(s.Vec2("anchorMin", rt->anchorMin()));
        rt->anchorMax(s.Vec2("anchorMax", rt->anchorMax()));
        rt->pivot(s.Vec2("pivot", rt->pivot()));
        rt->sizeDelta(s.Vec2("sizeDelta", rt->sizeDelta()));
        rt->anchoredPosition(s.Vec2("anchoredPosition", rt->anchoredPosition()));
    });
    add("Canvas", [](GameObject* go, const TemplateSettings& s) {
        auto* c = go->AddComponent<Canvas>();
        // The names are listed in the order of the RenderMode values, because the chosen position
        // is cast directly. The same holds for the other Choice lists below.
        c->renderMode(static_cast<RenderMode>(s.Choice("renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, 0)));
        c->sortingOrder(s.Int("sortingOrder", 0));
        float scale = s.Float("scaleFactor", 1.0f);
        // Written as "not above 0" so that NaN is rejected along with zero and negatives; a test
        // for scale <= 0 would let NaN through.
        if (!(scale > 0.0f)) s.Fail("scaleFactor", "must be above 0");
        c->scaleFactor(scale);
    });
    add("GraphicRaycaster", [](GameObject* go, const TemplateSettings&) { go->AddComponent<GraphicRaycaster>(); });
    add("EventSystem", [](GameObject* go, const TemplateSettings& s) {
        go->AddComponent<EventSystem>()->pixelDragThreshold(s.Int("pixelDragThreshold", 10));
    });
    add("CanvasGroup", [](GameObject* go, const TemplateSettings& s) {
        auto* g = go->AddComponent<CanvasGroup>();
        g->alpha(s.Float("alpha", 1.0f));
        g->interactable(s.Bool("interactable", true));
        g->blocksRaycasts(s.Bool("blocksRaycasts", true));
        g->ignoreParentGroups(s.Bool("ignoreParentGroups", false));
    });
    add("Image", [](GameObject* go, const TemplateSettings& s) {
        auto* img = go->AddComponent<Image>();
        GraphicSettings(img, s);
        // An image without this setting keeps its sprite as constructed and needs no sprite
        // source.
        if (s.Has("sprite")) {
            TemplateSettings sp = s.Child("sprite");
            std::string atlas = sp.String("atlas"), name = sp.String("name");
            SpriteSource source = Source();
            // Calling an empty std::function would throw std::bad_function_call, so a missing
            // source yields null here and ends in the same load error as an unknown sprite.
            std::shared_ptr<Sprite> sprite = source ? source(atlas, name) : nullptr;
            if (!sprite) s.Fail("sprite", "no sprite '" + name + "' in atlas '" + atlas + "'");
            img->sprite(sprite);
        }
        img->type(static_cast<ImageType>(s.Choice("imageType", {"Simple", "Sliced", "Tiled", "Filled"}, 0)));
        // The fallback 4 is the last name, Radial360.
        img->fillMethod(static_cast<FillMethod>(
            s.Choice("fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, 4)));
        img->fillAmount(s.Float("fillAmount", 1.0f));
        img->fillOrigin(s.Int("fillOrigin", 0));
        img->fillClockwise(s.Bool("fillClockwise", true));
        img->preserveAspect(s.Bool("preserveAspect", false));
    });
    add("Mask", [](GameObject* go, const TemplateSettings& s) {
        go->AddComponent<Mask>()->showMaskGraphic(s.Bool("showMaskGraphic", true));
    });
    add("RectMask2D", [](GameObject* go, const TemplateSettings&) { go->AddComponent<RectMask2D>(); });
    // Takes the base type, so Shadow and Outline share it. The fallbacks come from the component
    // itself, which lets the two classes have different defaults.
    const auto effect = [](Shadow* e, const TemplateSettings& s) {
        e->effectColor(s.ColorValue("effectColor", e->effectColor()));
        e->effectDistance(s.Vec2("effectDistance", e->effectDistance()));
        e->useGraphicAlpha(s.Bool("useGraphicAlpha", e->useGraphicAlpha()));
    };
    add("Shadow", [effect](GameObject* go, const TemplateSettings& s) { effect(go->AddComponent<Shadow>(), s); });
    add("Outline", [effect](GameObject* go, const TemplateSettings& s) { effect(go->AddComponent<Outline>(), s); });
    add("RawImage", [](GameObject* go, const TemplateSettings& s) { GraphicSettings(go->AddComponent<RawImage>(), s); });
    add("Text", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<Text>();
        GraphicSettings(t, s);
        t->text(s.String("text", ""));
        t->fontSize(s.Int("fontSize", 14));
        t->lineSpacing(s.Float("lineSpacing", 1.0f));
        t->alignment(static_cast<TextAnchor>(s.Choice("alignment", kAnchors, 0)));
        t->supportRichText(s.Bool("supportRichText", true));
        t->horizontalOverflow(static_cast<HorizontalWrapMode>(s.Choice("horizontalOverflow", {"Wrap", "Overflow"}, 0)));
        t->verticalOverflow(static_cast<VerticalWrapMode>(s.Choice("verticalOverflow", {"Truncate", "Overflow"}, 0)));
        t->resizeTextForBestFit(s.Bool("resizeTextForBestFit", false));
        t->resizeTextMinSize(s.Int("resizeTextMinSize", 10));
        t->resizeTextMaxSize(s.Int("resizeTextMaxSize", 40));
    });
    add("Button", [](GameObject* go, const TemplateSettings& s) { SelectableSettings(go->AddComponent<Button>(), s); });
    add("ToggleGroup", [](GameObject* go, const TemplateSettings& s) {
        go->AddComponent<ToggleGroup>()->allowSwitchOff(s.Bool("allowSwitchOff", false));
    });
    add("Toggle", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<Toggle>();
        SelectableSettings(t, s);
        // Set without notification, so loading a template does not report a user change to
        // listeners.
        t->SetIsOnWithoutNotify(s.Bool("isOn", false));
        // The group is resolved immediately, unlike the graphic below, so the ToggleGroup must be
        // on its object before this toggle is read.
        if (GameObject* g = s.Object("group")) {
            auto* group = g->GetComponent<ToggleGroup>();
            if (!group) s.Fail("group", "object '" + g->name() + "' has no ToggleGroup");
            t->group(group);
        }
        // The graphic is often a child's, added after the toggle: looked up once all are added.
        if (GameObject* g = s.Object("graphic"))
            s.Later([s, g, t] {
                // Runs after this function has returned, which is why the settings are captured by
                // copy and not through the reference parameter; Fail can then still report the
                // setting concerned.
                auto* graphic = g->GetComponent<Graphic>();
                if (!graphic) s.Fail("graphic", "object '" + g->name() + "' has no graphic");
                t->graphic(graphic);
            });
    });
    add("Slider", [](GameObject* go, const TemplateSettings& s) {
        auto* sl = go->AddComponent<Slider>();
        SelectableSettings(sl, s);
        // The range is set before the value because the value's fallback reads the minimum back:
        // with minValue 5 and no value, the slider starts from 5. The value is then also applied
        // with the final range and whole-number mode in place.
        sl->minValue(s.Float("minValue", 0.0f));
        sl->maxValue(s.Float("maxValue", 1.0f));
        sl->wholeNumbers(s.Bool("wholeNumbers", false));
        sl->SetValueWithoutNotify(s.Float("value", sl->minValue()));
    });
    add("InputField", [](GameObject* go, const TemplateSettings& s) {
        auto* f = go->AddComponent<InputField>();
        SelectableSettings(f, s);
        f->characterLimit(s.Int("characterLimit", 0));
        f->SetTextWithoutNotify(s.String("text", ""));
        if (GameObject* g = s.Object("textComponent"))
            s.Later([s, g, f] {
                // Deferred for the same reason as a toggle's graphic: the Text may sit on an
                // object whose components are added after the field.
                auto* t = g->GetComponent<Text>();
                if (!t) s.Fail("textComponent", "object '" + g->name() + "' has no Text");
                f->textComponent(t);
            });
    });
    add("ScrollRect", [](GameObject* go, const TemplateSettings& s) {
        auto* r = go->AddComponent<ScrollRect>();
        r->horizontal(s.Bool("horizontal", true));
        r->vertical(s.Bool("vertical", true));
        // Both references need a RectTransform already present, as they are resolved at once. The
        // key is turned into a std::string for the comparison below, since comparing two const
        // char* would compare addresses and not text.
        for (const char* key : {"content", "viewport"})
            if (GameObject* g = s.Object(key)) {
                auto* rt = g->GetComponent<RectTransform>();
                if (!rt) s.Fail(key, "object '" + g->name() + "' has no RectTransform");
                (std::string(key) == "content" ? r->content(rt) : r->viewport(rt));
            }
    });
    // Fills what the horizontal and vertical groups have in common through their base class;
    // padding and child alignment come from GroupSettings, which the grid uses too.
    auto line = [](HorizontalOrVerticalLayoutGroup* g, const TemplateSettings& s) {
        GroupSettings(g, s);
        g->spacing = s.Float("spacing", 0.0f);
        g->childControlWidth = s.Bool("childControlWidth", true);
        g->childControlHeight = s.Bool("childControlHeight", true);
        g->childForceExpandWidth = s.Bool("childForceExpandWidth", true);
        g->childForceExpandHeight = s.Bool("childForceExpandHeight", true);
    };
    add("HorizontalLayoutGroup", [line](GameObject* go, const TemplateSettings& s) { line(go->AddComponent<HorizontalLayoutGroup>(), s); });
    add("VerticalLayoutGroup", [line](GameObject* go, const TemplateSettings& s) { line(go->AddComponent<VerticalLayoutGroup>(), s); });
    add("GridLayoutGroup", [](GameObject* go, const TemplateSettings& s) {
        auto* g = go->AddComponent<GridLayoutGroup>();
        GroupSettings(g, s);
        // Cell size and spacing fall back on the new grid's own values, while the constraint
        // settings below use fixed ones.
        g->cellSize = s.Vec2("cellSize", g->cellSize);
        g->spacing = s.Vec2("spacing", g->spacing);
        g->constraint = static_cast<GridLayoutGroup::Constraint>(
            s.Choice("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, 0));
        g->constraintCount = s.Int("constraintCount", 2);
        // The count is checked whatever the constraint is, so a Flexible grid with constraintCount
        // 0 also fails to load.
        if (g->constraintCount < 1) s.Fail("constraintCount", "must be 1 or more");
    });
    add("ContentSizeFitter", [](GameObject* go, const TemplateSettings& s) {
        auto* f = go->AddComponent<ContentSizeFitter>();
        // One list serves both axes, and the position is cast to FitMode: "PreferredSize" becomes
        // 2, and an omitted axis becomes Unconstrained.
        const std::vector<std::string_view> modes = {"Unconstrained", "MinSize", "PreferredSize"};
        f->horizontalFit = static_cast<ContentSizeFitter::FitMode>(s.Choice("horizontalFit", modes, 0));
        f->verticalFit = static_cast<ContentSizeFitter::FitMode>(s.Choice("verticalFit", modes, 0));
    });
    add("LayoutElement", [](GameObject* go, const TemplateSettings& s) {
        auto* e = go->AddComponent<LayoutElement>();
        // An omitted size becomes -1 and not 0, which keeps "not given" distinct from a size of
        // zero that a template may ask for.
        e->minWidth = s.Float("minWidth", -1);
        e->minHeight = s.Float("minHeight", -1);
        e->preferredWidth = s.Float("preferredWidth", -1);
        e->preferredHeight = s.Float("preferredHeight", -1);
        e->flexibleWidth = s.Float("flexibleWidth", -1);
        e->flexibleHeight = s.Float("flexibleHeight", -1);
        e->ignoreLayout = s.Bool("ignoreLayout", false);
    });
    add("VideoPlayer", [](GameObject* go, const TemplateSettings& s) {
        auto* v = go->AddComponent<VideoPlayer>();
        v->url(s.String("url", ""));
        v->isLooping(s.Bool("isLooping", false));
        // Only stores the flag. The player reads it in Start, so playback begins there, with the
        // url and looping set above already in place.
        v->playOnAwake(s.Bool("playOnAwake", false));
    });
}

}  // namespace engine
