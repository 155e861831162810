#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class Light;
class Line;
class Particles;

// What a gun shows when it fires. It sits at the muzzle; the particles, the light and the tracers are found below it.
class WeaponEffects : public Component {
 public:
  static void Describe(Schema<WeaponEffects>& type);

  // One for each tracer, and one for a gun that has none.
  int rayCount() const { return std::max(1, static_cast<int>(gunLine.size())); }

  void Flash();
  void ShowLine(int index, Vec3 end);
  // Aims a tracer without showing it, for a volley that shows its tracers only once one of its rays tells.
  void PlaceLine(int index, Vec3 end);
  void ShowLine(int index);
  void ShowLines();
  void LightOff();
  void HideLines();

  Asset<AudioClip> sound;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<Particles> gunParticles;
  Ref<Light> gunLight;
  std::vector<Ref<Line>> gunLine;
};

}  // namespace rb
