/*
 * Carries out the ball path tool's requests on two figures, each call choosing its figure through
 * Of. BuildFigure comes first, as it replaces the body the other calls work on; Play then starts a
 * state whose clip length EnteringClipLength can read, while PosedPartPosition poses the figure
 * itself.
 */
#include "presentation/animation/devtools/BallToolFigures.h"

#include "presentation/animation/devtools/ItemAutoAttach.h"

namespace ballpark {

namespace {

// Relies on the enumeration's order: ePH_LP_OVER and every value after it count as left-handed.
bool LeftHanded(PITCHER_HAND eHand) { return static_cast<int>(eHand) >= static_cast<int>(PITCHER_HAND::ePH_LP_OVER); }

}  // namespace

bool BallToolFigures::BuildFigure(BALLTOOL_FIGURE eFigure, PITCHER_HAND eHand) {
    ObjectPlayer& figure = Of(eFigure);
    figure.Destroy();
    const bool pitcher = eFigure == BALLTOOL_FIGURE::ePitcher;
    const bool left = pitcher && LeftHanded(eHand);
    GameObject* bodyTemplate = !pitcher ? m_CatcherTemplate.get()
                               : left   ? m_LeftPitcherTemplate.get()
                                        : m_RightPitcherTemplate.get();
    // Without a template only the side of the hand matters: every left hand builds as ePH_LP_OVER,
    // every other hand, and the catcher, as ePH_RP_OVER.
    if (bodyTemplate) figure.POBJECT(Object::Instantiate(bodyTemplate));
    else figure.BuildPlayer(left ? PITCHER_HAND::ePH_LP_OVER : PITCHER_HAND::ePH_RP_OVER);
    GameObject* body = figure.POBJECT();
    if (!body) return false;
    if (auto* attach = body->GetComponent<ItemAutoAttach>(); attach && pitcher) {
        attach->m_bLeftHand = left;
        attach->m_PitcherHand = eHand;
        attach->BuildPlayer();
        figure.POBJECT(body);  // the dressing added parts the finder must know
    }
    return true;
}

bool BallToolFigures::HasFigure(BALLTOOL_FIGURE eFigure) const { return Of(eFigure).POBJECT() != nullptr; }

void BallToolFigures::SetActive(BALLTOOL_FIGURE eFigure, bool bActive) { Of(eFigure).SetActive(bActive); }

void BallToolFigures::Place(BALLTOOL_FIGURE eFigure, const Vector3& v3Position, const Vector3& v3LookAt) {
    ObjectPlayer& figure = Of(eFigure);
    figure.SetPosition(v3Position.x, v3Position.y, v3Position.z);
    figure.LookAt(v3LookAt);
}

void BallToolFigures::Play(BALLTOOL_FIGURE eFigure, const std::string& stateName) { Of(eFigure).PlayAnimation(stateName); }

float BallToolFigures::EnteringClipLength(BALLTOOL_FIGURE eFigure) {
    Animator* animator = Of(eFigure).ANIMATOR();
    if (!animator || !animator->isInitialized()) return 0.0f;
    // A step of zero seconds lets the animator take up a state just requested without moving time
    // on. During a transition the next clip is the one being entered; with no transition that list
    // is empty and the current clip is used.
    animator->Update(0.0f);
    std::vector<engine::AnimatorClipInfo> clips = animator->GetNextAnimatorClipInfo(0);
    if (clips.empty()) clips = animator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() ? 0.0f : clips.front().clip.length;
}

bool BallToolFigures::PosedPartPosition(BALLTOOL_FIGURE eFigure, const std::string& stateName, float fNormalizedTime,
                                        const std::string& partName, Vector3& v3Position) {
    ObjectPlayer& figure = Of(eFigure);
    // The figure is left in the sampled pose, even when the part is not found; v3Position is then
    // unchanged.
    figure.SampleAnimation(stateName, fNormalizedTime);
    GameObject* part = figure.FindChild(partName);
    if (!part) return false;
    v3Position = part->transform()->position();
    return true;
}

void BallToolFigures::OnDestroy() {
    m_Pitcher.Destroy();
    m_Catcher.Destroy();
}

}  // namespace ballpark
