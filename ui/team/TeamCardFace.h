#pragma once
// TeamCardFace: the one drawing of a player card that every team widget uses (the batter, pitcher
// and line-up pages, the compare and automatic-change popups, the inventory rows). Its widgets lie
// below a card root under one group ("ActiveGroup" on most widgets, "Step1" on the line-up page):
//
//     Image_BG (grade background "card_bg_{grade}", atlas Q9_CTRL_A), Image_BG/Photo (the face),
//     Text_Name, LevelGroup/Image_Level0..1 (level digits "0".."9"), OverallGroup/Image0..2 (overall
//     digits "num_{d}_f" or "num_{d}_m", tinted by GameUtil::GetOverallColor), Image_Position
//     ("pn_{DH|P|C|1B|...}"), Slider_Count with Slider_Count/Text_Count, Image_Upgrade, Image_Card,
//     Image_AceMark (digits and icons from atlas Q9_FIXED_A)
//
// Level L below 10 shows one digit (the second image hidden); from 10 two. Overall O below 100
// shows two digits (the first image hidden); from 100 three. Count: below the top level
// "{count}/{need}" with the gauge at count / need, the upgrade mark when count >= need and the card
// mark otherwise; at the top level (and wherever the upgrade table asks for no cards) "{count}/M",
// a full gauge and the card mark, so no widget ever shows a count over 0. A widget lacking one of
// the parts draws the rest.
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class PlayerCard;

// The compare popups' mark of one stat: "━" in white when the incoming card's value equals the
// line-up card's, "▲" in (0.333, 0.757, 1.0) when it is greater, "▼" in (1.0, 0.439, 0.439) when
// smaller.
struct StatMark {
    std::string m_Mark;
    Color m_Color;
    static StatMark Of(int lineupValue, int incomingValue);
};

class TeamCardFace {
public:
    struct Style {
        bool m_MinorOverall = false;     // "num_{0}_m" digits (the incoming card of a compare popup)
        bool m_TintOverall = true;       // the overall colour on the digits
        bool m_ThousandsCount = true;    // "1K" (GameUtil::ConvertCardCount) or the plain count
        bool m_CurrentPosition = false;  // the icon of the current position instead of the main one
    };

    // The parts below root/group.
    void Bind(Transform* root, const std::string& group);
    // Every part from the card.
    void Draw(const PlayerCard& card, const Style& style);
    // The parts a level-up changes: level digits, count text, gauge and marks.
    void DrawLevelAndCount(const PlayerCard& card, const Style& style);
    void DrawPosition(DEF_POSITION position);

    // The count text, the gauge value and whether the card has the copies for its next level.
    struct Count {
        std::string m_Text;
        float m_Gauge = 0.0f;
        bool m_Ready = false;
    };
    static Count CountOf(const PlayerCard& card, bool thousands);
    // The rest cover's text: string 1100167 with the matches left to rest.
    static std::string RestText(uint8_t rest);

    Transform* ROOT() const { return m_Root.get(); }
    engine::Image* GRADE_BG() const { return m_GradeBG.get(); }
    engine::Image* LEVEL(int i) const { return m_ImageLevel[static_cast<size_t>(i)].get(); }
    engine::Image* OVERALL(int i) const { return m_ImageOverall[static_cast<size_t>(i)].get(); }
    engine::Image* POSITION() const { return m_Position.get(); }
    engine::Text* COUNT() const { return m_Count.get(); }
    engine::Text* NAME() const { return m_PlayerName.get(); }
    engine::Slider* GAUGE() const { return m_CountGauge.get(); }
    Transform* UPGRADE_MARK() const { return m_UpgradeGroup.get(); }
    Transform* CARD_MARK() const { return m_CardMark.get(); }
    Transform* ACE_MARK() const { return m_AcePlayer.get(); }

private:
    Ref<Transform> m_Root;
    Ref<engine::Image> m_GradeBG;
    Ref<engine::RawImage> m_Photo;
    Ref<Transform> m_UpgradeGroup;
    Ref<Transform> m_CardMark;
    std::array<Ref<engine::Image>, 2> m_ImageLevel;
    std::array<Ref<engine::Image>, 3> m_ImageOverall;
    Ref<engine::Slider> m_CountGauge;
    Ref<engine::Image> m_Position;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_Count;
    Ref<Transform> m_AcePlayer;
};

}  // namespace ballpark
