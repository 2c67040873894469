// The process-wide state check over the source tree, its scanner on small snippets, and the check on
// small trees of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestTempDir.h"
#include "tools/layers/ProcessWideState.h"

namespace ballpark::layers {
namespace {

namespace fs = std::filesystem;

// "line name (kind)" per finding.
std::string Described(const std::vector<ProcessWideVariable>& found) {
    // The findings are joined in the order the scanner returns them, so one string comparison
    // checks their number, order, lines, names and kinds at once.
    std::string text;
    for (const ProcessWideVariable& v : found)
        text += std::to_string(v.line) + " " + v.name + " (" + std::string(KindText(v.kind)) + ")\n";
    // Each finding ends in a newline, the last one too, so the expected texts must end in one as
    // well. No findings give an empty text, which is what a snippet without mutable state expects.
    return text;
}

// This runs over the real sources, so it fails when a layer gains a mutable static that the list
// does not hold, and also when a listed one is removed or renamed while its entry stays.
TEST(ProcessWideStateTest, TheSourceTreeKeepsNoProcessWideStateButAsListed) {
    const fs::path root = BALLPARK_SOURCE_DIR;
    const StateReport report = CheckProcessWideState(root, root / kProcessWideStateList);
    // The problems are printed with the failure, since Passed() alone would not say which variable
    // or list entry to look at.
    EXPECT_TRUE(report.Passed()) << testing::PrintToString(report.Problems());
}

// The scanner takes plain text, so the snippets need no includes and are never compiled. Most mix
// variables that must be found with look-alikes that must not, and a false finding fails a case
// just as a missed one does.
TEST(ProcessWideStateTest, TheScannerFindsMutableStaticsNamespaceVariablesAndThreadLocals) {
    const struct {
        const char* what;
        const char* text;
        // The full report expected for the snippet. Names carry their classes and functions but
        // not their namespaces: g_count inside a::b stays "g_count", while the static in
        // Registry::Get is "Registry::Get::instance". A lambda adds no name of its own, so its
        // static is "calls" at namespace scope and "Table::Table::compared" inside the
        // constructor. Template arguments are dropped, so Table<Row>::s_rows is reported as
        // "Table::s_rows". What counts is whether the variable itself can change: "const char*
        // s_name" can be pointed elsewhere and is found, "char* const kBuffer" cannot and is not.
        // A thread_local is found even when const.
        const char* found;
    } cases[] = {
        {"function-local statics, const ones left out",
         "int Next() {\n"
         "    static int n = 0;\n"
         "    static const std::string kName = \"x\";\n"
         "    static constexpr int kStep = 2;\n"
         "    int local = 0;\n"
         "    return n += kStep + local;\n"
         "}\n",
         "2 Next::n (a function-local static)\n"},
        {"static data members, static inline ones too",
         "class Table {\n"
         "    static std::mutex s_lock;\n"
         "    static inline std::vector<int> s_rows{};\n"
         "    static inline std::map<int, int> s_index = {};\n"
         "    static const int kMax;\n"
         "    static inline constexpr int kMin = 1;\n"
         "    int m_count = 0;\n"
         "};\n",
         "2 Table::s_lock (a static data member)\n"
         "3 Table::s_rows (a static data member)\n"
         "4 Table::s_index (a static data member)\n"},
        {"static member functions are not variables, their statics are",
         "struct Registry {\n"
         "    static int Count();\n"
         "    static void Set(int value, const char* name = \"x\");\n"
         "    static auto Make() -> std::unique_ptr<Registry>;\n"
         "    template <class T> static std::vector<T>& Rows() { static std::vector<T> rows; return rows; }\n"
         "    static Registry& Get() {\n"
         "        static Registry instance;\n"
         "        return instance;\n"
         "    }\n"
         "};\n",
         "5 Registry::Rows::rows (a function-local static)\n"
         "7 Registry::Get::instance (a function-local static)\n"},
        {"a pointer to const is mutable, a const pointer is not",
         "struct Names {\n"
         "    static const char* s_name;\n"
         "    static const char* const kName;\n"
         "    static char* const kBuffer;\n"
         "    static std::unique_ptr<const Names> s_owned;\n"
         "    static const Names& kRef;\n"
         "    static void (*s_hook)(int);\n"
         "    static void (* const kHook)(int);\n"
         "};\n"
         "void F() { static const char* names[2] = {\"a\", \"b\"}; static const char* const kNames[2] = {}; }\n",
         "2 Names::s_name (a static data member)\n"
         "5 Names::s_owned (a static data member)\n"
         "7 Names::s_hook (a static data member)\n"
         "10 F::names (a function-local static)\n"},
        {"constexpr makes the object const, constinit does not",
         "constexpr const char* kName = \"x\";\n"
         "static constexpr int kLimits[] = {1, 2};\n"
         "constinit int g_start = 0;\n",
         "3 g_start (a namespace-scope variable)\n"},
        {"namespace-scope variables, in named and anonymous namespaces",
         "namespace a::b {\n"
         "namespace {\n"
         "int g_count = 0, g_more;\n"
         "const int kLimit = 3;\n"
         "std::mutex g_lock;\n"
         "std::atomic<int> g_next{0};\n"
         "std::string g_name(\"x\");\n"
         "}  // namespace\n"
         "inline std::vector<int> g_rows;\n"
         "const char* g_text = \"x\";\n"
         "alignas(64) [[maybe_unused]] std::atomic<int> g_aligned{0};\n"
         "}  // namespace a::b\n",
         "3 g_count (a namespace-scope variable)\n"
         "3 g_more (a namespace-scope variable)\n"
         "5 g_lock (a namespace-scope variable)\n"
         "6 g_next (a namespace-scope variable)\n"
         "7 g_name (a namespace-scope variable)\n"
         "9 g_rows (a namespace-scope variable)\n"
         "10 g_text (a namespace-scope variable)\n"
         "11 g_aligned (a namespace-scope variable)\n"},
        {"declarations at namespace scope that are not variables",
         "using Rows = std::vector<int>;\n"
         "using std::string;\n"
         "namespace fs = std::filesystem;\n"
         "typedef int Id;\n"
         "struct Row;\n"
         "enum class Kind : std::uint8_t;\n"
         "extern int g_elsewhere;\n"
         "extern \"C\" { int c_function(void); }\n"
         "int Compute(int a, int b = 2);\n"
         "static bool Helper(const Row& row, std::map<int, int>* out);\n"
         "std::unique_ptr<Row> Make(Kind kind) noexcept;\n"
         "template <class T> T Twice(T v) { return v + v; }\n"
         "template <class T> concept Small = sizeof(T) < 4;\n"
         "static_assert(sizeof(int) == 4);\n"
         "enum class Color : int { Red = 1, Blue = Red + 1 };\n"
         "bool operator<(const Row& a, const Row& b);\n"
         "Row& Row::operator=(const Row& other) = default;\n"
         "Row::Row(int a) : m_a{a}, m_b(a) {}\n",
         ""},
        {"a static data member's definition at namespace scope",
         "int Table::s_count = 0;\n"
         "template <class Row> std::vector<Row> Table<Row>::s_rows;\n"
         "const int Table::kMax = 4;\n",
         "1 Table::s_count (a namespace-scope variable)\n"
         "2 Table::s_rows (a namespace-scope variable)\n"},
        {"every thread_local, const or not",
         "thread_local int t_depth = 0;\n"
         "struct Stats { static inline thread_local const int t_k = 1; };\n"
         "void F() { thread_local std::string scratch; }\n",
         "1 t_depth (a thread_local)\n"
         "2 Stats::t_k (a thread_local)\n"
         "3 F::scratch (a thread_local)\n"},
        {"comments, strings, characters and preprocessor lines are not code",
         "// static int a;\n"
         "/* static int b;\n"
         "   int c; */\n"
         "const char* const kText = \"static int d; }\";\n"
         "const char kQuote = '\"';\n"
         "const char* const kRaw = R\"x(\";static int e; })x\";\n"
         "#define MAKE static int f; \\\n"
         "    int g;\n"
         "const int kBig = 1'000'000;\n"
         "int g_after = 0;\n",
         "10 g_after (a namespace-scope variable)\n"},
        {"class bodies, function bodies and blocks against namespace bodies",
         "namespace a {\n"
         "struct S { int m_x = 0; std::vector<int> m_rows; void F() { int y = 0; } };\n"
         "int g_x;\n"
         "void F() {\n"
         "    std::string s;\n"
         "    for (int i = 0; i < 3; ++i) {\n"
         "        if (auto j = i; j > 1) { static int n; }\n"
         "        switch (i) { case 1: static int once; }\n"
         "    }\n"
         "    struct Local { int m; } local;\n"
         "}\n"
         "struct { int a; } g_anon;\n"
         "static struct Two : One, Other { int b; } s_two;\n"
         "class Derived : public Base<int, int>, public Other {\n"
         "public:\n"
         "    static Derived s_first;\n"
         "};\n"
         "}\n",
         "3 g_x (a namespace-scope variable)\n"
         "7 F::n (a function-local static)\n"
         "8 F::once (a function-local static)\n"
         "12 g_anon (a namespace-scope variable)\n"
         "13 s_two (a namespace-scope variable)\n"
         "16 Derived::s_first (a static data member)\n"},
        {"lambdas and constructors",
         "const auto kNext = [] {\n"
         "    static int calls = 0;\n"
         "    return ++calls;\n"
         "};\n"
         "Table::Table() : m_a{1}, m_b(2) {\n"
         "    std::sort(m_v.begin(), m_v.end(), [](int a, int b) { static int compared; return a < b; });\n"
         "}\n",
         "2 calls (a function-local static)\n"
         "6 Table::Table::compared (a function-local static)\n"},
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT, so one broken rule does not hide the results of the later
        // snippets; the label tells which one failed.
        EXPECT_EQ(Described(ScanProcessWideState(c.text)), c.found) << c.what;
    }
}

// One small tree holds each outcome together: a listed variable that passes, an unlisted one, an
// entry whose variable is gone, and variables in folders the check does not scan.
TEST(ProcessWideStateTest, ListedVariablesPassNewOnesAndGoneEntriesFailWithTheirLines) {
    test::TestTempDir tree("statics");
    // The variable sits in namespace engine, yet its list entry below reads "Lock::lock": an entry
    // has to use the name as the scanner gives it, without the namespace. The match keeps this
    // file out of the expected problems.
    tree.Write("engine/log/Log.cpp",
               "namespace engine {\n"
               "std::mutex& Lock() {\n"
               "    static std::mutex lock;\n"
               "    return lock;\n"
               "}\n"
               "}\n");
    tree.Write("tables/Rows.h",
               "#pragma once\n"
               "template <class Row>\n"
               "struct Rows {\n"
               "    static std::vector<Row>& All() {\n"
               "        static std::vector<Row>\n"
               "            rows;\n"
               "        return rows;\n"
               "    }\n"
               "};\n");
    // Outside the layers: not scanned.
    tree.Write("tests/tables/RowsTest.cpp", "static int g_runs;\n");
    // Like g_runs above, this would be reported as a namespace-scope variable if its folder were
    // scanned, and the exact comparison of the problems below would then fail.
    tree.Write("tools/data/Make.cpp", "int g_made = 0;\n");
    tree.Write("list.txt",
               "# Preamble.\n"
               "\n"
               "# The lock of stderr.\n"
               "engine/log/Log.cpp -> Lock::lock\n"
               "\n"
               "# Gone since.\n"
               "net/Settings.cpp -> Settings::warned\n");

    // The tree's folder is passed as the root, and files are named relative to it, which is why
    // both the list entries and the problems say "tables/Rows.h" and not a temporary path.
    const StateReport report = CheckProcessWideState(tree.path(), tree.path() / "list.txt");
    EXPECT_FALSE(report.Passed());
    // The argument is the name the problems give the list, as in "list.txt:7". The whole vector is
    // compared, so the order counts: the unlisted variable comes first, at its place in the
    // source, then the entry that no longer stands, at its place in the list. Anything about
    // Log.cpp, tests or tools would make the vector longer and fail the test.
    EXPECT_EQ(report.Problems("list.txt"),
              (std::vector<std::string>{
                  "tables/Rows.h:6: Rows::All::rows, a function-local static, is mutable process-wide state; keep "
                  "it in a State reached through S(), or list it with its reason",
                  "list.txt:7: net/Settings.cpp -> Settings::warned no longer stands; remove it from the list"}));
}

}  // namespace
}  // namespace ballpark::layers
