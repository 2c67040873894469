/*
 * Pages through explanations of the game systems that are open to the user. FillData asks the
 * league info manager about each gated system and packs the open ones into m_eTypeArray, whose
 * first m_nOpenCnt entries are the pages. ShowPage moves between them, lights the matching page
 * button and lets LeagueFormationData rearrange the shared widgets for that page type. All pages
 * draw on the same root, so each one must also hide what another may have shown.
 */
#include "ui/social/TPUIGroup_LeagueSystemOpenInfoPopup.h"

#include "data/LeagueInfoManager.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {
namespace {

using B = BTC_TYPE;
using K = enumLeagueForamtionType;
using shopparts::SetSprite;
using shopparts::SetText;
using shopparts::SetTexture;

constexpr std::uint32_t kFormationCaption0 = 1100050;
constexpr std::uint32_t kFormationCaption1 = 1100057;
constexpr std::uint32_t kOverviewTitle = 7000004;

// Tolerates a missing root or child, so a layout without one of the groups is simply left alone.
void ShowChild(Transform* root, const char* path, bool bShow) {
    if (Transform* t = root ? root->Find(path) : nullptr) t->gameObject()->SetActive(bShow);
}

// The gated systems in page order, with the page each opens.
struct GatedPage {
    INGAME_UI_DEFINE feature;
    K page;
};
// The order here is the order of the pages, whatever order the systems were opened in.
constexpr std::array<GatedPage, 5> kGatedPages = {{{INGAME_UI_DEFINE::eIUD_BUNT, K::bunt},
                                                    {INGAME_UI_DEFINE::eIUD_DEENSE_SHIFT, K::defence_shift},
                                                    {INGAME_UI_DEFINE::eIUD_STEAL_BASE, K::steal},
                                                    {INGAME_UI_DEFINE::eIUD_LEAD, K::Lead},
                                                    {INGAME_UI_DEFINE::eIUD_PICKOFF, K::pick_off}}};

// The four text pages: picture and strings.
struct TextPage {
    K page;
    const char* picture;  // none: the template's own (the steal page's "FormationGroup_3")
    std::uint32_t title;
    std::uint32_t desc;
};
// Looked up by page type, so the order of these rows does not affect the paging.
constexpr std::array<TextPage, 5> kTextPages = {{{K::steal, nullptr, 7000005, 7000006},
                                                  {K::pick_off, "UIPrefabs/Texture/UI/img_leagueinfo_2", 7000007, 7000008},
                                                  {K::Lead, "UIPrefabs/Texture/UI/img_leagueinfo_3", 7000009, 7000010},
                                                  {K::bunt, "UIPrefabs/Texture/UI/img_leagueinfo_4", 7000011, 7000012},
                                                  {K::defence_shift, "UIPrefabs/Texture/UI/img_leagueinfo_5", 7000013, 7000014}}};

}  // namespace

// ---- the page buttons ----

void LeagePageBtSet::Set(Transform* root) {
    // Both sprites are kept for SetBt, which swaps them on every page change; without a sprite
    // manager they are null.
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    m_light = sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "paging_on") : nullptr;
    m_dark = sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "paging_off") : nullptr;
    // Bounded by the array size as well as the count, since the count is a plain number that
    // SetMaxCount stores unchecked.
    for (std::int32_t i = 0; i < m_nMaxCnt && i < static_cast<std::int32_t>(kButtons); ++i) {
        m_Image[static_cast<std::size_t>(i)] = ComponentAt<engine::Image>(root, Format("PageBtGroup/SubGroup0/page_{0}", i));
        if (engine::Image* button = m_Image[static_cast<std::size_t>(i)].get()) button->sprite(m_dark);
    }
    if (engine::Image* first = m_Image[0].get()) first->sprite(m_light);
}

// Call this before SetBt, which repaints only as many buttons as the count stored here. The loop
// itself covers every button, so ones hidden for a smaller count come back when it grows.
void LeagePageBtSet::SetMaxCount(std::int32_t count) {
    m_nMaxCnt = count;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kButtons); ++i)
        if (engine::Image* button = m_Image[static_cast<std::size_t>(i)].get()) button->gameObject()->SetActive(i < count);
}

