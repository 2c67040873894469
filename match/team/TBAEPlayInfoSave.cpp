/*
 * Copies the situation of a live match into fixed-size arrays and moves those arrays to and from a
 * stream, a file or text. BuildSaveData clears the snapshot, fills the shared arrays and then lets
 * a TBAETeamSave collect each team's part. Writing and reading walk through the same arrays in the
 * same order, with the home team first, and nothing in the data marks where an array begins. A
 * change to one direction therefore has to be made in the other as well. Loading goes through a
 * temporary that replaces the object only after its header and values pass.
 */
#include "match/team/TBAEPlayInfoSave.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

namespace {

// Together with the int32 zero written before it, this makes up the seven bytes of kHeaderSize.
constexpr uint8_t kMagic[3] = {0x5A, 0x52, 0x58};  // "ZRX"

// No count is written; the length comes from the array's type. Resizing an array therefore moves
// everything behind it and makes stored snapshots unreadable.
template <std::size_t N>
void WriteAll(BinaryWriter& bw, const std::array<int32_t, N>& values) {
    for (int32_t v : values) bw.WriteInt32(v);
}

template <std::size_t N>
void ReadAll(BinaryReader& br, std::array<int32_t, N>& values) {
    for (int32_t& v : values) v = br.ReadInt32();
}

// One line of the text form: the values in decimal, separated by "ㆍ", and the line end.
template <class T, std::size_t N>
void BuildString(std::string& writer, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        // These are the UTF-8 bytes of the separator. It goes between values only, so {1, 0, 2}
        // has two separators and none at the end.
        if (i > 0) writer += "\xE3\x86\x8D";
        writer += std::to_string(values[i]);
    }
    writer += '\n';
}

// Zero stands for nobody: no player, or a player without a card.
int32_t CardId(const TBAEPlayer* player) {
    const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
    return card ? static_cast<int32_t>(card->TBL_CARD_ID()) : 0;
}

// Builds the reason CheckValues returns, for example "the out count 4 is out of range".
std::string OutOfRange(const char* what, int32_t value) {
    return std::string(what) + " " + std::to_string(value) + " is out of range";
}

}  // namespace

// ---- team part

void TBAETeamSave::BuildInfo(const TBAEPlayInfo& tplayInfo, const TBAETeam& team) {
    BuildScoreInfo(tplayInfo.CURR_INNING(), team);
    BuildLineUpInfo(team);
    BuildChangedSubPlayerInfo(team);
    BuildPitcherInningInfo(const_cast<TBAETeam&>(team));
}

void TBAETeamSave::BuildScoreInfo(int32_t cInning, const TBAETeam& team) {
    m_ScoreInfo.fill(0);
    const TBDTeam* data = team.TEAM_DATA();
    if (!data) return;
    // Counter 17 gives index 8, so nine innings are copied and the rest stay 0. The limit keeps a
    // long match inside the array: counter 30 would give 15 and is cut to 11.
    const int32_t last = std::min(cInning / 2, kInnings - 1);
    for (int32_t i = 0; i <= last; ++i) m_ScoreInfo[static_cast<std::size_t>(i)] = data->GetInningScore(i);
}

void TBAETeamSave::BuildLineUpInfo(const TBAETeam& team) {
    for (int i = 0; i < kLineUp; ++i) {
        // The places after the batting line-up hold the current pitcher, who is reached through
        // the team and not through a batting place.
        const TBAEPlayer* player = i < TBAETeam::kLineupCount ? team.GetBatterLineup(i) : team.CURR_PITCHER();
        const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
        const std::size_t k = static_cast<std::size_t>(i);
        // The three arrays are read side by side: the same index is the same player. An empty
        // place is 0 in all of them.
        m_LineUpInfo[k] = card ? static_cast<int32_t>(card->TBL_CARD_ID()) : 0;
        m_PositionInfo[k] = card ? static_cast<int32_t>(card->DEFENSE_POSITION()) : 0;
        m_BattingInfo[k] = card ? card->BATTING_ORDER() : 0;
    }
}

void TBAETeamSave::BuildChangedSubPlayerInfo(const TBAETeam& team) {
    const std::vector<uint32_t>& subs = team.GetChangedSubPlayerList();
    // Checked before the array is touched, so a list that is too long leaves the old values in
    // place and is never cut short silently.
    if (subs.size() > static_cast<std::size_t>(kSubstitutes))
        throw std::length_error("TBAETeamSave: " + std::to_string(subs.size()) +
                                " substitutes do not fit the snapshot's " + std::to_string(kSubstitutes));
    m_ChangedSubPlayerInfo.fill(0);
    for (std::size_t i = 0; i < subs.size(); ++i) m_ChangedSubPlayerInfo[i] = static_cast<int32_t>(subs[i]);
}

