// The sample players: the cards of every world team (base rows, looks, pitch repertoires), the ace
// and starter cards, the world player rows with their position and pitch values, the pitch arsenal
// of each pitcher hand, the growth tables (levels, grades, growth types, upgrades, skills) and the
// position tables. The id conventions are in tools/data/SamplePlayerIds.h; the equipment items of
// the looks come from tools/data/SampleItemIds.h. The random names of the name table belong to the
// name generator (SampleNameTables.cpp); the card names here are fixed texts.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/CS_SKIN_TYPE.h"
#include "tables/SkillTypes.h"
#include "tools/data/SampleLobbyIds.h"
#include "tools/data/SamplePlayerIds.h"
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

using P = DEF_POSITION;
using B = PLAYER_PITCH_BALL;

constexpr int kSeed = 20110;

// ---- one card ----

struct Card {
    std::uint32_t id = 0;
    std::string name;
    int team = 0;
    int slot = 0;
    int grade = 1;
    P position = P::ePDP_CATCHER;
    PLAYER_SUB_POSITION role = PLAYER_SUB_POSITION::ePSP_NONE;
    std::array<int, 8> stats{};  // NMPLAYER_STAT order
    std::uint8_t enchant = 0;
    int backNo = 0;
    PLAYER_HAND hand = PLAYER_HAND::ePH_RTRH;
    PITCHER_HAND pitcherHand = PITCHER_HAND::ePH_RP_OVER;
    CS_SKIN_TYPE skin = CS_SKIN_TYPE::E_YELLOW;
    std::array<int, 8> pitch{};  // ball type id per PLAYER_PITCH_BALL slot, 0 when not held
    std::array<int, 8> value{};

    bool IsPitcher() const { return position == P::ePDP_PITCHER; }
};

// ---- names of the card rows, by region ----

struct NamePool {
    std::vector<const char*> family;
    std::vector<const char*> given;
    bool familyFirst;
};

const NamePool& Pool(TeamRegion region) {
    static const NamePool korea{{"Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han", "Oh",
                                 "Seo", "Shin", "Kwon", "Hwang"},
                                {"Minjun", "Seojun", "Doyun", "Jiho", "Jiwoo", "Hyunwoo", "Junseo", "Woojin", "Sungmin",
                                 "Taeyang", "Jaewon", "Donghyun", "Sihoo", "Eunwoo"},
                                true};
    static const NamePool japan{{"Sato", "Suzuki", "Takahashi", "Tanaka", "Watanabe", "Ito", "Yamamoto", "Nakamura",
                                 "Kobayashi", "Kato", "Yoshida", "Yamada", "Sasaki", "Matsumoto"},
                                {"Haruto", "Sota", "Yuto", "Riku", "Kaito", "Ren", "Takumi", "Shota", "Daiki", "Kenta",
                                 "Ryo", "Hayato", "Yuma", "Sho"},
                                true};
    static const NamePool america{{"Smith", "Johnson", "Brown", "Miller", "Davis", "Wilson", "Moore", "Taylor",
                                   "Anderson", "Thomas", "Jackson", "White", "Harris", "Martin", "Clark", "Lewis",
                                   "Walker", "Young"},
                                  {"James", "Michael", "David", "Chris", "Ryan", "Tyler", "Jake", "Kevin", "Brandon",
                                   "Marcus", "Derek", "Nathan", "Cody", "Evan"},
                                  false};
    static const NamePool latin{{"Garcia", "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez", "Perez",
                                 "Sanchez", "Ramirez", "Torres", "Diaz", "Reyes"},
                                {"Carlos", "Jose", "Miguel", "Luis", "Juan", "Pedro", "Rafael", "Alejandro", "Victor",
                                 "Ramon", "Felix", "Julio"},
                                false};
    static const NamePool taiwan{{"Chen", "Lin", "Huang", "Chang", "Lee", "Wang", "Wu", "Liu", "Tsai", "Yang"},
                                 {"Wei", "Chien", "Hao", "Ming", "Yu", "Kai", "Tsung", "Po", "Jui", "Hsiang"},
                                 true};
    static const NamePool china{{"Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang", "Zhou", "Wu"},
                                {"Wei", "Jie", "Hao", "Lei", "Tao", "Peng", "Bo", "Yi", "Jun", "Chao"},
                                true};
    switch (region) {
        case TeamRegion::Korea: return korea;
        case TeamRegion::Japan: return japan;
        case TeamRegion::America: return america;
        case TeamRegion::Latin: return latin;
        case TeamRegion::Taiwan: return taiwan;
        case TeamRegion::China: return china;
    }
    return korea;
}

std::string PlayerName(TeamRegion region, SystemRandom& rng) {
    const NamePool& pool = Pool(region);
    const std::string family = pool.family[static_cast<std::size_t>(rng.Next(static_cast<int>(pool.family.size())))];
    const std::string given = pool.given[static_cast<std::size_t>(rng.Next(static_cast<int>(pool.given.size())))];
    return pool.familyFirst ? family + " " + given : given + " " + family;
}

// ---- growth types ----

// What a card gains with each level above the first, by growth type.
struct Growth {
    std::uint8_t type;
    std::array<int, 14> data;  // NMPLAYER_ENCHANT_TYPE order: the gain of one level
    Texts6 name;
};