void LeagePageBtSet::SetBt(std::int32_t index) {
    // Repaints all counted buttons, which darkens the previous one without having to remember it.
    for (std::int32_t i = 0; i < m_nMaxCnt && i < static_cast<std::int32_t>(kButtons); ++i)
        if (engine::Image* button = m_Image[static_cast<std::size_t>(i)].get()) button->sprite(i == index ? m_light : m_dark);
}

// ---- a page ----

void LeagueFormationData::Set(enumLeagueForamtionType eType, Transform* root, std::int32_t grade) {
    // Bound before the type is known, because every kind of page writes the title. Index 1 is the
    // description, and 2 and 3 are the captions of the two formation pictures.
    m_Text[0] = ComponentAt<engine::Text>(root, "InBox/Text_Title");
    // The overview page swaps the text group for the prize group and shows two pictures, so it has
    // its own branch and no row in kTextPages.
    if (eType == K::basic) {
        ShowChild(root, "FormationGroup_1", true);
        ShowChild(root, "PrizeGroup", true);
        ShowChild(root, "TextGroup", false);
        ShowChild(root, "FormationGroup_2", false);
        ShowChild(root, "FormationGroup_3", false);
        m_Image[0] = ComponentAt<engine::RawImage>(root, "FormationGroup_1/Img_formation_0/image");
        m_Image[1] = ComponentAt<engine::RawImage>(root, "FormationGroup_1/Img_formation_1/image");
        SetTexture(m_Image[0], "UIPrefabs/Texture/UI/img_leagueinfo_1");
        SetTexture(m_Image[1], "UIPrefabs/Texture/UI/img_leagueinfo_2");
        m_Text[2] = ComponentAt<engine::Text>(root, "FormationGroup_1/Img_formation_0");
        m_Text[3] = ComponentAt<engine::Text>(root, "FormationGroup_1/Img_formation_1");
        SetText(m_Text[2], NMStringTBL::GetString(kFormationCaption1));
        SetText(m_Text[3], NMStringTBL::GetString(kFormationCaption0));
        SetText(m_Text[0], NMStringTBL::GetString(kOverviewTitle));
        m_Reward.Fill(grade);
        return;
    }
    for (const TextPage& page : kTextPages) {
        if (page.page != eType) continue;
        const bool bSteal = eType == K::steal;
        // The steal page has a picture group of its own and the other text pages share
        // FormationGroup_2. Setting both each time undoes the choice of the page before.
        ShowChild(root, "FormationGroup_3", bSteal);
        ShowChild(root, "FormationGroup_2", !bSteal);
        ShowChild(root, "TextGroup", true);
        ShowChild(root, "FormationGroup_1", false);
        ShowChild(root, "PrizeGroup", false);
        // Pages that share the group must load their picture every time, or the last page's would
        // remain.
        if (page.picture) {
            m_Image[0] = ComponentAt<engine::RawImage>(root, "FormationGroup_2/Img_formation_0");
            SetTexture(m_Image[0], page.picture);
        }
        m_Text[1] = ComponentAt<engine::Text>(root, "TextGroup/Text_Desc");
        SetText(m_Text[0], NMStringTBL::GetString(page.title));
        SetText(m_Text[1], NMStringTBL::GetString(page.desc));
        return;
    }
    // max: an empty page slot changes nothing.
}

// ---- the popup ----

void TPUIGroup_LeagueSystemOpenInfoPopup::BindUIObjects(Transform* root) {
    m_LeagueMark = ComponentAt<engine::Image>(root, "InBox/Img_Title");
    m_Formation[0].Init(root);
    // Hides these groups until a page is set, so none of them shows if no system is open.
    for (const char* group : {"FormationGroup_1", "FormationGroup_2", "PrizeGroup", "TextGroup"}) ShowChild(root, group, false);
    m_PageSet.Set(root);
    SetText(Ref<engine::Text>(ComponentAt<engine::Text>(root, "InBox/Text_Title")), NMStringTBL::GetString(kTitleText));
    SetText(Ref<engine::Text>(ComponentAt<engine::Text>(root, "FormationGroup_1/Img_formation_0")),
            NMStringTBL::GetString(kFormationCaption0));
    SetText(Ref<engine::Text>(ComponentAt<engine::Text>(root, "FormationGroup_1/Img_formation_1")),
            NMStringTBL::GetString(kFormationCaption1));
}

