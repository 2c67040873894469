// The fielding side's base cover registry: covers by base and by runner state, the empty base, one
// slot per fielder, the relay, back-up and infield back-up men, and the nearest base by role.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Console.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using BR = BASE_ROLE;
using RS = RUNNER_STATE;
using SR = SIPLAYER_ROLE;

// Drives the cover registry through the fixture's fielders and checks two records that must be
// read together: the slot the manager keeps for a base and the base role the fielder himself
// carries. Registering writes both, clearing resets both, and replacing a cover changes only the
// slot and the new man. The relay, back-up and infield back-up men sit in slots of their own,
// which the same clear empties. Replaced men and bad runner states are observed through captured
// console warnings.
class TBAEBasePlayerManagerTest : public FieldPlayFixture {};

TEST_F(TBAEBasePlayerManagerTest, CoversByBaseAndTheFirstEmptyBase) {
    TBAEBasePlayerManager& m = Bases();
    EXPECT_EQ(m.GetEmptyBase(), BR::eBR_1BASE);
    m.RegistBasePlayer(BR::eBR_1BASE, &F(SR::eSR_FBMAN));
    m.RegistBasePlayer(BR::eBR_2BASE, &F(SR::eSR_SSMAN));
    // The search runs in base order and returns the first gap: with first and second held, third
    // is the answer although home is empty too.
    EXPECT_EQ(m.GetEmptyBase(), BR::eBR_3BASE);
    EXPECT_EQ(F(SR::eSR_SSMAN).BaseRole(), BR::eBR_2BASE);
    EXPECT_EQ(m.GetBaseRole(&F(SR::eSR_SSMAN)), BR::eBR_2BASE);
    EXPECT_EQ(m.GetBaseRole(&F(SR::eSR_LFMAN)), BR::eBR_NONE);
    m.RegistBasePlayer(BR::eBR_3BASE, &F(SR::eSR_TBMAN));
    m.RegistBasePlayer(BR::eBR_HOME_BASE, &F(SR::eSR_CATCHER));
    EXPECT_EQ(m.GetEmptyBase(), BR::eBR_NONE);
    // A value past the last base throws, whereas eBR_NONE is accepted quietly by the lookup and
    // the removal.
    EXPECT_THROW(m.RegistBasePlayer(BR::eBR_MAX, &F(SR::eSR_PITCHER)), std::out_of_range);

    // By runner state: the base he is at, running to or returning to.
    const struct {
        RS state;
        SR cover;
    } byState[] = {{RS::eRRE_BATTER, SR::eSR_FBMAN}, {RS::eRRE_BACK_TO_1B, SR::eSR_FBMAN},
                   {RS::eRRE_BACK_TO_2B, SR::eSR_SSMAN}, {RS::eRRE_2B, SR::eSR_SSMAN},
                   {RS::eRRE_TO_3B, SR::eSR_TBMAN},     {RS::eRRE_TO_HOME, SR::eSR_CATCHER},
                   {RS::eRRE_HOME, SR::eSR_CATCHER}};
    // The state is streamed as a number so that a failing row can be told from the others.
    for (const auto& c : byState) EXPECT_EQ(m.GetBasePlayer(c.state), &F(c.cover)) << static_cast<int>(c.state);
    // The capture has to exist before the lookup below, because that call writes the warning.
    engine::ConsoleCapture log;
    EXPECT_EQ(m.GetBasePlayer(RS::eRRE_OUT_HOME), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " 러너스테이트 오류 = eRRE_OUT_HOME"));

    // Cleared: every former holder covers no base, and first base is empty again.
    m.ClearBasePlayer();
    for (SR r : {SR::eSR_FBMAN, SR::eSR_SSMAN, SR::eSR_TBMAN, SR::eSR_CATCHER}) EXPECT_EQ(F(r).BaseRole(), BR::eBR_NONE);
    EXPECT_EQ(m.GetEmptyBase(), BR::eBR_1BASE);
}

