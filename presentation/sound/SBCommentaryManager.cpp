/*
 * Turns the fact slots of a match event into commentary lines. PlayCommentary picks one Com_ rule,
 * which reads slots through F, draws through R and passes keys to Say by Cut or Queue. Key 0 is
 * the shared way to say nothing, so rules can pass on a failed lookup or draw unchecked. What a
 * slot holds differs from rule to rule, so a caller must fill the slots for the event it is about
 * to name. Update copies a reserved event's saved facts back and plays it by the same path.
 */
#include "presentation/sound/SBCommentaryManager.h"

#include <initializer_list>
#include <utility>

#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "presentation/sound/SoundManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

// The key of `value` in a list of (value, key) pairs, or 0 when it is not there.
int32_t Lookup(std::initializer_list<std::pair<int32_t, int32_t>> pairs, int32_t value) {
    for (const auto& [v, key] : pairs)
        if (v == value) return key;
    return 0;
}

// The line of a draw among several.
int32_t Pick(std::initializer_list<int32_t> keys, int32_t draw) {
    // A draw past the end gives 0, so a rule that draws from a wider range than its list has a
    // built-in chance of silence: a draw of 7 against six keys says nothing.
    return draw >= 0 && static_cast<size_t>(draw) < keys.size() ? keys.begin()[draw] : 0;
}

}  // namespace

void SBCommentaryManager::Say(int32_t key, bool bStop) const {
    // Leaving here on 0 means even a Cut without a line neither interrupts the current line nor
    // empties the queue.
    if (key == 0) return;
    // Told before the sound manager is looked up, so the listener hears the choice even when there
    // is no sound manager.
    if (m_LineListener) m_LineListener(key);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCommentary(key, bStop);
}

// Clears only the live slots; a pending reservation and its saved facts stay.
void SBCommentaryManager::Initialize() { m_CommentaryValueList.fill(0); }

void SBCommentaryManager::SetValue(int32_t index, int32_t value) {
    if (index >= 0 && index < kValueCount) m_CommentaryValueList[static_cast<size_t>(index)] = value;
}

void SBCommentaryManager::ClearValue() {
    m_CommentaryValueList.fill(0);
    m_ReserveValueList.fill(0);
    m_ReserveType = COMMENTARY_TYPE::E_NONE;
    m_DelayTime = 0.0f;
    m_ReserveTime = 0.0f;
}

void SBCommentaryManager::PlayCommentary(COMMENTARY_TYPE type) {
    using C = COMMENTARY_TYPE;
    switch (type) {
        case C::E_GAME_INTRO: Com_GameIntro(); break;
        case C::E_GAME_START: Com_GameStart(); break;
        case C::E_GAME_END: Com_GameEnd(); break;
        case C::E_BATTER_APP: Com_BatterApp(); break;
        case C::E_STRIKE_COUNT: Com_StrikeCount(); break;
        case C::E_STRIKE_OUT: Com_StrikeOut(); break;
        case C::E_BALL_COUNT: Com_BallCount(); break;
        case C::E_FULL_BALL_COUNT: Com_Full_BallCount(); break;
        case C::E_ADD_SCORE: Com_AddScore(); break;
        case C::E_HOMERUN_START: Com_HomerunStart(); break;
        case C::E_HIT_JUDGMENT: Com_HitJudgment(); break;
        case C::E_HIT: Com_Hit(); break;
        case C::E_BASEONBALL: Com_BaseOnBall(); break;
        case C::E_INNING_APP: Com_InningApp(); break;
        case C::E_TUTORIAL: Com_Tutorial(); break;
        case C::E_STEAL_START: Com_StealStart(); break;
        case C::E_STEAL_RESULT: Com_StealResult(); break;
        default: break;
    }
    // Must follow the rule, which still reads the slots. It also resets m_ReserveType, which is
    // what makes a reserved event fire once.
    ClearValue();
}

void SBCommentaryManager::ReserveCommentary(COMMENTARY_TYPE type, float delayTime) {
    m_ReserveType = type;
    m_DelayTime = delayTime;
    m_ReserveTime = engine::Time::time();
    // Copied before the fill below; the other order would save ten zeros.
    m_ReserveValueList = m_CommentaryValueList;
    m_CommentaryValueList.fill(0);
}

