#pragma once

#include "platform/scene/component.h"

namespace rb {

class Image;
class ModelRenderer;

// Shows an enemy's bar only while some camera sees its body. The bar puts it on the body's object.
class HealthBarEnabler : public Component {
 public:
  void OnVisible() override { Show(true); }
  void OnInvisible() override { Show(false); }

  // Shows the bar as the body is seen now.
  void Refresh();

  Ref<Object> healthBar;
  bool isActive = true;  // otherwise it leaves the bar alone

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { Show(false); }
  void Show(bool shown);

  Ref<ModelRenderer> renderer;
};

// The health bar that floats over a zombie or a bot, always facing the screen.
class HealthBarSetup : public Component {
 public:
  static void Describe(Schema<HealthBarSetup>& type);

  void SetFillColor(float r, float g, float b, float a);
  void SetMainCamera();
  void EnableHealthBarEnabler();
  void DisableHealthBarEnabler();
  // Hides the bar whatever is seen, as over a zombie still under the ground; let go, it follows the body again.
  void Hold(bool held);
  // Hidden while the boss card shows the same.
  void GiveWayToBossCard();

 private:
  void OnCreate() override;
  void OnEnable() override { SetMainCamera(); }
  void OnLateFrame() override;

  Ref<Image> fillImage;
  Ref<HealthBarEnabler> healthBarEnabler;
  Ref<Camera> mainCamera;
};

// Switches together the bars of all the zombies that were there when the scene started.
class HealthBarManagement : public Component {
 public:
  static void Describe(Schema<HealthBarManagement>& type);
  static inline Ref<HealthBarManagement> Instance;

  static std::vector<Ref<Object>> GetAllHealthBars();
  void EnableHealthBars();
  void DisableHealthBars();

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<Ref<Object>> healthBars;
};

}  // namespace rb
