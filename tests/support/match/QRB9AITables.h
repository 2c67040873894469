#pragma once
// The six tables the substitute's decisions read, held by a test and handed to QRB9_AI in place of
// the registry's (Use); empty until a test fills their rows.
#include "match/team/QRB9_AI.h"
#include "tables/SIQRB9AttackAITBL.h"
#include "tables/SIQRB9AttackActionAITBL.h"
#include "tables/SIQRB9BatterAITBL.h"
#include "tables/SIQRB9PickOffAITBL.h"
#include "tables/SIQRB9PitchingAITBL.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {

struct QRB9AITables {
    SIQRB9PitchingAITBL pitching;
    SIRuleDefineTBL rules;
    SIQRB9PickOffAITBL pickOff;
    SIQRB9AttackAITBL attack;
    SIQRB9AttackActionAITBL actions;
    SIQRB9BatterAITBL batterAI;

    void Use() { QRB9_AI::UseTables({&pitching, &rules, &pickOff, &attack, &actions, &batterAI}); }
    static void Release() { QRB9_AI::UseTables(QRB9_AI::Tables{}); }

    // An attack type allowed with any runners and outs.
    void AllowEverywhere(QRB9_ATATCK_AI_TYPE eType) {
        SIQRB9AttackAIData possible;
        possible.m_btNoRunner = possible.m_bt1B = possible.m_bt2B = possible.m_bt3B = 1;
        possible.m_bt1B2B = possible.m_bt1B3B = possible.m_bt2B3B = possible.m_bt1B2B3B = 1;
        possible.m_0OutRate = possible.m_1OutRate = possible.m_2OutRate = 1;
        attack.m_DataList[static_cast<std::size_t>(eType)] = possible;
    }
};

}  // namespace ballpark::test
