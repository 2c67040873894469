/*
 * Collects the part references into one list, replacing its earlier contents on each call.
 */
#include "presentation/animation/UmpireAttachList.h"

namespace ballpark {

const std::vector<Ref<GameObject>>& UmpireAttachList::BuildAttachList() {
    m_AttachList = {m_CAP, m_FACE, m_HAIR, m_UP_BODY, m_PANTS, m_ARM, m_SHOES, m_HAND_L, m_HAND_R};
    return m_AttachList;
}

}  // namespace ballpark
