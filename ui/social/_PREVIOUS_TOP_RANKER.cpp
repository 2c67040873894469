/*
 * Finds the widgets of one previous-season box below a root and writes a ranking entry into them.
 * SetUIObject has to run before FillData, which works only through the references kept there and
 * skips a widget that was not found.
 */
#include "ui/social/_PREVIOUS_TOP_RANKER.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMCountryTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

void _PREVIOUS_TOP_RANKER::SetUIObject(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    m_Rank = ComponentAt<engine::Text>(root, "Text");
    m_Name = ComponentAt<engine::Text>(root, "Text_Name");
    m_Flag = ComponentAt<engine::Image>(root, "Img_Flag");
    m_RP = ComponentAt<engine::Text>(root, "Text_RP");
}

void _PREVIOUS_TOP_RANKER::FillData(bool bUserRank, const COMMON_RANK_DATA* entry) {
    // The root is switched before the early return, so a box hidden for a missing entry shows
    // again once a later call brings one.
    if (GameObject* root = m_RootObj.get()) root->SetActive(entry != nullptr);
    if (!entry) return;
    if (engine::Image* flag = m_Flag.get())
        if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
            flag->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(entry->m_CountryCode)));
    if (engine::Text* rp = m_RP.get()) rp->text(Format("{0} RP", entry->m_RankPoint));
    if (engine::Text* name = m_Name.get()) {
        name->supportRichText(false);  // another user's team name shows as typed
        // The table is asked only on country pages; a code it has no row for gives an empty name.
        const NM_COUNTRY_DATA* country = bUserRank ? nullptr : NMCountryTBL::GetCountryInfo(entry->m_CountryCode);
        name->text(bUserRank ? entry->m_Name : (country ? country->m_IsoFullName : std::string()));
    }
}

}  // namespace ballpark
