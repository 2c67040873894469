/*
 * Reads a JSON description of an object tree into a template, and gives component factories a
 * checked view of their settings. Parse lets Builder make all objects first and queue their
 * components, then run the factory registered for each component's type, and last the steps that
 * factories put off with Later. TemplateSettings records each key a factory asks for in a shared
 * State, and Builder reports the keys that nobody asked for. The settings point into the parsed
 * JSON, so they are usable only while Parse runs. The factory registry is shared by all threads
 * behind one mutex.
 */
#include "engine/resources/TemplateAsset.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/scene/Scene.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/render/RenderTemplateTypes.h"
#include "engine/ui/UiTemplateTypes.h"

namespace engine {

using json = nlohmann::json;

namespace {

// Bounds the recursion of Builder::Object. The root is at depth 0, so a chain of 65 objects passes
// and the 66th fails.
constexpr int kMaxDepth = 64;

// Guards the map behind Components(), which takes no lock itself: callers hold this mutex while
// they use the returned reference.
std::mutex g_componentMutex;
std::map<std::string, TemplateAsset::ComponentFactory>& Components() {
    // Filled on the first call, so the built-in types are there before a RegisterComponent call
    // writes its own, which therefore replaces a built-in of the same name. The adder writes to
    // the local map, since the static isn't ready yet. The mutex is already held here, so these
    // functions must not call RegisterComponent, which would lock it again.
    static std::map<std::string, TemplateAsset::ComponentFactory> components = [] {
        std::map<std::string, TemplateAsset::ComponentFactory> c;
        const TemplateTypeAdder add = [&c](const std::string& type, TemplateAsset::ComponentFactory f) { c[type] = std::move(f); };
        RegisterUiTemplateTypes(add);
        RegisterAnimTemplateTypes(add);
        RegisterRenderTemplateTypes(add);
        return c;
    }();
    return components;
}

// Escapes a key as a JSON pointer part: "a/b~c" becomes "a~1b~0c". Without it a key holding a
// slash could look like a nested path, and the record of read keys would mix up the two.
std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

const char* TypeName(const json& j) { return j.type_name(); }

}  // namespace

// What all settings objects of one component share: Child and List pass the same State on, so
// reads at any depth end up in one record. The JSON pointers lead into the document Parse holds,
// and later points to Builder's own queue; neither may be used after Parse returns.
struct TemplateSettings::State {
    std::string templateName;
    std::string type;
    GameObject* self = nullptr;
    GameObject* root = nullptr;
    std::set<std::string> read;                              // JSON pointers of the keys read
    std::vector<std::pair<const json*, std::string>> objects;  // settings objects handed out
    std::vector<std::function<void()>>* later = nullptr;     // the template's steps after its components
};

const std::string& TemplateSettings::type() const { return m_state->type; }
GameObject* TemplateSettings::self() const { return m_state->self; }
GameObject* TemplateSettings::root() const { return m_state->root; }

void TemplateSettings::Fail(const std::string& key, const std::string& why) const {
    std::string at = key.empty() ? m_path : m_path + "/" + Escape(key);
    throw AssetFormatError("Template '" + m_state->templateName + "' at " + (at.empty() ? "/" : at) + ": " + why);
}

// Every typed getter comes through here. The key is recorded even when it is absent, which does no
// harm, as only keys present in the JSON are checked afterwards. Returns null for an absent key; a
// key set to JSON null is present, and then fails the getter's type check rather than giving the
// fallback.
const void* TemplateSettings::Get(const std::string& key) const {
    const json& j = *static_cast<const json*>(m_json);
    m_state->read.insert(m_path + "/" + Escape(key));
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// For work that needs other components to exist: the step runs once the factories of the whole
// template are done. Keys must be read before that, in the factory itself, because the check for
// unknown settings comes right after it returns.
void TemplateSettings::Later(std::function<void()> step) const { m_state->later->push_back(std::move(step)); }

// Doesn't record the key as read. A factory that only tests a key, without a getter, still has it
// reported as unknown.
bool TemplateSettings::Has(const std::string& key) const {
    return static_cast<const json*>(m_json)->contains(key);
}

namespace {
// The key of a list's element ("key/3"), spelt out only for an error: a mesh's lists run to
// thousands of numbers.
struct ElementKey {
    const std::string& list;
    std::size_t index;
};
const std::string& KeyText(const std::string& key) { return key; }
std::string KeyText(const ElementKey& key) { return key.list + "/" + std::to_string(key.index); }

template <class Key>
[[noreturn]] void FailAt(const TemplateSettings& s, const Key& key, const std::string& why) {
    s.Fail(KeyText(key), why);
}

// Turns one JSON value into T or fails at the key; there is no conversion between kinds, so "5" is
// not an integer and 1 is not true. The last branch is float, which takes whole numbers as well.
template <class T, class Key>
T Read(const TemplateSettings& s, const json* v, const Key& key, const char* what) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!v->is_string()) FailAt(s, key, std::string("expected ") + what + ", found " + TypeName(*v));
        return v->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v->is_boolean()) FailAt(s, key, std::string("expected ") + what + ", found " + TypeName(*v));
        return v->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // A number written with a fraction or an exponent is not an integer here, so 1.0 is
        // refused.
        if (!v->is_number_integer()) FailAt(s, key, std::string("expected ") + what + ", found " + TypeName(*v));
        // Unsigned values are compared as unsigned first: 18446744073709551615 read as a signed
        // 64-bit number would be -1 and pass the range check. The range kept is -2147483648 to
        // 2147483647.
        if (v->is_number_unsigned() ? v->get<std::uint64_t>() > 0x7fffffffu
                                    : (v->get<std::int64_t>() < -0x7fffffffll - 1 || v->get<std::int64_t>() > 0x7fffffffll))
            FailAt(s, key, "integer out of range");
        return static_cast<int>(v->get<std::int64_t>());
    } else {
        if (!v->is_number()) FailAt(s, key, std::string("expected ") + what + ", found " + TypeName(*v));
        double d = v->get<double>();
        // The limit lies just below the largest float, so the cast can't overflow. Written as a
        // negated range, the test would refuse a NaN too.
        if (!(d >= -3.4e38 && d <= 3.4e38)) FailAt(s, key, "number out of range");
        return static_cast<float>(d);
    }
}
}  // namespace

