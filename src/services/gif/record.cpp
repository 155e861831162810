#include "services/gif/record.h"

#include "platform/base/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb::Quorvane::ClipGif {

void Record::Describe(Schema<Record>& type) {
  type.Field("DEBUG", &Record::DEBUG)
      .Optional("debugOverlay", &Record::debugOverlay)
      .Shown("m_Progress", &Record::m_Progress)
      .Shown("m_LastFile", &Record::m_LastFile)
      .Shown("m_IsSaving", &Record::m_IsSaving);
}

void Record::DORec(Text* label) {
  GIFElement* element = gifElement();
  if (!element) return;
  const bool starts = element->State == RecorderState::Paused;
  if (label) label->SetText(starts ? "PAUSE" : "REC");
  DispatchCallbackRecord(starts ? element->Record() : element->Pause());
}

void Record::DOSave() {
  if (!gifElement() || !gifElement()->Save()) return;
  self->m_Progress = 0;
  OnSavedGIFEvent.Fire(SaveState::Saving);
  self->StopSequences();  // an earlier save that is still being watched will not report
  self->Run(self->OnFileSavedCorout());
}

void Record::DOReset() {
  if (!gifElement()) return;
  // A save that is still being written would otherwise report when it is done, and hide the buttons for good.
  self->StopSequences();
  gifElement()->StopAnimtextureAndDestroySprite();
  OnResetCurrentRecord.Fire();
}

void Record::DOShare(ShareType shareType) {
  if (!gifElement()) return;
  Log::Info("Record - DOShare");
  gifElement()->ShareGIF(shareType);
  OnShareGIFEvent.Fire();
}

void Record::HideGIFButton() {
  if (gifElement()) gifElement()->DisplaySpriteGIF(false);
}

void Record::ShowGIFButton() {
  if (gifElement()) gifElement()->DisplaySpriteGIF(true);
}

bool Record::HaveAGif() { return gifElement() && gifElement()->previewFrameCount() > 1; }

GIFElement* Record::gifElement() { return self && self->m_Recorder ? self->m_Recorder->gifElement.get() : nullptr; }

void Record::DispatchCallbackRecord(RecorderState state) {
  (state == RecorderState::Recording ? OnStartRecord : OnPauseRecord).Fire();
}

void Record::OnCreate() {
  if (Prefs::Has(kGifOffKey)) SetEnabled(false);
  self = this;
}

void Record::OnStart() {
  m_Recorder = Get<Recorder>();
  GIFElement* element = gifElement();
  if (!element) return;
  element->OnPreProcessingDone.Add(this, &Record::OnProcessingDone);
  element->OnFileSaveProgress.Add(this, &Record::OnFileSaveProgress);
  element->OnFileSaved.Add(this, &Record::OnFileSaved);
}

void Record::OnFrame() {
  if (!DEBUG || !gifElement()) return;
  std::string text = "Press [SPACE] to export the buffered frames to a gif file.";
  text += "\nRecorder State : " + ToJson(gifElement()->State).AsString();
  if (m_IsSaving) text += fmt::format("\nProgress Report : {:.2f}%", m_Progress);
  if (!m_LastFile.empty()) text += "\nLast File Saved : " + m_LastFile;
  debugOverlay->SetText(text);
}

void Record::OnDestroy() {
  if (self == this && gifElement()) gifElement()->FlushMemory();
}

void Record::OnFileSaved(int /*id*/, const std::string& path) {
  m_LastFile = path;
  m_IsSaving = false;
  // The save took every frame the buffer held, so frames there now, or a recording under way, were begun since: they
  // are the player's next clip, and the record button still says so.
  GIFElement& element = *gifElement();
  if (element.State == RecorderState::Paused && element.bufferedFrames() == 0) element.FlushMemory();
}

Sequence Record::OnFileSavedCorout() {
  while (gifElement() && !gifElement()->workerIsDone && !gifElement()->saveIsLost) co_await NextFrame();
  if (gifElement() && gifElement()->workerIsDone) {
    OnSavedGIFEvent.Fire(SaveState::Done);
  } else {
    m_IsSaving = false;
    DOReset();
  }
}

}  // namespace rb::Quorvane::ClipGif
