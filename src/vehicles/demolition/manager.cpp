/*
 * Gathers the desert's sibling components and opens the scene. OnCreate fills in the references
 * through which the siblings reach one another, and OnStart then clears what outlives a scene and
 * starts the run if one was chosen.
 */
#include "vehicles/demolition/manager.h"

#include "core/navigator/return_button.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/demolition/desert_exits.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_options.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/desert_sounds.h"

namespace rb {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void Manager::Describe(Schema<Manager>& type) {
  type.Static("isShootingCarEnabled", isShootingCarEnabled)
      .Static("scoreDemolishionPoints", scoreDemolishionPoints)
      .Static("demolitionDismissed", demolitionDismissed);
}

void Manager::OnCreate() {
  Instance = this;
  run = Get<DesertRun>();
  options = Get<DesertOptions>();
  exits = Get<DesertExits>();
  hud = Get<DesertHud>();
  sounds = Get<DesertSounds>();
}

void Manager::OnStart() {
  Runtime::Get().SetTargetFrameRate(kFrameRate);
  // The scale is global, and the last scene may have been left from the pause menu, where it is 0.
  Time::SetScale(1);
  scoreDemolishionPoints = 0;  // the last run's car rolled on, and may have scored, while this scene loaded
  // Without this key the clock stays idle; the exit to the city deletes it.
  if (Prefs::Has("Demolishion_Gameplay")) run->Begin();
  if (!Prefs::Has("Demolition_Opened")) Prefs::SetString("Demolition_Opened", "deop");
  returnButton::Instance->ImInGamePlay();
}

}  // namespace rb
