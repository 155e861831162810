#pragma once

#include "platform/scene/calls.h"
#include "platform/ui/control.h"

namespace rb {

// Runs `click` when it is let go with the finger still on it. Every `down` is followed by an `up`, even when the
// button is hidden while held.
class Button : public Control {
 public:
  static void Describe(Schema<Button>& type);

  bool isHeldToAct() const override { return !up.empty(); }
  std::vector<std::string> BoundCalls() const override;

  Calls click;
  Calls down;
  Calls up;

 protected:
  void Press() override { down.Fire(); }
  void Release(bool clicked) override;
};

// A button that turns over with every click.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& type);

  bool isOn() const { return isOn_; }
  void SetOn(bool on);
  std::vector<std::string> BoundCalls() const override;

  Calls changed;  // `value` is the new state

 private:
  void OnCreate() override;
  void Release(bool clicked) override;

  bool isOn_ = false;
  Ref<Object> mark_;  // shown while it is on
};

}  // namespace rb
