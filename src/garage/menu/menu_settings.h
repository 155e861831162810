#pragma once

#include "platform/scene/component.h"

namespace rb {

// The settings, the consent panel and the choice of weather.
class MenuSettings : public Component {
 public:
  static void Describe(Schema<MenuSettings>& type);

  void Open_GDPR_Panel();
  void Exit_PP_Panel();
  void RV_Completed_WeatherUnlock();

  Ref<Object> weatherUnlockPanel;
};

}  // namespace rb
