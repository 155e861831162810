#include "vehicles/demolition/manager.h"

#include "platform/scene/schema.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_options.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/desert_sounds.h"

namespace rb {

void Manager::Describe(Schema<Manager>& type) { type.Static("isShootingCarEnabled", isShootingCarEnabled); }

void Manager::OnCreate() {
  Instance = this;
  run = Get<DesertRun>();
  options = Get<DesertOptions>();
  hud = Get<DesertHud>();
  sounds = Get<DesertSounds>();
}

}  // namespace rb
