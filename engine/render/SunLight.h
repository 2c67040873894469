#pragma once
// SunLight: the one sun the window's scene is lit by, shared by every program that shades a surface
// (the scene's objects, the frame's mesh submissions such as the crowd's seats) and by what lays a
// shadow on the ground: where it stands, and how much of a surface's colour the ambient light and
// the sun give. A surface facing `normal` is shaded ambient + diffuse * max(normal . sun, 0).
//
//     const engine::SunLight sun = engine::SunLight::Scene();
//     std::string fragment = std::string("#version 330 core\n") + engine::SunLight::kGlsl + body;
//     ...
//     sun.SetUniforms(program);   // the program in use
#include "engine/math/Vector3.h"

namespace engine {

struct SunLight {
    Vector3 sun;  // towards the sun, normalised
    float ambient = 0.0f;
    float diffuse = 0.0f;

    // The scene's sun: high, from behind home plate and a little to the right.
    static SunLight Scene();
    // The light a surface facing `normal` gets: its colour is multiplied by this.
    float Shade(const Vector3& normal) const;
    // Where a point `height` metres above the ground throws its shadow, from the ground point under it.
    Vector3 ShadowOffset(float height) const;

    // A fragment shader's sun: the uniforms uSun, uAmbient and uDiffuse and the function
    // `float SunShade(vec3 normal)` (a zero normal shades as one facing straight up).
    static const char* const kGlsl;
    // Sets those uniforms of the program, which is in use.
    void SetUniforms(unsigned program) const;
};

}  // namespace engine
