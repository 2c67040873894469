#pragma once
// A headless body that also keeps what a rendered body would show and the headless one drops: the
// last cross-fade, the last motion played at a rate, the animation states played by name, the
// animation values and flags, the catch height of the IK, the bat shown or hidden, the IK targets
// and their fade, and a timed turn. Its place, facing and last motion are the headless
// body's. GiveRecordingBody puts one on an engine-mode player in place of his headless body:
//
//     RecordingBody& body = GiveRecordingBody(player);   // at the player's place, facing +z
//     ... playback ...
//     EXPECT_EQ(body.crossFade, PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00_C);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAEPlayer.h"

namespace ballpark::test {

class RecordingBody : public TBAEAIObject {
public:
    void CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate) override {
        crossFade = ePMotionType;
        crossFadeTime = fCrossDelta;
        crossFadeStart = fStartRate;
    }
    void PlayAnimationRate(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate) override {
        TBAEAIObject::PlayAnimationRate(ePMotionType, fSpeedRate, fStartRate);
        rateMotion = ePMotionType;
        rate = fSpeedRate;
    }
    void PlayAnimation(const std::string& strMotion) override { states.push_back(strMotion); }
    using TBAEAIObject::PlayAnimation;
    void AnimatorParam(const std::string& szParam, float fValue) override { params[szParam] = fValue; }
    void AnimatorParam(const std::string& szParam, bool bValue) override { flags[szParam] = bValue; }
    void SetIKCatchPos(const Vector2& v2Pos) override { ikCatch = v2Pos; }
    void ActiveEquip(ATTACH_EQUIP eAEquip, bool bActive) override {
        if (eAEquip == ATTACH_EQUIP::eAE_BAT) batShown = bActive;
    }
    void SetPlayerLookIK(Transform* HeadLookObj, bool) override { lookIK = HeadLookObj; }
    void SetPlayerHandIK(Transform* HandObj, bool bLeft) override {
        handIK = HandObj;
        handIKFlag = bLeft;
    }
    void StopIK() override {
        lookIK = nullptr;
        handIK = nullptr;
        ikStopped = true;
    }
    void ActiveIKAnimation(IKACTIVE_TYPE eType, float fDelay) override {
        ikFade = eType;
        ikFadeTime = fDelay;
    }
    void LookAt(const Vector3& v3Pos, float fDur, bool bLeft) override {
        turnTime = fDur;
        turnLeft = bLeft;
        TBAEAIObject::LookAt(v3Pos, fDur, bLeft);
    }
    using TBAEAIObject::LookAt;

    PLAYER_MOTION_TYPE crossFade = PLAYER_MOTION_TYPE::ePMT_NONE;
    float crossFadeTime = 0.0f;
    float crossFadeStart = 0.0f;
    PLAYER_MOTION_TYPE rateMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    float rate = 0.0f;
    std::vector<std::string> states;
    std::map<std::string, float> params;
    std::map<std::string, bool> flags;
    Vector2 ikCatch = Vector2::zero();
    bool batShown = true;
    Transform* lookIK = nullptr;
    Transform* handIK = nullptr;
    bool handIKFlag = false;
    bool ikStopped = false;
    IKACTIVE_TYPE ikFade = IKACTIVE_TYPE::eIKAT_KEEP;
    float ikFadeTime = 0.0f;
    float turnTime = -1.0f;
    bool turnLeft = false;
};

// Puts a recording body on a player (through the object pool, as he takes any body) at the place his
// body had, and answers it; an action-mode player keeps his mode.
inline RecordingBody& GiveRecordingBody(TBAEPlayer& player) {
    TBAECache& pool = *R27_GLOBAL::TBAE_CACHE();
    constexpr auto kHeadless = TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT;
    while (pool.GetCacheSize(kHeadless) > 0) pool.PopTBAECache(kHeadless);
    const Vector3 at = player.GetPosition();
    auto body = std::make_unique<RecordingBody>();
    RecordingBody& made = *body;
    pool.PushTBAECache(kHeadless, std::move(body));
    const bool engine = player.USE_TBE();
    player.Initialize(player.PLAYER_TEAM(), player.TBD_PLAYER(), true);  // a headless body is taken
    player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    player.Initialize(player.PLAYER_TEAM(), player.TBD_PLAYER(), engine);
    player.SetPosition(at);
    return made;
}

}  // namespace ballpark::test
