/*
 * SetText keeps a text and returns the object for chaining; Share records it, leaves it set and
 * returns true.
 */
#include "data/NativeShare.h"

#include <utility>

#include "foundation/LOG_MANAGER.h"

namespace ballpark {

NativeShare& NativeShare::SetText(std::string text) {
    m_Text = std::move(text);
    return *this;
}

bool NativeShare::Share() {
    m_SharedTexts.push_back(m_Text);
    LOG_MANAGER::Log(COLOR_TYPE::eCT_FRIEND, "NativeShare: " + m_Text);
    return true;
}

}  // namespace ballpark
