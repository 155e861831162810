#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/ui/widget.h"

namespace rb {

// Something to press. It takes the fingers that land in its rectangle, and a key can press it too.
class Control : public Widget {
 public:
  static void Describe(Schema<Control>& type);

  bool pressed() const { return presses_ > 0; }
  bool HasKey(std::string_view key) const;
  // It acts for as long as it is held, so a key that is already down when it appears presses it.
  virtual bool isHeldToAct() const { return false; }
  // The calls that data has bound to it.
  virtual std::vector<std::string> BoundCalls() const = 0;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Style(Brush& brush) const override;
  void PaintOver(const Brush& brush) const override;
  bool Catches(const Placement& placement, Vec2 pixel) const override;

  bool interactable = true;
  // It lies on a joystick, which gets the fingers; only its key presses it.
  bool ridesOnStick = false;
  // Tints for everything in it.
  Color normalColor;
  Color pressedColor{0.78f, 0.78f, 0.78f};

 protected:
  virtual void Press() {}
  virtual void Release(bool /*clicked*/) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  Json keys() const;
  void SetKeys(Json keys);

  std::vector<std::string> keys_;
  bool showsKey_ = true;
  int presses_ = 0;
};

}  // namespace rb
