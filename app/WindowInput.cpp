/*
 * Turns key presses into the match's button commands and readies the scene for the pointer. Attach
 * makes sure there is an event system with an input module, and a raycaster on each canvas. Press
 * looks a key up in the Keys table and tries its commands in order: a matching button on the
 * current screen is clicked, otherwise a command in the mode's own range goes straight to the
 * host.
 */
#include "app/WindowInput.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::app {

namespace {

using B = BTC_TYPE;

// The commands no in-game button carries, which the mode itself takes only in their states.
bool ModeGated(BTC_TYPE eButton) {
    // The test covers a span of ids, both ends included, so moving an enumerator into or out of it
    // changes which commands can bypass the buttons.
    const auto id = static_cast<int32_t>(eButton);
    return id >= static_cast<int32_t>(B::eBTC_ACTION_DTHROW_1B) && id <= static_cast<int32_t>(B::eBTC_ACTION_BACK_TO_3B);
}

}  // namespace

void WindowInput::Attach() {
    // Attach adds only what is lacking, so it can run again, as it must to reach canvases made
    // after it ran.
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (!events->gameObject()->GetComponent<engine::StandaloneInputModule>())
        events->gameObject()->AddComponent<engine::StandaloneInputModule>();
    // The pointer hits the graphics of every canvas of the scene: each gets its raycaster (the
    // interface's canvases are built without one, as a headless client needs none).
    for (GameObject* root : engine::Scene::GetRootGameObjects())
        for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true))
            if (!canvas->gameObject()->GetComponent<engine::GraphicRaycaster>())
                canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
}

// A key's commands stand in order of preference: Space clicks the ready button if it can, before
// it tries the pitcher's throw.
const std::vector<WindowInput::Key>& WindowInput::Keys() {
    static const std::vector<Key> keys = {
        {"Space", {B::eBTC_ACTION_STB_READY, B::eBTC_ACTION_PITCHER_THROW}, "ready (batting)"},
        {"1", {B::eBTC_ACTION_BALLTYPE_1}, "pitch type 1"},
        {"2", {B::eBTC_ACTION_BALLTYPE_2}, "pitch type 2"},
        {"3", {B::eBTC_ACTION_BALLTYPE_3}, "pitch type 3"},
        {"4", {B::eBTC_ACTION_BALLTYPE_4}, "pitch type 4"},
        {"5", {B::eBTC_ACTION_BALLTYPE_5}, "pitch type 5"},
        {"6", {B::eBTC_ACTION_BALLTYPE_6}, "pitch type 6"},
        {"7", {B::eBTC_ACTION_BALLTYPE_7}, "pitch type 7"},
        {"8", {B::eBTC_ACTION_BALLTYPE_8}, "pitch type 8"},
        {"B", {B::eBTC_ACTION_BUNT_MODE, B::eBTC_ACTION_SUDDEN_BUNT}, "bunt"},
        {"N", {B::eBTC_ACTION_BUNT_CANCEL}, "bunt cancel"},
        {"A", {B::eBTC_ACTION_RUN_TO_ALL}, "all runners run"},
        {"Z", {B::eBTC_ACTION_BACK_TO_ALL}, "all runners back"},
        {"J", {B::eBTC_ACTION_DTHROW_1B}, "throw to first"},
        {"K", {B::eBTC_ACTION_DTHROW_2B}, "throw to second"},
        {"L", {B::eBTC_ACTION_DTHROW_3B}, "throw to third"},
        {"H", {B::eBTC_ACTION_DTHROW_HOME}, "throw home"}};
    return keys;
}

// With press false this only asks whether the button could be clicked.
bool WindowInput::ShownButton(BTC_TYPE eButton, bool press) {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TPUIGroup* screen = ui ? ui->CURR_UI() : nullptr;
    Transform* root = screen ? screen->ROOT() : nullptr;
    if (!root || !root->gameObject()->activeInHierarchy()) return false;
    for (BTClickEvent* binding : root->GetComponentsInChildren<BTClickEvent>()) {
        if (binding->eBType != eButton || !binding->m_Button || !binding->m_Button->IsInteractable()) continue;
        if (press) binding->m_Button->onClick().Invoke();
        // Stops at the first match, so a command bound to two buttons fires once.
        return true;
    }
    return false;
}

bool WindowInput::Press(QRB_9Zavedud& host, const std::string& name) {
    for (const Key& key : Keys()) {
        if (key.name != name) continue;
        for (BTC_TYPE button : key.buttons) {
            if (ShownButton(button, true)) return true;
            // J, for instance, finds no button for the throw to first and goes to the host. The
            // true returned then says the command was passed on, not that the mode took it.
            if (ModeGated(button)) {
                host.OnClick(static_cast<int32_t>(button));
                return true;
            }
        }
        return false;
    }
    return false;
}

}  // namespace ballpark::app