const std::array<Growth, 8>& Growths() {
    static const std::array<Growth, 8> growths = {{
        {kEnchantContact, {2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"컨택 성장", "Contact growth", "ミート成長", "Crecimiento de contacto", "击球成长", "擊球成長"}},
        {kEnchantPower, {1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"파워 성장", "Power growth", "パワー成長", "Crecimiento de poder", "力量成长", "力量成長"}},
        {kEnchantSpeed, {1, 0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"주력 성장", "Speed growth", "走力成長", "Crecimiento de velocidad", "速度成长", "速度成長"}},
        {kEnchantDefense, {1, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"수비 성장", "Defense growth", "守備成長", "Crecimiento defensivo", "守备成长", "守備成長"}},
        {kEnchantBalanced, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"균형 성장", "Balanced growth", "バランス成長", "Crecimiento equilibrado", "均衡成长", "均衡成長"}},
        {kEnchantControl, {0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 0, 1, 1}, {"제구 성장", "Control growth", "制球成長", "Crecimiento de control", "控球成长", "控球成長"}},
        {kEnchantFastball, {0, 0, 0, 0, 0, 1, 2, 1, 1, 0, 0, 1, 2, 0}, {"구속 성장", "Fastball growth", "球威成長", "Crecimiento de recta", "球速成长", "球速成長"}},
        {kEnchantBreaking, {0, 0, 0, 0, 0, 1, 0, 1, 2, 2, 2, 1, 0, 2}, {"변화구 성장", "Breaking ball growth", "変化球成長", "Crecimiento de quiebre", "变化球成长", "變化球成長"}},
    }};
    return growths;
}

const Growth& GrowthOf(std::uint8_t type) {
    for (const Growth& g : Growths())
        if (g.type == type) return g;
    return Growths()[0];
}

// ---- the cards ----

// Back numbers of the roster slots 1 - 30 (distinct within a team).
constexpr std::array<int, kRosterSize> kBackNumbers = {22, 3, 4, 5, 6, 25, 7, 8, 9, 27, 10, 2, 14, 1,
                                                       16, 33, 24, 31, 11, 17, 18, 19, 21, 29, 41, 43, 45, 47, 50, 51};

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// The skin of a player: the home region's, with a few players from elsewhere.
CS_SKIN_TYPE SkinOf(TeamRegion region, SystemRandom& rng) {
    const int roll = rng.Next(100);
    switch (region) {
        case TeamRegion::America:
            return roll < 55 ? CS_SKIN_TYPE::E_WHITE : roll < 88 ? CS_SKIN_TYPE::E_BLACK : CS_SKIN_TYPE::E_YELLOW;
        case TeamRegion::Latin:
            return roll < 50 ? CS_SKIN_TYPE::E_BLACK : roll < 95 ? CS_SKIN_TYPE::E_WHITE : CS_SKIN_TYPE::E_YELLOW;
        default:
            return roll < 88 ? CS_SKIN_TYPE::E_YELLOW : roll < 94 ? CS_SKIN_TYPE::E_WHITE : CS_SKIN_TYPE::E_BLACK;
    }
}

// Batter hands by position: catchers and middle infielders throw right-handed; the others take
// every hand in turn (k counts the team's batters of such positions), so each team has all six.
PLAYER_HAND BatterHand(P position, int k) {
    static constexpr PLAYER_HAND kRight[] = {PLAYER_HAND::ePH_RTRH, PLAYER_HAND::ePH_RTLH, PLAYER_HAND::ePH_RTRH,
                                             PLAYER_HAND::ePH_RTBH};
    static constexpr PLAYER_HAND kAny[] = {PLAYER_HAND::ePH_RTRH, PLAYER_HAND::ePH_LTLH, PLAYER_HAND::ePH_RTLH,
                                           PLAYER_HAND::ePH_LTRH, PLAYER_HAND::ePH_RTBH, PLAYER_HAND::ePH_LTBH};
    switch (position) {
        case P::ePDP_CATCHER:
        case P::ePDP_2STBASE:
        case P::ePDP_3STBASE:
        case P::ePDP_SSMAN: return kRight[k % 4];
        default: return kAny[k % 6];
    }
}

// Pitcher arm slots in turn over the twelve pitchers (k from 0): every slot twice, left and right.
PITCHER_HAND PitcherHandOf(int k) {
    static constexpr PITCHER_HAND kSlots[] = {PITCHER_HAND::ePH_RP_OVER,  PITCHER_HAND::ePH_LP_OVER,
                                              PITCHER_HAND::ePH_RP_SIDE,  PITCHER_HAND::ePH_RP_OVER,
                                              PITCHER_HAND::ePH_LP_SIDE,  PITCHER_HAND::ePH_RP_UNDER,
                                              PITCHER_HAND::ePH_RP_OVER,  PITCHER_HAND::ePH_LP_OVER,
                                              PITCHER_HAND::ePH_LP_UNDER, PITCHER_HAND::ePH_RP_SIDE,
                                              PITCHER_HAND::ePH_RP_UNDER, PITCHER_HAND::ePH_LP_UNDER};
    return kSlots[k % 12];
}

bool IsLeftPitcher(PITCHER_HAND hand) { return static_cast<int>(hand) >= 3; }

// A pitcher's throwing and batting hand: throws with the pitching arm, usually bats the same side.
PLAYER_HAND PitcherPlayerHand(PITCHER_HAND hand, int k) {
    if (IsLeftPitcher(hand)) return k % 3 == 0 ? PLAYER_HAND::ePH_LTRH : PLAYER_HAND::ePH_LTLH;
    return k % 3 == 0 ? PLAYER_HAND::ePH_RTLH : PLAYER_HAND::ePH_RTRH;
}

