/*
 * Shows how a match ended: a summary page, a detail page with a record table, and the fade that
 * brings the overlay in. ShowData fills both pages in the way the requested game type calls for,
 * ViewDetail swaps to the table, and the end of the fade starts the result animation on the first
 * page. Both pages share the free helpers below for the score board and the rematch buttons. Those
 * helpers look up the current match on each call instead of keeping it, so it must still be
 * current when the pages are filled. SetUIObject has to run before the fills, which write to the
 * widgets it finds.
 */
#include "ui/ingame/TPU_IGGameEnd.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "match/players/PLAY_EVENT.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

namespace ballpark {

namespace {

std::shared_ptr<engine::Sprite> PackSprite(SPRITE_PACK pack, const std::string& name) {
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(pack, name) : nullptr;
}

void Show(GameObject* go, bool bActive) {
    if (go != nullptr) ShowObject(go->transform(), bActive);
}

// Switches the drawing of the image and leaves its object active, unlike Show.
void ShowImage(engine::Image* image, bool bShown) {
    if (image != nullptr) image->enabled(bShown);
}

E_REQUEST_GAME_TYPE RequestGameType() {
    const RTPlayManager* online = TINFO::RTPLAY();
    // Outside an online match the type is eRGT_NONE, which takes ShowData to its default branch.
    return online ? online->REQUEST_GAME_TYPE() : E_REQUEST_GAME_TYPE::eRGT_NONE;
}

TMatch* CurrentMatch() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    // Null when either the manager or the match is absent; the callers test for it.
    return matches ? matches->CURR_MATCH() : nullptr;
}

// The user's side: 0 away, 1 home (away when unknown).
int MySide() {
    TMatch* match = CurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    // The value doubles as an index into the two-team arrays, and 1 minus it is the opponent's
    // index.
    return info && info->GetMyTeamType() == TEAM_TYPE::eTM_HOME ? 1 : 0;
}

uint8_t GameEndResult() {
    TMatch* match = CurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    // An unknown result counts as a draw: with no match the draw animation is chosen and no
    // trophies are moved.
    return info ? info->GAME_END_RESULT() : static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_DRAW);
}

// The grade row of the current match's level; none before the tables or for an unknown level.
const MATCH_GRADE_DATA* MatchGrade() {
    TMatch* match = CurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    // Levels count from 1 and table rows from 0, so level 3 reads row 2. Without the test, level 0
    // would turn into row 255 through the cast to uint8_t.
    if (info == nullptr || grades == nullptr || info->m_MatchLv < 1) return nullptr;
    return grades->GetData(static_cast<uint8_t>(info->m_MatchLv - 1));
}

void PlayEffect(SOUND_TYPE channel, AUDIO_CLIP clip) {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(channel, clip, 0.0f, false);
}

void PlayResultSound(uint8_t result) {
    // A value that is none of the three results plays nothing. FillData turns such a value into a
    // draw beforehand, while FillDataEvent passes it on as it is.
    switch (static_cast<GAME_END_RESULT_TYPE>(result)) {
        case GAME_END_RESULT_TYPE::E_WIN: PlayEffect(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::eff_result_win); break;
        case GAME_END_RESULT_TYPE::E_LOSE: PlayEffect(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::eff_result_lose); break;
        case GAME_END_RESULT_TYPE::E_DRAW: PlayEffect(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::eff_result_draw); break;
        default: break;
    }
}

void BindTeam(Transform* root, const std::string& side, UITEAM_RESULT& team) {
    // Both halves of the board have the same layout under a different prefix: "Away" leads to
    // "ScoreBoard/AwayTeam/AwayScore/M_10Score" for the tens digit. The three status marks sit
    // directly under "ScoreBoard", as in "ScoreBoard/AwayQuit".
    const std::string board = "ScoreBoard/" + side + "Team/";
    team.m_Photo = ComponentAt<engine::RawImage>(root, board + "Photo/Pic");
    team.m_Flag = ComponentAt<engine::Image>(root, board + "InfoGroup/Country");
    team.m_Level = ComponentAt<engine::Image>(root, board + "InfoGroup/Grade");
    team.m_TeamName = ComponentAt<engine::Text>(root, board + "InfoGroup/Text_Name");
    team.m_TrophyCount = ComponentAt<engine::Text>(root, board + "TrophyGroup/Text");
    team.m_GoldCount = ComponentAt<engine::Text>(root, board + "GoldGroup/Text");
    const std::string score = board + side + "Score/";
    // SetNumber relies on these roles: number1 is the tens digit, number0 the ones digit beside
    // it, number00 the digit of a score below 10, and number100 the hundreds digit.
    team.m_Point.number1 = ComponentAt<engine::Image>(root, score + "M_10Score");
    team.m_Point.number0 = ComponentAt<engine::Image>(root, score + "M_01Score");
    team.m_Point.number00 = ComponentAt<engine::Image>(root, score + "S_Score");
    team.m_Point.number100 = ComponentAt<engine::Image>(root, score + "M_100Score");
    team.m_RMRequest = ObjectAt(root, "ScoreBoard/" + side + "RMRequest");
    team.m_QuitStatus = ObjectAt(root, "ScoreBoard/" + side + "Quit");
    team.m_GiveupStatus = ObjectAt(root, "ScoreBoard/" + side + "Giveup");
}

