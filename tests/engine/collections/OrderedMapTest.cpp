/*
 * Pins down the iteration order of OrderedMap, which follows slots and not insertion once
 * something has been removed. A removal frees its slot, the next new key takes the slot freed
 * last, and only an empty free list makes the map append. The tests check this by hand-traced
 * cases, through copies, Clear and Reserve, and against a simple model run over a long sequence.
 * The rest covers lookups, failed adds and move-only values.
 */
#include "engine/collections/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Joins the keys in iteration order, so one short string shows which slot each key holds.
std::string Order(const OrderedMap<std::string, int>& map) {
    std::string out;
    for (const auto& [k, v] : map) out += k;
    return out;
}

}  // namespace

TEST(OrderedMap, FreedSlotsAreReusedMostRecentFirst) {
    OrderedMap<std::string, int> m;
    m.Add("a", 1);
    m.Add("b", 2);
    m.Add("c", 3);
    EXPECT_TRUE(m.Remove("b"));
    m.Add("d", 4);
    // d went into slot 1, which b had left, so it comes between a and c although it was added
    // last.
    EXPECT_EQ(Order(m), "adc");
    m.Remove("a");
    m.Remove("c");  // freed last: taken first
    m.Add("e", 5);  // slot 2 (c's)
    m.Add("f", 6);  // slot 0 (a's)
    EXPECT_EQ(Order(m), "fde");
    m.Add("g", 7);  // free list empty: appended
    EXPECT_EQ(Order(m), "fdeg");
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"f", "d", "e", "g"}));
    EXPECT_EQ(m.Values(), (std::vector<int>{6, 4, 5, 7}));
}

// Had Clear kept y's freed slot 1 on the list, p would be sent there instead of starting again at
// the front.
TEST(OrderedMap, SetKeepsThePlaceAndClearResetsTheFreeList) {
    OrderedMap<std::string, int> m{{"x", 1}, {"y", 2}, {"z", 3}};
    m.Set("x", 10);
    m["y"] = 20;
    EXPECT_EQ(Order(m), "xyz");
    EXPECT_EQ(m.At("x"), 10);
    m.Remove("y");
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    m.Add("p", 1);
    m.Add("q", 2);
    EXPECT_EQ(Order(m), "pq");
    m["r"];  // inserts a default
    EXPECT_EQ(m.At("r"), 0);
    EXPECT_EQ(Order(m), "pqr");
}

TEST(OrderedMap, CopiesKeepOrderAndFreeListAndAssignmentReplaces) {
    OrderedMap<std::string, int> m{{"a", 1}, {"b", 2}, {"c", 3}};
    m.Remove("a");
    OrderedMap<std::string, int> copy = m;
    copy.Add("d", 4);  // takes a's slot in the copy too
    EXPECT_EQ(Order(copy), "dbc");
    // The copy has its own slots and free list: adding d to it leaves a's slot in m empty.
    EXPECT_EQ(Order(m), "bc");
    m = copy;
    EXPECT_EQ(Order(m), "dbc");
    EXPECT_TRUE(m == copy);
    m = {};
    EXPECT_EQ(m.Count(), 0);
    m.Add("z", 1);
    EXPECT_EQ(Order(m), "z");
    OrderedMap<int, std::unique_ptr<int>> owners;
    owners.Add(1, std::make_unique<int>(5));
    OrderedMap<int, std::unique_ptr<int>> moved = std::move(owners);
    EXPECT_EQ(*moved.At(1), 5);
    // A map that was moved from can be assigned to again and then holds the entries it receives.
    owners = std::move(moved);
    EXPECT_EQ(*owners.At(1), 5);
}

TEST(OrderedMap, AddLookupAndRemoveContract) {
    OrderedMap<int, std::string> m;
    m.Add(7, "seven");
    EXPECT_THROW(m.Add(7, "again"), DuplicateKeyError);
    EXPECT_FALSE(m.TryAdd(7, "again"));
    // Neither the throwing Add nor the refused TryAdd has touched the first value.
    EXPECT_EQ(m.At(7), "seven");
    EXPECT_TRUE(m.ContainsKey(7));
    EXPECT_TRUE(m.ContainsValue("seven"));
    try {
        m.At(8);
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("'8'"), std::string::npos);
    }
    std::string out = "stale";
    EXPECT_FALSE(m.TryGetValue(8, out));
    // A miss overwrites the caller's variable with a default value, so an old result cannot pass
    // for a hit.
    EXPECT_EQ(out, "");
    EXPECT_TRUE(m.TryGetValue(7, out));
    EXPECT_EQ(out, "seven");
    EXPECT_EQ(m.Find(8), nullptr);
    EXPECT_FALSE(m.Remove(8));
    EXPECT_TRUE(m.Remove(7, out));
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(m.ContainsKey(7));
}

