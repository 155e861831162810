/*
 * Implements wrapping of angles, easing, rotations and poses on top of glm. The rotation builders
 * lean on Normalized, which gives zero for a vector too short to have a direction; they test for
 * that and fall back to kNoRotation or a simpler turn instead of dividing by zero. Nothing here
 * keeps state between calls: the velocity of SmoothDamp belongs to the caller.
 */
#include "platform/math/math.h"

namespace rb {
namespace {

constexpr float kTiny = 1e-5f;

// Clamps as a double because a float can't hold the largest int: 2147483647 would round up to
// 2147483648, which is out of range for the cast. NaN gives 0.
int Saturate(float whole) {
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Crosses with an axis that a unit `v` can't be nearly parallel to, so the product has a length to
// normalize.
Vec3 AnyPerpendicular(Vec3 v) { return glm::normalize(glm::cross(v, std::abs(v.x) < 0.9f ? kRight : kUp)); }

// Rounding noise just under zero would otherwise read as 360.
float Readable(float radians) {
  const float degrees = Degrees(radians);
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }

// floor goes towards minus infinity, so negatives wrap upwards: -30 in 360 gives 330. The clamp
// catches rounding at either end.
float Repeat(float value, float length) { return std::clamp(value - std::floor(value / length) * length, 0.f, length); }

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float most) {
  return std::abs(to - from) <= most ? to : from + (to > from ? most : -most);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float most) {
  const float distance = Distance(from, to);
  // The test for zero matters when `most` is negative, as the division would then be by zero.
  return distance <= most || distance == 0 ? to : from + (to - from) * (most / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // The exact solution of the spring, not a step of integration, so long frames don't make it
  // unstable. From rest, about 41% of the way is left after `smoothTime`.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = from - to;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return to + (offset + drift) * decay;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // Aims at the nearest equal of `to`, so the result may leave 0..360: from 350 towards 10 it
  // heads for 370.
  return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length < kTiny ? Vec3(0) : v / length;
}

float Angle(Vec3 from, Vec3 to) {
  if (LengthSquared(from) == 0 || LengthSquared(to) == 0) return 0;
  // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
  return Degrees(std::atan2(Length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Length(from) < kTiny || Length(to) < kTiny) return Lerp(from, to, t);
  // Turns the direction and blends the length separately; the vectors too short to have a
  // direction were blended straight above.
  return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // The columns are the turned right, up and forward axes. Roll comes first and leaves forward
  // alone, so forward gives pitch and yaw, and the heights of right and up give the roll.
  const Vec3 forward = axes[2];
  // Never negative, so pitch stays within 90 degrees of level: 0..90 looking down, 270..360
  // looking up.
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = Readable(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are one turn: call it all yaw.
  if (level < 1e-4f) return {pitch, Readable(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, Readable(std::atan2(forward.x, forward.z)), Readable(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  // With `up` along `forward` there is no right-hand side to find, so it takes the shortest turn.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vec3(0) || to == Vec3(0)) return kNoRotation;
  const float cosine = glm::dot(from, to);
  // For opposite vectors both parts of the quaternion below vanish; any perpendicular serves as
  // the axis of a half turn.
  if (cosine < -1 + kTiny / 10) return AngleAxis(180, AnyPerpendicular(from));
  // Normalizing halves the angle: at 90 degrees w is 1 and the cross product has length 1, which
  // gives 0.707 each, a quarter turn.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; dropping the sign of w picks the short
  // way, 0..180.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float mostDegrees) {
  const float angle = Angle(from, to);
  return angle <= mostDegrees ? to : Slerp(from, to, mostDegrees / angle);
}

Vec3 Pose::Unapply(Vec3 point) const {
  // Undoes Apply in reverse order. The conjugate is the inverse only while `rotation` has unit
  // length.
  Vec3 local = glm::conjugate(rotation) * (point - position);
  // A zero scale has flattened the axis, so its coordinate can't be recovered and reads 0.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
  return local;
}

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaled axes, then the position, as columns: the same mapping as Apply.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace rb
