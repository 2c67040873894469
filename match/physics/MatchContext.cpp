/*
 * Resolves the balls, parameters, clock and random source: the context's own when set, the
 * client's when the member or the whole context is missing.
 */
#include "match/physics/MatchContext.h"

#include "foundation/R27_GLOBAL.h"

namespace ballpark {

BBBallManager* MatchContext::BALLS(const MatchContext* context) {
    return context && context->balls ? context->balls : R27_GLOBAL::PS_BALLMAMANAGER();
}

TBParameter* MatchContext::PARAMS(const MatchContext* context) {
    return context && context->params ? context->params : R27_GLOBAL::TB_PARAM();
}

float MatchContext::CLOCK(const MatchContext* context) {
    return context && context->clock ? *context->clock : R27_GLOBAL::FIXED_TIME();
}

engine::RandomStream& MatchContext::RANDOM(const MatchContext* context) {
    return context && context->random ? *context->random : engine::Random::Stream();
}

// Overwrites these four members whatever they held; the events, match, recorder and play state
// pointers stay as they were.
void MatchContext::UseClientObjects() {
    balls = R27_GLOBAL::PS_BALLMAMANAGER();
    params = R27_GLOBAL::TB_PARAM();
    clock = R27_GLOBAL::FIXED_CLOCK();
    random = &engine::Random::Stream();
}

}  // namespace ballpark
