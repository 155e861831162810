/*
 * Draws numbers and evenly spread points, all from Bits, so the same seed and the same calls
 * repeat the same sequence.
 */
#include "platform/math/random.h"

namespace rb {

// SplitMix64: any seed is a good one, and the state is a single word.
uint64_t Rng::Bits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// Keeps the top 24 bits, as many as a float holds exactly, so nothing rounds up to 1.
float Rng::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int Rng::Range(int low, int high) {
  // Returns without a draw, leaving the sequence where it was.
  if (high <= low) return low;
  // Widened first, as the difference of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Bits() % span));
}

Vec2 Rng::InsideCircle() {
  // The square root evens out the area: a quarter of the points fall within radius 0.5.
  const float radius = std::sqrt(Value());
  const float turn = Range(0.f, 2 * kPi);
  return {radius * std::cos(turn), radius * std::sin(turn)};
}

Vec3 Rng::OnSphere() {
  // Bands of equal height on a sphere have equal area, so an even height spreads the points
  // evenly.
  const float height = Range(-1.f, 1.f);
  const float turn = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Vec3 Rng::InsideSphere() {
  // The cube root does for volume what the square root does for area.
  const float radius = std::cbrt(Value());
  return OnSphere() * radius;
}

Rng& Random() {
  static Rng generator;
  return generator;
}

}  // namespace rb
