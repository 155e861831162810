#pragma once

#include "platform/scene/component.h"

namespace rb {

// The button that lets a player who knows the way skip the drive to the safe house.
class SkipFirstJourney : public Component {
 public:
  static void Describe(Schema<SkipFirstJourney>& type);

  void ActivateButton();
  void Skip();
  void DisableButton();

 private:
  void OnStart() override;
};

}  // namespace rb