// The getters come in two forms: without a fallback a missing key is an error, with one it gives
// the fallback. A value that is present but of the wrong type fails in both.
std::string TemplateSettings::String(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) Fail(key, "missing");
    return Read<std::string>(*this, v, key, "a string");
}
std::string TemplateSettings::String(const std::string& key, const std::string& fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    return v ? Read<std::string>(*this, v, key, "a string") : fallback;
}
int TemplateSettings::Int(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) Fail(key, "missing");
    return Read<int>(*this, v, key, "an integer");
}
int TemplateSettings::Int(const std::string& key, int fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    return v ? Read<int>(*this, v, key, "an integer") : fallback;
}
float TemplateSettings::Float(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) Fail(key, "missing");
    return Read<float>(*this, v, key, "a number");
}
float TemplateSettings::Float(const std::string& key, float fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    return v ? Read<float>(*this, v, key, "a number") : fallback;
}
bool TemplateSettings::Bool(const std::string& key, bool fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    return v ? Read<bool>(*this, v, key, "true or false") : fallback;
}

namespace {
// The length must match exactly, so callers may index the result up to n - 1 without a check.
std::vector<float> Numbers(const TemplateSettings& s, const json* v, const std::string& key, std::size_t n) {
    if (!v->is_array() || v->size() != n) s.Fail(key, "expected an array of " + std::to_string(n) + " numbers");
    std::vector<float> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(Read<float>(s, &(*v)[i], key + "/" + std::to_string(i), "a number"));
    return out;
}
}  // namespace

