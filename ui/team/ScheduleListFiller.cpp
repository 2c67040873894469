/*
 * Fills a schedule row with a team's emblem, its name and three match results. Initialize stores
 * the index and callback, then asks ResultText about each match with the account's team key, so
 * won and lost are the user's and not the listed team's.
 */
#include "ui/team/ScheduleListFiller.h"

#include "engine/text/Format.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark {

// The away score comes first whichever side the user is on: away 3, home 5 and code 1 give "3 : 5
// 승리".
std::optional<std::string> ScheduleDataItem::ResultText(const MATCH_INFO* match, uint32_t teamKey) {
    if (!match || !match->AWAY_TEAM() || !match->HOME_TEAM()) return std::string();
    const int32_t away = match->AWAY_TEAM()->m_Score;
    const int32_t home = match->HOME_TEAM()->m_Score;
    switch (match->CalcTeamWin(teamKey)) {
        case 0: return Format("{0} : {1} 패배", away, home);
        case 1: return Format("{0} : {1} 승리", away, home);
        case 2: return Format("{0} : {1} 비김", away, home);
        case -1: return std::string("진행중");
        default: return std::nullopt;
    }
}

void ScheduleDataItem::Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack,
                                  const ScheduleData& entry) {
    Store(index, bSelected, std::move(callBack));
    if (engine::RawImage* logo = m_Logo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        const EmblemTexture* emblem = custom ? custom->GetEmblem(entry.m_TeamDBKey, entry.m_LogoNo) : nullptr;
        // A missing emblem sets a null texture, so a reused row drops the former team's logo.
        logo->texture(emblem ? emblem->m_EmblemBig : nullptr);
    }
    if (engine::Text* name = m_TeamName.get()) name->text(entry.m_TeamName);
    const TAccountManager* account = TINFO::ACCOUNT();
    const uint32_t key = account ? account->ACCOUNT_INFO().m_TeamDBKey : 0;
    const std::array<engine::Text*, 3> results{m_Result1.get(), m_Result2.get(), m_Result3.get()};
    // An empty string is still a value and wipes the old result; only nullopt skips the write.
    for (size_t i = 0; i < results.size(); ++i)
        if (const std::optional<std::string> text = ResultText(entry.m_MatchInfo[i], key); text && results[i])
            results[i]->text(*text);
}

}  // namespace ballpark