TEST_F(TBAEBasePlayerManagerTest, AFielderCoversOneBaseAtATime) {
    TBAEBasePlayerManager& m = Bases();
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    m.RegistBasePlayer(BR::eBR_1BASE, &sb);
    m.RegistBasePlayer(BR::eBR_2BASE, &sb);
    EXPECT_EQ(m.GetBasePlayer(BR::eBR_1BASE), nullptr);  // taken off first
    EXPECT_EQ(m.GetBasePlayer(BR::eBR_2BASE), &sb);
    EXPECT_EQ(sb.BaseRole(), BR::eBR_2BASE);
    EXPECT_EQ(m.GetBaseRole(&sb), BR::eBR_2BASE);
    // A new cover replaces the old one, who is left as he is.
    m.RegistBasePlayer(BR::eBR_2BASE, &F(SR::eSR_SSMAN));
    EXPECT_EQ(m.GetBasePlayer(BR::eBR_2BASE), &F(SR::eSR_SSMAN));
    // The two records now differ: the slot holds the shortstop while the second baseman still
    // names second as his role. Ask the slot, not the role, who covers a base.
    EXPECT_EQ(sb.BaseRole(), BR::eBR_2BASE);
    m.UnRegistBasePlayer(BR::eBR_2BASE);
    EXPECT_EQ(m.GetBasePlayer(BR::eBR_2BASE), nullptr);
    m.UnRegistBasePlayer(BR::eBR_2BASE);  // nobody there: nothing
    m.UnRegistBasePlayer(BR::eBR_NONE);
    EXPECT_EQ(m.GetBasePlayer(BR::eBR_NONE), nullptr);
}

TEST_F(TBAEBasePlayerManagerTest, RelayBackUpAndInfieldBackUpMen) {
    TBAEBasePlayerManager& m = Bases();
    // One capture spans the whole relay and back-up sequence, so the warning counts accumulate.
    engine::ConsoleCapture log;
    m.RegistRelayPlayer(&F(SR::eSR_SSMAN));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    m.RegistRelayPlayer(&F(SR::eSR_SBMAN));
    EXPECT_EQ(m.RELEAY_PLAYER(), &F(SR::eSR_SBMAN));
    EXPECT_EQ(Defense().GetRelayPlayer(), &F(SR::eSR_SBMAN));
    EXPECT_TRUE(log.Contains(" 릴레이 플레이어가 이미 있습니다. 새릴레이 플레이어 = eSR_SBMAN"));
    EXPECT_TRUE(log.Contains(" 릴레이 플레이어가 플레이어 = eSR_SSMAN"));
    m.RegistBackUPPlayer(&F(SR::eSR_LFMAN));
    m.RegistBackUPPlayer(&F(SR::eSR_CFMAN));
    EXPECT_EQ(m.BACKUP_PLAYER(), &F(SR::eSR_CFMAN));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " 백업 플레이어가 이미 있습니다."));
    // Two warnings come from replacing the relay man, one naming the new man and one the old, and
    // one from replacing the back-up man: 2 + 1 = 3.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);

    m.InfielderBackupStop();  // none registered: nothing
    m.INF_BACKUP(&F(SR::eSR_PITCHER));
    m.InfielderBackupStop();
    const std::vector<std::string> names = Names(F(SR::eSR_PITCHER));
    // Two stop calls were made, but the first found the slot empty, so the pitcher is told to stop
    // exactly once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "DefInfielderStop"), 1);
    m.ClearBasePlayer();
    EXPECT_EQ(m.RELEAY_PLAYER(), nullptr);
    EXPECT_EQ(m.BACKUP_PLAYER(), nullptr);
    EXPECT_EQ(m.INF_BACKUP(), nullptr);
}

TEST_F(TBAEBasePlayerManagerTest, TheNearestBaseByRoleAndPlace) {
    // No cover is registered in this test, so the answers depend on role and place alone.
    TBAEBasePlayerManager& m = Bases();
    const Vector3 second = BasePos(BR::eBR_2BASE), third = BasePos(BR::eBR_3BASE), first = BasePos(BR::eBR_1BASE);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    ss.SetPosition((second + third) * 0.5f);  // halfway: not strictly nearer to second
    EXPECT_EQ(m.CalcNearestEmptyBase(&ss), BR::eBR_3BASE);
    // One metre off second breaks the tie of the halfway point.
    ss.SetPosition(second + Vector3(0, 0, -1));
    EXPECT_EQ(m.CalcNearestEmptyBase(&ss), BR::eBR_2BASE);
    TBAEPlayer& fb = F(SR::eSR_FBMAN);
    fb.SetPosition(first);
    EXPECT_EQ(m.CalcNearestEmptyBase(&fb), BR::eBR_1BASE);
    fb.SetPosition(second);
    EXPECT_EQ(m.CalcNearestEmptyBase(&fb), BR::eBR_2BASE);
    EXPECT_EQ(m.CalcNearestEmptyBase(&F(SR::eSR_RFMAN)), BR::eBR_HOME_BASE);
    EXPECT_EQ(m.CalcNearestEmptyBase(&F(SR::eSR_PITCHER)), BR::eBR_HOME_BASE);
}

}  // namespace
}  // namespace ballpark::test
