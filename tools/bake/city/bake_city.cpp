/*
 * Bakes the city as separate jobs: one for the streets, and one for each interior file. Each job
 * reads its own data, fills a Scenery and writes it to the folder that it is given, so jobs can
 * run side by side.
 */
#include "bake/city/interior.h"
#include "bake/city/town.h"
#include "bake/steps.h"
#include "platform/data/assets.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

void BakeStreets(const fs::path& folder) {
  const Json plan = Assets::ReadData("city/plan");
  Town town{plan, Assets::ReadData("city/styles"), Land(plan), Scenery(plan.Need("seed").AsInt(), "Street")};
  // Order matters: a building only takes land that nothing before it has claimed.
  for (auto step : {PaveRoads, LayOutSites, AddRoadAnchors, LineRoadsWithBuildings, DressRoads, Scatter, StrewAnchors})
    step(town);
  // The ground comes after the steps, when the paint on the squares is final, and before Write,
  // which puts out the whole scenery.
  town.land.Build(town.scenery);
  town.scenery.Write(folder, "city", "City");
}

Digest Of(Digest digest, const Bakery& bakery, std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths) digest.AddPath(bakery.project() / path);
  return digest;
}

}  // namespace

void BakeCity(Bakery& bakery) {
  const Digest shared =
      Of({}, bakery,
         {"tools/bake/city", "assets/models/city", "assets/config/palette.json", "assets/config/textures.json",
          "src/platform/physics/solid.cpp", "src/platform/render/static_mesh.cpp",
          "src/platform/render/mesh_builder.cpp", "src/platform/render/shape.cpp", "src/platform/render/model.cpp",
          "src/platform/render/block_font.cpp", "src/platform/render/words.cpp"});
  std::vector<Bakery::Job> jobs{
      {"city", Of(shared, bakery, {"assets/city/plan.json", "assets/city/styles.json", "assets/city/sites"}),
       BakeStreets}};
  for (const std::string& file : Assets::List("city/interiors")) {
    // `file` is captured by value, since the job runs after this loop has ended.
    jobs.push_back({file, Of(shared, bakery, {"assets/" + file + ".json"}), [file](const fs::path& folder) {
                      const Json interior = Assets::ReadData(file);
                      BuildInterior(interior).Write(folder, interior.Need("name").AsString(),
                                                    interior.Need("root").AsString());
                    }});
  }
  bakery.Run(jobs);
}

}  // namespace rb
