/*
 * Small helpers for finished geometry.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace rb {

// Half the cross product of the diagonals: a 2 by 3 rectangle gives length 6. It also holds for a
// triangle, whose last corner is repeated.
Vec3 Face::AreaVector() const {
  return 0.5f * glm::cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
}

int Mesh::FindJoint(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

uint8_t TextureSlot(std::vector<std::string>& textures, std::string_view name) {
  if (name.empty()) return 0;
  auto found = std::ranges::find(textures, name);
  // New names go at the end, so slots already handed out stay valid.
  if (found == textures.end()) found = textures.emplace(found, name);
  return static_cast<uint8_t>(found - textures.begin() + 1);
}

}  // namespace rb
