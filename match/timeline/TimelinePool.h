#pragma once
// TimelinePool: a first-in-first-out pool of reusable objects: filled with a start count of new
// objects, handing out the oldest (a new one when it is empty) and taking objects back up to a
// limit, beyond which a returned object is freed. Resetting an object is its user's business.
#include <deque>
#include <memory>

#include "foundation/Engine.h"

namespace ballpark {

template <class T>
class TimelinePool {
public:
    TimelinePool(int startCount, int maxCount) : m_MaxCount(maxCount) {
        for (int i = 0; i < startCount; ++i) m_Objects.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Pop() {
        if (m_Objects.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(m_Objects.front());
        m_Objects.pop_front();
        return object;
    }
    void Push(std::unique_ptr<T> object) {
        if (object && static_cast<int>(m_Objects.size()) < m_MaxCount) m_Objects.push_back(std::move(object));
    }
    int Size() const { return static_cast<int>(m_Objects.size()); }

private:
    std::deque<std::unique_ptr<T>> m_Objects;
    int m_MaxCount;
};

}  // namespace ballpark
