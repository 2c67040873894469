/*
 * Binds the fixed children of the lower and upper canvases and switches the shared overlays: fade
 * backgrounds, loading windows, notices, the wait panel and notch displays. LoadCanvasChildren
 * comes first when a canvas still lacks its children, because Initialize throws when a required
 * one is missing. Initialize then stores the references that the show and hide methods work on.
 * The lobby background and the full loading window can also be built on demand from their
 * resources and removed again. Aim calls are passed on to the current pitch track.
 */
#include "ui/framework/TPUIManager.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TINFO.h"
#include "match/physics/PitchTrack.h"
#include "ui/framework/TPU_Notice.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/UITemplateComponents.h"

namespace ballpark {

namespace {

constexpr const char* kFullLoadingWinResource = "AssetExclude/Prefab/TPU_Loading";
constexpr const char* kBackgroundImageResource = "AssetExclude/Prefab/Background_Image";

GameObject* Child(Transform* canvas, const std::string& name) {
    Transform* found = canvas ? canvas->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// For children the manager cannot work without: a wrong canvas fails at binding with the names in
// the message, not later at a null reference.
GameObject* RequiredChild(Transform* canvas, const std::string& name) {
    GameObject* child = Child(canvas, name);
    if (!child)
        throw std::runtime_error("TPUIManager: the canvas \"" + canvas->gameObject()->name() + "\" has no fixed child \"" +
                                 name + "\"");
    return child;
}

template <class T>
T* RequiredComponent(GameObject* child, const char* kind) {
    T* component = child->GetComponent<T>();
    if (!component)
        throw std::runtime_error("TPUIManager: the fixed child \"" + child->name() + "\" has no " + kind);
    return component;
}

}  // namespace

// The panels exist from here on but have no scene objects until BindLowerCanvas and
// BindUpperCanvas hand them over.
TPUIManager::TPUIManager()
    : m_SkipState(std::make_unique<TPU_IGSkipState>()),
      m_IGDPlayerInfo(std::make_unique<TPU_IGDPlayerInfo>()),
      m_Popup(std::make_unique<TPU_Popup>()),
      m_WaitConnection(std::make_unique<TPU_WaitConnection>()),
      m_LoadingGroup(std::make_unique<TPU_LoadingGroup>()),
      m_TPU_Notice(std::make_unique<TPU_Notice>()),
      m_Transition(std::make_unique<TransitionManager>()) {}

TPUIManager::~TPUIManager() {
    // The adapters must not reach a manager that is gone.
    if (SdkScreens::Get() == this) SdkScreens::Set(nullptr);
}

// Each name serves twice: as the child's name on the canvas and, behind "UIPrefabs/", as the
// template's path. A renamed entry must match both, and the names that BindLowerCanvas looks up.
const std::vector<std::string>& TPUIManager::LowerCanvasChildren() {
    static const std::vector<std::string> names{"SkipButton", "InGameFadeBG", "descText", "NotchDisplay"};
    return names;
}

const std::vector<std::string>& TPUIManager::UpperCanvasChildren() {
    static const std::vector<std::string> names{"GameBackGround", "UIGroupPopup", "WaitConnection",
                                                "LoadingGroup",   "TPU_Notice",   "NotchDisplay"};
    return names;
}

void TPUIManager::LoadCanvasChildren(Canvas* uiCanvas, Canvas* upperCanvas) {
    // The templates name the framework's components and the atlases' sprites.
    RegisterUITemplateComponents();
    SetSpriteSource();
    const auto load = [](Canvas* canvas, const std::vector<std::string>& names) {
        if (!canvas) return;
        for (const std::string& name : names) {
            // A child already on the canvas is kept, so a second call adds no duplicates. This
            // relies on LoadUIPrefab naming the instance after the path's last element:
            // "UIPrefabs/descText" becomes "descText".
            if (Child(canvas->transform(), name)) continue;
            GameObject* go = TPUIGroup::LoadUIPrefab("UIPrefabs/" + name);
            if (!go) throw std::runtime_error("TPUIManager: the UI template \"UIPrefabs/" + name + "\" does not load");
            TPUIGroup::PlaceUnder(go, canvas->transform());
        }
    };
    load(uiCanvas, LowerCanvasChildren());
    load(upperCanvas, UpperCanvasChildren());
}

// A null canvas leaves its half unbound without an error; a canvas that is given must hold its
// required children.
void TPUIManager::Initialize(Canvas* uiCanvas, Canvas* upperCanvas) {
    m_CanvasTransform = uiCanvas ? uiCanvas->transform() : nullptr;
    m_UpperCanvasTransform = upperCanvas ? upperCanvas->transform() : nullptr;
    if (Transform* lower = m_CanvasTransform.get()) BindLowerCanvas(lower);
    if (Transform* upper = m_UpperCanvasTransform.get()) BindUpperCanvas(upper);
}

void TPUIManager::BindLowerCanvas(Transform* canvas) {
    // The skip-state panel, bound and hidden.
    if (GameObject* skip = Child(canvas, "SkipButton")) m_SkipState->SetUIObject(skip->transform());
    m_SkipState->SetActive(false);

    GameObject* fade = RequiredChild(canvas, "InGameFadeBG");
    m_InGameFadeBG = RequiredComponent<RawImage>(fade, "raw image");
    m_InGameFadeBGTween = RequiredComponent<UGUITweenAlpha>(fade, "alpha tween");
    fade->SetActive(true);
    fade->transform()->localScale(Vector3::one());
    // Mirrors the active state just set; GetActiveBGWteen falls back on this flag when the image
    // is gone.
    m_bActiveBG = true;

    // The lobby background: the canvas's own, else the resource, under the canvas drawn first.
    m_Background_Image = Child(canvas, "Background_Image");
    if (!m_Background_Image) ShowBackgroundImage(false);

    // The inning transition builds its overlay only on LoadTransition; the director's player-info
    // panel and the lobby tutorial overlay are made where their classes are built.

    GameObject* desc = RequiredChild(canvas, "descText");
    // The component is not kept; the call is there to throw early when the description has no
    // text.
    RequiredComponent<Text>(desc, "text");
    m_ViewDesc = desc;
    desc->SetActive(false);
    m_canvasNotch = RequiredChild(canvas, "NotchDisplay");
}

void TPUIManager::BindUpperCanvas(Transform* canvas) {
    GameObject* background = RequiredChild(canvas, "GameBackGround");
    m_UpperGameBackGround = RequiredComponent<RawImage>(background, "raw image");
    m_UpperBGTween = RequiredComponent<UGUITweenAlpha>(background, "alpha tween");
    background->transform()->localScale(Vector3::one());
    background->SetActive(false);

    // Each panel is bound before it is switched off, since before SetUIObject it has no object
    // from this canvas to hide.
    m_Popup->SetUIObject(RequiredChild(canvas, "UIGroupPopup")->transform());
    m_Popup->SetActive(false);
    m_WaitConnection->SetUIObject(RequiredChild(canvas, "WaitConnection")->transform());
    m_WaitConnection->SetActive(false);
    m_LoadingGroup->SetUIObject(RequiredChild(canvas, "LoadingGroup")->transform());
    m_LoadingGroup->SetActive(false);
    m_TPU_Notice->SetUIObject(RequiredChild(canvas, "TPU_Notice")->transform());
    m_TPU_Notice->SetActive(false);

    // The full loading window: the canvas's own, else the resource, under the canvas on top.
    m_FullLoadingWin = Child(canvas, "TPU_Loading");
    if (GameObject* window = m_FullLoadingWin.get())
        window->SetActive(false);
    else
        ShowFullLoadingWin(false);

    m_upperCanvasNotch = RequiredChild(canvas, "NotchDisplay");
}

engine::RectTransform* TPUIManager::RT_CANVAS() const {
    Transform* canvas = m_CanvasTransform.get();
    return canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

Transform* TPUIManager::CreateDynamicPrefab(const std::string& path) {
    GameObject* go = TPUIGroup::LoadUIPrefab(path);
    if (!go) return nullptr;
    TPUIGroup::PlaceUnder(go, m_UpperCanvasTransform.get());
    return go->transform();
}

// Colour and text are reset on hiding as well as on showing, so a message set for one loading does
// not appear in the next. Callers that want a text must set it after this call.
void TPUIManager::ShowLoadingGroup(bool bShow) {
    m_LoadingGroup->SetBGDefaultColor();
    m_LoadingGroup->SetText("");
    m_LoadingGroup->SetActive(bShow);
}

void TPUIManager::ShowNotice(const std::string& text) {
    m_TPU_Notice->SetText(text);
    m_TPU_Notice->SetActive(true);
}

void TPUIManager::ShowWaitConnect(const std::string& message) {
    m_WaitConnection->SetMainMessage(message);
    m_WaitConnection->SetActive(true);
}

void TPUIManager::SkipEnable(bool bShow) { m_SkipState->SetActive(bShow); }

void TPUIManager::UpdateAimImagePitcher() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->UpdateAimImage(AIM_IMAGE::eAI_PITCHER);
}

void TPUIManager::ShowAimControl() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::AimControl, true);
}

