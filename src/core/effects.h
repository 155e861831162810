#pragma once

#include "platform/scene/scenes.h"

// Effects that play once and are then cleared away.
namespace rb {

// Longer than any blast, with its smoke and its echo.
inline constexpr float kEffectSeconds = 5;

inline void PlayEffect(const Prefab& effect, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) {
  Destroy(Instantiate(effect, position, rotation, parent), kEffectSeconds);
}

// Shows an effect that waited, hidden, on something about to be destroyed. It stays behind, upright.
inline void ReleaseEffect(Object& effect) {
  effect.SetParent(nullptr);
  effect.SetRotation(kNoRotation);
  effect.Show();
  Destroy(effect, kEffectSeconds);
}

}  // namespace rb
