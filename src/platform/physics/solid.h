#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace rb {

// One convex block of collision geometry: a unit form (-0.5..0.5) stretched and turned by `axes`.
struct Solid {
  enum class Form : uint32_t { kBox, kRamp, kCylinder };

  static Solid Make(Form form, glm::vec3 center, glm::vec3 size, glm::quat rotation = {1, 0, 0, 0});
  static Solid Box(glm::vec3 center, glm::vec3 size, glm::quat rotation = {1, 0, 0, 0});
  // Rises towards its own +z.
  static Solid Ramp(glm::vec3 center, glm::vec3 size, glm::quat rotation = {1, 0, 0, 0});
  // A triangle of ground, in either winding, made solid for `depth` units below it.
  static Solid Slab(glm::vec3 a, glm::vec3 b, glm::vec3 c, float depth = 1);

  Form form = Form::kBox;
  glm::vec3 center{0};
  glm::mat3 axes{1};
};

constexpr auto NamesOf(Solid::Form) { return std::array{"box", "ramp", "cylinder"}; }

// Adds three corners per triangle, wound so that cross(b - a, c - a) points outward.
void AppendTriangles(const Solid& solid, std::vector<glm::vec3>& corners);

// The baked form of a MeshCollider's geometry. Both throw an Error that names the file.
void SaveSolids(const std::filesystem::path& file, std::span<const Solid> solids);
std::vector<Solid> LoadSolids(const std::filesystem::path& file);

}  // namespace rb
