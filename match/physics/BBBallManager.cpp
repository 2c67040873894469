/*
 * Keeps a pitched, a thrown, a batted and a held ball and moves each between parked, which is
 * inactive under the root object, and live. Each kind has a parked and a live reference, and a
 * ball is handed from one to the other. Initilaize loads and parks the balls, the Create methods
 * take them live and DestroyAllBall parks them again, so the same objects are reused. Each of
 * these switches also passes the new ball, or null, to the look outlet. The reach queries build a
 * separate flight and leave the live balls alone.
 */
#include "match/physics/BBBallManager.h"

#include "engine/render/Shader.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/BallHolder.h"
#include "match/physics/BallMotionBlur.h"
#include "match/physics/DUMMY_TYPE.h"
#include "match/physics/LookIKOutlet.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"

namespace ballpark {

namespace {
constexpr const char* kRootName = "BMROOT";
constexpr const char* kPitchName = "PTHROW_BALL";
constexpr const char* kThrowName = "THROW_BALL";
constexpr const char* kHitName = "HIT_BALL";
constexpr const char* kAttachName = "ATTACH_BALL";

Transform* AddChild(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name, parent->transform());
    return child->transform();
}
}  // namespace

// ---------------------------------------------------------------------------------------- templates

GameObject* BBBallManager::LoadBall(const std::string& templateName) {
    // The built-in version is used both when there is no data manager and when the manager returns
    // null for the name.
    DataReadManager* facade = TINFO::data();
    if (facade)
        if (GameObject* obj = facade->LoadObject(templateName)) return obj;
    return BuildBuiltIn(templateName);
}

// The built-in stand-ins of the ball templates: the ball component with its ground shadow (and, for
// the pitched ball, a renderer with its material, a dust effect and the streak).
GameObject* BBBallManager::BuildBuiltIn(const std::string& templateName) {
    GameObject* templ = GameObject::CreateTemplate(templateName);
    if (templateName == kPitchTemplate) {
        auto* renderer = templ->AddComponent<Renderer>();
        renderer->sharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
        auto* ball = templ->AddComponent<BBPithcerThrowBall>();
        ball->m_MRenderer = renderer;
        ball->BShadow = AddChild(templ, "Shadow")->gameObject();
        ball->m_DustParticle = AddChild(templ, "Dust");
        GameObject* blur = AddChild(templ, "MotionBlur")->gameObject();
        blur->AddComponent<Renderer>()->sharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
        blur->AddComponent<BallMotionBlur>()->ThrowBall = ball;
    } else if (templateName == kThrowTemplate) {
        auto* ball = templ->AddComponent<BBThrowBallObject>();
        ball->BShadow = AddChild(templ, "Shadow");
    } else if (templateName == kHitTemplate) {
        auto* ball = templ->AddComponent<BBHitBallObject>();
        ball->BShadow = AddChild(templ, "Shadow");
    } else if (templateName == kAttachTemplate) {
        templ->AddComponent<BBAttachBall>();
    }
    // Every part and link must be in place before this copy, since the template itself is
    // destroyed right after it. A name that matches no ball template gives a bare object.
    GameObject* copy = Instantiate(templ);
    DestroyImmediate(templ);
    return copy;
}

// ------------------------------------------------------------------------------------------ start-up

const MatchContext* BObject::PLAY_CONTEXT() const { return m_BallManager ? m_BallManager->PLAY_CONTEXT() : nullptr; }

