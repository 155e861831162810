/*
 * Builds convex blocks of collision geometry, splits them into triangles, and stores them in
 * binary files. Each builder picks a form, a centre and a matrix whose columns are the block's
 * edges at full length. A file is a small header and then the raw bytes of the blocks, so a change
 * to the layout of Solid changes the format too.
 */
#include "platform/physics/solid.h"

#include <fstream>

#include "platform/base/error.h"
#include "platform/physics/unit_forms.h"

namespace rb {
namespace {

struct FileHeader {
  static constexpr uint32_t kMagic = 0x31534252;  // "RBS1"
  uint32_t magic = kMagic;
  uint32_t count = 0;
};

}  // namespace

Solid Solid::Make(Form form, glm::vec3 center, glm::vec3 size, glm::quat rotation) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {form, center, {turn[0] * size.x, turn[1] * size.y, turn[2] * size.z}};
}

Solid Solid::Box(glm::vec3 center, glm::vec3 size, glm::quat rotation) {
  return Make(Form::kBox, center, size, rotation);
}

Solid Solid::Ramp(glm::vec3 center, glm::vec3 size, glm::quat rotation) {
  return Make(Form::kRamp, center, size, rotation);
}

// A ramp is a triangular prism, so a slab is a ramp lying on its side.
Solid Solid::Slab(glm::vec3 a, glm::vec3 b, glm::vec3 c, float depth) {
  constexpr float kWallSlope = 0.2f;  // a wall has no "below": it is thickened backward
  const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const glm::vec3 inward = (std::abs(normal.y) > kWallSlope ? glm::vec3(0, -1, 0) : -normal) * depth;
  // Puts the ramp's outline on c, a and b: at -0.5 in both y and z the sum is (b + c - (b - a) -
  // (a - c)) / 2 = c. The other end lies `inward` from there.
  return {Form::kRamp, (b + c + inward) / 2.0f, {inward, b - a, a - c}};
}

void AppendTriangles(const Solid& solid, std::vector<glm::vec3>& corners) {
  const physics::UnitForm& form = physics::UnitFormOf(solid.form);
  const bool mirrored = glm::determinant(solid.axes) < 0;
  for (const auto& face : form.faces) {
    // Fans out from corner 0: a face of four corners gives 0, 1, 2 and 0, 2, 3.
    for (size_t i = 2; i < face.corners.size(); ++i) {
      // A mirroring matrix reverses the winding, so the last two corners swap to keep the triangle
      // facing outward.
      for (const size_t corner : {size_t{0}, mirrored ? i : i - 1, mirrored ? i - 1 : i}) {
        corners.push_back(solid.center + solid.axes * form.corners[face.corners[corner]]);
      }
    }
  }
}

void SaveSolids(const std::filesystem::path& file, std::span<const Solid> solids) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const FileHeader header{.count = static_cast<uint32_t>(solids.size())};
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(solids.data()), static_cast<std::streamsize>(solids.size_bytes()));
  if (!out.flush()) Fail("{}: cannot be written", file.string());
}

std::vector<Solid> LoadSolids(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("{}: no such collision mesh", file.string());
  FileHeader header;
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  const size_t bytes = header.count * sizeof(Solid);
  // The size has to match before anything is allocated, so a damaged count cannot ask for a huge
  // vector.
  if (!in || header.magic != FileHeader::kMagic || std::filesystem::file_size(file) != sizeof header + bytes) {
    Fail("{}: damaged collision mesh", file.string());
  }
  std::vector<Solid> solids(header.count);
  in.read(reinterpret_cast<char*>(solids.data()), static_cast<std::streamsize>(bytes));
  for (const Solid& solid : solids) {
    // The form indexes the table in UnitFormOf, so a value past the last one must stop here.
    if (solid.form > Solid::Form::kCylinder) Fail("{}: damaged collision mesh", file.string());
  }
  return solids;
}

}  // namespace rb