TEST(OrderedMap, RemovingWhileIteratingAndMoveOnlyValues) {
    OrderedMap<int, std::unique_ptr<int>> m;
    for (int i = 0; i < 6; ++i) m.Add(i, std::make_unique<int>(i * 10));
    // Removal during the walk relies on entries staying in their slots: the iterator steps on from
    // the emptied slot, and no later entry shifts into it and gets skipped.
    for (auto it = m.begin(); it != m.end(); ++it)
        if (it->first % 2 == 0) m.Remove(it->first);
    std::vector<int> keys;
    for (const auto& [k, v] : m) keys.push_back(k * 100 + *v);
    // Key and value are packed into one number: key 3 with value 30 gives 3 * 100 + 30 = 330.
    EXPECT_EQ(keys, (std::vector<int>{110, 330, 550}));
    m.Add(9, std::make_unique<int>(1));  // takes slot 4, the last freed
    EXPECT_EQ(m.find(9).slot(), 4u);
}

TEST(OrderedMap, ManyRemovalsAndReAddsMatchAReferenceFreeList) {
    // A plain model of the runtime's entry array, driven by a fixed pseudo-random sequence.
    OrderedMap<int, int> m;
    std::vector<int> slots;  // key per slot, -1 free
    std::vector<int> freeList;
    std::uint32_t state = 12345;
    // The multiplication wraps as unsigned arithmetic does, and the upper bits modulo 50 give keys
    // 0 to 49. So few keys make repeats frequent, and a repeat of a held key is a removal.
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) % 50; };
    for (int step = 0; step < 2000; ++step) {
        int key = static_cast<int>(next());
        if (m.ContainsKey(key)) {
            m.Remove(key);
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i] == key) {
                    slots[i] = -1;
                    freeList.push_back(static_cast<int>(i));
                }
        } else {
            m.Add(key, step);
            // A second add of the key, at every size the index passes through, changes nothing.
            ASSERT_FALSE(m.TryAdd(key, -1));
            ASSERT_EQ(m.At(key), step);
            // The model takes from the back of its list, the same last-freed-first rule the map
            // must follow; a new slot is made only when the list is empty.
            if (!freeList.empty()) {
                slots[freeList.back()] = key;
                freeList.pop_back();
            } else {
                slots.push_back(key);
            }
        }
        // Comparing all the keys every 97 steps, 21 times in the run, is enough to notice a
        // misplaced slot without doing it on each step.
        if (step % 97 == 0) {
            std::vector<int> expected;
            for (int k : slots)
                if (k >= 0) expected.push_back(k);
            ASSERT_EQ(m.Keys(), expected) << "step " << step;
        }
    }
}

TEST(OrderedMap, ReserveKeepsEntriesOrderAndFreeList) {
    OrderedMap<std::string, int> m{{"a", 1}, {"b", 2}, {"c", 3}};
    m.Remove("b");
    m.Reserve(1000);  // the index is rebuilt around the entries and the freed slot
    EXPECT_EQ(Order(m), "ac");
    EXPECT_EQ(*m.Find("c"), 3);
    EXPECT_EQ(m.Find("b"), nullptr);
    m.Add("d", 4);  // takes b's freed slot
    EXPECT_EQ(Order(m), "adc");
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(m.TryAdd("k" + std::to_string(i), i));
    // The 1000 new keys join a, c and d.
    EXPECT_EQ(m.Count(), 1003);
    EXPECT_FALSE(m.TryAdd("k999", 0));
    EXPECT_EQ(*m.Find("k500"), 500);
    m.Reserve(10);  // less than it holds: nothing changes
    EXPECT_EQ(*m.Find("a"), 1);
    EXPECT_EQ(m.Count(), 1003);
}
