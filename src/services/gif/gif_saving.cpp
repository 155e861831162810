/*
 * Turns the buffered pictures into a GIF file and a looping preview. Save checks the request and
 * starts PreProcess, which drains the buffer into frames for the encoder and sprites for the
 * preview, then hands the frames to GIFMaker. FinishSave records the outcome, while a repeating
 * call watches workerIsDone to bring up the share buttons. saveCount tells the latest save from
 * older ones whose reports still arrive.
 */
#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "services/gif/gif_element.h"
#include "services/gif/gif_maker.h"

namespace rb::Quorvane::ClipGif {
namespace {

constexpr char kShareButtonPoll[] = "ShowShareButtonWhenDone";

// Copies the rows from last to first, so a picture of three rows comes out as rows 2, 1, 0.
GifFrame ToGifFrame(const Bitmap& picture) {
  GifFrame frame{picture.width, picture.height, {}};
  frame.Data.reserve(picture.pixels.size() * sizeof(Pixel));
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = picture.at(0, y).data();
    frame.Data.insert(frame.Data.end(), row, row + picture.width * sizeof(Pixel));
  }
  return frame;
}

}  // namespace

bool GIFElement::Save(std::string filename) {
  if (Refuses("Attempting to save during the pre-processing step.")) return false;
  if (m_Frames.empty()) {
    Log::Warning("Nothing to save. Maybe you forgot to start the recorder ?");
    return false;
  }
  if (filename.empty()) filename = GenerateFileName();
  if (!IsPlainName(filename)) {
    Log::Warning("A clip's name may hold only letters, digits, spaces, '-' and '_'.");
    return false;
  }
  // Set before the sequence runs, so from here on Record, Pause, FlushMemory and a second Save are
  // refused until the buffer is drained.
  State = RecorderState::PreProcessing;
  Run(PreProcess(std::move(filename)));
  return true;
}

// Reading pixels back is slow, so it is done for one picture in each frame.
Sequence GIFElement::PreProcess(std::string filename) {
  ++saveCount;
  // Cleared at the start so that whoever waits on these flags does not take the previous save's
  // result for this one.
  workerIsDone = saveIsLost = false;
  streamingGif = std::filesystem::absolute(DataFolder()) / (filename + ".gif");
  const glm::ivec2 clip = frameSize;
  std::vector<GifFrame> frames;
  frames.reserve(m_Frames.size());
  while (!m_Frames.empty()) {
    Bitmap picture = m_Frames.front()->ReadBack();
    m_Frames.erase(m_Frames.begin());
    // Must come before SetListImage, which makes the picture opaque and then takes it over.
    frames.push_back(ToGifFrame(picture));
    SetListImage(std::move(picture));
    co_await NextFrame();
  }
  // Paused before the event fires, so a listener may start recording again at once.
  State = RecorderState::Paused;
  OnPreProcessingDone.Fire();
  StartWorker(std::move(frames));
  FitPreviewTo(clip);
  // Comes last, because DOStart stops every sequence of this element, this one included.
  DOStart(true);
}

// The clip has the screen's shape, which is seldom the slot's: it is shown whole and unstretched inside the slot.
void GIFElement::FitPreviewTo(glm::ivec2 clip) {
  Rect* picture = imageGIF->Get<Rect>();
  // A picture that stretches over its parent has no slot of its own to keep to.
  if (!picture || previewSlot.x <= 0 || previewSlot.y <= 0 || clip.x <= 0 || clip.y <= 0) return;
  const Vec2 shape(clip);
  // The smaller ratio wins: a clip of 256 by 144 in a slot of 300 by 300 is scaled by 1.17, not
  // 2.08, and becomes 300 by 168.75.
  picture->size = shape * std::min(previewSlot.x / shape.x, previewSlot.y / shape.y);
}

