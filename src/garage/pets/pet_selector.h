#pragma once

#include "platform/scene/component.h"

namespace rb {

// The pet showroom, and which pets are out with the player.
class petSelector : public Component {
 public:
  static void Describe(Schema<petSelector>& type);
  static inline Ref<petSelector> Instance;

  static inline bool petsActive = false;
  static inline bool dogsActive = false;

  void CamPets_On();
  void CamPets_Off();
  void SelectButton();
  void Pets_Activator();
  void Pets_Firebase_Check();
  void UpdateAfterRewardedVideo();

  Ref<Object> rvAvailableIco;
  Ref<Object> rvNotAvailableIco;

 private:
  void OnCreate() override;
};

}  // namespace rb
