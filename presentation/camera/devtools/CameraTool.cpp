/*
 * Turns the authoring camera's pose and its shot-parameter component into one line of text, and
 * such lines back into a camera. Saving collects a SICameraData from the scene, checks it, then
 * formats it; loading parses the text into shots and applies them in file order. The kind in
 * m_eCameraParam selects the component class in one switch, and one PairFields list per class
 * serves both directions. The writer and the reader pass through the same SerializeParam, which
 * keeps the order of the kind's columns equal on both sides.
 */
#include "presentation/camera/devtools/CameraTool.h"

#include <cstddef>
#include <exception>
#include <type_traits>

#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "presentation/animation/devtools/DeveloperFiles.h"
#include "presentation/camera/devtools/CameraParamComponents.h"

namespace ballpark {
namespace {

using K = eCAMERA_PARAM;

// Calls fn(std::type_identity<C>{}) with the shot-parameter component class C of the kind; false
// for a kind without one.
template <class Fn>
bool WithKindComponent(eCAMERA_PARAM kind, Fn&& fn) {
    // Turns the runtime kind into a compile-time type. The type_identity argument carries just the
    // type, so no component is built here. The callable is instantiated for each case, so its body
    // must compile for every listed class, whichever kind is passed. A kind added here is at once
    // attached, removed, saved and loaded.
    switch (kind) {
        case K::eCP_LOOKAT: fn(std::type_identity<CP_LOOK>{}); return true;
        case K::eCP_LOOKAT_DELTA: fn(std::type_identity<CP_LOOK_DELTA>{}); return true;
        case K::eCP_ANIMATION: fn(std::type_identity<CP_ANIMATION>{}); return true;
        case K::eCP_LOOK_ANIMATION: fn(std::type_identity<CP_LOOK_ANIMATION>{}); return true;
        case K::eCP_LAST_PLAYER: fn(std::type_identity<CP_LASTPLAYER>{}); return true;
        case K::eCP_VIEW: fn(std::type_identity<CP_VIEW>{}); return true;
        default: return false;
    }
}

// The kinds whose fields the file holds (those with a component).
bool HasFileFields(eCAMERA_PARAM kind) {
    // The empty callable makes this a pure lookup: only the return value matters.
    return WithKindComponent(kind, [](auto) {});
}

// Each component field paired with its shot record field; copy(component's, record's) moves the
// value one way (ToShot) or the other (FromShot).
struct ToShot {
    // Both sides share one T, so pairing fields of different types fails to compile instead of
    // converting silently.
    template <class T>
    void operator()(T& component, T& record) const { record = component; }
};
struct FromShot {
    // The parameter order matches ToShot although the value moves the other way, so the PairFields
    // lists need no second version.
    template <class T>
    void operator()(T& component, T& record) const { component = record; }
};

// A field listed in these overloads is both saved and loaded; one left out is silently lost in
// both directions.
template <class Copy>
void PairFields(CameraLookParam& c, CAMERA_DATA& d, Copy copy) {
    copy(c.eLookPlayer, d.eLookPlayer);
    copy(c.targetName, d.targetName);
}
template <class Copy>
void PairFields(CameraClipParam& c, CAMERA_DATA& d, Copy copy) { copy(c.ClipName, d.clipName); }
// The cast to the base selects the CameraLookParam overload. Without it the call would pick this
// same overload again and recurse without end.
template <class Copy>
void PairFields(CP_LOOK& c, CAMERA_DATA& d, Copy copy) { PairFields(static_cast<CameraLookParam&>(c), d, copy); }
template <class Copy>
void PairFields(CP_LOOK_DELTA& c, CAMERA_DATA& d, Copy copy) {
    PairFields(static_cast<CameraLookParam&>(c), d, copy);
    copy(c.v3DeltaPos, d.v3DeltaPos1);
}
template <class Copy>
void PairFields(CP_ANIMATION& c, CAMERA_DATA& d, Copy copy) { PairFields(static_cast<CameraClipParam&>(c), d, copy); }
template <class Copy>
void PairFields(CP_LOOK_ANIMATION& c, CAMERA_DATA& d, Copy copy) {
    PairFields(static_cast<CameraLookParam&>(c), d, copy);
    PairFields(static_cast<CameraClipParam&>(c), d, copy);
}
template <class Copy>
void PairFields(CP_LASTPLAYER& c, CAMERA_DATA& d, Copy copy) {
    PairFields(static_cast<CameraLookParam&>(c), d, copy);
    copy(c.v3DeltaPos, d.v3DeltaPos1);
    copy(c.fTargetRate, d.fTargetRate);
    // This goes to the record's fStartFOV, while CP_VIEW's field of the same name goes to
    // fFOVStart, so the two must not be merged.
    copy(c.fStartFOV, d.fStartFOV);
    copy(c.fFOVAnimDur, d.fFOVAnimDur);
}
template <class Copy>
void PairFields(CP_VIEW& c, CAMERA_DATA& d, Copy copy) {
    copy(c.fStartFOV, d.fFOVStart);
    copy(c.fEndFOV, d.fFOVEnd);
    copy(c.fDistFOV, d.fFOVDist);
}

// A component's fields into the shot record, a set look target or clip first standing for its name.
template <class C>
void Put(C& c, CAMERA_DATA& d) {
    // The constexpr test drops this block for classes without the base, which have no LookTarget
    // to compile against. The name is stored in the component too, so it stays there if the target
    // is later unset.
    if constexpr (std::is_base_of_v<CameraLookParam, C>) {
        if (GameObject* target = c.LookTarget.get()) c.targetName = target->name();
    }
    if constexpr (std::is_base_of_v<CameraClipParam, C>) {
        if (!c.Clip.name.empty()) c.ClipName = c.Clip.name;
    }
    PairFields(c, d, ToShot{});
}

// The shot record's fields into a component.
template <class C>
void Take(C& c, CAMERA_DATA d) { PairFields(c, d, FromShot{}); }

// The state a clip component plays: its clip's name, else its clip name.
std::string StateOf(const CameraClipParam& c) { return c.Clip.name.empty() ? c.ClipName : c.Clip.name; }

// Writes a shot record's fields as columns, in the shot record's field order (SerializeParam).
class CameraDataOut {
public:
    // Holds a reference, so the column list must outlive the writer.
    explicit CameraDataOut(std::vector<std::string>& fields) : m_fields(fields) {}

