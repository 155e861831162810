#include "garage/menu/garage.h"

#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_panels.h"
#include "garage/menu/menu_settings.h"
#include "garage/menu/menu_showroom.h"
#include "garage/menu/menu_sounds.h"
#include "platform/scene/schema.h"

namespace rb {

void garage::Describe(Schema<garage>& type) { type.Static("afterSplashScreen", afterSplashScreen); }

void garage::OnCreate() {
  Instance = this;
  launch = Get<MenuLaunch>();
  settings = Get<MenuSettings>();
  showroom = Get<MenuShowroom>();
  panels = Get<MenuPanels>();
  sounds = Get<MenuSounds>();
}

}  // namespace rb
