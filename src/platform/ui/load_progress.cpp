/*
 * Drives the slider on every frame with the larger of two values, a creep towards 1 and, during a
 * load, the loader's own progress.
 */
#include "platform/ui/load_progress.h"

#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace rb {

void LoadProgress::OnEnable() { Get<Slider>()->SetValue(0); }

void LoadProgress::OnFrame() {
  constexpr float kCreep = 2;  // the share of what is left that it gains in a second
  Slider& bar = *Get<Slider>();
  // From 0, a frame of 0.1 s gains 0.2, or 0.05 while a scene loads.
  const float crept = Lerp(bar.value(), 1.f, kCreep * Time::unscaledDelta() / (Scenes::loading() ? 4 : 1));
  bar.SetValue(std::max(crept, Scenes::loading() ? Scenes::loadProgress() : 0));
  if (Scenes::loading()) HoldScreen();
}

void LoadProgress::HoldScreen() {
  for (Object* screen = &object(); screen; screen = screen->parent().get()) {
    if (screen->Get<Canvas>()) return Scenes::ShowWhileLoading(*screen);
  }
}

}  // namespace rb
