/*
 * Connects the recorder's static events to a small panel of record, reset and save buttons. The
 * panel does not track the recording itself: each event sets which buttons are visible and, for
 * the recording steps, the label. The share button works on its own and passes its configured type
 * to the recorder.
 */
#include "services/gif/control_panel.h"

#include "platform/base/log.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb::Quorvane::ClipGif::Exemple {

void BtnShare::Describe(Schema<BtnShare>& type) {
  type.Field("shareType", &BtnShare::shareType).Operation("OnClicked", &BtnShare::OnClicked);
}

void BtnShare::OnClicked() {
  Log::Info("BtnShare - OnClicked");
  Record::DOShare(shareType);
}

void Exemple::Describe(Schema<Exemple>& type) {
  type.Field("BtnRec", &Exemple::BtnRec)
      .Field("BtnRecText", &Exemple::BtnRecText)
      .Field("BtnReset", &Exemple::BtnReset)
      .Field("BtnSave", &Exemple::BtnSave);
}

// Each handler is added with this panel as its owner and uses its button fields, so those must be
// set before the first event arrives.
void Exemple::OnStart() {
  Record::OnStartRecord.Add(this, [this] { ShowStep("OnStartRecord", true, "PAUSE"); });
  Record::OnPauseRecord.Add(this, [this] { ShowStep("OnPauseRecord", true, "Continue to record"); });
  Record::OnResetCurrentRecord.Add(this, [this] { ShowStep("OnResetCurrentRecord", false, "Start Record"); });
  Record::OnSavedGIFEvent.Add(this, [this](SaveState state) {
    Log::Info("OnSavedGIFEvent - state = {}", state == SaveState::Saving ? "Saving" : "Done");
    // Both save states hide all three buttons, and they stay hidden until a start, pause or reset
    // event shows the record button again.
    ShowButtons(false, false);
  });
  Record::OnShareGIFEvent.Add(this, [] {
    Log::Info("OnShareGIFEvent");
    // Sharing ends the current clip: the recorder is told to reset, and the panel itself is not
    // changed here.
    Record::DOReset();
  });
}

void Exemple::ShowButtons(bool record, bool resetAndSave) {
  BtnRec->SetActive(record);
  BtnReset->SetActive(resetAndSave);
  BtnSave->SetActive(resetAndSave);
}

// Reset and save are offered only while there is a clip to act on, so a pause shows all three
// buttons and a reset leaves only record. The label names what the next press will do, such as
// PAUSE once recording has started.
void Exemple::ShowStep(const char* event, bool holdsClip, const char* label) {
  Log::Info("{}", event);
  ShowButtons(true, holdsClip);
  BtnRecText->SetText(label);
}

}  // namespace rb::Quorvane::ClipGif::Exemple
