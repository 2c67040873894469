#pragma once
// FastList<T>: a growable list whose enumerator can be kept and reused, for per-frame loops. While
// the enumerator is retained, GetEnumerator hands out the one kept enumerator, reset to the start;
// otherwise it hands out a new one. An enumerator moves with MoveNext and reads Current, and stops
// at the list's end; it reads the list as it is at each step.
//
//     FastList<int> tracks;
//     tracks.RetainEnumerator();
//     auto& e = tracks.GetEnumerator();
//     while (e.MoveNext()) Use(e.Current());
//     tracks.ReleaseEnumerator();
//
// It also loops with a range-for, over the underlying vector.
#include <cstddef>
#include <vector>

namespace ballpark {

template <class T>
class FastList {
public:
    class CustomEnumerator {
    public:
        explicit CustomEnumerator(const FastList* list = nullptr) : m_list(list) {}
        bool MoveNext() {
            if (m_list == nullptr || m_next >= m_list->Count()) return false;
            m_current = m_next++;
            return true;
        }
        const T& Current() const { return m_list->m_items[m_current]; }
        void Reset() { m_next = 0; m_current = 0; }

    private:
        const FastList* m_list;
        std::size_t m_next = 0;
        std::size_t m_current = 0;
    };

    FastList() = default;
    FastList(const FastList& other) : m_items(other.m_items) {}
    FastList& operator=(const FastList& other) {
        m_items = other.m_items;
        return *this;
    }

    void Add(const T& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    std::size_t Count() const { return m_items.size(); }
    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }

    bool isEnumeratorRetained() const { return m_isEnumeratorRetained; }
    void RetainEnumerator() { m_isEnumeratorRetained = true; }
    void ReleaseEnumerator() { m_isEnumeratorRetained = false; }
    // The kept enumerator reset to the start while retained, else a new one.
    CustomEnumerator& GetEnumerator() {
        if (!m_isEnumeratorRetained) m_enumerator = CustomEnumerator(this);
        m_enumerator.Reset();
        return m_enumerator;
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
    CustomEnumerator m_enumerator{this};
    bool m_isEnumeratorRetained = false;
};

}  // namespace ballpark
