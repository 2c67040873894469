#pragma once
// PracticeData: the texts of one practice result row: the throw's number in the run, the pitch
// type's English name, the result's text and the flight distance ("12.3m"). The practice
// scoreboard makes one per pitch and keeps them in memory for the run; the result popup lists them.
//
//     PracticeData row = PracticeData::FromResult(3, pitchTypeUID, SI_RESULT::eSI_HIT, 12.34f);
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/players/SI_RESULT.h"

namespace ballpark {

class PracticeData {
public:
    // The row of one pitch: hit, home run, strike and foul by their strings (216, 1100055, 217,
    // 215), any other result an empty text; the distance with one decimal and "m".
    static PracticeData FromResult(uint8_t throwCount, uint32_t ballTypeID, SI_RESULT result, float distance);
    // The string of a result kind, or the empty text.
    static std::string GetResultText(SI_RESULT result);

    void SetText(std::string throwCount, std::string ballType, std::string hitResult, std::string flyingDist);

    const std::string& ThrowCount() const { return m_ThrowCount; }
    void ThrowCount(std::string value) { m_ThrowCount = std::move(value); }
    const std::string& BallType() const { return m_BallType; }
    void BallType(std::string value) { m_BallType = std::move(value); }
    const std::string& HitResult() const { return m_HitResult; }
    void HitResult(std::string value) { m_HitResult = std::move(value); }
    const std::string& FlyingDist() const { return m_FlyingDist; }
    void FlyingDist(std::string value) { m_FlyingDist = std::move(value); }

private:
    std::string m_ThrowCount;
    std::string m_BallType;
    std::string m_HitResult;
    std::string m_FlyingDist;
};

}  // namespace ballpark
