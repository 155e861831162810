#pragma once

#include <string>

#include "services/gif/gif_element.h"

namespace rb {
class Text;
}

namespace rb::Quorvane::ClipGif {

enum class SaveState { Saving, Done };

// The front through which buttons drive the recorder of its object. While there is no working front in the scene, its
// static operations do nothing and fire no event.
class Record : public Component {
 public:
  static void Describe(Schema<Record>& type);
  static inline Ref<Record> self;

  static inline Event<> OnStartRecord;
  static inline Event<> OnPauseRecord;  // also when the toggle was refused
  static inline Event<SaveState> OnSavedGIFEvent;
  static inline Event<> OnResetCurrentRecord;
  static inline Event<> OnShareGIFEvent;

  // Starts or pauses the recording. The label gets the name of what the next press does.
  static void DORec(Text* label);
  static void DORec() { DORec(nullptr); }
  static void DOSave();
  static void DOReset();
  static void DOShare(ShareType shareType);
  static void HideGIFButton();
  static void ShowGIFButton();
  static bool HaveAGif();

 private:
  // Null while there is no working front.
  static GIFElement* gifElement();
  static void DispatchCallbackRecord(RecorderState state);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnProcessingDone() { m_IsSaving = true; }
  void OnFileSaveProgress(int /*id*/, float fraction) { m_Progress = fraction * 100; }
  void OnFileSaved(int id, const std::string& path);
  Sequence OnFileSavedCorout();

  bool DEBUG = false;
  Ref<Text> debugOverlay;  // filled while DEBUG is set
  Ref<Recorder> m_Recorder;
  float m_Progress = 0;  // percent
  std::string m_LastFile;
  bool m_IsSaving = false;  // from the end of pre-processing until the file is written
};

}  // namespace rb::Quorvane::ClipGif
