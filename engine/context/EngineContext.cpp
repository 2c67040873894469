#include "engine/context/EngineContext.h"

#include <stdexcept>
#include <string>

namespace engine {

EngineContext::EngineContext() = default;

EngineContext::~EngineContext() { FreeSlots(); }

EngineContext& EngineContext::Default() {
    static EngineContext context;
    return context;
}

EngineContext::Scope::Scope(EngineContext& context) : m_Previous(detail::t_currentContext) {
    detail::t_currentContext = &context;
}

EngineContext::Scope::~Scope() { detail::t_currentContext = m_Previous; }

std::size_t EngineContext::NextIndex() {
    static std::atomic<std::size_t> next{0};
    const std::size_t index = next.fetch_add(1);
    if (index >= kMaxSlots)
        throw std::length_error("EngineContext: more than " + std::to_string(kMaxSlots) + " kinds of context state");
    return index;
}

void* EngineContext::Make(std::size_t index, MakeFn make, FreeFn free) {
    std::lock_guard<std::mutex> lock(m_MakeMutex);
    if (void* p = m_Slots[index].load(std::memory_order_acquire)) return p;
    void* p = make();
    m_Order.push_back({index, free});
    m_Slots[index].store(p, std::memory_order_release);
    return p;
}

void EngineContext::FreeSlots() {
    // The state's destructors may reach other state of the same context (a manager destroying its
    // scene objects): they run with this context current.
    Scope scope(*this);
    for (;;) {
        Made last;
        {
            std::lock_guard<std::mutex> lock(m_MakeMutex);
            if (m_Order.empty()) return;
            last = m_Order.back();
            m_Order.pop_back();
        }
        // The slot reads as itself while it is freed (its own destructor may reach it, as a static's
        // does), and as empty afterwards.
        last.free(m_Slots[last.index].load(std::memory_order_acquire));
        m_Slots[last.index].store(nullptr, std::memory_order_release);
    }
}

}  // namespace engine