Vector2 TemplateSettings::Vec2(const std::string& key, const Vector2& fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) return fallback;
    auto n = Numbers(*this, v, key, 2);
    return Vector2(n[0], n[1]);
}
Vector3 TemplateSettings::Vec3(const std::string& key, const Vector3& fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) return fallback;
    auto n = Numbers(*this, v, key, 3);
    return Vector3(n[0], n[1], n[2]);
}

// Takes four numbers, passed on unclamped, or a hex string in either letter case. The string is
// gathered into one 32-bit value with red in the top byte: "#FF8000" gives 0xFF8000, becomes
// 0xFF8000FF with full alpha, and splits into 255, 128, 0, 255.
Color TemplateSettings::ColorValue(const std::string& key, const Color& fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) return fallback;
    if (v->is_array()) {
        auto n = Numbers(*this, v, key, 4);
        return Color(n[0], n[1], n[2], n[3]);
    }
    std::string s = Read<std::string>(*this, v, key, "a colour");
    // The length is checked first, so s[0] below exists and at most eight digits go into the 32
    // bits.
    if (s.size() != 7 && s.size() != 9) Fail(key, "expected #RRGGBB or #RRGGBBAA");
    if (s[0] != '#') Fail(key, "expected #RRGGBB or #RRGGBBAA");
    std::uint32_t x = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) Fail(key, "expected #RRGGBB or #RRGGBBAA");
        x = x * 16 + static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha: move the colour up a byte and make it opaque.
    if (s.size() == 7) x = (x << 8) | 0xff;
    return Color(Color32(static_cast<std::uint8_t>(x >> 24), static_cast<std::uint8_t>(x >> 16),
                         static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x)));
}

// A missing key and an empty array give the same empty list; callers that must tell them apart can
// ask Has.
std::vector<std::string> TemplateSettings::Strings(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    std::vector<std::string> out;
    if (!v) return out;
    if (!v->is_array()) Fail(key, std::string("expected an array of strings, found ") + TypeName(*v));
    for (std::size_t i = 0; i < v->size(); ++i)
        out.push_back(Read<std::string>(*this, &(*v)[i], key + "/" + std::to_string(i), "a string"));
    return out;
}

namespace {
// An absent key (null v) gives an empty list. Elements are named by ElementKey, so a long list
// builds no key string unless one of them fails.
template <class T>
std::vector<T> ReadList(const TemplateSettings& s, const json* v, const std::string& key, const char* what) {
    std::vector<T> out;
    if (!v) return out;
    if (!v->is_array()) s.Fail(key, std::string("expected an array of ") + what + "s, found " + TypeName(*v));
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) out.push_back(Read<T>(s, &(*v)[i], ElementKey{key, i}, what));
    return out;
}
}  // namespace

std::vector<float> TemplateSettings::Floats(const std::string& key) const {
    return ReadList<float>(*this, static_cast<const json*>(Get(key)), key, "number");
}

std::vector<int> TemplateSettings::Ints(const std::string& key) const {
    return ReadList<int>(*this, static_cast<const json*>(Get(key)), key, "integer");
}

// The result is the index in names, so the order of that list must match the values the caller
// gives the numbers: with {"Left", "Right"}, "Right" gives 1. The comparison is exact, letter case
// included. The fallback is returned unchecked, so it may lie outside the list.
int TemplateSettings::Choice(const std::string& key, const std::vector<std::string_view>& names, int fallback) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) return fallback;
    std::string s = Read<std::string>(*this, v, key, "a name");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) return static_cast<int>(i);
    std::string all;
    for (std::string_view n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    Fail(key, "unknown name '" + s + "' (one of " + all + ")");
}

// Paths start below the template's root, and the empty path is the root itself. Any object of the
// template can be named, also one further down the JSON, because the whole tree is built before
// the first factory runs. Null means the key is absent; a path that leads nowhere is an error.
GameObject* TemplateSettings::Object(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    if (!v) return nullptr;
    std::string path = Read<std::string>(*this, v, key, "an object path");
    if (path.empty()) return root();
    Transform* t = root()->transform()->Find(path);
    if (!t) Fail(key, "no object '" + path + "' in the template");
    return t->gameObject();
}

