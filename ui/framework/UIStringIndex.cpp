/*
 * Start finds the text or tries to fill it, and Update repeats the attempt until m_bSetted is set,
 * which also keeps Destroy from being scheduled again.
 */
#include "ui/framework/UIStringIndex.h"

#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

void UIStringIndex::Start() {
    if (!TargetText)
        TargetText = GetComponent<engine::Text>();
    else
        TrySet();
}

void UIStringIndex::Update() {
    if (!m_bSetted) TrySet();
}

void UIStringIndex::TrySet() {
    if (m_bSetted || R27_GLOBAL::TBL_MANAGER() == nullptr || StringIndex == 0 || !TargetText) return;
    TargetText->text(NMStringTBL::GetString(StringIndex));
    m_bSetted = true;
    Destroy(this, 1.0f);
}

}  // namespace ballpark
