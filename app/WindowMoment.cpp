/*
 * Tells after a match step whether a release, a contact or a catch has just happened. A catch
 * shows as a change in the count of holds, the other two as a state that has just become true.
 * Step remembers what it saw, so it has to be called after every match step, or a moment is told
 * late or missed.
 */
#include "app/WindowMoment.h"

#include "match/framework/TMatch.h"
#include "match/physics/BBBallManager.h"

namespace ballpark::app {

namespace {

struct Named {
    WindowMoment::Kind kind;
    const char* name;
};
constexpr Named kNames[] = {{WindowMoment::eRelease, "release"}, {WindowMoment::eContact, "contact"}, {WindowMoment::eCatch, "catch"}};

// The holds a fielder takes of a batted or thrown ball.
bool IsCatch(E_ATTACH_TYPE eType) {
    return eType == E_ATTACH_TYPE::eAT_FLYBALL_CATCH || eType == E_ATTACH_TYPE::eAT_NORMAL_CATCH ||
           eType == E_ATTACH_TYPE::eAT_GROUNDBALL_CATCH || eType == E_ATTACH_TYPE::eAT_RECV;
}

}  // namespace

std::optional<WindowMoment::Kind> WindowMoment::Parse(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.kind;
    return std::nullopt;
}

const char* WindowMoment::Name(Kind kind) {
    for (const Named& n : kNames)
        if (kind == n.kind) return n.name;
    return "?";
}

const char* WindowMoment::Names() { return "release, contact or catch"; }

bool WindowMoment::Step(const TMatch* game, const BBBallManager* balls) {
    if (!game || !balls) {
        // Forgetting the state makes one that is already on when the match and balls are back
        // count as new.
        m_bLast = false;
        return false;
    }
    if (m_Kind == eCatch) {
        const uint64_t holds = balls->HOLDS();
        // With a count going from 7 to 8 by a ground-ball catch this is true once; the next call
        // finds 8 again and gives false.
        const bool caught = holds != m_Holds && balls->ATTACH_BALL() && IsCatch(balls->HOLD_TYPE());
        m_Holds = holds;
        return caught;
    }
    // The pitch's flight state is entered on the next step, which makes the pitched ball; until then
    // the pitcher holds it.
    const bool state = m_Kind == eRelease ? game->PUSHED_MD_STATE() == TMATCHPLAYER_STATE::eTPS_ACTION_THROW &&
                                                game->MD_STATE() != TMATCHPLAYER_STATE::eTPS_ACTION_THROW &&
                                                balls->ATTACH_BALL() && !balls->PTHROW_BALL()
                                          : balls->HIT_BALL() != nullptr;
    const bool began = state && !m_bLast;
    m_bLast = state;
    return began;
}

}  // namespace ballpark::app
