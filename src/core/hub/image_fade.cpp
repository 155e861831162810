/*
 * Runs a full-screen image's alpha towards black or towards clear, one step a frame, in a sequence
 * begun by OnEnable or StartSceneRoutine_. Both directions share fadeSpeed as their progress, so
 * the running sequence is stopped before another starts. FadeToNormal goes on from whatever
 * progress it finds, while FadeToBlack resets it.
 */
#include "core/hub/image_fade.h"

#include "platform/scene/schema.h"
#include "platform/ui/image.h"

namespace rb {
namespace {

// A full fade takes two seconds, since progress gains 0.5 a second.
constexpr float kProgressPerSecond = 0.5f;
constexpr float kBlackEnough = 0.98f;
constexpr float kClearEnough = 0.02f;
// The hub's fader is used at every death; any other has done its work after one fade.
constexpr std::string_view kLastingFader = "FadeOutBlackWASTED";

}  // namespace

void ImageFade::Describe(Schema<ImageFade>& type) {
  type.Field("FadeImg", &ImageFade::FadeImg)
      .Field("targetAlpha", &ImageFade::targetAlpha)
      .Field("targetAlphaNormal", &ImageFade::targetAlphaNormal)
      .Field("isFadeToNormal", &ImageFade::isFadeToNormal);
  type.Shown("done", &ImageFade::done).Operation("StartSceneRoutine_", &ImageFade::StartSceneRoutine_);
}

void ImageFade::OnEnable() {
  FadeImg->SetEnabled(true);
  StopSequences();
  Run(isFadeToNormal ? FadeToNormal() : FadeToBlack());
}

void ImageFade::StartSceneRoutine_() {
  StopSequences();
  fadeSpeed = 0;
  done = false;
  Run(FadeToNormal());
}

float ImageFade::Advance() { return fadeSpeed += Time::delta() * kProgressPerSecond; }

Sequence ImageFade::FadeToBlack() {
  fadeSpeed = 0;
  for (done = false; !done; co_await NextFrame()) {
    FadeImg->SetAlpha(Lerp(0.f, targetAlpha, Advance()));
    // Progress ends the fade as well as alpha: with a targetAlpha of 0.8 the image would never
    // reach 0.98.
    done = FadeImg->color.a >= kBlackEnough || fadeSpeed >= 1;
  }
}

Sequence ImageFade::FadeToNormal() {
  while (true) {
    FadeImg->SetAlpha(Lerp(1.f, targetAlphaNormal, Advance()));
    // Tested before the wait, so with a target of 0 the fade ends at a progress of 0.98.
    if (FadeImg->color.a <= kClearEnough) break;
    co_await NextFrame();
  }
  done = true;
  if (name() == kLastingFader) {
    FadeImg->SetEnabled(false);
    SetEnabled(false);
  } else {
    object().Hide();
  }
}

}  // namespace rb
