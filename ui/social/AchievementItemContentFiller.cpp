/*
 * Turns a list of achievement entries into two kinds of rows and passes clicks on them to a
 * handler. The list view asks GetListItem for a row by index; it reuses or instantiates one, and
 * InitItem binds the parts and fills them from the entry and its table row. A click travels back
 * through the row's stored callback to the filler, which reports the control id with the list
 * index. Rows keep only that index, so it refers to the list as it stood when the row was filled.
 */
#include "ui/social/AchievementItemContentFiller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMAchievementTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/REWARD_TYPE.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/shop/ShopWidgetParts.h"
#include "ui/social/SocialPopupText.h"

namespace ballpark {
namespace {

using shopparts::SetSprite;
using shopparts::SetText;
using shopparts::ShowGo;
using shopparts::ShowPart;

// Gives null when the table manager, the table or the row itself is absent, so callers have a
// single check to make.
const NM_ACHIEVEMENT_INFO* AchievementRow(std::uint32_t uid) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMAchievementTBL* table = tables ? tables->GetTable<NMAchievementTBL>(TBL::eTBL_NMACHIEVEMENT_TBL) : nullptr;
    return table ? table->GetAchievementData(uid) : nullptr;
}

// A missing child gives an empty Ref instead of failing, so a prefab may leave parts out. The row
// itself must not be null.
template <class T>
Ref<T> Part(GameObject* row, const std::string& path) {
    Transform* t = row->transform()->Find(path);
    return t ? Ref<T>(t->gameObject()->GetComponent<T>()) : Ref<T>();
}

Ref<GameObject> PartObject(GameObject* row, const std::string& path) {
    Transform* t = row->transform()->Find(path);
    return t ? Ref<GameObject>(t->gameObject()) : Ref<GameObject>();
}

std::string Progress(const AchievementData& entry) {
    return Format("{0}/{1}", entry.m_NowCount, entry.m_GoalCount);
}

}  // namespace

// Both row kinds share this. Visibility is decided before the switch, so a type with no case still
// shows the money icon and hides the pack icon, while the sprite and count text stay as they were.
void ShowAchievementReward(const NM_ACHIEVEMENT_INFO& row, const Ref<engine::Image>& moneyIcon,
                           const Ref<engine::RawImage>& packIcon, const Ref<engine::Text>& count) {
    const auto eType = static_cast<REWARD_TYPE>(row.m_RewardType);
    ShowPart(moneyIcon, eType != REWARD_TYPE::E_PACKAGE);
    ShowPart(packIcon, eType == REWARD_TYPE::E_PACKAGE);
    switch (eType) {
        case REWARD_TYPE::E_GOLD:
        case REWARD_TYPE::E_GEM:
            SetSprite(moneyIcon, SPRITE_PACK::eSP_Q9_CTRL_A, eType == REWARD_TYPE::E_GOLD ? "ico_gold" : "ico_gem");
            SetText(count, Format("X{0:n0}", row.m_RewardValue));
            break;
        case REWARD_TYPE::E_PACKAGE: {
            const SI_ITEM* item = SIItemTBL::GetItem(row.m_RewardValue);
            // The texture is replaced only when the item, the data manager and the loaded texture
            // are all present; otherwise the icon keeps its current one. The count becomes "X1"
            // either way, because m_RewardValue is an item id here and not an amount.
            if (engine::RawImage* icon = packIcon.get(); icon && item) {
                DataReadManager* data = TINFO::data();
                if (auto texture = data ? data->LoadTexture(Format("UIPrefabs/Texture/ShopItemIcon/{0}", item->m_IconFileName))
                                        : nullptr)
                    icon->texture(texture);
            }
            SetText(count, "X1");
            break;
        }
        default: break;
    }
}

// ---- the main row ----

