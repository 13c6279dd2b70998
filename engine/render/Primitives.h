// Primitives: the meshes the house and its chores are built from, made in code. Each has
// unit normals, UVs and white vertex colours, and takes segment counts so that a surface to
// be cleaned can be given enough vertices for dirt painting; the vertex count each makes is
// given below. Faces wind clockwise seen from outside, that is cross(b - a, c - a) points
// out, the convention Mesh::CompleteStreams and the renderer share. All but Plane are closed.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace eng::Primitives {

// Centred on the origin; each face a grid of segments × segments quads.
// Vertices: 6 (segments + 1)².
MeshPtr Box(glm::vec3 size = glm::vec3(1.0f), int segments = 1);

// Latitude and longitude: `segments` around the y axis, `rings` from pole to pole.
// Vertices: (segments + 1)(rings + 1).
MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);

// An icosahedron with each triangle split in four `subdivisions` times: vertices spread
// evenly, with no crowding at the poles. Vertices: 10 · 4^subdivisions + 2.
MeshPtr IcoSphere(float radius = 0.5f, int subdivisions = 2);

// Upright along y, centred on the origin, with flat caps made of `capRings` rings.
// Vertices: (segments + 1)(heightSegments + 2 capRings + 3).
MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24, int heightSegments = 1,
                 int capRings = 1);

// Upright along y, `height` from tip to tip (at least 2 radius), `rings` per half sphere.
// Vertices: (segments + 1)(2 rings + heightSegments + 1).
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8,
                int heightSegments = 1);

// Lying in the xz plane around the y axis. Vertices: (majorSegments + 1)(minorSegments + 1).
MeshPtr Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 32, int minorSegments = 16);

// `profile` points (x = distance from the y axis, y = height) swept around the y axis.
// Walk the profile with the outside on your right, e.g. up from the bottom of the axis;
// give a point twice in a row for a hard edge there. The mesh is closed when the profile
// starts and ends on the axis. Vertices: (segments + 1) · profile.size().
MeshPtr Lathe(std::span<const glm::vec2> profile, int segments = 24);

// Lying in the xz plane facing +y, centred on the origin. Vertices: (xSegments + 1)(zSegments + 1).
MeshPtr Plane(glm::vec2 size = glm::vec2(1.0f), int xSegments = 1, int zSegments = 1);

}  // namespace eng::Primitives
