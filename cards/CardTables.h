#pragma once
// The table values the cards and records read, each behind one small function, looked up in the
// registry R27_GLOBAL::TBL_MANAGER() at each use (rule values are read by row at every use, so a
// reloaded table is seen at once).
#include <cstdint>

#include "foundation/Engine.h"
#include "tables/RuleTypes.h"
#include "tables/TBLManager.h"

namespace ballpark {

class CardTables {
public:
    // The registry, or none before it exists.
    static TBLManager* Registry();
    // The registry's table of that id, or none without the registry or the table.
    template <class T>
    static const T* Table(TBL id) {
        const TBLManager* tables = Registry();
        return tables ? tables->GetTable<T>(id) : nullptr;
    }

    // SIGameRuleTBL: the value of that row; 0 for a row outside the table or without the table.
    static int32_t GameRule(SI_GAME_RULE_DEFINE row);
    // SIRuleDefineTBL and SIPitcherRuleTBL: the value of that row; 0 without the table (a row
    // outside the table throws std::out_of_range).
    static float RuleDefine(SI_RULE_DEFINE row);
    static float PitcherRule(SIPITCHER_RULE row);
};

}  // namespace ballpark
