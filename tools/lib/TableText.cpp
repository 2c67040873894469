/*
 * Reads a table's text file whole and splits it into rows of string fields, without checking that
 * the rows have equal field counts.
 */
#include "tools/lib/TableText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace ballpark {

std::vector<std::vector<std::string>> ReadTableRows(const std::string& assetsFolder, const std::string& table) {
    const std::string path = assetsFolder + "/TBL/" + table + ".txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    static constexpr std::string_view kSeparator = "\xE3\x86\x8D";
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text.str());
    std::string line;
    while (std::getline(lines, line)) {
        // The binary stream keeps carriage returns, and getline removes only the newline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = line.find(kSeparator, start);
            // The field is stored before the end test, so the last one is kept and empty fields
            // survive: two separators in a row yield an empty string between them, and columns
            // keep their positions.
            fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + kSeparator.size();
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace ballpark
