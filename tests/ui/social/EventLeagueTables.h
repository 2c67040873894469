#pragma once
// The event league rows of the event popups' tests: league 1 costs 50 gems and gives medal 3
// ("badge_gold"); its reward for w wins is item 90000100 + w, a package of 100·w gold and w cards,
// except 5 wins (1,000 gold, 3 cards) and 10 wins (123,456 gold, 12 cards). League 2 is a plain
// second row.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/tables/GameUtilFixture.h"

namespace ballpark::test {

constexpr std::uint8_t kEventLeague = 1;

inline void AddEventLeagueTables(std::map<std::string, std::vector<std::string>>& tables) {
    auto eventRow = [](const std::string& uid, const std::string& cost, const std::string& medal) {
        std::vector<std::string> fields = {uid, "1", cost, "10", "1", "10", medal};
        for (int w = 1; w <= 10; ++w) fields.push_back(std::to_string(90000100 + w));
        return TableRow(fields);
    };
    tables["TBL/NMEventMatchTBL"] = {eventRow("1", "50", "3"), eventRow("2", "80", "1")};
    std::vector<std::string>& items = tables["TBL/SIItemTBL"];
    std::vector<std::string>& packs = tables["TBL/NMDPPackageInfoTBL"];
    for (int w = 1; w <= 10; ++w) {
        const std::string id = std::to_string(90000100 + w);
        items.push_back(TableRow({id, "1", "1", "1", "9", "0", "0", "0", "0", "1", "0", "0", "0", id, "0"}));
        const std::string gold = w == 5 ? "1000" : w == 10 ? "123456" : std::to_string(100 * w);
        const std::string cards = w == 5 ? "3" : std::to_string(w == 10 ? 12 : w);
        packs.push_back(TableRow({id, gold, cards, "0", "0", "0", "0", "0"}));
    }
    auto text = [](const std::string& id, const std::string& value) {
        return TableRow({id, value, value, value, value, value, value});
    };
    tables["TBL/NMStringTBL"] = {text("8307", "entry"), text("1101312", "join it"), text("1101314", "result"),
                                 text("1101315", "your run"), text("1101302", "ends in"),
                                 text("1101392", "join failed {0}")};
}

}  // namespace ballpark::test
