/*
 * Fits root screen-space canvases to the screen and lists canvases for drawing. Awake, Update and
 * ForceUpdateCanvases all go through LayOutOnScreen, which writes the RectTransform and Transform
 * and, for a canvas without a parent, records the outcome in m_Placed. Update takes a fresh
 * snapshot and skips the layout when the dirty flag is clear and both snapshots agree. The setters
 * only raise that flag, so a new setting shows at the next layout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Whether two records of 32-bit fields hold the same bits (so NaN equals NaN and -0 differs from 0).
template <class T>
bool SameBits(const T& a, const T& b) {
    using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
    // The comparison works on whole 32-bit words, and padding bytes would count as well, so T must
    // hold nothing but 32-bit fields.
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    const Words x = std::bit_cast<Words>(a);
    const Words y = std::bit_cast<Words>(b);
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) return false;
    return true;
}

}  // namespace

void Canvas::scaleFactor(float value) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too. The
    // throw comes before the assignment, so the old factor survives; the layout divides by it.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw std::invalid_argument("Canvas::scaleFactor: must be positive and finite, not " + std::to_string(value));
    m_scaleFactor = value;
    m_bLayoutDirty = true;
}

Canvas* Canvas::Of(const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent because Of looks at the given object first and would find
    // this canvas itself.
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return !parent || !Of(parent->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    // Each pass jumps to the nearest canvas above; isRootCanvas being false means there is one, so
    // Of is not null here.
    const Canvas* top = this;
    while (!top->isRootCanvas()) top = Of(top->transform()->parent()->gameObject());
    return const_cast<Canvas*>(top);
}

void Canvas::Awake() {
    // Must come before the layout, which returns without doing anything when there is no
    // RectTransform.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    LayOutOnScreen();
}

Canvas::Placement Canvas::Current(const RectTransform& rt) const {
    const Transform* t = transform();
    Placement p;
    p.rect = rt.GetInstanceID();
    p.screenWidth = Screen::width();
    p.screenHeight = Screen::height();
    p.sizeDelta = rt.sizeDelta();
    p.pivot = rt.pivot();
    p.localPosition = t->localPosition();
    p.localScale = t->localScale();
    p.localRotation = t->localRotation();
    return p;
}

void Canvas::LayOutOnScreen() {
    // Raised first so that every early return leaves it set; only a finished layout of a
    // parentless canvas clears it.
    m_bLayoutDirty = true;
    if (m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // On a 1920 x 1080 screen with factor 2 the size is 960 x 540, the scale of 2 brings it back
    // to full pixels, and a pivot of 0.5, 0.5 lands at 960, 540.
    Vector2 size(w / m_scaleFactor, h / m_scaleFactor);
    if (!rt->sizeDelta().Equals(size)) rt->sizeDelta(size);
    Transform* t = transform();
    t->rotation(Quaternion::identity());
    t->localScale(Vector3(m_scaleFactor, m_scaleFactor, 1.0f));
    t->position(Vector3(w * rt->pivot().x, h * rt->pivot().y, 0.0f));
    // At the root of the scene the layout is a function of what it read: the same again when that
    // and what it left are unchanged. Below an object, that object's place counts too.
    if (!t->parent()) {
        // Read back after the writes, so the next Update compares against what the transform
        // really returns.
        m_Placed = Current(*rt);
        m_bLayoutDirty = false;
    }
}

void Canvas::Update() {
    if (!m_bLayoutDirty && !transform()->parent()) {
        // Components only ever join at the end, so the first RectTransform stays the first while it lives.
        if (!m_Rect) m_Rect = GetComponent<RectTransform>();
        if (const RectTransform* rt = m_Rect) {
            const Placement now = Current(*rt);
            if (SameBits(now, m_Placed)) return;
        }
    }
    LayOutOnScreen();
}

void Canvas::ForceUpdateCanvases() {
    for (GameObject* root : Scene::GetRootGameObjects())
        for (Canvas* c : root->GetComponentsInChildren<Canvas>()) c->LayOutOnScreen();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (GameObject* root : Scene::GetRootGameObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (Canvas* c : root->GetComponentsInChildren<Canvas>())
            if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    }
    // Stable, so equal orders keep scene order: A, B, C with orders 0, 1, 0 come out as A, C, B.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

}  // namespace engine
