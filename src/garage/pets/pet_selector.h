#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace rb {

class AchievementController;
class ShopButtons;
class Text;

// The pet showroom, and which pets are out with the player. Pets go by number, from 1.
class petSelector : public Component {
 public:
  static void Describe(Schema<petSelector>& type);
  static inline Ref<petSelector> Instance;
  static constexpr int kCount = 7;

  static inline bool petsActive = false;
  static inline bool dogsActive = false;

  static bool CheckIfAllPetsAreUnlocked();
  void CheckAllPetsAchievement();
  // Shows the pets that are out, and the others in the showroom.
  void Pets_Activator();
  void Pets_Firebase_Check();

  void CamPets_On() { SwitchCamera(true); }
  void CamPets_Off() { SwitchCamera(false); }
  // Refreshes the panel for the pet on show.
  void SelectButton();
  void Arrow_Left() { Step(-1); }
  void Arrow_Right() { Step(1); }
  // Each button shows the present state, so the one that says ON calls the pet back.
  void ON_Button_Activator() { SendOut(false); }
  void OFF_Button_Activator() { SendOut(true); }
  void Buy_Button_Pets();
  void UpdateAfterRewardedVideo();
  void Play_Button();

  int pet_number = 1;  // on show
  Ref<ShopButtons> buttons;

 private:
  struct Pet {
    static void Describe(Schema<Pet>& type);

    std::string name;
    int price = 0;  // coins
    Ref<Object> follower, displayCopy;
  };

  void OnCreate() override;
  void OnStart() override;
  void DisableAllPetObjects();
  void SwitchCamera(bool showroom);
  void Step(int by);
  void leftRightButtonHandler();
  void ON_OFF_Switch();
  void SendOut(bool out);
  void Grant(int pet);
  const Pet& onShow() const { return pets.at(pet_number - 1); }

  std::array<Pet, kCount> pets;
  Ref<Text> pet_name;
  Ref<Object> ON_Button, OFF_Button, icoAttack;
  Ref<Object> awayNote;  // over an empty cushion
  Ref<Object> defaultCam, petCamObj, petCam;
  Ref<AchievementController> unlockAllPetsAchievementController;
  Vec3 startPetCamPos{0};
};

}  // namespace rb
