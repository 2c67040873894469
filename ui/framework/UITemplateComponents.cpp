/*
 * Teaches the template loader to build the UI components: under each type name it registers a
 * builder that adds the component to an object and copies the template's settings into its fields.
 * The helpers at the top read one kind of setting each and report bad values through Fail with the
 * setting's key. References to other objects' components are resolved either at once or in a step
 * queued with Later, depending on whether the target may be built afterwards. SetSpriteSource is
 * separate: it installs the lookup that gives template images their sprites, with a private sprite
 * manager to fall back on.
 */
#include "ui/framework/UITemplateComponents.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/context/EngineContext.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SpinWithMouse.h"
#include "match/physics/ZoneStick.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/BenchPlayerItemFiller.h"
#include "ui/framework/CountryItemContentFiller.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/framework/DelayActiveFade_UGUI.h"
#include "ui/framework/SpriteAni.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/StringListFiller.h"
#include "ui/framework/TextColor.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/UIBar.h"
#include "ui/framework/UIStringIndex.h"
#include "ui/framework/UITeamColorType.h"
#include "ui/framework/VideoPlayerController.h"

namespace ballpark {

namespace {

using engine::TemplateSettings;

// An enumeration setting by value name.
template <class E>
E EnumSetting(const TemplateSettings& s, const std::string& key, E fallback) {
    // A missing key keeps the fallback, but a key that is present has to name a value of the
    // enumeration, so a misspelt name is reported instead of quietly becoming the default.
    if (!s.Has(key)) return fallback;
    const std::string text = s.String(key);
    E value;
    if (!engine::Enum<E>::TryParse(text, value)) s.Fail(key, "'" + text + "' is not a value of its list");
    return value;
}

// A control name: kept as text for the start, checked now.
std::string ControlSetting(const TemplateSettings& s, const std::string& key, const std::string& fallback) {
    const std::string text = s.String(key, fallback);
    // An empty text means no control and skips the check. A fallback that is not empty is checked
    // like a text from the template.
    if (!text.empty()) {
        try {
            ParseControlId(text);
        } catch (const UnknownControlError& e) {
            // Turns the parser's exception into a load error tied to the setting's key, so the
            // message points at the place in the template. The parsed id itself is not kept.
            s.Fail(key, e.what());
        }
    }
    return text;
}

// The component T on the object at a path setting; a load error when the object lacks it.
template <class T>
T* ComponentSetting(const TemplateSettings& s, const std::string& key, const char* kind) {
    // The lookup happens while the builder runs, so the wanted component must already be on its
    // object; one added later counts as missing. Use LaterComponentSetting where the order is not
    // certain. A null object gives null without an error, which leaves the reference optional.
    GameObject* go = s.Object(key);
    if (go == nullptr) return nullptr;
    T* component = go->GetComponent<T>();
    if (component == nullptr) s.Fail(key, std::string("the object has no ") + kind);
    return component;
}

// The component T on the object at a path setting, looked up once every component of the template
// is added (it may sit on an object built later); a load error when the object lacks it.
template <class T>
void LaterComponentSetting(const TemplateSettings& s, const std::string& key, const char* kind, Ref<T>& field) {
    GameObject* go = s.Object(key);
    if (go == nullptr) return;
    // The step runs after the builder has returned, so the settings, object and key are captured
    // by value. The field is captured by reference and must therefore be a member of a component
    // that still exists when the step runs, never a local variable of the builder.
    s.Later([s, go, key, kind, &field] {
        T* component = go->GetComponent<T>();
        if (component == nullptr) s.Fail(key, std::string("the object has no ") + kind);
        field = component;
    });
}

// A receiver by object path: the BehaviourExt on that object, looked up once every component of the
// template is added (the receiver may sit on an object built after the binding's). A path that names
// no object, or an object without a receiver, is a load error naming the path.
void HandlerSetting(const TemplateSettings& s, Ref<BehaviourExt>& handler) {
    GameObject* go = s.Object("Handler");
    // With no object nothing is queued, and the handler keeps the value the component gave it.
    if (go == nullptr) return;
    const std::string path = s.String("Handler");
    // The path is copied along just for the error text. As in LaterComponentSetting, the handler
    // is written through a reference, so it has to belong to a component that outlives the wait.
    s.Later([s, go, path, &handler] {
        BehaviourExt* receiver = go->GetComponent<BehaviourExt>();
        if (receiver == nullptr) s.Fail("Handler", "the object '" + path + "' has no receiver (BehaviourExt)");
        handler = receiver;
    });
}

std::vector<Ref<GameObject>> ObjectsSetting(const TemplateSettings& s, const std::string& key) {
    std::vector<Ref<GameObject>> objects;
    for (GameObject* go : s.Objects(key)) objects.push_back(go);
    return objects;
}

// These overloads let AddTween read `from` and `to` without knowing the value type: the type of
// the fallback picks the reader. A UGUITweenScale passes a Vector3 and ends in Vec3, a
// UGUITweenAlpha passes a float and ends in Float.
float Value(const TemplateSettings& s, const std::string& key, float fallback) { return s.Float(key, fallback); }
Vector2 Value(const TemplateSettings& s, const std::string& key, const Vector2& fallback) { return s.Vec2(key, fallback); }
Vector3 Value(const TemplateSettings& s, const std::string& key, const Vector3& fallback) { return s.Vec3(key, fallback); }
Color Value(const TemplateSettings& s, const std::string& key, const Color& fallback) { return s.ColorValue(key, fallback); }

// Fills the settings shared by the tween kinds. Apart from `enabled`, which is true when absent,
// and the object references, a missing setting falls back on the value the new tween already
// holds, so the defaults stay in the tween class.
void TweenSettings(UGUITweener& t, const TemplateSettings& s) {
    t.enabled(s.Bool("enabled", true));
    t.method = EnumSetting(s, "method", t.method);
    t.style = EnumSetting(s, "style", t.style);
    t.ignoreTimeScale = s.Bool("ignoreTimeScale", t.ignoreTimeScale);
    t.delay = s.Float("delay", t.delay);
    t.duration = s.Float("duration", t.duration);
    t.steeperCurves = s.Bool("steeperCurves", t.steeperCurves);
    // The group decides whether code may take this tween over: UGUITweener::Begin reuses a tween
    // of group 0 and resets its style, curve and event receiver. With another group, Begin passes
    // over it and adds a second tween if the object has none of group 0.
    t.tweenGroup = s.Int("tweenGroup", t.tweenGroup);
    t.BTEventString = ControlSetting(s, "BTEventString", t.BTEventString);
    t.BTEventValue = s.Int("BTEventValue", t.BTEventValue);
    HandlerSetting(s, t.Handler);
    t.eventReceiver = s.Object("eventReceiver");
    t.callWhenFinished = s.String("callWhenFinished", t.callWhenFinished);
}

// Registers one tween kind under a type name. The builder is stamped out per kind, so T needs
// `from` and `to` of a type that has a Value overload.
template <class T>
void AddTween(const char* type) {
    engine::TemplateAsset::RegisterComponent(type, [](GameObject* go, const TemplateSettings& s) {
        T* t = go->AddComponent<T>();
        TweenSettings(*t, s);
        // The fallbacks are the kind's own start and end values. A UGUITweenAlpha that sets just
        // `to` to 0.5 therefore runs from 0 to 0.5.
        t->from = Value(s, "from", t->from);
        t->to = Value(s, "to", t->to);
        // The requires tests compile a setting in for the kinds that have the member: worldSpace
        // for UGUITweenPosition, and m_eStatus for UGUITweenCanvasGroupAlphaActive. Other kinds
        // never read these keys.
        if constexpr (requires { t->worldSpace; }) t->worldSpace = s.Bool("worldSpace", t->worldSpace);
        // Written to the field directly and not through the ActiveStatus setter, which would show
        // the object at once for eAS_ACTIVE while the template is still being built.
        if constexpr (requires { t->m_eStatus; }) t->m_eStatus = EnumSetting(s, "ActiveStatus", t->m_eStatus);
    });
}

// A sprite by atlas path and name from the sprite manager; a load error when the atlas lacks it.
std::shared_ptr<engine::Sprite> SpriteSetting(const TemplateSettings& s, const char* key) {
    if (!s.Has(key)) return nullptr;
    const TemplateSettings sprite = s.Child(key);
    const std::string atlas = sprite.String("atlas");
    const std::string name = sprite.String("name");
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Without the registry's sprite manager the setting gives no sprite and no error, and the
    // atlas and name go unchecked. The early manager used by SetSpriteSource is not consulted
    // here.
    if (!sprites) return nullptr;
    // Templates name an atlas by its resource path, while the manager is asked by pack number, so
    // the packs are searched for the one with that path. The first match settles the result, which
    // is why the error after the loop means an unknown atlas and the one inside it an unknown
    // sprite.
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) {
        if (SpriteManager::GetResourceString(static_cast<SPRITE_PACK>(pack)) != atlas) continue;
        std::shared_ptr<engine::Sprite> found = sprites->GetSprite(static_cast<SPRITE_PACK>(pack), name);
        if (!found) s.Fail(key, "no sprite '" + name + "' in atlas '" + atlas + "'");
        return found;
    }
    s.Fail(key, "no atlas '" + atlas + "'");
    return nullptr;
}

// Works by member names alone, so the toggle kinds need no common base class for it. Missing
// settings give fixed values here, interactable and 0, whatever the component started with.
template <class T>
void ToggleListSettings(T& t, const TemplateSettings& s) {
    t.interactable(s.Bool("interactable", true));
    t.m_ToggleValue = s.Int("m_ToggleValue", 0);
}

// A touch stick's kind text: kept as text for its start, checked now (an empty one keeps the
// stick's own kind).
std::string StickKindSetting(const TemplateSettings& s, const std::string& key) {
    const std::string text = s.String(key, "");
    ZONESTICK_TYPE kind{};
    std::string error;
    // Only the parser's verdict and its error text are used; the parsed kind is dropped, since the
    // stick takes the text.
    if (!text.empty() && !ParseStickType(text, kind, error)) s.Fail(key, error);
    return text;
}

// A part of a touch stick: the rectangle of the stick's child of that name (a "knob" or
// "background" setting, else the fallback), found once the template is built; a load error when the
// stick has no such child.
void StickPart(const TemplateSettings& s, GameObject* go, const std::string& key, const std::string& fallback,
               std::function<void(RectTransform*)> set) {
    const std::string name = s.String(key, fallback);
    // The setter is copied into the step because it is called long after the builder's own
    // temporaries are gone. Anything it captures has to stay valid until then.
    s.Later([s, go, key, name, set] {
        Transform* child = go->transform()->Find(name);
        // A missing child and a child without a RectTransform both end as null here and share one
        // error.
        RectTransform* rect = child ? child->gameObject()->GetComponent<RectTransform>() : nullptr;
        if (!rect) s.Fail(key, "the stick has no child '" + name + "' with a rectangle");
        set(rect);
    });
}

}  // namespace

