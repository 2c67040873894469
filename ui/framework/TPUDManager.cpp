/*
 * Stores polymorphic UI records by integer key and owns them. Callers get plain pointers, which
 * stay valid until the record is cleared or the store destroyed. One key is special: asking for
 * the common record creates it.
 */
#include "ui/framework/TPUDManager.h"

#include <string>

#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

TPUIData* TPUDManager::FindUIData(int32_t key) const {
    const auto it = m_UIDataList.find(key);
    return it == m_UIDataList.end() ? nullptr : it->second.get();
}

// The first record under a key wins. To replace it, call ClearUIData before adding; a refused
// record is destroyed when the call returns.
bool TPUDManager::AddUIData(int32_t key, std::unique_ptr<TPUIData> data) {
    if (m_UIDataList.count(key) != 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "AddUIData, Already has Key uiDataIndex = " +
                                                       Enum<TPUI_DATATYPE>::ToString(static_cast<TPUI_DATATYPE>(key)));
        return false;
    }
    m_UIDataList.emplace(key, std::move(data));
    return true;
}

// Keys other than the common one give null when absent, so their records must be added beforehand.
TPUIData* TPUDManager::GetUIData(int32_t key) {
    if (TPUIData* found = FindUIData(key)) return found;
    if (key != static_cast<int32_t>(TPUI_DATATYPE::eTPUD_COMMON)) return nullptr;
    auto common = std::make_unique<TPUD_Common>();
    // Taken before the move, which leaves the unique pointer empty.
    TPUIData* raw = common.get();
    m_UIDataList.emplace(key, std::move(common));
    return raw;
}

bool TPUDManager::ClearUIData(int32_t key) {
    if (m_UIDataList.erase(key) == 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "ClearUIData, ClearKey not Exist!! uiDataIndex = " + std::to_string(key));
        return false;
    }
    return true;
}

}  // namespace ballpark
