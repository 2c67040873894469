/*
 * Fills two in-match card panels: the current batter or pitcher, and the list of batters coming
 * up. Both bind their texts and images in SetUIObject and later copy values from a PlayerCard into
 * them, sharing the helpers for the card head, the batter record and the fade. Season figures come
 * through IGSeasonRecord, which picks the list by team, and a card without a record shows zeros.
 * Filling a panel and showing it are separate calls.
 */
#include "ui/ingame/TPU_IGPlayerInfo.h"

#include <vector>

#include "cards/PlayerCard.h"
#include "cards/RecordManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/GameUtilText.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

// Accepts a null text, so a child that was not found under the root costs only its own value and
// not the rest of the panel.
void Write(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

std::string Number(int32_t value) { return std::to_string(value); }

// Name, level, border colour and, when given, the card picture of a card's entry.
void FillCardHead(const PlayerCard& card, engine::Text* name, engine::Text* level, engine::Image* border,
                  engine::Image* picture) {
    Write(name, card.GetPlayerName());
    Write(level, Number(card.CUR_LEVEL()));
    // Border colour and picture both follow the card's current grade; grade 3, for example, asks
    // for the sprite "card_bg_3". The next-batter entries have no picture and pass null for it.
    if (border) border->color(GameUtil::GetGradeColor(card.CUR_GRADE()));
    IGSetSprite(picture, SPRITE_PACK::eSP_Q9_CTRL_A, engine::Format("card_bg_{0}", card.CUR_GRADE()));
}

// The average, hits, home runs and steals of a batter's record; zeros without one.
struct BatterLine {
    // These defaults are the text shown for a card without a season record. They match the format
    // of real values, so the average has three decimals here too.
    std::string average = "0.000", hits = "0", homeRuns = "0", runs = "0", steals = "0";
};

// Fills all five values for both panels, though each shows its own selection: the runs appear only
// in the next-batter entries. An average of 0.28571 becomes "0.286".
BatterLine BatterRecord(const PlayerCard& card) {
    BatterLine line;
    if (const PLAYER_CARD_RECORD* record = IGSeasonRecord(&card, false)) {
        line.average = engine::Format("{0:F3}", record->GetBA());
        line.hits = Number(record->GetRecord(static_cast<int32_t>(BATTER_RECORD_TYPE::E_HIT1)));
        line.homeRuns = Number(record->GetRecord(static_cast<int32_t>(BATTER_RECORD_TYPE::E_HOMERUN)));
        line.runs = Number(record->GetRecord(static_cast<int32_t>(BATTER_RECORD_TYPE::E_RUNS)));
        line.steals = Number(record->GetRecord(static_cast<int32_t>(BATTER_RECORD_TYPE::E_STEAL_SUCCESS)));
    }
    return line;
}

void ShowPart(const Ref<Transform>& part, bool bActive) {
    if (Transform* t = part.get()) t->gameObject()->SetActive(bActive);
}

void PlayEffect(AUDIO_CLIP clip) {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, clip, 0.0f, false);
}

// Does nothing if the object already has the requested active state, so a repeated request does
// not start another tween. Otherwise the alpha runs to 1 for showing or to 0 for hiding, and the
// tween is given the active state that belongs to it. The two durations let each panel appear and
// vanish at its own pace.
void Fade(Transform* root, bool bActive, float inDuration, float outDuration) {
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    UGUITweenCanvasGroupAlphaActive* fade = UGUITweenCanvasGroupAlphaActive::Begin(
        root->gameObject(), bActive ? inDuration : outDuration, Color(1, 1, 1, bActive ? 1.0f : 0.0f));
    fade->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
}

}  // namespace

// The team key decides between the player's own season list and the one for the opposing team: a
// pitcher whose TEAM_DBKEY differs from the account's is looked up in E_VSTEAM_SEASON_PITCHER.
// Without account info every card counts as an opponent's. The result can be null, for a missing
// card or manager among other reasons, so callers must test it before reading figures.
const PLAYER_CARD_RECORD* IGSeasonRecord(const PlayerCard* card, bool bPitcher) {
    const RecordManager* records = R27_GLOBAL::RECORD_MANAGER();
    if (card == nullptr || records == nullptr) return nullptr;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const bool own = account && card->TEAM_DBKEY() == account->m_TeamDBKey;
    const RECORD_DATA_TYPE list =
        bPitcher ? (own ? RECORD_DATA_TYPE::E_SEASON_PITCHER : RECORD_DATA_TYPE::E_VSTEAM_SEASON_PITCHER)
                 : (own ? RECORD_DATA_TYPE::E_SEASON_BATTER : RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER);
    return records->GetRecord(list, card->UNIQUE_ID());
}