void TBAETeamSave::BuildPitcherInningInfo(TBAETeam& team) {
    const TBAEPlayer* pitcher = team.CURR_PITCHER();
    const PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    m_PitcherInningInfo = {card ? static_cast<int32_t>(card->TBL_CARD_ID()) : 0,
                           card ? card->PITCHER_START_INNING() : 0, card ? card->PITCHER_END_INNING() : 0};
    const PlayerCard& prev = team.PREV_CHANGE_PLAYER();
    // The player changed last need not be a pitcher. If he is not, the entry is zeroed so that a
    // fielder's or batter's card is not taken for the previous pitcher.
    if (prev.IsMainPitcher())
        m_PrevPitcherInningInfo = {static_cast<int32_t>(prev.TBL_CARD_ID()), prev.PITCHER_START_INNING(),
                                   prev.PITCHER_END_INNING()};
    else
        m_PrevPitcherInningInfo.fill(0);
}

// This order is the stored format. The arrays hold 12 + 10 + 10 + 10 + 11 + 3 + 3 = 59 values,
// which at four bytes each make the 236 bytes of a team part.
void TBAETeamSave::SaveDataBinary(BinaryWriter& bw) const {
    WriteAll(bw, m_ScoreInfo);
    WriteAll(bw, m_LineUpInfo);
    WriteAll(bw, m_PositionInfo);
    WriteAll(bw, m_BattingInfo);
    WriteAll(bw, m_ChangedSubPlayerInfo);
    WriteAll(bw, m_PitcherInningInfo);
    WriteAll(bw, m_PrevPitcherInningInfo);
}

// Must mirror SaveDataBinary array for array. A read that fails midway leaves this part half
// filled, which is why LoadBinary works on a temporary.
void TBAETeamSave::LoadDataBinary(BinaryReader& br) {
    ReadAll(br, m_ScoreInfo);
    ReadAll(br, m_LineUpInfo);
    ReadAll(br, m_PositionInfo);
    ReadAll(br, m_BattingInfo);
    ReadAll(br, m_ChangedSubPlayerInfo);
    ReadAll(br, m_PitcherInningInfo);
    ReadAll(br, m_PrevPitcherInningInfo);
}

void TBAETeamSave::SaveDataTxt(std::string& writer) const {
    BuildString(writer, m_ScoreInfo);
    BuildString(writer, m_LineUpInfo);
    BuildString(writer, m_PositionInfo);
    BuildString(writer, m_BattingInfo);
    BuildString(writer, m_ChangedSubPlayerInfo);
    BuildString(writer, m_PitcherInningInfo);
    BuildString(writer, m_PrevPitcherInningInfo);
}

void TBAETeamSave::Clear() { *this = TBAETeamSave(); }

// ---- the snapshot

void TBAEPlayInfoSave::BuildSaveData(const TBAEPlayInfo& tplayInfo) {
    // Comes first because BuildBaseInfo uses both teams without a test, and before Clear so that a
    // refused play state leaves the earlier snapshot intact.
    if (!tplayInfo.AWAY_TEAM() || !tplayInfo.HOME_TEAM())
        throw std::invalid_argument("TBAEPlayInfoSave::BuildSaveData: the play state has no teams");
    // The builders below skip what they cannot find, such as a pitcher without a card. Without
    // this step the values of the previous snapshot would remain there.
    Clear();
    BuildBaseInfo(tplayInfo);
    BuildPitcherInfo(tplayInfo);
    BuildBatterInfo(tplayInfo);
    BuildDefenceInfo(tplayInfo);
    m_TeamInfo[1].BuildInfo(tplayInfo, *tplayInfo.HOME_TEAM());
    m_TeamInfo[0].BuildInfo(tplayInfo, *tplayInfo.AWAY_TEAM());
}

