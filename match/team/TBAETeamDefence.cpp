// The fielding side's set-up: taking the field at the places of the current formation, the formation
// places, and the fielders cleared off the field.
#include "match/team/TBAETeam.h"

#include "foundation/NotBuilt.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIFormationDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

const SIFormationData* FindFormation(uint32_t formationID) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIFormationDataTBL* formations =
        tables ? tables->GetTable<SIFormationDataTBL>(TBL::eTBL_FORMATION_TBL) : nullptr;
    const SIFormationData* data = nullptr;
    if (!formations || !formations->FindFormationData(formationID, data)) return nullptr;
    return data;
}

}  // namespace

void TBAETeam::Initialize4Defense() {
    const SIFormationData* formation = FindFormation(m_DefFormationID);
    if (!formation) return;
    const ::ballpark::PITCHER_HAND hand = PITCHER_HAND();
    for (int i = 0; i < kLineupCount; ++i) {
        TBAEPlayer* fielder = m_DefenderLineupList[static_cast<std::size_t>(i)].get();
        if (!fielder) continue;
        fielder->PLAYER_ROLE(static_cast<SIPLAYER_ROLE>(i));
        fielder->UpdateRoleIndex();
        fielder->CreateObject(hand);
        fielder->SetPosition(formation->GetPosition(static_cast<DEFENSE_ROLE>(i)));
        fielder->LookAt(Vector3::zero(), false);
    }
}

Vector3 TBAETeam::GetDefencePosition(int32_t slot) const {
    const SIFormationData* formation = FindFormation(m_DefFormationID);
    if (!formation || slot < 0 || slot >= kLineupCount) return Vector3::zero();
    return formation->GetPosition(static_cast<DEFENSE_ROLE>(slot));
}

void TBAETeam::ClearDefenders() {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->ClearData();
}

void TBAETeam::ChangeFormation(uint32_t formationID, TBAETeam* /*tAttackTeam*/, bool bUpdate) {
    m_DefFormationID = formationID;
    if (!bUpdate) return;
    const SIFormationData* formation = FindFormation(m_DefFormationID);
    if (!formation) return;
    for (int i = 0; i < kLineupCount; ++i) {
        TBAEPlayer* fielder = m_DefenderLineupList[static_cast<std::size_t>(i)].get();
        if (!fielder) continue;
        fielder->SetPosition(formation->GetPosition(static_cast<DEFENSE_ROLE>(i)));
        fielder->LookAt(Vector3::zero(), false);
    }
}

void TBAETeam::ResetDefensePosition(TBAETeam* /*tAttackTeam*/) {
    throw NotBuilt("TBAETeam::ResetDefensePosition: the fielders' places before a pitch");
}

void TBAETeam::DefencePrepareByPitcherThrowSim(int32_t /*timeLineIndex*/, TBAETeam* /*tAttackTeam*/) {
    throw NotBuilt("TBAETeam::DefencePrepareByPitcherThrowSim: the first baseman's hold on a steal");
}

}  // namespace ballpark
