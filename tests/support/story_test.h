#pragma once

#include <string>
#include <string_view>

#include "core/weapons/weapon_table.h"
#include "support/on_foot_test.h"

namespace rb {

// The story, chapter by chapter. Each chapter's test starts from what the chapter before it leaves in the save, and
// ends by checking that it leaves its own; a save is the members of a JSON object, without the braces.
class StoryTest : public OnFootTest {
 protected:
  static std::string AfterJourney();
  static std::string AfterFarm();
  static std::string AfterCamp();
  static std::string AfterMetro();
  static std::string AfterBunker();
  static std::string AfterMap();

  // The later keys of a save take the place of the earlier.
  static std::string Then(std::string_view before, std::string_view written);
  // On foot in the stadium, on that save, with a gun bought on the way. `more` are keys laid over the save.
  void StartFrom(std::string_view save, int weapon = weapons::kAssaultRifle, std::string_view more = "");
  // Every key of the save holds its value now.
  static void ExpectSaveHolds(std::string_view save);
  // Quits and starts again on the same save, as a player who left the game comes back.
  void Reload();

  // He falls, declines to pay for another go, and wakes at the safe house.
  void DieAndWakeAtTheSafeHouse();

  static bool Shows(std::string_view name) { return Named(name).active(); }
  // The object the arrow points at, or "" while it is off.
  static std::string Guided();
  static bool Guides(std::string_view target);
  // The dialogs of the story pause the game and want an answer; an achievement may pop up over them.
  void Answer(std::string_view operation);
  void CloseAchievements();
  // Walks or drives there, past Hob's stand, which stops whoever walks by to say when the food is due.
  void GoTo(std::string_view target, float seconds = 120);
  // The dialogs and panels open now, for a message.
  static std::string Covering();
  // Walks off and back, as a player does to speak to someone again.
  void WalkUpTo(std::string_view who, std::string_view from, float seconds = 60);
};

}  // namespace rb
