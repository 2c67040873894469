/*
 * Turns each override into text: the arguments are formatted by ToString, std::to_string, F or V,
 * joined with single spaces and appended to calls through Add. Tests compare these strings
 * exactly, so a change to a formatter or a separator changes what they see. Positions are also
 * stored per object, while scales, directions and colours leave only their line.
 */
#pragma once
// The strike-zone overlay for tests of the aim objects: it records every call, in order, as one line
// of text ("SetActive StrikeZone 1", "SetObjectPosition PitcherBallPos 0 0.75 0", ...), and keeps
// the positions it was given so GetObjectPosition answers them.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "match/physics/PitchTrack.h"

namespace ballpark::test {

class RecordingPitchTrack : public engine::Cloneable<RecordingPitchTrack, PitchTrack> {
public:
    void SetActive(E_SZONE_OBJECT eObject, bool bShow) override {
        // The bool is promoted to int by std::to_string, so it prints as 1 or 0, not as a word.
        Add("SetActive " + Enum<E_SZONE_OBJECT>::ToString(eObject) + " " + std::to_string(bShow));
    }
    void SetObjectPosition(E_SZONE_OBJECT eObject, const Vector3& v) override {
        // A later position for the same object replaces the earlier one here, while calls keeps
        // both.
        positions[eObject] = v;
        Add("SetObjectPosition " + Enum<E_SZONE_OBJECT>::ToString(eObject) + " " + V(v));
    }
    Vector3 GetObjectPosition(E_SZONE_OBJECT eObject) const override {
        // Uses find because operator[] would insert an entry and can't be called in a const
        // method; an object never placed answers zero. The read itself adds no line to calls.
        const auto it = positions.find(eObject);
        return it == positions.end() ? Vector3::zero() : it->second;
    }
    void SetObjectScale(E_SZONE_OBJECT eObject, float fScale) override {
        Add("SetObjectScale " + Enum<E_SZONE_OBJECT>::ToString(eObject) + " " + F(fScale));
    }
    void ApplyContactColorByRelease(int32_t release) override { Add("ApplyContactColorByRelease " + std::to_string(release)); }
    void BuildTrackData(TEAM_TYPE eTeamType, bool bBatterView) override {
        Add("BuildTrackData " + std::to_string(static_cast<int>(eTeamType)) + " " + std::to_string(bBatterView));
    }
    void ClearTrackDrawList() override { Add("ClearTrackDrawList"); }
    void SetAimDirection(bool bBatter) override { Add("SetAimDirection " + std::to_string(bBatter)); }
    void ApplyBatRotate(const Vector3& v3Point, bool bLeft) override {
        Add("ApplyBatRotate " + V(v3Point) + " " + std::to_string(bLeft));
    }
    void TweenPositionActive(bool bOn) override { Add("TweenPositionActive " + std::to_string(bOn)); }
    void SetBatOriginPosition() override { Add("SetBatOriginPosition"); }

    std::vector<std::string> calls;
    std::map<E_SZONE_OBJECT, Vector3> positions;

    static std::string F(float f) {
        char buf[32];
        // %g keeps six significant digits and drops trailing zeros: 0.75f gives "0.75", 2.0f gives
        // "2" and 1234567.0f gives "1.23457e+06".
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
        return buf;
    }
    static std::string V(const Vector3& v) { return F(v.x) + " " + F(v.y) + " " + F(v.z); }

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace ballpark::test
