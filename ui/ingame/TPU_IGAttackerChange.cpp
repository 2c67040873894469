/*
 * Binds the pinch-hitter page's widgets by template path and fills them from a team's batting
 * order and its runners. SetUIObject has to come first, because FillData and the pick methods work
 * on the references it stores. FillData also drops both picks and refills the bench list, so a
 * pick lasts only until the next fill. AttackerSelect takes its team from the current match, not
 * from the one last given to FillData, and both use the same row index into the batting order.
 */
#include "ui/ingame/TPU_IGAttackerChange.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

constexpr uint32_t kAtBat = 1100015;
constexpr uint32_t kOnBase = 1100144;

void Show(engine::Graphic* graphic, bool bActive) {
    if (graphic) graphic->gameObject()->SetActive(bActive);
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

// Everything is emptied before binding, so that a second call with another root, or with none,
// keeps no widget of the earlier template. Row i is bound to "DefPlayer_i" and later shows batter
// i of the order.
void TPU_IGAttackerChange::SetUIObject(Transform* root) {
    m_Root = root;
    m_LineUPGroup = {};
    m_TargetPlayer = {};
    m_SelectPlayer = {};
    Transform* back = root ? root->Find("BackGroud") : nullptr;
    for (int i = 0; i < kRows; ++i) {
        Transform* at = back ? back->Find(engine::Format("AttackGroup/DefPlayer_{0}", i)) : nullptr;
        UITEAM_PLAYER& row = m_LineUPGroup[static_cast<size_t>(i)];
        row.BindBlock(at);
        row.m_Order = IGComponentAt<engine::Text>(at, "lab_Order");
        row.m_RunnerPos = IGComponentAt<engine::Text>(at, "lab_Role");
        row.m_Active = IGComponentAt<engine::Image>(at, "Active");
        row.m_InActive = IGComponentAt<engine::Image>(at, "DeActive");
    }
    m_BenchList = IGComponentAt<BenchPlayerItemFiller>(back, "BenchGroup/BenchPlayerItemFiller");
    m_TargetPlayer.BindBlock(back ? back->Find("BatterPlayer") : nullptr);
    m_SelectPlayer.BindBlock(back ? back->Find("ChangePlayer") : nullptr);
}

void TPU_IGAttackerChange::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

void TPU_IGAttackerChange::FillData(const TBAETeam* team) {
    if (team == nullptr) return;
    for (int i = 0; i < kRows; ++i) {
        UITEAM_PLAYER& row = m_LineUPGroup[static_cast<size_t>(i)];
        const TBAEPlayer* batter = team->GetBatterLineup(i);
        const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr;
        if (card == nullptr) continue;
        Write(row.m_PlayerName.get(), card->GetPlayerName());
        Write(row.m_Position.get(), GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
        Write(row.m_Order.get(), std::to_string(i + 1));
        // The runner is looked up by the card's table id. The batter at the plate counts as a
        // runner too, so onBase is true for him and his active marker is lit.
        const RUNNER_TYPE place = team->ATTACK_RUNNER()->FindRunnerPlayerByTBL(card->TBL_CARD_ID());
        const bool onBase = place != RUNNER_TYPE::eRT_NONE;
        Show(row.m_Active.get(), onBase);
        Show(row.m_InActive.get(), !onBase);
        engine::Text* text = row.m_RunnerPos.get();
        if (text == nullptr) continue;
        // This test must stay ahead of the onBase one: the batter satisfies both and would
        // otherwise get the on-base text.
        if (place == RUNNER_TYPE::eRT_BATTER) {
            text->text(NMStringTBL::GetString(kAtBat));
            text->color(Color(0.0f, 0.7f, 0.9f, 1.0f));
        } else if (onBase) {
            text->text(NMStringTBL::GetString(kOnBase));
            text->color(Color(0.0f, 0.63f, 0.3f, 1.0f));
        } else {
            text->text("");
        }
    }
    // Both picks are dropped because they may refer to a line-up or bases that have since changed.
    ClearSelectedPlayer();
    ClearTargetPlayer();
    if (BenchPlayerItemFiller* bench = m_BenchList.get()) {
        // The filter is set before the fill, so the list is built with it in place.
        bench->FILTER_POSITION(DEF_POSITION::ePDP_SUB_BATTER);
        bench->FillBench(team);
    }
}

void TPU_IGAttackerChange::ClearData() {
    if (BenchPlayerItemFiller* bench = m_BenchList.get()) bench->Clear();
}

// The row is checked against the present state of the bases, not the markers drawn at the last
// fill. On any refusal it returns null before touching the target block; on success the returned
// card is the one that block shows.
const PlayerCard* TPU_IGAttackerChange::AttackerSelect(int32_t row) {
    if (row < 0 || row >= kRows) return nullptr;
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    if (play == nullptr || !play->IsMyTeamAttack()) return nullptr;
    const TBAETeam* team = play->MY_TEAM();
    const TBAEPlayer* batter = team->GetBatterLineup(row);
    const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr;
    if (card == nullptr || team->ATTACK_RUNNER()->FindRunnerPlayerByTBL(card->TBL_CARD_ID()) == RUNNER_TYPE::eRT_NONE)
        return nullptr;
    SelectTargetPlayer(card);
    return card;
}

void TPU_IGAttackerChange::SelectTargetPlayer(const PlayerCard* card) { m_TargetPlayer.ShowPicked(card); }
void TPU_IGAttackerChange::SelectSubBatter(const PlayerCard* card) { m_SelectPlayer.ShowPicked(card); }
void TPU_IGAttackerChange::ClearTargetPlayer() { m_TargetPlayer.ClearPicked(); }
void TPU_IGAttackerChange::ClearSelectedPlayer() { m_SelectPlayer.ClearPicked(); }

}  // namespace ballpark
