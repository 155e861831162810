/*
 * Switches a gun's flash, light and tracers on and off. OnCreate collects them from the children,
 * and the other methods work on what it found: a missing light or particle system is skipped.
 */
#include "core/weapons/weapon_effects.h"

#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {

void WeaponEffects::Describe(Schema<WeaponEffects>& type) { type.Field("sound", &WeaponEffects::sound); }

void WeaponEffects::OnCreate() {
  gunParticles = object().GetInChildren<Particles>();
  gunLight = object().GetInChildren<Light>();
  gunLine = object().GetAllInChildren<Line>();
  // The gun starts dark, even if its light or tracers were left enabled in the scene.
  OnDisable();
}

void WeaponEffects::OnDisable() {
  LightOff();
  HideLines();
}

void WeaponEffects::Flash() {
  if (gunLight) gunLight->SetEnabled(true);
  if (gunParticles) gunParticles->Restart();
}

void WeaponEffects::ShowLine(int index, Vec3 end) {
  PlaceLine(index, end);
  ShowLine(index);
}

void WeaponEffects::ShowLine(int index) {
  // Other indexes are ignored. A gun without tracers still has a rayCount of 1, so its ray 0
  // arrives here and shows nothing.
  if (index >= 0 && index < std::ssize(gunLine)) gunLine[index]->SetEnabled(true);
}

void WeaponEffects::PlaceLine(int index, Vec3 end) {
  if (index < 0 || index >= std::ssize(gunLine)) return;
  gunLine[index]->points = {object().DrawnPose().position, end};
}

void WeaponEffects::ShowLines() {
  for (const Ref<Line>& line : gunLine) line->SetEnabled(true);
}

void WeaponEffects::LightOff() {
  if (gunLight) gunLight->SetEnabled(false);
}

void WeaponEffects::HideLines() {
  for (const Ref<Line>& line : gunLine) line->SetEnabled(false);
}

}  // namespace rb