// Has to run before the Create methods. If a loaded object lacks its ball component it is still
// named and parked, but its reference stays null; for the pitched, thrown and batted balls the
// Create method then returns null.
void BBBallManager::Initilaize() {
    GameObject* root = LoadBall(kRootTemplate);
    root->name(kRootName);
    m_RootObject = root->transform();

    if (GameObject* obj = LoadBall(kPitchTemplate)) {
        m_CP_THBall = obj->GetComponent<BBPithcerThrowBall>();
        obj->name(kPitchName);
        if (BBPithcerThrowBall* ball = m_CP_THBall.get()) {
            ball->RetriveMaterial();
            ball->BALL_MANAGER(this);
        }
        Park(obj);
    }
    if (GameObject* obj = LoadBall(kThrowTemplate)) {
        m_C_THBall = obj->GetComponent<BBThrowBallObject>();
        if (BBThrowBallObject* ball = m_C_THBall.get()) ball->BALL_MANAGER(this);
        obj->name(kThrowName);
        Park(obj);
    }
    if (GameObject* obj = LoadBall(kHitTemplate)) {
        m_C_HITBall = obj->GetComponent<BBHitBallObject>();
        if (BBHitBallObject* ball = m_C_HITBall.get()) ball->BALL_MANAGER(this);
        obj->name(kHitName);
        Park(obj);
    }
    if (GameObject* obj = LoadBall(kAttachTemplate)) {
        m_C_ATBall = obj->GetComponent<BBAttachBall>();
        if (BBAttachBall* ball = m_C_ATBall.get()) ball->BALL_MANAGER(this);
        // The flag is kept beside the reference so that CreateAttachBall can tell a parked ball
        // whose object has since been destroyed from one that was never parked, which it loads on
        // demand.
        m_bAttachParked = m_C_ATBall.get() != nullptr;
        obj->name(kAttachName);
        Park(obj);
    }
}

void BBBallManager::Park(GameObject* ball) {
    // Only the scene object is handled here; moving the reference from live to parked is left to
    // the caller.
    ball->transform()->SetParent(m_RootObject.get());
    ball->SetActive(false);
}

void BBBallManager::ApplyLookIK(BObject* tBall) {
    if (LookIKOutlet* look = R27_GLOBAL::LOOK_IK()) look->ApplyLookIK(tBall);
}

// ------------------------------------------------------------------------------------------ taking live

BBPithcerThrowBall* BBBallManager::CreatePitcherThrowBall() {
    BBPithcerThrowBall* ball = m_CP_THBall.get();
    if (!ball) return m_PTHBall.get();  // already live, or never loaded
    m_PTHBall = ball;
    ball->transform()->SetParent(nullptr);
    ball->Clear();
    ball->transform()->localScale(Vector3::one());
    ball->gameObject()->SetActive(true);
    const TBParameter* param = MatchContext::PARAMS(PLAY_CONTEXT());
    // Without match parameters the pitch gets no dust state.
    ball->SetDustState(param ? param->PITCH_RELEASE() : PITCHER_RELEASE::ePR_NONE);
    // Emptying the parked reference is what makes a second call return the live ball instead of
    // clearing it in mid-pitch.
    m_CP_THBall = nullptr;
    ApplyLookIK(ball);
    return ball;
}

BBHitBallObject* BBBallManager::CreateHitBall() {
    BBHitBallObject* ball = m_C_HITBall.get();
    // While the ball is live, a repeated call returns it as it is, without another Initialize.
    if (!ball) return m_HITBall.get();
    m_HITBall = ball;
    ball->transform()->SetParent(nullptr);
    ball->gameObject()->SetActive(true);
    ball->Initialize();
    m_C_HITBall = nullptr;
    ApplyLookIK(ball);
    return ball;
}

BBThrowBallObject* BBBallManager::CreateThrowBall(BallHolder* tPlayer) {
    // The lock is lifted before the early return below, so the player is released even if the ball
    // is already live or was not loaded. DestroyAndAttachBall is where the throw lock is set.
    if (tPlayer) tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
    BBThrowBallObject* ball = m_C_THBall.get();
    if (!ball) return m_THBall.get();
    m_THBall = ball;
    ball->transform()->SetParent(nullptr);
    ball->gameObject()->SetActive(true);
    ball->Initialize();
    m_C_THBall = nullptr;
    ApplyLookIK(ball);
    return ball;
}

BBAttachBall* BBBallManager::CreateAttachBall(BallHolder* tAPlayer) {
    // There are three cases: a parked ball is reused, a missing one is loaded afresh, and a live
    // one is returned unchanged. In the last case tAPlayer is ignored and the old holder stays, so
    // a change of holder has to go through DestroyAllBall first.
    if (m_bAttachParked) {
        BBAttachBall* ball = m_C_ATBall.get();
        m_ATBall = ball;
        if (!ball) return nullptr;  // its scene object was destroyed: no held ball this time
        ball->transform()->localScale(Vector3::one());
        ball->AttachedPlayer(tAPlayer);
        ball->gameObject()->SetActive(true);
        m_C_ATBall = nullptr;
        m_bAttachParked = false;
    } else if (!m_ATBall.get()) {
        GameObject* obj = LoadBall(kAttachTemplate);
        BBAttachBall* ball = obj ? obj->GetComponent<BBAttachBall>() : nullptr;
        if (!ball) return nullptr;
        obj->name(kAttachName);
        // A ball loaded here is not put under the root; that happens when DestroyAllBall first
        // parks it.
        obj->SetActive(true);
        m_ATBall = ball;
        ball->transform()->localScale(Vector3::one());
        ball->AttachedPlayer(tAPlayer);
    } else {
        return m_ATBall.get();  // already live
    }
    ApplyLookIK(m_ATBall.get());
    return m_ATBall.get();
}

