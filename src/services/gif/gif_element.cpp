/*
 * Keeps the latest pictures of play in a bounded buffer of render targets and guards the state
 * that says when it may change. In each late frame Recorder asks IsCaptureDue, and the next
 * drawing by the main camera is then copied by Capture. Record, Pause and FlushMemory pass through
 * Refuses first, because a save in pre-processing is emptying the same buffer. The preview canvas
 * follows two flags, the wish to see it and whether something else needs its place.
 */
#include "services/gif/gif_element.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace rb::Quorvane::ClipGif {

void GIFElement::Describe(Schema<GIFElement>& type) {
  type.Field("GIF_CANVAS", &GIFElement::GIF_CANVAS)
      .Field("imageGIF", &GIFElement::imageGIF)
      .Field("loadingText", &GIFElement::loadingText)
      .Field("shareButtons", &GIFElement::shareButtons)
      .Optional("keepClearOf", &GIFElement::keepClearOf)
      .Field("gifSettings", &GIFElement::gifSettings)
      .Field("DisabledApiLevel24", &GIFElement::DisabledApiLevel24)
      .Field("DisabledApiLevel25", &GIFElement::DisabledApiLevel25)
      .Field("DisabledApiLevel26", &GIFElement::DisabledApiLevel26)
      .Field("DisabledApiLevel27", &GIFElement::DisabledApiLevel27)
      .Field("DisabledApiLevel28", &GIFElement::DisabledApiLevel28)
      .Field("DisabledApiLevel29", &GIFElement::DisabledApiLevel29)
      .Field("DisabledApiLevel30", &GIFElement::DisabledApiLevel30)
      .Shown("State", &GIFElement::State)
      .Shown("bufferedFrames", &GIFElement::bufferedFrames)
      .Shown("EstimatedMemoryUse", &GIFElement::EstimatedMemoryUse)
      .Shown("workerIsDone", &GIFElement::workerIsDone)
      .Shown("streamingGif", &GIFElement::streamingGif);
}

GIFElement::GIFElement() : m_sprite(std::make_shared<std::vector<Sprite>>()) {}
GIFElement::~GIFElement() = default;

void GIFElement::OnCreate() {
  if (Prefs::Has(kGifOffKey)) SetEnabled(false);
  // The search counts this element too, so a later one finds two, removes the canvas it refers to
  // and its own object, and returns before touching anything else.
  if (FindAll<GIFElement>().size() > 1) {
    Destroy(GIF_CANVAS);
    Destroy(object());
    return;
  }
  DisplaySpriteGIF(false);
  // Read before any save: FitPreviewTo overwrites this same size, so a later reading would take
  // the last clip's size for the authored room.
  if (const Rect* slot = imageGIF->Get<Rect>()) previewSlot = slot->size;
  Init();
  TestPlatformLevel();
}

// Sets the state to Paused whatever it was, so a caller must first rule out pre-processing, as
// FlushMemory does. With 3 seconds at 15 frames a second the buffer holds 45 frames, one for each
// 0.067 s. Frames already held are left alone.
void GIFElement::Init() {
  State = RecorderState::Paused;
  m_MaxFrameCount = gifSettings.capacity();
  m_TimePerFrame = 1 / static_cast<float>(gifSettings.framePerSecond);
  m_Time = 0;
}

bool GIFElement::Refuses(const char* warning) const {
  if (State == RecorderState::PreProcessing) Log::Warning("{}", warning);
  return State == RecorderState::PreProcessing;
}

RecorderState GIFElement::Record() {
  if (!Refuses("Attempting to resume recording during the pre-processing step.")) State = RecorderState::Recording;
  return State;
}

RecorderState GIFElement::Pause() {
  if (!Refuses("Attempting to pause recording during the pre-processing step. "
               "The recorder is automatically paused when pre-processing.")) {
    State = RecorderState::Paused;
  }
  return State;
}

void GIFElement::FlushMemory() {
  if (Refuses("Attempting to flush memory during the pre-processing step.")) return;
  Init();
  m_Frames.clear();
}

