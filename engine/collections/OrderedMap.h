#pragma once
// OrderedMap<K, V>: a dictionary that enumerates as the runtime's Dictionary does.
//
// Entries live in one array, in the order they were added. Removing an entry frees its slot and
// pushes the slot onto a free list; the next Add takes the most recently freed slot (LIFO). So:
//     add a, b, c; remove b; add d            -> a, d, c
//     then remove a, remove c; add e, add f   -> f, d, e  (e takes c's slot, freed last; f takes a's)
// Enumeration walks the array and skips free slots; it never depends on hashing. Clear empties the
// array and forgets the free list. Lookups go through a hash index: O(1) on average.
//
// Iterators are (map, slot index) pairs: removing entries (the current one included) while
// iterating is safe; adding while iterating may or may not visit the new entry (as the runtime,
// which throws, do not rely on it).
//
// operator[] inserts a default value for a missing key (the C++ habit); read with At (throws
// KeyNotFoundError), TryGetValue or Find.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class DuplicateKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class K>
std::string DescribeKey(const K& key) {
    if constexpr (requires(std::ostream& os) { os << key; }) {
        std::ostringstream os;
        os << key;
        return os.str();
    } else {
        return "(key)";
    }
}

}  // namespace detail

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    struct Slot {
        std::optional<value_type> entry;  // empty when the slot is on the free list
        std::int32_t nextFree = -1;

        // value_type has a const key, so assignment rebuilds the entry instead of assigning it.
        Slot() = default;
        Slot(const Slot& o) : entry(o.entry), nextFree(o.nextFree) {}
        Slot(Slot&& o) noexcept(std::is_nothrow_move_constructible_v<value_type>)
            : entry(std::move(o.entry)), nextFree(o.nextFree) {}
        Slot& operator=(const Slot& o) {
            if (this != &o) {
                entry.reset();
                if (o.entry) entry.emplace(*o.entry);
                nextFree = o.nextFree;
            }
            return *this;
        }
        Slot& operator=(Slot&& o) noexcept(std::is_nothrow_move_constructible_v<value_type>) {
            if (this != &o) {
                entry.reset();
                if (o.entry) entry.emplace(std::move(*o.entry));
                nextFree = o.nextFree;
            }
            return *this;
        }
    };

    template <bool Const>
    class Iter {
        using Owner = std::conditional_t<Const, const OrderedMap, OrderedMap>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(Owner* map, std::size_t index) : m_map(map), m_index(index) { Skip(); }
        operator Iter<true>() const
            requires(!Const)
        {
            return Iter<true>(m_map, m_index);
        }

        reference operator*() const { return *m_map->m_slots[m_index].entry; }
        pointer operator->() const { return &*m_map->m_slots[m_index].entry; }
        Iter& operator++() {
            ++m_index;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iter& other) const { return m_index == other.m_index; }
        // Slot index of the entry (its place in the enumeration order, free slots counted).
        std::size_t slot() const { return m_index; }

    private:
        void Skip() {
            while (m_index < m_map->m_slots.size() && !m_map->m_slots[m_index].entry) ++m_index;
        }
        Owner* m_map = nullptr;
        std::size_t m_index = 0;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Add(item.first, item.second);
    }

    // Adds a new entry; DuplicateKeyError when the key is present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value)))
            throw DuplicateKeyError("An item with the same key has already been added. Key: " + detail::DescribeKey(key));
    }

    // Adds a new entry; false (and nothing changes) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (m_index.find(key) != m_index.end()) return false;
        Insert(key, std::move(value));
        return true;
    }

    // Sets the value of the key, adding the entry when missing (the runtime's indexer set).
    void Set(const K& key, V value) {
        auto it = m_index.find(key);
        if (it != m_index.end())
            m_slots[it->second].entry->second = std::move(value);
        else
            Insert(key, std::move(value));
    }

    // The value of the key, a default one added first when missing.
    V& operator[](const K& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) return m_slots[it->second].entry->second;
        return m_slots[Insert(key, V{})].entry->second;
    }

    V& At(const K& key) {
        V* v = Find(key);
        if (!v) throw KeyNotFoundError("The given key '" + detail::DescribeKey(key) + "' was not present in the dictionary");
        return *v;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second].entry->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // Copies the value out; on a miss `out` becomes a default value and the result is false.
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) {
            out = V{};
            return false;
        }
        out = *v;
        return true;
    }

    bool ContainsKey(const K& key) const { return m_index.find(key) != m_index.end(); }

    bool ContainsValue(const V& value) const {
        for (const auto& [k, v] : *this)
            if (v == value) return true;
        return false;
    }

    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        Free(it->second);
        m_index.erase(it);
        return true;
    }

    // Removes and hands out the value.
    bool Remove(const K& key, V& out) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        out = std::move(m_slots[it->second].entry->second);
        Free(it->second);
        m_index.erase(it);
        return true;
    }

    void Clear() {
        m_slots.clear();
        m_index.clear();
        m_freeList = -1;
        m_freeCount = 0;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(m_index.size()); }
    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    // Keys and values in enumeration order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(size());
        for (const auto& [k, v] : *this) keys.push_back(k);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(size());
        for (const auto& [k, v] : *this) values.push_back(v);
        return values;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_slots.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_slots.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : iterator(this, it->second);
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : const_iterator(this, it->second);
    }

    bool operator==(const OrderedMap& other) const {
        if (size() != other.size()) return false;
        for (const auto& [k, v] : *this) {
            const V* o = other.Find(k);
            if (!o || !(*o == v)) return false;
        }
        return true;
    }

private:
    std::size_t Insert(const K& key, V value) {
        std::size_t slot;
        if (m_freeCount > 0) {
            slot = static_cast<std::size_t>(m_freeList);
            m_freeList = m_slots[slot].nextFree;
            --m_freeCount;
            m_slots[slot].nextFree = -1;
            m_slots[slot].entry.emplace(key, std::move(value));
        } else {
            slot = m_slots.size();
            m_slots.emplace_back();
            m_slots.back().entry.emplace(key, std::move(value));
        }
        m_index.emplace(key, slot);
        return slot;
    }

    void Free(std::size_t slot) {
        m_slots[slot].entry.reset();
        m_slots[slot].nextFree = m_freeList;
        m_freeList = static_cast<std::int32_t>(slot);
        ++m_freeCount;
    }

    std::vector<Slot> m_slots;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> m_index;
    std::int32_t m_freeList = -1;
    std::int32_t m_freeCount = 0;
};

}  // namespace engine