// The batter stat profile of a position: offsets on contact, power, speed, defence, throw.
std::array<int, 5> BatterProfile(P position) {
    switch (position) {
        case P::ePDP_CATCHER: return {-2, 2, -8, 8, 8};
        case P::ePDP_1STBASE: return {2, 8, -6, -2, -2};
        case P::ePDP_2STBASE: return {4, -4, 4, 6, 0};
        case P::ePDP_3STBASE: return {0, 4, -2, 4, 6};
        case P::ePDP_SSMAN: return {0, -2, 6, 8, 6};
        case P::ePDP_LFMAN: return {2, 4, 2, -2, 0};
        case P::ePDP_CFMAN: return {4, 0, 8, 6, 2};
        case P::ePDP_RFMAN: return {0, 6, 0, 0, 8};
        default: return {4, 8, -4, -10, -8};  // designated hitter
    }
}

std::uint8_t BatterEnchant(P position) {
    switch (position) {
        case P::ePDP_CATCHER:
        case P::ePDP_3STBASE: return kEnchantDefense;
        case P::ePDP_1STBASE:
        case P::ePDP_RFMAN:
        case P::ePDP_DH: return kEnchantPower;
        case P::ePDP_2STBASE: return kEnchantContact;
        case P::ePDP_SSMAN:
        case P::ePDP_CFMAN: return kEnchantSpeed;
        default: return kEnchantBalanced;
    }
}

// A repertoire: the fastball (four-seam, or two-seam for a sidearm or underarm pitcher) and two or
// three other pitches, values on the stat scale.
void GivePitches(Card& card, SystemRandom& rng, int level) {
    const bool lowSlot = card.pitcherHand != PITCHER_HAND::ePH_RP_OVER && card.pitcherHand != PITCHER_HAND::ePH_LP_OVER;
    const B fastball = lowSlot ? B::ePB_PITCH_2FB : B::ePB_PITCH_4FB;
    std::vector<B> others = {B::ePB_PITCH_SLD, B::ePB_PITCH_CRV, B::ePB_PITCH_CHU, B::ePB_PITCH_FRK,
                             B::ePB_PITCH_CUT, B::ePB_PITCH_SNK};
    if (lowSlot) others.push_back(B::ePB_PITCH_4FB);
    const int count = 2 + rng.Next(2);
    std::vector<B> held = {fastball};
    while (static_cast<int>(held.size()) < 1 + count) {
        const B pick = others[static_cast<std::size_t>(rng.Next(static_cast<int>(others.size())))];
        if (std::find(held.begin(), held.end(), pick) == held.end()) held.push_back(pick);
    }
    for (B slot : held) {
        const std::size_t i = static_cast<std::size_t>(slot);
        card.pitch[i] = BallTypeID(slot);
        card.value[i] = Clamp(level + rng.Next(-10, 11) + (slot == fastball ? 4 : 0), 45, 99);
    }
}

Card MakeWorldCard(int team, int slot, int k, SystemRandom& rng) {
    const WorldTeamInfo& info = WorldTeam(team);
    Card card;
    card.id = WorldCardID(team, slot);
    card.name = PlayerName(info.region, rng);
    card.team = team;
    card.slot = slot;
    card.grade = CardGrade(team, slot);
    card.position = SlotPosition(slot);
    card.role = SlotRole(slot);
    card.backNo = kBackNumbers[static_cast<std::size_t>(slot - 1)];
    card.skin = SkinOf(info.region, rng);
    const int level = info.strength + 2 * card.grade - 6;
    auto stat = [&](int offset) { return Clamp(level + offset + rng.Next(-6, 7), 55, 99); };
    if (card.IsPitcher()) {
        card.pitcherHand = PitcherHandOf(k);
        card.hand = PitcherPlayerHand(card.pitcherHand, k);
        card.stats = {Clamp(50 + rng.Next(12), 40, 70), Clamp(50 + rng.Next(12), 40, 70), stat(-10), stat(-4),
                      stat(-2), stat(2), stat(0), stat(card.role == PLAYER_SUB_POSITION::ePSP_CPITCHER ? 6 : 2)};
        card.enchant = card.role == PLAYER_SUB_POSITION::ePSP_SPITCHER   ? kEnchantControl
                       : card.role == PLAYER_SUB_POSITION::ePSP_RPITCHER ? kEnchantFastball
                                                                         : kEnchantBreaking;
        GivePitches(card, rng, level);
    } else {
        card.hand = BatterHand(card.position, k);
        const std::array<int, 5> profile = BatterProfile(card.position);
        for (std::size_t i = 0; i < 5; ++i) card.stats[i] = stat(profile[i]);
        card.stats[5] = Clamp(50 + rng.Next(10), 40, 65);  // control
        card.stats[6] = stat(0);                            // mental
        card.stats[7] = Clamp(50 + rng.Next(10), 40, 65);  // pace
        card.enchant = BatterEnchant(card.position);
    }
    return card;
}

struct AllCards {
    std::vector<Card> world;     // team by team, slot order
    std::vector<Card> aces;      // AceCardID(team)
    std::vector<Card> starters;  // StarterCardID(1 .. 12)
    std::vector<Card> created;   // kCreateTeamAceCardID
    std::vector<Card> bullpen;   // StarterCardID(kStarterCount + 1 .. kStarterCount + kBullpenSize)
};

