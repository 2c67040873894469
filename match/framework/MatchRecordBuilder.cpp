#include "match/framework/MatchRecordBuilder.h"

#include <array>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "cards/PlayerRecordManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/players/AI_COMMAND.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/E_ACHIEVEMENT_CONDITION_TYPE.h"

namespace ballpark {

namespace {

using BR = BATTER_RECORD_TYPE;
using PR = PITCHER_RECORD_TYPE;
using AC = E_ACHIEVEMENT_CONDITION_TYPE;

// The additions for one turn to the online match manager's lists; none without the manager.
class TurnRecord {
public:
    explicit TurnRecord(OnlineMatchOutlet* online) : m_Online(online) {}

    void Batter(const TBAEPlayer* player, BR kind, int32_t count = 1) { Add(player, static_cast<uint8_t>(kind), count); }
    void Pitcher(const TBAEPlayer* player, PR kind, int32_t count = 1) { Add(player, static_cast<uint8_t>(kind), count); }
    void Team(const TBAEPlayer* player, AC kind) {
        const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
        if (card && m_Online) m_Online->AddAchievement(*card, static_cast<uint8_t>(kind), 1);
    }

private:
    void Add(const TBAEPlayer* player, uint8_t kind, int32_t count) {
        const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
        if (card && m_Online) m_Online->AddRecord(*card, kind, count);
    }

    OnlineMatchOutlet* m_Online;
};

bool IsOut(const TBAEPlayer* player) { return player && player->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER; }

// The state of a runner of that base put out on his way to the next one.
RUNNER_STATE ForcedOutState(RUNNER_TYPE slot) {
    switch (slot) {
        case RUNNER_TYPE::eRT_1ST_BASE: return RUNNER_STATE::eRRE_OUT_T_2B;
        case RUNNER_TYPE::eRT_2ST_BASE: return RUNNER_STATE::eRRE_OUT_T_3B;
        default: return RUNNER_STATE::eRRE_OUT_HOME;
    }
}

// The base a runner's run state puts him on (1 to 3, 4 for home), 0 for none or an out.
int32_t BaseOf(RUNNER_STATE state) {
    switch (state) {
        case RUNNER_STATE::eRRE_1B: return 1;
        case RUNNER_STATE::eRRE_2B: return 2;
        case RUNNER_STATE::eRRE_3B: return 3;
        case RUNNER_STATE::eRRE_HOME: return 4;
        default: return 0;
    }
}

BASE_ROLE BaseRole(int32_t base) { return static_cast<BASE_ROLE>(base - 1); }

std::string NameOf(const TBAEPlayer& player) {
    const PlayerCard* card = player.PLAYER_CARD();
    return card && card->BASE_INFO() ? card->BASE_INFO()->m_Name : std::string();
}

// A runner put out on a steal or a pick-off: at his own base (back) or on his way to the next one.
RUNNER_PLAY_RECORD OutPlay(const TBAEPlayer& runner, int32_t ownBase, bool bPickOff) {
    RUNNER_PLAY_RECORD play;
    play.runnerName = NameOf(runner);
    switch (runner.RUN_STATE()) {
        case RUNNER_STATE::eRRE_OUT_B_1B:
        case RUNNER_STATE::eRRE_OUT_B_2B:
        case RUNNER_STATE::eRRE_OUT_B_3B:
            play.kind = bPickOff ? RUNNER_PLAY_KIND::eRPK_PICKED_OFF : RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING;
            play.base = BaseRole(ownBase);
            break;
        default:
            play.kind = RUNNER_PLAY_KIND::eRPK_CAUGHT_STEALING;
            play.base = BaseRole(ownBase + 1);
            break;
    }
    return play;
}

// The batter's line of today's match, which the stadium's score board shows at his next turn: a
// plate appearance, and its hit, walk, strike-out or sacrifice; none without the record store or a card.
void TodayLine(const TBAEPlayer& batter, const TURN_RECORD_SUMMARY& summary) {
    using T = PLAYER_RECORD_TYPE;
    PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    const PlayerCard* card = batter.PLAYER_CARD();
    if (!records || !card) return;
    records->AddBatterTodayRecord(card, T::ePRT_B_BATS, 1);
    switch (summary.batterRecord) {
        case BR::E_HIT1: records->AddBatterTodayRecord(card, T::ePRT_B_HIT1, 1); break;
        case BR::E_HIT2: records->AddBatterTodayRecord(card, T::ePRT_B_HIT2, 1); break;
        case BR::E_HIT3: records->AddBatterTodayRecord(card, T::ePRT_B_HIT3, 1); break;
        case BR::E_HOMERUN: records->AddBatterTodayRecord(card, T::ePRT_B_HOMERUN, 1); break;
        case BR::E_BALLS: records->AddBatterTodayRecord(card, T::ePRT_B_BALLS, 1); break;
        case BR::E_STRIKEOUTS: records->AddBatterTodayRecord(card, T::ePRT_B_STRIKEOUTS, 1); break;
        default: break;
    }
    if (summary.sacrificeBunt) records->AddBatterTodayRecord(card, T::ePRT_B_SACRIFICE_HIT, 1);
}

// A hit (0) or a walk (1) of the attacking team on the stadium's score board.
void ScoreBoard(const TBAEPlayInfo& play, int32_t nType) {
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET()) board->UpdateElectricScoreBoard(play, nType);
}

}  // namespace

