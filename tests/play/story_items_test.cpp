/*
 * Plays the story's pickups in the running city: each is put in the player's path, walked over
 * with real key presses, and judged by what is left in the world and in the saved prefs. WalkInto
 * does the taking and Gone asks whether an item still lies there. The tests start the game again
 * without clearing its data, so whatever an earlier start saved decides what the next one lays
 * out.
 */
#include <gmock/gmock.h>

#include "garage/achievements/achievement_controller.h"
#include "platform/storage/prefs.h"
#include "support/on_foot_test.h"

namespace rb {
namespace {

class StoryItems : public OnFootTest {
 protected:
  // Moves the item a few steps ahead and walks into it. True when it was taken.
  bool WalkInto(std::string_view item) {
    Object& pickup = Named(item);
    pickup.SetPosition(Player().position() + Player().forward() * 3.f);
    // Taking the item may destroy it and leave pickup dangling, so the answer comes from this Ref,
    // which turns false once its object is gone.
    const Ref<Object> watched = &pickup;
    Do("key W down");
    Run(0.8f);
    Do("key W up");
    Run(0.1f);
    return !watched;
  }
  static bool Gone(std::string_view item) {
    // An item can be missing in two ways: Named throws when the object no longer exists, or the
    // object stays and its Item child is switched off. Both count as gone.
    try {
      return !Named(item).Find("Item")->active();
    } catch (const std::exception&) {
      return true;  // destroyed
    }
  }
};

TEST_F(StoryItems, EachIsFoundOnceAndStaysFound) {
  struct Case {
    std::string_view item, key, dialog;
  };
  const Case cases[] = {
      {"Battery", "Batter_Found", "dialog_batteryfound"},
      {"Key_Bunker", "Key_bunker_Found", ""},
      {"Key_TolvyBunker", "Key_TolvyBunker_Found", "dialog_key_bunkertolvyfound"},
      {"Torch", "Torch_Found", ""},
      {"AcidGun", "AcidGun", "dialog_acidgunfound"},
  };
  for (const Case& c : cases) {
    StartOnFoot();
    EXPECT_FALSE(Gone(c.item)) << c.item;
    EXPECT_TRUE(WalkInto(c.item)) << c.item;
    EXPECT_TRUE(Prefs::Has(c.key)) << c.item;
    if (!c.dialog.empty()) {
      EXPECT_TRUE(Named(c.dialog).active()) << c.item;
    }
  }
  EXPECT_TRUE(Named("button_torchUI").active()) << "the torch is in his pocket";

  // No prefs are passed, so the keys saved in the loop above are all that hides the five items.
  StartOnFoot();
  for (const Case& c : cases) EXPECT_TRUE(Gone(c.item)) << c.item << " is not there again";
  EXPECT_TRUE(Named("button_torchUI").active());
}

TEST_F(StoryItems, TheHospitalKeyWaitsForTheMapAndIsTakenOnFoot) {
  StartOnFoot();
  EXPECT_FALSE(Named("Key_Hospital").active());
  StartOnFoot(R"("Scientist_HQ_Revealed": "shqr")");
  ASSERT_TRUE(Named("Key_Hospital").active());
  EXPECT_TRUE(WalkInto("Key_Hospital"));
  EXPECT_TRUE(Prefs::Has("Key_Hospital_Found"));
}

TEST_F(StoryItems, ARumourMakesAnErrandKnownAndGoesWhenItIsDone) {
  StartOnFoot();
  AchievementController& stations = *Named("visit4MetrostationsoAchievementController").Get<AchievementController>();
  EXPECT_TRUE(WalkInto("Quest_Metro_Stations"));
  EXPECT_TRUE(stations.isDiscovered);
  EXPECT_TRUE(Named("achievementsPanel").active());

  AchievementController& acid = *Named("upgradeWatergunToAcidgunAchievementController").Get<AchievementController>();
  acid.Complete(false, false);
  Run(0.1f);
  EXPECT_TRUE(Gone("Quest_Acid_Gun")) << "done some other way";
}

TEST_F(StoryItems, AMatchHasATorchForEveryoneAndTheAcidGunIfNotYetFound) {
  Start("A_MainMap", R"({"Multiplayer_Gameplay": "m", "Multiplayer_Tutorial_Passed": "p"})");
  Run(0.5f);
  for (std::string_view item : {"Battery", "Key_Bunker", "Key_TolvyBunker", "Key_Hospital", "Quest_Acid_Gun"})
    EXPECT_TRUE(Gone(item)) << item;
  EXPECT_FALSE(Gone("AcidGun"));
  EXPECT_TRUE(Named("button_torchUI").activeSelf());
  EXPECT_THROW(Named("Pickup_map3"), std::exception) << "no map pieces in a match";
}

}  // namespace
}  // namespace rb
