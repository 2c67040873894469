#include "ui/custom/MatchBodyLooks.h"

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/MatchContext.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/GameUtilParts.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/PlayerCostumeData.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark {

bool MatchBodyLooks::LookOf(const TBAEPlayer& player, bool bFielder, MatchBodyLook& look) {
    look = MatchBodyLook{};
    const MatchContext* context = player.PLAY_CONTEXT();
    const TBAEPlayInfo* play = context ? context->playInfo : nullptr;
    TBAETeam* team = play ? (bFielder ? play->DEFENSE_TEAM() : play->ATTACK_TEAM()) : nullptr;
    const PlayerCard* card = player.PLAYER_CARD();
    if (!team || !card) return false;
    look.teamType = team->TEAM_TYPE();
    const MATCH_INFO* info = play->MATCH_INFO();
    const MATCH_TEAM_INFO* entry =
        info ? (look.teamType == TEAM_TYPE::eTM_HOME ? info->HOME_TEAM() : info->AWAY_TEAM()) : nullptr;
    const uint32_t partsGroup = entry ? entry->m_PartsGroupID : 0;
    const uint32_t teamNo = entry ? GameUtil::GetLogoIDFromTeamUID(entry->m_TeamUID) : 0;
    const SIPLAYER_ROLE role = bFielder ? SIPLAYER_ROLE::eSR_PITCHER : SIPLAYER_ROLE::eSR_BATTER;
    GameUtilParts::GetPartsIDListAndTSCData(info ? info->m_eGameMode : GAME_MODE::eGM_NONE, card, look.teamType, role,
                                            partsGroup, teamNo, look.parts, look.custom);
    if (!look.parts)
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER())
            look.parts = items->GetPlayerPartsIDListByTBL(card->PARTS_WEARER(), look.teamType, role, teamNo);

    if (look.custom && look.custom->m_UsedCustomizing) {
        if (bFielder) {
            if (!team->UF_TEXTURE())
                if (EmblemTexture* emblem = m_Owner.GetEmblem(card->TEAM_DBKEY(), 0)) {
                    team->UF_TEXTURE(emblem->m_EmblemUniform);
                    team->CAP_TEXTURE(emblem->m_EmblemCap);
                }
            look.uniformEmblem = team->UF_TEXTURE();
            look.capEmblem = team->CAP_TEXTURE();
        } else {
            TeamEmblem(card->TEAM_DBKEY(), look.uniformEmblem, look.capEmblem);
        }
    }
    if (look.custom) {
        look.backName = m_Owner.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card);
        look.backNameFallback = LetteredBackName(card->COSTUME_INFO()->m_BackName);
    }
    return true;
}

void MatchBodyLooks::TeamEmblem(std::uint32_t teamDBKey, std::shared_ptr<Texture>& uniformEmblem,
                                std::shared_ptr<Texture>& capEmblem) {
    EmblemTexture* emblem = m_Owner.GetEmblem(teamDBKey, 0);
    uniformEmblem = emblem ? emblem->m_EmblemUniform : nullptr;
    capEmblem = emblem ? emblem->m_EmblemCap : nullptr;
}

std::shared_ptr<Texture> MatchBodyLooks::StoredBackName(const PlayerCard& card) {
    return m_Owner.GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, card);
}

std::shared_ptr<Texture> MatchBodyLooks::LetteredBackName(const std::string& backName) {
    return m_Owner.GetBacknameTextureData(backName);
}

}  // namespace ballpark
