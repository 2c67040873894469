#pragma once
// The list files of the structural checks (tools/layers/UpwardIncludes.txt,
// tools/layers/ProcessWideState.txt): groups of entries "file -> target", each group under the
// comment lines that give its reason. A check fails on a finding its list does not name and on an
// entry no finding stands behind, so a list only shrinks.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ballpark::layers {

// One entry of a list: a file, what it may keep (an upward include's header, a process-wide
// variable's name), and why.
struct ListedEntry {
    std::string file;
    std::string target;
    std::string reason;
    int line = 0;  // in the list file
};

// A list file that cannot be read: the line and what is wrong with it.
class ListFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a list. Groups of lines are separated by blank lines; in a group, the lines starting with
// '#' are the reason of the entries "file -> target" that follow them. An entry without a reason, a
// malformed entry, a repeated entry, or a missing file throws ListFileError; `targetWord` names the
// target in its message ("an entry is \"file -> header\"").
std::vector<ListedEntry> ReadListFile(const std::filesystem::path& listFile, std::string_view targetWord);

// "list:line: file -> target no longer stands; remove it from the list".
std::string GoneEntryProblem(const std::string& listName, const ListedEntry& entry);

// Sorts the findings into those the list names and those it does not (`unlisted`), and collects the
// entries no finding stands behind (`gone`). `keyOf` gives a finding's file and target.
template <class Finding, class KeyOf>
void MatchAgainstList(std::vector<Finding> found, const std::vector<ListedEntry>& listed, KeyOf keyOf,
                      std::vector<Finding>& unlisted, std::vector<ListedEntry>& gone) {
    std::map<std::pair<std::string, std::string>, bool> standing;  // listed entry -> found in the tree
    for (const ListedEntry& entry : listed) standing[{entry.file, entry.target}] = false;
    for (Finding& finding : found) {
        auto it = standing.find(keyOf(finding));
        if (it == standing.end()) {
            unlisted.push_back(std::move(finding));
        } else {
            it->second = true;
        }
    }
    for (const ListedEntry& entry : listed) {
        if (!standing[{entry.file, entry.target}]) gone.push_back(entry);
    }
}

}  // namespace ballpark::layers
