/*
 * Gives one sun to C++ code and to shaders: Shade and the GLSL text compute the same sum, so a
 * change to one belongs in the other.
 */
#include "engine/render/SunLight.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

// Ambient and diffuse add up to 1, so a surface facing the sun keeps its full colour.
SunLight SunLight::Scene() { return {Vector3(0.3f, 1.0f, -0.5f).normalized(), 0.55f, 0.45f}; }

float SunLight::Shade(const Vector3& normal) const {
    return ambient + diffuse * std::max(Vector3::Dot(normal.normalized(), sun), 0.0f);
}

Vector3 SunLight::ShadowOffset(float height) const {
    // Along the sun's rays away from it, down to the ground; a sun at the horizon throws none.
    if (sun.y <= 1e-3f) return Vector3::zero();
    // For Scene's sun and height 2 this is (-0.6, 0, 1).
    return Vector3(-sun.x, 0.0f, -sun.z) * (height / sun.y);
}

const char* const SunLight::kGlsl = R"(
uniform vec3 uSun;
uniform float uAmbient;
uniform float uDiffuse;
float SunShade(vec3 normal) {
    vec3 n = length(normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
    return uAmbient + uDiffuse * max(dot(n, uSun), 0.0);
}
)";

// glUniform calls write to the program in use, whatever program is passed here.
void SunLight::SetUniforms(unsigned program) const {
    glUniform3f(glGetUniformLocation(program, "uSun"), sun.x, sun.y, sun.z);
    glUniform1f(glGetUniformLocation(program, "uAmbient"), ambient);
    glUniform1f(glGetUniformLocation(program, "uDiffuse"), diffuse);
}

}  // namespace engine
