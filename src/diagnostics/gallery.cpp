/*
 * Lays out the models in rows and the effects in a line, and leads the camera from one to the
 * next. Both layouts add their stops to tour, models first, and OnFrame picks the current stop
 * from the time since the scene loaded.
 */
#include "diagnostics/gallery.h"

#include "platform/render/model_renderer.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kEffectSpacing = 12;
constexpr float kReplayPeriod = 3;  // seconds
constexpr float kGap = 1.5f;
constexpr float kLongestRow = 400;

}  // namespace

void Gallery::Describe(Schema<Gallery>& type) {
  type.Field("camera", &Gallery::camera).Field("secondsPerStop", &Gallery::secondsPerStop);
}

void Gallery::OnStart() {
  LayOutModels();
  LayOutEffects();
  // The first replay has no delay, so the effects must be laid out before this.
  CallEvery("ReplayEffects", 0, kReplayPeriod, &Gallery::ReplayEffects);
}

void Gallery::LayOutEffects() {
  effects = CreateObject("Effects", &object());
  Vec3 place(0, 1, -kEffectSpacing);
  for (const std::string& file : Assets::List("prefabs/effects")) {
    // Rain would fall on all the rest.
    if (file.ends_with("/rain")) continue;
    Instantiate(Prefab(file.substr(file.find('/') + 1)), place, Euler(0, 90, 0), effects);
    tour.push_back({place + kUp, 3});
    place.x += kEffectSpacing;
  }
}

void Gallery::LayOutModels() {
  Vec3 corner(0);
  float rowDepth = 0;
  std::string rowFolder;
  for (const std::string& name : ListModels()) {
    const Asset<Model> model(name);
    const Extent& extent = model->mesh.extent;
    if (extent.empty()) continue;
    const std::string folder = name.substr(0, name.rfind('/'));
    if (std::exchange(rowFolder, folder) != folder || corner.x > kLongestRow) {
      // The row's depth is the greater of depth and height, so a row 4 deep moves the next one on
      // by 4 * 2 + 1.5 = 9.5.
      corner = {0, 0, corner.z + std::exchange(rowDepth, 0) * 2 + kGap};
    }
    // Turned to face the camera, which swaps its low and high sides.
    const Ref<Object> shown = CreateObject(name, &object());
    // A model from -1 to 3 in x spans -3 to 1 once turned; adding 3 makes it start at the corner.
    // The y term stands it on the ground.
    shown->SetPose(corner + Vec3(extent.high.x, -extent.low.y, extent.high.z), Euler(0, 180, 0));
    shown->Add<ModelRenderer>([&](ModelRenderer& renderer) { renderer.SetModel(model); });
    tour.push_back({corner + extent.size() / 2.0f, model->radius});
    corner.x += extent.size().x + kGap;
    rowDepth = std::max({rowDepth, extent.size().z, extent.size().y});
  }
}

void Gallery::ReplayEffects() {
  for (Object* effect : effects->children()) {
    Particles* particles = effect->Get<Particles>();
    if (!particles) continue;
    if (!particles->loop) {
      effect->Hide();
      effect->Show();
    }
    particles->Play();
  }
}

void Gallery::OnFrame() {
  constexpr float kEasing = 4;  // a second
  // The remainder starts the tour again after its last stop. It needs at least one stop and a
  // secondsPerStop above zero.
  const Stop& stop = tour[static_cast<size_t>(Time::sinceSceneLoad() / secondsPerStop) % tour.size()];
  const Vec3 wanted = stop.centre - camera->forward() * (stop.radius * 2.4f + 1);
  camera->SetPosition(Lerp(camera->position(), wanted, kEasing * Time::delta()));
}

}  // namespace rb
