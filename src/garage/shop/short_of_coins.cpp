/*
 * Shows one of two notes with the shortfall, and takes it down by timer, by a call to Dismiss or
 * when the panel it belongs to closes. All of these end in Hide, which also clears the timer and
 * the panel.
 */
#include "garage/shop/short_of_coins.h"

#include <algorithm>

#include "core/score/score_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

std::string Note(int missing, std::string_view advice) {
  return fmt::format("<color=coin><icon=monetization_on> {}</color> more coin{} needed. {}", missing,
                     missing == 1 ? "" : "s", advice);
}

}  // namespace

void ShortOfCoins::Describe(Schema<ShortOfCoins>& type) {
  type.Field("note", &ShortOfCoins::note)
      .Field("label", &ShortOfCoins::label)
      .Field("advice", &ShortOfCoins::advice)
      .Optional("dialogs", &ShortOfCoins::dialogs)
      .Optional("noteUnderDialog", &ShortOfCoins::noteUnderDialog)
      .Optional("labelUnderDialog", &ShortOfCoins::labelUnderDialog)
      .Optional("shops", &ShortOfCoins::shops);
}

void ShortOfCoins::OnCreate() { Instance = this; }

void ShortOfCoins::Tell(int price) {
  // A price of 100 with 70 saved gives 30. The floor of 1 keeps the note from naming zero or a
  // negative number.
  if (Instance) Instance->Show(std::max(1, price - Prefs::GetInt("ZombieScore")));
}

void ShortOfCoins::Dismiss() {
  if (Instance) Instance->Hide();
}

void ShortOfCoins::OnFrame() {
  if (refusedIn && !refusedIn->active()) Hide();
}

void ShortOfCoins::Hide() {
  // Cancels by the name given to CallAfter in Show; a timer left over from an earlier refusal
  // would otherwise cut the new note short.
  CancelCalls("Hide");
  refusedIn = nullptr;
  for (Object* shown : {note.get(), noteUnderDialog.get()}) {
    if (shown) shown->Hide();
  }
}

// Each refusal shows the note for the whole time again, however quickly the button is pressed.
void ShortOfCoins::Show(int missing) {
  Hide();
  const auto open = [](const std::vector<Ref<Object>>& panels) {
    const auto found = std::ranges::find_if(panels, [](const Ref<Object>& panel) { return panel->active(); });
    return found == panels.end() ? Ref<Object>() : *found;
  };
  const Ref<Object> dialog = open(dialogs);
  const bool overDialog = dialog && noteUnderDialog && labelUnderDialog;
  // With no listed panel open this stays empty, and OnFrame leaves the note to the timer.
  refusedIn = overDialog ? dialog : open(shops);
  (overDialog ? labelUnderDialog : label)->SetText(Note(missing, advice));
  (overDialog ? noteUnderDialog : note)->Show();
  CallAfter("Hide", kNoteSeconds, &ShortOfCoins::Hide);
  if (ScoreManager::Instance) ScoreManager::Instance->FlashShortfall(kFlashSeconds);
}

}  // namespace rb
