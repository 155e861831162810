/*
 * Takes strength off a building hit by hit, shows its fire when little is left and brings it down
 * at zero. Explosion makes the lasting changes at once, from material and tag to the saved count,
 * and then starts Settle, which lowers the shell over the following frames. Once isDestroyed is
 * set, further damage is ignored.
 */
#include "world/props/destroy_controller.h"

#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "core/tags.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr std::string_view kCountKey = "COUNT_DESTROYED_BUILDINGS";
constexpr float kBurningStrength = 150;
constexpr int kCollapsesBeforeTheAchievement = 9;
constexpr float kSettleSeconds = 1.6f;

}  // namespace

void destroyController::Describe(Schema<destroyController>& type) {
  using Self = destroyController;
  type.Field("currentStrength", &Self::currentStrength)
      .Field("renderer", &Self::renderer)
      .Field("fireParticle", &Self::fireParticle)
      .Field("destroyParticle", &Self::destroyParticle)
      .Field("destroy_mat", &Self::destroy_mat)
      .Field("destroy10BuildingsAchievementController", &Self::destroy10BuildingsAchievementController)
      .Field("sinkDepth", &Self::sinkDepth)
      .Shown("isDestroyed", &Self::isDestroyed)
      .Operation("TakeDamage_Building", &Self::TakeDamage_Building)
      .Operation("Explosion", &Self::Explosion);
}

void destroyController::TakeDamage_Building(float amount) {
  if (isDestroyed) return;
  currentStrength -= amount;
  if (currentStrength <= 0) Explosion();
  // Tests isDestroyed again because Explosion may just have run and put the fire out. From 300, a
  // hit of 100 leaves 200 and no fire, 60 more leaves 140 and lights it, and another 140 brings
  // the building down.
  if (currentStrength <= kBurningStrength && !isDestroyed && !fireParticle->active()) fireParticle->Show();
}

void destroyController::Explosion() {
  isDestroyed = true;
  renderer->material = destroy_mat;
  destroyParticle->Show();
  fireParticle->Hide();
  object().SetTag(tags::kDestroyedBuilding);
  mapManager::Instance->analytics->_Firebase_building_destroyed();
  // From the tenth on, not at the tenth alone: that one may have fallen in a match, where achievements are off, and
  // the achievement completes only once anyway.
  if (AddToCount(kCountKey) > kCollapsesBeforeTheAchievement)
    destroy10BuildingsAchievementController->Complete(true, false);
  // A depth of zero leaves the shell and its box at full height.
  if (sinkDepth > 0) Run(Settle());
}

Sequence destroyController::Settle() {
  if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
    const Vec3 size = box->size();
    // The centre drops by half the height lost, which keeps the box's bottom in place: height 10
    // and depth 4 leave 6, with the centre 2 lower. At least 0.5 remains, however deep the shell
    // sinks.
    const float left = std::max(size.y - sinkDepth, 0.5f);
    box->SetCenter(box->center() - Vec3(0, (size.y - left) / 2, 0));
    box->SetSize({size.x, left, size.z});
  }
  Object& shell = renderer->object();
  const Vec3 standing = shell.localPosition();
  for (float t = 0; t < kSettleSeconds; t += Time::delta()) {
    const float fallen = t / kSettleSeconds;
    // Squaring makes the fall gather speed: halfway through the time, the shell has sunk only a
    // quarter of the depth.
    shell.SetLocalPosition(standing - Vec3(0, sinkDepth * fallen * fallen, 0));
    co_await NextFrame();
  }
  // The loop ends on whichever frame passes the time limit, so the exact resting place is set
  // here.
  shell.SetLocalPosition(standing - Vec3(0, sinkDepth, 0));
}

}  // namespace rb
