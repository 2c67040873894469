// The list files of the structural checks: groups of "file -> target" entries under their reasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestTempDir.h"
#include "tools/layers/LayerCheck.h"
#include "tools/layers/ProcessWideState.h"

namespace ballpark::layers {
namespace {

using Reader = std::vector<ListedEntry> (*)(const std::filesystem::path&);

// Both readers fit the one Reader signature, so a single table drives them and each row picks its
// own. They differ in how they word a malformed entry: "file -> header" for upward includes, "file
// -> name" for process-wide state.
TEST(ListFileTest, AListWithoutReasonsOrWithMalformedEntriesIsRejected) {
    const struct {
        Reader read;
        const char* text;
        const char* error;
    } cases[] = {
        {ReadUpwardIncludesList, "engine/A.h -> foundation/B.h\n",
         "list.txt:1: engine/A.h -> foundation/B.h has no reason above it"},
        {ReadUpwardIncludesList, "# Why.\n\nengine/A.h -> foundation/B.h\n",
         "list.txt:3: engine/A.h -> foundation/B.h has no reason above it"},
        {ReadUpwardIncludesList, "# Why.\nengine/A.h foundation/B.h\n", "list.txt:2: an entry is \"file -> header\""},
        {ReadUpwardIncludesList, "# Why.\nengine/A.h -> \n", "list.txt:2: an entry is \"file -> header\""},
        {ReadUpwardIncludesList, "# Why.\nengine/A.h -> foundation/B.h\nengine/A.h -> foundation/B.h\n",
         "list.txt:3: engine/A.h -> foundation/B.h is listed twice"},
        {ReadUpwardIncludesList, "# Why.\nengine/A.h -> foundation/B.h\n# Another.\n",
         "list.txt:3: a reason after the entries of its group; separate groups by a blank line"},
        {ReadProcessWideStateList, "engine/A.cpp -> F::n\n", "list.txt:1: engine/A.cpp -> F::n has no reason above it"},
        {ReadProcessWideStateList, "# Why.\nengine/A.cpp F::n\n", "list.txt:2: an entry is \"file -> name\""},
        {ReadProcessWideStateList, "# Why.\nengine/A.cpp -> F::n\nengine/A.cpp -> F::n\n",
         "list.txt:3: engine/A.cpp -> F::n is listed twice"},
    };
    for (const auto& c : cases) {
        test::TestTempDir tree("lists");
        tree.Write("list.txt", c.text);
        try {
            c.read(tree.path() / "list.txt");
            // Reached only when the reader did not throw; without it an accepted list would pass
            // unnoticed. The failure is not fatal, so the later rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ListFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // A list that cannot be read throws too, rather than counting as a list without entries.
    EXPECT_THROW(ReadUpwardIncludesList("/nonexistent/list.txt"), ListFileError);
    EXPECT_THROW(ReadProcessWideStateList("/nonexistent/list.txt"), ListFileError);
}

}  // namespace
}  // namespace ballpark::layers
