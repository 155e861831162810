#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// The world is left-handed: x right, y up, z forward. Angles are degrees.
namespace rb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Halves go to the even neighbour; values beyond an int's range saturate.
int RoundToInt(float value);
int FloorToInt(float value);
// `value` wrapped into 0..length.
float Repeat(float value, float length);
// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
// These land exactly on the target.
float MoveTowards(float from, float to, float most);
Vec3 MoveTowards(Vec3 from, Vec3 to, float most);
// A critically damped spring that takes about `smoothTime` seconds; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// Zero for a vector shorter than 0.00001.
Vec3 Normalized(Vec3 v);
// 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
// Positive is clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);
// Turns about the origin while the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// Applies z, then x, then y. Positive x looks down.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
// By the short way; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float mostDegrees);

// A place, a turn and a size. Scales multiply axis by axis, so nothing ever shears.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 Unapply(Vec3 point) const;
  Pose operator*(const Pose& child) const {
    return {Apply(child.position), rotation * child.rotation, scale * child.scale};
  }
  Mat4 Matrix() const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace rb