void SBCommentaryManager::Update() {
    if (m_ReserveType == COMMENTARY_TYPE::E_NONE) return;
    // The comparison is strict: an event reserved at 10.0 with a delay of 0.5 still waits at 10.5
    // and fires on the first later Update.
    if (!(engine::Time::time() - m_ReserveTime > m_DelayTime)) return;
    // This overwrites whatever the live slots hold, and PlayCommentary then clears them. Write an
    // event's facts and play or reserve it without an Update in between.
    m_CommentaryValueList = m_ReserveValueList;
    PlayCommentary(m_ReserveType);
}

void SBCommentaryManager::StopCommentary() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop(SOUND_TYPE::eST_COMMENTARY, 0.0f);
    // Dropping the type is enough, because Update tests it first; the saved facts are simply
    // overwritten by the next reservation.
    m_ReserveType = COMMENTARY_TYPE::E_NONE;
}

void SBCommentaryManager::Com_GameIntro() {
    Cut(2001);
    Queue(2004 + R(12));
}

void SBCommentaryManager::Com_GameStart() {
    // This situation has its own pair of lines, which replaces the whole sequence below.
    if (F(4) == 9 && Runners(0, 1, 1)) {
        Queue(2052);
        Queue(2051);
        return;
    }
    // Keys run in pairs by F(4), with F(5) choosing inside the pair: F(4) = 3 and F(5) = 1 give
    // 2017 + 6 + 1 = 2024.
    if (F(4) >= 1) Queue(2017 + 2 * F(4) + F(5));
    Queue(2039);
    Queue(2044);
    // Runners compares all three slots exactly, so at most one line is added; empty bases match
    // nothing here.
    if (Runners(1, 0, 0)) Queue(2045);
    else if (Runners(0, 1, 0)) Queue(2048);
    else if (Runners(0, 0, 1)) Queue(2050);
    else if (Runners(1, 1, 0)) Queue(2046);
    else if (Runners(1, 0, 1)) Queue(2047);
}

void SBCommentaryManager::Com_GameEnd() {
    // Drawn before F(0) is tested, so this rule advances the random stream even when the draw goes
    // unused.
    const int32_t r = R(2);
    if (F(0) == 10) Cut(2230);
    else if (F(0) == 9) Cut(r == 0 ? 2231 : 2233);
}

void SBCommentaryManager::Com_BatterApp() {
    const int32_t lead = F(5);
    const int32_t runners = F(1) + F(2) + F(3);
    if (F(4) == 1 && lead < 0) {
        // True when the runners outnumber the deficit: three runners and a lead of -2 give 1,
        // while two runners and -2 give 0 and go on to the next test.
        if (runners + lead > 0) {
            Queue(Pick({2155, 2156, 2254, 2255, 2287}, R(5)));
            return;
        }
        if (runners == 3 || F(0) == 2) {
            Queue(runners == 3 ? 2154 : lead == -1 ? 2258 : 2256);
            return;
        }
    } else if (F(4) != 1 && 0 < lead && lead < runners) {
        // Two runners with a lead of 1 come here; with a lead of 2 they do not.
        Queue(2131);
        return;
    }
    const int32_t c = R(100);
    // A draw of 50 or more ends the rule, so these lines are only sometimes said.
    if (c > 49 || (F(0) != 1 && F(0) != 2)) return;
    // The base key is for a lone runner on first, with second and third following it: F(0) = 2 and
    // a runner on third give 2144 + 2 = 2146.
    const int32_t base = F(0) == 2 ? 2144 : 2141;
    int32_t key = 0;
    if (Runners(1, 0, 0)) key = base;
    else if (Runners(0, 1, 0)) key = base + 1;
    else if (Runners(0, 0, 1)) key = base + 2;
    // Without this return 2140 would be queued alone, with no line before it.
    if (key == 0) return;
    Queue(key);
    Queue(2140);
}

