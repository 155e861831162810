#pragma once

#include "platform/scene/component.h"

namespace rb {

// Adds up the left and right buttons, so that letting go of one does not cancel the other.
class SteeringButtons : public Component {
 public:
  static void Describe(Schema<SteeringButtons>& type);

  void HoldLeft(bool held);
  void HoldRight(bool held);

 private:
  void Steer() const;

  bool left = false;
  bool right = false;
};

}  // namespace rb
