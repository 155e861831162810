/*
 * Reads named materials from the shared configuration.
 */
#include "platform/render/material.h"

#include "platform/scene/schema.h"

namespace rb {

void Material::Describe(Schema<Material>& type) {
  type.Field("color", &Material::color)
      .Field("saturation", &Material::saturation)
      .Field("glow", &Material::glow)
      .Field("lights", &Material::lights)
      .Optional("mainTexture", &Material::mainTexture)
      .Field("textureOffset", &Material::textureOffset);
}

// Reads the configuration and builds a new object at each call, so sharing one is up to the
// caller. An unknown name fails at once, and later errors carry the material's name.
std::unique_ptr<Material> Material::Load(const std::string& name) {
  const Json all = Assets::ReadData("config/materials");
  if (!all.Has(name)) Fail("unknown material \"{}\"", name);
  return InContext("material " + name, [&] { return std::make_unique<Material>(FromJson<Material>(all[name])); });
}

}  // namespace rb