void SBCommentaryManager::Com_StrikeCount() {
    const int32_t c = R(100);
    // The chance to speak grows with F(2): the limit is 70 at 0 and 90 at 2, so a draw of 75 is
    // silent in the first case and speaks in the second.
    if (c >= 70 + 10 * F(2)) return;
    if (F(0) == 1) {
        Cut(2182);
        Queue(Pick({2109, 2111, 2183, 2178}, R(4)));
        return;
    }
    if (F(2) == 2) {
        // One stored draw serves both comparisons; a draw of 2 or more passes 0 and leaves the
        // current line running.
        const int32_t r = R(5);
        Cut(r == 1 ? 2119 : r == 0 ? 2083 : 0);
        return;
    }
    switch (F(1)) {
        case 0: Cut(F(3) == 1 ? 2181 : 2175); break;
        case 3: Cut(F(3) == 3 ? 2113 : R(2) == 1 ? 2174 : 2173); break;
        case 5: Cut(2179); break;
        case 6: Cut(F(3) == 3 ? 2177 : 2176); break;
        default: break;
    }
}

void SBCommentaryManager::Com_StrikeOut() {
    if (F(3) == 2) {
        if (F(1) == 2) Queue(2076);
        else if (F(4) != 0 && F(4) != 6) Queue(Pick({2164, 2165, 2204, 2276, 2281}, R(5)));
        else Queue(2061);
        return;
    }
    // The order decides ties: when F(2) and F(4) are both 0, the F(2) lines win.
    if (F(2) == 0) Queue(Pick({2059, 2055, 2056}, R(3)));
    else if (F(4) == 0) Queue(2073);
    else if (F(1) == 2) Queue(2072);
    else Queue(Pick({2107, 2108, 2110, 2170, 2180}, R(5)));
}

void SBCommentaryManager::Com_BallCount() {
    if (F(0) == 2) {
        // The list below has six keys but is drawn with R(10), so a draw of 6 or more stays
        // silent. The three-key list for F(0) = 1 works the same way with R(5).
        if (F(1) == 3) Cut(F(2) == 0 ? 2285 : R(2) == 1 ? 2106 : 2082);
        else Cut(Pick({2074, 2075, 2079, 2081, 2116, 2217}, R(10)));
    } else if (F(0) == 1) {
        if (F(1) == 2 && F(2) == 1) Cut(2286);
        else Cut(Pick({2157, 2213, 2214}, R(5)));
    }
}

void SBCommentaryManager::Com_Full_BallCount() {
    // Indexed by balls, then strikes: 3 and 2 give 2274, while 0 and 0 give key 0 and so no line.
    static constexpr int32_t kLines[4][3] = {{0, 2207, 2211}, {2208, 2269, 2272}, {2209, 2270, 2273}, {2210, 2271, 2274}};
    const int32_t balls = F(0), strikes = F(1);
    // Guards the table, since a count outside it would read beyond the array.
    if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return;
    Queue(kLines[balls][strikes]);
}

void SBCommentaryManager::Com_AddScore() {
    // F(2) chooses which score is tested: with F(0) = 2 and F(1) = 0, F(2) = 0 cuts in with 2220,
    // while F(2) = 1 queues one of the other lines.
    const bool fieldingScoreless = F(2) == 0 ? F(1) == 0 : F(0) == 0;
    if (fieldingScoreless) Cut(2220);
    else Queue(Pick({2218, 2221, 2222, 2234, 2289}, R(5)));
}

void SBCommentaryManager::Com_HomerunStart() {
    Cut(2096);
    Queue(2105);
    Queue(Pick({2053, 2069, 2070}, R(3)));
}

void SBCommentaryManager::Com_HitJudgment() {
    switch (F(0)) {
        case 1:
            // The tests run in priority order, so F(4) and F(5) count only when the first
            // condition fails.
            Queue(F(3) == 1 && F(1) <= 2 ? 2057 : F(4) == 1 ? 2064 : F(5) == 1 ? 2067 : 2103);
            return;
        case 2:
            if (F(1) == 3) Queue(R(2) == 1 ? 2085 : 2065);
            else if (F(1) == 2) Queue(2136);
            return;
        case 3: return;
        case 4: Queue(2092); return;
        case 5:
            Queue(F(1) == 5 ? 2101 : F(1) == 1 ? 2102 : R(2) == 1 ? 2137 : 2100);
            return;
        default: break;
    }
    // Reached when F(0) is none of 1 to 5. Draws 0 to 3 take a general line; higher draws take one
    // that depends on the direction.
    const int32_t r = R(8);
    if (r <= 3) {
        Queue(Pick({2185, 2186, 2187, 2188}, r));
        return;
    }
    const int32_t direction = F(1);
    if (direction >= 2 && direction <= 5) Queue(2197);
    else Queue(Lookup({{0, 2167}, {1, 2283}, {6, 2191}, {7, 2280}, {8, 2193}}, direction));
}

