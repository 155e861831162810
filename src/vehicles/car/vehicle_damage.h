#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace rb {

class AudioSource;
class ModelRenderer;

// The hit points of a drivable car, and what it does to those it runs over. In the desert it only scrapes and crashes.
class VehicleDamage : public Component {
 public:
  static void Describe(Schema<VehicleDamage>& type);
  static inline Ref<VehicleDamage> Instance;  // the one created last
  static constexpr float kScratchSpeed = 30;  // km/h; a barrier throws sparks above it
  static constexpr float kBurningShare = 0.25f;

  void RemoveCarHitPoints(float value, std::string_view attackerTag);
  void SetHitPoints(float number) { currentHitPoints = number; }
  float GetHitPoints() const { return currentHitPoints; }
  float GetStartingHitPoints() const { return hitPoints; }
  // Back to full, with the fire out.
  void Repair();
  // Starts or stops the HUD's warning, as befits this car.
  void ShowOnHud() const;
  void StopScratchParticle();
  void StopScratchSound();

  float hitPoints = 100;
  float currentHitPoints = 100;
  bool isCollidingScratch = false;

 private:
  void OnCreate() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void Scratch(const Object& barrier, bool on);
  bool IsVictim(const Object& other) const;
  void RunOver(Object& victim);
  void Wreck(std::string_view attackerTag);

  Ref<AudioSource> crashSound, scratchSound;
  Ref<Object> particleRight, particleLeft;
  Ref<Object> fireParticle, smokeParticle, exploParticle;
  Ref<ModelRenderer> rendererObj;
  Color destroy_mat{0.2f, 0.19f, 0.19f, 1};  // the wreck's tint
  Ref<Object> camToTag;                      // its showroom camera, by whose tag the car panel knows a wreck
};

}  // namespace rb
