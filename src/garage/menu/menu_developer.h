#pragma once

#include "platform/scene/component.h"

namespace rb {

// Shortcuts for trying the game out. The setting "developer.panel" shows the way to them.
class MenuDeveloper : public Component {
 public:
  static void Describe(Schema<MenuDeveloper>& type);

  void GiveMeMinutes();
  void GiveMe60Minutes();
  void DelAllPrefs();
  void give_coins();
  void give_demolition();
  void give_dailyreward();
  void reset_ammo();
  void Simulate_RC_AskTutorial();

 private:
  void OnStart() override;

  Ref<Object> developerButton;
};

}  // namespace rb
