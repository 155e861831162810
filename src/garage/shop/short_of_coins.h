#pragma once

#include <string>
#include <vector>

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
  void OnFrame() override;
  void Show(int missing);
  void Hide();

  Ref<Object> note;
  Ref<Text> label;
  // A dialog over a shop hides the shop's foot, which the note then takes, clear of the dialog's title and close.
  std::vector<Ref<Object>> dialogs;
  Ref<Object> noteUnderDialog;
  Ref<Text> labelUnderDialog;
  std::string advice;  // where coins come from, in this scene
  // The note goes with the shop or dialog that it speaks of, rather than linger over what comes after it.
  std::vector<Ref<Object>> shops;
  Ref<Object> refusedIn;
};

}  // namespace rb
