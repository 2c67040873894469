#pragma once
// GameUtil: the static helpers the screens share: the colours, fixed texts and sprite names of game
// values (grades, ratings, positions, pitches, hands, ranks), conversions between a few enumerations,
// amount formats, shuffles, the English name check and the posed mesh. Utilities: three numeric
// stepping helpers. The helpers that read tables, cards or a match live with them: GameUtilText,
// GameUtilTables and GameUtilLook (tables), GameUtilCard (cards), GameUtilParts (match/realtime).
//
//     std::string gold = GameUtil::ConvertGold(123456);          // "123K"
//     Color c = GameUtil::HexToColor("fde594");
//     std::vector<int> order = GameUtil::ShuffleList(list);       // list is emptied
//
// The shuffles draw from the helpers' own SystemRandom (seeded with SetRandomMakerSeed; a fixed seed
// until then). Every operation runs on the main thread.
//
// The sources by concept: GameUtilColor.cpp (colours), GameUtilText.cpp (fixed texts and sprite
// names), GameUtilFormat.cpp (amounts), GameUtilLook.cpp (the name check, the posed mesh and the
// tween) and GameUtil.cpp (conversions, shuffles and the stepping helpers).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/random/SystemRandom.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/CS_SKIN_TYPE.h"
#include "foundation/DEF_FORMATION.h"
#include "foundation/Engine.h"
#include "foundation/INVEN_SORT_TYPE.h"
#include "foundation/MATCHUP_GRADE_TYPE.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/PLAYER_PITCH.h"
#include "foundation/PlayerTypes.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "foundation/TEAM_LOGO_TYPE.h"
#include "foundation/TEAM_TYPE.h"

namespace engine {
class GameObject;
class Mesh;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace engine

namespace ballpark {

// The direction of a UI tween (its values belong to the UI work).
enum class TWEEN_POSITION_DIR : int32_t;

class GameUtil {
public:
    // A part list: one part id per ITEM_EQUIP slot.
    using PartsIDList = std::array<std::uint32_t, 33>;

    // ---- colour texts ----
    // "RRGGBB" or "RRGGBBAA" (alpha 255 when the text has 6 characters); a text with fewer than six
    // hexadecimal digits, or a seventh character without an eighth, throws std::invalid_argument.
    static Color HexToColor(std::string_view hex);
    // "RRGGBB" in upper case; alpha is dropped.
    static std::string ColorToHex(const Color32& color);
    // The colour name of a colour type ("white", "red", ...); empty for a value outside the list.
    static std::string_view GetColorName(COLOR_TYPE eColorType);
    // "<color={0}>{1}</color>" with the colour name and the text.
    static std::string ColorString(COLOR_TYPE eColorType, std::string_view strValue);

    // ---- colours of grades, kinds and values ----
    static Color GetGradeColor(std::uint8_t grade);
    static Color GetGradeNameColor(std::uint8_t grade);
    static Color GetPlayerCardLineColor(std::uint8_t grade);
    static Color GetLeagueGradeColor(std::uint8_t grade);
    static Color GetLeagueGradeGradientColor(std::uint8_t grade);
    static std::string GetKindColorHex(std::int32_t kind);
    static Color GetKindColor(std::int32_t kind);
    static Color GetEquipItemColor(std::uint8_t grade);
    static Color GetTrainingGradeColor(std::int32_t grade);
    static Color GetPitcherReleaseColor(PITCHER_RELEASE release);
    static Color GetOverallColor(std::int32_t stat);
    static std::string GetOverallColorHex(std::int32_t value);
    static Color GetStatColor(std::int32_t stat);
    static Color GetBallSpeedColor(float speed);
    static Color GetBallAdatationColor(std::int32_t value);
    static Color GetSkillStatColor(std::int32_t value);
    static Color GetRankVarColor(std::int32_t varValue);
    static Color GetRankBGColor(std::int32_t rank);
    static Color GetGroundTypeColor(bool bAway);
    static Color GetSkillBGColor(bool bLearn);
    static Color GetCostFontColor(bool bEnough);
    static Color GetCostOutlineColor(bool bEnough);

    // ---- fixed texts ----
    static std::string GetDefensePositionName_Eng(DEF_POSITION pos);
    static std::string GetPositionName_Eng(PLAYER_POSITION pos);
    static std::string GetMainPositionName(DEF_POSITION pos, PLAYER_SUB_POSITION sub);
    static std::string GetDefPositionName(DEF_POSITION pos, std::int32_t battingOrder);
    static std::string GetPitchTypeEngName(PLAYER_PITCH index);
    static std::string GetPitchTypeEngNameByUID(std::uint32_t uid);
    static std::string GetPlayerHandTypeString(PLAYER_HAND type);
    static std::string GetKindName(std::int32_t kind);
    static std::string GetAlphabetStat(std::int32_t value);
    static std::string ConverttoRome(std::uint8_t level);
    static std::string GetTitleHoldValue(std::int32_t type, std::int32_t value);
    static std::string MakeFloat2String(float fValue);
    static std::string GetWorldTeamFullName(std::uint32_t team);
    static std::string GetUpgradeStat(std::uint32_t id);