// Has to run before a template that uses these type names is loaded. The strings are what
// templates refer to, so renaming one breaks the templates that use it. Many builders pass the new
// component's current value as the fallback, which keeps that default in the component's class;
// where a literal is passed, the literal wins over the class.
void RegisterUITemplateComponents() {
    using engine::TemplateAsset;
    TemplateAsset::RegisterComponent("BTClickEvent", [](GameObject* go, const TemplateSettings& s) {
        auto* b = go->AddComponent<BTClickEvent>();
        b->BTEventString = ControlSetting(s, "BTEventString", "");
        b->BTEventValue = s.Int("BTEventValue", -1);
        HandlerSetting(s, b->Handler);
    });
    TemplateAsset::RegisterComponent("BTEvent", [](GameObject* go, const TemplateSettings& s) {
        auto* b = go->AddComponent<BTEvent>();
        b->ClickType = EnumSetting(s, "ClickType", b->ClickType);
        b->BTEventString = ControlSetting(s, "BTEventString", "");
        HandlerSetting(s, b->Handler);
    });
    TemplateAsset::RegisterComponent("BTClick3", [](GameObject* go, const TemplateSettings& s) {
        go->AddComponent<BTClick3>()->level = s.Int("level", 0);
    });
    TemplateAsset::RegisterComponent("EmptyClicker", [](GameObject* go, const TemplateSettings&) { go->AddComponent<EmptyClicker>(); });
    TemplateAsset::RegisterComponent("ScreenStick", [](GameObject* go, const TemplateSettings& s) {
        auto* stick = go->AddComponent<ScreenStick>();
        stick->m_v2MatchingSize = s.Vec2("m_v2MatchingSize", stick->m_v2MatchingSize);
        stick->m_bConverX = s.Bool("m_bConverX", stick->m_bConverX);
        stick->m_bResetPosition = s.Bool("m_bResetPosition", stick->m_bResetPosition);
        stick->DragStickTypeString = StickKindSetting(s, "DragStickTypeString");
        stick->DownStickTypeString = StickKindSetting(s, "DownStickTypeString");
        stick->UpStickTypeString = StickKindSetting(s, "UpStickTypeString");
        // The parts are set in a later step, so the stick is held through a Ref that is tested
        // before use. If the stick has been destroyed by then, the step does nothing instead of
        // writing through a dangling pointer.
        const Ref<ScreenStick> ref = stick;
        StickPart(s, go, "knob", "Graphic", [ref](RectTransform* knob) {
            if (ScreenStick* st = ref.get()) st->STICK(knob);
        });
        StickPart(s, go, "background", "BackGround", [ref](RectTransform* background) {
            if (ScreenStick* st = ref.get()) st->BACKGROUND(background);
        });
    });
    TemplateAsset::RegisterComponent("HitStick", [](GameObject* go, const TemplateSettings& s) {
        auto* stick = go->AddComponent<HitStick>();
        stick->stickTypeString = StickKindSetting(s, "stickTypeString");
        stick->m_fRate = s.Float("m_fRate", stick->m_fRate);
        stick->m_bLeft = s.Bool("m_bLeft", stick->m_bLeft);
        stick->m_v2YRotMMAX = s.Vec2("m_v2YRotMMAX", stick->m_v2YRotMMAX);
        stick->m_v2XRotMMAX = s.Vec2("m_v2XRotMMAX", stick->m_v2XRotMMAX);
        const Ref<HitStick> ref = stick;
        StickPart(s, go, "knob", "Graphic", [ref](RectTransform* knob) {
            if (HitStick* st = ref.get()) st->STICK(knob);
        });
    });

    // A new tween kind must be added to this list before a template can name it.
    AddTween<UGUITweenPosition>("UGUITweenPosition");
    AddTween<UGUITweenRTPosition>("UGUITweenRTPosition");
    AddTween<UGUITweenScale>("UGUITweenScale");
    AddTween<UGUITweenRTScale>("UGUITweenRTScale");
    AddTween<UGUITweenRTRotation>("UGUITweenRTRotation");
    AddTween<UGUITweenColor>("UGUITweenColor");
    AddTween<UGUITweenAlpha>("UGUITweenAlpha");
    AddTween<UGUITweenCanvasGroupAlpha>("UGUITweenCanvasGroupAlpha");
    AddTween<UGUITweenCanvasGroupAlphaActive>("UGUITweenCanvasGroupAlphaActive");
    AddTween<UGUITweenEventActive>("UGUITweenEventActive");

    TemplateAsset::RegisterComponent("P_ToggleGroup", [](GameObject* go, const TemplateSettings&) { go->AddComponent<P_ToggleGroup>(); });
    TemplateAsset::RegisterComponent("P_ToggleAddGroup", [](GameObject* go, const TemplateSettings&) { go->AddComponent<P_ToggleAddGroup>(); });
    TemplateAsset::RegisterComponent("P_ToggleObject", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<P_ToggleObject>();
        ToggleListSettings(*t, s);
        // Looked up at once, so the group component must be on its object before this toggle is
        // built.
        t->m_ToggleGroup = ComponentSetting<P_ToggleGroup>(s, "m_ToggleGroup", "P_ToggleGroup");
        t->m_ObjectList = ObjectsSetting(s, "m_ObjectList");
    });
    TemplateAsset::RegisterComponent("P_ToggleAddObject", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<P_ToggleAddObject>();
        ToggleListSettings(*t, s);
        t->m_ToggleGroup = ComponentSetting<P_ToggleAddGroup>(s, "m_ToggleGroup", "P_ToggleAddGroup");
        t->m_ManualGroupRegist = s.Bool("m_ManualGroupRegist", false);
        t->m_ObjectList = ObjectsSetting(s, "m_ObjectList");
    });
    TemplateAsset::RegisterComponent("P_ToggleMultiObject", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<P_ToggleMultiObject>();
        ToggleListSettings(*t, s);
        t->m_FObjectList = ObjectsSetting(s, "m_FObjectList");
        t->m_SObjectList = ObjectsSetting(s, "m_SObjectList");
    });
    TemplateAsset::RegisterComponent("P_ToggleMaxValue", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<P_ToggleMaxValue>();
        ToggleListSettings(*t, s);
        t->m_eMaxValue = EnumSetting(s, "m_eMaxValue", t->m_eMaxValue);
    });

    TemplateAsset::RegisterComponent("ToggleImage", [](GameObject* go, const TemplateSettings& s) {
        auto* toggle = go->AddComponent<ToggleImage>();
        toggle->m_On = SpriteSetting(s, "m_On");
        toggle->m_Off = SpriteSetting(s, "m_Off");
    });
    TemplateAsset::RegisterComponent("UIStringIndex", [](GameObject* go, const TemplateSettings& s) {
        const int id = s.Int("StringIndex", 0);
        // Checked before the conversion to unsigned, where -1 would turn into 4294967295. An id of
        // 0 is accepted, but UIStringIndex then never sets its text or removes itself.
        if (id < 0) s.Fail("StringIndex", "a string id is not negative");
        go->AddComponent<UIStringIndex>()->StringIndex = static_cast<uint32_t>(id);
    });
    TemplateAsset::RegisterComponent("UITeamColorType", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<UITeamColorType>();
        t->m_TeamColorCtrlType = EnumSetting(s, "m_TeamColorCtrlType", t->m_TeamColorCtrlType);
    });
    TemplateAsset::RegisterComponent("SpinWithMouse", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<SpinWithMouse>();
        t->m_Interactable = s.Bool("m_Interactable", t->m_Interactable);
        t->m_IsXRotate = s.Bool("m_IsXRotate", t->m_IsXRotate);
        t->m_IsYRotate = s.Bool("m_IsYRotate", t->m_IsYRotate);
        t->m_Speed = s.Float("m_Speed", t->m_Speed);
        t->m_Friction = s.Float("m_Friction", t->m_Friction);
        t->m_LerpSpeed = s.Float("m_LerpSpeed", t->m_LerpSpeed);
    });
    TemplateAsset::RegisterComponent("TextOnValueChange", [](GameObject* go, const TemplateSettings& s) {
        auto* t = go->AddComponent<TextOnValueChange>();
        t->eDisplayType = EnumSetting(s, "eDisplayType", t->eDisplayType);
    });
    TemplateAsset::RegisterComponent("UIBar", [](GameObject* go, const TemplateSettings& s) {
        auto* bar = go->AddComponent<UIBar>();
        bar->m_LerpSpeed = s.Float("m_LerpSpeed", bar->m_LerpSpeed);
        // Optional: without an image the bar's Update returns at once.
        bar->m_Content = ComponentSetting<engine::Image>(s, "m_Content", "Image");
    });
    TemplateAsset::RegisterComponent("DelayActiveFade_UGUI", [](GameObject* go, const TemplateSettings& s) {
        auto* fade = go->AddComponent<DelayActiveFade_UGUI>();
        fade->m_Image = ComponentSetting<engine::Image>(s, "m_Image", "Image");
    });
    TemplateAsset::RegisterComponent("SpriteAni", [](GameObject* go, const TemplateSettings& s) {
        auto* ani = go->AddComponent<SpriteAni>();
        ani->m_fFrameGapTime = s.Float("m_fFrameGapTime", ani->m_fFrameGapTime);
        ani->m_nMaxCount = s.Int("m_nMaxCount", ani->m_nMaxCount);
    });

    TemplateAsset::RegisterComponent("VideoPlayerController", [](GameObject* go, const TemplateSettings& s) {
        go->AddComponent<VideoPlayerController>()->m_FileName = s.String("m_FileName", "");
    });
    TemplateAsset::RegisterComponent("ListScrollRect", [](GameObject* go, const TemplateSettings& s) {
        auto* list = go->AddComponent<ListScrollRect>();
        // The setters of content and viewport are called even when the setting is absent, with
        // null in that case.
        list->content(ComponentSetting<RectTransform>(s, "content", "RectTransform"));
        list->viewport(ComponentSetting<RectTransform>(s, "viewport", "RectTransform"));
        list->initializeOnStart = s.Bool("initializeOnStart", false);
        list->contentFillerInterface = s.Object("contentFillerInterface");
        list->scrollDir = EnumSetting(s, "scrollDir", list->scrollDir);
        // The order of the names is the index order of `padding`: 0 left, 1 right, 2 top, 3
        // bottom. Reordering one side alone would swap the margins without an error.
        const char* paddings[] = {"paddingLeft", "paddingRight", "paddingTop", "paddingBottom"};
        for (int i = 0; i < 4; ++i) list->padding[i] = s.Float(paddings[i], 0.0f);
        list->spacing = s.Float("spacing", 0.0f);
    });
    TemplateAsset::RegisterComponent("StringListItem", [](GameObject* go, const TemplateSettings& s) {
        // The reference passed on is to the new component's own field, so the later step writes
        // straight into it.
        LaterComponentSetting(s, "m_Text", "Text", go->AddComponent<StringListItem>()->m_Text);
    });
    TemplateAsset::RegisterComponent("StringListFiller", [](GameObject* go, const TemplateSettings& s) {
        auto* filler = go->AddComponent<StringListFiller>();
        LaterComponentSetting(s, "listScrollRect", "ListScrollRect", filler->listScrollRect);
        LaterComponentSetting(s, "m_StringListItem", "StringListItem", filler->m_StringListItem);
    });
    TemplateAsset::RegisterComponent("BenchPlayerItem", [](GameObject* go, const TemplateSettings& s) {
        auto* row = go->AddComponent<BenchPlayerItem>();
        // The component type comes from the field's Ref type; the word before it is just for the
        // error message and has to be kept in line by hand.
        LaterComponentSetting(s, "m_PlayerName", "Text", row->m_PlayerName);
        LaterComponentSetting(s, "m_PlayerPosition", "Text", row->m_PlayerPosition);
        LaterComponentSetting(s, "m_PlayerCondition", "Image", row->m_PlayerCondition);
    });
    TemplateAsset::RegisterComponent("CountryItem", [](GameObject* go, const TemplateSettings&) { go->AddComponent<CountryItem>(); });
    TemplateAsset::RegisterComponent("CountryItemContentFiller", [](GameObject* go, const TemplateSettings& s) {
        auto* filler = go->AddComponent<CountryItemContentFiller>();
        // Both lookups wait until the template's components are all added, so the list and the
        // item may come before or after the filler.
        LaterComponentSetting(s, "listScrollRect", "ListScrollRect", filler->listScrollRect);
        LaterComponentSetting(s, "listItemPrefab", "CountryItem", filler->listItemPrefab);
        filler->BTEventString = ControlSetting(s, "BTEventString", "");
        HandlerSetting(s, filler->Handler);
    });
    TemplateAsset::RegisterComponent("BenchPlayerItemFiller", [](GameObject* go, const TemplateSettings& s) {
        auto* filler = go->AddComponent<BenchPlayerItemFiller>();
        LaterComponentSetting(s, "listScrollRect", "ListScrollRect", filler->listScrollRect);
        LaterComponentSetting(s, "m_BenchPlayerItem", "BenchPlayerItem", filler->m_BenchPlayerItem);
        filler->BTEventString = ControlSetting(s, "BTEventString", "");
        HandlerSetting(s, filler->Handler);
        filler->m_eIDType = EnumSetting(s, "m_eIDType", filler->m_eIDType);
    });
}

