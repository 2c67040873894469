/*
 * Binds the page's blocks and the bench list, then fills them from a team and follows the user's
 * picks. FillData remembers the team and one card per block; SetElectTargetPlayer turns a block
 * index into that card and hands it to SelectTargetPlayer, which may refill the bench from the
 * remembered team. FillData therefore has to run before a pick.
 */
#include "ui/ingame/TPU_IGDefenderChange.h"

#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGDefenderChange::SetUIObject(Transform* root) {
    m_Root = root;
    // Fresh blocks drop the widgets and cards of an earlier template before the new ones are
    // bound.
    m_DefenseGroup = {};
    m_TargetPlayer = {};
    m_SelectPlayer = {};
    Transform* back = root ? root->Find("BackGround") : nullptr;
    Transform* fielders = back ? back->Find("DefenseGroup") : nullptr;
    for (int i = 0; i < kFielders; ++i)
        m_DefenseGroup[static_cast<size_t>(i)].BindBlock(fielders ? fielders->Find(engine::Format("DefPlayer_{0}", i)) : nullptr);
    m_BenchList = IGComponentAt<BenchPlayerItemFiller>(back, "BenchGroup/BenchPlayerItemFiller");
    m_TargetPlayer.BindBlock(back ? back->Find("TargetPlayer") : nullptr);
    m_SelectPlayer.BindBlock(back ? back->Find("ChangePlayer") : nullptr);
}

void TPU_IGDefenderChange::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

void TPU_IGDefenderChange::FillData(const TBAETeam* team) {
    if (team == nullptr) return;
    for (int role = 0; role < kFielders; ++role) {
        UITEAM_PLAYER& row = m_DefenseGroup[static_cast<size_t>(role)];
        const TBAEPlayer* fielder = team->GetDefenceLineup(static_cast<DEFENSE_ROLE>(role));
        const PlayerCard* card = fielder ? fielder->PLAYER_CARD() : nullptr;
        // Stored even when null, so a role without a fielder cannot hand out the card of an
        // earlier fill.
        row.m_PlayerCard = card;
        if (card == nullptr) continue;
        if (engine::Text* name = row.m_PlayerName.get()) name->text(card->GetPlayerName());
        if (engine::Text* position = row.m_Position.get())
            position->text(GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
    }
    m_Team = team;
    if (BenchPlayerItemFiller* bench = m_BenchList.get()) {
        // The filter goes in before the fill, the same order as in SelectTargetPlayer.
        bench->FILTER_POSITION(DEF_POSITION::ePDP_SUB_PITCHER);
        bench->FillBench(team);
    }
    ClearTargetPlayer();
    ClearSelectedPlayer();
}

void TPU_IGDefenderChange::SelectTargetPlayer(const PlayerCard* card) {
    if (card == nullptr) return;
    if (BenchPlayerItemFiller* bench = m_BenchList.get()) {
        const bool pitcher = card->DEFENSE_POSITION() == DEF_POSITION::ePDP_PITCHER;
        const DEF_POSITION wanted = pitcher ? DEF_POSITION::ePDP_SUB_PITCHER : DEF_POSITION::ePDP_SUB_BATTER;
        // With substitute pitchers listed, picking a catcher switches to substitute fielders and
        // empties the chosen block; picking a first baseman next changes neither.
        if (bench->FILTER_POSITION() != wanted) {
            ClearSelectedPlayer();
            bench->FILTER_POSITION(wanted);
            bench->FillBench(m_Team);
        }
    }
    m_TargetPlayer.ShowPicked(card);
}

const PlayerCard* TPU_IGDefenderChange::SetElectTargetPlayer(int32_t index) {
    if (index < 0 || index >= kFielders) return nullptr;
    const PlayerCard* card = m_DefenseGroup[static_cast<size_t>(index)].m_PlayerCard;
    // A block without a card passes null, which SelectTargetPlayer ignores, so the earlier target
    // stays.
    SelectTargetPlayer(card);
    return card;
}

void TPU_IGDefenderChange::SelectSubPlayer(const PlayerCard* card) { m_SelectPlayer.ShowPicked(card); }

void TPU_IGDefenderChange::ClearData() {
    if (BenchPlayerItemFiller* bench = m_BenchList.get()) bench->Clear();
}

}  // namespace ballpark
