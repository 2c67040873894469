#pragma once
// UIEvent<Args...>: the listener list of a control's event (Button::onClick, Toggle::onValueChanged).
//
//     button->onClick().AddListener([this] { OnPressed(); });
//
// Listeners run in the order they were added. Invoke runs the listeners present when it starts, so a
// listener may add or remove listeners (its own included) while it runs. Listeners are code, not data:
// a copy of a control (Instantiate) starts with no listeners, so a copy never calls into the
// original's owner. Main thread only.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Returns the listener's id for RemoveListener.
    int AddListener(Listener listener) {
        m_Listeners.push_back({++m_LastId, std::move(listener)});
        return m_LastId;
    }
    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_Listeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> listeners = m_Listeners;
        for (const Entry& e : listeners) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_Listeners;
    int m_LastId = 0;
};

}  // namespace engine