void SBCommentaryManager::Com_Hit() {
    // Said for every hit; whatever the switch adds is queued behind it, and several paths add
    // nothing.
    Cut(2202);
    const int32_t command = F(3);
    const int32_t height = F(2);
    switch (command) {
        case 3: Queue(2060); return;
        case 4:
        case 5:
            switch (F(4)) {
                case 8: Queue(height > 3 && F(1) == 5 ? 2195 : 2058); return;
                case 6:
                    if (height >= 4) Queue(R(2) == 1 ? 2196 : 2192);
                    return;
                case 0: Queue(2166); return;
                default:
                    if (height >= 4) Queue(F(1) != 0 && F(1) != 6 ? 2199 : 2200);
                    return;
            }
        case 8: Queue(2189); return;
        case 9: {
            const int32_t power = F(0), direction = F(1);
            // The order of this chain matters. Power 4 at direction 1 stops here with 2066 alone,
            // while power 4 at direction 3 falls through to the last branch and queues two lines.
            if (power >= 3 && direction <= 1) {
                Queue(2066);
            } else if (direction == 4) {
                Queue(power == 3 ? 2159 : 2068);
            } else if (direction == 5 && height == 1) {
                Queue(2071);
            } else if (power == 3) {
                Queue(direction == 3 ? 2160 : R(2) == 1 ? 2086 : 2054);
            } else if (power == 4) {
                Queue(R(2) == 1 ? 2087 : 2084);
                Queue(2090);
            }
            return;
        }
        case 1:
        case 2:
        case 6:
        case 7:
            if (height == 1) Queue(2198);
            return;
        default: return;
    }
}

void SBCommentaryManager::Com_BaseOnBall() {
    if (F(0) == 1) Queue(Pick({2094, 2098, 2275, 2279, 2215}, R(5)));
    else Queue(Pick({2094, 2098, 2097, 2099}, R(4)));
}

void SBCommentaryManager::Com_InningApp() {
    // Drawn up front although only the last branch uses it: F(0) = 11, F(1) = 0 and a draw of 2
    // give 2237.
    const int32_t r = R(3);
    if (F(0) < 10) {
        Cut(2224);
    } else if (F(1) != 0) {
        Cut(2042);
        Queue(2223);
    } else {
        Cut(2235 + r);
    }
}

// The lobby guide's open-pack button, read from the guide the UI manager shows; false while no guide is
// shown.
static bool LobbyGuideOpenPackClicked() {
    // Both the UI manager and its guide can be null, for instance before the lobby exists, and
    // either case counts as not clicked.
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const TutorialGuideOutlet* guide = ui ? ui->TUTORIAL_UI() : nullptr;
    return guide && guide->OPEN_PACK_CLICK();
}

void SBCommentaryManager::Com_Tutorial() {
    // F(0) selects a table and F(1) the step in it; a step that is not listed gives key 0 and
    // leaves the current line alone.
    const int32_t step = F(1);
    switch (F(0)) {
        case 1:
            Cut(Lookup({{183, 2296}, {188, 2298}, {189, 2299}, {190, 2300}, {191, 2301}, {193, 2302}, {195, 2303},
                        {200, 2303}, {196, 2304}},
                       step));
            return;
        case 3:
            Cut(Lookup({{204, 2305}, {205, 2306}, {207, 2307}, {209, 2308}, {210, 2309}, {211, 2310}, {212, 2311}},
                       step));
            return;
        case 4:
            // Tested before the table, because step 1 also has an ordinary entry there, 2312.
            if (step == 1 && LobbyGuideOpenPackClicked()) {
                Cut(2313);
                return;
            }
            Cut(Lookup({{1, 2312}, {2, 2314}, {3, 2316}, {4, 2317}, {5, 2315}, {6, 2318}, {10, 2319}, {11, 2320},
                        {16, 2321}},
                       step));
            return;
        default: return;
    }
}

void SBCommentaryManager::Com_StealStart() { Cut(2290); }

void SBCommentaryManager::Com_StealResult() { Queue(F(0) == 1 ? 2294 : 2293); }

// No case of PlayCommentary leads here, so a direct call clears neither the slots nor a
// reservation.
void SBCommentaryManager::Com_ChangeInningStart() { Cut(2224); }

}  // namespace ballpark