void TBAEPlayInfoSave::BuildBaseInfo(const TBAEPlayInfo& tplayInfo) {
    using B = SD_BASE_INFO_TYPE;
    const TBAETeam* away = tplayInfo.AWAY_TEAM();
    const TBAETeam* home = tplayInfo.HOME_TEAM();
    SetBaseInfoData(B::E_CUR_INNING, tplayInfo.CURR_INNING());
    SetBaseInfoData(B::E_STRIKE_COUNT, tplayInfo.STRIKE_COUNT());
    SetBaseInfoData(B::E_BALL_COUNT, tplayInfo.BALL_COUNT());
    SetBaseInfoData(B::E_OUT_COUNT, tplayInfo.OUT_COUNT());
    SetBaseInfoData(B::E_ATTACK_TEAM, static_cast<int32_t>(tplayInfo.CURR_ATTACK_TEAM_TYPE()));
    if (const TBAETeam* attack = tplayInfo.ATTACK_TEAM()) {
        // Slot 0 is the batter and 1 to 3 are the runners.
        for (int slot = 0; slot < 4; ++slot) {
            const TBAEPlayer* runner = attack->GetRunner(static_cast<RUNNER_TYPE>(slot));
            const int32_t id = runner ? CardId(runner) : 0;
            // Relies on E_RUNNER0 to E_RUNNER3 being consecutive: slot 2 goes to E_RUNNER2, and
            // its player key to element 11.
            SetBaseInfoData(static_cast<B>(static_cast<int>(B::E_RUNNER0) + slot), id);
            // The key is stored only along with a card id, so the two are present or absent
            // together. A non-zero id also proves that runner is not null.
            m_AllPlayerKey[static_cast<std::size_t>(9 + slot)] = id ? runner->PLAYER_KEY() : 0;
        }
    }
    SetBaseInfoData(B::E_AT_SCORE, away->TOTAL_SCORE());
    SetBaseInfoData(B::E_HT_SCORE, home->TOTAL_SCORE());
    const TBAEPlayer* awayPitcher = away->CURR_PITCHER();
    const TBAEPlayer* homePitcher = home->CURR_PITCHER();
    SetBaseInfoData(B::E_AT_PITCHING_COUNT,
                    awayPitcher && awayPitcher->PLAYER_CARD() ? awayPitcher->PLAYER_CARD()->PITCHING_COUNT() : 0);
    SetBaseInfoData(B::E_HT_PITCHING_COUNT,
                    homePitcher && homePitcher->PLAYER_CARD() ? homePitcher->PLAYER_CARD()->PITCHING_COUNT() : 0);
    SetBaseInfoData(B::E_AT_BATTING_ORDER, away->BATTING_ORDER());
    SetBaseInfoData(B::E_HT_BATTING_ORDER, home->BATTING_ORDER());
}

void TBAEPlayInfoSave::BuildPitcherInfo(const TBAEPlayInfo& tplayInfo) {
    const TBAETeam* defense = tplayInfo.DEFENSE_TEAM();
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    const PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    if (!card) return;
    // Element 0 is the stamina, so the count for pitch p sits at p + 1: pitch 0 in element 1,
    // pitch 7 in element 8.
    m_PitcherInfo[0] = card->GetSaveStrength();
    for (int pitch = 0; pitch < kPitcherInfoCount - 1; ++pitch)
        m_PitcherInfo[static_cast<std::size_t>(pitch + 1)] = card->GetPitchFrequencyCount(pitch);
}

void TBAEPlayInfoSave::BuildBatterInfo(const TBAEPlayInfo& tplayInfo) {
    const TBAETeam* attack = tplayInfo.ATTACK_TEAM();
    const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
    const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr;
    if (!card) return;
    // Here element 0 is the batter's card id, and the adaptation counts are shifted by one in the
    // same way.
    m_BatterInfo[0] = static_cast<int32_t>(card->TBL_CARD_ID());
    for (int pitch = 0; pitch < kBatterInfoCount - 1; ++pitch)
        m_BatterInfo[static_cast<std::size_t>(pitch + 1)] = card->GetPitchAdaptationCount(pitch);
}

void TBAEPlayInfoSave::BuildDefenceInfo(const TBAEPlayInfo& tplayInfo) {
    const TBAETeam* defense = tplayInfo.DEFENSE_TEAM();
    // Fills elements 0 to 8 of the key array; BuildBaseInfo fills 9 to 12. With no defending team
    // these nine become 0.
    for (int role = 0; role < TBAETeam::kFielderCount; ++role) {
        const TBAEPlayer* fielder = defense ? defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(role)) : nullptr;
        m_AllPlayerKey[static_cast<std::size_t>(role)] = fielder ? fielder->PLAYER_KEY() : 0;
    }
}

void TBAEPlayInfoSave::BuildBinary(Stream& mStream) const {
    BinaryWriter bw(mStream);
    SaveDataBinaryWriter(bw);
    // Pushes out whatever the writer still holds, so the stream has the whole snapshot when the
    // call returns.
    bw.Flush();
}

void TBAEPlayInfoSave::SaveDataBinaryWriter(BinaryWriter& bw) const {
    bw.WriteInt32(0);
    for (uint8_t b : kMagic) bw.WriteByte(b);
    WriteAll(bw, m_BaseInfo);
    WriteAll(bw, m_PitcherInfo);
    WriteAll(bw, m_BatterInfo);
    for (uint64_t key : m_AllPlayerKey) bw.WriteUInt64(key);
    // Home is element 1 but is written first; the reader and the text form keep the same order.
    m_TeamInfo[1].SaveDataBinary(bw);
    m_TeamInfo[0].SaveDataBinary(bw);
}

void TBAEPlayInfoSave::SaveDataBinary(const std::string& FileName) const {
    // The writer has no stream here and collects the bytes in memory, so the file is written in
    // one call once the snapshot is complete.
    BinaryWriter bw;
    SaveDataBinaryWriter(bw);
    File::WriteAllBytes(FileName, bw.ToArray());
}

