#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AchievementController;
class ModelRenderer;
struct Material;

// A building that burns once it is badly hit and collapses when its strength runs out. Only the count of collapses
// is saved: the building stands again at the next load.
class destroyController : public Component {
 public:
  static void Describe(Schema<destroyController>& type);

  void TakeDamage_Building(float amount);
  void Explosion();
  // Their sounds come with the effects.
  void Fire_Audio() {}
  void Explo_Audio() {}

  float currentStrength = 300;
  bool isDestroyed = false;

 private:
  // The shell settles into its rubble under the dust, and the box that stops shots and cars comes down with it.
  Sequence Settle();

  float sinkDepth = 0;  // units
  Ref<ModelRenderer> renderer;
  Ref<Object> fireParticle, destroyParticle;
  Asset<Material> destroy_mat;
  Ref<AchievementController> destroy10BuildingsAchievementController;
};

}  // namespace rb