void BindTeams(Transform* root, std::array<UITEAM_RESULT, 2>& teams) {
    // Index 0 is away and 1 is home; MySide, FillTeamHeaders and FillRematch count on this order.
    BindTeam(root, "Away", teams[0]);
    BindTeam(root, "Home", teams[1]);
}

// Flag, emblem, photo or name, score, and the three marks hidden, for both sides.
void FillTeamHeaders(std::array<UITEAM_RESULT, 2>& teams) {
    TMatch* match = CurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    // Without match info the board is left untouched, marks included.
    if (info == nullptr) return;
    // Names, flags and levels come from the match info and scores from the play info, so either
    // part can be missing without stopping the other.
    const MATCH_TEAM_INFO* sides[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
    const GamePotManager* publisher = TINFO::GamePot();
    for (size_t i = 0; i < teams.size(); ++i) {
        UITEAM_RESULT& team = teams[i];
        if (const MATCH_TEAM_INFO* side = sides[i]) {
            if (engine::Image* flag = team.m_Flag.get())
                flag->sprite(PackSprite(SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(side->m_CountryCode)));
            if (engine::Image* level = team.m_Level.get())
                level->sprite(PackSprite(SPRITE_PACK::eSP_Q9_FIXED2_A, engine::Format("emblem{0}s", side->m_LeagueLv)));
            // The profile is looked up only for a side with an id. When there is none, the photo
            // is hidden and the team's own name is shown.
            const PROFILE_DATA* profile =
                publisher && !side->m_FacebookID.empty() ? publisher->GetProfileData(side->m_FacebookID) : nullptr;
            if (engine::RawImage* photo = team.m_Photo.get()) {
                ShowObject(photo->transform(), profile != nullptr);
                if (profile) photo->texture(profile->m_Pic);
            }
            // Markup in a name is escaped, so the name appears as it was typed and does not format
            // the text.
            if (engine::Text* name = team.m_TeamName.get()) name->text(engine::Text::EscapeMarkup(profile ? profile->m_Name : side->m_TeamName));
        }
        const TBAETeam* playTeam = play ? (i == 0 ? play->AWAY_TEAM() : play->HOME_TEAM()) : nullptr;
        // A side without a team in the play info shows 0.
        team.m_Point.SetNumber(playTeam ? playTeam->TOTAL_SCORE() : 0);
        // FillRematch and FollowRematch switch these marks on later, so the headers must be filled
        // before FillRematch; the other way round, the give-up mark would be hidden again at once.
        Show(team.m_RMRequest.get(), false);
        Show(team.m_QuitStatus.get(), false);
        Show(team.m_GiveupStatus.get(), false);
    }
}

// The live rematch button when the account can afford a rematch at this level; the disabled one,
// and the loser's give-up mark, after a give-up.
void FillRematch(std::array<UITEAM_RESULT, 2>& teams, GameObject* live, GameObject* disabled) {
    TMatch* match = CurrentMatch();
    const SD_MATCH_RESULT_INFO* result = match ? match->MATCH_RESULT() : nullptr;
    // A give-up is settled first and returns, so the account's level and points play no part in
    // it.
    if (result && result->m_IsGiveUpMatch) {
        Show(disabled, true);
        Show(live, false);
        // A home winner makes index 0, away, the loser; any other winner makes it index 1, home.
        const size_t loser = result->m_Winner == TEAM_TYPE::eTM_HOME ? 0 : 1;
        Show(teams[loser].m_GiveupStatus.get(), true);
        return;
    }
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    const MATCH_GRADE_DATA* grade = MatchGrade();
    // For a level 3 match with a bet of 500 the account needs team level 3 and 500 points; 499
    // points give the disabled button. A missing account, match or grade row counts as not
    // affordable.
    const bool affordable = account && info && grade && account->m_TeamLevel >= info->m_MatchLv && account->m_Point >= grade->m_Bet;
    Show(live, affordable);
    Show(disabled, !affordable);
}

// The user's and the opponent's marks of the rematch handshake; bPage1 also clears the opponent's
// quit mark when he is ready.
void FollowRematch(int32_t ePlayEvent, std::array<UITEAM_RESULT, 2>& teams, GameObject* live, GameObject* disabled,
                   bool bPage1) {
    const size_t mine = static_cast<size_t>(MySide());
    // With the user at home, mine is 1 and the opponent is teams[0].
    UITEAM_RESULT& other = teams[1 - mine];
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_IAM_READY: Show(teams[mine].m_RMRequest.get(), true); break;
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_READY:
            // For the second page this event changes neither the request mark nor the quit mark.
            if (!bPage1) break;
            Show(other.m_RMRequest.get(), true);
            Show(other.m_QuitStatus.get(), false);
            break;
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT:
            Show(other.m_RMRequest.get(), false);
            Show(other.m_QuitStatus.get(), true);
            // In a friend match the buttons stay as they are when the opponent leaves; in other
            // matches the live button gives way to the disabled one.
            if (RequestGameType() != E_REQUEST_GAME_TYPE::eRGT_FRIEND) {
                Show(live, false);
                Show(disabled, true);
            }
            break;
        default: break;
    }
}

}  // namespace

