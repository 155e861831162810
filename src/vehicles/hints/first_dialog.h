#pragma once

#include "platform/scene/component.h"

namespace rb {

// Explains the desert's mode until the player has closed the explanation once. The run goes on behind it.
class firstDialog : public Component {
 public:
  static void Describe(Schema<firstDialog>& type);

  void TurnOffDemolitionDialog();
  void TurnOffRaceDialog();

 private:
  void OnStart() override;

  Ref<Object> smashDialog, raceDialog;
};

}  // namespace rb