void TPUIGroup_LeagueSystemOpenInfoPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    FillData();
}

void TPUIGroup_LeagueSystemOpenInfoPopup::SetTargetGrade(std::int32_t grade) {
    // Unlike the league info popup, the grade is not checked here; it goes straight into the
    // emblem's name.
    m_TargetGrade = grade;
    FillData();
}

void TPUIGroup_LeagueSystemOpenInfoPopup::FillData() {
    Transform* root = ROOT();
    if (!root) return;
    SetSprite(m_LeagueMark, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", m_TargetGrade));
    // Every fill starts again from the first page, so Show and SetTargetGrade both drop the page
    // the user was on.
    m_nPage = 0;
    m_nOpenCnt = 0;
    // max has no row in kTextPages, so an entry left at it shows no page content.
    m_eTypeArray.fill(K::max);
    if (const LeagueInfoManager* info = TINFO::league_info())
        for (const GatedPage& gated : kGatedPages)
            if (info->GetValue(gated.feature) == 1) m_eTypeArray[static_cast<std::size_t>(m_nOpenCnt++)] = gated.page;
    // The count goes first, so that SetBt lights the first button within the new range.
    m_PageSet.SetMaxCount(m_nOpenCnt);
    m_PageSet.SetBt(0);
    // With nothing open there is no page to show, and all page buttons are hidden.
    if (m_nOpenCnt > 0) m_Formation[0].Set(m_eTypeArray[0], root, m_TargetGrade);
}

void TPUIGroup_LeagueSystemOpenInfoPopup::ShowPage(std::int32_t page) {
    // The single guard for all paging: callers may pass any number, and one outside the open pages
    // changes nothing.
    if (m_nOpenCnt <= 0 || page < 0 || page >= m_nOpenCnt) return;
    m_nPage = page;
    m_PageSet.SetBt(m_nPage);
    const auto slot = static_cast<std::size_t>(m_nPage);
    // Each page has its own LeagueFormationData, but Set finds its widgets anew from the shared
    // root, so the slots need no hand-over between them.
    m_Formation[slot].Set(m_eTypeArray[slot], ROOT(), m_TargetGrade);
}

void TPUIGroup_LeagueSystemOpenInfoPopup::OnClick(int32_t iButton) {
    const auto eButton = static_cast<B>(iButton);
    switch (eButton) {
        case B::eBTC_LEAGUE_SYSTEM_INFO_POPUP_CLOSE:
            if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUE_LEAGUE_SYSTEM_INFO_POPUP_CLOSE, 0);
            return;
        // Paging wraps around: with 3 pages, left from page 0 gives 2 and right from page 2 gives
        // 0. With no pages, left gives -1 and right 0, and ShowPage refuses both.
        case B::eBTC_LEAGUE_SYSTEM_INFO_LEFT: ShowPage(m_nPage - 1 < 0 ? m_nOpenCnt - 1 : m_nPage - 1); return;
        case B::eBTC_LEAGUE_SYSTEM_INFO_RIGHT: ShowPage(m_nPage + 1 >= m_nOpenCnt ? 0 : m_nPage + 1); return;
        default: break;
    }
    // The page number is the distance from the first page button, so these button values must stay
    // consecutive and in page order. The range has six buttons but at most five pages can open, so
    // the last one is turned away by ShowPage.
    const std::int32_t first = static_cast<std::int32_t>(B::eBTC_LEAGUE_SYSTEM_INFO_PAGE_0);
    if (iButton >= first && iButton <= static_cast<std::int32_t>(B::eBTC_LEAGUE_SYSTEM_INFO_PAGE_5)) {
        ShowPage(iButton - first);
        return;
    }
    // Buttons that do not belong to this popup go on to the base class.
    TPUIGroup::OnClick(iButton);
}

}  // namespace ballpark