bool BBBallManager::AttachSound(E_ATTACH_TYPE eAType, AUDIO_CLIP& clip) {
    switch (eAType) {
        case E_ATTACH_TYPE::eAT_PTHROW_CATCHER_CATCH: clip = AUDIO_CLIP::eff_game_mitt1; return true;
        case E_ATTACH_TYPE::eAT_RECV:
        case E_ATTACH_TYPE::eAT_FLYBALL_CATCH:
        case E_ATTACH_TYPE::eAT_NORMAL_CATCH: clip = AUDIO_CLIP::eff_game_mitt2; return true;
        // clip is left untouched here, so the caller must look at the result before playing it.
        default: return false;
    }
}

void BBBallManager::DestroyAndAttachBall(BallHolder* tAPlayer, E_ATTACH_TYPE eAType) {
    // Parking comes first for two reasons. It frees a held ball that is still live, so that
    // CreateAttachBall can give it to the new player, and it clears the old holder's mark. If the
    // same player holds the ball again, clearing it after the last line would leave him marked as
    // empty-handed.
    DestroyAllBall();
    BBAttachBall* ball = CreateAttachBall(tAPlayer);
    // Without a player the ball may be live but has no holder, so GetBallObject skips it; the hold
    // type and the hold count stay as they were.
    if (!tAPlayer) return;
    m_eHoldType = eAType;
    ++m_Holds;
    tAPlayer->LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
    const int type = static_cast<int>(eAType);
    // A type outside 1 to 7 brings neither a sound nor a place in the hand, yet the player is
    // still locked and marked as having the ball.
    if (type >= 1 && type <= 7) {
        AUDIO_CLIP clip = AUDIO_CLIP::eSC_NONE;
        if (SoundOutlet* sound = TINFO::SOUND(); sound && AttachSound(eAType, clip))
            sound->Play(SOUND_TYPE::eST_EFX, clip, 0.0f, false);
        if (ball && tAPlayer->HasBody())
            tAPlayer->AttachToHand(ball->gameObject(),
                                   eAType == E_ATTACH_TYPE::eAT_THROW ? DUMMY_TYPE::eDT_THROW : DUMMY_TYPE::eDT_CATCH);
    }
    tAPlayer->IsBallAttached(true);
}

// ------------------------------------------------------------------------------------------ parking

void BBBallManager::DestroyAllBall() {
    // Each block acts only on a live ball, so calling this twice in a row changes nothing more.
    // Refilling the parked reference is what lets the next Create call find the ball.
    if (BBHitBallObject* ball = m_HITBall.get()) {
        m_C_HITBall = ball;
        ball->Initialize();
        Park(ball->gameObject());
        m_HITBall = nullptr;
        ApplyLookIK(nullptr);
    }
    if (BBThrowBallObject* ball = m_THBall.get()) {
        m_C_THBall = ball;
        ball->Initialize();
        Park(ball->gameObject());
        m_THBall = nullptr;
        ApplyLookIK(nullptr);
    }
    if (BBPithcerThrowBall* ball = m_PTHBall.get()) {
        m_CP_THBall = ball;
        ball->Clear();
        Park(ball->gameObject());
        m_PTHBall = nullptr;
        ApplyLookIK(nullptr);
    }
    if (BBAttachBall* ball = m_ATBall.get()) {
        // The held ball may have been hanging from a player's hand, so its position, rotation and
        // scale are put back to neutral.
        Transform* t = ball->transform();
        t->SetParent(m_RootObject.get());
        t->position(Vector3::zero());
        t->rotation(Quaternion::identity());
        t->localScale(Vector3::one());
        // Parking does not destroy the component, so BBAttachBall::OnDestroy does not do this job;
        // without these lines the player would stay marked as having the ball.
        if (BallHolder* holder = ball->AttachedPlayer()) {
            holder->IsBallAttached(false);
            ball->AttachedPlayer(nullptr);
        }
        m_C_ATBall = ball;
        m_bAttachParked = true;
        ball->gameObject()->SetActive(false);
        m_ATBall = nullptr;
        ApplyLookIK(nullptr);
    }
}

