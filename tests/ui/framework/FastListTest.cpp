// The list with a reusable enumerator: a retained enumerator is the same object in every loop,
// starting again from the first item and reading the list as it is.
#include <gtest/gtest.h>

#include <vector>

#include "ui/framework/FastList.h"

namespace ballpark {
namespace {

TEST(FastListTest, ARetainedEnumeratorServesEveryLoopFromTheStart) {
    FastList<int> list;
    for (int v : {3, 1, 4}) list.Add(v);
    list.RetainEnumerator();
    auto& first = list.GetEnumerator();
    std::vector<int> seen;
    while (first.MoveNext()) seen.push_back(first.Current());
    list.Add(5);
    auto& again = list.GetEnumerator();
    EXPECT_EQ(&again, &first);
    while (again.MoveNext()) seen.push_back(again.Current());
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 4, 3, 1, 4, 5}));
    EXPECT_FALSE(again.MoveNext());

    // A copy enumerates its own items.
    FastList<int> copy = list;
    list.Clear();
    int sum = 0;
    auto& e = copy.GetEnumerator();
    while (e.MoveNext()) sum += e.Current();
    EXPECT_EQ(sum, 13);
    list.ReleaseEnumerator();
    EXPECT_FALSE(list.GetEnumerator().MoveNext());
}

}  // namespace
}  // namespace ballpark
