#pragma once
// The developer scenes' scripts that only carry the values their scenes set: their start, per-frame
// and handler steps do nothing, so each is a component with its fields and no behaviour.
// FaderSample, TransitionSample, TimeLineSample, Main (a throw's start, gravity and velocities),
// SampleScrollView, SmoothMouseLook, TestCompression, TestCheatManager, ReloadLayoutOnExitGame,
// MeshBaker, and the plain record MeshInfo.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Engine.h"

namespace ballpark {

class FaderSample : public Cloneable<FaderSample> {
public:
    Ref<GameObject> go;
};

class TransitionSample : public Cloneable<TransitionSample> {
public:
    Ref<engine::Animator> m_Animator;
};

class TimeLineSample : public Cloneable<TimeLineSample> {};

class Main : public Cloneable<Main> {
public:
    Vector3 _startPosition;
    Vector3 _gravity;
    Vector3 _startVelocity;
    Vector3 _offsetVelocity;
};

class SampleScrollView : public Cloneable<SampleScrollView> {
public:
    Ref<engine::ScrollRect> scrollRect;
    Ref<RectTransform> rtScale;
    Vector2 v2CenterPos;
};

class SmoothMouseLook : public Cloneable<SmoothMouseLook> {};
class TestCompression : public Cloneable<TestCompression> {};
class TestCheatManager : public Cloneable<TestCheatManager> {};
class ReloadLayoutOnExitGame : public Cloneable<ReloadLayoutOnExitGame> {};

class MeshInfo {
public:
    std::string m_Name;
    std::vector<std::string> m_BoneList;
};

class MeshBaker : public Cloneable<MeshBaker> {
public:
    Ref<engine::SkinnedMeshRenderer> m_SMR;
    Ref<engine::MeshFilter> m_MeshFilter2;
};

}  // namespace ballpark