void AchievementMainItem::Bind() {
    // InitItem calls Bind on every fill, and pooled rows are filled many times. Without this guard
    // each fill would add another click listener, and one click would then be reported several
    // times.
    if (m_bBound) return;
    m_bBound = true;
    GameObject* row = gameObject();
    m_Slot = row->GetComponent<engine::Button>();
    m_Emblem = Part<engine::Image>(row, "Emblem");
    m_Title = Part<engine::Text>(row, "Title");
    m_ProgressGauge = Part<engine::Image>(row, "Gauge");
    m_ProgressText = Part<engine::Text>(row, "ProgressText");
    m_RewardType = Part<engine::Image>(row, "RewardType");
    m_RewardPack = Part<engine::RawImage>(row, "RewardPack");
    m_RewardCount = Part<engine::Text>(row, "RewardCount");
    m_Expend = Part<engine::Image>(row, "Expend");
    m_RewardMark = PartObject(row, "RewardMark");
    if (engine::Button* button = m_Slot.get()) button->onClick().AddListener([this] { OnClick_Item(); });
}

void AchievementMainItem::InitItem(int32_t index, std::function<void(int32_t)> handler, const AchievementData& entry) {
    Bind();
    m_Index = index;
    callback = std::move(handler);
    // The button is switched off first and on again only once the table row is found, so an entry
    // with id 0 or an unknown id cannot be clicked. In that case the other parts are left
    // untouched.
    if (engine::Button* button = m_Slot.get()) button->interactable(false);
    const NM_ACHIEVEMENT_INFO* row = entry.m_UID != 0 ? AchievementRow(entry.m_UID) : nullptr;
    if (!row) return;
    if (engine::Button* button = m_Slot.get()) button->interactable(true);
    SetSprite(m_Emblem, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("em_achievement{0}", row->m_Category));
    SetText(m_Title, NMStringTBL::GetString(row->m_TitleStrID));
    // A count of 3 toward a goal of 12 fills 0.25 of the gauge; a goal of 0 gives an empty gauge
    // instead of a division by zero.
    if (engine::Image* gauge = m_ProgressGauge.get())
        gauge->fillAmount(entry.m_GoalCount > 0 ? static_cast<float>(entry.m_NowCount) / static_cast<float>(entry.m_GoalCount)
                                                : 0.0f);
    SetText(m_ProgressText, Progress(entry));
    ShowAchievementReward(*row, m_RewardType, m_RewardPack, m_RewardCount);
    // The same arrow image serves both states: it is turned to 90 degrees for an expanded category
    // and to -90 for a collapsed one.
    if (engine::Image* arrow = m_Expend.get())
        arrow->transform()->localEulerAngles(Vector3(0.0f, 0.0f, entry.IsExpend ? 90.0f : -90.0f));
    ShowGo(m_RewardMark, entry.IsRewardNew);
}

void AchievementMainItem::OnClick_Item() {
    if (callback) callback(m_Index);
}

// ---- the step row ----

void AchievementSubItem::Bind() {
    // As in the main row, binding twice would register the reward listener twice and report one
    // claim more than once.
    if (m_bBound) return;
    m_bBound = true;
    GameObject* row = gameObject();
    m_Reward = Part<engine::Button>(row, "RewardBtn");
    m_Title = Part<engine::Text>(row, "Title");
    m_Desc = Part<engine::Text>(row, "Desc");
    m_ProgressText = Part<engine::Text>(row, "ProgressText");
    m_RewardType = Part<engine::Image>(row, "RewardType");
    m_RewardPack = Part<engine::RawImage>(row, "RewardPack");
    m_RewardCount = Part<engine::Text>(row, "RewardCount");
    m_ProgressGroup = PartObject(row, "ProgressGroup");
    m_CompleteGroup = PartObject(row, "CompleteGroup");
    if (engine::Button* button = m_Reward.get()) button->onClick().AddListener([this] { OnClick_Reward(); });
}