// ---------------------------------------------------------------- STNUMBER_2

void STNUMBER_2::SetNumber(int32_t n) {
    // 123 splits into 1, 2 and 3; 45 into 0, 4 and 5; 7 into 0, 0 and 7.
    const int32_t hundreds = n / 100;
    const int32_t tens = (n / 10) % 10;
    const int32_t ones = n % 10;
    auto digit = [](int32_t d) {
        // The remainder of a negative number is negative in C++, so -3 gives the digit -3 and with
        // it a null sprite, not a malformed sprite name.
        return d >= 0 && d <= 9 ? PackSprite(SPRITE_PACK::eSP_Q9_FIXED_A, engine::Format("score_{0}_w", d)) : nullptr;
    };
    // A score below 10 has an image of its own, and the other three are switched off because an
    // earlier score may have left them on. 7 lights number00 alone.
    if (n < 10) {
        if (engine::Image* single = number00.get()) single->sprite(digit(ones));
        ShowImage(number00.get(), true);
        ShowImage(number0.get(), false);
        ShowImage(number1.get(), false);
        ShowImage(number100.get(), false);
        return;
    }
    if (engine::Image* image = number0.get()) image->sprite(digit(ones));
    if (engine::Image* image = number1.get()) image->sprite(digit(tens));
    ShowImage(number0.get(), true);
    ShowImage(number1.get(), true);
    ShowImage(number00.get(), false);
    // A score from 100 keeps its hundreds digit.
    if (engine::Image* image = number100.get()) image->sprite(digit(hundreds % 10));
    // Below 100 this switches off a hundreds digit left from an earlier score.
    ShowImage(number100.get(), hundreds > 0);
}

void STNUMBER_2::SetColor(const Color& color) {
    // Hidden digits are coloured too, so the colour holds when a later SetNumber changes which
    // images are shown.
    for (engine::Image* image : {number0.get(), number1.get(), number00.get(), number100.get()})
        if (image) image->color(color);
}

// ---------------------------------------------------------------- page 1

