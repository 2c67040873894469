#pragma once
// AniViewFiller: the animation viewer's list of animation state names on the recycling list view,
// one AniItem row per name. A click on a row selects it (the marker moves) and reports the row to
// the handler, OnValueChange with the control id named in the scene and the row index, also when
// the row was selected already. The handler is the play manager (TINFO::PMANAGER) unless the scene
// sets one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class AniItem : public Cloneable<AniItem> {
public:
    Ref<engine::Text> m_ItemTitle;
    Ref<engine::Image> m_Selected;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack, const std::string& text);
    void OnClick();
};

class AniViewFiller : public Cloneable<AniViewFiller>, public IContentFiller {
public:
    Ref<ListScrollRect> listScrollRect;
    Ref<AniItem> m_Item;  // the row template
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<std::string> m_PlayerDataList;
    int32_t m_SelectedIndex = -1;

    // Parses the control name (a name that is not a BTC_TYPE throws) and takes the play manager
    // when no handler is set.
    void Start() override;

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_PlayerDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    void AddAnimationName(const std::string& name) { m_PlayerDataList.push_back(name); }
    // The name at the index; empty outside the list.
    std::string GetAnimationName(int32_t index) const;
    std::string GetSelectedAnimationName() const { return GetAnimationName(m_SelectedIndex); }
    void Clear();
    void RefreshItems();
    void OnClickItem(int32_t index);
};

}  // namespace ballpark
