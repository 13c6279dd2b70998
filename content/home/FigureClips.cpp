/*
 * Each public function builds one clip in the same three steps. AtRest lays down a resting track
 * for the rig and its joints, Track picks out the joints that move so that their keys can be
 * replaced, and Share freezes the result behind a pointer to const. Joints that a function doesn't
 * touch keep their rest key. Every call builds a new clip, so a caller that wants several figures
 * to use one clip has to keep the pointer and hand it on.
 */
#include "content/home/FigureClips.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Transform.h"

namespace home {
namespace {

using Clip = eng::AnimationClip;
using Keys = std::initializer_list<std::pair<float, glm::vec3>>;

// A clip with every joint held at its rest pose.
Clip AtRest(const char* name) {
    // Each path rests in just one property: position for the rig, scale for the body, rotation for
    // the other joints. A clip that keyed another one, such as a body rotation, would need a rest
    // key for it here, or a fade into the other clips would have nothing to bring it back with.
    Clip clip{name, {}};
    clip.tracks.push_back({.path = "Rig", .position = {{0, glm::vec3(0)}}});
    clip.tracks.push_back({.path = "Rig/Body", .scale = {{0, glm::vec3(1)}}});
    for (const char* joint : {"Rig/Head", "Rig/ArmL", "Rig/ArmR", "Rig/LegL", "Rig/LegR"})
        clip.tracks.push_back({.path = joint, .rotation = {{0, glm::quat(1, 0, 0, 0)}}});
    return clip;
}

// Paths must match exactly: a misspelt joint adds a new track instead of failing. The reference
// points into the clip's vector, so use it at once, as a later call that adds a track can
// invalidate it.
eng::TransformTrack& Track(Clip& clip, std::string_view path) {
    for (eng::TransformTrack& t : clip.tracks)
        if (t.path == path) return t;
    return clip.tracks.emplace_back(eng::TransformTrack{.path = std::string(path)});
}

// Euler keys (degrees) as rotation keys.
std::vector<eng::RotationKey> Swing(Keys keys) {
    // Whole turns are lost in the conversion: keys of 0 and 360 degrees become the same
    // orientation, so a full spin needs keys in between.
    std::vector<eng::RotationKey> out;
    for (const auto& [time, euler] : keys) out.push_back({time, eng::Transform::EulerToQuat(euler)});
    return out;
}

// Serves positions and scales alike, so the caller must mind the rest value: zeros for a position,
// ones for a scale.
std::vector<eng::VectorKey> Move(Keys keys) {
    std::vector<eng::VectorKey> out;
    for (const auto& [time, value] : keys) out.push_back({time, value});
    return out;
}

std::shared_ptr<const Clip> Share(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

// Arms hang along -y from the shoulder; ArmL is on the -x side, so it lifts with negative z.
constexpr float kArmsUp = 155.0f;

}  // namespace

// The first and last keys agree on every joint, so the clip can repeat without a jump. The arms
// open by 3 degrees, from 4 to 7, at 1.2 s, just when the body is at its largest.
std::shared_ptr<const Clip> IdleClip() {
    Clip clip = AtRest("IDLE");
    Track(clip, "Rig/Body").scale = Move({{0, {1, 1, 1}}, {1.2f, {1.03f, 1.04f, 1.03f}}, {2.4f, {1, 1, 1}}});
    Track(clip, "Rig/Head").rotation = Swing({{0, {0, 0, 0}}, {1.2f, {-3, 0, 2}}, {2.4f, {0, 0, 0}}});
    Track(clip, "Rig/ArmL").rotation = Swing({{0, {0, 0, -4}}, {1.2f, {0, 0, -7}}, {2.4f, {0, 0, -4}}});
    Track(clip, "Rig/ArmR").rotation = Swing({{0, {0, 0, 4}}, {1.2f, {0, 0, 7}}, {2.4f, {0, 0, 4}}});
    return Share(std::move(clip));
}

// The head nods twice, at 0.2 and 0.6 s, while the arm makes one slower swing over the same 0.8 s.
// Both end where they began.
std::shared_ptr<const Clip> TalkClip() {
    Clip clip = AtRest("TALK");
    Track(clip, "Rig/Head").rotation =
        Swing({{0, {0, 0, 0}}, {0.2f, {12, 0, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {9, 0, -4}}, {0.8f, {0, 0, 0}}});
    Track(clip, "Rig/ArmR").rotation = Swing({{0, {-40, 0, 20}}, {0.4f, {-55, 0, 30}}, {0.8f, {-40, 0, 20}}});
    return Share(std::move(clip));
}

std::shared_ptr<const Clip> AsksClip() {
    Clip clip = AtRest("ASKS");
    Track(clip, "Rig/ArmR").rotation =
        Swing({{0, {0, 0, 140}}, {0.3f, {0, 0, 120}}, {0.6f, {0, 0, 140}}, {0.9f, {0, 0, 120}}, {1.2f, {0, 0, 140}}});
    Track(clip, "Rig/Head").rotation = Swing({{0, {0, 0, 8}}, {0.6f, {4, 0, 10}}, {1.2f, {0, 0, 8}}});
    // A single key makes this a held pose, replacing the hanging arm from AtRest for the whole
    // clip.
    Track(clip, "Rig/ArmL").rotation = Swing({{0, {0, 0, -30}}});  // hand on the hip
    return Share(std::move(clip));
}

// The arms move against the bounce: at 0.3 s the rig is at its highest, 0.04 up, and the arms have
// dipped from 155 to 140 degrees. Left and right need opposite signs to mirror each other.
std::shared_ptr<const Clip> ReadyChoresClip() {
    Clip clip = AtRest("READY_CHORES");
    Track(clip, "Rig/ArmL").rotation = Swing({{0, {0, 0, -kArmsUp}}, {0.3f, {0, 0, -kArmsUp + 15}}, {0.6f, {0, 0, -kArmsUp}}});
    Track(clip, "Rig/ArmR").rotation = Swing({{0, {0, 0, kArmsUp}}, {0.3f, {0, 0, kArmsUp - 15}}, {0.6f, {0, 0, kArmsUp}}});
    Track(clip, "Rig").position = Move({{0, {0, 0, 0}}, {0.3f, {0, 0.04f, 0}}, {0.6f, {0, 0, 0}}});
    return Share(std::move(clip));
}

// A dip at 0.1 s, the top of the jump at 0.35 s, the landing at 0.6 s and a pause until 0.8 s. The
// arms reach 165 degrees and the legs spread 15 at the top, so moving that key means moving it in
// all five tracks.
std::shared_ptr<const Clip> ChoresDoneClip() {
    Clip clip = AtRest("CHORES_DONE");
    Track(clip, "Rig").position = Move({{0, {0, 0, 0}}, {0.1f, {0, -0.05f, 0}}, {0.35f, {0, 0.35f, 0}}, {0.6f, {0, 0, 0}}, {0.8f, {0, 0, 0}}});
    Track(clip, "Rig/ArmL").rotation = Swing({{0, {0, 0, -60}}, {0.35f, {0, 0, -kArmsUp - 10}}, {0.8f, {0, 0, -60}}});
    Track(clip, "Rig/ArmR").rotation = Swing({{0, {0, 0, 60}}, {0.35f, {0, 0, kArmsUp + 10}}, {0.8f, {0, 0, 60}}});
    Track(clip, "Rig/LegL").rotation = Swing({{0, {0, 0, 0}}, {0.35f, {0, 0, -15}}, {0.6f, {0, 0, 0}}});
    Track(clip, "Rig/LegR").rotation = Swing({{0, {0, 0, 0}}, {0.35f, {0, 0, 15}}, {0.6f, {0, 0, 0}}});
    return Share(std::move(clip));
}

// Hops to one side at 0.2 s and to the other at 0.6 s, with the arms taking turns: while one is at
// 155 degrees the other is at 90. The arms start 20 degrees out but end at 4, the first pose of
// IdleClip, so the clip leads into idling and would jump if repeated.
std::shared_ptr<const Clip> DecorRoomClip() {
    Clip clip = AtRest("DECOR_ROOM");
    Track(clip, "Rig").position = Move({{0, {0, 0, 0}}, {0.2f, {-0.06f, 0.12f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0.06f, 0.12f, 0}},
                                        {0.8f, {0, 0, 0}}, {1.2f, {0, 0, 0}}});
    Track(clip, "Rig/Body").scale = Move({{0, {1, 1, 1}}, {0.4f, {1.04f, 0.96f, 1.04f}}, {0.8f, {1.04f, 0.96f, 1.04f}}, {1.2f, {1, 1, 1}}});
    Track(clip, "Rig/Head").rotation = Swing({{0, {0, 0, 0}}, {0.2f, {0, 0, 12}}, {0.6f, {0, 0, -12}}, {1.0f, {0, 0, 6}}, {1.2f, {0, 0, 0}}});
    Track(clip, "Rig/ArmL").rotation =
        Swing({{0, {0, 0, -20}}, {0.2f, {0, 0, -kArmsUp}}, {0.4f, {0, 0, -90}}, {0.6f, {0, 0, -kArmsUp}}, {1.2f, {0, 0, -4}}});
    Track(clip, "Rig/ArmR").rotation =
        Swing({{0, {0, 0, 20}}, {0.2f, {0, 0, 90}}, {0.4f, {0, 0, kArmsUp}}, {0.6f, {0, 0, 90}}, {1.2f, {0, 0, 4}}});
    return Share(std::move(clip));
}

// Two equal hops, at 0.15 and 0.45 s. The arms don't follow the second one: they reach 170 degrees
// with the first, sink to 155 by the last landing and end at IdleClip's 4.
std::shared_ptr<const Clip> ExciteClip() {
    Clip clip = AtRest("EXCITE");
    Track(clip, "Rig").position = Move({{0, {0, 0, 0}}, {0.15f, {0, 0.3f, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {0, 0.3f, 0}},
                                        {0.6f, {0, 0, 0}}, {0.9f, {0, 0, 0}}});
    Track(clip, "Rig/ArmL").rotation = Swing({{0, {0, 0, -20}}, {0.15f, {0, 0, -kArmsUp - 15}}, {0.6f, {0, 0, -kArmsUp}}, {0.9f, {0, 0, -4}}});
    Track(clip, "Rig/ArmR").rotation = Swing({{0, {0, 0, 20}}, {0.15f, {0, 0, kArmsUp + 15}}, {0.6f, {0, 0, kArmsUp}}, {0.9f, {0, 0, 4}}});
    return Share(std::move(clip));
}

}  // namespace home