void TPU_IGGameEndPage1::SetUIObject(Transform* root) {
    m_RootObj = root;
    // Emptied before the test for a null root, so the team blocks do not keep the widgets of an
    // earlier template.
    m_TeamGroup = {};
    if (root == nullptr) return;
    BindTeams(root, m_TeamGroup);
    // The animator on the page's root plays the result animation; the one on "RankGroup" below
    // plays the rank animation on its own.
    m_ResultAni = root->gameObject()->GetComponent<engine::Animator>();
    m_ResultRankAni = ComponentAt<engine::Animator>(root, "RankGroup");
    m_RewardGroup = ObjectAt(root, "Reward");
    m_RewardGold = ComponentAt<engine::Text>(root, "Reward/GoldGroup/text_gold_text");
    m_RewardPackageIcon = ComponentAt<engine::RawImage>(root, "Reward/PackageGroup/img_pack");
    m_RewardGold2 = ComponentAt<engine::Text>(root, "ScoreBoard/RewardGroup/Text");
    m_RMDisableButton = ObjectAt(root, "ScoreBoard/BtnGroup/RematchDisableButton");
    m_RMButton = ObjectAt(root, "ScoreBoard/BtnGroup/RematchButton");
    m_DetailBtRect = ComponentAt<RectTransform>(root, "ScoreBoard/BtnGroup/DetailButton");
    m_RankGroup = ObjectAt(root, "RankGroup");
}

void TPU_IGGameEndPage1::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

int64_t TPU_IGGameEndPage1::CalcVsTeamTrophyCount(uint8_t result, int64_t count, const MATCH_GRADE_DATA& grade) {
    // The result is the user's but the count is the opponent's, so the signs are reversed. With a
    // win worth 30 and a defeat costing 20, an opponent at 100 goes to 130 when the user lost and
    // to 80 when the user won. An opponent at 15 would reach -5 and is held at 0.
    switch (static_cast<GAME_END_RESULT_TYPE>(result)) {
        case GAME_END_RESULT_TYPE::E_LOSE: return count + static_cast<int64_t>(grade.m_WinBall);
        case GAME_END_RESULT_TYPE::E_WIN: return std::max<int64_t>(0, count - static_cast<int64_t>(grade.m_DefeatBall));
        default: return count;  // a draw moves no trophies
    }
}

void TPU_IGGameEndPage1::FillHeaders() {
    FillTeamHeaders(m_TeamGroup);
    const int mine = MySide();
    // The user's own count is shown just as the account holds it; only the opponent's is worked
    // out from the result.
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    if (engine::Text* own = m_TeamGroup[static_cast<size_t>(mine)].m_TrophyCount.get())
        own->text(engine::Format("{0}", account ? account->m_Ball : 0u));
    // The opponent's trophy count as the online match received it with the opponent's team (none
    // outside an online match).
    const RTPlayManager* online = TINFO::RTPLAY();
    const int64_t opponentCount = online ? online->GetRTPlayTeamInfo(false).m_TrophyCnt : 0;
    const MATCH_GRADE_DATA* grade = MatchGrade();
    // Without a grade row the received count is shown unchanged.
    const int64_t shown = grade ? CalcVsTeamTrophyCount(GameEndResult(), opponentCount, *grade) : opponentCount;
    if (engine::Text* other = m_TeamGroup[static_cast<size_t>(1 - mine)].m_TrophyCount.get())
        other->text(engine::Format("{0}", shown));
}

void TPU_IGGameEndPage1::FillData() {
    FillHeaders();
    const MATCH_GRADE_DATA* grade = MatchGrade();
    // Both teams' gold texts show this one amount, 0 when there is no grade row.
    const uint32_t money = grade ? grade->m_WinMoney : 0;
    for (UITEAM_RESULT& team : m_TeamGroup)
        if (engine::Text* gold = team.m_GoldCount.get()) gold->text(engine::Format("{0}", money));
    const uint8_t result = GameEndResult();
    const bool won = result == static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_WIN);
    // Win, loss, and anything else as a draw.
    PlayResultSound(result <= 2 ? result : static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_DRAW));
    // The reward group appears after a win only, while the amount on the score board below is
    // written for every result.
    Show(m_RewardGroup.get(), won);
    if (engine::Text* gold2 = m_RewardGold2.get()) gold2->text(GameUtil::ConvertGold(money));
    if (won) {
        if (engine::Text* gold = m_RewardGold.get()) gold->text(GameUtil::ConvertGold(money));
        FillRewardPackageIcon();
    }
    // Has to follow FillHeaders, which hides the give-up mark that this call may show.
    FillRematch(m_TeamGroup, m_RMButton.get(), m_RMDisableButton.get());
}

