#include "platform/navigation/navigation.h"

#include "bake/steps.h"
#include "platform/modules.h"
#include "platform/navigation/nav_builder.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/spawner.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

void KeepOnlyShapes(Blueprint& object, const Registry& registry) {
  // Whoever walks the mesh is no part of it, and all that he carries goes with him: else each zombie placed in the
  // metro would stand in a hole of his own.
  if (std::ranges::any_of(object.components, [](const Blueprint::Part& part) { return part.type() == "NavAgent"; })) {
    object.components.clear();
    object.children.clear();
    return;
  }
  std::erase_if(object.components, [&](const Blueprint::Part& part) {
    return !registry.Find(part.type()) || !(part.type() == "NavArea" || part.type().ends_with("Collider"));
  });
  for (Blueprint& child : object.children) KeepOnlyShapes(child, registry);
}

// The scene is built as the game builds it, but with only its colliders, and never woken.
NavGeometry GeometryOf(std::string_view scene) {
  Registry registry;
  InstallPhysics(registry);
  InstallNavigation(registry);
  const Runtime runtime(registry, {});
  const auto top = std::make_shared<Blueprint>(ReadScene(scene).top);
  KeepOnlyShapes(*top, registry);
  Spawner spawner;
  spawner.BuildRoots(top);
  spawner.Bind();
  NavGeometry geometry;
  geometry.Collect(World::Get().top());
  return geometry;
}

template <class T>
std::string_view Bytes(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace

void BakeNavigation(Bakery& bakery) {
  const Json config = Assets::ReadData("config/navigation");
  for (const auto& [scene, walkers] : config["scenes"].members()) {
    const NavGeometry geometry = GeometryOf(scene);
    Digest inputs;
    inputs.Add(Bytes(geometry.corners)).Add(Bytes(geometry.walkable));
    inputs.AddPath(bakery.project() / "src/platform/navigation/nav_builder.cpp");
    for (const Json& walker : walkers.items()) {
      const Json& settings = config["walkers"].Need(walker.AsString());
      const std::string file = Navigation::FileOf(scene, FromJson<Walker>(walker));
      bakery.Run({{file, Digest(inputs).Add(settings.Dump()), [&](const std::filesystem::path& folder) {
                     WriteFile(folder / file, BuildNavMesh(geometry, FromJson<NavSettings>(settings)));
                   }}});
    }
  }
}

}  // namespace rb
