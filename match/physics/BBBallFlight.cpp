/*
 * Chains bounce arcs and rolls into one flight and answers questions about it by time or by
 * distance. BuildFlight hands each segment's end point, outgoing angles, reduced force and end
 * time to the next, so all segments share a clock that starts at 0. The queries walk the same two
 * lists in order, arcs before rolls, and stop at the first match, so they depend on a build having
 * filled the segments.
 */
#include "match/physics/BBBallFlight.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "match/physics/BBMath.h"

namespace ballpark {

namespace {
bool IsNaN(float v) { return std::isnan(v); }
}  // namespace

// At least one arc slot is made, because the first-arc queries index slot 0 without a check. A
// roll count of zero or less gives an empty list.
BBBallFlight::BBBallFlight()
    : m_BBoundList(static_cast<size_t>(BBMath::CLASS_VALUES().ciBallImpactCount > 0 ? BBMath::CLASS_VALUES().ciBallImpactCount : 1)),
      m_BRollList(static_cast<size_t>(BBMath::CLASS_VALUES().ciBallRollCount > 0 ? BBMath::CLASS_VALUES().ciBallRollCount : 0)) {}

int BBBallFlight::CheckIndex(int index) {
    // A negative index would turn into a huge one when cast to size_t, so it is refused here; one
    // that is too large is left to the vector's at(), which throws the same exception type.
    if (index < 0) throw std::out_of_range("ball flight: segment index " + std::to_string(index));
    return index;
}

void BBBallFlight::BLRDegree(float value) {
    m_fLRDegree = value;
    m_qRotate = Quaternion::AngleAxis(value, Vector3::up());
}

void BBBallFlight::BRotate(const Quaternion& value) {
    m_qRotate = value;
    // BuildFlight reads the heading and not the rotation, so a tilt in value stays in m_qRotate
    // and does not bend the arcs.
    m_fLRDegree = value.eulerAngles().y;
}

void BBBallFlight::Initialize() {
    m_fLiveTime = 0.0f;
    m_fForce = 0.0f;
    m_fLRDegree = 0.0f;
    m_fLHDegree = 0.0f;
    m_v3StartPos = Vector3::zero();
    m_qRotate = Quaternion::identity();
    m_bForceConverted = false;
    BallItemInitialize();
}

void BBBallFlight::BallItemInitialize() {
    for (auto& arc : m_BBoundList) arc.Initialize();
    for (auto& roll : m_BRollList) roll.Initialize();
}

void BBBallFlight::BuildFlight(bool bPhysicForce, float fRate, bool bThrow) {
    // A game force is converted once; building again without setting the force keeps the physical one.
    if (!bPhysicForce && !m_bForceConverted) {
        m_fForce = BBMath::ConvertForce(m_fForce);
        m_bForceConverted = true;
    }
    BallItemInitialize();

    // The loop changes copies, so the launch values survive the build and the same launch can be
    // built again.
    float force = m_fForce;
    float heading = m_fLRDegree;
    float elevation = m_fLHDegree;
    Vector3 start = m_v3StartPos;
    m_fLiveTime = 0.0f;
    bool fenceSearch = true;

    for (auto& arc : m_BBoundList) {
        arc.BForce(force);
        arc.BLHDegree(elevation);
        arc.BLRDegree(heading);
        arc.BStartPos(start);
        arc.BStartTime(m_fLiveTime);
        float nextElevation = 0.0f;
        float nextHeading = 0.0f;
        const int result = arc.BuildBall(true, fRate, nextElevation, nextHeading, fenceSearch);
        float k = BBMath::CLASS_VALUES().cfBoundNormal;
        switch (static_cast<IMPACT_RESULT>(result)) {
            case IMPACT_RESULT::eIR_NONE:
            case IMPACT_RESULT::eIR_IMPACT_GROUND:
                // Without a contact time there is nothing to start the next arc from. The flight
                // ends with the live time still at this arc's start.
                if (IsNaN(arc.BImpactTime())) {
                    arc.BActive(false);
                    return;
                }
                fenceSearch = true;
                break;
            case IMPACT_RESULT::eIR_IMPACT_NONE:
                // A throw ends at its first arc with this result, with no further arcs and no
                // rolls; a batted ball goes on while the contact time is a number.
                if (bThrow) {
                    if (!IsNaN(arc.BImpactTime())) m_fLiveTime = arc.BImpactTime();
                    return;
                }
                if (IsNaN(arc.BImpactTime())) return;  // the arc stays active
                fenceSearch = true;
                break;
            default:  // a wall: mesh, fence-like surface or stand
                k = BBMath::CLASS_VALUES().cfBoundFence;
                // The arc after a wall is built with the fence search off; a later contact that is
                // not a wall turns it on again.
                fenceSearch = false;
                break;
        }
        // The loss depends on the elevation this arc was launched with, so it must be worked out
        // before elevation is overwritten below.
        force = force * BBMath::CalcReductionValue(elevation, k);
        start = arc.BImpactPosition();
        elevation = nextElevation;
        heading = nextHeading;
        m_fLiveTime = arc.BImpactTime();
    }

    for (auto& roll : m_BRollList) {
        float outElevation = 0.0f;
        float outHeading = 0.0f;
        const int result = roll.BuildBall(force, m_fLiveTime, heading, start, outElevation, outHeading);
        // This result means the ball came to rest or has no further segment to feed, so the roll's
        // end time closes the flight.
        if (result == static_cast<int>(IMPACT_RESULT::eIR_NONE)) {
            m_fLiveTime = roll.BImpactTime();
            return;
        }
        if (result == static_cast<int>(IMPACT_RESULT::eIR_IMPACT_MESH) ||
            result == static_cast<int>(IMPACT_RESULT::eIR_IMPACT_FENSE))
            force = force * BBMath::CLASS_VALUES().cfRollingFense;
        m_fLiveTime = roll.BImpactTime();
        heading = outHeading;
        start = roll.BImpactPos();
    }
}

Vector3 BBBallFlight::GetPosition(float t) const {
    for (const auto& arc : m_BBoundList)
        if (arc.CheckRange(t)) return arc.CalcGlobalPosition(t);
    for (const auto& roll : m_BRollList)
        if (roll.CheckRange(t)) return roll.CalcGlobalPosition(t);
    return Vector3::zero();
}

// Uses up d segment by segment. With arcs of 30 m and 10 m, d = 35 passes the first, leaves 5, and
// returns the second arc's start time plus its time for 5 m.
float BBBallFlight::GetReachTime(float d) const {
    for (const auto& arc : m_BBoundList) {
        const float length = arc.CalcImpactDistance();
        // A NaN length (a deactivated arc) counts as within: the answer is then NaN.
        if (!(d > length)) return arc.BStartTime() + arc.RateCalcBallReachTIme(d);
        d -= length;
    }
    for (const auto& roll : m_BRollList) {
        const Vector3 a = roll.BStartPos();
        const Vector3 b = roll.BImpactPos();
        const float dx = b.x - a.x;
        const float dz = b.z - a.z;
        // The length is flat: a roll of 3 m in x and 4 m in z counts as 5 m.
        const float length = Mathf::Sqrt(dx * dx + dz * dz);
        if (!(d > length)) return roll.CalcReachTime(d) + roll.BStartTime();
        d -= length;
    }
    return 0.0f;
}

Vector3 BBBallFlight::GetLastImpactPosition() const {
    // Searches backwards because a flight may end before it has used every arc slot.
    for (auto it = m_BBoundList.rbegin(); it != m_BBoundList.rend(); ++it)
        if (it->BActive()) return it->BImpactPosition();
    return Vector3::zero();
}

bool BBBallFlight::IsBouncing(float t) const {
    for (const auto& arc : m_BBoundList)
        if (arc.CheckRange(t)) return true;
    return false;
}

bool BBBallFlight::IsRolling(float t) const {
    for (const auto& roll : m_BRollList)
        if (roll.CheckRange(t)) return true;
    return false;
}

const BBBallItem* BBBallFlight::GetCurrentBallItem(float t) const {
    for (const auto& arc : m_BBoundList)
        if (arc.CheckRange(t)) return &arc;
    for (const auto& roll : m_BRollList)
        if (roll.CheckRange(t)) return &roll;
    return nullptr;
}

bool BBBallFlight::CalcBoundIndex(float t, int& Index) const {
    for (size_t i = 0; i < m_BBoundList.size(); ++i) {
        // With contacts at 1.2 s and 2.0 s, t = 1.5 gives index 1. A NaN contact time fails the
        // comparison and is passed over.
        if (m_BBoundList[i].BImpactTime() >= t) {
            Index = static_cast<int>(i);
            return true;
        }
    }
    Index = -1;
    return false;
}

bool BBBallFlight::CalcRollIndex(float t, int& Index) const {
    for (size_t i = 0; i < m_BRollList.size(); ++i) {
        if (m_BRollList[i].BActive() && m_BRollList[i].BImpactTime() >= t) {
            Index = static_cast<int>(i);
            return true;
        }
    }
    Index = -1;
    return false;
}

bool BBBallFlight::CalcFenseImpactPosition(Vector3& v3ImpactPos) const {
    for (const auto& arc : m_BBoundList) {
        if (arc.BImpactFense()) {
            v3ImpactPos = arc.BImpactPosition();
            return true;
        }
    }
    for (const auto& roll : m_BRollList) {
        if (roll.BImpactFense()) {
            v3ImpactPos = roll.BImpactPos();
            return true;
        }
    }
    v3ImpactPos = Vector3::zero();
    return false;
}

bool BBBallFlight::CheckOverFence(int& index) const {
    for (size_t i = 0; i < m_BBoundList.size(); ++i) {
        if (m_BBoundList[i].BOverFence()) {
            index = static_cast<int>(i);
            return true;
        }
    }
    // 0 is also a valid arc index, so only the return value tells whether an arc went over.
    index = 0;
    return false;
}

bool BBBallFlight::CheckHomeRun() const {
    if (m_BBoundList[0].BOverFence()) return true;
    // The second arc counts only if the first contact was above 0.5: a touch at height 2.0 and
    // then over is a home run, one at 0.1 is not.
    return m_BBoundList.size() > 1 && m_BBoundList[0].BImpactPosition().y > 0.5f && m_BBoundList[1].BOverFence();
}

bool BBBallFlight::Check2BaseRun() const {
    // Covers a ball that first touches at height 0.2 or lower and clears the fence on its second
    // arc; later arcs are not looked at.
    return m_BBoundList.size() > 1 && !m_BBoundList[0].BOverFence() && m_BBoundList[0].BImpactPosition().y <= 0.2f &&
           m_BBoundList[1].BOverFence();
}

}  // namespace ballpark
