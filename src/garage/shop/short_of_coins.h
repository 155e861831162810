#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class Text;

// Says how many coins a refused purchase lacks, and where to earn them, for a moment over the shop; the balance
// flashes red meanwhile. A tap that only clicked looked like a broken button.
class ShortOfCoins : public Component {
 public:
  static void Describe(Schema<ShortOfCoins>& type);
  static inline Ref<ShortOfCoins> Instance;

  static constexpr float kNoteSeconds = 2;
  static constexpr float kFlashSeconds = 0.25f;

  // Against the saved balance. Nothing in a scene without the note.
  static void Tell(int price);
  // Once the shop shows another item, the shortfall no longer applies.
  static void Dismiss();

 private:
  void OnCreate() override;
  void Show(int missing);

  Ref<Object> note;
  Ref<Text> label;
  std::string advice;  // where coins come from, in this scene
};

}  // namespace rb
