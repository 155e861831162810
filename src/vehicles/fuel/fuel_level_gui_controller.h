/*
 * Declares the gauge that other code reaches through Instance, with a sequence that fills it and
 * reports back at the end.
 */
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace rb {

class Slider;

// The fuel gauge and its warning light.
class FuelLevelGUIController : public Component {
 public:
  using CallAfterAnimationDelegate = std::function<void()>;

  static void Describe(Schema<FuelLevelGUIController>& type);
  static inline Ref<FuelLevelGUIController> Instance;

  // Ignored while the gauge is filling.
  void SetFuelLevel(float level, float maxLevel);
  void DisplayFuelLevel() { fuel->Show(); }
  void HideFuelLevel() { fuel->Hide(); }
  bool IsEnabled() const { return fuel->activeSelf(); }
  void StartLowFuelNotification();
  void StopLowFuelNotification();
  void RefillFuelSliderAnimation(CallAfterAnimationDelegate done);
  // Ends a fill where it stands; its callback is not run.
  void DiscardFillFuelSliderAnimation() { StopSequence(refillProcess); }

 private:
  void OnCreate() override { Instance = this; }
  Sequence ShowFillFuelSliderAnimation(CallAfterAnimationDelegate done);

  Ref<Object> fuel, notificator;
  Ref<Slider> fuelSlider;
  // The running fill; while it is set, SetFuelLevel leaves the slider alone.
  SequenceRef refillProcess;
};

}  // namespace rb
