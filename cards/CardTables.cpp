/*
 * Answers single rule values by fetching the table from the registry on every call and asking it
 * for the row, with zero as the answer when the table is absent.
 */
#include "cards/CardTables.h"

#include "foundation/R27_GLOBAL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/SIPitcherRuleTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = CardTables::Registry();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

}  // namespace

TBLManager* CardTables::Registry() { return R27_GLOBAL::TBL_MANAGER(); }

int32_t CardTables::GameRule(SI_GAME_RULE_DEFINE row) {
    const SIGameRuleTBL* table = Table<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL);
    return table ? table->GetValue(row) : 0;
}

// A 0.0f for an absent table looks the same as a stored zero, so callers cannot tell the two
// apart.
float CardTables::RuleDefine(SI_RULE_DEFINE row) {
    const SIRuleDefineTBL* table = Table<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
    return table ? table->GetData(row) : 0.0f;
}

float CardTables::PitcherRule(SIPITCHER_RULE row) {
    const SIPitcherRuleTBL* table = Table<SIPitcherRuleTBL>(TBL::eTBL_SIPITCHER_RULE_TBL);
    return table ? table->GetData(row) : 0.0f;
}

}  // namespace ballpark
