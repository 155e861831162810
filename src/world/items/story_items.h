#pragma once

#include <string_view>

#include "core/pickups/pickup.h"

namespace rb {

class AchievementController;
class CityAnalytics;

// A key or the battery: finding it is saved, and opens a way further on in the story.
struct KeyFind {
  std::string_view key, marker;    // saved once found
  void (CityAnalytics::*event)();  // reports the find
  void (*dialog)();                // may be null
  bool keySound;
};

// What all story pickups share: only the player on foot takes one, and it is gone for good.
class StoryPickup : public Pickup {
 protected:
  StoryPickup() { onFootOnly = true; }
  void Remove();

  Ref<Object> objDestroy;  // the pickup's whole object
};

// Keys and the battery, which differ only in their table row.
class KeyPickup : public StoryPickup {
 public:
  static void Describe(Schema<KeyPickup>& type);

 protected:
  explicit KeyPickup(const KeyFind& find) : find_(find) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void TouchedByPlayer() override;
  virtual bool HiddenYet() const { return false; }

  const KeyFind& find_;
};

class triggerPickupBattery : public KeyPickup {
 public:
  triggerPickupBattery();
  static void Describe(Schema<triggerPickupBattery>& type);
};

class triggerPickupKey_bunker : public KeyPickup {
 public:
  triggerPickupKey_bunker();
  static void Describe(Schema<triggerPickupKey_bunker>& type);
};

class triggerPickupKey_TolvyBunker : public KeyPickup {
 public:
  triggerPickupKey_TolvyBunker();
  static void Describe(Schema<triggerPickupKey_TolvyBunker>& type);
};

// Lies on the hospital's roof once all the map pieces have shown where the scientist hides.
class triggerPickupKey_hospital : public KeyPickup {
 public:
  triggerPickupKey_hospital();
  static void Describe(Schema<triggerPickupKey_hospital>& type);

 private:
  bool HiddenYet() const override;
};

// The torch, which gives the HUD its torch button.
class triggerPickupTorch : public Pickup {
 public:
  static void Describe(Schema<triggerPickupTorch>& type);
  triggerPickupTorch() { onFootOnly = true; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void TouchedByPlayer() override;

  Ref<Object> torchObj;
  Ref<AchievementController> torchAchievementController;
};

// Turns the water gun into the acid gun, which eats through the hospital's glass.
class triggerAcidGun : public StoryPickup {
 public:
  static void Describe(Schema<triggerAcidGun>& type);

 private:
  void OnStart() override;
  void OnFrame() override;
  void TouchedByPlayer() override;

  Ref<AchievementController> upgradeWatergunToAcidgunAchievementController;
};

// Makes a hidden achievement known, and goes once that achievement is done some other way.
class TriggerPickupQuest : public StoryPickup {
 public:
  static void Describe(Schema<TriggerPickupQuest>& type);

  void DestroyThisPickup();

 private:
  void OnStart() override;
  void OnFrame() override;
  void TouchedByPlayer() override;

  Ref<AchievementController> questController;
  bool openAchievementsPanelAfterPickup = true;
};

}  // namespace rb
