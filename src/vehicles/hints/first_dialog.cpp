/*
 * Shows at the start the explanation of the mode found in the prefs, unless its own OK key is
 * there. Closing it sets the key, hides the panel and makes the tutorial call to the run or the
 * HUD.
 */
#include "vehicles/hints/first_dialog.h"

#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/manager.h"

namespace rb {

void firstDialog::Describe(Schema<firstDialog>& type) {
  type.Field("smashDialog", &firstDialog::smashDialog)
      .Field("raceDialog", &firstDialog::raceDialog)
      .Operation("TurnOffDemolitionDialog", &firstDialog::TurnOffDemolitionDialog)
      .Operation("TurnOffRaceDialog", &firstDialog::TurnOffRaceDialog);
}

void firstDialog::OnStart() {
  // The race is asked about first: with both mode keys set, the smash dialog stays hidden, even if
  // the race one is already closed.
  if (Prefs::Has("Race_Gameplay")) {
    if (!Prefs::Has("RaceDialogOK")) raceDialog->Show();
  } else if (Prefs::Has("Demolishion_Gameplay") && !Prefs::Has("DemolishionDialogOK")) {
    smashDialog->Show();
  }
}

void firstDialog::TurnOffDemolitionDialog() {
  Prefs::SetString("DemolishionDialogOK", "ddok");
  smashDialog->Hide();
  Manager::Instance->run->Tutorial_Demolition_Countdown();
}

void firstDialog::TurnOffRaceDialog() {
  Prefs::SetString("RaceDialogOK", "rdok");
  raceDialog->Hide();
  Manager::Instance->hud->Tutorial_GameUI_On();
}

}  // namespace rb