// The result has one object for each path, in the same order, and no null among them; a path given
// twice gives the object twice.
std::vector<GameObject*> TemplateSettings::Objects(const std::string& key) const {
    std::vector<GameObject*> out;
    std::vector<std::string> paths = Strings(key);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Transform* t = paths[i].empty() ? root()->transform() : root()->transform()->Find(paths[i]);
        if (!t) Fail(key + "/" + std::to_string(i), "no object '" + paths[i] + "' in the template");
        out.push_back(t->gameObject());
    }
    return out;
}

TemplateSettings TemplateSettings::Child(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    // Stands for an absent object, so that a factory can read nested settings without testing for
    // them first: their getters give fallbacks, or fail as missing where there is none. It is
    // static because the returned settings keep a pointer to it.
    static const json empty = json::object();
    if (!v) return TemplateSettings(m_state, &empty, m_path + "/" + Escape(key));
    if (!v->is_object()) Fail(key, std::string("expected an object, found ") + TypeName(*v));
    // Handing the object out puts its keys under the unknown-key check as well. Reading the outer
    // key alone doesn't cover the keys inside.
    m_state->objects.emplace_back(v, m_path + "/" + Escape(key));
    return TemplateSettings(m_state, v, m_path + "/" + Escape(key));
}

// Each element gets settings of its own, with its index in the path, so a key read in element 0
// doesn't count as read in element 1.
std::vector<TemplateSettings> TemplateSettings::List(const std::string& key) const {
    const json* v = static_cast<const json*>(Get(key));
    std::vector<TemplateSettings> out;
    if (!v) return out;
    if (!v->is_array()) Fail(key, std::string("expected an array, found ") + TypeName(*v));
    for (std::size_t i = 0; i < v->size(); ++i) {
        const json& e = (*v)[i];
        std::string path = m_path + "/" + Escape(key) + "/" + std::to_string(i);
        if (!e.is_object()) Fail(key + "/" + std::to_string(i), std::string("expected an object, found ") + TypeName(e));
        m_state->objects.emplace_back(&e, path);
        out.push_back(TemplateSettings(m_state, &e, path));
    }
    return out;
}

TemplateAsset::TemplateAsset(std::string name, GameObject* root) : Asset(std::move(name)), m_root(root) {}

void TemplateAsset::RegisterComponent(const std::string& type, ComponentFactory factory) {
    std::lock_guard<std::mutex> lock(g_componentMutex);
    Components()[type] = std::move(factory);
}

bool TemplateAsset::IsComponentRegistered(const std::string& type) {
    std::lock_guard<std::mutex> lock(g_componentMutex);
    return Components().count(type) != 0;
}

// The engine:: prefix is needed: inside the class the plain name finds this method, which hides
// the free function. Null when the root object is no longer there.
GameObject* TemplateAsset::Instantiate() const {
    GameObject* root = m_root.get();
    return root ? engine::Instantiate(root) : nullptr;
}

namespace {

// A component waiting for the tree to be complete. The JSON is pointed to, not copied, so the
// document must stay alive and unchanged until Builder::Components is done.
struct Pending {
    GameObject* object;
    const json* component;
    std::string path;
};

// Builds one template in two calls, Object for the whole tree and then Components. It doesn't
// destroy what it made when it throws; Parse does that through root().
class Builder {
public:
    explicit Builder(const std::string& name) : m_name(name) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& why) const {
        throw AssetFormatError("Template '" + m_name + "' at " + (path.empty() ? "/" : path) + ": " + why);
    }

