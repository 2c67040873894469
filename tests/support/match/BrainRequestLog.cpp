/*
 * Turns each request a brain reports into one line of text and keeps a separate log per watched
 * brain, keyed by the brain's address. Watching finds or makes the log, then attaches it as the
 * brain's observer. Reads look up the brain the player holds at that moment, so a player given a
 * new brain has to be watched again.
 */
#include "support/match/BrainRequestLog.h"

#include <sstream>
#include <variant>

#include "match/players/TBAEPlayer.h"

namespace ballpark::test {

namespace {

// The pointer overload matters: without it a player would convert to bool and print as true or
// false.
struct ArgText {
    std::ostream& os;
    void operator()(bool b) const { os << (b ? "true" : "false"); }
    void operator()(int v) const { os << v; }
    void operator()(float v) const { os << v; }
    void operator()(const Vector2& v) const { os << '(' << v.x << ',' << v.y << ')'; }
    void operator()(const Vector3& v) const { os << '(' << v.x << ',' << v.y << ',' << v.z << ')'; }
    void operator()(const TBAEPlayer* player) const {
        if (player)
            os << Enum<SIPLAYER_ROLE>::ToString(player->PLAYER_ROLE());
        else
            os << "none";
    }
    void operator()(const BrainEnumArg& e) const { os << e.table->ToString(e.bits); }
};

}  // namespace

// A flag and a point give "Name(true,(0,0,5))"; the point's own parentheses let Args in
// FieldPlayFixture.h split at the outer commas only.
void BrainRequestLog::OnRequest(std::string_view request, std::span<const BrainArg> args) {
    std::ostringstream os;
    os << request << '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) os << ',';
        std::visit(ArgText{os}, args[i]);
    }
    os << ')';
    m_Requests.push_back(os.str());
}

void BrainRequestLogs::Watch(TBAEPlayer& player) {
    if (TBAE_BBPlayer* brain = TBAE_BBPlayer::Of(&player)) LogOf(brain, brain->OBSERVER()).Watch(brain);
    if (TBE_BBPlayer* brain = TBE_BBPlayer::Of(&player)) LogOf(brain, brain->OBSERVER()).Watch(brain);
}

const std::vector<std::string>& BrainRequestLogs::Action(const TBAEPlayer& player) const {
    return Requests(TBAE_BBPlayer::Of(&player));
}

const std::vector<std::string>& BrainRequestLogs::Timeline(const TBAEPlayer& player) const {
    return Requests(TBE_BBPlayer::Of(&player));
}

const std::vector<std::string>& BrainRequestLogs::Of(const TBAEPlayer& player) const {
    return player.USE_TBE() ? Timeline(player) : Action(player);
}

const std::vector<std::string>& BrainRequestLogs::Requests(const void* brain) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    auto it = brain ? m_Logs.find(brain) : m_Logs.end();
    return it == m_Logs.end() ? none : it->second->Requests();
}

BrainRequestLog& BrainRequestLogs::LogOf(const void* brain, const BrainObserver* attached) {
    // A brain already watched keeps its log; a new brain (perhaps at a freed one's address) starts one.
    std::unique_ptr<BrainRequestLog>& log = m_Logs[brain];
    // The map gives a null pointer for an unknown address. Replacing a log destroys the old one,
    // ending references to its requests.
    if (!log || log.get() != attached) log = std::make_unique<BrainRequestLog>();
    return *log;
}

}  // namespace ballpark::test
