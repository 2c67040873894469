/*
 * Reads the hand-kept lists of accepted exceptions and words the complaint about an entry that no
 * longer applies. Entries stand in groups parted by blank lines, each group opened by "#" lines
 * whose words become the reason of all its entries. The first malformed line ends the reading with
 * an exception, so a caller never gets part of a list.
 */
#include "tools/layers/ListFile.h"

#include <fstream>
#include <set>

namespace ballpark::layers {

namespace {

// A string of blanks gives an empty one; "\r" is trimmed too, so lists with Windows line ends read
// the same.
std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::vector<ListedEntry> ReadListFile(const std::filesystem::path& listFile, std::string_view targetWord) {
    std::ifstream in(listFile);
    if (!in) throw ListFileError(listFile.generic_string() + ": cannot be read");
    const std::string name = listFile.filename().generic_string();
    auto fail = [&](int line, const std::string& what) {
        throw ListFileError(name + ":" + std::to_string(line) + ": " + what);
    };
    const std::string entryShape = "an entry is \"file -> " + std::string(targetWord) + "\"";

    std::vector<ListedEntry> entries;
    std::set<std::pair<std::string, std::string>> seen;
    std::string reason;        // the reason of the current group
    bool entriesSeen = false;  // the current group has entries already
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string line = Trim(text);
        if (line.empty()) {
            // The reason ends with its group, so the next group must give its own.
            reason.clear();
            entriesSeen = false;
            continue;
        }
        if (line[0] == '#') {
            if (entriesSeen) fail(lineNo, "a reason after the entries of its group; separate groups by a blank line");
            const std::string words = Trim(std::string_view(line).substr(1));
            reason += reason.empty() ? words : " " + words;
            continue;
        }
        const auto arrow = line.find("->");
        if (arrow == std::string::npos) fail(lineNo, entryShape);
        // The first arrow splits the line: "a.h -> b.h" gives "a.h" and "b.h".
        ListedEntry entry{Trim(std::string_view(line).substr(0, arrow)), Trim(std::string_view(line).substr(arrow + 2)),
                          reason, lineNo};
        if (entry.file.empty() || entry.target.empty() || entry.file.find(' ') != std::string::npos ||
            entry.target.find(' ') != std::string::npos)
            fail(lineNo, entryShape);
        // A bare "#" adds no words and does not count as a reason.
        if (reason.empty()) fail(lineNo, entry.file + " -> " + entry.target + " has no reason above it");
        // The set is kept across groups, so a pair may not return under another reason.
        if (!seen.insert({entry.file, entry.target}).second)
            fail(lineNo, entry.file + " -> " + entry.target + " is listed twice");
        entriesSeen = true;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string GoneEntryProblem(const std::string& listName, const ListedEntry& entry) {
    return listName + ":" + std::to_string(entry.line) + ": " + entry.file + " -> " + entry.target +
           " no longer stands; remove it from the list";
}

}  // namespace ballpark::layers