void TPU_IGGameEndPage1::FillRewardPackageIcon() {
    engine::RawImage* icon = m_RewardPackageIcon.get();
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    DataReadManager* data = TINFO::data();
    if (icon == nullptr || items == nullptr || data == nullptr) return;
    const int32_t newest = items->NEW_REWARD_PACKAGE_INDEX();
    if (newest < 0) {
        icon->texture(data->LoadTexture(kFullSlotIcon));  // every slot was full: no package won
        return;
    }
    const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(newest);
    // An item id of 0 is not looked up. When no item is found, the icon keeps the texture it has.
    const SI_ITEM* item = slot && slot->m_ItemID != 0 ? SIItemTBL::GetItem(slot->m_ItemID) : nullptr;
    if (item != nullptr) icon->texture(data->LoadTexture(engine::Format(kPackageIcon, item->m_IconFileName)));
}

void TPU_IGGameEndPage1::FillDataEvent() {
    // No gold, reward or rematch in this kind of match: just the headers and the sound, with the
    // buttons hidden.
    FillHeaders();
    PlayResultSound(GameEndResult());
    Show(m_RewardGroup.get(), false);
    Show(m_RMButton.get(), false);
    Show(m_RMDisableButton.get(), false);
}

void TPU_IGGameEndPage1::FillDataFriend() {
    // A friend match is filled like an event match and differs only in where the detail button
    // stands.
    FillDataEvent();
    if (RectTransform* detail = m_DetailBtRect.get()) {
        // With the rematch buttons hidden the detail button moves to x 0. The position is read
        // first so that y and z keep their values.
        Vector3 p = detail->transform()->localPosition();
        p.x = 0.0f;
        detail->transform()->localPosition(p);
    }
}

void TPU_IGGameEndPage1::OnPlayEvent(int32_t ePlayEvent, const std::any&) {
    // True lets this page show the opponent's request mark, which the second page leaves alone.
    FollowRematch(ePlayEvent, m_TeamGroup, m_RMButton.get(), m_RMDisableButton.get(), true);
}

void TPU_IGGameEndPage1::PlayResultAni(const std::string& name) {
    // Result and rank animations share this one name, so both IsPlaying calls test for the
    // animation that was started last.
    m_PlayAniName = name;
    if (engine::Animator* ani = m_ResultAni.get()) ani->Play(name);
}

void TPU_IGGameEndPage1::PlayRankAni(const std::string& name) {
    m_PlayAniName = name;
    if (engine::Animator* ani = m_ResultRankAni.get()) ani->Play(name);
}

namespace {

bool IsPlaying(const engine::Animator* ani, const std::string& name) {
    // No animator counts as finished, so a caller waiting for the end is not held up.
    if (ani == nullptr) return false;
    const engine::AnimatorStateInfo state = ani->GetCurrentAnimatorStateInfo(0);
    // A different current state counts as still playing, since the animator may not have entered
    // the requested one yet. Once it is there, a normalized time of 0.4 is still playing and 1.0
    // is the end.
    return !state.IsName(name) || state.normalizedTime < 1.0f;
}

}  // namespace

bool TPU_IGGameEndPage1::IsPlaying_ResultAni() const { return IsPlaying(m_ResultAni.get(), m_PlayAniName); }
bool TPU_IGGameEndPage1::IsPlaying_RankAni() const { return IsPlaying(m_ResultRankAni.get(), m_PlayAniName); }

// Hides the page and keeps its object and bindings, so SetActive can show it again.
void TPU_IGGameEndPage1::Destory() { ShowObject(m_RootObj.get(), false); }