void BBBallManager::Destroy() {
    // Live balls are parked first, so that only the parked references need to be gone through
    // below.
    DestroyAllBall();
    if (BBPithcerThrowBall* ball = m_CP_THBall.get()) DestroyImmediate(ball->gameObject());
    if (BBThrowBallObject* ball = m_C_THBall.get()) DestroyImmediate(ball->gameObject());
    if (BBHitBallObject* ball = m_C_HITBall.get()) DestroyImmediate(ball->gameObject());
    // The engine prefix is needed: a plain Destroy would find this class's own method, which takes
    // no argument.
    if (BBAttachBall* ball = m_C_ATBall.get()) engine::Destroy(ball->gameObject());
    m_CP_THBall = nullptr;
    m_C_THBall = nullptr;
    m_C_HITBall = nullptr;
    m_C_ATBall = nullptr;
    // With the flag down, a later CreateAttachBall loads a new held ball, while the other three
    // kinds need Initilaize again.
    m_bAttachParked = false;
}

// The order decides when several balls are live: with a pitched and a batted ball both out, the
// batted one is returned. The pitched ball comes last, and the result is null when it is not live
// either.
BObject* BBBallManager::GetBallObject() {
    if (BBHitBallObject* ball = m_HITBall.get()) return ball;
    if (BBThrowBallObject* ball = m_THBall.get()) return ball;
    if (BBAttachBall* ball = m_ATBall.get())
        if (ball->AttachedPlayer()) return ball;
    return m_PTHBall.get();
}

// ------------------------------------------------------------------------------------- reach queries

BBThrowCalcBall* BBBallManager::CALC_BALL() {
    // The manager owns this one object and resets it on each call, so a caller must be done with
    // an earlier result before asking again.
    if (m_CalcTBall) m_CalcTBall->Initialize();
    else m_CalcTBall = std::make_unique<BBThrowCalcBall>();
    return m_CalcTBall.get();
}

BBThrowBall& BBBallManager::PrepareCalcBall(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree,
                                            float fForce) {
    // One flight serves both reach queries, so the returned reference holds its values only until
    // the next query.
    if (!m_CalcBBall) m_CalcBBall = std::make_unique<BBThrowBall>();
    BBThrowBall& ball = *m_CalcBBall;
    ball.Initialize();
    const Quaternion rot = Quaternion::LookRotation(v3Dir, Vector3::up());
    ball.BRotate(rot);
    // Setting the heading after the rotation replaces it with a pure turn about the vertical axis.
    // A tilt in v3Dir is therefore dropped, and the elevation comes from fLHDegree alone.
    ball.BLRDegree(rot.eulerAngles().y);
    ball.BLHDegree(fLHDegree);
    ball.BHitPos(v3StartPos);
    ball.BForce(fForce);
    ball.BuildBall(true, BBMath::cfThrowRate);
    return ball;
}

bool BBBallManager::CalcTBallReachTime2(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree,
                                        float fForce, float fDistance, float& fReachTime) {
    BBThrowBall& ball = PrepareCalcBall(v3Dir, v3StartPos, fLHDegree, fForce);
    // The limit is the straight line from the start to the last active arc's contact point, so
    // rolls do not extend it. If that point is 40 m away, 45 m gives false and time 0, while 35 m
    // goes on to GetReachTime.
    if (fDistance > Vector3::Distance(v3StartPos, ball.GetLastImpactPosition())) {
        fReachTime = 0.0f;
        return false;
    }
    fReachTime = ball.GetReachTime(fDistance);
    return true;
}

bool BBBallManager::CalcBBallReachDist(const Vector3& v3Dir, const Vector3& v3StartPos, float fLHDegree,
                                       float fForce, float fDistance) {
    BBThrowBall& ball = PrepareCalcBall(v3Dir, v3StartPos, fLHDegree, fForce);
    // Measures to the second arc's contact, not the last one, and a distance exactly equal counts
    // as reached. Index 1 throws std::out_of_range if the class values allow only one arc.
    return !(fDistance > Vector3::Distance(v3StartPos, ball.GetImpactPosition(1)));
}

}  // namespace ballpark
