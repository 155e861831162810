#include "garage/shop/short_of_coins.h"

#include <algorithm>

#include "core/score/score_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

std::string Note(int missing, std::string_view advice) {
  return fmt::format("<color=coin><icon=toll> {}</color> more coin{} needed. {}", missing, missing == 1 ? "" : "s",
                     advice);
}

}  // namespace

void ShortOfCoins::Describe(Schema<ShortOfCoins>& type) {
  type.Field("note", &ShortOfCoins::note).Field("label", &ShortOfCoins::label).Field("advice", &ShortOfCoins::advice);
}

void ShortOfCoins::OnCreate() { Instance = this; }

void ShortOfCoins::Tell(int price) {
  if (Instance) Instance->Show(std::max(1, price - Prefs::GetInt("ZombieScore")));
}

void ShortOfCoins::Dismiss() {
  if (!Instance) return;
  Instance->CancelCalls("Hide");
  Instance->note->Hide();
}

// Each refusal shows the note for the whole time again, however quickly the button is pressed.
void ShortOfCoins::Show(int missing) {
  label->SetText(Note(missing, advice));
  note->Show();
  CancelCalls("Hide");
  CallAfter("Hide", kNoteSeconds, [this] { note->Hide(); });
  if (ScoreManager::Instance) ScoreManager::Instance->FlashShortfall(kFlashSeconds);
}

}  // namespace rb
