#pragma once
// A by-name index of the parts of a 3D model, attached to the model's root object.
#include <unordered_map>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class ObjectFinder : public Cloneable<ObjectFinder> {
public:
    ObjectFinder() = default;
    ObjectFinder(const ObjectFinder& other);

    // Indexes every descendant of the object by name, depth first; of two with the same name the
    // first one stays.
    void Initialize();
    // The object registered under that name, or none (also before Initialize).
    GameObject* FindObject(const std::string& objName) const;
    // Registers an object under a name, replacing an earlier entry of that name.
    void AddValue(const std::string& key, GameObject* value);
    void Clear();
    // Empties and drops the index.
    void Destroy();

    bool HasIndex() const { return m_ObjectList != nullptr; }

private:
    // Looked up by name only, never walked: a hash map.
    std::unique_ptr<std::unordered_map<std::string, Ref<GameObject>>> m_ObjectList;
};

}  // namespace ballpark
