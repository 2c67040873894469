#pragma once
// BBBallFlight: what the two flight models (BBHitBall, the flight of a batted ball, and BBThrowBall,
// the flight of a thrown ball) share: up to four bounce arcs followed by up to two rolls laid end to
// end on one flight clock, built at once and then queried. The twins differ only in their build
// (see BuildFlight); every query is common.
//
// Calling order: Initialize, fill the launch values (BLHDegree, BLRDegree or BRotate, BHitPos,
// BForce, BEForce), build once, then query until the next Initialize. The build resets every segment
// first, so nothing of an earlier flight survives.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBALL_STATUS.h"
#include "match/physics/BBBallItem.h"
#include "match/physics/BBThrowBallBound.h"
#include "match/physics/BBThrowBallRoll.h"
#include "match/physics/TBEObject.h"

namespace ballpark {

class BBBallFlight : public TBEObject {
public:
    BBBallFlight();
    BBBallFlight(const BBBallFlight&) = default;
    BBBallFlight& operator=(const BBBallFlight&) = default;

    // ---------------------------------------------------------------- properties
    float BForce() const { return m_fForce; }
    // Sets the launch force (a game force unless the build is told it is physical).
    void BForce(float value) {
        m_fForce = value;
        m_bForceConverted = false;
    }
    float BLRDegree() const { return m_fLRDegree; }
    // Also sets the launch rotation to the turn by that many degrees about the vertical axis.
    void BLRDegree(float value);
    float BLHDegree() const { return m_fLHDegree; }
    void BLHDegree(float value) { m_fLHDegree = value; }
    const Quaternion& BRotate() const { return m_qRotate; }
    // Also sets the heading to the rotation's yaw, 0 to 360.
    void BRotate(const Quaternion& value);
    const Vector3& BHitPos() const { return m_v3StartPos; }
    void BHitPos(const Vector3& value) { m_v3StartPos = value; }
    const Vector3& BEForce() const { return m_v3EForce; }
    void BEForce(const Vector3& value) { m_v3EForce = value; }
    float BLiveTime() const { return m_fLiveTime; }
    void BallRate(float value) { m_fRate = value; }
    int32_t CREATE_TIME_4SIMUL() const { return m_CreateTime; }
    void CREATE_TIME_4SIMUL(int32_t value) { m_CreateTime = value; }
    BBALL_STATUS BSTATUS() const { return m_BBallStatus; }
    void BSTATUS(BBALL_STATUS value) { m_BBallStatus = value; }

    // ---------------------------------------------------------------- life
    // Live time, force, both angles 0; launch point zero; rotation identity; every segment reset.
    // The extra force, the rate, the creation time and the status keep their values.
    void Initialize();
    void BallItemInitialize();

    // ---------------------------------------------------------------- queries (t: flight-clock seconds)
    // World position at t; the zero vector when no segment covers t.
    Vector3 GetPosition(float t) const;
    // The position at a timeline time in milliseconds.
    Vector3 GetPosition(int32_t tLine) const { return GetPosition(CalcActionTime(tLine)); }
    float CalcActionTime(int32_t tLine) const { return static_cast<float>(tLine - m_CreateTime) * 0.001f; }
    Vector3 GetLastPosition() const { return GetPosition(m_fLiveTime); }
    // Flight-clock time at which the ball has covered d metres along the ground; 0 when it never does.
    float GetReachTime(float d) const;
    Vector3 GetPositionFromDistance(float d) const { return GetPosition(GetReachTime(d)); }
    float GetFirstReachTime(float d) const { return m_BBoundList[0].RateCalcBallReachTIme(d); }
    Vector3 GetFirstImpactPosition() const { return m_BBoundList[0].BImpactPosition(); }
    float GetFirstImpactTime() const { return m_BBoundList[0].BImpactTime(); }
    // Arc index 0..3; others throw std::out_of_range.
    Vector3 GetImpactPosition(int index) const { return Bound(index).BImpactPosition(); }
    float GetImpactTime(int index) const { return Bound(index).BImpactTime(); }
    // The contact point of the last active arc; the zero vector when none is active.
    Vector3 GetLastImpactPosition() const;
    // The contact time of the last arc slot, whether built or not.
    float GetLastImpactTime() const { return m_BBoundList.back().BImpactTime(); }
    const BBBallItem* GetFirstBoudItem() const { return &m_BBoundList[0]; }
    BBBallItem* GetFirstBoudItem() { return &m_BBoundList[0]; }
    const BBBallItem* GetBoundItem(int index) const { return &Bound(index); }
    BBBallItem* GetBoundItem(int index) { return &m_BBoundList.at(static_cast<size_t>(CheckIndex(index))); }
    // Roll index 0..1; others throw std::out_of_range.
    const BBBallItem* GetRollItem(int index) const { return &Roll(index); }
    BBBallItem* GetRollItem(int index) { return &m_BRollList.at(static_cast<size_t>(CheckIndex(index))); }
    float GetBoundItemLiveTime(int index) const { return Bound(index).LiveTime(); }
    float GetFirstMaxBoudPosition() const { return m_BBoundList[0].CalcMaxBoudPositionY(); }
    Vector3 GetFirstReachYPosition(float fY, float& fTime) const {
        return m_BBoundList[0].CalcRateReachYPosition(fY, fTime);
    }
    bool IsBouncing(float t) const;
    bool IsRolling(float t) const;
    // The first arc, else the first roll, covering t; nullptr otherwise.
    const BBBallItem* GetCurrentBallItem(float t) const;
    bool CalcBoundIndex(float t, int& Index) const;
    bool CalcRollIndex(float t, int& Index) const;
    bool CalcFenseImpactPosition(Vector3& v3ImpactPos) const;
    bool CheckOverFence(int& index) const;
    bool CheckHomeRun() const;
    bool Check2BaseRun() const;

    // Typed access for the field tests and tools.
    const BBThrowBallBound& Bound(int index) const { return m_BBoundList.at(static_cast<size_t>(CheckIndex(index))); }
    const BBThrowBallRoll& Roll(int index) const { return m_BRollList.at(static_cast<size_t>(CheckIndex(index))); }
    int BoundCount() const { return static_cast<int>(m_BBoundList.size()); }
    int RollCount() const { return static_cast<int>(m_BRollList.size()); }

protected:
    // The build of both twins: rate for every arc, and whether a result 2 arc ends the flight.
    void BuildFlight(bool bPhysicForce, float fRate, bool bThrow);

private:
    static int CheckIndex(int index);

    std::vector<BBThrowBallBound> m_BBoundList;
    std::vector<BBThrowBallRoll> m_BRollList;
    float m_fForce = 0.0f;
    float m_fLRDegree = 0.0f;
    float m_fLHDegree = 0.0f;
    Vector3 m_v3StartPos = Vector3::zero();
    Quaternion m_qRotate = Quaternion::identity();
    Vector3 m_v3EForce = Vector3::zero();
    float m_fLiveTime = 0.0f;
    float m_fRate = 1.0f;
    int32_t m_CreateTime = 0;
    BBALL_STATUS m_BBallStatus = BBALL_STATUS::eBBS_SIMUL_UNUSE;
    // The stored force is already physical (a build converted it).
    bool m_bForceConverted = false;
};

}  // namespace ballpark