const AllCards& Cards() {
    static const AllCards cards = [] {
        AllCards all;
        SystemRandom rng = SampleTableSet::Rng(kSeed);
        for (int team = 1; team <= kWorldTeamCount; ++team) {
            int batters = 0, pitchers = 0;
            for (int slot = 1; slot <= kRosterSize; ++slot) {
                const bool pitcher = SlotPosition(slot) == P::ePDP_PITCHER;
                all.world.push_back(MakeWorldCard(team, slot, pitcher ? pitchers++ : batters++, rng));
            }
            Card ace = all.world[static_cast<std::size_t>((team - 1) * kRosterSize + AceSlot(team) - 1)];
            ace.id = AceCardID(team);
            ace.grade = 5;
            for (int& s : ace.stats) s = Clamp(s + 6, 40, 99);
            for (std::size_t i = 0; i < ace.value.size(); ++i)
                if (ace.pitch[i] > 0) ace.value[i] = Clamp(ace.value[i] + 6, 45, 99);
            all.aces.push_back(ace);
        }
        // The starters: the line-up of a new team, which is also the computer side of a match
        // against the AI (always played at level 1). Starter n is a player of his own (name, look)
        // in the place of slot n of the first world team's line-up, the sample user's team: he has
        // that player's hands, repertoire and values with the growth of the user's card level
        // folded in, so that the computer side at level 1 plays at the user's strength.
        for (int n = 1; n <= kStarterCount; ++n) {
            const int slot = n <= 9 ? n : 18 + (n - 9);
            const Card drawn = MakeWorldCard(1, slot, n <= 9 ? n - 1 : n - 10, rng);
            const Card& user = all.world[static_cast<std::size_t>(slot - 1)];
            Card card = user;
            card.id = StarterCardID(n);
            card.name = drawn.name;
            card.skin = drawn.skin;
            card.team = 0;
            card.grade = 1;
            const int gained = CardLevel(1, slot) - 1;
            const std::array<int, 14>& growth = GrowthOf(user.enchant).data;
            if (card.IsPitcher()) {
                card.stats[5] += gained * growth[5];
                for (std::size_t i = 0; i < card.value.size(); ++i)
                    if (card.pitch[i] > 0) card.value[i] += gained * growth[6 + i];
            } else {
                for (std::size_t i = 0; i < 5; ++i) card.stats[i] += gained * growth[i];
            }
            all.starters.push_back(card);
        }
        // The create-team ace: the third starting pitcher's hands and values under a name and look
        // of his own (drawn last, so the cards before keep their draws).
        Card created = all.starters.back();
        const Card drawn = MakeWorldCard(1, 21, 2, rng);
        created.id = kCreateTeamAceCardID;
        created.name = drawn.name;
        created.skin = drawn.skin;
        all.created.push_back(created);
        // The new team's bullpen: players of their own in the places of the first world team's
        // relief pitchers (roster slots 22 to 29), who join the user's team at level 1, so they keep
        // those players' values as they are (drawn after the cards above, which keep their draws).
        for (int k = 0; k < kBullpenSize; ++k) {
            const int slot = kFirstBullpenSlot + k;
            const Card drawn = MakeWorldCard(1, slot, 3 + k, rng);
            Card card = all.world[static_cast<std::size_t>(slot - 1)];
            card.id = StarterCardID(kStarterCount + 1 + k);
            card.name = drawn.name;
            card.skin = drawn.skin;
            card.team = 0;
            card.grade = 1;
            all.bullpen.push_back(card);
        }
        return all;
    }();
    return cards;
}

template <class Fn>
void ForEachCard(Fn&& fn) {
    for (const Card& card : Cards().world) fn(card);
    for (const Card& card : Cards().aces) fn(card);
    for (const Card& card : Cards().starters) fn(card);
    for (const Card& card : Cards().created) fn(card);
    for (const Card& card : Cards().bullpen) fn(card);
}

// ---- card tables ----

void CardBaseRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPlayerBaseTBL");
    ForEachCard([&](const Card& c) {
        t.Row(c.id, c.name, static_cast<std::uint8_t>(c.team), static_cast<std::uint8_t>(c.grade), c.position,
              c.stats[0], c.stats[1], c.stats[2], c.stats[3], c.stats[4], c.stats[5], c.stats[6], c.stats[7],
              c.enchant, static_cast<std::uint8_t>(c.backNo), c.hand, c.pitcherHand);
    });
}

void CardLookRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPlayerLookTBL");
    SystemRandom rng = SampleTableSet::Rng(kSeed + 1);
    using E = EQUIP_ITEM_TYPE;
    ForEachCard([&](const Card& c) {
        const int beard = rng.Next(100) < 60 ? 0 : 1 + rng.Next(kBeardCount - 1);
        const std::uint32_t armband = rng.Next(100) < 30 ? PlayerEquipItemID(E::E_ARMBAND, 1 + rng.Next(kArmbandCount)) : 0;
        const std::uint32_t goggles = rng.Next(100) < 15 ? PlayerEquipItemID(E::E_ACCESSORY, 1 + rng.Next(kAccessoryCount)) : 0;
        // One draw per statement, in the order the committed table was drawn: the order of the
        // arguments of one call is left to the compiler.
        const int glove = 1 + rng.Next(kGloveCount);
        const int attackGlove = 1 + rng.Next(kAttackGloveCount);
        const int bat = 1 + rng.Next(kBatCount);
        const int battingForm = rng.Next(3);
        const int shortPants = rng.Next(100) < 10 ? 1 : 0;
        const int undershirts = rng.Next(2);
        const int fat = 10 + rng.Next(61);
        const int height = 1720 + rng.Next(231);
        const int hair = rng.Next(kHairCount);
        const int face = rng.Next(kFaceCount);
        t.Row(c.id, static_cast<std::uint8_t>(c.skin), static_cast<std::uint8_t>(face), static_cast<std::uint8_t>(hair),
              static_cast<std::uint8_t>(beard), height, static_cast<std::uint8_t>(fat),
              static_cast<std::uint8_t>(undershirts), static_cast<std::uint8_t>(shortPants),
              static_cast<std::uint8_t>(battingForm),
              PlayerEquipItemID(E::E_BAT, bat), PlayerEquipItemID(E::E_ATK_GLOVE, attackGlove), armband,
              PlayerEquipItemID(E::E_GLOVE, glove), goggles);
    });
}

