#pragma once
// CardPlayState: what a player card's skills read of the play state of the running match (the count,
// the inning, the score, the runners, the engine mode), and where the effects of the skills that fire
// on other players are queued. The play state, which lives above the cards, answers it.
#include <cstdint>

#include "cards/RUNNER_TYPE.h"
#include "foundation/Engine.h"

namespace ballpark {

struct USED_SKILL_EFFECT_INFO;

class CardPlayState {
public:
    virtual ~CardPlayState() = default;
    // The strikes and balls of the plate appearance, the outs of the half-inning.
    virtual int32_t STRIKE_COUNT() const = 0;
    virtual int32_t BALL_COUNT() const = 0;
    virtual int32_t OUT_COUNT() const = 0;
    // The half-inning counter: 0 the top of the first, 1 its bottom, and so on.
    virtual int32_t CURR_INNING() const = 0;
    // The innings the match is played over; 0 without match settings.
    virtual int32_t PlayInningCount() const = 0;
    // The play runs in the timeline engine.
    virtual bool USE_TBE() const = 0;
    // The runs of the batting and of the fielding team; 0 for a team not in play.
    virtual int32_t AttackScore() const = 0;
    virtual int32_t DefenseScore() const = 0;
    // The batting team's runners: one in that slot, how many besides the batter, a steal under way;
    // none before the teams are in play.
    virtual bool IsExistRunner(RUNNER_TYPE eType) const = 0;
    virtual int32_t RunnerCountExceptBatter() const = 0;
    virtual bool IsActiveStealBase() const = 0;
    // Queues a fired skill's effect aimed at other players.
    virtual void AddSkillEffect(const USED_SKILL_EFFECT_INFO& info) = 0;
};

}  // namespace ballpark
