// The small team lists and the player info panel: schedule rows' results and colours (an empty
// match slot included), the season and split record columns and decisions, the record lists'
// highlight, TPlayerList's ranges and names, and the info panel's rates, sections and slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMPlayerBaseTBL.h"
#include "ui/team/SPRecordLists.h"
#include "ui/team/STRecordLists.h"
#include "ui/team/ScheduleListFiller.h"
#include "ui/team/TPU_PlayerInfo.h"
#include "ui/team/TPlayerList.h"

namespace ballpark::test {
namespace {

using R = PLAYER_RECORD_TYPE;

// Checks the text, colours and visibility that the team lists and the info panel derive from game
// data, on objects built in code instead of loaded prefabs. Record and Match make the inputs,
// setting only the values a test cares about. Rows, lists and panel are handed plain pointers or
// references to that data, so the test's own containers must keep it alive while they are used.
class TeamListsTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        StartRegistry();
    }
    // The counters passed in are the only ones set on top of Initialize, so Record({}) stands for
    // a player with nothing recorded. The name "Kim" is what the name column should show.
    static PlayerRecordData Record(std::vector<std::pair<R, int>> counters) {
        PlayerRecordData r;
        auto base = std::make_shared<SD_CALC_PLAYER_BASE>();
        base->m_playerName = "Kim";
        r.Initialize(base, false);
        for (auto [type, value] : counters) r.SetRecord(type, value);
        return r;
    }
    // The caller owns the match and passes on only get(), so the unique_ptr must outlive whatever
    // holds the raw pointer.
    static std::unique_ptr<MATCH_INFO> Match(uint32_t awayKey, uint32_t homeKey, uint8_t away, uint8_t home, bool ended) {
        auto m = std::make_unique<MATCH_INFO>();
        m->Initialize();
        m->AWAY_TEAM()->m_GameIndex = awayKey;
        m->HOME_TEAM()->m_GameIndex = homeKey;
        m->AWAY_TEAM()->m_Score = away;
        m->HOME_TEAM()->m_Score = home;
        m->m_IsGameEnd = ended;
        return m;
    }
};

TEST_F(TeamListsTest, ScheduleResultsAreSeenFromTheUsersTeamAwayScoreFirst) {
    // One finished match is read from both sides: key 7 is the away team and won 5 to 3, key 8 is
    // the home team and lost. Only the word changes; the scores keep their order.
    auto won = Match(7, 8, 5, 3, true);
    // The scores are level, so this would read as a draw if the end flag were not considered.
    auto pending = Match(7, 8, 1, 1, false);
    EXPECT_EQ(ScheduleDataItem::ResultText(won.get(), 7), "5 : 3 승리");
    EXPECT_EQ(ScheduleDataItem::ResultText(won.get(), 8), "5 : 3 패배");
    EXPECT_EQ(ScheduleDataItem::ResultText(Match(7, 8, 2, 2, true).get(), 7), "2 : 2 비김");
    EXPECT_EQ(ScheduleDataItem::ResultText(pending.get(), 7), "진행중");
    EXPECT_EQ(ScheduleDataItem::ResultText(nullptr, 7), "");  // an empty slot: no result
    // A row: one match in slot 0, the others empty; row 0 translucent, the selected row blue.
    ScheduleData entry;
    entry.m_TeamName = "Gulls";
    entry.AddMatchInfo(won.get());
    GameObject* go = GameObject::Create("Row");
    auto* row = go->AddComponent<ScheduleDataItem>();
    row->m_BG = go->AddComponent<engine::Image>();
    row->m_TeamName = GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
    row->m_Result1 = GameObject::Create("R1", go->transform())->AddComponent<engine::Text>();
    row->m_Result2 = GameObject::Create("R2", go->transform())->AddComponent<engine::Text>();
    // Old text is planted so that the check below proves Initialize clears the second result when
    // there is no second match, instead of leaving it as it was.
    row->m_Result2->text("old");
    row->Initialize(0, false, nullptr, entry);
    EXPECT_EQ(row->m_TeamName->text(), "Gulls");
    EXPECT_EQ(row->m_Result2->text(), "");
    EXPECT_EQ(row->m_BG->color(), Color(0.0f, 0.0f, 0.0f, 0.314f));
    row->Initialize(1, true, nullptr, entry);
    EXPECT_EQ(row->m_BG->color(), Color(0.11764706f, 0.5647059f, 1.0f, 1.0f));
    row->OnClick();  // no callback: nothing
}

