#pragma once
// Shader: a shading program, known by its name ("Standard", "Mobile/Diffuse", "UI/Default").
// Headless a shader is its name, its maximum level of detail (maximumLOD: subshaders above it
// are not used; -1, the default, uses them all) and the number of passes it draws in (passCount,
// 1 unless the shader set says otherwise). Shader::Find answers from the shaders the process knows: the
// ones added with Shader::Add (the app adds its shader set at start-up; tests add what they need).
//
//     engine::Shader::Add("Mobile/Diffuse");
//     std::shared_ptr<engine::Shader> s = engine::Shader::Find("Mobile/Diffuse");   // null if unknown
//
// Main thread only.

#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class Shader : public Asset {
public:
    explicit Shader(std::string name) : Asset(std::move(name)) {}

    // The known shader of that name, or null.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a shader of that name known (the one already known is kept) and returns it. An empty
    // name throws std::invalid_argument.
    static std::shared_ptr<Shader> Add(const std::string& name);
    // Forgets every known shader (tests).
    static void Reset();

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Shader>(*this); }

    int maximumLOD() const { return m_maximumLOD; }
    void maximumLOD(int value) { m_maximumLOD = value; }
    int passCount() const { return m_passCount; }
    // At least 1: a shader draws in one pass or more.
    void passCount(int value) { m_passCount = value < 1 ? 1 : value; }

private:
    int m_maximumLOD = -1;
    int m_passCount = 1;
};

}  // namespace engine
