/*
 * Buys, browses, wears and drives what the garage's two showrooms offer, the cars and the skins,
 * and follows the choice into the scenes. Purchases go through one helper that tries the same
 * button one coin short and then with the exact price. Ownership and choice are separate in the
 * save: an unlock key says that an item is owned, and another entry says which one is chosen or on
 * show. Saved places count from 0 while keys and model names count from 1, so selectedSkin 6 means
 * Skin_7_Unlocked and skins/7.
 */
#include <gmock/gmock.h>

#include "garage/skins/skins_controller_level.h"
#include "platform/render/camera.h"
#include "platform/render/model_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/placement.h"
#include "platform/ui/text.h"
#include "support/menu_test.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

class MenuShowroomsTest : public MenuTest {
 protected:
  // At the price on its button: refused one coin short, bought with exactly enough.
  void Buy(std::string_view button, std::string_view operation, const std::string& key) {
    // The price is read from the button, so the helper follows whatever price is shown. The label
    // has to begin with the number for stoi to read it.
    const int price = std::stoi(TextOf(fmt::format("{}/Tag/Price", button)));
    // A price of 0 would make the first balance -1 and the refusal meaningless, so the helper
    // stops here.
    ASSERT_GT(price, 0);
    SetCoins(price - 1);
    // Drops the sounds heard so far, so that the count of errors below covers the refused press
    // alone.
    Events("sounds");
    Press(operation);
    EXPECT_FALSE(Prefs::Has(key));
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), price - 1);
    EXPECT_TRUE(Shown("short_of_coins"));
    // Exactly one coin is missing, so the text must use the singular.
    EXPECT_THAT(TextOf("short_of_coins/Label"), testing::HasSubstr(" 1</color> more coin needed"));
    EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/error"), 1);
    SetCoins(price);
    Press(operation);
    EXPECT_TRUE(Prefs::Has(key));
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), 0);
    // Once the item is owned its buy button goes away, so it cannot be paid for twice.
    EXPECT_FALSE(Shown(button));
  }

  static std::string_view ModelOf(const Object& figure) { return figure.Get<ModelRenderer>()->model().name(); }

  // Whether the figure, turned any way on its stand, covers any pixel of the widget.
  bool Covers(const Object& figure, std::string_view widget) {
    // The widget has to be on show, because its rectangle, given as left, top, width and height,
    // is the box that the figure is tested against.
    const Json ui = Do("ui");
    Box2 box;
    for (const Json& shown : ui["widgets"].items()) {
      if (shown["name"].AsString() != widget) continue;
      const Json& rect = shown["rect"];
      box.low = Vec2(rect[0].AsFloat(), rect[1].AsFloat());
      box.high = box.low + Vec2(rect[2].AsFloat(), rect[3].AsFloat());
    }
    const Camera& camera = *Camera::Main();
    const Object& stand = *figure.parent();
    const float height = camera.pixelSize().y;
    for (const Face& face : figure.Get<ModelRenderer>()->model()->mesh.faces) {
      for (const Vertex& corner : face.corners) {
        // The corner is taken into the stand's space because it is the stand that turns. Turning
        // it there about the upright axis and going back to the world gives the place it would
        // have on a turned stand.
        const Vec3 local = stand.ToLocal(figure.ToWorld(corner.position));
        // Tries 36 poses, 10 degrees apart, without moving the figure itself, and stops at the
        // first corner that falls inside the box.
        for (int degrees = 0; degrees < 360; degrees += 10) {
          const Vec3 turned = glm::angleAxis(glm::radians(static_cast<float>(degrees)), Vec3(0, 1, 0)) * local;
          const Vec3 at = camera.WorldToScreen(stand.ToWorld(turned));
          // Screen points count their height from the bottom and widget rectangles from the top,
          // so y is flipped: on a screen 720 high, 700 becomes 20.
          const Vec2 pixel(at.x, height - at.y);
          if (box.Contains(pixel)) return true;
        }
      }
    }
    return false;
  }
};