// ---- player info

void TPU_IGPlayerInfo::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    // Both sets are emptied before binding, so a new root that is null or lacks one of the panels
    // does not leave references to the previous root's objects.
    m_BatterInfo = {};
    m_PitcherInfo = {};
    if (root == nullptr) return;
    if (Transform* batter = root->Find("BatterInfo")) {
        BATTER_INFO& b = m_BatterInfo;
        b.m_Root = batter;
        b.m_GradeBorder = batter->gameObject()->GetComponent<engine::Image>();
        b.m_GradeCard = IGComponentAt<engine::Image>(batter, "PlayerCard");
        b.m_PlayerName = IGComponentAt<engine::Text>(batter, "PlayerName");
        b.m_Level = IGComponentAt<engine::Text>(batter, "Level");
        Transform* stats = batter->Find("StatGroup");
        b.m_Power = IGComponentAt<engine::Text>(stats, "PowerGroup/Value");
        b.m_Contact = IGComponentAt<engine::Text>(stats, "ContactGroup/Value");
        b.m_Speed = IGComponentAt<engine::Text>(stats, "SpeedGroup/Value");
        SetPositionStatIcon(stats, "PowerGroup", 1100115);
        SetPositionStatIcon(stats, "ContactGroup", 1100114);
        SetPositionStatIcon(stats, "SpeedGroup", 1100116);
        b.m_AVG_Record = IGComponentAt<engine::Text>(batter, "RecordGroup/AVG");
        b.m_Hit_Record = IGComponentAt<engine::Text>(batter, "RecordGroup/Hit");
        b.m_Steal_Record = IGComponentAt<engine::Text>(batter, "RecordGroup/Steal");
        b.m_HR_Record = IGComponentAt<engine::Text>(batter, "RecordGroup/Homerun");
    }
    if (Transform* pitcher = root->Find("PitcherInfo")) {
        PITCHER_INFO& p = m_PitcherInfo;
        p.m_Root = pitcher;
        p.m_GradeBorder = pitcher->gameObject()->GetComponent<engine::Image>();
        p.m_GradeCard = IGComponentAt<engine::Image>(pitcher, "PlayerCard");
        p.m_PlayerName = IGComponentAt<engine::Text>(pitcher, "PlayerName");
        p.m_Level = IGComponentAt<engine::Text>(pitcher, "Level");
        // The slot number is shared with FillPitcher, which passes the same 0 to 7 to
        // GetPitchingStat. Slot 0 belongs to "Pitch0" and slot 7 to "Pitch7", so the two loops
        // must keep the same range and order.
        for (int slot = 0; slot < 8; ++slot)
            p.m_arrStat[static_cast<size_t>(slot)] =
                IGComponentAt<engine::Text>(pitcher, engine::Format("StatGroup/StatGroup2/Pitch{0}/Value", slot));
        p.m_Def_Record = IGComponentAt<engine::Text>(pitcher, "RecordGroup/Def");
        p.m_Win_Record = IGComponentAt<engine::Text>(pitcher, "RecordGroup/Win");
        p.m_Lose_Record = IGComponentAt<engine::Text>(pitcher, "RecordGroup/Lose");
        p.m_K_Record = IGComponentAt<engine::Text>(pitcher, "RecordGroup/K");
    }
}

void TPU_IGPlayerInfo::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }
void TPU_IGPlayerInfo::DelayActive(bool bActive) { Fade(m_RootObj.get(), bActive, 1.0f, 0.5f); }

