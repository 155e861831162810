#pragma once

#include <string>
#include <string_view>

#include "core/player/player_health.h"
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
  // Fallen, he declines to pay for another go and wakes at the safe house.
  void WakeAtTheSafeHouse();

  static bool Shows(std::string_view name) { return Named(name).active(); }
  static bool Fallen() { return PlayerHealth::Instance->isDead; }
  // The object the arrow points at, or "" while it is off.
  static std::string Guided();
  static bool Guides(std::string_view target);
  // The dialogs of the story pause the game and want an answer; an achievement may pop up over them.
  void Answer(std::string_view operation);
  void CloseAchievements();
  // Walks or drives there, past Hob's stand, which stops whoever walks by to say when the food is due. Whoever falls
  // on the way (the streets are full of zombies) wakes at the safe house and sets out again.
  void GoTo(std::string_view target, float seconds = 120);
  // Opens the map, chooses a quest from its list by its title, and closes it again.
  void ChooseOnTheMap(std::string_view quest);
  // The title of the quest that the arrow follows, or "".
  static std::string FollowedQuest();
  // Wakes after a fall, which lets the quest rest, and takes up `quest` again from the map's list.
  void WakeAndTakeUp(std::string_view quest);
  // Closes an advertisement, an offer or a found map piece's panel that came up on the way, if one did.
  bool PassedAnInterruption();
  // The dialogs and panels open now, for a message.
  static std::string Covering();
  // Drives for the safe house's middle; its word stops him at the edge.
  bool DriveIntoTheSafeHouse();
  // Walks off and back, as a player does to speak to someone again.
  void WalkUpTo(std::string_view who, std::string_view from, float seconds = 60);
  // Walks to where the arrow points, and checks that it pointed there.
  void Follow(std::string_view waypoint, float seconds = 120);
  // Reads a dialog that only closes, by its button.
  void Ok(std::string_view button);
  // Through a doorway, into or out of a building, past the advertisement that now and then waits outside. One who
  // falls on the way wakes outside, and sets out again, as often as a stubborn player would.
  void GoThrough(std::string_view door, std::string_view root, bool in);

  // On the train: drives on until its lead wagon reaches the station's platform, and lets it coast to a stop there.
  // An offer that comes up on the way is closed.
  void DriveTrainTo(std::string_view station);
  // Leaves the train and walks up to the street.
  void LeaveTrainAt(std::string_view station);

  int falls = 0;  // so far: how hard the game is on a newcomer
};

}  // namespace rb
