#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "services/gif/gif_settings.h"

namespace rb {
class Image;
class Sprite;
class Texture;
struct Bitmap;
struct GifFrame;
}  // namespace rb

namespace rb::Quorvane::ClipGif {

enum class RecorderState { Recording, Paused, PreProcessing };
constexpr auto NamesOf(RecorderState) { return std::array{"Recording", "Paused", "PreProcessing"}; }

// The two social networks take a link to an uploaded copy; the other kinds take the file.
enum class ShareType { Native, Facebook, Twitter, Whatsapp };
constexpr auto NamesOf(ShareType) { return std::array{"Native", "Facebook", "Twitter", "Whatsapp"}; }

// Keeps the last few seconds of play (gif_element.cpp), saves and previews them as a GIF (gif_saving.cpp), and shares
// the file (gif_sharing.cpp). A scene has at most one.
class GIFElement : public Component {
 public:
  static void Describe(Schema<GIFElement>& type);
  GIFElement();
  ~GIFElement() override;

  // These three are refused during pre-processing. A pause keeps the buffer.
  RecorderState Record();
  RecorderState Pause();
  void FlushMemory();

  // For the camera hook. Counts a frame's real time, and says whether its picture is wanted.
  bool IsCaptureDue(float seconds);
  void Capture(Camera& camera);

  // Into the data folder; an empty name means the default. False when it is refused.
  bool Save(std::string filename = {});
  static std::string GenerateFileName() { return "GifCaptureTarvex"; }
  void DisplaySpriteGIF(bool activate);
  // Back to the start: no buffer, no preview.
  void StopAnimtextureAndDestroySprite();
  int previewFrameCount() const;

  void ShareGIF(ShareType shareType);

  int bufferedFrames() const { return static_cast<int>(m_Frames.size()); }
  int m_Height() const;              // pixels
  float EstimatedMemoryUse() const;  // megabytes

  RecorderState State = RecorderState::Paused;
  bool workerIsDone = false;  // the latest save's file is written
  bool saveIsLost = false;    // it never will be

  // Only the latest save reports.
  Event<> OnPreProcessingDone;
  Event<int, float> OnFileSaveProgress;
  Event<int, const std::string&> OnFileSaved;

 private:
  void OnLoaded() override { gifSettings.Check(); }
  void OnCreate() override;
  void OnFrame() override;
  void OnEnable() override { Interrupt(); }
  void OnDisable() override { Interrupt(); }
  void Init();
  bool Refuses(const char* warning) const;

  Sequence PreProcess(std::string filename);
  void SetListImage(Bitmap picture);
  void FitPreviewTo(glm::ivec2 clip);
  void StartWorker(std::vector<GifFrame> frames);
  void FinishSave(int id, const std::string& path, bool written);
  void Interrupt();
  void DOStart(bool andShowButton);
  void InvokeShareButton();
  void ShowShareButtonWhenDone();
  Sequence AnimListTexture();

  void TestPlatformLevel() const;
  Sequence loadGifFromFile(std::string imagePath, ShareType shareType);
  Sequence UploadContribution(std::string bytes, std::function<void(const std::string& link)> callback);

  Ref<Object> GIF_CANVAS;
  Ref<Image> imageGIF;
  Ref<Object> loadingText;
  Ref<Object> shareButtons;
  // While one of these is shown, the preview stands aside so as not to lie over it, and comes back after.
  std::vector<Ref<Object>> keepClearOf;
  GIFSettings gifSettings;
  // These levels refuse to pass a file to another application.
  std::string DisabledApiLevel24 = "API-24", DisabledApiLevel25 = "API-25", DisabledApiLevel26 = "API-26",
              DisabledApiLevel27 = "API-27", DisabledApiLevel28 = "API-28", DisabledApiLevel29 = "API-29",
              DisabledApiLevel30 = "API-30";

  std::vector<std::unique_ptr<Texture>> m_Frames;  // oldest first
  glm::ivec2 frameSize{0};                         // of all in the buffer, even if the window is resized meanwhile
  Vec2 previewSlot{0};                             // the room authored for the preview, in canvas units
  int m_MaxFrameCount = 0;
  float m_Time = 0;          // seconds since the last capture
  float m_TimePerFrame = 0;  // seconds

  // Shared with the preview loop, which goes on over the old list after a reset.
  std::shared_ptr<std::vector<Sprite>> m_sprite;
  std::string streamingGif;  // the path of the latest save
  int saveCount = 0;
  bool previewWanted = false, standingAside = false;
};

// The hook that feeds the element with the main camera's picture.
class Recorder : public Component {
 public:
  static void Describe(Schema<Recorder>& type);

  void DisplaySpriteGIF(bool activate);

  Ref<GIFElement> gifElement;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void CaptureFrom(Camera* camera);

  bool captureIsDue = false;
};

// While this key exists nothing is recorded.
inline constexpr char kGifOffKey[] = "GIF_OFF";

}  // namespace rb::Quorvane::ClipGif
