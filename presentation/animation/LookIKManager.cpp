/*
 * Keeps a fixed table of IK handles indexed by role number and gives one look target to those in
 * use. Access by role passes through InRange, so a role outside 0 to 18 is ignored on writing and
 * reads as null.
 */
#include "presentation/animation/LookIKManager.h"

#include "engine/scene/GameObject.h"
#include "match/physics/BObject.h"

namespace ballpark {

bool LookIKManager::InRange(SIPLAYER_ROLE eRole) {
    const int slot = static_cast<int>(eRole);
    return slot >= 0 && slot < kLookSlotCount;
}

void LookIKManager::RegistLookIK(SIPLAYER_ROLE eRole, PlayerIK* tPlayerIK) {
    if (InRange(eRole)) m_LookIKList[static_cast<int>(eRole)] = tPlayerIK;
}

void LookIKManager::UnRegistLookIK(SIPLAYER_ROLE eRole) {
    if (InRange(eRole)) m_LookIKList[static_cast<int>(eRole)] = nullptr;
}

void LookIKManager::Clear() {
    for (Ref<PlayerIK>& slot : m_LookIKList) slot = nullptr;
}

PlayerIK* LookIKManager::LookIK(SIPLAYER_ROLE eRole) const {
    return InRange(eRole) ? m_LookIKList[static_cast<int>(eRole)].get() : nullptr;
}

void LookIKManager::ApplyLookIK(BObject* tBall) {
    GameObject* ball = tBall ? tBall->GetBaseObject() : nullptr;
    for (const Ref<PlayerIK>& slot : m_LookIKList) {
        PlayerIK* ik = slot.get();
        if (!ik || !(ik->m_bActiveHeadLookIK || ik->m_bActiveLeftHandIK || ik->m_bActiveRightHandIK)) continue;
        // A missing ball is passed on as a null target rather than skipped, so active IKs learn
        // that nothing is left to look at.
        ik->SetPlayerLookIK(ball ? ball->transform() : nullptr);
    }
}

}  // namespace ballpark