TEST_F(MenuShowroomsTest, EveryCarIsBoughtAndTheChosenOneIsDriven) {
  // The outfit needs both keys, chosen and unlocked, to be worn. It is looked for on the driver
  // further down.
  StartMenu(R"({"9_choosed": "9ch", "Skin_9_Unlocked": "sk_9"})");
  Press("play");
  Press("Open_CarChoose_For_Demolition");
  EXPECT_FALSE(Shown("leftButton") || Shown("lockedButton"));
  // Skips the first car, which is owned from the start and has no lock. Each later one is reached
  // by a single step to the right and bought before the next.
  for (const cars::Spec& car : std::span(cars::kAll).subspan(1)) {
    SCOPED_TRACE(car.name);
    Press("Arrow_Right");
    EXPECT_TRUE(Shown(car.name));
    EXPECT_FALSE(Shown(cars::ByNumber(car.number - 1)->name) || Shown("selectButton"));
    EXPECT_EQ(Shown("icoCarGun"), car.armed());
    Buy("lockedButton", "Buy_Vehicle_Button", std::string(car.unlockKey));
  }
  EXPECT_FALSE(Shown("rightButton"));
  // Nobody has fired yet, so these are the amounts that came with the bought cars.
  EXPECT_EQ(Prefs::GetInt("Ammo_Car_Tank"), 20);
  EXPECT_EQ(Prefs::GetInt("Ammo_Car_Rifle"), 300);

  // One step back from the last car, so that the car driven is not merely the one bought last.
  Press("Arrow_Left");
  Press("Play_Button_Garage");
  AwaitScene("Desert");
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 12);
  EXPECT_EQ(ModelOf(*Named("ARMY_TRUCK").Find("Seat/Driver")), "skins/9");

  // The restarted menu must open its showroom on the car last driven, and as an owned one.
  StartMenu();
  Press("play");
  Press("Open_CarChoose_For_Demolition");
  EXPECT_TRUE(Shown("ARMY_TRUCK") && Shown("selectButton"));
}

TEST_F(MenuShowroomsTest, ARefusalSaysForAWhileHowManyCoinsAreMissingAndFlashesTheBalance) {
  StartMenu(R"({"ZombieScore": 150})");
  Press("play");
  Press("Open_CarChoose_For_Demolition");
  Press("Arrow_Right");
  const int price = std::stoi(TextOf("lockedButton/Tag/Price"));
  Text& balance = *Named("Coins").Find("Value")->Get<Text>();
  // Remembered before the first refusal, since the label is red right after it.
  const Color calm = balance.color;
  const auto refuse = [&] { Do("tap op:Buy_Vehicle_Button"); };
  refuse();
  EXPECT_THAT(TextOf("short_of_coins/Label"), testing::HasSubstr(fmt::format(" {}</color> more coins", price - 150)));
  EXPECT_EQ(balance.color, colors::kRed);
  Run(1.5f);
  EXPECT_EQ(balance.color, calm);
  refuse();
  // This refusal finds the balance already red. It must not take red for the normal colour, or the
  // label would stay red after the flash; the second comparison with calm checks that.
  refuse();  // while still red
  Run(1.5f);
  EXPECT_TRUE(Shown("short_of_coins")) << "the last refusal gets the whole time";
  EXPECT_EQ(balance.color, calm);
  // The notice is still up 1.5 after the last refusal and gone at 1.5 + 0.6 = 2.1, so its time
  // ends somewhere between the two.
  Run(0.6f);
  EXPECT_FALSE(Shown("short_of_coins"));
  EXPECT_FALSE(Prefs::Has("Car2_Unlocked"));
  refuse();
  Press("Arrow_Right");
  EXPECT_FALSE(Shown("short_of_coins")) << "it spoke of the car before";
  refuse();
  Press("MainMenu");
  EXPECT_FALSE(Shown("short_of_coins")) << "nor does it stay over the menu";
}