// Writes the label first and then places its icon, because the position depends on the width of
// the new text. A missing label ends the call before statGroup is used directly, and a missing
// icon leaves just the text changed.
void TPU_IGPlayerInfo::SetPositionStatIcon(Transform* statGroup, const std::string& groupName, uint32_t stringID) {
    engine::Text* label = IGComponentAt<engine::Text>(statGroup, groupName + "/Text");
    if (label == nullptr) return;
    label->text(NMStringTBL::GetString(stringID));
    Transform* icon = statGroup->Find(groupName + "/Text/Image");
    const auto* iconRect = icon ? icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (iconRect == nullptr) return;
    Vector3 at = icon->localPosition();
    // The icon is a child of the label, so x counts from the label's own origin: half the text,
    // half the icon and a gap of 5 to the left. A text 60 wide with an icon 20 wide gives -30 - 10
    // - 5 = -45. Only x changes; y and z keep their values.
    at.x = -(label->preferredWidth() * 0.5f) - (iconRect->rect().width * 0.5f) - 5.0f;
    icon->localPosition(at);
}

// Takes an order counted from 1: 4 gives "num_4_m", while 0 or 10 gives an empty string.
std::string TPU_IGPlayerInfo::GetBatOrderSpriteString(int32_t battingOrder) {
    return battingOrder >= 1 && battingOrder <= 9 ? engine::Format("num_{0}_m", battingOrder) : std::string();
}

// A null card returns at once, so the panel keeps the previous batter's values instead of being
// cleared.
void TPU_IGPlayerInfo::FillBatter(int32_t /*recordKind*/, int32_t /*changeKind*/, const PlayerCard* card) {
    if (card == nullptr) return;
    BATTER_INFO& b = m_BatterInfo;
    FillCardHead(*card, b.m_PlayerName.get(), b.m_Level.get(), b.m_GradeBorder.get(), b.m_GradeCard.get());
    Write(b.m_Power.get(), Number(card->GetStat(NMPLAYER_STAT::E_POWER)));
    Write(b.m_Contact.get(), Number(card->GetStat(NMPLAYER_STAT::E_CONTACT)));
    Write(b.m_Speed.get(), Number(card->GetStat(NMPLAYER_STAT::E_SPEED)));
    const BatterLine line = BatterRecord(*card);
    Write(b.m_AVG_Record.get(), line.average);
    Write(b.m_Hit_Record.get(), line.hits);
    Write(b.m_Steal_Record.get(), line.steals);
    Write(b.m_HR_Record.get(), line.homeRuns);
}

void TPU_IGPlayerInfo::FillPitcher(int32_t /*recordKind*/, const PlayerCard* card) {
    if (card == nullptr) return;
    PITCHER_INFO& p = m_PitcherInfo;
    FillCardHead(*card, p.m_PlayerName.get(), p.m_Level.get(), p.m_GradeBorder.get(), p.m_GradeCard.get());
    for (int slot = 0; slot < 8; ++slot) {
        engine::Text* value = p.m_arrStat[static_cast<size_t>(slot)].get();
        if (value == nullptr) continue;
        const int32_t stat = card->GetPitchingStat(slot);
        // The parent of the value text is the whole slot, so a pitch the card does not have
        // disappears with its label. A stat of 0 hides the slot and leaves the old text in it; a
        // stat of 72 shows it again and writes "72". Switching on as well as off matters because
        // the same slots serve one pitcher after another.
        if (Transform* group = value->transform()->parent()) group->gameObject()->SetActive(stat > 0);
        if (stat > 0) value->text(Number(stat));
    }
    const PLAYER_CARD_RECORD* record = IGSeasonRecord(card, true);
    // Gives "0" without a record, so the three counters below need no test of their own.
    auto counter = [record](PITCHER_RECORD_TYPE type) {
        return record ? Number(record->GetRecord(static_cast<int32_t>(type))) : std::string("0");
    };
    // m_Def_Record shows the earned run average with three decimals: 3.4567 becomes "3.457".
    Write(p.m_Def_Record.get(), record ? engine::Format("{0:F3}", record->GetERA()) : "0.000");
    Write(p.m_Win_Record.get(), counter(PITCHER_RECORD_TYPE::E_WIN));
    Write(p.m_Lose_Record.get(), counter(PITCHER_RECORD_TYPE::E_LOSE));
    Write(p.m_K_Record.get(), counter(PITCHER_RECORD_TYPE::E_STRIKEOUTS));
}