// At most one capture for each frame: after a long one the remainder carries over.
bool GIFElement::IsCaptureDue(float seconds) {
  if (State != RecorderState::Recording) return false;
  m_Time += seconds;
  if (m_Time < m_TimePerFrame) return false;
  // Subtracting the interval instead of zeroing the clock keeps the average rate. At 15 a second,
  // a frame of 0.1 s leaves 0.033 s, so the next capture comes that much sooner; after a long
  // stall, consecutive frames are captured until the surplus is used up.
  m_Time -= m_TimePerFrame;
  return true;
}

void GIFElement::Capture(Camera& camera) {
  // Asked again because the drawing comes later than IsCaptureDue: a pause or a save may have come
  // between, and a save reads until the buffer is empty.
  if (State != RecorderState::Recording) return;
  if (m_Frames.empty()) frameSize = {gifSettings.width, m_Height()};
  if (bufferedFrames() < m_MaxFrameCount) {
    m_Frames.push_back(Texture::MakeTarget(frameSize));
  } else {
    // With room for three, A B C becomes B C A, and A is then overwritten. The order stays oldest
    // first and no new target is made.
    std::ranges::rotate(m_Frames, m_Frames.begin() + 1);  // the oldest target takes the newest picture
  }
  camera.CopyPictureTo(*m_Frames.back());
}

// The wish is remembered even while the preview stands aside, so OnFrame can bring it back once
// the way is clear.
void GIFElement::DisplaySpriteGIF(bool activate) {
  previewWanted = activate;
  if (GIF_CANVAS) GIF_CANVAS->SetActive(activate && !standingAside);
}

void GIFElement::OnFrame() {
  const bool aside =
      std::ranges::any_of(keepClearOf, [](const Ref<Object>& other) { return other && other->active(); });
  // The canvas is touched only when the answer changes.
  if (aside == standingAside) return;
  standingAside = aside;
  if (GIF_CANVAS) GIF_CANVAS->SetActive(previewWanted && !aside);
}

// Follows the shape of the screen: width 256 on a 1920 by 1080 screen gives 256 / 1.78 = 144. The
// lower bound of 1 keeps a very wide, flat window from giving a height of 0.
int GIFElement::m_Height() const {
  const Vec2 screen = Runtime::Get().screenSize();
  return std::max(1, RoundToInt(static_cast<float>(gifSettings.width) / (screen.x / screen.y)));
}

float GIFElement::EstimatedMemoryUse() const {
  // In floating point: a large frame at a high rate is more bytes a second than an int holds.
  const float bytesPerFrame = static_cast<float>(gifSettings.width) * static_cast<float>(m_Height()) * 4;
  // With 3 s, 15 frames a second and 256 by 144 pixels of 4 bytes, this is 45 * 147456 / 1048576,
  // about 6.3.
  return gifSettings.bufferSize * static_cast<float>(gifSettings.framePerSecond) * bytesPerFrame / (1 << 20);
}

void Recorder::Describe(Schema<Recorder>& type) {
  type.Field("gifElement", &Recorder::gifElement).Operation("DisplaySpriteGIF", &Recorder::DisplaySpriteGIF);
}

void Recorder::DisplaySpriteGIF(bool activate) {
  if (gifElement) gifElement->DisplaySpriteGIF(activate);
}

void Recorder::OnCreate() {
  if (Prefs::Has(kGifOffKey)) SetEnabled(false);
}

void Recorder::OnStart() {
  // Several cameras take turns at being the view, so the hook listens to all of them instead of sitting on one.
  // It listens for good: subscribing at each capture cost an allocation.
  Camera::anyDrawn.Add(this, [this](Camera& camera) {
    // A camera that is not the main one leaves the flag set, so the picture still waits for the
    // right one.
    if (captureIsDue && Camera::Main() == &camera) CaptureFrom(&camera);
  });
}

void Recorder::OnLateFrame() {
  // The last frame was not drawn, as in a run without a window: the picture is made just for the clip.
  if (captureIsDue) CaptureFrom(Camera::Main());
  // Asked after the leftover is served, since IsCaptureDue has already taken that interval off its
  // clock and overwriting the flag would lose the picture.
  captureIsDue = gifElement && gifElement->IsCaptureDue(Time::unscaledDelta());
}

void Recorder::CaptureFrom(Camera* camera) {
  // Cleared even when there is no camera or element: that picture is dropped, not tried again.
  captureIsDue = false;
  if (camera && gifElement) gifElement->Capture(*camera);
}

}  // namespace rb::Quorvane::ClipGif