TEST_F(TeamListsTest, RecordColumnsAndDecisions) {
    // The digit after the point counts outs, not tenths: 7 outs are two full innings and one out,
    // hence "2.1".
    EXPECT_EQ(SPPitcherRecordItem::Columns(Record({{R::ePRT_P_OUTS, 7}}))[1], "2.1");
    EXPECT_EQ(SPPitcherRecordItem::Columns(Record({}))[1], "0.0");
    struct Case {
        std::vector<std::pair<R, int>> counters;
        const char* decision;
    };
    // Two counters at once show the precedence: a win or a loss hides a save, even two of them,
    // and a save hides a hold. A hold shows only when none of the others is set, and no counter
    // gives an empty text.
    for (const Case& c : {Case{{{R::ePRT_P_WIN, 1}, {R::ePRT_P_SAVE, 1}}, "WIN"}, Case{{{R::ePRT_P_LOSE, 1}, {R::ePRT_P_SAVE, 2}}, "LOSE"},
                          Case{{{R::ePRT_P_HOLD, 1}, {R::ePRT_P_SAVE, 1}}, "SAVE"}, Case{{{R::ePRT_P_HOLD, 3}}, "HOLD"},
                          Case{{}, ""}})
        EXPECT_EQ(SPPitcherRecordItem::Decision(Record(c.counters)), c.decision);
    const auto batting = STBatterRecordItem::Columns(Record({{R::ePRT_B_GAMES, 3}}));
    EXPECT_EQ(batting[0], "Kim");
    EXPECT_EQ(batting[2], "0.000");  // no at-bats
    // Column 1 leaves the ball out of the bats: 5 - 1 = 4. Column 3 is 2, from the two HIT2 that
    // are the only hits entered.
    const auto split = SPBatterRecordItem::Columns(Record({{R::ePRT_B_BATS, 5}, {R::ePRT_B_BALLS, 1}, {R::ePRT_B_HIT2, 2}}));
    EXPECT_EQ(split[1], "4");
    EXPECT_EQ(split[3], "2");
    // A run is charged but no out is recorded, so there are no innings to divide by; column 2 then
    // shows the fixed text "99.990".
    const auto pitching = STPitcherRecordItem::Columns(Record({{R::ePRT_P_RUNS, 1}, {R::ePRT_P_QS, 2}}));
    EXPECT_EQ(pitching[2], "99.990");
    EXPECT_EQ(pitching[14], "2");
}

TEST_F(TeamListsTest, RecordListHighlightsTheClickedRowOnly) {
    auto* filler = GameObject::Create("Records")->AddComponent<SPBatterRecordListFiller>();
    GameObject* go = GameObject::Create("Row");
    auto* item = go->AddComponent<SPBatterRecordItem>();
    item->m_BG = go->AddComponent<engine::Image>();
    // The prefab has to be in place before the filler is asked for rows.
    filler->listItemPrefab = item;
    // Both vectors get their full size before any address is taken. Growing either one later could
    // move its elements and leave the list with dangling pointers.
    std::vector<PlayerRecordData> records(5, Record({}));
    std::vector<SPBatterRecordData> rows(5);
    SPBatterRecordList list;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].m_RecordData = &records[i];
        list.AddData(&rows[i]);
    }
    filler->SetRecordDataList(list);
    filler->OnListItemClicked(3);
    // Going over all five rows shows that the click colours row 3 and leaves the others with the
    // unselected colour for their index.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(filler->GetListItem(i, 0, nullptr)->GetComponent<SPBatterRecordItem>()->m_BG->color(),
                  SelectableRowColor(i, i == 3));
    EXPECT_EQ(filler->GetSelectItem(), &rows[3]);
    // Clear neither destroys the row data nor drops the count, which is still 5 afterwards.
    filler->Clear();  // the rows are the owner's
    EXPECT_EQ(filler->GetItemCount(), 5);
}

