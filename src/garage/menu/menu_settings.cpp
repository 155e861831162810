#include "garage/menu/menu_settings.h"

#include "platform/scene/schema.h"

namespace rb {

void MenuSettings::Describe(Schema<MenuSettings>& type) {
  type.Optional("weatherUnlockPanel", &MenuSettings::weatherUnlockPanel)
      .Operation("Open_GDPR_Panel", &MenuSettings::Open_GDPR_Panel)
      .Operation("Exit_PP_Panel", &MenuSettings::Exit_PP_Panel)
      .Operation("RV_Completed_WeatherUnlock", &MenuSettings::RV_Completed_WeatherUnlock);
}

void MenuSettings::Open_GDPR_Panel() {}             // TODO(#8)
void MenuSettings::Exit_PP_Panel() {}               // TODO(#8)
void MenuSettings::RV_Completed_WeatherUnlock() {}  // TODO(#8)

}  // namespace rb
