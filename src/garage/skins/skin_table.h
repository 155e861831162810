#pragma once

#include <optional>

#include "platform/data/assets.h"

namespace rb {
struct Model;
}

// The player's outfits, by their numbers from 1. Names and prices are in config/skins.json.
namespace rb::skins {

inline constexpr int kCount = 20;
inline constexpr int kDefault = 1;
inline constexpr int kTwoLooks = 2;  // a remote switch picks its look
inline constexpr int kFirstByVideo = 4, kSecondByVideo = 6;

constexpr bool IsByVideo(int skin) { return skin == kFirstByVideo || skin == kSecondByVideo; }
constexpr bool IsRadiationResistant(int skin) { return skin == 2 || skin == 3 || skin == 7; }
constexpr bool IsFemale(int skin) { return skin == 6 || skin == 9 || skin == 12 || skin == 17; }

// A whole figure: the same one walks and drives.
Asset<Model> ModelOf(int skin);

bool IsUnlocked(int skin);
void Unlock(int skin);

// Empty until the player has chosen one that he owns.
std::optional<int> Chosen();
inline int Worn() { return Chosen().value_or(kDefault); }
void Wear(int skin);

// Where the showroom stands. Anything that is no skin means the first.
int OnView();
void SetOnView(int skin);

}  // namespace rb::skins
