/*
 * Keeps a hash table from object names to references, filled by walking the model's descendants
 * and then answering lookups. The table exists only after Initialize or AddValue has run, so
 * lookups before that find nothing. Clear keeps the empty table, while Destroy drops it.
 */
#include "foundation/ObjectFinder.h"

#include "foundation/Debug.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

// The table is not copied: the copy starts without one and needs its own Initialize.
ObjectFinder::ObjectFinder(const ObjectFinder& other) : Cloneable<ObjectFinder>(other) {}

void ObjectFinder::Initialize() {
    if (m_ObjectList)
        m_ObjectList->clear();
    else
        m_ObjectList = std::make_unique<std::unordered_map<std::string, Ref<GameObject>>>();
    R27_GLOBAL::IterateChildren(
        gameObject(),
        [this](GameObject* child) {
            // emplace leaves an existing entry alone, unlike the assignment in AddValue, which
            // overwrites it.
            auto [it, added] = m_ObjectList->emplace(child->name(), Ref<GameObject>(child));
            if (!added) Debug::LogWarning("ObjectFinder: duplicate name " + child->name());
        },
        true);
}

GameObject* ObjectFinder::FindObject(const std::string& objName) const {
    if (!m_ObjectList) return nullptr;
    auto it = m_ObjectList->find(objName);
    return it == m_ObjectList->end() ? nullptr : it->second.get();
}

void ObjectFinder::AddValue(const std::string& key, GameObject* value) {
    if (!m_ObjectList) m_ObjectList = std::make_unique<std::unordered_map<std::string, Ref<GameObject>>>();
    (*m_ObjectList)[key] = Ref<GameObject>(value);
}

void ObjectFinder::Clear() {
    if (m_ObjectList) m_ObjectList->clear();
}

void ObjectFinder::Destroy() { m_ObjectList.reset(); }

}  // namespace ballpark
