#pragma once

#include "platform/scene/component.h"

namespace rb {

// Lights a hidden torch on some bots, at a moment of their own within the first minute.
class BotTorchActivator : public Component {
 public:
  static void Describe(Schema<BotTorchActivator>& type);

  Ref<Object> torch;
  float torchProbability = 0.3f;
  float maxDelay = 60;  // seconds

 private:
  void OnStart() override;
};

// Throws out a bot that finds itself inside a wall, a car or another bot when it is switched on.
class DestroyBotInsideObject : public Component {
 public:
  static void Describe(Schema<DestroyBotInsideObject>& type);

 private:
  void OnEnable() override;
};

}  // namespace rb
