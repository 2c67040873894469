#pragma once
// The process-wide state check. Each client lives in a context (engine/context/EngineContext.h,
// foundation/ClientContext.h) so that one process may run several clients on several threads: a value
// a class keeps for all its objects is a member of a State struct reached through S(), never a static
// variable. Only what is the same for every client is process-wide: constants, stateless outlets, the
// engine's type registries, the locks of process resources, and the context machinery itself.
//
// The check scans the game code (the files under the layer folders) for mutable process-wide variables:
// - static variables, function-local or data members (`static inline` ones too), that are not const
//   objects: `static const T* p;` is a mutable pointer and counts, `static const T x;` and
//   `static constexpr` do not; static member functions do not;
// - variables defined at namespace scope, named or anonymous, in headers and sources alike, that are
//   not const (extern declarations, using-declarations, types and functions are not variables);
// - every thread_local.
// Those that are process-wide by right are listed, each group under its reason, in
// tools/layers/ProcessWideState.txt as "file -> name"; the check fails on a variable the list does not
// name (giving file and line) and on an entry whose variable is gone, so the list only shrinks.
//
//     StateReport report = CheckProcessWideState(sourceRoot, sourceRoot / kProcessWideStateList);
//     for (const std::string& line : report.Problems()) std::cerr << line << '\n';
//
// The scan reads the text, not the compiled program. Comments, string and character literals and
// preprocessor lines are blanked first; braces are tracked to tell namespace, class and function
// bodies from initializers and lambdas. A variable that a macro declares is not seen.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/layers/ListFile.h"

namespace ballpark::layers {

// The list of process-wide variables that stand by right, relative to the source root.
inline constexpr std::string_view kProcessWideStateList = "tools/layers/ProcessWideState.txt";

enum class StateKind {
    FunctionStatic,     // a static variable in a function body (lambdas included)
    StaticMember,       // a static data member of a class
    NamespaceVariable,  // a variable defined at namespace scope
    ThreadLocal,        // a thread_local variable, wherever it stands
};

// "a function-local static", "a static data member", "a namespace-scope variable", "a thread_local".
std::string_view KindText(StateKind kind);

// One mutable variable that the whole process shares.
struct ProcessWideVariable {
    std::string file;  // relative to the source root
    int line = 0;      // 1-based, the line of its name
    // Its name, qualified by the classes and functions around it and by the qualifier it is defined
    // with; namespaces are left out: "Asset::Registry::registry", "TypeTable::s_rows".
    std::string name;
    StateKind kind = StateKind::NamespaceVariable;
};

// The mutable process-wide variables of one source text, in line order; `file` is copied into each.
std::vector<ProcessWideVariable> ScanProcessWideState(std::string_view text, const std::string& file = {});

// Every mutable process-wide variable under the layer folders of the root, in path and line order.
std::vector<ProcessWideVariable> FindProcessWideState(const std::filesystem::path& root);

// Reads the list of process-wide variables ("file -> name" entries; see ReadListFile).
std::vector<ListedEntry> ReadProcessWideStateList(const std::filesystem::path& listFile);

struct StateReport {
    std::vector<ProcessWideVariable> unlisted;  // variables the list does not name
    std::vector<ListedEntry> gone;              // entries whose variable no longer stands
    bool Passed() const { return unlisted.empty() && gone.empty(); }
    // One line per problem: "file:line: name, a function-local static, is mutable process-wide state; ..."
    // and "list:line: file -> name no longer stands; remove it from the list".
    std::vector<std::string> Problems(const std::string& listName = std::string(kProcessWideStateList)) const;
};

StateReport CheckProcessWideState(const std::filesystem::path& root, const std::filesystem::path& listFile);

}  // namespace ballpark::layers
