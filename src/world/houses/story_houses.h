#pragma once

#include <string_view>

#include "world/player_trigger.h"

namespace rb {

class AudioSource;
class CityAnalytics;

// A dead man in a house who bursts into flame at the first visit, burns away and leaves a coin. Once per save.
class trigger_umarlak_house : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_umarlak_house>& type);

  void StartAction();

 protected:
  struct Fright {
    std::string_view doneKey, marker;
    void (CityAnalytics::*event)();
    float burnSeconds;
  };
  virtual Fright fright() const;
  virtual void Stage() {}
  Ref<Object> umarlakObj;

 private:
  void OnStart() override;
  void Touched() override;
  void Burnt();

  bool doOnce = false;
  Ref<Object> triggerMainObj, ogienObj, deathparticleObj, coinUmarlak;
  Ref<AudioSource> asorUmarlak;
};

// The same in the bath house, where the dead man first sits up in the tub.
class trigger_umarlakWanna_house : public trigger_umarlak_house {
 public:
  static void Describe(Schema<trigger_umarlakWanna_house>& type);

 private:
  Fright fright() const override;
  void Stage() override;

  Ref<Object> umarlakTriggerPos;
};

// A child's laugh, once a scene.
class trigger_house_laugh : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_house_laugh>&) {}

 private:
  void Touched() override;
  bool doOnce = false;
};

// A woman's scream, once a scene.
class trigger_house_scream : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_house_scream>&) {}

 private:
  void Touched() override;
  bool doOnce = false;
};

}  // namespace rb