std::string TBAEPlayInfoSave::BuildText() const {
    std::string text;
    BuildString(text, m_BaseInfo);
    BuildString(text, m_PitcherInfo);
    BuildString(text, m_BatterInfo);
    BuildString(text, m_AllPlayerKey);
    m_TeamInfo[1].SaveDataTxt(text);
    m_TeamInfo[0].SaveDataTxt(text);
    return text;
}

void TBAEPlayInfoSave::SaveDataTxt(const std::string& FileName) const { File::WriteAllText(FileName, BuildText()); }

void TBAEPlayInfoSave::LoadBinary(Stream& mStream) {
    const int64_t left = mStream.Remaining();
    // Only too few bytes are refused. Anything after the snapshot stays in the stream for the
    // caller.
    if (left < kByteSize)
        throw InvalidDataError("the replay snapshot is " + std::to_string(left) + " bytes; " +
                               std::to_string(kByteSize) + " expected");
    BinaryReader br(mStream);
    // A bad header or value throws while read is being filled, so the assignment below is not
    // reached and this object keeps its contents.
    TBAEPlayInfoSave read;
    read.LoadDataBinaryReader(br);
    *this = read;
}

// Reads straight into this object, so when called directly a failure can leave it changed;
// LoadBinary gives the all-or-nothing behaviour.
void TBAEPlayInfoSave::LoadDataBinaryReader(BinaryReader& br) {
    const int32_t zero = br.ReadInt32();
    uint8_t magic[3];
    br.ReadExactly(magic, 3);
    // Tested before the arrays are read, so foreign data is refused at its first seven bytes.
    if (zero != 0 || magic[0] != kMagic[0] || magic[1] != kMagic[1] || magic[2] != kMagic[2])
        throw InvalidDataError("the replay snapshot does not begin with its header (0, \"ZRX\")");
    ReadAll(br, m_BaseInfo);
    ReadAll(br, m_PitcherInfo);
    ReadAll(br, m_BatterInfo);
    for (uint64_t& key : m_AllPlayerKey) key = br.ReadUInt64();
    m_TeamInfo[1].LoadDataBinary(br);
    m_TeamInfo[0].LoadDataBinary(br);
    if (const std::string why = CheckValues(); !why.empty()) throw InvalidDataError("the replay snapshot: " + why);
}

// Returns the first problem found and stops there.
std::string TBAEPlayInfoSave::CheckValues() const {
    using B = SD_BASE_INFO_TYPE;
    auto base = [&](B index) { return GetBaseInfoData(index); };
    // The limit is 2 * 12 - 1 = 23, the second half of the twelfth inning, since the score part
    // has twelve places.
    if (base(B::E_CUR_INNING) < 0 || base(B::E_CUR_INNING) > kMaxInning)
        return OutOfRange("the half-inning", base(B::E_CUR_INNING));
    // The upper limits here and below include the completed count: 3 strikes, 4 balls and 3 outs
    // are accepted, one more is not.
    if (base(B::E_STRIKE_COUNT) < 0 || base(B::E_STRIKE_COUNT) > 3) return OutOfRange("the strike count", base(B::E_STRIKE_COUNT));
    if (base(B::E_BALL_COUNT) < 0 || base(B::E_BALL_COUNT) > 4) return OutOfRange("the ball count", base(B::E_BALL_COUNT));
    if (base(B::E_OUT_COUNT) < 0 || base(B::E_OUT_COUNT) > 3) return OutOfRange("the out count", base(B::E_OUT_COUNT));
    for (B runner : {B::E_RUNNER0, B::E_RUNNER1, B::E_RUNNER2, B::E_RUNNER3})
        if (base(runner) < 0) return OutOfRange("a runner's card id", base(runner));
    for (B score : {B::E_AT_SCORE, B::E_HT_SCORE})
        if (base(score) < 0) return OutOfRange("a total", base(score));
    // A batting order of -1 is accepted as well as the places 0 to kLineupCount - 1.
    for (B order : {B::E_AT_BATTING_ORDER, B::E_HT_BATTING_ORDER})
        if (base(order) < -1 || base(order) >= TBAETeam::kLineupCount) return OutOfRange("a batting order", base(order));
    for (const TBAETeamSave& team : m_TeamInfo) {
        for (int32_t runs : team.m_ScoreInfo)
            if (runs < 0) return OutOfRange("an inning score", runs);
        for (int32_t id : team.m_ChangedSubPlayerInfo)
            if (id < 0) return OutOfRange("a substitute's card id", id);
    }
    return std::string();
}

void TBAEPlayInfoSave::Clear() { *this = TBAEPlayInfoSave(); }

}  // namespace ballpark