void AchievementSubItem::InitItem(int32_t index, std::function<void(int32_t)> handler, const AchievementData& entry) {
    Bind();
    m_Index = index;
    callback = std::move(handler);
    // The index and callback are already replaced at this point, but an entry with id 0 leaves the
    // texts and groups as they were.
    if (entry.m_UID == 0) return;
    if (const NM_ACHIEVEMENT_INFO* row = AchievementRow(entry.m_UID)) {
        // A level other than 0 marks a tiered achievement: its title string takes the converted
        // level and its description takes the goal count. At level 0 the strings are shown without
        // arguments.
        if (row->m_Level != 0) {
            SetText(m_Title, socialtext::FormatString(row->m_TitleStrID, GameUtil::ConverttoRome(row->m_Level)));
            SetText(m_Desc, socialtext::FormatString(row->m_DescStrID, entry.m_GoalCount));
        } else {
            SetText(m_Title, NMStringTBL::GetString(row->m_TitleStrID));
            SetText(m_Desc, NMStringTBL::GetString(row->m_DescStrID));
        }
        ShowAchievementReward(*row, m_RewardType, m_RewardPack, m_RewardCount);
    }
    // The three states exclude each other: unfinished shows the progress group, finished but
    // unclaimed shows the reward button, finished and claimed shows the completed group. They are
    // set even when the table row was not found, since they depend on the entry alone.
    ShowGo(m_CompleteGroup, entry.IsComplete && entry.IsRewardRecv);
    ShowPart(m_Reward, entry.IsComplete && !entry.IsRewardRecv);
    ShowGo(m_ProgressGroup, !entry.IsComplete);
    SetText(m_ProgressText, Progress(entry));
}

void AchievementSubItem::OnClick_Reward() {
    if (callback) callback(m_Index);
}

// ---- the filler ----

void AchievementItemContentFiller::Start() {
    const std::vector<BTC_TYPE> own = {BTC_TYPE::eBTC_ACHIEVEMENT_SELECT_MAINSLOT, BTC_TYPE::eBTC_ACHIEVEMENT_SELECT_REWARD};
    ParseListControlAtStart(BTEventString, *this, own, m_eBType);
    ParseListControlAtStart(BTEventString1, *this, own, m_eBType1);
    // A handler assigned before Start is kept; the play manager is only the fallback.
    if (!Handler) Handler = TINFO::PMANAGER();
}

// The pointer leads into m_ItemList, so it must not be held across AddItem or Clear, either of
// which can invalidate it.
const AchievementData* AchievementItemContentFiller::GetItem(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_ItemList.size())) return nullptr;
    return &m_ItemList[static_cast<size_t>(index)];
}

// AddItem and Clear change only the stored list, so this has to be called afterwards for the view
// to ask for its rows again.
void AchievementItemContentFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

// While an id is still eBTC_NONE its clicks are dropped, so the handler never receives that value
// from here.
void AchievementItemContentFiller::Report(BTC_TYPE eControl, int32_t index) {
    if (eControl == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(eControl), index);
}

void AchievementItemContentFiller::OnClickMainItem(int32_t index) { Report(m_eBType, index); }

void AchievementItemContentFiller::OnClickReward(int32_t index) { Report(m_eBType1, index); }

GameObject* AchievementItemContentFiller::GetListItem(int32_t index, int32_t /*itemType*/, GameObject* obj) {
    const AchievementData* entry = GetItem(index);
    // An index outside the list returns the offered row unchanged, which may be null.
    if (!entry) return obj;
    const bool bMain = entry->IsMainSlot;
    // The row's kind is recognised by its component, since GetItemType gives the list view nothing
    // to sort its pool by.
    if (obj && (bMain ? obj->GetComponent<AchievementMainItem>() == nullptr : obj->GetComponent<AchievementSubItem>() == nullptr))
        obj = nullptr;  // a pooled row of the other kind
    if (!obj) {
        GameObject* prefab = bMain ? (listMainItemPrefab ? listMainItemPrefab->gameObject() : nullptr)
                                   : (listSubItemPrefab ? listSubItemPrefab->gameObject() : nullptr);
        if (!prefab) return nullptr;
        obj = Object::Instantiate(prefab);
    }
    // The component is used without a null check: a reused row has just been tested for it, and a
    // new one comes from a prefab reference of that very type. The lambda holds a plain pointer to
    // the filler, so the filler must outlive clicks on its rows.
    if (bMain)
        obj->GetComponent<AchievementMainItem>()->InitItem(index, [this](int32_t i) { OnClickMainItem(i); }, *entry);
    else
        obj->GetComponent<AchievementSubItem>()->InitItem(index, [this](int32_t i) { OnClickReward(i); }, *entry);
    return obj;
}

}  // namespace ballpark
