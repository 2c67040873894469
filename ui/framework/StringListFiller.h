#pragma once
// StringListFiller: the simplest filler of a list view (ListScrollRect): one row per text, every row
// of kind 0, made from the row template (a StringListItem) and given its text. The list of texts is
// shared with the caller, who may add to it and then call RefreshItems.
//
//     auto lines = std::make_shared<std::vector<std::string>>();
//     filler->SetStringList(lines);
//     lines->push_back("Connecting...");
//     filler->RefreshItems();
//     filler->GotoLastItem();
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

// A row of a StringListFiller: a text widget.
class StringListItem : public Cloneable<StringListItem> {
public:
    StringListItem() = default;
    Ref<engine::Text> m_Text;
    void Initialize(const std::string& text);
};

class StringListFiller : public Cloneable<StringListFiller>, public IContentFiller {
public:
    StringListFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<StringListItem> m_StringListItem;  // the row template
    std::shared_ptr<std::vector<std::string>> m_DataList;

    void SetStringList(std::shared_ptr<std::vector<std::string>> list) { m_DataList = std::move(list); }
    // Rebuilds the list view's rows from the texts.
    void RefreshItems();
    // Jumps to the last row, when there is one.
    void GotoLastItem();

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return m_DataList ? static_cast<int32_t>(m_DataList->size()) : 0; }
    int32_t GetItemType(int32_t) override { return 0; }
};

}  // namespace ballpark