// Swaps the two halves of the panel but does not touch the root, which SetActive or DelayActive
// has to show. The sound plays on each call, even if the batter half was already up.
void TPU_IGPlayerInfo::ActiveInfoTypeBatter() {
    ShowPart(m_BatterInfo.m_Root, true);
    ShowPart(m_PitcherInfo.m_Root, false);
    PlayEffect(AUDIO_CLIP::eff_appear_batter);
}

void TPU_IGPlayerInfo::ActiveInfoTypePitcher() {
    ShowPart(m_BatterInfo.m_Root, false);
    ShowPart(m_PitcherInfo.m_Root, true);
    PlayEffect(AUDIO_CLIP::eff_appear_pitcher);
}

// ---- next batters

void TPU_IGNextBatter::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    for (int i = 0; i < kEntries; ++i) {
        // The children count from 1 and the array from 0: entry 0 is bound to "NextBatter1".
        Transform* at = root ? root->Find(engine::Format("NextBatter{0}", i + 1)) : nullptr;
        NEXT_BATTER& e = m_NextLineUP[static_cast<size_t>(i)];
        e.m_GradeBorder = IGComponentAt<engine::Image>(at, "GradeMask/GradeBorder");
        e.m_BattingOrder = IGComponentAt<engine::Image>(at, "BatOrderGroup/BatOrder");
        e.m_gradeName = IGComponentAt<engine::Text>(at, "GradeName");
        e.m_Level = IGComponentAt<engine::Text>(at, "Level");
        e.m_Name = IGComponentAt<engine::Text>(at, "PlayerName");
        e.m_HitRate = IGComponentAt<engine::Text>(at, "BatInfoGroup/HitRate");
        e.m_Hit = IGComponentAt<engine::Text>(at, "BatInfoGroup/Hit");
        e.m_HomeRun = IGComponentAt<engine::Text>(at, "BatInfoGroup/Homerun");
        e.m_IP = IGComponentAt<engine::Text>(at, "BatInfoGroup/Point");
        e.m_Steal = IGComponentAt<engine::Text>(at, "BatInfoGroup/Steal");
    }
}

void TPU_IGNextBatter::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }
void TPU_IGNextBatter::DelayActive(bool bActive) { Fade(m_RootObj.get(), bActive, 0.0f, 0.2f); }

void TPU_IGNextBatter::FillData() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    // The team in the field now is the one that bats after the sides change, so the coming batters
    // are taken from the defence.
    const TBAETeam* next = play ? play->DEFENSE_TEAM() : nullptr;
    if (next == nullptr) return;
    const std::vector<PlayerCard*> lineup = next->GetNextBatterLineup();
    // Stops at the shorter of the lineup and the entries. With a shorter lineup, the remaining
    // entries keep what they showed before.
    for (size_t i = 0; i < lineup.size() && i < static_cast<size_t>(kEntries); ++i)
        FillData(static_cast<int32_t>(i), lineup[i]);
}

void TPU_IGNextBatter::FillData(int32_t index, const PlayerCard* card) {
    if (card == nullptr || index < 0 || index >= kEntries) return;
    NEXT_BATTER& e = m_NextLineUP[static_cast<size_t>(index)];
    FillCardHead(*card, e.m_Name.get(), e.m_Level.get(), e.m_GradeBorder.get(), nullptr);
    // BATTING_ORDER counts from 0 and the sprites from 1, so the leadoff batter with order 0 gets
    // "num_1".
    IGSetSprite(e.m_BattingOrder.get(), SPRITE_PACK::eSP_Q9_FIXED_A, engine::Format("num_{0}", card->BATTING_ORDER() + 1));
    if (engine::Text* grade = e.m_gradeName.get()) {
        grade->text(GameUtilText::GetGradeName(card->CUR_GRADE()));
        grade->color(GameUtil::GetGradeNameColor(card->CUR_GRADE()));
    }
    const BatterLine line = BatterRecord(*card);
    Write(e.m_HitRate.get(), line.average);
    Write(e.m_Hit.get(), line.hits);
    Write(e.m_HomeRun.get(), line.homeRuns);
    // m_IP takes the runs of the batter record and is bound to the child "Point".
    Write(e.m_IP.get(), line.runs);
    Write(e.m_Steal.get(), line.steals);
}

}  // namespace ballpark