bool TURN_RECORD_SUMMARY::IsHit() const {
    return batterRecord == BR::E_HIT1 || batterRecord == BR::E_HIT2 || batterRecord == BR::E_HIT3 ||
           batterRecord == BR::E_HOMERUN;
}

int32_t TURN_RECORD_SUMMARY::Count(RUNNER_PLAY_KIND kind) const {
    int32_t n = 0;
    for (const RUNNER_PLAY_RECORD& play : runnerPlays)
        if (play.kind == kind) ++n;
    return n;
}

TURN_RECORD_SUMMARY MatchRecordBuilder::CalcTurnRecord(const TBAEPlayInfo& play, uint8_t outCountBefore) {
    const TBAETeam* defense = play.DEFENSE_TEAM();
    const TBAETeam* attack = play.ATTACK_TEAM();
    if (!defense || !attack) throw std::logic_error("CalcTurnRecord: the play state has no teams");
    const TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    const TBAEPlayer* B = runners->GetRunner(RUNNER_TYPE::eRT_BATTER);
    if (!B) throw std::logic_error("CalcTurnRecord: the batter's runner slot is empty");
    const TBAEPlayer* P = defense->CURR_PITCHER();
    const std::array<RUNNER_TYPE, 3> slots = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE,
                                              RUNNER_TYPE::eRT_3ST_BASE};
    TurnRecord record(TINFO::ONLINE_MATCH_OUTLET());
    TURN_RECORD_SUMMARY summary;
    const uint8_t outs = play.OUT_COUNT();

    // 1, 2: new outs for the pitcher; a plate appearance that ended counts for the batter.
    if (outs > outCountBefore) record.Pitcher(P, PR::E_OUTS, outs - outCountBefore);
    summary.plateAppearance = B->RUN_STATE() != RUNNER_STATE::eRRE_BATTER;
    if (summary.plateAppearance) record.Batter(B, BR::E_BATS);

    // 3: a forced runner was put out; a force out when at the base he was forced to.
    bool forced = false;
    for (RUNNER_TYPE slot : slots) {
        const TBAEPlayer* R = runners->GetRunner(slot);
        if (!IsOut(R) || !runners->IsForceOutRunner(slot)) continue;
        forced = true;
        if (R->RUN_STATE() == ForcedOutState(slot)) ++summary.forcedOuts;
    }

    const bool steal = runners->IS_ACTIVE_STEALBASE();
    const bool pickOff = defense->IsPickOff();
    const bool batted = defense->AICOMMAND() != AI_COMMAND::eAC_NONE;
    summary.bunt = batted && play.IsBuntSwing();
    // A booted ground ball is the batter's error to reach on when no one was put out on the play.
    const bool onError = batted && defense->ERROR_ROLE() != SIPLAYER_ROLE::eSR_NONE && outs == outCountBefore && !IsOut(B);
    const int32_t onBase = attack->CalcRunnerCountExceptBatter();
    const int32_t lead = defense->TOTAL_SCORE() - attack->TOTAL_SCORE();
    int32_t runs = 0;

    // A batter thrown out stretching his hit is credited with it, on the score board too.
    auto hit = [&](BR batterKind, AC teamKind) {
        summary.batterRecord = batterKind;
        record.Batter(B, batterKind);
        record.Pitcher(P, PR::E_HITS);
        record.Team(B, teamKind);
        ScoreBoard(play, 0);
    };

    if (IsOut(B)) {
        // 4: the batter was put out.
        switch (B->RUN_STATE()) {
            case RUNNER_STATE::eRRE_OUT_BATTER:
                summary.batterRecord = BR::E_STRIKEOUTS;
                record.Batter(B, BR::E_STRIKEOUTS);
                record.Pitcher(P, PR::E_STRIKEOUTS);
                if (play.GetBallCount(BALL_COUNT_TYPE::E_PITCHING_1TURN) == 3)
                    record.Team(P, AC::E_P_STRIKEOUTS_3BALL);
                else if (play.IsFullCount())
                    record.Team(P, AC::E_P_STRIKEOUTS_2S3B);
                else
                    record.Team(P, AC::E_P_STRIKEOUTS);
                break;
            case RUNNER_STATE::eRRE_OUT_T_2B: hit(BR::E_HIT1, AC::E_B_HIT1); break;
            case RUNNER_STATE::eRRE_OUT_T_3B: hit(BR::E_HIT2, AC::E_B_HIT2); break;
            case RUNNER_STATE::eRRE_OUT_HOME: hit(BR::E_HIT3, AC::E_B_HIT3); break;
            default: break;
        }
    } else {
        // 5: the batter is not out.
        switch (B->RUN_STATE()) {
            case RUNNER_STATE::eRRE_BATTER:
                if (!steal) break;
                for (std::size_t i = 0; i < slots.size(); ++i) {
                    const TBAEPlayer* R = runners->GetRunner(slots[i]);
                    if (!R) continue;
                    if (IsOut(R)) {
                        if (pickOff) record.Pitcher(P, PR::E_PICKOFF_SUCCESS);
                    } else if (outs <= 2 && BaseOf(R->RUN_STATE()) > static_cast<int32_t>(i) + 1) {
                        // Credited to the runners who took a base, not to one who held his.
                        record.Batter(R, BR::E_STEAL_SUCCESS);
                        record.Team(R, AC::E_B_STEAL);
                    }
                }
                break;
            case RUNNER_STATE::eRRE_1B:
            case RUNNER_STATE::eRRE_2B:
            case RUNNER_STATE::eRRE_3B:
                if (onError) {
                    summary.reachedOnError = true;
                    break;
                }
                if (B->RUN_STATE() == RUNNER_STATE::eRRE_2B) {
                    hit(BR::E_HIT2, AC::E_B_HIT2);
                    break;
                }
                if (B->RUN_STATE() == RUNNER_STATE::eRRE_3B) {
                    hit(BR::E_HIT3, AC::E_B_HIT3);
                    break;
                }
                if (!batted) {
                    summary.batterRecord = BR::E_BALLS;
                    record.Batter(B, BR::E_BALLS);
                    record.Pitcher(P, PR::E_BALLS);
                    record.Team(B, AC::E_B_BALLS);
                    record.Team(P, AC::E_P_BALLS);
                    ScoreBoard(play, 1);
                } else if (!forced) {
                    hit(BR::E_HIT1, AC::E_B_HIT1);
                } else {
                    summary.fieldersChoice = true;
                }
                break;
            case RUNNER_STATE::eRRE_HOME: {
                // Round the bases after the play's third out: his run does not count, and he is
                // credited with the third base he had reached.
                if (!runners->IsScoredRun(RUNNER_TYPE::eRT_BATTER, play)) {
                    hit(BR::E_HIT3, AC::E_B_HIT3);
                    break;
                }
                summary.batterRecord = BR::E_HOMERUN;
                record.Batter(B, BR::E_HOMERUN);
                record.Batter(B, BR::E_RBI);
                record.Batter(B, BR::E_RUNS);
                record.Pitcher(P, PR::E_HOMERUN);
                record.Pitcher(P, PR::E_RUNS);
                record.Pitcher(P, PR::E_HITS);
                const AC kind = onBase >= 3   ? AC::E_B_HR4
                                : onBase == 2 ? AC::E_B_HR3
                                : onBase == 1 ? AC::E_B_HR2
                                              : AC::E_B_HR;
                record.Team(B, kind);
                if (play.END_GAME_TYPE() == E_END_GAME_TYPE::E_REVERSAL && lead < onBase + 1)
                    record.Team(B, AC::E_B_WINNING_HR);
                ScoreBoard(play, 0);
                ++runs;
                break;
            }
            default: break;
        }
    }

    if (summary.reachedOnError) {
        summary.errors = 1;
        summary.errorRole = defense->ERROR_ROLE();
    }

    // What the runners made of a steal or a pick-off while the batter stayed (or struck out).
    const RUNNER_STATE batterState = B->RUN_STATE();
    // A strike-out that made the play's only out ended every runner's play without a throw: the
    // runners marked out then were not put out.
    const bool runnersPutOut = !(batterState == RUNNER_STATE::eRRE_OUT_BATTER && outs <= outCountBefore + 1);
    if ((steal || pickOff) && (batterState == RUNNER_STATE::eRRE_BATTER || batterState == RUNNER_STATE::eRRE_OUT_BATTER)) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const TBAEPlayer* R = runners->GetRunner(slots[i]);
            const int32_t ownBase = static_cast<int32_t>(i) + 1;
            if (!R) continue;
            if (IsOut(R)) {
                if (!runnersPutOut) continue;
                summary.runnerPlays.push_back(OutPlay(*R, ownBase, pickOff));
            } else if (const int32_t base = BaseOf(R->RUN_STATE()); base > ownBase) {
                summary.runnerPlays.push_back({RUNNER_PLAY_KIND::eRPK_STOLEN_BASE, BaseRole(base), NameOf(*R)});
            }
        }
    }

    // 6: the runners; a run counts as the turn-end bookkeeping counts it (not after the third out,
    // nor on a third out made on the batter before first or on a force).
    for (RUNNER_TYPE slot : slots) {
        const TBAEPlayer* R = runners->GetRunner(slot);
        if (!R) continue;
        if (R->RUN_STATE() == RUNNER_STATE::eRRE_HOME && !IsOut(R)) {
            if (!runners->IsScoredRun(slot, play)) continue;
            record.Pitcher(P, PR::E_RUNS);
            record.Batter(B, BR::E_RBI);
            record.Batter(R, BR::E_RUNS);
            record.Team(R, AC::E_B_RUNS);
            ++runs;
        } else if (!IsOut(R) && R->RUN_STATE() == RUNNER_STATE::eRRE_2B) {
            if (batted && play.IsBuntSwing()) {
                record.Team(R, AC::E_B_BUNT_SUCCESS);
                if (IsOut(B)) summary.sacrificeBunt = true;
            }
        } else if (IsOut(R) && B->RUN_STATE() == RUNNER_STATE::eRRE_BATTER && steal) {
            record.Team(P, AC::E_P_DEFENSE_STEAL);
        }
    }

    if (summary.plateAppearance) TodayLine(*B, summary);

    // 7: the runs of the play.
    summary.runs = runs;
    if (runs > 0) {
        if (play.END_GAME_TYPE() == E_END_GAME_TYPE::E_REVERSAL) {
            if (lead < runs) record.Pitcher(attack->CURR_PITCHER(), PR::E_REVERSAL_WIN);
        } else if (play.END_GAME_TYPE() == E_END_GAME_TYPE::E_FINISH) {
            record.Team(P, AC::E_WIN_TO_HIT);
        }
        return summary;
    }
    if (onBase == 3) {
        if (outs == 2) record.Team(P, AC::E_P_INNING_END_2OUT);
        else if (outs == 1) record.Team(P, AC::E_P_INNING_END_1OUT);
    }
    return summary;
}

}  // namespace ballpark
