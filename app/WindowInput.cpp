#include "app/WindowInput.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

namespace ballpark::app {

void WindowInput::Attach() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (!events->gameObject()->GetComponent<engine::StandaloneInputModule>())
        events->gameObject()->AddComponent<engine::StandaloneInputModule>();
}

}  // namespace ballpark::app
