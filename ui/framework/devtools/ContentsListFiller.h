#pragma once
// ContentsListFiller: a developer list of play modes on the recycling list view, one row
// (ContentsItem) per ContentsData, titled by its contents type. A first click on a row selects it and
// reports the select button id to the handler (OnValueChange with the row index); a second click on
// the selected row reports the confirm id. The two ids are named in the scene and parsed on the
// first frame; the handler is the play manager (TINFO::PMANAGER) unless the scene sets one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/ContentsData.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class BehaviourExt;

class ContentsItem : public Cloneable<ContentsItem> {
public:
    ContentsItem() = default;

    Ref<engine::Image> m_BG;
    Ref<engine::Text> m_ItemTitle;
    Ref<engine::Text> m_ItemDESC;
    Ref<engine::RawImage> m_ItemImage;
    Ref<engine::Image> m_SelectImage;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    // Sets the title and shows the selection marker on the selected row only.
    void Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack, const ContentsData& data);
    void OnClick();

    // The title of a contents type; empty for a type without one.
    static std::string Title(CONTENTS_TYPE type);
};

class ContentsListFiller : public Cloneable<ContentsListFiller>, public IContentFiller {
public:
    ContentsListFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<ContentsItem> m_Item;  // the row template
    std::string BTSelectEventString;
    std::string BTConfirmEventString;
    Ref<BehaviourExt> Handler;
    std::vector<ContentsData> m_ItemDataList;
    int32_t m_SelectedIndex = -1;
    BTC_TYPE m_eBSelectType = BTC_TYPE::eBTC_NONE;
    BTC_TYPE m_eBConfirmType = BTC_TYPE::eBTC_NONE;

    // Parses the two button names (a name that is not a BTC_TYPE throws).
    void Start() override;

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_ItemDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    void RefreshItems();
    void AddData(const ContentsData& data) { m_ItemDataList.push_back(data); }
    void Clear();
    void OnClickItem(int32_t index);
    const ContentsData* GetSelectedItem() const;
};

}  // namespace ballpark
