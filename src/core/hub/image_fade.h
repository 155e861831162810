#pragma once

#include "platform/scene/component.h"

namespace rb {

class Image;

// Fades a full-screen image in, or out, when it is enabled.
class ImageFade : public Component {
 public:
  static void Describe(Schema<ImageFade>& type);

  // Fades back to the game from the start.
  void StartSceneRoutine_();

 private:
  void OnEnable() override;
  Sequence FadeToBlack();
  Sequence FadeToNormal();
  float Advance();

  Ref<Image> FadeImg;
  float fadeSpeed = 0;  // the fade's progress, 0..1
  float targetAlpha = 1;
  float targetAlphaNormal = 0;
  bool isFadeToNormal = false;  // which way it runs when enabled
  bool done = false;
};

}  // namespace rb