    // Makes the object of j and, by recursion, those below it. Components are only queued here, an
    // object's own before its children's. The result is the new object, and the call without a
    // parent also sets m_root.
    GameObject* Object(const json& j, const std::string& path, Transform* parent, int depth) {
        if (depth > kMaxDepth) Fail(path, "objects nested deeper than " + std::to_string(kMaxDepth));
        if (!j.is_object()) Fail(path, std::string("expected an object, found ") + TypeName(j));
        // Unknown keys are refused before the object is made, so a misspelt "postion" is an error
        // instead of a setting silently left out.
        for (auto it = j.begin(); it != j.end(); ++it) {
            static const std::set<std::string> kKeys = {"name", "active", "layer", "tag", "position", "rotation",
                                                        "scale", "components", "children"};
            if (!kKeys.count(it.key())) Fail(path + "/" + Escape(it.key()), "unknown key");
        }
        auto name = j.find("name");
        if (name == j.end()) Fail(path + "/name", "missing");
        if (!name->is_string() || name->get<std::string>().empty()) Fail(path + "/name", "expected a non-empty string");
        GameObject* go = GameObject::CreateTemplate(name->get<std::string>());
        // Joined to its parent before anything else can fail, so that destroying the root after an
        // error takes this object along.
        if (parent) go->transform()->SetParent(parent, false);
        else m_root = go;
        if (auto a = j.find("active"); a != j.end()) {
            if (!a->is_boolean()) Fail(path + "/active", "expected true or false");
            go->SetActive(a->get<bool>());
        }
        if (auto l = j.find("layer"); l != j.end()) {
            if (!l->is_number_integer() || l->get<std::int64_t>() < 0 || l->get<std::int64_t>() > 31)
                Fail(path + "/layer", "expected an integer 0 to 31");
            go->layer(static_cast<int>(l->get<std::int64_t>()));
        }
        if (auto t = j.find("tag"); t != j.end()) {
            if (!t->is_string()) Fail(path + "/tag", "expected a string");
            go->tag(t->get<std::string>());
        }
        // Reads three finite numbers and hands them to apply. Without the key apply isn't called,
        // and the transform keeps the value it was created with.
        auto vec3 = [&](const char* key, auto apply) {
            auto v = j.find(key);
            if (v == j.end()) return;
            std::string at = path + "/" + key;
            if (!v->is_array() || v->size() != 3) Fail(at, "expected an array of 3 numbers");
            float f[3];
            for (int i = 0; i < 3; ++i) {
                const json& e = (*v)[i];
                if (!e.is_number()) Fail(at + "/" + std::to_string(i), "expected a number");
                double d = e.get<double>();
                if (!(d >= -3.4e38 && d <= 3.4e38)) Fail(at + "/" + std::to_string(i), "number out of range");
                f[i] = static_cast<float>(d);
            }
            apply(Vector3(f[0], f[1], f[2]));
        };
        vec3("position", [&](Vector3 v) { go->transform()->localPosition(v); });
        vec3("rotation", [&](Vector3 v) { go->transform()->localEulerAngles(v); });
        vec3("scale", [&](Vector3 v) { go->transform()->localScale(v); });
        if (auto c = j.find("components"); c != j.end()) {
            if (!c->is_array()) Fail(path + "/components", "expected an array");
            for (std::size_t i = 0; i < c->size(); ++i)
                m_pending.push_back({go, &(*c)[i], path + "/components/" + std::to_string(i)});
        }
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array()) Fail(path + "/children", "expected an array");
            for (std::size_t i = 0; i < ch->size(); ++i)
                Object((*ch)[i], path + "/children/" + std::to_string(i), go->transform(), depth + 1);
        }
        return go;
    }

    // Runs the factories in queue order, RectTransform entries first, then the steps they put off.
    // The partition is stable, so within both groups the order of the JSON is kept; malformed
    // entries stay among the rest and are reported by the loop.
    void Components() {
        // Rectangles first, so that a component may name any object's RectTransform.
        std::stable_partition(m_pending.begin(), m_pending.end(), [](const Pending& p) {
            const json& c = *p.component;
            auto t = c.is_object() ? c.find("type") : c.end();
            return c.is_object() && t != c.end() && t->is_string() && t->get<std::string>() == "RectTransform";
        });
        for (const Pending& p : m_pending) {
            const json& c = *p.component;
            if (!c.is_object()) Fail(p.path, std::string("expected an object, found ") + TypeName(c));
            auto type = c.find("type");
            if (type == c.end()) Fail(p.path + "/type", "missing");
            if (!type->is_string()) Fail(p.path + "/type", "expected a string");
            TemplateAsset::ComponentFactory factory;
            {
                // The factory is copied under the lock and called after it is released, so it may
                // itself register or look up component types without a deadlock, and replacing it
                // meanwhile doesn't affect this call.
                std::lock_guard<std::mutex> lock(g_componentMutex);
                auto it = engine::Components().find(type->get<std::string>());
                if (it != engine::Components().end()) factory = it->second;
            }
            if (!factory) Fail(p.path + "/type", "unknown component type '" + type->get<std::string>() + "'");
            auto state = std::make_shared<TemplateSettings::State>();
            state->templateName = m_name;
            state->type = type->get<std::string>();
            state->self = p.object;
            state->root = m_root;
            // The builder reads the type itself, not through a getter, so it must be recorded by
            // hand or the check below would report it.
            state->read.insert(p.path + "/type");
            state->objects.emplace_back(&c, p.path);
            state->later = &m_later;
            factory(p.object, TemplateSettings(state, &c, p.path));
            // Each key of each object handed out must have been asked for. If a factory reads
            // "size" and the JSON also holds "sise", the latter fails with its full path.
            for (const auto& [obj, objPath] : state->objects)
                for (auto it = obj->begin(); it != obj->end(); ++it)
                    if (!state->read.count(objPath + "/" + Escape(it.key())))
                        Fail(objPath + "/" + Escape(it.key()), "unknown setting of " + state->type);
        }
        // A step may add more steps; each runs after those before it.
        for (std::size_t i = 0; i < m_later.size(); ++i) {
            // Moved out before the call, because a step that calls Later may make the vector grow
            // and move its elements while the step is still running. The loop uses an index and
            // reads the size anew for the same reason.
            std::function<void()> step = std::move(m_later[i]);
            step();
        }
        m_later.clear();
    }

    GameObject* root() const { return m_root; }