namespace {

// The shipped atlases a client's templates draw on until the registry's sprite manager exists.
struct EarlySprites {
    // Stays null unless SetSpriteSource runs while the registry has no sprite manager. The
    // context's state owns it.
    std::unique_ptr<SpriteManager> manager;
};
// Kept per client context, so clients do not share early sprites.
EarlySprites& Early() { return engine::EngineContext::Current().Get<EarlySprites>(); }

}  // namespace

void SetSpriteSource() {
    // The templates made before the registry has its sprite manager (the common popup, the loading
    // overlays at start-up) take their sprites from the shipped atlases, loaded here once: a
    // template's image only looks its sprite up, so loading a template loads no other resource.
    if (R27_GLOBAL::SPR_MANAGER() == nullptr && !Early().manager) {
        // The member doubles as the mark that the atlases were loaded, so calling SetSpriteSource
        // again in the same context loads nothing twice.
        Early().manager = std::make_unique<SpriteManager>();
        for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) Early().manager->LoadSprite(static_cast<SPRITE_PACK>(pack));
    }
    engine::SetTemplateSpriteSource([](const std::string& atlas, const std::string& name) -> std::shared_ptr<engine::Sprite> {
        // The registry is asked on each lookup, not once at installation. As soon as it has a
        // sprite manager, that one takes over from the early one without another call to
        // SetSpriteSource.
        const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
        if (sprites == nullptr) sprites = Early().manager.get();
        // Both can be missing, for example in a context where SetSpriteSource has not run; the
        // image then gets no sprite.
        if (sprites == nullptr) return nullptr;
        for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
            if (SpriteManager::GetResourceString(static_cast<SPRITE_PACK>(pack)) == atlas)
                return sprites->GetSprite(static_cast<SPRITE_PACK>(pack), name);
        // An unknown atlas gives null and raises no error here, unlike in SpriteSetting.
        return nullptr;
    });
}

}  // namespace ballpark
