/*
 * Enters the render system and its components in the registry.
 */
#include "platform/modules.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/flare.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/static_mesh_renderer.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallRender(Registry& registry) {
  registry.AddSystem<Renderer>();
  // Each string is the name a component is registered under. It is written out apart from the
  // class, so renaming the class does not change it.
  registry.Add<BlobShadow>("BlobShadow");
  registry.Add<Camera>("Camera");
  registry.Add<Environment>("Environment");
  registry.Add<Flare>("Flare");
  registry.Add<Light>("Light");
  registry.Add<Line>("Line");
  registry.Add<ModelRenderer>("ModelRenderer");
  registry.Add<Particles>("Particles");
  registry.Add<StaticMeshRenderer>("StaticMeshRenderer");
}

}  // namespace rb