    template <class T>
    CameraDataOut& operator()(T& value) {
        // A string is one column as it stands, a vector recurses into three, and an enum becomes
        // its number, which the reader parses back as an integer.
        if constexpr (std::is_same_v<T, std::string>) {
            m_fields.push_back(value);
        } else if constexpr (requires { value.x; value.y; value.z; }) {
            (*this)(value.x)(value.y)(value.z);
        } else if constexpr (std::is_enum_v<T>) {
            m_fields.push_back(ToString(static_cast<std::underlying_type_t<T>>(value)));
        } else {
            m_fields.push_back(ToString(value));
        }
        return *this;
    }

private:
    std::vector<std::string>& m_fields;
};

// Reads columns in the same order; the first missing or non-numeric column stops it with a reason.
class CameraDataIn {
public:
    explicit CameraDataIn(const std::vector<std::string>& fields) : m_fields(fields) {}

    template <class T>
    CameraDataIn& operator()(T& value) {
        // Each part of the vector goes through the checks below on its own, so an error names the
        // exact column.
        if constexpr (requires { value.x; value.y; value.z; }) {
            return (*this)(value.x)(value.y)(value.z);
        } else {
            // Once an error is set, later reads in the chain do nothing, so the first reason
            // survives. The line "1,eCT_PITCHER,5,6" fills x and y of the position, then z stops
            // with "column 4 is missing".
            if (!m_error.empty()) return *this;
            if (m_position >= m_fields.size()) {
                m_error = "column " + ToString(m_position) + " is missing";
                return *this;
            }
            const std::string& text = m_fields[m_position];
            bool ok = true;
            if constexpr (std::is_same_v<T, std::string>) {
                value = text;
            } else if constexpr (std::is_enum_v<T>) {
                // Parsed into a local first, so the enum keeps its earlier value when the text is
                // no number.
                std::int32_t number = 0;
                ok = TryParseInt32(text, number);
                if (ok) value = static_cast<T>(number);
            } else {
                ok = TryParseFloat(text, value);
            }
            if (!ok) m_error = "column " + ToString(m_position) + " is not a number: \"" + text + "\"";
            // Advances after the message is built, so the message names the column just read.
            ++m_position;
            return *this;
        }
    }
    CameraDataIn& Skip() {
        // No bounds check is needed here: the next read reports a position past the end.
        ++m_position;
        return *this;
    }
    // Why the line cannot be read; empty when it can.
    const std::string& Error() const { return m_error; }

private:
    const std::vector<std::string>& m_fields;
    std::size_t m_position = 0;
    std::string m_error;
};

// A name the file cannot hold: a "," would split it, a line break would end the line.
bool IsWritableName(const std::string& name) { return name.find_first_of(",\r\n") == std::string::npos; }

}  // namespace

void CameraTool::Start() { m_Animator = GetComponent<Animator>(); }

void CameraTool::Update() {
    if (!Input::GetKeyUp(KeyCode::F1)) return;
    Animator* animator = m_Animator.get();
    if (!animator) return;
    animator->enabled(false);
    animator->enabled(true);
    animator->Play("HRB_start", 0, 1.0f);
}

void CameraTool::AttachClass() {
    // CP_VIEW has an entry in the switch and would otherwise be added. ApplyCameraData does not
    // come through here, so loading still adds it.
    if (m_eCameraParam == K::eCP_VIEW) return;
    WithKindComponent(m_eCameraParam, [this](auto kind) { gameObject()->AddComponent<typename decltype(kind)::type>(); });
}

void CameraTool::RemoveClass() {
    WithKindComponent(m_eCameraParam, [this](auto kind) {
        // Removes at most one component per call, so copies left by repeated attaching or loading
        // need further calls.
        if (auto* component = GetComponent<typename decltype(kind)::type>()) Destroy(component);
    });
}

void CameraTool::PlayAnimation() {
    Animator* animator = m_Animator.get();
    if (!animator) return;
    const CameraClipParam* clip = nullptr;
    if (m_eCameraParam == K::eCP_ANIMATION) clip = GetComponent<CP_ANIMATION>();
    if (m_eCameraParam == K::eCP_LOOK_ANIMATION) clip = GetComponent<CP_LOOK_ANIMATION>();
    // The clip's own name wins over ClipName, the same priority Put uses when saving.
    if (clip) animator->Play(StateOf(*clip));
}

void CameraTool::StopAnimation() {
    Animator* animator = m_Animator.get();
    if (animator && (m_eCameraParam == K::eCP_ANIMATION || m_eCameraParam == K::eCP_LOOK_ANIMATION))
        animator->Play("Empty");
}

std::string CameraTool::FilePath() { return DeveloperFiles::ToolPath(kFileName); }

std::string CameraTool::CameraDataLine(const SICameraData& shot) {
    // The writer takes non-const references. On a const shot, T would be deduced as const
    // std::string and miss the string branch.
    SICameraData copy = shot;
    std::vector<std::string> fields;
    CameraDataOut out(fields);
    out(copy.m_eCameraType);
    fields.push_back(Enum<E_CAMERA_TYPE>::ToString(copy.m_eCameraType));
    // These calls must stay in step with ReadCameraData. With the type and its name they make
    // twelve columns, 0 to 11, and the kind comes last because it decides what follows.
    out(copy.m_v3Position)(copy.m_v3Rotation)(copy.m_fFOV)(copy.m_fNear)(copy.m_fFar)(copy.m_PData.m_eParam);
    if (HasFileFields(copy.m_PData.m_eParam)) copy.SerializeParam(out);
    return Join(",", fields);
}

std::vector<SICameraData> CameraTool::ReadCameraData(std::string_view text) {
    std::vector<SICameraData> shots;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The counter still advances over blank lines, so the line numbers in warnings match those
        // of a text editor.
        if (IsNullOrWhiteSpace(lines[i])) continue;
        const std::vector<std::string> fields = Split(lines[i], ',');
        SICameraData shot;
        CameraDataIn in(fields);
        in(shot.m_eCameraType).Skip();
        in(shot.m_v3Position)(shot.m_v3Rotation)(shot.m_fFOV)(shot.m_fNear)(shot.m_fFar)(shot.m_PData.m_eParam);
        // The kind must be read before this, as it selects the further columns. After an error it
        // may still hold its default, hence the test first.
        if (in.Error().empty() && HasFileFields(shot.m_PData.m_eParam)) shot.SerializeParam(in);
        if (!in.Error().empty()) {
            Console::LogWarning("CameraTool: line " + ToString(i + 1) + " of the camera data skipped: " + in.Error());
            continue;
        }
        shots.push_back(std::move(shot));
    }
    return shots;
}

