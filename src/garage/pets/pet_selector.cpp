#include "garage/pets/pet_selector.h"

#include "platform/scene/schema.h"

namespace rb {

void petSelector::Describe(Schema<petSelector>& type) {
  type.Static("petsActive", petsActive)
      .Static("dogsActive", dogsActive)
      .Optional("rvAvailableIco", &petSelector::rvAvailableIco)
      .Optional("rvNotAvailableIco", &petSelector::rvNotAvailableIco)
      .Operation("CamPets_On", &petSelector::CamPets_On)
      .Operation("CamPets_Off", &petSelector::CamPets_Off)
      .Operation("SelectButton", &petSelector::SelectButton)
      .Operation("Pets_Activator", &petSelector::Pets_Activator)
      .Operation("Pets_Firebase_Check", &petSelector::Pets_Firebase_Check)
      .Operation("UpdateAfterRewardedVideo", &petSelector::UpdateAfterRewardedVideo);
}

void petSelector::OnCreate() { Instance = this; }

void petSelector::CamPets_On() {}                // TODO(#8)
void petSelector::CamPets_Off() {}               // TODO(#8)
void petSelector::SelectButton() {}              // TODO(#8)
void petSelector::Pets_Activator() {}            // TODO(#8)
void petSelector::Pets_Firebase_Check() {}       // TODO(#8)
void petSelector::UpdateAfterRewardedVideo() {}  // TODO(#8)

}  // namespace rb