TEST_F(TeamListsTest, PlayerListRangesAndBatterNames) {
    // This vector owns the cards; the list under test gets only the raw pointers collected in the
    // second one.
    std::vector<std::unique_ptr<PlayerCard>> owned;
    std::vector<PlayerCard*> cards;
    // The 25 cards are in the order the list's ranges rely on: substitute pitchers start at index
    // 5, the nine batters fill 11 to 19, and the substitute batters follow up to 24. Table ids are
    // 1000 plus the index.
    for (uint32_t i = 0; i < 25; ++i) {
        auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
        base->m_UID = 1000 + i;
        owned.push_back(std::make_unique<PlayerCard>());
        owned.back()->SetCardData(i, 0, base);
        cards.push_back(owned.back().get());
    }
    TPlayerList list;
    list.SetPlayerList(cards);
    EXPECT_EQ(list.GetSubPitcher(0), cards[5]);
    EXPECT_EQ(list.GetBatter(0), cards[11]);
    EXPECT_EQ(list.GetSubBatter(4), cards[24]);
    // The unsigned suffix matters: 1022u selects the lookup by table id, while a plain int is
    // taken as an index within the batters.
    EXPECT_EQ(list.GetBatter(1022u), cards[22]);  // a substitute found by table id
    EXPECT_EQ(list.GetBatter(1003u), nullptr);    // a pitcher is not a batter
    // Two names are dealt out in turn over nine batters, so the first name comes up five times and
    // also ends the row.
    list.SetBatterData({"A", "B"}, {});
    std::string names;
    for (int i = 0; i < 9; ++i) names += list.GetBatter(i)->GetPlayerName();
    EXPECT_EQ(names, "ABABABABA");
    // An empty name list changes nothing; batter 0 keeps the "A" given before.
    list.SetBatterData({}, {});
    EXPECT_EQ(list.GetBatter(0)->GetPlayerName(), "A");
    // The derby names run on past the nine batters: the last substitute, card 24, also receives
    // one.
    list.SetDerbyBatterData(std::vector<std::string>(20, "D"), {});  // past the list's end: ignored
    EXPECT_EQ(list.GetSubBatter(4)->GetPlayerName(), "D");
    // Destroy empties the list only; the cards stay with the owning vector.
    list.Destroy();
    EXPECT_TRUE(list.GetPlayerList().empty());
    TeamObjectManager objects;
    // Nothing is compared here; the test passes if registering a null entry and clearing
    // afterwards both return normally.
    objects.RegistObjData(nullptr);
    objects.ClearRegistData();
}

