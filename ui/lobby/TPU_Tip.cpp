/*
 * Fills one text line with a tip chosen from the account's league level and the level last asked
 * for.
 */
#include "ui/lobby/TPU_Tip.h"

#include "engine/random/Random.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "tables/NMStringTBL.h"
#include "ui/lobby/LobbyScrollView.h"

namespace ballpark {

void TPU_Tip::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* text = root ? root->Find("TipText") : nullptr;
    m_TipText = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void TPU_Tip::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

uint32_t TPU_Tip::TipStringID(uint8_t accountLeagueLevel, uint8_t requestedLeagueLevel) {
    if (accountLeagueLevel == 1 && requestedLeagueLevel == 1) return kNewPlayerTip;
    // The upper bound of the draw is exclusive: 0 to 23 are possible, so the highest id is
    // 2101023.
    return kFirstTip + static_cast<uint32_t>(engine::Random::Range(0, kTipCount));
}

void TPU_Tip::FillData(uint8_t accountLeagueLevel) {
    const RTPlayManager* rt = TINFO::RTPLAY();
    // Without a play manager the requested level counts as 0, which leads to a random tip even for
    // an account at level 1.
    SetCardText(m_TipText.get(), NMStringTBL::GetString(TipStringID(accountLeagueLevel, rt ? rt->LEAGUE_LEVEL() : 0)));
}

}  // namespace ballpark
