/*
 * Drives the garage's pet shop and the play scene through scripted presses, then checks what is
 * stored, what is shown and the static flags of petSelector. Each test begins with Visit: with
 * saved values it can skip the buying, and without them it goes on from what an earlier purchase
 * stored. The dog tests place a zombie within reach and let time run, so that the dogs react on
 * their own.
 */
#include <gmock/gmock.h>

#include "garage/pets/pet_rotation.h"
#include "garage/pets/pet_selector.h"
#include "support/shop_test.h"

namespace rb {
namespace {

using Pets = ShopTest;

TEST_F(Pets, EveryPetIsBoughtAtTheShopAndFollowsOnFootAfterARestart) {
  Visit();
  Do("place PetPlace");
  Run(0.5f);
  for (int pet = 1; pet <= petSelector::kCount; ++pet) {
    SCOPED_TRACE(pet);
    if (pet > 1) Press("Arrow_Right");
    // Compared exactly, so the camera must already stand level with the pet when the press is
    // over.
    EXPECT_EQ(Named("petCam").position().x, Named(fmt::format("pet{}_obj_showroom", pet)).position().x);
    // Checked before each purchase, so the achievement has to wait for the last pet and cannot
    // come early.
    EXPECT_EQ(Prefs::GetInt("Achievement Petting Zoo"), 0);
    ExpectToBuy("Buy_Button_Pets", PriceOf("pet", pet), fmt::format("Pet_{}_Unlocked", pet), fmt::format("p{}u", pet));
  }
  EXPECT_EQ(Prefs::GetInt("Achievement Petting Zoo"), 1);
  // Buying leaves the flag down; it rises only once the shop is left for play.
  EXPECT_FALSE(petSelector::dogsActive);
  Open("Play_Button");
  EXPECT_TRUE(petSelector::dogsActive);
  EXPECT_FALSE(Shows("selectPetPanel"));

  Visit();
  Do("key W down");
  Run(1);
  Do("key W up");
  for (int pet = 1; pet <= petSelector::kCount; ++pet) {
    const Object& follower = Named(fmt::format("pet{}_obj", pet));
    EXPECT_TRUE(follower.active());
    EXPECT_LT(Distance(follower.position(), Player().position()), 3);
    EXPECT_LT(Angle(follower.forward(), Player().forward()), 1);
  }
  Open("Open_CarSelect_Panel");
  Open("Select_Button_Activate");
  EXPECT_FALSE(Shows("pet1_obj"));

  Start("A_MainMap", R"({"Multiplayer_Gameplay": "m"})");
  Run(0.2f);
  EXPECT_FALSE(petSelector::petsActive);
  EXPECT_FALSE(Shows("pet1_obj"));
  EXPECT_FALSE(FindByName("pet_trigger"));
}

TEST_F(Pets, ADogRunsAtAZombieAndBackAndCanBeLeftAtHome) {
  Visit(R"("Pet_1_Unlocked": "u", "Pet_1_Active": "a", "Pet_2_Unlocked": "u", "Pet_2_Active": "a")");
  const Object& dog = Named("pet2_obj");
  const Vec3 place = dog.localPosition();
  // Begins 10 away so that the dog is first at its place. At 4 from the player the zombie draws
  // it, and the dog stops 1 short; moved 10 further, it lets the dog return to exactly the same
  // local position.
  Dummy& zombie = AddDummy({0, 0, 10});
  Run(0.1f);
  const Vec3 spot = Player().position() + Vec3(0, 0, 4);
  zombie.object().SetPosition(spot);
  Run(2);
  EXPECT_NEAR(Distance(dog.position(), spot), 1, 0.1f);
  zombie.object().Move({0, 0, 10});
  Run(2);
  EXPECT_EQ(dog.localPosition(), place);

  Open("pauseMap");
  Open("Open_PetSelectMenu_Panel");
  Press("Arrow_Right");
  // The button's name tells the state before the press: ON switches the pet off, and OFF brings it
  // back.
  Press("ON_Button_Activator");
  EXPECT_FALSE(dog.active());
  EXPECT_TRUE(Shows("pet2_obj_showroom"));
  EXPECT_TRUE(petSelector::petsActive);
  // Pet 1 is still out but does not count as a dog, so the two flags part here.
  EXPECT_FALSE(petSelector::dogsActive);
  Press("OFF_Button_Activator");
  EXPECT_TRUE(dog.active());
}

TEST_F(Pets, TheDogsBarkAloudAtAZombieThatAttacks) {
  Visit(R"("Pet_2_Unlocked": "u", "Pet_2_Active": "a", "Pet_5_Unlocked": "u", "Pet_5_Active": "a")");
  AddPrefab("enemies/zombie", {0, 0, 2.5f});
  // Events hands over what has gathered since the last call, so dropping the result clears the
  // sounds of the setup.
  Events("sounds");
  std::vector<std::string> heard;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (std::string& sound : Events("sounds")) {
          if (sound.starts_with("people/dog_bark")) heard.push_back(std::move(sound));
        }
        return heard.size() >= 2;
      },
      5));
  // Exactly one of each: a dog barking twice before the other has barked would fail here.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("people/dog_bark_1", "people/dog_bark_2"))
      << "each in its own voice";
}

}  // namespace
}  // namespace rb
