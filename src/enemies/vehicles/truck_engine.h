#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class AudioSource;

// The sound of a zombie vehicle: a make-believe gearbox that follows its speed, and three loops mixed by the revs.
class TruckEngine {
 public:
  struct Sounds {
    static void Describe(Schema<Sounds>& type);
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine;
  };
  struct Setting {
    static void Describe(Schema<Setting>& type);
    float shiftDownRPM = 1500;
    float shiftUpRPM = 2500;
    float idleRPM = 500;
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // reverse comes first
  };

  // Once a frame.
  void Run(float speed, const Setting& carSetting, const Sounds& carSounds);
  static void Silence(const Sounds& carSounds);

 private:
  void ChooseGear(float speed, float acceleration, const Setting& carSetting);
  void ShiftUp(const Setting& carSetting);
  void ShiftDown();
  void Mix(float acceleration, const Setting& carSetting, const Sounds& carSounds);

  int currentGear = 0;
  float motorRPM = 0;
  float prevSpeed = 0;
  float pitchDelay = 0;  // the last frame's pitch
  float shiftTime = 0;   // counts down by frames; while it lasts the engine does not pull
  float shiftDelay = 0;  // the scene time before which there is no shift
};

}  // namespace rb
