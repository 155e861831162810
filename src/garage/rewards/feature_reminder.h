#pragma once

#include "platform/scene/component.h"

namespace rb {

class CityAnalytics;

// Points out the weapon button, on two later launches, to a player who has never pressed it.
class featureReminder : public Component {
 private:
  using Report = void (CityAnalytics::*)();

  void OnStart() override;
  Sequence Remind(Report shown, Report heeded);
  void Weapon_Reminder();
};

}  // namespace rb
