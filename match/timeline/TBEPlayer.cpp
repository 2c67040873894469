#include "match/timeline/TBEPlayer.h"

#include "match/timeline/TBEMessage.h"

namespace ballpark {

void TBEPlayer::Initialize() {
    m_PlayerList.fill(nullptr);
    m_fActionTIme = 0.0f;
    m_bActive = false;
}

void TBEPlayer::InitializePlayerData(TBAEPlayInfo* /*tPlayInfo*/) { m_PlayerList.fill(nullptr); }

TBE_BOPlayer* TBEPlayer::GetPlayer(int32_t eRole) const {
    if (eRole < 0 || eRole >= kSlotCount) return nullptr;
    return m_PlayerList[static_cast<size_t>(eRole)];
}

void TBEPlayer::ShowMessage(const TBEMessage& tMsg) {
    if (tMsg.eTMsg == TBE_MSG::eTMSG_DTEAM_CATCH_INFO) v3CatchPos = tMsg.D.Get<TBE_TARGET>().v3Target;
}

}  // namespace ballpark