// A repertoire row (both repertoire tables): id, then pitch and value per slot.
std::vector<std::string> RepertoireRow(const Card& c) {
    std::vector<std::string> fields = {std::to_string(c.id)};
    for (std::size_t i = 0; i < c.pitch.size(); ++i) {
        fields.push_back(std::to_string(c.pitch[i]));
        fields.push_back(std::to_string(c.value[i]));
    }
    return fields;
}

void PitchingStyleRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPitchingStyleTBL");
    ForEachCard([&](const Card& c) {
        if (c.IsPitcher()) t.RowOf(RepertoireRow(c));
    });
}

void EnchantRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPlayerEnchantTBL");
    for (const Growth& g : Growths()) {
        std::vector<std::string> fields = {std::to_string(g.type), std::to_string(EnchantStrID(g.type))};
        for (int v : g.data) fields.push_back(std::to_string(v));
        t.RowOf(fields);
        LobbyString(out, EnchantStrID(g.type), g.name);
    }
}

// Upgrades from level 1 to 39 (the top level is 40): cards and gold by grade.
void UpgradeRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPlayerUpgradeTBL");
    for (int level = 1; level <= 39; ++level) {
        std::vector<std::string> fields = {std::to_string(level)};
        for (int grade = 1; grade <= 5; ++grade) {
            fields.push_back(std::to_string(1 + level / 10));
            fields.push_back(std::to_string(200 * level * grade));
        }
        t.RowOf(fields);
    }
}

// Position change offers: the target position, three growth types and the starter card of that
// position each offer turns the player into.
void ChangePositionRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPlayerPositionTBL");
    std::uint32_t id = 0;
    auto starterOf = [](P position) {
        if (position == P::ePDP_PITCHER) return StarterCardID(10);
        for (int n = 1; n <= 9; ++n)
            if (kLineUpPositions[static_cast<std::size_t>(n - 1)] == position) return StarterCardID(n);
        return StarterCardID(1);
    };
    for (int p = 0; p <= 9; ++p) {
        const P position = static_cast<P>(p);
        const std::uint32_t card = starterOf(position);
        const std::array<std::uint8_t, 3> types = position == P::ePDP_PITCHER
                                                      ? std::array<std::uint8_t, 3>{kEnchantControl, kEnchantFastball, kEnchantBreaking}
                                                      : std::array<std::uint8_t, 3>{kEnchantContact, kEnchantPower, BatterEnchant(position)};
        std::vector<std::string> fields = {std::to_string(++id), std::to_string(p)};
        for (int i = 0; i < 6; ++i) {
            fields.push_back(std::to_string(i < 3 ? types[static_cast<std::size_t>(i)] : 0));
            fields.push_back(std::to_string(i < 3 ? card : 0));
        }
        t.RowOf(fields);
    }
}

// Overall weights of the batter positions (designated hitter and the eight fielders).
void PositionValueRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/NMPositionValueTBL");
    struct Weights {
        P position;
        std::array<int, 5> w;  // contact, power, speed, defence, throw
    };
    const Weights rows[] = {{P::ePDP_DH, {5, 5, 1, 0, 0}},      {P::ePDP_CATCHER, {3, 2, 1, 5, 4}},
                            {P::ePDP_1STBASE, {4, 5, 1, 2, 1}}, {P::ePDP_2STBASE, {4, 2, 3, 4, 2}},
                            {P::ePDP_3STBASE, {3, 4, 1, 3, 4}}, {P::ePDP_SSMAN, {3, 2, 3, 5, 4}},
                            {P::ePDP_LFMAN, {4, 4, 2, 2, 2}},   {P::ePDP_CFMAN, {4, 2, 4, 4, 3}},
                            {P::ePDP_RFMAN, {4, 4, 2, 2, 4}}};
    for (const Weights& r : rows) {
        int total = 0;
        for (int w : r.w) total += w;
        t.Row(static_cast<std::uint8_t>(r.position), static_cast<std::uint8_t>(r.w[0]), static_cast<std::uint8_t>(r.w[1]),
              static_cast<std::uint8_t>(r.w[2]), static_cast<std::uint8_t>(r.w[3]), static_cast<std::uint8_t>(r.w[4]),
              static_cast<std::uint8_t>(total));
    }
}

// ---- world player tables ----

