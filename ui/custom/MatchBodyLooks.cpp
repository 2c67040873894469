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
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) {
        const PartsWearer wearer = card->PARTS_WEARER();
        if (!look.parts) look.parts = items->GetPlayerPartsIDListByTBL(wearer, look.teamType, role, teamNo);
        // A list without a uniform top (an account that equips none, a team number without a team
        // set) takes the uniform parts group of the card's team instead.
        const auto top = static_cast<std::size_t>(look.teamType == TEAM_TYPE::eTM_HOME ? ITEM_EQUIP::eIE_BODY_H
                                                                                        : ITEM_EQUIP::eIE_BODY_A);
        if ((*look.parts)[top] == 0) look.parts = items->GetPlayerPartsIDListByTblID(wearer, look.teamType, role, 0, teamNo, true);
        // A card with no look of its own (a computer side's, the offline sample team's) would stand
        // with no face or hair: his card's table look gives them, as an opponent's table cards are
        // given theirs. Only the head's slots the list leaves empty are filled; the hands, whose
        // parts carry the palms the ball rides in, stay as the list gives them.
        using IE = ITEM_EQUIP;
        if (card->COSTUME_INFO()->Inventory(COSTUME_INVENTORY::eCI_FACE) == 0 &&
            (*look.parts)[static_cast<std::size_t>(IE::eIE_FACE)] == 0) {
            PlayerCostumeData tableLook;
            tableLook.DefaultSetting(card->TBL_CARD_ID());
            if (tableLook.Inventory(COSTUME_INVENTORY::eCI_FACE) != 0) {
                PartsWearer own = wearer;
                own.look = &tableLook;
                const ItemManager::PartsIDList dressed = items->GetPlayerPartsIDListByTblID(own, look.teamType, role, 0, teamNo, true);
                for (const IE slot : {IE::eIE_FACE, IE::eIE_HAIR, IE::eIE_BEARD}) {
                    const auto at = static_cast<std::size_t>(slot);
                    if ((*look.parts)[at] == 0) (*look.parts)[at] = dressed[at];
                }
            }
        }
    }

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
        const std::string& name = card->COSTUME_INFO()->m_BackName;
        look.backNameFallback = LetteredBackName(name);
        // Without a stored picture or one lettered before, the back-name maker letters it now.
        if (!look.backName && !look.backNameFallback && !name.empty()) {
            m_Owner.CreateBacknameTexture(name);
            look.backNameFallback = LetteredBackName(name);
        }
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