    // ---- sprite and resource names ----
    static std::string GetPitchTypeSprName(PLAYER_PITCH index);
    static std::string GetPitchLevelRingSprName(std::int32_t level);
    static std::string GetPosText(std::int32_t level);
    static std::string GetPitchGradeSprName(std::int32_t stat);
    static std::string GetMedalIcon(std::int32_t value);
    static std::string GetLeagueEmblemName(std::int32_t type);
    static std::string GetTeamLogoPath_TeamNo(std::int32_t teamNo, TEAM_LOGO_TYPE type);
    // "TeamLogo/team_logo_b{emblemNo + 1}" through the resource facade; none when it is missing.
    static std::shared_ptr<Texture2D> GetTeamEmbelmBig(std::uint8_t emblemNo);

    // ---- amounts and durations ("{0:n0}": group separators of the fixed culture) ----
    static std::string ConvertGold(std::uint32_t gold);
    static std::string ConvertCardCount(std::uint32_t count);
    static std::string ConvertTimeSecFull(std::uint32_t timeSec);
    // Milliseconds, cut toward zero (saturated at the int32 range; NaN gives 0).
    static std::int32_t ConvUIParam2Float(float fTime);
    static std::int32_t ConvertInning(std::int32_t currInning);

    // ---- conversions ----
    static std::int32_t ConvertDefRole2AiRole(DEF_POSITION def);
    static bool CheckBatterWithPosition(DEF_POSITION pos, PLAYER_SUB_POSITION sub);
    static float GetPitchRot(bool bLeftPitcher, PLAYER_PITCH pitch);
    static std::int32_t GetDefMotionIndex(PLAYER_HAND hand);
    static std::int32_t GetTwistValue(PLAYER_PITCH pitch);
    static std::uint8_t GetPitcherFormType(PITCHER_HAND pHand);
    static PITCHER_HAND GetPitcherHandType(PITCHER_HAND pHand);
    static std::int32_t ConvertFormation(DEF_FORMATION eDformation);
    static DEF_FORMATION ConvertFormationType(std::int32_t index);
    static std::uint8_t GetMyTeamPitcherBallCourseLevel(std::uint8_t curLevel);
    static std::uint8_t GetMyTeamPitcherBallMixLevel(std::uint8_t curLevel);
    static std::uint32_t GetLogoIDFromTeamUID(std::uint32_t teamUID);

    // ---- names, meshes and tweens ----
    // Not empty, only A-Z, a-z and 0-9, at most 16 characters.
    static bool CheckName_EN(std::string_view text);
    // A new mesh of the skinned mesh in its current pose, in the renderer's own space (vertices and
    // triangles; bounds recomputed). A missing mesh, weights that do not match the vertices, or a
    // weighted bone that is missing throws std::invalid_argument.
    static std::shared_ptr<Mesh> GetPosedMesh(const SkinnedMeshRenderer* skin);
    static void SetTweenPosition(GameObject* target, TWEEN_POSITION_DIR dir);

    // ---- shuffles (the helpers' own generator) ----
    // A new list of the elements in random order; the input is emptied.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& inputList) {
        std::vector<T> result;
        result.reserve(inputList.size());
        while (!inputList.empty()) {
            const int index = RandomMaker().Next(static_cast<int>(inputList.size()));
            result.push_back(std::move(inputList[static_cast<std::size_t>(index)]));
            inputList.erase(inputList.begin() + index);
        }
        return result;
    }
    // Fisher-Yates in place.
    template <class T>
    static void ShuffleList2(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = RandomMaker().Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    // Starts the shuffles' generator again from a seed (the app passes its seed setting).
    static void SetRandomMakerSeed(int seed);
    static SystemRandom& RandomMaker();

private:
    // The state of the current client (a slot of its context).
    struct State {
        std::unique_ptr<SystemRandom> m_RandomMaker;
    };
    static State& S();
};

class Utilities {
public:
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
    // Steps toward the target by |amount| without passing it.
    static float MoveToTargetValue(float af_CurrentValue, float af_TargetValue, float af_Amount);
    // Steps an angle toward the target the short way round; the result is in [0, 360).
    static float MoveToTargetAngle(float af_CurrentValue, float af_TargetValue, float af_Amount);
};

}  // namespace ballpark
