#pragma once
// WindowMoment: a moment of the play that a window picture waits for (--screenshot-at), told from
// the match's balls a step at a time:
// - release: the pitcher lets the pitch go: the step its flight is queued for the next step, the
//   ball still in his hand at the top of his throw;
// - contact: the swing meets the pitch (the batted ball goes live, fair or foul);
// - catch: a fielder takes a batted ball (a fly, a liner, a grounder) or a throw into his glove
//   or hand (a new hold of one of those kinds; the catcher's take of a pitch is none).
//
//     WindowMoment watch(WindowMoment::eCatch);
//     while (match.Step())
//         if (watch.Step(game, TBAEPlayInfo::MATCH_BALLS(play))) break;  // the step of a catch
#include <cstdint>
#include <optional>
#include <string>

namespace ballpark {
class BBBallManager;
class TMatch;
}  // namespace ballpark

namespace ballpark::app {

class WindowMoment {
public:
    enum Kind { eRelease, eContact, eCatch };

    explicit WindowMoment(Kind kind) : m_Kind(kind) {}

    // The kind a name gives ("release", "contact" or "catch"); none for another name.
    static std::optional<Kind> Parse(const std::string& name);
    static const char* Name(Kind kind);
    // "release, contact or catch", for the option's text and its error.
    static const char* Names();

    // After a step of the match (none: no match or no balls this step): whether the moment
    // happened in it.
    bool Step(const TMatch* game, const BBBallManager* balls);
    Kind KIND() const { return m_Kind; }

private:
    Kind m_Kind;
    bool m_bLast = false;  // the moment's state (release queued, batted ball live) after the last step
    uint64_t m_Holds = 0;  // the holds given up to the last step
};

}  // namespace ballpark::app
