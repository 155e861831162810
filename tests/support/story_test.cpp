/*
 * Builds the save that each chapter starts from and plays the story through the game's own
 * controls, coping with falls, advertisements and offers on the way. The saves form a chain, each
 * laid over the one before by Then; StartFrom begins on one and ExpectSaveHolds compares the prefs
 * with one. GoTo and GoThrough try again after an interruption, and WakeAndTakeUp brings back the
 * quest noted before a fall. A step that may fail without ending the test goes through Execute,
 * the others through Do.
 */
#include "support/story_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/player/player_health.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"

namespace rb {

std::string StoryTest::Then(std::string_view before, std::string_view written) {
  if (written.empty()) return std::string(before);
  // Both texts get their braces back to be parsed, and the merged object loses them again at the
  // end. With "FoodCounter": 1 before and "FoodCounter": 0 written, only the 0 is left; keys that
  // are not written again stay as they were.
  Json save = Json::Parse(fmt::format("{{{}}}", before));
  const Json laid = Json::Parse(fmt::format("{{{}}}", written));
  for (const auto& [key, value] : laid.members()) save.Set(key, value);
  const std::string text = save.Dump();
  return text.substr(1, text.size() - 2);
}

// The tutorial is behind him (as with every start on foot), the drive to the safe house done and its dialog read.
std::string StoryTest::AfterJourney() {
  // The later saves are all laid over this one, so a change here reaches each of them unless a
  // later link sets the same key again.
  return R"("CurrentWaypointInSet0": 5, "CurrentWaypointSet": "-1", "WaypointControllerActive": 0, "DiscoveredSets": "AwE=|0")";
}
// Hob is saved, his first food taken, and the arrow leads to the camp.
std::string StoryTest::AfterFarm() {
  return Then(AfterJourney(), R"("Achievement Pest Control": 1,
  "Achievement Not Alone": 0, "FarmerSavedDialogShown": 1, "FoodCounter": 1, "CurrentWaypointSet": "1",
  "WaypointControllerActive": 1, "DiscoveredSets": "AwEB|01")");
}
// Otto has his brother's news and his first food, and Hob has Otto's.
std::string StoryTest::AfterCamp() {
  // This takes back what AfterFarm set: the food counter goes from 1 to 0, the waypoint set from
  // "1" to "-1", and the guide is switched off.
  return Then(AfterFarm(), R"("Achievement Not Alone": 1, "GuardsFarmerSavedDialogShown": 1,
  "SurvivorsFoundFarmerDialogShown": 1, "FoodCounter": 0, "CurrentWaypointInSet1": 6, "CurrentWaypointSet": "-1",
  "WaypointControllerActive": 0)");
}
// The battery found, the train running and its kills counted.
std::string StoryTest::AfterMetro() {
  return Then(AfterCamp(),
              R"("Batter_Found": "batfo", "Subway_Unlocked": "subunl", "Achievement Batteries Not Included": 1,
  "Achievement Mind the Gap": 1, "Achievement Rush Hour": 0)");
}
// Both keys used, the bunker entered and the water gun turned to acid.
std::string StoryTest::AfterBunker() {
  return Then(AfterMetro(), R"("Key_TolvyBunker_Found": "keytbf", "Tolvy_Bunker_Unlocked": "tbunl",
  "Key_bunker_Found": "keybfo", "BunkerInteriorDoors_Unlocked": "buidou", "AcidGun": "acdg", "Achievement Knock Knock": 1,
  "Achievement Something Stronger": 1)");
}
// Sal's map whole, the hospital key on the helipad and the arrow leading to it.
std::string StoryTest::AfterMap() {
  return Then(AfterBunker(), R"("COUNT_MAP": 20, "MapScore": 20, "Scientist_HQ_Revealed": "shqr",
  "Achievement Paper Trail": 1, "CurrentWaypointSet": "2", "WaypointControllerActive": 1, "DiscoveredSets": "AwEBAQ==|012")");
}

void StoryTest::StartFrom(std::string_view save, int weapon, std::string_view more) {
  const int slot = std::min(weapon, weapons::kCount);  // the acid gun takes the water gun's place
  std::string held = fmt::format(R"("{}": "u", "{}": "a")", weapons::UnlockKey(slot), weapons::ActiveKey(slot));
  if (weapons::Of(weapon).usesAmmo()) held += fmt::format(R"(, "{}": 1000)", weapons::Of(weapon).ammoKey);
  // The order decides who wins: the gun's keys go over the save, and `more` goes over both, so a
  // test can still change the ammunition.
  StartOnFoot(Then(Then(save, held), more));
}

void StoryTest::ExpectSaveHolds(std::string_view save) {
  const Json wanted = Json::Parse(fmt::format("{{{}}}", save));
  for (const auto& [key, value] : wanted.members()) {
    // The JSON type picks the getter, so a number written in quotes is compared as a string. Keys
    // in the prefs that `save` does not name go unnoticed.
    if (value.isString()) {
      EXPECT_EQ(Prefs::GetString(key), value.AsString()) << key;
    } else {
      // The default of -99 makes a missing key fail even where 0 is wanted.
      EXPECT_EQ(Prefs::GetInt(key, -99), value.AsInt()) << key;
    }
  }
}

void StoryTest::Reload() {
  Run(0.1f);  // the save is written at the end of a frame
  // StartOnFoot stores its own few keys again; the rest comes from the save.
  StartOnFoot();
}

std::string StoryTest::Guided() {
  const WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  const Ref<WaypointAK> waypoint = guidance.CurrentWaypoint();
  return guidance.controllerActive && waypoint ? waypoint->name() : "";
}

void StoryTest::DieAndWakeAtTheSafeHouse() {
  PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
  WakeAtTheSafeHouse();
}

void StoryTest::WakeAtTheSafeHouse() {
  const PlayerHealth& health = *PlayerHealth::Instance;
  // Counted before the waiting, so a fall is in the tally even if the waking fails.
  ++falls;
  ASSERT_TRUE(RunUntil([] { return Shows("continueWastedPanel"); }, 5));
  Run(0.5f);
  Do("tap op:Start_Wasted_Finish");
  ASSERT_TRUE(RunUntil([&] { return !health.isDead; }, 20));
  Run(1);
  // Execute reports a failure in its answer, so it does no harm when there is nothing to close.
  driver().Execute("tap op:Close");  // the advertisement that may follow a death
  Run(0.5f);
  EXPECT_LT(Distance(Player().position(), Named("SafeHouse_Respawn").position()), 0.5f);
}

bool StoryTest::Guides(std::string_view target) {
  const Ref<WaypointAK> waypoint = WaypointControllerAK::Instance->CurrentWaypoint();
  // This compares the object itself, not its name: of several with that name, only the nearest
  // counts.
  return WaypointControllerAK::Instance->controllerActive && waypoint && &waypoint->object() == &Named(target);
}

void StoryTest::Answer(std::string_view operation) {
  Do(fmt::format("tap op:{}", operation));
  Run(0.5f);
  CloseAchievements();
}

void StoryTest::CloseAchievements() {
  if (!Shows("achievementsPanel")) return;
  Do("tap op:CloseAchievementsPanel");
  Run(0.2f);
}

std::string StoryTest::Covering() {
  std::string names;
  for (const char* layer : {"Dialogs", "Panels", "Overlays"}) {
    // Only direct children of the three layers are listed, not what is open inside them.
    for (const Object* child : Named(layer).children()) {
      if (child->active()) names += child->name() + " ";
    }
  }
  return names;
}

void StoryTest::ChooseOnTheMap(std::string_view quest) {
  // The same operation opens the map and closes it.
  Do("tap op:VehicleCamera.MapCam_Switch");
  Run(0.5f);
  Do(fmt::format("tap 'text:{}'", quest));
  Do("tap op:VehicleCamera.MapCam_Switch");
  Run(0.5f);
}

std::string StoryTest::FollowedQuest() {
  const WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  const Ref<WaypointSet> quest = guidance.Set(guidance.activeSet);
  return guidance.controllerActive && quest ? quest->setName : "";
}

void StoryTest::WakeAndTakeUp(std::string_view quest) {
  WakeAtTheSafeHouse();
  PassedAnInterruption();  // an offer that greets him as he wakes
  // Nothing is chosen if he followed no quest before, or if the arrow is already on again.
  if (quest.empty() || !Guided().empty()) return;
  std::string title(quest);
  // The list is tapped by the title as it shows there, in capitals, while FollowedQuest gives
  // setName as it is stored. The unsigned char keeps toupper within the range it is defined for.
  std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
  ChooseOnTheMap(title);
}

bool StoryTest::PassedAnInterruption() {
  // One call closes one thing at most, and true tells the caller to try again. If time is halted
  // but nothing answers to Close, the checks below still get their turn.
  if (Time::halted() && driver().Execute("tap op:Close")["ok"].AsBool()) return true;          // an advertisement
  // FindByName is used because Named throws when there is no such object.
  if (const Ref<Object> offer = FindByName("dialog_randomOffer"); offer && offer->active()) {  // a deal for sale
    Do("tap op:Exit_Dialog_RandomOffer");
    return true;
  }
  if (const Ref<Object> panel = FindByName("mapPiecesPanel"); panel && panel->active()) {  // a piece found on the way
    Do("tap op:Exit_Map_Pieces_Panel");
    return true;
  }
  return false;
}

void StoryTest::GoTo(std::string_view target, float seconds) {
  const std::string command = fmt::format("goto {} {}", target, seconds);
  // Noted before he sets out, because a fall lets the quest rest and its name could not be asked
  // for afterwards.
  const std::string quest = FollowedQuest();
  for (int stop = 0; stop < 6; ++stop) {
    const Json answer = driver().Execute(command);
    if (answer["ok"].AsBool()) break;
    if (PlayerHealth::Instance->isDead) {
      WakeAndTakeUp(quest);
      continue;
    }
    if (PassedAnInterruption()) continue;
    // With a fall and the usual interruptions ruled out, the farmer's dialog is the one stop still
    // accepted; anything else fails with the error and the open panels.
    ASSERT_TRUE(Shows("dialog_farmer_food_not_ready"))
        << command << ": " << answer["error"].AsString() << " " << Covering();
    Do("tap op:Exit_Dialog_FarmerFoodNotReady");
  }
  Run(0.5f);
}

bool StoryTest::DriveIntoTheSafeHouse() {
  const Json answer = driver().Execute("goto Waypoint_SafeHouse 200");
  // A failed goto is fine if the dialog is what stopped him. If he got there first, the dialog has
  // 3 more seconds to show.
  if (!answer["ok"].AsBool() && !Shows("dialog_safehouse")) {
    ADD_FAILURE() << answer["error"].AsString() << " " << Covering();
    return false;
  }
  return RunUntil([] { return Shows("dialog_safehouse"); }, 3);
}

void StoryTest::WalkUpTo(std::string_view who, std::string_view from, float seconds) {
  GoTo(from, seconds);
  GoTo(who, seconds);
}

void StoryTest::Follow(std::string_view waypoint, float seconds) {
  ASSERT_TRUE(Guides(waypoint)) << Guided();
  GoTo(waypoint, seconds);
}

void StoryTest::Ok(std::string_view button) {
  const std::string tap = fmt::format("tap 'text:{}'", button);
  // Most dialogs leave the world going, and he may fall as he reads one; he reads on if it waits for him.
  if (Fallen()) {
    // The quest is read before the call begins, and so before waking lets it rest.
    WakeAndTakeUp(FollowedQuest());
    if (!driver().Execute(tap)["ok"].AsBool()) return;
  } else {
    Do(tap);
  }
  Run(0.5f);
  CloseAchievements();
}

void StoryTest::GoThrough(std::string_view door, std::string_view root, bool in) {
  const std::string quest = FollowedQuest();
  // `in` tells which state of `root` counts as done: shown on the way in, hidden on the way out.
  // Lying fallen counts as neither.
  const auto through = [&] { return Shows(root) == in && !Fallen(); };
  for (int attempt = 0; attempt < 12 && !through(); ++attempt) {
    if (Fallen()) WakeAndTakeUp(quest);  // outside, whichever way he was going
    // Waking outside may already have done the job: on the way out, with `root` hidden by then, no
    // door is needed.
    if (through()) break;
    const Json answer = driver().Execute(fmt::format("goto {} 200", door));
    // A fall is left for the next attempt to deal with. An interruption is closed by the check
    // itself.
    if (!answer["ok"].AsBool() && !Fallen() && !PassedAnInterruption()) {
      ASSERT_TRUE(Shows("dialog_farmer_food_not_ready"))
          << door << ": " << answer["error"].AsString() << " " << Covering();
      Do("tap op:Exit_Dialog_FarmerFoodNotReady");
    }
    (void)RunUntil(
        [&] {
          // Closing things inside the condition keeps the game from standing halted at the door. A
          // fall ends the wait early, so the next attempt can wake him.
          PassedAnInterruption();
          return Shows(root) == in || Fallen();
        },
        5);
  }
  ASSERT_TRUE(through()) << door;
  Run(1);
  driver().Execute("tap op:Close");
  Run(0.5f);
}

void StoryTest::DriveTrainTo(std::string_view station) {
  Do("hold op:TrainAcce_OnPointerDown");
  const Object& screen = Named(fmt::format("Screen_{}", station));
  ASSERT_TRUE(RunUntil(
      [&] {
        // Checked while waiting, since an offer may come up at any point of the ride.
        if (PassedAnInterruption()) {  // it hid the pedal from under his finger
          Do("release op:TrainAcce_OnPointerDown");
          Do("hold op:TrainAcce_OnPointerDown");
        }
        return screen.active();
      },
      40))
      << station;
  Do("release op:TrainAcce_OnPointerDown");
  Run(4);
}

void StoryTest::LeaveTrainAt(std::string_view station) {
  // Anything still open is closed first, as it could cover the button tapped next.
  PassedAnInterruption();
  Do("tap op:Exit_Subyway_Unocked");
  Run(0.5f);
  Do(fmt::format("goto Exit_{} 40", station));
  const Object& street = Named(fmt::format("Street_{}", station));
  ASSERT_TRUE(RunUntil([&] { return Distance(Player().position(), street.position()) < 1; }, 5)) << station;
  // Every few ways out an advertisement holds the game until it is closed.
  Run(0.5f);
  driver().Execute("tap op:Close");
  Run(2);
  EXPECT_FALSE(Named("buildings_metro_all").active()) << station;
}

}  // namespace rb