void CameraTool::ApplyCameraData(const SICameraData& shot) {
    m_eCameraType = shot.m_eCameraType;
    transform()->position(shot.m_v3Position);
    transform()->eulerAngles(shot.m_v3Rotation);
    // Without a Camera the lens values are dropped, but the pose and the kind's component are
    // still applied.
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView(shot.m_fFOV);
        camera->nearClipPlane(shot.m_fNear);
        camera->farClipPlane(shot.m_fFar);
    }
    m_eCameraParam = shot.m_PData.m_eParam;
    WithKindComponent(m_eCameraParam, [&](auto kind) {
        // Adds a new component each time, even if one of the kind exists. Only names are restored:
        // LookTarget and Clip stay unset.
        Take(*gameObject()->AddComponent<typename decltype(kind)::type>(), shot.m_PData);
    });
}

bool CameraTool::CurrentCameraData(SICameraData& shot) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) {
        Console::LogError("CameraTool: no camera on " + name() + ", nothing saved");
        return false;
    }
    shot.m_eCameraType = m_eCameraType;
    shot.m_v3Position = transform()->position();
    shot.m_v3Rotation = transform()->eulerAngles();
    shot.m_fFOV = camera->fieldOfView();
    shot.m_fNear = camera->nearClipPlane();
    shot.m_fFar = camera->farClipPlane();
    shot.m_PData.m_eParam = m_eCameraParam;
    // Starts true so that a kind without a component class, whose callable is not run, passes the
    // check.
    bool found = true;
    WithKindComponent(m_eCameraParam, [&](auto kind) {
        auto* component = GetComponent<typename decltype(kind)::type>();
        if (component) Put(*component, shot.m_PData);
        found = component != nullptr;
    });
    if (!found) {
        Console::LogError("CameraTool: no shot-parameter component of kind " + Enum<eCAMERA_PARAM>::ToString(m_eCameraParam) +
                          " on " + name() + ", nothing saved");
        return false;
    }
    for (const std::string* text : {&shot.m_PData.targetName, &shot.m_PData.clipName}) {
        if (!IsWritableName(*text)) {
            Console::LogError("CameraTool: the name \"" + *text + "\" holds a \",\" or a line break, nothing saved");
            return false;
        }
    }
    return true;
}

void CameraTool::SaveCameraData() {
    SICameraData shot;
    if (!CurrentCameraData(shot)) return;
    std::string path;
    try {
        path = FilePath();
        // All checks have passed by now, so a refused save leaves the earlier file untouched. A
        // successful one replaces its whole content with one line.
        File::WriteAllText(path, CameraDataLine(shot) + "\n");
    } catch (const std::exception& e) {
        Console::LogError("CameraTool: " + std::string(e.what()));
        return;
    }
    Console::LogWarning(path + " Save Complete!!");
}

void CameraTool::LoadCameraData() {
    std::string path;
    std::string text;
    try {
        path = FilePath();
        // A missing file ends the load without a log line; a failed read is logged as an error.
        if (!File::Exists(path)) return;
        text = File::ReadAllText(path);
    } catch (const std::exception& e) {
        Console::LogError("CameraTool: " + std::string(e.what()));
        return;
    }
    for (const SICameraData& shot : ReadCameraData(text)) ApplyCameraData(shot);
    Console::LogWarning(path + " Load Complete!!");
}

}  // namespace ballpark