TEST_F(MenuShowroomsTest, ASavedCarThatIsNotOwnedGivesWayToTheFirstCar) {
  // Place 5 belongs to Car6_Unlocked. The case without the key comes first, because the second one
  // leaves the key in the save. The last place is far beyond the table and must fall back to the
  // first car instead of being used as an index.
  const struct {
    const char* save;
    int driven;
  } cases[] = {{R"({"selectedCar": 5})", 0},
               {R"({"selectedCar": 5, "Car6_Unlocked": "vc6"})", 5},
               {R"({"selectedCar": 2147483647})", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    StartMenu(c.save);
    Press("play");
    Press("Open_CarChoose_For_Demolition");
    EXPECT_TRUE(Shown(cars::kAll[c.driven].name) && Shown("selectButton"));
    Press("Play_Button_Garage");
    AwaitScene("Desert");
    // The fallback is also written to the save, so the scene is not left with the car that is not
    // owned.
    EXPECT_EQ(Prefs::GetInt("selectedCar"), c.driven);
  }
}

TEST_F(MenuShowroomsTest, TheLockOfASkinNotOwnedStaysClearOfTheFigureOnEveryScreen) {
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    options.run.screenSize = size;
    StartMenu(R"({"selectedSkin": 0})");  // the save holds the last one browsed
    Press("Open_Skins_Panel");
    for (int skin = 2; skin <= 20; ++skin) {
      SCOPED_TRACE(fmt::format("skin {} at {}x{}", skin, size.x, size.y));
      Press("Down_Arrow");
      // Covers takes the lock's rectangle from the screen, so its answer only means something
      // while the lock is shown.
      ASSERT_TRUE(Shown("skinLock"));
      EXPECT_FALSE(Covers(Named("Character"), "skinLock"));
    }
  }
}

TEST_F(MenuShowroomsTest, EverySkinIsBoughtOrWatchedFor) {
  StartMenu();
  Press("Open_Skins_Panel");
  for (int skin = 2; skin <= 20; ++skin) {
    SCOPED_TRACE(skin);
    const std::string key = fmt::format("Skin_{}_Unlocked", skin);
    Press("Down_Arrow");
    EXPECT_EQ(ModelOf(Named("Character")), fmt::format("skins/{}", skin));
    EXPECT_FALSE(Shown("select_button"));
    // These two skins are had for a video and not for coins, so they show no price and cannot go
    // through Buy.
    if (skin == 4 || skin == 6) {
      EXPECT_FALSE(Shown("buy_button"));
      Press("ShowRewardedAd_Skin");
      WatchVideo();
    } else {
      Buy("buy_button", "Buy_Skin_Button", key);
    }
    EXPECT_EQ(Prefs::GetString(key), fmt::format("sk_{}", skin));
    EXPECT_TRUE(Shown("select_button"));
  }
  EXPECT_FALSE(Shown("downButton"));
  Do("back");
  EXPECT_EQ(ModelOf(Named("Character")), "skins/1") << "buying is not wearing";
}

TEST_F(MenuShowroomsTest, SkinsPanelOpensTrueToTheSavedPlace) {
  // Place 3 is skin 4, one of those had for a video, which the press on the rewarded ad below
  // needs.
  StartMenu(R"({"selectedSkin": 3})");
  Press("Open_Skins_Panel");
  EXPECT_FALSE(Shown("select_button")) << "a locked skin must not be worn free";
  Settings::Override("ads.videoAvailable", false);
  Press("ShowRewardedAd_Skin");
  EXPECT_TRUE(Shown("no_internet"));
  EXPECT_FALSE(Overlap("no_internet", "upButton") || Overlap("no_internet", "downButton"));

  // Valid places run from 0 to 19, so these lie just outside at either end. Both must open on the
  // first skin, and one step down must store 1, not -1 + 1 or 20 + 1.
  for (const int index : {-1, 20}) {
    StartMenu(fmt::format(R"({{"selectedSkin": {}}})", index));
    Press("Open_Skins_Panel");
    EXPECT_EQ(TextOf("skinNumber"), "1/20");
    Press("Down_Arrow");
    EXPECT_EQ(Prefs::GetInt("selectedSkin"), 1);
  }
}

