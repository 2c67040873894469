// The timeline brain's first seconds of a play: the pitcher's pitch record and throw, his pick-off
// throws and his dodge of a batted ball, the catcher's stance for an intentional walk and the end of
// the pitch in his mitt, and the batter's answer to the pitch. Not built yet: each throws NotBuilt.
#include <string>

#include "foundation/NotBuilt.h"
#include "match/timeline/TBE_BBPlayer.h"

namespace ballpark {

namespace {

[[noreturn]] void PitchNotBuilt(const char* what) {
    throw NotBuilt(std::string("TBE_BBPlayer: the pitch, catcher and batter sequence (") + what + ")");
}

}  // namespace

void TBE_BBPlayer::BuildPitchMessage(PLAYER_STATUS, int32_t) { PitchNotBuilt("first messages"); }
PLAYER_MOTION_TYPE TBE_BBPlayer::PitcherThrowMotion() const { PitchNotBuilt("throw motion"); }
void TBE_BBPlayer::PitcherThrowStart(int32_t) { PitchNotBuilt("throw start"); }
void TBE_BBPlayer::PitcherPickOffStart(PLAYER_STATUS, int32_t) { PitchNotBuilt("pick-off start"); }
void TBE_BBPlayer::PitcherPickOff(int32_t) { PitchNotBuilt("pick-off"); }
void TBE_BBPlayer::CatcherIntentionalWalkStand(int32_t) { PitchNotBuilt("intentional walk"); }
void TBE_BBPlayer::CheckBatterSlot() {}
SI_RESULT TBE_BBPlayer::NotifyPitcherThrowByAI(uint32_t) { PitchNotBuilt("automatic batter"); }
void TBE_BBPlayer::NotifyPitcherThrow(const TBEMessage&) { PitchNotBuilt("batter's answer"); }
void TBE_BBPlayer::CatcherThrowEnd(const TBEMessage&) { PitchNotBuilt("pitch end"); }
void TBE_BBPlayer::OnEnterPitch(const TBEMessage&) { PitchNotBuilt("messages"); }

}  // namespace ballpark
