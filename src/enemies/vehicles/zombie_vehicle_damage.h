#pragma once

#include <string_view>
#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AutomaticZombieVehicleGun;
class ModelRenderer;
struct Material;

// The hit points of a zombie vehicle. When they run out it burns where it stands and takes its riders with it.
class ZombieVehicleDamage : public Component {
 public:
  static void Describe(Schema<ZombieVehicleDamage>& type);

  void TakeDamage(float damage, std::string_view attackerTag);

  float hitPoints = 500;
  float currentHitPoints = 0;
  bool isEnabled = true;  // not yet a wreck

 private:
  void OnCreate() override { currentHitPoints = hitPoints; }
  void Wreck(std::string_view attackerTag);
  void KillRiders();

  Ref<Object> fireParticle;
  Ref<Object> smokeParticle;
  Ref<Object> exploParticle;
  Asset<Material> destroy_mat;
  Ref<ModelRenderer> rendererObj;
  std::vector<Ref<Object>> carZombies;
  Ref<AutomaticZombieVehicleGun> automaticZombieVehicleGun;
  std::vector<Ref<Object>> destroyOnDestroy;
};

}  // namespace rb
