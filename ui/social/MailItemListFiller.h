#pragma once
// The mail box's list: MailItemListFiller keeps the mail records and hands the list view
// (ListScrollRect) one MailItem row per record; a tap on a row selects its record and pushes
// eUE_MAILBOX_RECV to the current UI group, which receives that mail.
//
// A row shows the attachment's icon only ("UIPrefabs/Texture/NewItemIcon/{icon}" of the item's
// row); its background and texts are the template's, as the mail's title, body, kind and hours
// left are kept in the record.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "net/MAILCONTENTS.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class MailItem : public Cloneable<MailItem> {
public:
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

    // Keeps the index and callback and shows the icon of the record's item; an item without a
    // table row keeps the icon the row had.
    void Initialize(std::int32_t index, bool bSelected, std::function<void(std::int32_t)> callback,
                    const MAILCONTENTS& record);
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
