/*
 * Keeps the unlocked, worn and viewed outfits in saved preferences, and builds the model's asset
 * path from an outfit's number. Nothing is cached here, so a change shows at the next call.
 */
#include "garage/skins/skin_table.h"

#include <fmt/format.h>

#include "platform/render/model.h"
#include "platform/storage/prefs.h"

namespace rb::skins {
namespace {

std::string UnlockKey(int skin) { return fmt::format("Skin_{}_Unlocked", skin); }
std::string WornKey(int skin) { return fmt::format("{}_choosed", skin); }

}  // namespace

Asset<Model> ModelOf(int skin) {
  const bool otherLook = skin == kTwoLooks && Prefs::Has("RCONF_SQUIDGAME_SKIN");
  return Asset<Model>(fmt::format("skins/{}{}", skin, otherLook ? "_alt" : ""));
}

bool IsUnlocked(int skin) { return skin == kDefault || Prefs::Has(UnlockKey(skin)); }

void Unlock(int skin) { Prefs::SetString(UnlockKey(skin), fmt::format("sk_{}", skin)); }

std::optional<int> Chosen() {
  // A save may hold a choice of an outfit that it does not hold as bought; that one is not worn.
  for (int skin = 1; skin <= kCount; ++skin) {
    if (Prefs::Has(WornKey(skin)) && IsUnlocked(skin)) return skin;
  }
  return std::nullopt;
}

void Wear(int skin) {
  // Clears every outfit's key first, since Chosen returns the lowest number it finds and an older
  // choice could win.
  for (int other = 1; other <= kCount; ++other) Prefs::Delete(WornKey(other));
  Prefs::SetString(WornKey(skin), fmt::format("{}ch", skin));
}

int OnView() {
  // Saved from 0, used from 1: outfit 5 is stored as 4.
  const int index = Prefs::GetInt("selectedSkin");
  return index >= 0 && index < kCount ? index + 1 : kDefault;
}

// Stepping past the end, to 21, stores 0, the first outfit.
void SetOnView(int skin) { Prefs::SetInt("selectedSkin", (skin >= 1 && skin <= kCount ? skin : kDefault) - 1); }

}  // namespace rb::skins