// The position values of a player per PLAYER_POSITION slot (C, 1B, 2B, 3B, SS, LF, CF, RF, SP, RP, CP).
std::array<int, 11> PositionValues(const Card& c) {
    std::array<int, 11> v{};
    if (c.IsPitcher()) {
        const int own = c.role == PLAYER_SUB_POSITION::ePSP_SPITCHER ? 8 : c.role == PLAYER_SUB_POSITION::ePSP_RPITCHER ? 9 : 10;
        for (int i = 8; i <= 10; ++i) v[static_cast<std::size_t>(i)] = i == own ? 100 : 70;
        return v;
    }
    for (int i = 0; i < 8; ++i) v[static_cast<std::size_t>(i)] = 30;
    auto set = [&](P position, int value) {
        if (position == P::ePDP_DH) return;
        const int slot = static_cast<int>(position) - 2;  // catcher 2 -> slot 0
        v[static_cast<std::size_t>(slot)] = std::max(v[static_cast<std::size_t>(slot)], value);
    };
    switch (c.position) {
        case P::ePDP_2STBASE: set(P::ePDP_SSMAN, 75); set(P::ePDP_3STBASE, 65); break;
        case P::ePDP_SSMAN: set(P::ePDP_2STBASE, 80); set(P::ePDP_3STBASE, 75); break;
        case P::ePDP_3STBASE: set(P::ePDP_1STBASE, 70); set(P::ePDP_SSMAN, 60); break;
        case P::ePDP_1STBASE: set(P::ePDP_LFMAN, 55); break;
        case P::ePDP_LFMAN: set(P::ePDP_RFMAN, 75); set(P::ePDP_CFMAN, 60); break;
        case P::ePDP_CFMAN: set(P::ePDP_LFMAN, 85); set(P::ePDP_RFMAN, 85); break;
        case P::ePDP_RFMAN: set(P::ePDP_LFMAN, 80); set(P::ePDP_CFMAN, 60); break;
        case P::ePDP_DH: set(P::ePDP_1STBASE, 55); set(P::ePDP_LFMAN, 50); break;
        default: break;
    }
    set(c.position, 100);
    return v;
}

void WorldPlayerRows(SampleTableSet& out) {
    SampleTable& base = out.Table("TBL/SIPlayerBaseTBL");
    SampleTable& pitches = out.Table("TBL/SIPlayerPCPitcherTBL");
    SampleTable& positions = out.Table("TBL/SIPlayerPositionTBL");
    SampleTable& report = out.Table("TBL/SIPlayerRPPitcherTBL");
    for (const Card& c : Cards().world) {
        const WorldTeamInfo& team = WorldTeam(c.team);
        const auto& s = c.stats;
        // PLAYER_STAT_TYPE order: stamina, recovery, defence, throw, speed, mental, contact against
        // left and right, power, four-seam, control, pitch speed.
        const int contactL = Clamp(s[0] + (c.hand == PLAYER_HAND::ePH_RTLH || c.hand == PLAYER_HAND::ePH_LTLH ? -4 : 2), 40, 99);
        const int contactR = Clamp(s[0] + (c.hand == PLAYER_HAND::ePH_RTLH || c.hand == PLAYER_HAND::ePH_LTLH ? 2 : -2), 40, 99);
        const int stamina = c.IsPitcher() ? (c.role == PLAYER_SUB_POSITION::ePSP_SPITCHER ? 90 : 65) : 80;
        const int fourSeam = c.pitch[0] > 0 ? c.value[0] : 0;
        const int maxKind = std::min(7, c.grade + 2);  // the file counts kinds from 1 (1 = F grade)
        base.Row(c.id, c.name, static_cast<std::uint16_t>(team.year + c.slot % 20), static_cast<std::uint16_t>(c.team),
                 static_cast<std::uint8_t>(c.backNo), c.position, c.role, c.hand, c.pitcherHand, maxKind, stamina, 70,
                 s[3], s[4], s[2], s[6], contactL, contactR, s[1], fourSeam, s[5], s[7], 5000000 + c.id, c.id, c.id,
                 c.IsPitcher() ? c.id : 0u);
        const std::array<int, 11> values = PositionValues(c);
        std::vector<std::string> fields = {std::to_string(c.id)};
        for (int v : values) fields.push_back(std::to_string(v));
        positions.RowOf(fields);
        if (c.IsPitcher()) {
            pitches.RowOf(RepertoireRow(c));
            std::vector<std::string> rp = {std::to_string(c.id)};
            for (std::size_t i = 0; i < c.value.size(); ++i) rp.push_back(std::to_string(c.pitch[i] > 0 ? c.value[i] : 0));
            report.RowOf(rp);
        }
    }
}

// The pitches open to each arm slot, in PITCHER_HAND order (over, side, under; right, then left).
void ArsenalRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIPitchingArsenalTBL");
    const std::array<B, 8> over = {B::ePB_PITCH_4FB, B::ePB_PITCH_CUT, B::ePB_PITCH_SLD, B::ePB_PITCH_CRV,
                                   B::ePB_PITCH_FRK, B::ePB_PITCH_2FB, B::ePB_PITCH_CHU, B::ePB_PITCH_SNK};
    const std::array<B, 6> side = {B::ePB_PITCH_2FB, B::ePB_PITCH_4FB, B::ePB_PITCH_SLD, B::ePB_PITCH_SNK,
                                   B::ePB_PITCH_CHU, B::ePB_PITCH_CUT};
    const std::array<B, 5> under = {B::ePB_PITCH_2FB, B::ePB_PITCH_SNK, B::ePB_PITCH_CRV, B::ePB_PITCH_CHU,
                                    B::ePB_PITCH_4FB};
    for (int hand = 0; hand < static_cast<int>(PITCHER_HAND::ePH_MAX); ++hand) {
        std::vector<std::string> fields = {std::to_string(hand + 1), std::to_string(hand)};
        std::vector<B> list;
        switch (hand % 3) {
            case 0: list.assign(over.begin(), over.end()); break;
            case 1: list.assign(side.begin(), side.end()); break;
            default: list.assign(under.begin(), under.end()); break;
        }
        for (std::size_t i = 0; i < 8; ++i) fields.push_back(std::to_string(i < list.size() ? BallTypeID(list[i]) : 0));
        t.RowOf(fields);
    }
}