void TPU_IGGameEndPage1::SetParent(RectTransform* parent) {
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

// ---------------------------------------------------------------- page 2

void TPU_IGGameEndPage2::SetUIObject(Transform* root) {
    m_RootObj = root;
    // All three tables of widgets are emptied before the test for a null root; Title and Cell then
    // have no widgets left from an earlier template.
    m_TeamGroup = {};
    m_TitleGroup = {};
    m_RecordList = {};
    if (root == nullptr) return;
    BindTeams(root, m_TeamGroup);
    m_MenuText[0] = ComponentAt<engine::Text>(root, "RecordGroup/MenuGroup/BatterButton/Text");
    m_MenuText[1] = ComponentAt<engine::Text>(root, "RecordGroup/MenuGroup/PitcherButton/Text");
    for (int c = 0; c < kColumns; ++c) {
        // Titles and records share the column number: column 3 has its title in "TitleGroup/Text3"
        // and its value for row 2 in "Record2/Text3".
        m_TitleGroup.m_Text[static_cast<size_t>(c)] = ComponentAt<engine::Text>(root, engine::Format("RecordGroup/TitleGroup/Text{0}", c));
        for (int r = 0; r < kRows; ++r)
            m_RecordList[static_cast<size_t>(r)].m_Text[static_cast<size_t>(c)] =
                ComponentAt<engine::Text>(root, engine::Format("RecordGroup/Record{0}/Text{1}", r, c));
    }
    m_RMDisableButton = ObjectAt(root, "ScoreBoard/BtnGroup/RematchDisableButton");
    m_RMButton = ObjectAt(root, "ScoreBoard/BtnGroup/RematchButton");
}

void TPU_IGGameEndPage2::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGGameEndPage2::FillData() {
    // Headers first, as on the first page, because they hide the mark that FillRematch may show.
    FillTeamHeaders(m_TeamGroup);
    FillRematch(m_TeamGroup, m_RMButton.get(), m_RMDisableButton.get());
}

void TPU_IGGameEndPage2::FillDataEvent() {
    // No result sound here: ShowData fills both pages in one go, and the first page already plays
    // it.
    FillTeamHeaders(m_TeamGroup);
    Show(m_RMButton.get(), false);
    Show(m_RMDisableButton.get(), false);
}

void TPU_IGGameEndPage2::FillData_Record(bool bPitcher, const CardRecordList& list) {
    // Colour 0 marks the chosen menu entry and colour 1 the other, so for pitchers the batter
    // entry gets 1 and the pitcher entry gets 0.
    if (engine::Text* batter = m_MenuText[0].get()) batter->color(MenuTextColor[bPitcher ? 1 : 0]);
    if (engine::Text* pitcher = m_MenuText[1].get()) pitcher->color(MenuTextColor[bPitcher ? 0 : 1]);
    static constexpr uint32_t kPitcherTitles[kColumns] = {1100007, 1100046, 1100091, 1100092, 1100093, 1100095};
    static constexpr uint32_t kBatterTitles[kColumns] = {1100007, 1100047, 1100083, 1100054, 1100084, 1100055};
    for (int c = 0; c < kColumns; ++c)
        if (engine::Text* title = Title(c)) title->text(NMStringTBL::GetString(bPitcher ? kPitcherTitles[c] : kBatterTitles[c]));
    // Record indices of columns 2-5: strikeouts, hits, home runs, runs for pitchers; at-bats, singles,
    // runs batted in, home runs for batters.
    static constexpr int32_t kPitcherRecords[4] = {7, 4, 5, 8};
    static constexpr int32_t kBatterRecords[4] = {1, 2, 8, 5};
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    for (int r = 0; r < kRows; ++r) {
        // Rows past the end of the list have no record. With two records, rows 0 and 1 are filled
        // and the rest become blank.
        const PLAYER_CARD_RECORD* record = static_cast<size_t>(r) < list.size() ? list[static_cast<size_t>(r)].get() : nullptr;
        // A record whose card cannot be found leaves its row blank as well.
        const PlayerCard* card = record && cards ? cards->GetPlayerCard(record->m_CardUID) : nullptr;
        std::array<std::string, kColumns> cells;
        if (card != nullptr) {
            const NM_PLAYER_CARD_BASE* base = card->BASE_INFO();
            cells[0] = base ? base->m_Name : std::string();
            // Always three decimals: an average of 0.3 reads "0.300".
            cells[1] = engine::Format("{0:F3}", bPitcher ? record->GetERA() : record->GetBA());
            // The four record indices go to columns 2-5: for pitchers k = 0 puts record 7 into
            // column 2, for batters record 1.
            for (int k = 0; k < 4; ++k)
                cells[static_cast<size_t>(k + 2)] =
                    engine::Format("{0}", record->GetRecord(bPitcher ? kPitcherRecords[k] : kBatterRecords[k]));
        }
        // Every cell is written, the empty ones too, which clears the text of a longer list shown
        // before.
        for (int c = 0; c < kColumns; ++c)
            if (engine::Text* cell = Cell(r, c)) cell->text(cells[static_cast<size_t>(c)]);
    }
}

void TPU_IGGameEndPage2::OnPlayEvent(int32_t ePlayEvent, const std::any&) {
    // False: on this page the opponent's request mark does not follow the ready event.
    FollowRematch(ePlayEvent, m_TeamGroup, m_RMButton.get(), m_RMDisableButton.get(), false);
}

void TPU_IGGameEndPage2::Destory() { ShowObject(m_RootObj.get(), false); }

void TPU_IGGameEndPage2::SetParent(RectTransform* parent) {
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

// ---------------------------------------------------------------- sound events

void TPU_IGGameEnd_SoundEvent::GameEnd_Anim_SoundPlay(const std::string& name) {
    eMATCHING_GAME_END cue{};
    // The name must match a value of the enum; any other is dropped without a sound.
    if (!Enum<eMATCHING_GAME_END>::TryParse(name, cue)) return;
    AUDIO_CLIP clip = AUDIO_CLIP::eff_matching6;
    switch (cue) {
        case eMATCHING_GAME_END::MGE_VS_HIGHLIGHT: clip = AUDIO_CLIP::eff_matching6; break;
        case eMATCHING_GAME_END::MGE_RESULT_HIGHLIGHT: clip = AUDIO_CLIP::eff_result_winner; break;
        case eMATCHING_GAME_END::MGE_PLAYER_UP: clip = AUDIO_CLIP::eff_result_player_up; break;
        case eMATCHING_GAME_END::MGE_COIN_BATTING: clip = AUDIO_CLIP::eff_matching5; break;
        case eMATCHING_GAME_END::MGE_COIN_REWARD: clip = AUDIO_CLIP::eff_result_reward_coin; break;
        // Returning here keeps a cue without a clip of its own silent; falling through would play
        // the clip that was set as the start value.
        default: return;
    }
    PlayEffect(SOUND_TYPE::eST_EFX, clip);
}

// ---------------------------------------------------------------- the overlay

TPU_IGGameEnd::~TPU_IGGameEnd() {
    // The tween's list shares this callback object and may outlive the overlay. Emptying it drops
    // the captured this pointer, which would otherwise dangle.
    if (m_OnFinish) m_OnFinish->callback = nullptr;
}

void TPU_IGGameEnd::SetUIObject(Transform* root) {
    m_RootObj = root;
    // A callback from an earlier binding is still in that tween's list. Emptied here, it can no
    // longer lead to OnFinishAlphaActive, so binding the same root twice does not start the
    // animation twice.
    if (m_OnFinish) m_OnFinish->callback = nullptr;
    m_OnFinish = nullptr;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    if (UGUITweenCanvasGroupAlphaActive* tween = m_GroupAlphaActive.get()) {
        m_OnFinish = std::make_shared<FinishedCallback>();
        // The callback captures this, so the overlay must stay at the same address for as long as
        // it is bound.
        m_OnFinish->callback = [this] { OnFinishAlphaActive(); };
        tween->onFinished.push_back(m_OnFinish);
    }
    Transform* page1 = root ? root->Find("GameResultGroup") : nullptr;
    if (page1 == nullptr) Console::LogError("GameResultGroup is null");
    // Called for a missing page as well, since a null root still empties the page's team blocks.
    m_Page1.SetUIObject(page1);
    Transform* page2 = root ? root->Find("GameResultDetailGroup") : nullptr;
    if (page2 == nullptr) Console::LogError("GameResultDetailGroup is null");
    m_Page2.SetUIObject(page2);
}

void TPU_IGGameEnd::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGGameEnd::DelayActive(bool bActive) {
    Transform* root = m_RootObj.get();
    UGUITweenCanvasGroupAlphaActive* tween = m_GroupAlphaActive.get();
    // Nothing to do when the overlay is already in the wanted state, so a repeated call does not
    // restart the fade. Without a tween the request has no effect either.
    if (root == nullptr || tween == nullptr || root->gameObject()->activeSelf() == bActive) return;
    tween->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
    // One second to fade in and half a second to fade out, set along with the status before the
    // tween starts.
    tween->duration = bActive ? 1.0f : 0.5f;
    tween->PlayFromBeginning(bActive);
}

void TPU_IGGameEnd::ShowData() {
    // Only the first page is shown but both are filled below, so ViewDetail has just the record
    // table left to add.
    m_Page1.SetActive(true);
    m_Page2.SetActive(false);
    switch (RequestGameType()) {
        case E_REQUEST_GAME_TYPE::eRGT_FRIEND:
            m_Page1.FillDataFriend();
            m_Page2.FillDataFriend();
            break;
        case E_REQUEST_GAME_TYPE::eRGT_EVENT:
            m_Page1.FillDataEvent();
            m_Page2.FillDataEvent();
            break;
        default:
            m_Page1.FillData();
            m_Page2.FillData();
            break;
    }
}

void TPU_IGGameEnd::ViewDetail() {
    m_Page2.SetActive(true);
    m_Page1.SetActive(false);
    // The table is filled on every showing, so a widget kept from an earlier match never shows that
    // match's records.
    m_bPitcher = false;
    // Called directly, because SetRecordData(false) would return early with the flag already false
    // and leave the table unfilled.
    FillRecord();
    if (TPU_IGEmoticon* emoticon = TPUIGroup_QRB9RTPlayInGame::RTPlayEmoticon()) emoticon->AllClose();
}

void TPU_IGGameEnd::SetRecordData(bool bPitcher) {
    // The table already shows this kind, so it is not fetched again.
    if (bPitcher == m_bPitcher) return;
    m_bPitcher = bPitcher;
    FillRecord();
}

void TPU_IGGameEnd::FillRecord() {
    const RecordManager* records = R27_GLOBAL::RECORD_MANAGER();
    // Without a record manager the list is empty, and FillData_Record then blanks every row.
    const CardRecordList list =
        records ? records->GetRecordList(m_bPitcher ? RECORD_DATA_TYPE::E_TODAY_PITCHER : RECORD_DATA_TYPE::E_TODAY_BATTER)
                : CardRecordList{};
    m_Page2.FillData_Record(m_bPitcher, list);
}

void TPU_IGGameEnd::OnPlayEvent(int32_t ePlayEvent, const std::any& obj) {
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_IAM_READY:
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_READY:
        case PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT:
            // Both pages get the event whichever is on screen, so its changes also reach the
            // hidden one.
            m_Page1.OnPlayEvent(ePlayEvent, obj);
            m_Page2.OnPlayEvent(ePlayEvent, obj);
            break;
        default: break;
    }
}

std::string TPU_IGGameEnd::GetResultAniName(uint8_t result, TEAM_TYPE mySide, E_REQUEST_GAME_TYPE eType) {
    // In event and friend matches the name tells which side won, not how the user did: a home user
    // who lost and an away user who won both get "ChallengeAwayWin". In other matches the home
    // user's loss is "HomeLose".
    const bool online = eType == E_REQUEST_GAME_TYPE::eRGT_EVENT || eType == E_REQUEST_GAME_TYPE::eRGT_FRIEND;
    const bool home = mySide == TEAM_TYPE::eTM_HOME;
    switch (static_cast<GAME_END_RESULT_TYPE>(result)) {
        case GAME_END_RESULT_TYPE::E_WIN:
            if (online) return home ? "ChallengeHomeWin" : "ChallengeAwayWin";
            return home ? "HomeWin" : "AwayWin";
        case GAME_END_RESULT_TYPE::E_LOSE:
            if (online) return home ? "ChallengeAwayWin" : "ChallengeHomeWin";
            return home ? "HomeLose" : "AwayLose";
        case GAME_END_RESULT_TYPE::E_DRAW: return "DRAW";
        // The caller takes an empty name as a sign to play no result animation.
        default: return {};
    }
}

void TPU_IGGameEnd::OnFinishAlphaActive() {
    const std::string name =
        GetResultAniName(GameEndResult(), MySide() == 1 ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY, RequestGameType());
    if (!name.empty()) m_Page1.PlayResultAni(name);
    // Over the online in-game screen its emoticon panel plays its own result animation.
    const TPUIManager* ui = TINFO::UI_MANAGER();
    // The cast gives null when another screen, or none, is current, and the emoticon animation is
    // then skipped.
    if (auto* online = ui ? dynamic_cast<TPUIGroup_QRB9RTPlayInGame*>(ui->CURR_UI()) : nullptr)
        online->GetEmoticon().ResultEmoticonAni(GetEmoticonAniName(GameEndResult()));
}

std::string TPU_IGGameEnd::GetEmoticonAniName(uint8_t result) {
    switch (static_cast<GAME_END_RESULT_TYPE>(result)) {
        case GAME_END_RESULT_TYPE::E_WIN:
        case GAME_END_RESULT_TYPE::E_LOSE: return "Hi";
        case GAME_END_RESULT_TYPE::E_DRAW: return "Center";
        default: return {};
    }
}

// Only hides the overlay: its object, pages and fade callback stay bound for the next showing.
void TPU_IGGameEnd::Destory() { ShowObject(m_RootObj.get(), false); }

void TPU_IGGameEnd::SetParent(RectTransform* parent) {
    // False keeps the local placement, so the overlay sits under the new parent as it did under
    // the old one.
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

}  // namespace ballpark