TEST_F(MenuShowroomsTest, BackspaceLeavesEitherShowroomAsItsArrowDoes) {
  StartMenu(R"({"3_choosed": "3ch", "Skin_3_Unlocked": "sk_3"})");
  // Each tuple holds two presses and the screen they end in. For the skins the second press
  // browses on to another figure, so leaving has something to undo.
  for (const auto& [before, open, screen] : {std::tuple{"Open_Skins_Panel", "Down_Arrow", "skinsPanel"},
                                             std::tuple{"play", "Open_CarChoose_For_Demolition", "garageMenu"}}) {
    SCOPED_TRACE(screen);
    Press(before);
    Press(open);
    ASSERT_TRUE(Shown(screen));
    Do("key Backspace down");
    Do("key Backspace up");
    Run(0.5f);
    EXPECT_FALSE(Shown(screen));
    EXPECT_TRUE(Shown("play_button"));
  }
  EXPECT_EQ(ModelOf(Named("Character")), "skins/3") << "the worn one, not the one last browsed";
}

TEST_F(MenuShowroomsTest, EnterTakesEitherShowroomsGreenButton) {
  StartMenu(R"({"Skin_3_Unlocked": "sk_3"})");
  Press("Open_Skins_Panel");
  Press("Down_Arrow");
  // Two steps down from the first skin reach the third, the only other one owned, so the green
  // button is there to take.
  Press("Down_Arrow");
  Do("key Return down");
  Do("key Return up");
  Run(0.5f);
  EXPECT_TRUE(Prefs::Has("3_choosed")) << "worn";
  EXPECT_FALSE(Shown("skinsPanel"));
  Press("play");
  Press("Open_CarChoose_For_Demolition");
  // In the car showroom the same key starts the drive with the first car, which needs no purchase.
  Do("key Return down");
  Do("key Return up");
  Run(0.5f);
  AwaitScene("Desert");
}

TEST_F(MenuShowroomsTest, WornSkinGoesIntoTheCityWithItsGifts) {
  StartMenu(R"({"selectedSkin": 6, "Skin_7_Unlocked": "sk_7", "3_choosed": "3ch", "City_Unlocked": "x"})");
  Press("Open_Skins_Panel");
  // Wearing skin 7 must take over from skin 3, which the save has as chosen. The press also leads
  // on to the modes, as City_Level follows without play.
  Press("Exit_Skins_SelectButton_Panel");
  EXPECT_TRUE(Prefs::Has("Multi_Coop_Unlocked"));
  Press("City_Level");
  AwaitScene("A_MainMap");
  EXPECT_EQ(ModelOf(Named("Player")), "skins/7");
  // The resistance is this skin's gift and must arrive together with its looks.
  EXPECT_TRUE(skinsControllerLevel::Instance->isRadiationResistant);
  EXPECT_FALSE(skinsControllerLevel::Instance->isFemaleSkin);
}

TEST_F(MenuShowroomsTest, AnOutfitChosenButNotBoughtIsNotWorn) {
  // Only the chosen key is there, without Skin_7_Unlocked. The menu and the city must each fall
  // back to the first skin.
  StartMenu(R"({"7_choosed": "7ch", "City_Unlocked": "x"})");
  EXPECT_EQ(ModelOf(Named("Character")), "skins/1");
  Press("play");
  Press("City_Level");
  AwaitScene("A_MainMap");
  EXPECT_EQ(ModelOf(Named("Player")), "skins/1");
  // The gift has to stay away as well, or an outfit never bought would still protect him.
  EXPECT_FALSE(skinsControllerLevel::Instance->isRadiationResistant);
}

TEST_F(MenuShowroomsTest, CharacterTurnsUnderTheFingerAndFacesFrontAfterwards) {
  StartMenu();
  const Quat front = Named("Stand").rotation();
  Press("Open_Skins_Panel");
  Do("finger 1 down 600 400");
  Run(0.1f);
  // The angle is taken with the finger already down, so that only the drag is measured.
  const float held = Named("Stand").eulerAngles().y;
  Do("finger 1 move 700 400");
  Run(0.5f);
  // Dragging 100 pixels to the right turns the stand by -50 degrees, half a degree for each pixel.
  // DeltaAngle keeps the result right where the angle passes from 0 to 360.
  EXPECT_NEAR(DeltaAngle(held, Named("Stand").eulerAngles().y), -50, 0.1f);
  Do("finger 1 up 700 400");
  Do("back");
  EXPECT_LT(Angle(front, Named("Stand").rotation()), 0.1f);
}

}  // namespace
}  // namespace rb
