#pragma once
// TBE_BBPlayer: the timeline brain of a match player in engine mode; it addresses its messages by
// ROLE_INDEX. (Least form: the role index, the resets and the record of the requests received;
// the timeline work fills it.)
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "match/players/TBAECacheObject.h"

namespace ballpark {

class TBE_BBPlayer : public TBAECacheObject {
public:
    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    virtual void Destroy() {
        m_RoleIndex = 0;
        m_Requests.clear();
    }
    // Resets the brain for the next play.
    void ClearPrevData() {}

    int ROLE_INDEX() const { return m_RoleIndex; }
    void ROLE_INDEX(int value) { m_RoleIndex = value; }

    // ---- umpire calls
    void CallStrike() { Note("CallStrike"); }
    void CallBall() { Note("CallBall"); }
    void CallHitByPitch() { Note("CallHitByPitch"); }

    // ---- defence
    void DEFMoveStop() { Note("DEFMoveStop"); }
    // Cancels the fielder's pending messages and stops a running move.
    void DefInfielderStop() { Note("DefInfielderStop"); }
    void DEFFBManDefencePosition_Wait() { Note("DEFFBManDefencePosition_Wait"); }

    // ---- runner
    void RunnerLeadShuffle() { Note("RunnerLeadShuffle"); }
    // Starts the armed steal at that time line; true when it started.
    bool ActiveStealBase(int tLine) {
        Note("ActiveStealBase(" + std::to_string(tLine) + ")");
        return false;
    }
    void NotifyHomeIn() { Note("NotifyHomeIn"); }
    void RunnerInningEnd() { Note("RunnerInningEnd"); }

    // The requests received since the brain was last destroyed, oldest first, each as
    // "Name(arguments)".
    const std::vector<std::string>& REQUESTS() const { return m_Requests; }

private:
    void Note(const std::string& call) { m_Requests.push_back(call.find('(') == std::string::npos ? call + "()" : call); }

    int m_RoleIndex = 0;
    std::vector<std::string> m_Requests;
};

}  // namespace ballpark
