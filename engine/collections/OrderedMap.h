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

    // Adds a new entry; false (and the entries stay as they are) when the key is present. One probe
    // finds the key or the free position the new entry takes.
    bool TryAdd(const K& key, V&& value) {
        ReserveOne();
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = Home(key);
        for (;; i = (i + 1) & mask) {
            const std::int32_t slot = m_table[i];
            if (slot < 0) break;
            if (KeyEqual{}(m_slots[static_cast<std::size_t>(slot)].entry->first, key)) return false;
        }
        m_table[i] = static_cast<std::int32_t>(NewSlot(key, std::move(value)));
        ++m_count;
        return true;
    }
    bool TryAdd(const K& key, const V& value) { return TryAdd(key, V(value)); }

    // Room for `count` entries in all: adding up to that many moves no entry and rebuilds no index
    // (a loader that knows, or estimates, its row count calls it before adding).
    void Reserve(std::size_t count) {
        m_slots.reserve(count);
        if (count * 2 <= m_table.size()) return;
        GrowIndex(count);
    }

    // Sets the value of the key, adding the entry when missing (the runtime's indexer set).
    void Set(const K& key, V value) {
        const std::int32_t slot = SlotOf(key);
        if (slot >= 0)
            m_slots[static_cast<std::size_t>(slot)].entry->second = std::move(value);
        else
            Insert(key, std::move(value));
    }

    // The value of the key, a default one added first when missing.
    V& operator[](const K& key) {
        const std::int32_t slot = SlotOf(key);
        if (slot >= 0) return m_slots[static_cast<std::size_t>(slot)].entry->second;
        return m_slots[Insert(key, V{})].entry->second;
    }

    V& At(const K& key) {
        V* v = Find(key);
        if (!v) throw KeyNotFoundError("The given key '" + detail::DescribeKey(key) + "' was not present in the dictionary");
        return *v;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    V* Find(const K& key) {
        const std::int32_t slot = SlotOf(key);
        return slot < 0 ? nullptr : &m_slots[static_cast<std::size_t>(slot)].entry->second;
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

    bool ContainsKey(const K& key) const { return SlotOf(key) >= 0; }

    bool ContainsValue(const V& value) const {
        for (const auto& [k, v] : *this)
            if (v == value) return true;
        return false;
    }

    bool Remove(const K& key) {
        const std::ptrdiff_t at = Locate(key);
        if (at < 0) return false;
        Free(static_cast<std::size_t>(m_table[static_cast<std::size_t>(at)]));
        Unindex(static_cast<std::size_t>(at));
        return true;
    }

    // Removes and hands out the value.
    bool Remove(const K& key, V& out) {
        const std::ptrdiff_t at = Locate(key);
        if (at < 0) return false;
        const auto slot = static_cast<std::size_t>(m_table[static_cast<std::size_t>(at)]);
        out = std::move(m_slots[slot].entry->second);
        Free(slot);
        Unindex(static_cast<std::size_t>(at));
        return true;
    }

    void Clear() {
        m_slots.clear();
        m_table.clear();
        m_count = 0;
        m_freeList = -1;
        m_freeCount = 0;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(m_count); }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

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
        const std::int32_t slot = SlotOf(key);
        return slot < 0 ? end() : iterator(this, static_cast<std::size_t>(slot));
    }
    const_iterator find(const K& key) const {
        const std::int32_t slot = SlotOf(key);
        return slot < 0 ? end() : const_iterator(this, static_cast<std::size_t>(slot));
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
    // ---- the index: slot numbers in an open-addressed table (linear probing, at most half full,
    // removal by shifting the entries behind back, so there are no tombstones). A lookup is a few
    // probes in one array, and an entry costs no allocation of its own.

    std::size_t Home(const K& key) const {
        const auto h = static_cast<std::uint64_t>(Hash{}(key));
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    // The table position holding the key, or -1.
    std::ptrdiff_t Locate(const K& key) const {
        if (m_table.empty()) return -1;
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const std::int32_t slot = m_table[i];
            if (slot < 0) return -1;
            if (KeyEqual{}(m_slots[static_cast<std::size_t>(slot)].entry->first, key)) return static_cast<std::ptrdiff_t>(i);
        }
    }
    std::int32_t SlotOf(const K& key) const {
        const std::ptrdiff_t at = Locate(key);
        return at < 0 ? -1 : m_table[static_cast<std::size_t>(at)];
    }
    void Place(std::size_t slot) {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = Home(m_slots[slot].entry->first);
        while (m_table[i] >= 0) i = (i + 1) & mask;
        m_table[i] = static_cast<std::int32_t>(slot);
    }
    // Room for one more entry; called before the new entry's slot is filled.
    void ReserveOne() {
        if ((m_count + 1) * 2 <= m_table.size()) return;
        GrowIndex(m_count + 1);
    }
    // An index with room for `count` entries (at most half full), the entries placed afresh.
    void GrowIndex(std::size_t count) {
        std::size_t size = m_table.empty() ? 16 : m_table.size() * 2;
        while (size < count * 2) size *= 2;
        int bits = 0;
        while ((std::size_t{1} << bits) < size) ++bits;
        m_shift = 64 - bits;
        m_table.assign(size, -1);
        for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
            if (m_slots[slot].entry) Place(slot);
    }
    // Empties a table position, moving back the entries of the same run that belong before it.
    void Unindex(std::size_t at) {
        const std::size_t mask = m_table.size() - 1;
        std::size_t hole = at;
        for (std::size_t j = (at + 1) & mask; m_table[j] >= 0; j = (j + 1) & mask) {
            const std::size_t home = Home(m_slots[static_cast<std::size_t>(m_table[j])].entry->first);
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (stays) continue;
            m_table[hole] = m_table[j];
            hole = j;
        }
        m_table[hole] = -1;
        --m_count;
    }

    std::size_t Insert(const K& key, V&& value) {
        ReserveOne();
        const std::size_t slot = NewSlot(key, std::move(value));
        Place(slot);
        ++m_count;
        return slot;
    }
    // The slot of a new entry (the most recently freed one, else a new one at the end); not indexed.
    std::size_t NewSlot(const K& key, V&& value) {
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
        return slot;
    }

    void Free(std::size_t slot) {
        m_slots[slot].entry.reset();
        m_slots[slot].nextFree = m_freeList;
        m_freeList = static_cast<std::int32_t>(slot);
        ++m_freeCount;
    }

    std::vector<Slot> m_slots;
    std::vector<std::int32_t> m_table;  // slot numbers, -1 where free; its size a power of two
    std::size_t m_count = 0;
    int m_shift = 64;
    std::int32_t m_freeList = -1;
    std::int32_t m_freeCount = 0;
};

}  // namespace engine
