/*
 * Ties a drawable to the renderer's list: enabling adds it, disabling removes it, and in between
 * its slot picks its own entry in the renderer's spheres. The sphere calls do nothing while the
 * renderer does not hold the object.
 */
#include "platform/render/drawable.h"

#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace rb {

void Drawable::OnEnable() { Renderer::Get().Add(*this); }
void Drawable::OnDisable() { Renderer::Get().Remove(*this); }

void Drawable::KeepSphere(const Renderer::Sphere& sphere) {
  Renderer& renderer = Renderer::Get();
  if (renderer.Holds(*this)) renderer.spheres[slot] = sphere;
}

void Drawable::ForgetSphere() {
  Renderer& renderer = Renderer::Get();
  if (renderer.Holds(*this)) renderer.spheres[slot].known = false;
}

void Drawable::MoveSphere(Vec3 centre, float radius) {
  Renderer& renderer = Renderer::Get();
  if (!renderer.Holds(*this)) return;
  renderer.spheres[slot].centre = centre;
  renderer.spheres[slot].radius = radius;
}

bool Drawable::Cull(std::span<const View>) {
  Renderer& renderer = Renderer::Get();
  if (renderer.Holds(*this)) renderer.spheres[slot].quiet = true;
  return false;
}

bool Drawable::IsIn(const View& view, int layer, Vec3 centre, float radius) {
  const float limit = view.layerDistances[layer];
  // A limit of 0 or less means no limit. With limit 100 and radius 5, a centre 104 away still
  // passes, since 99 is compared.
  if (limit > 0 && Distance(centre, view.position) - radius > limit) return false;
  return (view.layers >> layer & 1) && view.Sees(centre, radius);
}

}  // namespace rb
