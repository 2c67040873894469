#include "tools/art/content/PlayerSkeleton.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/content/TemplateText.h"

namespace ballpark::artcontent {

namespace {

struct P {
    float x, y, z;
};

// A node of the skeleton: its name, its parent's index (-1 for the root, which sits on the model)
// and its place under the parent in the standing pose.
struct Node {
    const char* name;
    int parent;
    P rest;
};

// Hips at 1 m, shoulders at 1.57 m, hands hanging to 0.93 m. Each side's bones run in the same
// order, the left side first, so a pose mirrors by swapping the two runs.
const std::vector<Node>& Nodes() {
    static const std::vector<Node> nodes = {
        {"Root", -1, {0.0f, 0.0f, 0.0f}},
        {"Hips", 0, {0.0f, 1.0f, 0.0f}},
        {"Spine", 1, {0.0f, 0.12f, 0.0f}},
        {"Chest", 2, {0.0f, 0.25f, 0.0f}},
        {"Neck", 3, {0.0f, 0.25f, 0.0f}},
        {"Head", 4, {0.0f, 0.08f, 0.0f}},
        {"Shoulder_L", 3, {-0.08f, 0.2f, 0.0f}},
        {"UpperArm_L", 6, {-0.12f, 0.0f, 0.0f}},
        {"LowerArm_L", 7, {0.0f, -0.3f, 0.0f}},
        {"Hand_L", 8, {0.0f, -0.26f, 0.0f}},
        {"Shoulder_R", 3, {0.08f, 0.2f, 0.0f}},
        {"UpperArm_R", 10, {0.12f, 0.0f, 0.0f}},
        {"LowerArm_R", 11, {0.0f, -0.3f, 0.0f}},
        {"Hand_R", 12, {0.0f, -0.26f, 0.0f}},
        {"UpperLeg_L", 1, {-0.1f, -0.05f, 0.0f}},
        {"LowerLeg_L", 14, {0.0f, -0.45f, 0.0f}},
        {"Foot_L", 15, {0.0f, -0.42f, 0.0f}},
        {"Toes_L", 16, {0.0f, -0.06f, 0.14f}},
        {"UpperLeg_R", 1, {0.1f, -0.05f, 0.0f}},
        {"LowerLeg_R", 18, {0.0f, -0.45f, 0.0f}},
        {"Foot_R", 19, {0.0f, -0.42f, 0.0f}},
        {"Toes_R", 20, {0.0f, -0.06f, 0.14f}},
        // The held ball sits in the palm, a little in front of the hand's bone; the bat's grip in
        // the closed fist just below it.
        {"Ball_L", 9, {0.0f, -0.08f, 0.04f}},
        {"Bat_L", 9, {0.0f, -0.06f, 0.0f}},
        {"Ball_R", 13, {0.0f, -0.08f, 0.04f}},
        {"Bat_R", 13, {0.0f, -0.06f, 0.0f}},
        // The face's and the fingers' bones the head and hand parts name: the jaw below the head's
        // centre, the eyes in front of it, the fingers at the end of the palm.
        {"Jaw", 5, {0.0f, 0.02f, 0.05f}},
        {"Eye_L", 5, {-0.035f, 0.12f, 0.09f}},
        {"Eye_R", 5, {0.035f, 0.12f, 0.09f}},
        {"Finger_L", 9, {0.0f, -0.1f, 0.0f}},
        {"Finger_R", 13, {0.0f, -0.1f, 0.0f}},
    };
    return nodes;
}

void Write(std::string& out, int index, int depth) {
    const std::vector<Node>& nodes = Nodes();
    const Node& node = nodes[static_cast<std::size_t>(index)];
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += indent + "{ \"name\": \"" + node.name + "\", \"position\": " + Vec3(node.rest.x, node.rest.y, node.rest.z);
    std::vector<int> children;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == index) children.push_back(static_cast<int>(i));
    if (!children.empty()) {
        out += ", \"children\": [\n";
        for (std::size_t c = 0; c < children.size(); ++c) {
            Write(out, children[c], depth + 1);
            out += c + 1 < children.size() ? ",\n" : "\n";
        }
        out += indent + "]";
    }
    out += " }";
}

}  // namespace

std::optional<std::array<float, 3>> PlayerSkeletonRest(const std::string& bone) {
    const std::vector<Node>& nodes = Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (bone != nodes[i].name) continue;
        std::array<float, 3> at{0.0f, 0.0f, 0.0f};
        for (int n = static_cast<int>(i); n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
            const P& p = nodes[static_cast<std::size_t>(n)].rest;
            at[0] += p.x;
            at[1] += p.y;
            at[2] += p.z;
        }
        return at;
    }
    return std::nullopt;
}

std::string PlayerSkeletonTemplate() {
    std::string out;
    Write(out, 0, 0);
    out += "\n";
    return out;
}

}  // namespace ballpark::artcontent
