#pragma once
// The league rows of the league popups' tests: grades 1 to 5 by ball count (0, 100, 250, 450, 700
// up), the league info rows of grades 3 (0, 2, 0, 1, 0) and 5 (1 to 5), and the gated systems by
// grade: base stealing from grade 2, bunt from 3, defence shift from 4, lead and pick-off from 5.
#include <map>
#include <string>
#include <vector>

#include "support/tables/GameUtilFixture.h"

namespace ballpark::test {

inline void AddLeagueTables(std::map<std::string, std::vector<std::string>>& tables) {
    tables["TBL/NMLeagueGradeTBL"] = {
        TableRow({"1", "1", "0", "99", "10", "0", "100", "200", "5", "10000", "1.15"}),
        TableRow({"2", "1", "100", "249", "10", "3", "200", "300", "4", "10000", "1.1"}),
        TableRow({"3", "1", "250", "449", "12", "5", "300", "450", "4", "10000", "1.05"}),
        TableRow({"4", "2", "450", "699", "12", "5", "400", "600", "4", "10000", "1.0"}),
        TableRow({"5", "2", "700", "999", "12", "5", "400", "600", "4", "10000", "1.0"}),
    };
    tables["TBL/NMLeagueInfoTBL"] = {TableRow({"3", "0", "2", "0", "1", "0"}), TableRow({"5", "1", "2", "3", "4", "5"})};
    // Eight aids by grades 0 to 10; aids 3 to 7 are bunt, defence shift, steal, lead and pick-off.
    auto from = [](int grade) {
        std::vector<std::string> flags;
        for (int g = 0; g <= 10; ++g) flags.push_back(g >= grade ? "1" : "0");
        return TableRow(flags);
    };
    tables["TBL/SIInGameUITBL"] = {from(0), from(0), from(0), from(3), from(4), from(2), from(5), from(5)};
}

}  // namespace ballpark::test
