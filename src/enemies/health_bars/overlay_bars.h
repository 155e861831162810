#pragma once

#include "platform/scene/scenes.h"

namespace rb {

class ModelRenderer;
class Rect;
class Slider;

// On an enemy: keeps a bar of the screen's overlay above it, for as long as nothing stands in the way.
class HealthBar : public Component {
 public:
  void SetHealthBarData(Object& targetTransform, Rect& healthBarPanel, Object& hb);
  void SetHealth(float value);

  void ActivateHealthBar();
  void DeactivateHealthBar();
  void DisableHealthBarUntilEnemyEnabled();
  bool CheckIfEnemyIsVisible();

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyHealthBar(); }

  void EnableHealthBar();
  void DisableHealthBar();
  void DestroyHealthBar() { Destroy(healthBar); }
  void RepositionHealthBar();
  void StartChecking();
  void StopChecking();
  Sequence CheckLoop();

  Ref<Rect> targetCanvas;
  Ref<Object> healthBar;
  Ref<Rect> healthBarRectTransform;
  Ref<Slider> healthBarSlider;
  Ref<Object> objectToFollow;
  Ref<ModelRenderer> objectToFollowRenderer;
  Vec3 positionCorrection{0};  // from the enemy's feet to the bar
  bool isEnemyVisible = true;
  bool isEnemyDisabled = false;
  bool isActivated = true;
  SequenceRef checking;
};

// The overlay's bars, with name tags. They are made when they are first switched, for the enemies that are on then.
class NewHealthBarsManagement : public Component {
 public:
  static void Describe(Schema<NewHealthBarsManagement>& type);
  static inline Ref<NewHealthBarsManagement> Instance;

  void EnableHealthBars() { ForEachBar(&HealthBar::ActivateHealthBar); }
  void DisableHealthBars() { ForEachBar(&HealthBar::DeactivateHealthBar); }
  std::vector<Ref<HealthBar>> AttachHealthbars();
  Ref<HealthBar> SetupHealthBar(Object& go);

  LayerMask mask;  // what hides a bar

 private:
  void OnCreate() override;
  void ForEachBar(void (HealthBar::*change)());

  Prefab healthBarTemplate;
  Ref<Rect> healthPanelRect;
  std::vector<Ref<HealthBar>> healthBars;
};

}  // namespace rb
