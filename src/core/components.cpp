#include "core/components.h"

#include "core/hazards/radiation_canceler.h"
#include "core/hub/continue_slider_script.h"
#include "core/hub/hub_controls.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/hub_tutorial_question.h"
#include "core/hub/image_fade.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "core/pickups/pickup_generator.h"
#include "core/player/player_movement.h"
#include "core/score/score_label.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "core/startup/splash_screen.h"
#include "core/weapons/player_shooting.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterCore(Registry& registry) {
  registry.Add<radiationCanceler>("radiationCanceler");
  registry.Add<continueSliderScript>("continueSliderScript");
  registry.Add<HubControls>("HubControls");
  registry.Add<HubDeath>("HubDeath");
  registry.Add<HubDialogs>("HubDialogs");
  registry.Add<HubHud>("HubHud");
  registry.Add<HubOffers>("HubOffers");
  registry.Add<HubPanels>("HubPanels");
  registry.Add<HubPause>("HubPause");
  registry.Add<HubSounds>("HubSounds");
  registry.Add<HubTutorialQuestion>("HubTutorialQuestion");
  registry.Add<ImageFade>("ImageFade");
  registry.Add<ScoreLabel>("ScoreLabel");
  registry.Add<mapManager>("mapManager");
  registry.Add<returnButton>("returnButton");
  registry.Add<PickupGenerator>("PickupGenerator");
  registry.Add<PlayerMovement>("PlayerMovement");
  registry.Add<ScoreManager>("ScoreManager");
  registry.Add<UpdateIndicator>("UpdateIndicator");
  registry.Add<splash_screen>("splash_screen");
  registry.Add<PlayerShooting>("PlayerShooting");
}

}  // namespace rb
