#include "ui/social/UserRankItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMCountryTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

const char* MedalSprite(std::uint32_t rank) {
    switch (rank) {
        case 1: return "badge_gold";
        case 2: return "badge_silver";
        default: return "badge_bronze";
    }
}

}  // namespace

void RankItemParts::BindParts(Transform* row) {
    m_SlotGroup = ObjectAt(row, "SlotGroup");
    m_EmptyGroup = ObjectAt(row, "EmptyGroup");
    m_BGColor = row ? row->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_BGColor2 = ComponentAt<engine::Image>(row, "SlotGroup/BG2");
    m_Medal = ComponentAt<engine::Image>(row, "SlotGroup/Medal");
    m_Flag = ComponentAt<engine::Image>(row, "SlotGroup/Flag");
    m_Record[0] = ComponentAt<engine::Text>(row, "SlotGroup/Text_Rank");
    m_Record[1] = ComponentAt<engine::Text>(row, "SlotGroup/Text_Name");
    m_Record[2] = ComponentAt<engine::Text>(row, "SlotGroup/Text_RP");
    m_Change.m_Compare = ObjectAt(row, "SlotGroup/Compare");
    m_Change.m_CompareArrow = ComponentAt<engine::Image>(row, "SlotGroup/Compare/Arrow");
    m_Change.m_CompareNew = ComponentAt<engine::Image>(row, "SlotGroup/Compare/New");
    m_Change.m_CompareValue = ComponentAt<engine::Text>(row, "SlotGroup/Compare/Value");
    m_SelectGroup = ObjectAt(row, "SlotGroup/Select");
}

void RankItemParts::Fill(std::int32_t index, const COMMON_RANK_DATA& entry, bool bCountryName) {
    m_Index = index;
    const bool bEntry = entry.m_Rank != 0;
    ShowPart(m_SlotGroup.get(), bEntry);
    ShowPart(m_EmptyGroup.get(), !bEntry);
    if (!bEntry) return;
    ShowPart(m_SelectGroup.get(), entry.m_IsMe);
    if (engine::Image* bg = m_BGColor.get()) bg->color(GameUtil::HexToColor(entry.m_IsMe ? "D7E7FF" : "f6f9ff"));
    if (engine::Image* bg = m_BGColor2.get()) bg->color(GameUtil::HexToColor(entry.m_IsMe ? "CEDFF9" : "ecf0f9"));
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // A code the country table lacks shows the "world" flag and no country name.
    const NM_COUNTRY_DATA* country = NMCountryTBL::GetCountryInfo(entry.m_CountryCode);
    if (engine::Image* flag = m_Flag.get()) {
        ShowPart(flag, true);
        if (sprites) flag->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(entry.m_CountryCode)));
    }
    if (engine::Text* t = m_Record[0].get()) t->text(std::to_string(entry.m_Rank));
    if (engine::Text* t = m_Record[1].get()) {
        // Team names are other users' own text: any markup in them shows as typed.
        t->supportRichText(false);
        t->text(bCountryName ? (country ? country->m_IsoFullName : std::string()) : entry.m_Name);
    }
    if (engine::Text* t = m_Record[2].get()) t->text(std::to_string(entry.m_RankPoint));
    if (engine::Image* medal = m_Medal.get()) {
        ShowPart(medal, entry.m_Rank < 4);
        if (entry.m_Rank < 4 && sprites) medal->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, MedalSprite(entry.m_Rank)));
    }
    m_Change.Show(entry.m_RankVar);
}

void UserRankItem::InitItem(std::int32_t index, std::function<void(std::int32_t)> onClick, const COMMON_RANK_DATA& entry) {
    callback = std::move(onClick);
    Fill(index, entry, false);
}

std::int32_t MySlotIndex(const std::vector<COMMON_RANK_DATA>& list) {
    for (const COMMON_RANK_DATA& entry : list)
        if (entry.m_IsMe) return entry.m_SlotIndex;
    return 0;
}

UserRankItemContentFiller* UserRankItemContentFiller::Bind(Transform* fillerObject) {
    return BindRankFiller<UserRankItemContentFiller, UserRankItem>(fillerObject);
}

void UserRankItemContentFiller::Start() {
    ParseControlAtStart(BTEventString, *this, m_eBType);
    if (!Handler) Handler = TINFO::PMANAGER();
}

GameObject* UserRankItemContentFiller::GetListItem(std::int32_t index, std::int32_t /*itemType*/, GameObject* obj) {
    if (m_ItemList.empty() || index < 0 || index >= GetItemCount()) return nullptr;
    if (obj == nullptr) {
        UserRankItem* prefab = listItemPrefab.get();
        if (prefab == nullptr) return nullptr;
        obj = Object::Instantiate(prefab->gameObject());
        obj->SetActive(true);
    }
    if (auto* item = obj->GetComponent<UserRankItem>())
        item->InitItem(index, [this](std::int32_t i) { OnClickItem(i); }, m_ItemList[static_cast<size_t>(index)]);
    return obj;
}

void UserRankItemContentFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void UserRankItemContentFiller::GoToListItem(std::int32_t index) {
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(index);
}

std::int32_t UserRankItemContentFiller::GetMySlotIndex() const { return MySlotIndex(m_ItemList); }

void UserRankItemContentFiller::OnClickItem(std::int32_t index) {
    if (index == m_SelectedIndex) return;
    m_SelectedIndex = index;
    RefreshItems();
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<std::int32_t>(m_eBType), index);
}

}  // namespace ballpark
