#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// Counts the starts of the program in "TimesLaunched". The first one made lasts for the whole run.
class GameLauncherCounter : public Component {
 public:
  static void Describe(Schema<GameLauncherCounter>& type);
  static inline Ref<GameLauncherCounter> Instance;

  int launchCount = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
};

// Lowers the quality on a device with little memory.
class memoryCheck : public Component {
 private:
  void OnStart() override;
};

// Shows the game's version in the settings.
class checkVer : public Component {
 public:
  static void Describe(Schema<checkVer>& type);

 private:
  void OnStart() override;

  Ref<Text> versionInSettings;
};

}  // namespace rb
