#pragma once
// The ball objects of the play scene: the client's R27_GLOBAL::PS_BALLMAMANAGER(), which a match hands
// its play state; the play state's objects reach it as MatchContext::BALLS(context).
//
//     BBBallManager* balls = MatchContext::BALLS(player.PLAY_CONTEXT());
//     balls->DestroyAllBall();
//     BBPithcerThrowBall* ball = balls->CreatePitcherThrowBall();
//     ball->Initialize(*R27_GLOBAL::TB_PARAM(), BALL_UPDATE_TYPE::e_BUT_NORMAL);
//     ...
//     balls->DestroyAndAttachBall(catcher, E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH);
//
// Four ball objects, made once by Initilaize and reused: each is live (active, detached, moving; its
// live slot holds it) or parked (inactive under the root "BMROOT"; its parked slot holds it). The
// live slots are views; the scene owns the objects, and nothing is made or freed during play apart
// from the two scratch throw models and a held ball loaded again when none exists.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/AUDIO_CLIP.h"
#include "foundation/Engine.h"
#include "match/physics/BBAttachBall.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/BBThrowCalcBall.h"
#include "match/physics/BObject.h"
#include "match/physics/E_ATTACH_TYPE.h"

namespace ballpark {

struct MatchContext;

class BallHolder;

class BBBallManager {
public:
    // Template names of the resource facade.
    static constexpr const char* kRootTemplate = "Ball/BMRoot";
    static constexpr const char* kPitchTemplate = "Ball/PTHBall";
    static constexpr const char* kThrowTemplate = "Ball/THBall";
    static constexpr const char* kHitTemplate = "Ball/HTBall";
    static constexpr const char* kAttachTemplate = "Ball/ATBall";

    BBBallManager() = default;
    virtual ~BBBallManager() = default;
    BBBallManager(const BBBallManager&) = delete;
    BBBallManager& operator=(const BBBallManager&) = delete;

    // The context of the play state the balls fly for, which the mode that runs the play hands over
    // (none outside a match): where the balls' play events go, whose side bats.
    const MatchContext* PLAY_CONTEXT() const { return m_PlayContext; }
    void PLAY_CONTEXT(const MatchContext* value) { m_PlayContext = value; }

    // Loads the templates, names the objects and parks the four balls.
    void Initilaize();
    // The same (the scene holder's spelling).
    void Initialize() { Initilaize(); }

    BBPithcerThrowBall* CreatePitcherThrowBall();
    BBHitBallObject* CreateHitBall();
    // The thrower (may be none) gets lock state eLS_NONE.
    BBThrowBallObject* CreateThrowBall(BallHolder* tPlayer);
    BBAttachBall* CreateAttachBall(BallHolder* tAPlayer);
    // Parks every ball, then gives the held ball to the player and puts it in his hand or glove.
    void DestroyAndAttachBall(BallHolder* tAPlayer, E_ATTACH_TYPE eAType);
    // How the last hold came about (a pitch's catch, a fly ball's, a throw's receipt...), and the
    // holds given so far: a new hold counts one more, also when it is of the same kind.
    E_ATTACH_TYPE HOLD_TYPE() const { return m_eHoldType; }
    uint64_t HOLDS() const { return m_Holds; }
    void DestroyAllBall();
    // Parks every ball, then frees the four objects; the root stays.
    void Destroy();
    // The ball to follow: hit, thrown, held (with a holder), else pitched; none when nothing is live.
    BObject* GetBallObject();

    // Flight time of a throw over fDistance; false (and 0) when the throw does not carry so far.
    bool CalcTBallReachTime2(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree, float fForce,
                             float fDistance, float& fReachTime);
    // Whether a throw carries fDistance before its second bounce.
    bool CalcBBallReachDist(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree, float fForce,
                            float fDistance);
    void BuildGhostCache() {}

    // The sound a reception plays on the effects channel; false when it plays none.
    static bool AttachSound(E_ATTACH_TYPE eAType, AUDIO_CLIP& clip);

    BBPithcerThrowBall* PTHROW_BALL() const { return m_PTHBall.get(); }
    void PTHROW_BALL(BBPithcerThrowBall* value) { m_PTHBall = value; }
    BBAttachBall* ATTACH_BALL() const { return m_ATBall.get(); }
    void ATTACH_BALL(BBAttachBall* value) { m_ATBall = value; }
    BBHitBallObject* HIT_BALL() const { return m_HITBall.get(); }
    void HIT_BALL(BBHitBallObject* value) { m_HITBall = value; }
    BBThrowBallObject* THROW_BALL() const { return m_THBall.get(); }
    void THROW_BALL(BBThrowBallObject* value) { m_THBall = value; }
    // The scratch throw calculator, re-initialised when it exists, else made.
    BBThrowCalcBall* CALC_BALL();
    Transform* ROOT() const { return m_RootObject.get(); }

    Ref<Transform> m_RootObject;
    Ref<BBPithcerThrowBall> m_PTHBall;
    Ref<BBAttachBall> m_ATBall;
    Ref<BBHitBallObject> m_HITBall;
    Ref<BBThrowBallObject> m_THBall;
    std::unique_ptr<BBThrowCalcBall> m_CalcTBall;
    std::unique_ptr<BBThrowBall> m_CalcBBall;
    Ref<BBPithcerThrowBall> m_CP_THBall;
    Ref<BBAttachBall> m_C_ATBall;
    Ref<BBHitBallObject> m_C_HITBall;
    Ref<BBThrowBallObject> m_C_THBall;

private:
    const MatchContext* m_PlayContext = nullptr;
    // The parked held-ball slot was filled (its object may have been destroyed since).
    bool m_bAttachParked = false;
    E_ATTACH_TYPE m_eHoldType = E_ATTACH_TYPE::eAT_NORMAL;
    uint64_t m_Holds = 0;

    // A copy of the facade's template, or of the built-in one when the facade has none.
    static GameObject* LoadBall(const std::string& templateName);
    static GameObject* BuildBuiltIn(const std::string& templateName);
    // The registered look IKs follow the new ball (none: their head look goes off).
    static void ApplyLookIK(BObject* tBall);
    void Park(GameObject* ball);
    BBThrowBall& PrepareCalcBall(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree, float fForce);
};

}  // namespace ballpark
