#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class AchievementController;

// A platform: the train's arrival there lights its screen. The object's name says which station it is.
class MetroStationChecker : public Component {
 public:
  static void Describe(Schema<MetroStationChecker>&) {}

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Counts the stations visited, on foot, by car or by train, towards the achievement of all four.
class CountVisitedMetroStations : public Component {
 public:
  static void Describe(Schema<CountVisitedMetroStations>& type);

  static constexpr std::string_view kKey = "VisitedMetroStations";
  static constexpr size_t kStations = 4;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  std::string stationName;
  Ref<AchievementController> visit4MetroStationsAchievementController;
};

// Kills the zombies and bots that the train runs into.
class metro_zombie_killer : public Component {
 public:
  static void Describe(Schema<metro_zombie_killer>&) {}

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void Hit(Object& victim);

  Ref<Object> playerTransform;
};

}  // namespace rb
