#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

// Where the remote values skip the tutorial, asks once whether the player would like it after all.
class HubTutorialQuestion : public HubDuty {
 public:
  static void Describe(Schema<HubTutorialQuestion>& type);

  void Check_RC_TutorialAsk();
  void Dialog_AskTutorial() { Run(Ask()); }
  void AskTutorial_PlayButton();
  void AskTutorial_TutorialButton();

 private:
  Sequence Ask();

  Ref<Object> dialog_askfortutorial;
};

}  // namespace rb
