#pragma once
// TBAEPlayInfoSave: the replay snapshot of a play state, the fixed record of the situation a stored
// plate appearance starts from: the half-inning, counts, outs, totals, who bats and who is on base,
// the fielding pitcher's stamina and pitch counts, the batter's adaptation to each pitch, the player
// keys of the thirteen players on the field, and for each team (TBAETeamSave) its inning scores,
// line-up, substitutions and pitchers. The replayer builds one from its copy of the play state for
// every stored plate appearance and keeps its bytes in the replay table; the play state owns one,
// the one filled when a replay is loaded (TBAEPlayInfo::LoadFromBinary).
//
// Binary form, little-endian, no length prefixes, 715 bytes:
//     int32 0 | "ZRX" | base 15 x int32 | pitcher 9 x int32 | batter 9 x int32 | keys 13 x uint64 |
//     the HOME team's part | the AWAY team's part
// where a team part is its seven int32 arrays in field order (236 bytes). A snapshot read back is
// checked before anything is kept: its length, its header and the range of every count (a stored
// row or a replay file may be cut or damaged); a bad one is refused with InvalidDataError.
//
// The text form (a developer's file) has 18 lines, one per array in the binary order, each the
// array's values in decimal separated by "ㆍ" (U+318D).
#include <array>
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
class Stream;
}  // namespace engine

namespace ballpark {

class TBAEPlayInfo;
class TBAETeam;

#define ENUM_TYPE SD_BASE_INFO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/SD_BASE_INFO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SD_PITCHER_INFO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/SD_PITCHER_INFO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SD_BATTER_INFO_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/team/SD_BATTER_INFO_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One team's part of the snapshot.
class TBAETeamSave {
public:
    static constexpr int kInnings = 12;
    static constexpr int kLineUp = 10;  // batting places 0 to 8, then the current pitcher
    static constexpr int kSubstitutes = 11;
    static constexpr int kPitcherInning = 3;  // card id, start inning, end inning
    static constexpr int kByteSize = 4 * (kInnings + 3 * kLineUp + kSubstitutes + 2 * kPitcherInning);

    // Fills the part from the team; inning indices 0 to counter / 2 are taken from its inning
    // scores. More substitutes than the part holds throw std::length_error.
    void BuildInfo(const TBAEPlayInfo& tplayInfo, const TBAETeam& team);
    void BuildScoreInfo(int32_t cInning, const TBAETeam& team);
    void BuildLineUpInfo(const TBAETeam& team);
    void BuildChangedSubPlayerInfo(const TBAETeam& team);
    void BuildPitcherInningInfo(TBAETeam& team);
    void SaveDataBinary(BinaryWriter& bw) const;
    void LoadDataBinary(BinaryReader& br);
    // Appends the part's seven lines of the text form.
    void SaveDataTxt(std::string& writer) const;
    void Clear();

    std::array<int32_t, kInnings> m_ScoreInfo{};
    std::array<int32_t, kLineUp> m_LineUpInfo{};
    std::array<int32_t, kLineUp> m_PositionInfo{};
    std::array<int32_t, kLineUp> m_BattingInfo{};
    std::array<int32_t, kSubstitutes> m_ChangedSubPlayerInfo{};
    std::array<int32_t, kPitcherInning> m_PitcherInningInfo{};
    std::array<int32_t, kPitcherInning> m_PrevPitcherInningInfo{};
};

class TBAEPlayInfoSave {
public:
    static constexpr int kBaseInfoCount = static_cast<int>(SD_BASE_INFO_TYPE::E_MAX);
    static constexpr int kPitcherInfoCount = static_cast<int>(SD_PITCHER_INFO_TYPE::E_MAX);
    static constexpr int kBatterInfoCount = static_cast<int>(SD_BATTER_INFO_TYPE::E_MAX);
    static constexpr int kPlayerKeyCount = 13;  // fielders 0 to 8, batter and runners 9 to 12
    static constexpr int kHeaderSize = 7;
    static constexpr int kByteSize = kHeaderSize + 4 * (kBaseInfoCount + kPitcherInfoCount + kBatterInfoCount) +
                                     8 * kPlayerKeyCount + 2 * TBAETeamSave::kByteSize;
    // The highest half-inning counter whose innings the score part can hold.
    static constexpr int kMaxInning = 2 * TBAETeamSave::kInnings - 1;

    TBAEPlayInfoSave() = default;
    virtual ~TBAEPlayInfoSave() = default;

    // Fills the snapshot from a play state with both teams (std::invalid_argument otherwise).
    void BuildSaveData(const TBAEPlayInfo& tplayInfo);
    // The binary form at the stream's position.
    void BuildBinary(Stream& mStream) const;
    void SaveDataBinaryWriter(BinaryWriter& bw) const;
    // Reads the binary form from the stream's position: the whole snapshot is checked first and a
    // refused one (InvalidDataError: cut, wrong header, a count out of range) leaves this one as it
    // was.
    void LoadBinary(Stream& mStream);
    void LoadDataBinaryReader(BinaryReader& br);
    // The binary form, or the text form, written to a file (created or replaced).
    void SaveDataBinary(const std::string& FileName) const;
    void SaveDataTxt(const std::string& FileName) const;
    // The whole text form.
    std::string BuildText() const;
    // Every array zeroed.
    void Clear();

    // The base value at that index; an index outside the snapshot throws std::out_of_range.
    int32_t GetBaseInfoData(SD_BASE_INFO_TYPE index) const { return m_BaseInfo.at(static_cast<size_t>(index)); }
    void SetBaseInfoData(SD_BASE_INFO_TYPE index, int32_t value) { m_BaseInfo.at(static_cast<size_t>(index)) = value; }
    int32_t GetPitcherInfoData(SD_PITCHER_INFO_TYPE index) const { return m_PitcherInfo.at(static_cast<size_t>(index)); }
    int32_t GetBatterInfoData(SD_BATTER_INFO_TYPE index) const { return m_BatterInfo.at(static_cast<size_t>(index)); }
    const std::array<uint64_t, kPlayerKeyCount>& PLAYER_KEYS() const { return m_AllPlayerKey; }
    // Element 0 away, 1 home.
    const TBAETeamSave& TEAM_INFO(int side) const { return m_TeamInfo.at(static_cast<size_t>(side)); }

private:
    void BuildBaseInfo(const TBAEPlayInfo& tplayInfo);
    void BuildPitcherInfo(const TBAEPlayInfo& tplayInfo);
    void BuildBatterInfo(const TBAEPlayInfo& tplayInfo);
    void BuildDefenceInfo(const TBAEPlayInfo& tplayInfo);
    // Why a snapshot read back cannot stand (empty when it can).
    std::string CheckValues() const;

    std::array<int32_t, kBaseInfoCount> m_BaseInfo{};
    std::array<int32_t, kPitcherInfoCount> m_PitcherInfo{};
    std::array<int32_t, kBatterInfoCount> m_BatterInfo{};
    std::array<TBAETeamSave, 2> m_TeamInfo{};
    std::array<uint64_t, kPlayerKeyCount> m_AllPlayerKey{};
};

}  // namespace ballpark
