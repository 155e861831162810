/*
 * Enters the interface's two systems and its components in the registry that the caller passes in.
 * Systems are added by type alone, while each component comes with a string that matches its class
 * name.
 */
#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/crosshair.h"
#include "platform/ui/image.h"
#include "platform/ui/input_router.h"
#include "platform/ui/joystick.h"
#include "platform/ui/keys_text.h"
#include "platform/ui/layout.h"
#include "platform/ui/load_progress.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"
#include "platform/ui/world_pin.h"

namespace rb {

void InstallInterface(Registry& registry) {
  // Panel's code fetches InputRouter through GetSystem whenever a panel opens or closes, so that
  // system has to be registered for panels to work.
  registry.AddSystem<Stage>().AddSystem<InputRouter>();
  registry.Add<Canvas>("Canvas").Add<Rect>("Rect").Add<Layout>("Layout").Add<WorldPin>("WorldPin");
  registry.Add<Image>("Image").Add<Text>("Text").Add<Crosshair>("Crosshair");
  registry.Add<Button>("Button").Add<Toggle>("Toggle").Add<Slider>("Slider");
  registry.Add<ScrollList>("ScrollList").Add<Joystick>("Joystick");
  registry.Add<Panel>("Panel").Add<Group>("Group").Add<Motion>("Motion").Add<LoadProgress>("LoadProgress");
  registry.Add<KeysText>("KeysText");
}

}  // namespace rb
