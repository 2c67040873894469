#include "engine/resources/TemplateAsset.h"

#include <charconv>
#include <map>
#include <mutex>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::mutex g_componentMutex;
std::map<std::string, TemplateAsset::ComponentFactory>& Components() {
    static std::map<std::string, TemplateAsset::ComponentFactory> components;
    return components;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

}  // namespace

TemplateAsset::TemplateAsset(std::string name, GameObject* root) : Asset(std::move(name)), m_root(root) {}

void TemplateAsset::RegisterComponent(const std::string& type, ComponentFactory factory) {
    std::lock_guard<std::mutex> lock(g_componentMutex);
    Components()[type] = std::move(factory);
}

GameObject* TemplateAsset::Instantiate() const {
    GameObject* root = m_root.get();
    return root ? engine::Instantiate(root) : nullptr;
}

std::shared_ptr<TemplateAsset> TemplateAsset::Parse(const std::string& name, std::string_view text) {
    std::vector<GameObject*> stack;  // stack[d] is the open object at depth d
    GameObject* root = nullptr;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (root) Object::DestroyImmediate(root);
        return AssetFormatError("Template '" + name + "' line " + std::to_string(lineNo) + ": " + why);
    };
    auto number = [&](std::string_view word) {
        float v = 0.0f;
        auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (ec != std::errc() || p != word.data() + word.size()) throw fail("bad number '" + std::string(word) + "'");
        return v;
    };
    auto vec3 = [&](const std::vector<std::string_view>& w) {
        if (w.size() != 4) throw fail("'" + std::string(w[0]) + "' needs three numbers");
        return Vector3(number(w[1]), number(w[2]), number(w[3]));
    };

    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = TrimRight(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        std::size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ') ++indent;
        std::string_view body = line.substr(indent);
        if (body.empty() || body.front() == '#') continue;
        if (body.front() == '\t') throw fail("tabs are not indentation");
        if (indent % 2 != 0) throw fail("indentation is not a multiple of two spaces");
        std::size_t depth = indent / 2;
        std::vector<std::string_view> w = Words(body);
        std::string_view key = w[0];

        if (key == "object") {
            std::string objName = w.size() > 1 ? std::string(TrimRight(body.substr(body.find(' ') + 1))) : "";
            if (objName.empty()) throw fail("an object needs a name");
            if (depth == 0) {
                if (root) throw fail("a second root object");
                root = GameObject::CreateTemplate(objName);
                stack.assign(1, root);
                continue;
            }
            if (!root) throw fail("the first item must be the root object");
            if (depth > stack.size()) throw fail("indented too deep");
            stack.resize(depth);
            GameObject* child = GameObject::CreateTemplate(objName);
            child->transform()->SetParent(stack.back()->transform(), false);
            stack.push_back(child);
            continue;
        }

        if (!root) throw fail("the first item must be the root object");
        if (depth == 0 || depth > stack.size()) throw fail("'" + std::string(key) + "' does not belong to an object");
        GameObject* target = stack[depth - 1];
        stack.resize(depth);
        if (key == "active") {
            if (w.size() != 2 || (w[1] != "true" && w[1] != "false")) throw fail("active needs true or false");
            target->SetActive(w[1] == "true");
        } else if (key == "layer") {
            if (w.size() != 2) throw fail("layer needs one number");
            int layer = 0;
            auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), layer);
            if (ec != std::errc() || p != w[1].data() + w[1].size() || layer < 0 || layer > 31)
                throw fail("layer must be 0 to 31");
            target->layer(layer);
        } else if (key == "tag") {
            if (w.size() != 2) throw fail("tag needs one word");
            target->tag(std::string(w[1]));
        } else if (key == "position") {
            target->transform()->localPosition(vec3(w));
        } else if (key == "rotation") {
            target->transform()->localEulerAngles(vec3(w));
        } else if (key == "scale") {
            target->transform()->localScale(vec3(w));
        } else if (key == "component") {
            if (w.size() != 2) throw fail("component needs one type name");
            ComponentFactory factory;
            {
                std::lock_guard<std::mutex> lock(g_componentMutex);
                auto it = Components().find(std::string(w[1]));
                if (it != Components().end()) factory = it->second;
            }
            if (!factory) throw fail("unknown component type '" + std::string(w[1]) + "'");
            factory(target);
        } else {
            throw fail("unknown item '" + std::string(key) + "'");
        }
    }
    lineNo = 0;
    if (!root) throw fail("no root object");
    return std::make_shared<TemplateAsset>(name, root);
}

}  // namespace engine
