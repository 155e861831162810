#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class HealthBarSetup;
class Slider;
class Text;

// The wide bar at the top of the screen, which names a boss and shows its health for a moment.
class BossHealthGUIController : public Component {
 public:
  static void Describe(Schema<BossHealthGUIController>& type);
  static inline Ref<BossHealthGUIController> Instance;

  bool IsEnabled() const { return bossHealth->activeSelf(); }
  void SetBossName(const std::string& name);
  // Shown in whole per cent.
  void SetBossHealthLevel(int level, int maxLevel);
  // The same from 0 to 1, as a boss's own bar reports it.
  void SetBossHealthShare(float share);
  void DisplayHealthLevel();
  // The boss's own bar, which would stand under the card when he is close, hides while the card is up.
  void HoldWhileShown(HealthBarSetup& bar);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Object> bossHealth;
  float displayTime = 2;  // seconds

  Ref<Text> bossName;
  Ref<Slider> bossHealthSlider;
  float timeLeft = 0;
  Ref<HealthBarSetup> heldBar;
};

}  // namespace rb