// ---- growth tables ----

void LevelRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIPlayerLevelUpTBL");
    for (int level = 0; level <= 40; ++level) {
        const int exp = 100 + 60 * level + 8 * level * level;
        t.Row(static_cast<std::uint8_t>(level), exp, exp / 20, exp / 8, 3 + level / 5, exp / 25, exp / 10, 3 + level / 5);
    }
}

// Grades 1 to 7: the experience that leaves the grade, costs, level cap, stat bonus, skill points
// and the operation cards a grade-up takes.
void GradeRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIPlayerGradeUPTBL");
    for (int grade = 1; grade <= 7; ++grade) {
        const std::uint32_t card = kOperationCardItemBase + 1;
        t.Row(static_cast<std::uint8_t>(grade), 1000u * static_cast<std::uint32_t>(grade * grade), 500u * grade,
              1500u * grade, 5000u * grade, 10u + 5u * static_cast<std::uint32_t>(grade - 1),
              static_cast<std::uint8_t>(grade - 1), static_cast<std::uint8_t>(grade), card,
              static_cast<std::uint32_t>(grade), grade >= 5 ? kGoldItemID : 0u,
              grade >= 5 ? 10000u * static_cast<std::uint32_t>(grade) : 0u, 0u, 0u);
    }
}

// Nine skills, one per learnable category, each in three levels: a condition set, an effect set
// and the skill row, with the names in every language.
void SkillRows(SampleTableSet& out) {
    using C = SKILL_CONDITION_TYPE;
    using T = SKILL_TARGET_TYPE;
    using F = SKILL_EFFECT_TYPE;
    struct Skill {
        int category;
        SKILL_CHECK_TIMING_TYPE timing;
        C condition;
        int conditionValue;
        T target;
        F effect;
        VALUE_UP_TYPE kind;
        int step;           // the effect grows by this per level
        int subCategory;    // for position skills: DEF_POSITION - 1
        Texts6 name, condText, desc;
    };
    const Skill skills[] = {
        {1, SKILL_CHECK_TIMING_TYPE::E_DEFAULT, C::E_RUNNER_COUNT, 2, T::E_MINE, F::E_CONTACTL, VALUE_UP_TYPE::E_DEFAULT, 2, 0,
         {"찬스 메이커", "Clutch Hitter", "チャンスメーカー", "Bateador oportuno", "关键打者", "關鍵打者"},
         {"주자 2명 이상", "Two or more runners", "走者2人以上", "Dos o más corredores", "两名以上跑者", "兩名以上跑者"},
         {"득점권에서 컨택이 오른다", "Contact rises with runners on", "得点圏でミートが上がる", "Más contacto con corredores", "得分圈击球提升", "得分圈擊球提升"}},
        {2, SKILL_CHECK_TIMING_TYPE::E_DEFAULT, C::E_STRIKE_COUNT, 2, T::E_MINE, F::E_POWER, VALUE_UP_TYPE::E_PERCENT, 3, 0,
         {"투스트라이크 강타", "Two-Strike Slugger", "追い込まれ強打", "Poder con dos strikes", "两好球强打", "兩好球強打"},
         {"투스트라이크", "Two strikes", "ツーストライク", "Dos strikes", "两好球", "兩好球"},
         {"투스트라이크에서 파워가 오른다", "Power rises with two strikes", "追い込まれてパワーが上がる", "Más poder con dos strikes", "两好球力量提升", "兩好球力量提升"}},
        {3, SKILL_CHECK_TIMING_TYPE::E_AFTERHIT, C::E_IS_RUNNER, 1, T::E_MINE, F::E_SPEED, VALUE_UP_TYPE::E_DEFAULT, 2, 0,
         {"질주 본능", "Base Burner", "韋駄天", "Corredor veloz", "疾风跑者", "疾風跑者"},
         {"주자일 때", "On base", "走者のとき", "En base", "在垒上时", "在壘上時"},
         {"주자일 때 주력이 오른다", "Speed rises on the bases", "走者のとき走力が上がる", "Más velocidad en base", "跑垒速度提升", "跑壘速度提升"}},
        {4, SKILL_CHECK_TIMING_TYPE::E_DEFAULT, C::E_DEF_POSITION, 6, T::E_MINE, F::E_DEFENCE, VALUE_UP_TYPE::E_DEFAULT, 2, 5,
         {"철벽 유격수", "Iron Shortstop", "鉄壁遊撃手", "Campocorto de hierro", "铁壁游击手", "鐵壁游擊手"},
         {"유격수로 출전", "Playing shortstop", "遊撃手で出場", "Jugando de campocorto", "担任游击手", "擔任游擊手"},
         {"유격수 수비가 오른다", "Defense rises at shortstop", "遊撃手の守備が上がる", "Mejor defensa en campocorto", "游击防守提升", "游擊防守提升"}},
        {5, SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING, C::E_BALL_COUNT, 3, T::E_MINE, F::E_CONTROL, VALUE_UP_TYPE::E_DEFAULT, 2, 0,
         {"위기 관리", "Escape Artist", "ピンチ脱出", "Escapista", "危机处理", "危機處理"},
         {"쓰리볼", "Three balls", "スリーボール", "Tres bolas", "三坏球", "三壞球"},
         {"쓰리볼에서 제구가 오른다", "Control rises at three balls", "スリーボールで制球が上がる", "Más control con tres bolas", "三坏球控球提升", "三壞球控球提升"}},
        {6, SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING, C::E_OUT_COUNT, 2, T::E_MINE, F::E_BALLSPEED, VALUE_UP_TYPE::E_DEFAULT, 1, 0,
         {"마무리 본능", "Closer Instinct", "クローザー魂", "Instinto de cerrador", "终结者本能", "終結者本能"},
         {"투아웃", "Two outs", "ツーアウト", "Dos outs", "两出局", "兩出局"},
         {"투아웃에서 구속이 오른다", "Ball speed rises with two outs", "ツーアウトで球速が上がる", "Más velocidad con dos outs", "两出局球速提升", "兩出局球速提升"}},
        {7, SKILL_CHECK_TIMING_TYPE::E_DEFAULT, C::E_WINNING_SCORE, 1, T::E_MINE, F::E_STAMINA, VALUE_UP_TYPE::E_PERCENT, 5, 0,
         {"이닝 이터", "Innings Eater", "イニングイーター", "Comedor de entradas", "局数吞噬者", "局數吞噬者"},
         {"앞서고 있을 때", "While leading", "リードしているとき", "Con ventaja", "领先时", "領先時"},
         {"앞설 때 체력이 덜 준다", "Stamina holds while leading", "リード時にスタミナが持つ", "Resistencia con ventaja", "领先时体力持久", "領先時體力持久"}},
        {8, SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING, C::E_RUNNER_COUNT, 1, T::E_DEFENDER_ALL, F::E_DEFENCE, VALUE_UP_TYPE::E_DEFAULT, 1, 0,
         {"내야 리더", "Field General", "守備の要", "General de campo", "防守核心", "防守核心"},
         {"주자가 있을 때", "With runners on", "走者がいるとき", "Con corredores", "有跑者时", "有跑者時"},
         {"수비 전원의 수비가 오른다", "Defense of every fielder rises", "野手全員の守備が上がる", "Mejora la defensa de todos", "全体防守提升", "全體防守提升"}},
        {9, SKILL_CHECK_TIMING_TYPE::E_DEFAULT, C::E_BATTING_ORDER, 4, T::E_MINE, F::E_BATTERALL, VALUE_UP_TYPE::E_DEFAULT, 1, 0,
         {"4번 타자", "Cleanup Hitter", "四番打者", "Cuarto bate", "第四棒", "第四棒"},
         {"4번 타순", "Batting fourth", "四番打順", "Cuarto en el orden", "第四棒次", "第四棒次"},
         {"4번 타순에서 타격 전체가 오른다", "All batting rises batting fourth", "四番で打撃全体が上がる", "Todo el bateo mejora de cuarto", "第四棒打击全面提升", "第四棒打擊全面提升"}},
    };
    SampleTable& conditions = out.Table("TBL/SIPlayerAbilityTBL");
    SampleTable& effects = out.Table("TBL/SIPlayerAbilityEffectTBL");
    SampleTable& learn = out.Table("TBL/SIAbilityGetTBL");
    for (const Skill& s : skills) {
        for (int level = 1; level <= kSkillLevels; ++level) {
            conditions.Row(SkillConditionID(s.category, level), static_cast<std::uint8_t>(s.timing),
                           static_cast<std::uint8_t>(s.condition), s.conditionValue, 0, 0, 0, 0);
            effects.Row(SkillEffectID(s.category, level), static_cast<std::uint8_t>(s.target),
                        static_cast<std::uint8_t>(s.effect), static_cast<std::uint8_t>(s.kind), s.step * level, 0, 0, 0,
                        0, 0, 0);
            const std::uint32_t next = level < kSkillLevels ? SkillID(s.category, level + 1) : 0u;
            learn.Row(SkillID(s.category, level), static_cast<std::uint8_t>(s.category),
                      static_cast<std::uint8_t>(s.subCategory), static_cast<std::uint8_t>(s.category),
                      static_cast<std::uint8_t>(level), SkillNameStrID(s.category), SkillConditionStrID(s.category),
                      SkillDescStrID(s.category), static_cast<std::uint8_t>(level), kOperationCardItemBase + 1,
                      static_cast<std::uint32_t>(level - 1), next, SkillConditionID(s.category, level),
                      SkillEffectID(s.category, level));
        }
        LobbyString(out, SkillNameStrID(s.category), s.name);
        LobbyString(out, SkillConditionStrID(s.category), s.condText);
        LobbyString(out, SkillDescStrID(s.category), s.desc);
    }
}

// The random grades the daily shop draws (ids of SampleLobbyIds.h): player cards grades 1 to 5,
// packages and equipment grades 1 to 3.
void RandomGradeRows(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIRandomGradeGetTBL");
    t.Row(lobby::kRandomGradeDailyPlayer, 45, 30, 15, 7, 3, 0, 0, 0, 0, 0);
    t.Row(lobby::kRandomGradeDailyPackage, 60, 30, 10, 0, 0, 0, 0, 0, 0, 0);
    t.Row(lobby::kRandomGradeDailyEquip, 55, 35, 10, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

BALLPARK_SAMPLE_TABLES(PlayerTables) {
    CardBaseRows(out);
    CardLookRows(out);
    PitchingStyleRows(out);
    EnchantRows(out);
    UpgradeRows(out);
    ChangePositionRows(out);
    PositionValueRows(out);
    WorldPlayerRows(out);
    ArsenalRows(out);
    LevelRows(out);
    GradeRows(out);
    SkillRows(out);
    RandomGradeRows(out);
}

}  // namespace ballpark::sampledata