private:
    std::string m_name;
    GameObject* m_root = nullptr;
    std::vector<Pending> m_pending;
    std::vector<std::function<void()>> m_later;
};

}  // namespace

// Either returns a complete template or throws after destroying the objects made so far. The JSON
// is a local that outlives both builder calls, as the queued components and the settings point
// into it; that is also why the put-off steps run before this returns.
std::shared_ptr<TemplateAsset> TemplateAsset::Parse(const std::string& name, std::string_view text) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw AssetFormatError("Template '" + name + "': bad JSON: " + e.what());
    }
    Builder builder(name);
    try {
        builder.Object(doc, "", nullptr, 0);
        builder.Components();
    } catch (const AssetFormatError&) {
        // Null when the failure came before the root was made, for example when the JSON is an
        // array or the root has no name. Otherwise the objects made so far hang below this root.
        // The message already names the template and the place, so the exception goes on
        // unchanged.
        if (GameObject* root = builder.root()) Object::DestroyImmediate(root);
        throw;
    } catch (const std::invalid_argument& e) {
        // A component refused what the template sets (an animator's transition to no state, a
        // value out of its range): the template is malformed.
        if (GameObject* root = builder.root()) Object::DestroyImmediate(root);
        throw AssetFormatError("Template '" + name + "': " + e.what());
    } catch (...) {
        // Other failures, such as running out of memory, are not format errors: clean up and pass
        // them on as they are.
        if (GameObject* root = builder.root()) Object::DestroyImmediate(root);
        throw;
    }
    return std::make_shared<TemplateAsset>(name, builder.root());
}

}  // namespace engine