void GIFElement::SetListImage(Bitmap picture) {
  for (Pixel& pixel : picture.pixels) pixel[3] = 255;
  // Added after the sprites already there: a further save lengthens the list, and
  // StopAnimtextureAndDestroySprite is what begins a new one.
  m_sprite->emplace_back(std::make_shared<const Texture>(std::move(picture), Texture::Kind::kSheet));
}

void GIFElement::StartWorker(std::vector<GifFrame> frames) {
  GIFMaker maker{GifEncoder(gifSettings.repeat, gifSettings.quality), std::move(frames), streamingGif};
  // In milliseconds: 15 frames a second gives 66.7, rounded to 67.
  maker.m_Encoder.SetDelay(RoundToInt(m_TimePerFrame * 1000));
  // A report can arrive after the element is gone or a newer save has begun; in both cases this
  // gives null and the event is not fired.
  const auto ifLatest = [self = Ref(this), save = saveCount] {
    return self && self->saveCount == save ? self.get() : nullptr;
  };
  maker.m_OnFileSaveProgress = [ifLatest](int id, float fraction) {
    if (GIFElement* element = ifLatest()) element->OnFileSaveProgress.Fire(id, fraction);
  };
  maker.m_OnFileSaved = [ifLatest](int id, const std::string& path, bool written) {
    if (!written) Log::Warning("The clip could not be written to {}", path);
    if (GIFElement* element = ifLatest()) element->FinishSave(id, path, written);
  };
  GIFMaker::Start(std::move(maker), gifSettings.WorkerPriority);
}

void GIFElement::FinishSave(int id, const std::string& path, bool written) {
  workerIsDone = written;
  saveIsLost = !written;
  // After a failure workerIsDone stays false, so the poll for the share buttons would never end by
  // itself.
  written ? OnFileSaved.Fire(id, path) : CancelCalls(kShareButtonPoll);
}

// Being switched off or on ends every sequence, and with them a save that was still being read back.
void GIFElement::Interrupt() {
  StopSequences();
  // Only a save still being read back is lost. One already handed to the worker goes on and
  // reports as usual.
  if (State != RecorderState::PreProcessing) return;
  State = RecorderState::Paused;
  saveIsLost = true;
}

void GIFElement::DOStart(bool andShowButton) {
  loadingText->Hide();
  InvokeShareButton();
  // Ends an earlier preview loop before the new one starts, or two would set the same image in
  // turn.
  StopSequences();
  if (andShowButton) Run(AnimListTexture());
}

void GIFElement::InvokeShareButton() { CallEvery(kShareButtonPoll, 0.01f, 0.1f, &GIFElement::ShowShareButtonWhenDone); }

void GIFElement::ShowShareButtonWhenDone() {
  if (!workerIsDone) return;
  // TestPlatformLevel sets this key where the system matches a disabled level. The buttons then
  // stay hidden, but the poll still ends.
  if (!Prefs::Has("SHARE_Above_API24")) shareButtons->Show();
  CancelCalls(kShareButtonPoll);
}

Sequence GIFElement::AnimListTexture() {
  DisplaySpriteGIF(true);
  for (;;) {
    const std::shared_ptr<const std::vector<Sprite>> sprites = m_sprite;
    const size_t count = sprites->size();
    for (size_t i = 0; i < count; ++i) {
      imageGIF->SetSprite((*sprites)[i]);
      co_await Seconds(m_TimePerFrame);
      if (sprites->size() != count) co_return;  // a new save is adding to them, and will start its own loop
    }
    // With an empty list the inner loop never waits, and without this line the outer one would
    // spin for ever within a single frame.
    co_await NextFrame();
  }
}

void GIFElement::StopAnimtextureAndDestroySprite() {
  DisplaySpriteGIF(false);
  FlushMemory();
  m_sprite = std::make_shared<std::vector<Sprite>>();
}

int GIFElement::previewFrameCount() const { return static_cast<int>(m_sprite->size()); }

}  // namespace rb::Quorvane::ClipGif
