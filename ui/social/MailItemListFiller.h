#pragma once
// The mail box's list: MailItemListFiller keeps the mail records and hands the list view
// (ListScrollRect) one MailItem row per record; a tap on a row selects its record and pushes
// eUE_MAILBOX_RECV to the current UI group, which receives that mail.
//
// A row shows the mail's title ("Text_Contents"), body ("Text_Desc"), the attachment's amount
// ("Text_Type", "X1,000"; empty for none) and the days and hours left ("Text_RemainTime", the lobby text of a time left), and
// the attachment's icon ("UIPrefabs/Texture/NewItemIcon/{icon}" of the item's row). Title and body
// are shown as written: a colour tag in them is text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "net/MAILCONTENTS.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class MailItem : public Cloneable<MailItem> {
public:
    // The lobby text of a time left, with the days in {0} and the hours in {1}.
    static constexpr std::uint32_t kRemainStringID = 170;

    MailItem() = default;

    Ref<engine::Image> m_BG;
    Ref<engine::Text> m_ItemType;
    Ref<engine::Text> m_ItemContents;
    Ref<engine::RawImage> m_ItemImage;
    Ref<engine::Text> m_ItemDESC;
    Ref<engine::Text> m_RemainTime;
    std::int32_t m_ItemIndex = -1;
    std::function<void(std::int32_t)> m_CallBack;
    bool m_bBound = false;

    // Keeps the index and callback, shows the record's texts and the icon of its item; an item
    // without a table row keeps the icon the row had.
    void Initialize(std::int32_t index, bool bSelected, std::function<void(std::int32_t)> callback,
                    const MAILCONTENTS& record);
    // The time left of a mail kept that many hours: "{0}d {1}h left" filled with days and hours.
    static std::string RemainText(std::uint16_t hours);
    // The row's button: the callback with the row's index. The row listens to its button from its
    // first fill on (a copy of the row template listens for itself).
    void OnClick();
    void BindButton();
};

class MailItemListFiller : public Cloneable<MailItemListFiller>, public IContentFiller {
public:
    MailItemListFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<MailItem> listItemPrefab;
    std::vector<MAILCONTENTS> m_ItemDataList;
    std::int32_t selectedListIndex = 0;

    GameObject* GetListItem(std::int32_t index, std::int32_t itemType, GameObject* obj) override;
    std::int32_t GetItemCount() override { return static_cast<std::int32_t>(m_ItemDataList.size()); }
    std::int32_t GetItemType(std::int32_t) override { return 0; }

    void AddMailItemData(const MAILCONTENTS& record) { m_ItemDataList.push_back(record); }
    // Removes the first record with the mail id; whether one was there.
    bool RemoveItemData(std::uint32_t mailUID);
    // No records, the list view redrawn.
    void Clear();
    void RefreshItems();
    void OnListItemClicked(std::int32_t index);
    void SetSelectLastItem();
    // The selected record; none when the selection names no record.
    const MAILCONTENTS* GetSelectItem() const;
};

}  // namespace ballpark