void TPUIManager::ForceUpdatePitcherAim() {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ForceUpdatePitcherAim();
}

// Without a track, an aim control or a running aim timer there is nothing to measure, and the
// middle rate stands in. Otherwise the rate is read before the track is stopped, so the result
// belongs to the moment of the call.
float TPUIManager::StopAim() {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (!track || !track->AIM_CONTROL() || !track->AIM_CONTROL()->TIMER_ACTIVE()) return kMiddleAimRate;
    const float rate = track->GetAimRate();
    track->StopAim();
    return rate;
}

void TPUIManager::UpdateSkipInfo() { m_SkipState->UpdateSkipInfo(); }

void TPUIManager::LoadTransition() {
    if (Transform* lower = m_CanvasTransform.get()) m_Transition->LoadTransition(lower);
}

// ---- backgrounds and loading windows ----------------------------------------------------------------

void TPUIManager::SetActiveBG(bool bShow) {
    RawImage* image = m_InGameFadeBG.get();
    // With no image to switch, the wish is only remembered, and GetActiveBGWteen reports it.
    if (!image) {
        m_bActiveBG = bShow;
        return;
    }
    // An image already in the wanted state is left alone, so calling with true while
    // SetActiveBGTween shows a texture does not turn it black.
    if (image->gameObject()->activeSelf() == bShow) return;
    if (bShow) {
        // SetActiveBGTween may have left a texture and white on the same image, so both are put
        // back to plain opaque black before it is shown.
        image->texture(nullptr);
        image->color(Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    image->gameObject()->SetActive(bShow);
}

void TPUIManager::SetActiveBGTween(bool bShow, std::shared_ptr<engine::Texture> texture) {
    RawImage* image = m_InGameFadeBG.get();
    UGUITweenAlpha* tween = m_InGameFadeBGTween.get();
    if (!image) return;
    if (bShow) {
        image->texture(std::move(texture));
        // White tints nothing, so the texture shows in its own colours instead of the black that
        // SetActiveBG leaves behind.
        image->color(Color::white());
        image->gameObject()->SetActive(true);
        if (tween) {
            // Rewinding first makes a repeated show run the whole fade again rather than go on
            // from where the last one stopped.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    } else {
        image->gameObject()->SetActive(false);
        if (tween) tween->enabled(false);
    }
}

bool TPUIManager::GetActiveBGWteen() const {
    const RawImage* image = m_InGameFadeBG.get();
    return image ? image->gameObject()->activeSelf() : m_bActiveBG;
}

void TPUIManager::SetActiveUpperBG(bool bShow) {
    if (RawImage* image = m_UpperGameBackGround.get()) image->gameObject()->SetActive(bShow);
}

// The flag acts only on a background already held. With none held, the call adopts the canvas's
// own child or builds one from the resource, and leaves its active state as it finds it.
void TPUIManager::ShowBackgroundImage(bool bShow) {
    if (GameObject* background = m_Background_Image.get()) {
        background->SetActive(bShow);
        return;
    }
    Transform* canvas = m_CanvasTransform.get();
    if (!canvas) return;
    if (GameObject* found = Child(canvas, "Background_Image")) {
        m_Background_Image = found;
        return;
    }
    GameObject* go = TPUIGroup::LoadUIPrefab(kBackgroundImageResource);
    if (!go) return;
    m_Background_Image = go;
    TPUIGroup::PlaceUnder(go, canvas);
    // The placing follows PlaceUnder because these values are relative to the parent. With
    // stretched anchors, a zero position and zero size delta make the image cover exactly the area
    // between its anchors.
    go->transform()->localPosition(Vector3::zero());
    go->transform()->localScale(Vector3::one());
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        rt->anchoredPosition(Vector2(0.0f, 0.0f));
        rt->sizeDelta(Vector2(0.0f, 0.0f));
    }
    // The first sibling is drawn first, which puts the background behind everything else on this
    // canvas.
    go->transform()->SetAsFirstSibling();
}

void TPUIManager::RemoveBackgroundImage() {
    // Immediate destruction matters: a background still waiting to be destroyed would be found by
    // name and adopted again by a ShowBackgroundImage call in the same frame.
    if (GameObject* background = m_Background_Image.get()) engine::Object::DestroyImmediate(background);
    m_Background_Image = nullptr;
}

void TPUIManager::ShowFullLoadingWin(bool bShow) {
    if (GameObject* window = m_FullLoadingWin.get()) {
        window->SetActive(bShow);
        // Moved to the end on every call, so the window covers whatever was added to the upper
        // canvas since the last one.
        window->transform()->SetAsLastSibling();
        return;
    }
    if (bShow) return;
    Transform* canvas = m_UpperCanvasTransform.get();
    if (!canvas) return;
    GameObject* window = Child(canvas, "TPU_Loading");
    if (!window) {
        window = TPUIGroup::LoadUIPrefab(kFullLoadingWinResource);
        if (!window) return;
        TPUIGroup::PlaceUnder(window, canvas);
        window->transform()->SetAsLastSibling();
    }
    // Whether found or built, the window starts hidden; a following call with true takes the
    // branch at the top and shows it.
    m_FullLoadingWin = window;
    window->SetActive(false);
}

// After this, ShowFullLoadingWin(true) shows nothing until a call with false has built the window
// again.
void TPUIManager::RemoveFullLoadingWin() {
    if (GameObject* window = m_FullLoadingWin.get()) engine::Object::DestroyImmediate(window);
    m_FullLoadingWin = nullptr;
}

void TPUIManager::ActiveNotchDisPlay(bool bShow) {
    if (GameObject* notch = m_canvasNotch.get()) notch->SetActive(bShow);
    if (GameObject* notch = m_upperCanvasNotch.get()) notch->SetActive(bShow);
}

// ---- memory -----------------------------------------------------------------------------------------

void TPUIManager::Full_GC_Collect() {
    const float now = UITimeHide::GameTime();
    // Calls inside the interval are dropped and do not move the stored time, so frequent requests
    // cannot put the next unload off for ever. A call exactly one interval later goes through.
    if (now - m_fFullCollectPassTime < kCollectInterval) return;
    m_fFullCollectPassTime = now;
    engine::Resources::UnloadUnusedAssets();
}

// Keeps its own time, separate from Full_GC_Collect, so a call to one does not hold back the
// other.
void TPUIManager::GC_Collect() {
    const float now = UITimeHide::GameTime();
    if (now - m_fCollectPassTime < kCollectInterval) return;
    m_fCollectPassTime = now;
}

}  // namespace ballpark
