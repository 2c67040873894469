/*
 * Sorts what the umpires are asked into three lists: animations and judgements as text in calls,
 * status kinds in statuses, and update times in clock. Each list keeps its own order, but nothing
 * ties an entry of one to an entry of another.
 */
#pragma once
// Umpires for the timeline playback tests: they keep what they were asked, in order, as
// "PlayAnimation(eUPT_MAIN,4000019)", "PlayAnimationForce(...)", "PlaySubUmpireAnimation(4000015)",
// "UmpireJudge(eBR_1BASE,eUPJT_S_BASE_OUT)", and the replay's umpire statuses and clock steps.
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "match/players/IUmpireManager.h"
#include "match/players/TBAStatus.h"

namespace ballpark::test {

class RecordingUmpires : public IUmpireManager {
public:
    void PlayAnimation(UMPIRE_TYPE eUType, int32_t ePMotion) override {
        // The type prints by its enumerator name but the motion as a plain number, with no space
        // after the comma; expected strings must match this form exactly.
        calls.push_back("PlayAnimation(" + Enum<UMPIRE_TYPE>::ToString(eUType) + "," + std::to_string(ePMotion) + ")");
    }
    void PlayAnimationForce(UMPIRE_TYPE eUType, int32_t ePMotion) override {
        calls.push_back("PlayAnimationForce(" + Enum<UMPIRE_TYPE>::ToString(eUType) + "," +
                        std::to_string(ePMotion) + ")");
    }
    void PlaySubUmpireAnimation(int32_t ePMotion) override {
        calls.push_back("PlaySubUmpireAnimation(" + std::to_string(ePMotion) + ")");
    }
    void UmpireJudge(BASE_ROLE bRole, UMPIRE_JUDGE_TYPE eUJType) override {
        calls.push_back("UmpireJudge(" + Enum<BASE_ROLE>::ToString(bRole) + "," +
                        Enum<UMPIRE_JUDGE_TYPE>::ToString(eUJType) + ")");
    }
    // Keeps just the kind, so a test can't read the status's times or player from here.
    void ShowMessage(const TBAStatus& tStatus) override { statuses.push_back(tStatus.m_eStatus); }
    void UpdatePlayer(float fActionTime) override { clock.push_back(fActionTime); }

    std::vector<std::string> calls;
    std::vector<TBA_STATUS> statuses;
    std::vector<float> clock;
};

}  // namespace ballpark::test