TEST_F(TeamListsTest, PlayerInfoShowsRatesSectionsSkillsAndSlots) {
    // Grades 1 and 7 are the ends of the lettered range, and 8, just past it, gives an empty text.
    EXPECT_EQ(TPU_PlayerInfo::PitchGradeLetter(1), "F");
    EXPECT_EQ(TPU_PlayerInfo::PitchGradeLetter(7), "S");
    EXPECT_EQ(TPU_PlayerInfo::PitchGradeLetter(8), "");
    // The panel's parts, made in code under "BackGround".
    GameObject* root = GameObject::Create("PlayerInfo");
    // Walks the path one name at a time, reusing a child that exists and creating one that does
    // not, then adds the component to the last object. After "Exp/value" has been made,
    // "Exp/Slider" finds the same Exp and creates only Slider under it.
    auto make = [&](const std::string& path, auto tag) {
        Transform* at = root->transform();
        size_t from = 0;
        while (true) {
            const size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            Transform* found = at->Find(name);
            at = found ? found : GameObject::Create(name, at)->transform();
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        using C = typename decltype(tag)::type;
        // The void tag asks for a bare object. The branch must be if constexpr, because
        // AddComponent<void> would otherwise be instantiated.
        if constexpr (!std::is_same_v<C, void>) at->gameObject()->AddComponent<C>();
    };
    // Each tag carries a component type as an ordinary argument, from which the generic lambda
    // deduces it.
    struct TextTag { using type = engine::Text; };
    struct SliderTag { using type = engine::Slider; };
    struct ImageTag { using type = engine::Image; };
    struct RawTag { using type = engine::RawImage; };
    struct ObjectTag { using type = void; };
    for (const char* t : {"lab_position", "lab_name", "lab_throwhand", "lab_batHand", "Grade/value", "Level/value", "Exp/value",
                          "Grade_Exp/value"})
        make(std::string("BackGround/BaseInfo/") + t, TextTag{});
    make("BackGround/BaseInfo/Exp/Slider", SliderTag{});
    make("BackGround/BaseInfo/Grade_Exp/Slider", SliderTag{});
    for (int i = 0; i < 8; ++i) make("BackGround/DefenseInfo/pos" + std::to_string(i), ImageTag{});
    make("BackGround/PitcherInfo/lab_Hand", TextTag{});
    make("BackGround/SkillInfo/lab_SkillPoint", TextTag{});
    for (int i = 0; i < 4; ++i) {
        const std::string at = "BackGround/SkillInfo/btn_SkillSlot" + std::to_string(i) + "/";
        make(at + "backImage", ImageTag{});
        make(at + "glow", ObjectTag{});
        make(at + "grade", ImageTag{});
    }
    for (int k = 0; k < 5; ++k) {
        make("BackGround/ItemInfo/EquipItem" + std::to_string(k) + "/ItemTex", RawTag{});
        for (int j = 0; j < 5; ++j) make("BackGround/ItemInfo/EquipItem" + std::to_string(k) + "/Grade/" + std::to_string(j), ImageTag{});
    }
    TPU_PlayerInfo info;
    // Comes after every make call, so that the whole tree is there when the panel is given its
    // root.
    info.SetUIObject(root->transform());
    auto base = std::make_shared<NM_PLAYER_CARD_BASE>();
    base->m_UID = 77;
    base->m_MainPosition = DEF_POSITION::ePDP_SSMAN;
    PlayerCard card;
    card.SetCardData(5, 0, base);
    card.COSTUME_INFO()->m_HandType = PLAYER_HAND::ePH_RTLH;
    card.DEFENSE_POSITION(DEF_POSITION::ePDP_SSMAN);
    // Setting the cap to the current level makes the card count as fully grown, so the experience
    // text is MAX and the slider is full whatever the experience is.
    card.MAX_LEVEL(card.CUR_LEVEL());  // at its level cap
    card.REMAIN_SP(12);
    info.FillData(card);
    EXPECT_EQ(info.BASE().throwHand->text(), "R");
    EXPECT_EQ(info.BASE().batHand->text(), "L");
    EXPECT_EQ(info.BASE().defPosition->text(), "SS");
    EXPECT_EQ(info.BASE().expValue->text(), "<color=aqua>MAX</color>");
    EXPECT_FLOAT_EQ(info.BASE().expSlider->value(), 1.0f);
    // The card is a shortstop, so the fielding section shows and the pitcher's ball types are
    // hidden.
    EXPECT_TRUE(info.DEFENSE().root->gameObject()->activeSelf());
    EXPECT_FALSE(info.BALL_TYPES().root->gameObject()->activeSelf());
    EXPECT_EQ(info.SKILLS().SPPoint->text(), "12");
    // The card was given no skills, so every slot must show the empty background and no glow.
    for (const auto& slot : info.SKILLS().m_EquipSlot) {
        EXPECT_EQ(slot.backImage->color(), GameUtil::GetSkillBGColor(false));
        EXPECT_FALSE(slot.glowObject->activeSelf());
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(info.EQUIP_SLOT(k).ItemImage->gameObject()->activeSelf()) << k;
        EXPECT_FALSE(info.EQUIP_SLOT(k).Grade[0]->gameObject()->activeSelf()) << k;
    }
    // The slot is copied, but its members are pointers to the same scene objects, so SetGrade on
    // the copy still acts on the panel. Grade 3 shows marks 0, 1 and 2 and hides 3 and 4.
    TPU_PlayerInfo::EQUIP_SLOT_ITEM slot = info.EQUIP_SLOT(0);
    slot.SetGrade(3);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(slot.Grade[static_cast<size_t>(j)]->gameObject()->activeSelf(), j < 3) << j;
}

}  // namespace
}  // namespace ballpark::test
