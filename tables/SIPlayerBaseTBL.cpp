#include "tables/SIPlayerBaseTBL.h"

#include <algorithm>
#include <array>

#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "foundation/GameUtil.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

constexpr std::uint16_t kDefaultTeamNo = 1;
constexpr std::size_t kMaxBatters = 9;
constexpr std::int32_t kDesignatedHitterOrder = 5;

std::unique_ptr<PlayerCard> MakeCard(const SI_PLAYER_BASE_INFO& row, std::int32_t order, DEF_POSITION position) {
    auto card = std::make_unique<PlayerCard>();
    card->Initialize(row.m_UID);
    card->BATTING_ORDER(order);
    card->DEFENSE_POSITION(position);
    card->TODAY_CONDITION_TYPE(PLAYER_CONDITION_TYPE::E_NORMAL);
    card->ApplyCondition(PLAYER_CONDITION_TYPE::E_NORMAL);
    return card;
}

void GiveLook(PlayerCard& card, CS_SKIN_TYPE skin, const SI_RANDOM_NAME_DATA& name, std::uint8_t& backNo) {
    PlayerCostumeData look;
    look.SetRandomCostumeData(skin);
    look.SetRandomEquip();
    if (const NM_PLAYER_CARD_BASE* base = card.BASE_INFO()) {
        look.m_HandType = base->m_Hand;
        if (base->m_MainPosition == DEF_POSITION::ePDP_PITCHER) look.m_FormType = GameUtil::GetPitcherFormType(base->m_PitcherHand);
    }
    look.m_PlayerName = name.m_Name;
    look.m_BackName = name.m_BackName;
    look.m_BackNo = backNo++;
    card.COSTUME_INFO()->CopyData(look);
}

}  // namespace

bool SIPlayerBaseTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerBaseTBL, &SI_PLAYER_BASE_INFO::m_UID);
    return true;
}

void SIPlayerBaseTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerBaseTBL); }

void SIPlayerBaseTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerBaseTBL, &SI_PLAYER_BASE_INFO::m_UID);
}

bool SIPlayerBaseTBL::FindFromTBL(std::uint32_t playerID, const SI_PLAYER_BASE_INFO*& pData) const {
    pData = m_PlayerBaseTBL.Find(playerID);
    return pData != nullptr;
}

SI_PLAYER_BASE_INFO SIPlayerBaseTBL::GetRandomPlayer() const {
    const int n = Random::Range(0, m_PlayerBaseTBL.Count());
    int i = 0;
    for (const auto& entry : m_PlayerBaseTBL) {
        if (i++ == n) return entry.second;
    }
    return SI_PLAYER_BASE_INFO{};
}

void SIPlayerBaseTBL::FindPlayerList(std::int32_t teamNo, std::vector<const SI_PLAYER_BASE_INFO*>& findList) const {
    findList = {};
    for (const auto& entry : m_PlayerBaseTBL) {
        if (static_cast<std::int32_t>(entry.second.m_TeamNo) != teamNo) findList.push_back(&entry.second);
    }
}

std::vector<std::unique_ptr<PlayerCard>> SIPlayerBaseTBL::GetTeamPlayerList(std::int32_t langType,
                                                                            std::int32_t yellowCount,
                                                                            std::int32_t whiteCount,
                                                                            std::int32_t blackCount) const {
    std::vector<std::unique_ptr<PlayerCard>> cards;

    // Pitchers first, every one of team 1; then at most nine batters, the sixth as designated hitter.
    std::int32_t pitchers = 0;
    for (const auto& [id, row] : m_PlayerBaseTBL) {
        if (row.m_TeamNo == kDefaultTeamNo && row.m_MainPosition == DEF_POSITION::ePDP_PITCHER)
            cards.push_back(MakeCard(row, pitchers++, row.m_MainPosition));
    }
    std::int32_t batters = 0;
    for (const auto& [id, row] : m_PlayerBaseTBL) {
        if (static_cast<std::size_t>(batters) >= kMaxBatters) break;
        if (row.m_TeamNo != kDefaultTeamNo || row.m_MainPosition == DEF_POSITION::ePDP_PITCHER) continue;
        const DEF_POSITION position = batters == kDesignatedHitterOrder ? DEF_POSITION::ePDP_DH : row.m_MainPosition;
        cards.push_back(MakeCard(row, batters++, position));
    }

    // Skin groups by language: the yellow group takes country type 1 (Korean, English), 3
    // (Japanese) or 5 (Chinese); black and white share country type 2. Spanish has no groups.
    yellowCount = std::max(yellowCount, 0);
    whiteCount = std::max(whiteCount, 0);
    blackCount = std::max(blackCount, 0);
    std::array<std::uint8_t, 6> groups{};
    const auto yellow = static_cast<std::uint8_t>(yellowCount);
    const auto mixed = static_cast<std::uint8_t>(static_cast<std::int64_t>(blackCount) + whiteCount);
    switch (static_cast<SI_LANGUAGE_TYPE>(langType)) {
        case SI_LANGUAGE_TYPE::E_KR:
        case SI_LANGUAGE_TYPE::E_EN:
            groups[0] = yellow;
            groups[1] = mixed;
            break;
        case SI_LANGUAGE_TYPE::E_JP:
            groups[2] = yellow;
            groups[1] = mixed;
            break;
        case SI_LANGUAGE_TYPE::E_CN1:
        case SI_LANGUAGE_TYPE::E_CN2:
            groups[4] = yellow;
            groups[1] = mixed;
            break;
        default:
            break;
    }

    // Looks go to the cards in list order. A group never gives more looks than there are cards
    // left, nor than names it received.
    std::size_t offset = 0;
    std::uint8_t backNo = 1;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (groups[k] == 0) continue;
        const std::vector<SI_RANDOM_NAME_DATA> names = SIGlobalNameTBL::GetRandomNameData(
            static_cast<std::uint8_t>(SI_LANGUAGE_TYPE::E_KR), static_cast<std::uint8_t>(k + 1), groups[k]);
        std::vector<CS_SKIN_TYPE> skins;
        if (k == 1) {
            const std::size_t left = cards.size() - offset;
            skins.assign(std::min(static_cast<std::size_t>(blackCount), left), CS_SKIN_TYPE::E_BLACK);
            skins.insert(skins.end(), std::min(static_cast<std::size_t>(whiteCount), left), CS_SKIN_TYPE::E_WHITE);
        } else {
            skins.assign(groups[k], CS_SKIN_TYPE::E_YELLOW);
        }
        std::size_t given = 0;
        while (given < skins.size() && given < names.size() && offset + given < cards.size()) {
            GiveLook(*cards[offset + given], skins[given], names[given], backNo);
            ++given;
        }
        offset += given;
    }
    return cards;
}

}  // namespace ballpark
