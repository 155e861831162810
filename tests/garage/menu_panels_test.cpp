/*
 * Walks through the panels of the main menu and checks how they open, close, lie over one another
 * and keep their settings. A test usually starts the menu on a given save, presses operations by
 * name and then asks which widgets are shown, overlap or can be tapped. Layout tests repeat this
 * at several screen sizes, which are set in the options before StartMenu. Restarts with
 * StartMenu() keep the save, so they show what was really stored. Quality::SetLevel and
 * Settings::Override are used to put the game into states that the menu must correct or react to.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/quality.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "support/menu_test.h"

namespace rb {
namespace {

using MenuPanelsTest = MenuTest;

TEST_F(MenuPanelsTest, BackKeyLeadsOutOfEveryPanelAtAnyShapeOfScreen) {
  // Each path lists the operations that lead one level deeper, so its length is also the number of
  // back presses needed to get out.
  const std::vector<std::vector<std::string>> paths{{"SettingsMenu", "Open_PP_Panel"},
                                                    {"SettingsMenu", "Open_Credits_Panel"},
                                                    {"Open_Quit_Panel"},
                                                    {"Open_Rate_Panel"},
                                                    {"Open_HOF_Panel"},
                                                    {"Open_VIP_Panel"},
                                                    {"Open_Skins_Panel"},
                                                    {"ShowDailyRewardPanel"},
                                                    {"Weather_Day_Button"},
                                                    {"play", "Open_Multiplayer_modes"}};
  // The two sizes are a 4:3 screen and a wide one of 21:9.
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
    options.run.screenSize = size;
    StartMenu(R"({"City_Unlocked": "x"})");
    for (const auto& path : paths) {
      SCOPED_TRACE(path.back());
      for (const std::string& operation : path) Press(operation);
      for (size_t depth = 0; depth < path.size(); ++depth) {
        // While any level of the path is open, play must not answer. A path of two is therefore
        // checked twice, before each press of the back key.
        EXPECT_FALSE(driver().Execute("tap op:play")["ok"].AsBool());
        Do("back");
        Run(0.3f);
      }
    }
    // After the last path the menu must be fully free again, so this press has to succeed.
    Press("play");
  }
}

TEST_F(MenuPanelsTest, APanelOpenedFromTheSettingsShowsOneCloseAtAnyShapeOfScreen) {
  // Counts the close buttons on the whole screen by widget name, whichever panel they belong to.
  const auto closes = [&] {
    return std::ranges::count_if(Do("ui")["widgets"].items(),
                                 [](const Json& widget) { return widget["name"].AsString() == "Close"; });
  };
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    options.run.screenSize = size;
    StartMenu();
    Press("SettingsMenu");
    for (const auto& [open, exit] :
         {std::pair{"Open_PP_Panel", "Exit_PP_Panel"}, std::pair{"Open_Credits_Panel", "Exit_Credits_Panel"}}) {
      SCOPED_TRACE(open);
      Press(open);
      // The settings' own close has to give way while the inner panel is open. Two on the screen
      // would leave it unclear which panel a tap leaves.
      EXPECT_EQ(closes(), 1);
      Press(exit);
      // One again, this time the settings' own, which the press on MainMenu below relies on.
      EXPECT_EQ(closes(), 1);
    }
    Press("MainMenu");
    EXPECT_TRUE(Shown("play_button"));
  }
}

TEST_F(MenuPanelsTest, ALinksNoticeGivesWayToTheScreenThatComesUpAfterIt) {
  // A notice is recognised by its Dismiss button.
  const auto noticeShown = [&] {
    return std::ranges::any_of(Do("ui")["widgets"].items(),
                               [](const Json& widget) { return widget["name"].AsString() == "Dismiss"; });
  };
  StartMenu();
  Press("Like_Button");
  EXPECT_TRUE(noticeShown());
  // Settings comes up with its close button where the notice's lies.
  Press("SettingsMenu");
  // Nothing has dismissed the notice: opening another screen must be enough to take it away.
  EXPECT_FALSE(noticeShown());
  Press("MainMenu");
  EXPECT_TRUE(Shown("play_button"));
}

// Over a panel a link's notice stands clear of the panel's title and close, holds the panel until it is dismissed,
// and then leaves it as it was.
TEST_F(MenuPanelsTest, ALinksNoticeOverAPanelCoversNeitherItsTitleNorItsClose) {
  // The last operation of each path is the link itself; those before it open the panel it stands
  // on.
  const std::vector<std::vector<std::string>> paths{{"SettingsMenu", "Open_PP_Panel", "Open_PP_tarvex"},
                                                    {"SettingsMenu", "Open_Credits_Panel", "Open_FB_Page"}};
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    options.run.screenSize = size;
    StartMenu();
    for (const auto& path : paths) {
      SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, path.back()));
      for (const std::string& operation : path) Press(operation);
      EXPECT_FALSE(Overlap("NoticeCard", "Heading"));
      EXPECT_FALSE(Overlap("NoticeCard", "Close"));
      // The link that raised the notice cannot be tapped again while the notice stands.
      EXPECT_FALSE(driver().Execute(fmt::format("tap op:{}", path.back()))["ok"].AsBool());
      // Close is here the operation that dismisses the notice, not the panel's widget of that name
      // used above. The panel stays open, which is why the link can be pressed again right after.
      Press("Close");
      Press(path.back());
      Press("Close");
      // The back key leaves the inner panel for the settings, and MainMenu then leaves the
      // settings, so the next path begins at the main menu.
      Do("back");
      Run(0.3f);
      Press("MainMenu");
    }
  }
}

TEST_F(MenuPanelsTest, TheBackKeyClosesALinksNoticeAndLeavesTheScreenUnderIt) {
  const auto noticeShown = [&] {
    return std::ranges::any_of(Do("ui")["widgets"].items(),
                               [](const Json& widget) { return widget["name"].AsString() == "Dismiss"; });
  };
  // Each case pairs the taps that raise a notice with a widget of the screen beneath, which must
  // still be shown after one press of the back key.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"Like_Button"}, "play_button"}, {{"SettingsMenu", "Open_Credits_Panel", "Open_FB_Page"}, "CreditsObj"}};
  for (const auto& [path, under] : cases) {
    SCOPED_TRACE(path.back());
    StartMenu();
    for (const std::string& operation : path) Press(operation);
    ASSERT_TRUE(noticeShown());
    Do("back");
    Run(0.3f);
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(Shown(under));
  }
}

// While a link's notice stands, every control of the main menu can still be seen and pressed, the foot's whole row
// of a signed-in player too, and over a panel it keeps clear of the panel's way out.
TEST_F(MenuPanelsTest, ALinksNoticeLeavesEveryControlFreeAtAnyShapeOfScreen) {
  // Collects the names of controls that the notice gets in the way of, so a failure prints which
  // ones they are. An empty list means that every control is free.
  const auto covered = [&] {
    std::vector<std::string> names;
    const Json ui = Do("ui");
    for (const Json& widget : ui["widgets"].items()) {
      const std::string name = widget["name"].AsString();
      // Widgets without operations cannot be pressed and do not count. Copy and Dismiss are the
      // notice's own buttons and lie on its card by design.
      if (widget["ops"].items().empty() || name == "Copy" || name == "Dismiss") continue;
      // Both tests are needed: a control whose edge lies under the card may still be reachable,
      // but it can no longer be seen whole.
      if (!widget["reachable"].AsBool() || Overlap("NoticeCard", name)) names.push_back(name);
    }
    return names;
  };
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.run.screenSize = size;
    SetRemote(R"({"rconf_yt_button_menu": true})");
    StartMenu(R"({"GPGS_OK": "Authenticated", "City_Unlocked": "x"})");
    // Without these two buttons the row would be shorter and the check below would prove less, so
    // the test stops here if either is absent.
    ASSERT_TRUE(Shown("button_signout") && Shown("yt_button_menu"));
    Press("Like_Button");
    EXPECT_THAT(covered(), testing::IsEmpty());
    Press("SettingsMenu");
    Press("Open_Credits_Panel");
    Press("Open_FB_Page");
    // Over a panel just the notice's two buttons are held against the panel's close; the other
    // controls of the panel are not checked.
    EXPECT_FALSE(Overlap("Dismiss", "Close"));
    EXPECT_FALSE(Overlap("Copy", "Close"));
  }
}

// The notice says in a few words where a link leads; the whole address is what is opened.
TEST_F(MenuPanelsTest, ALinksNoticeSaysWhereItLeadsWithoutItsTags) {
  // Goes through the widgets in order, keeps the latest Title and returns at the first Message.
  // The notice's title must therefore come before its message in the list. Without a message the
  // result has no bar in it, so it cannot match an expected text.
  const auto notice = [&] {
    const Json ui = Do("ui");
    std::string title = "(no notice)";
    for (const Json& widget : ui["widgets"].items()) {
      if (widget["name"].AsString() == "Title") title = widget["text"].AsString();
      if (widget["name"].AsString() == "Message") return title + " | " + widget["text"].AsString();
    }
    return title;
  };
  // Each case holds the taps, the text of the notice and the address opened. The store's notice
  // shows only the id and drops the referrer, while the opened address keeps it. The mail's notice
  // shows a plain @ where the address has %40, and leaves out subject and body.
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases{
      {{"op:Like_Button"}, "Open this link | https://rotborough.example/social", "https://rotborough.example/social"},
      {{"op:KRQ_GP"},
       "Find in the store | example.kickstandrally",
       "market://"
       "details?id=example.kickstandrally&referrer=utm_source%3DGRFL%26utm_medium%3DCrosspromo%26anid%3Dadmob"},
      {{"op:Open_Rate_Panel", "name:Touch3", "name:ButtonWriteUs"},
       "Write to | hello@rotborough.example",
       "mailto:hello%40rotborough.example?subject=About%20Rotborough&body=What%20would%20make%20it%20better%3F"}};
  for (const auto& [taps, shown, opened] : cases) {
    SCOPED_TRACE(taps.back());
    StartMenu();
    Events("links");
    // The targets carry their own prefix because the last path mixes an operation with widgets
    // that are tapped by name.
    for (const std::string& target : taps) {
      Do("tap " + target);
      Run(0.3f);
    }
    EXPECT_EQ(notice(), shown);
    // Exactly one link may be opened by the whole path, and with nothing cut from it.
    EXPECT_THAT(Events("links"), testing::ElementsAre(opened));
  }
}

TEST_F(MenuPanelsTest, SettingsOutliveARestart) {
  StartMenu(R"({"V1.04": "x"})");
  Press("SettingsMenu");
  // High quality is switched on and off again, so the default level is expected later.
  // Open_PP_Panel comes last because the next press needs that panel.
  for (const char* operation : {"Quality_Hi", "Quality_Low", "Mph_unit", "Music_Off", "Open_PP_Panel"})
    Press(operation);
  EXPECT_FALSE(Shown("musicObject"));
  EXPECT_FALSE(Shown("developerButton"));
  // An early release's player counts as consenting, but only until he says otherwise.
  Press("PP_Anal_Disable");
  EXPECT_TRUE(Logged("gdpr_analytics_disabled"));

  // The level is raised behind the menu's back, so the restart has something to undo. Without this
  // the check after it would pass even if the start never set a level.
  Quality::SetLevel(Quality::kHigh);
  StartMenu();
  EXPECT_EQ(Quality::level(), Quality::kDefault);
  EXPECT_FALSE(Shown("musicObject"));
  Press("SettingsMenu");
  EXPECT_TRUE(Shown("button_mph"));
  EXPECT_TRUE(Shown("button_musicoff"));
  // Analytics were refused before the restart, so opening the settings must log nothing.
  EXPECT_FALSE(Logged("panel_settings"));
  Press("Open_PP_Panel");
  // The two consents are separate: refusing analytics leaves the one for ads ticked.
  EXPECT_TRUE(Shown("pp_ads_checked"));
  Press("PP_Anal_Enable");
  EXPECT_TRUE(Logged("gdpr_analytics_enabled"));
  // The level is static and would outlast this test, so it is put back for the next one.
  Quality::SetLevel(Quality::kDefault);
}

// The menu says which aiming the city will give on foot, and a choice there holds after a restart and in the city.
TEST_F(MenuPanelsTest, TheAimChosenInTheMenuIsTheOneTheCityGives) {
  // Swipe has to come first. The joystick chosen in the second pass stays in the save and would
  // spoil a later pass that expects the swipe button.
  for (const bool stick : {false, true}) {
    SCOPED_TRACE(stick);
    StartMenu(R"({"Plane_Crash_Done": "x", "Tutorial_Passed": "x", "City_Unlocked": "x"})");
    Press("SettingsMenu");
    EXPECT_TRUE(Shown("button_swipe"));
    if (stick) Press("SetJoystickController");
    EXPECT_EQ(Shown("button_joystick"), stick);

    // No save is passed here, so the button shown after this start can only come from the stored
    // choice.
    StartMenu();
    Press("SettingsMenu");
    EXPECT_EQ(Shown("button_joystick"), stick);
    Press("MainMenu");
    Press("play");
    Press("City_Level");
    AwaitScene("A_MainMap");
    // Exactly one of the two controls may be there: the shoot button with the joystick, the toggle
    // with swiping.
    EXPECT_EQ(Shown("shootButton"), stick);
    EXPECT_EQ(Shown("shootToggle"), !stick);
  }
}

// Switched off again, high quality leaves the picture as the device had it before, then and after a restart.
TEST_F(MenuPanelsTest, HighQualityOffGivesBackThePictureTheDeviceStartsWith) {
  // The second field is the level expected once high quality is switched off: the default on an
  // ordinary device, low on one short of memory.
  const struct {
    std::string_view prefs;
    int off;
  } kDevices[] = {{"{}", Quality::kDefault},
                  // Each start adds its keys to the save, so the device short of memory comes last.
                  {R"({"Hi_Quality": "hiq", "Low_Memory_2048": "lomem2048"})", Quality::kLow}};
  for (const auto& device : kDevices) {
    SCOPED_TRACE(device.prefs);
    StartMenu(device.prefs);
    Press("SettingsMenu");
    // The second device's save already has high quality on, so the button to switch it on is not
    // shown and must not be pressed. Both devices stand at high afterwards.
    if (Shown("button_hiQuality_off")) Press("Quality_Hi");
    EXPECT_EQ(Quality::level(), Quality::kHigh);
    Press("Quality_Low");
    EXPECT_EQ(Quality::level(), device.off);
    // Set by hand so that the restart must bring the level down itself, from the save, instead of
    // finding it already right.
    Quality::SetLevel(Quality::kHigh);
    StartMenu();
    EXPECT_EQ(Quality::level(), device.off);
  }
  Quality::SetLevel(Quality::kDefault);
}

TEST_F(MenuPanelsTest, ADeviceShortOfMemoryOffersNoHighQualityAndSaysSo) {
  // The ordinary device comes first, since the low memory key would stay in the save for a pass
  // after it.
  for (const bool little : {false, true}) {
    SCOPED_TRACE(little);
    StartMenu(little ? R"({"Low_Memory_2048": "lomem2048"})" : "{}");
    Press("SettingsMenu");
    // On the device short of memory neither button of the row is shown and the description gives
    // the reason. On the other one only the button for switching on is there.
    EXPECT_EQ(Shown("button_hiQuality_off"), !little);
    EXPECT_FALSE(Shown("button_hiQuality_on"));
    EXPECT_EQ(TextOf("QualityRow/Description"), little ? "Not on this device" : "Prettier, but slower");
  }
}

// Both buttons say so before they are tapped, and only while a tap would ask for the video.
TEST_F(MenuPanelsTest, DaylightCostsOneVideoUnlessThereIsNone) {
  // True only when both marks are shown. Where they should be gone the test asks for neither by
  // name, because a false result here could still leave one of them standing.
  const auto marked = [] { return Shown("b_day/Video") && Shown("b_sunset/Video"); };
  StartMenu(R"({"City_Unlocked": "x"})");
  EXPECT_TRUE(marked());
  Press("Weather_Rain_Button");
  Press("Weather_Day_Button");
  Press("RV_Show_WeatherUnlock");
  WatchVideo();
  // The video pays for the choice but does not make it: the rain stays until daylight is tapped
  // again. That second tap stores the day and removes the rain, so the two never stand together.
  EXPECT_TRUE(Prefs::Has("Weather_Rain"));
  EXPECT_FALSE(Shown("b_day/Video") || Shown("b_sunset/Video"));
  Press("Weather_Day_Button");
  EXPECT_EQ(Prefs::GetString("Weather_Day"), "wd");
  EXPECT_FALSE(Prefs::Has("Weather_Rain"));

  // Taking the unlock away brings the marks back after a short run, without a restart.
  Prefs::Delete("WeatherUnlocked");
  Run(0.1f);
  EXPECT_TRUE(marked());
  Settings::Override("ads.videoAvailable", false);
  Run(0.1f);
  EXPECT_FALSE(Shown("b_day/Video") || Shown("b_sunset/Video")) << "a tap gives it for good";
  Press("Weather_Sunset_Button");
  // With no video to be had the tap works at once and also stores the unlock, so daylight stays
  // free when videos return.
  EXPECT_TRUE(Prefs::Has("Weather_Sunset") && Prefs::Has("WeatherUnlocked"));

  Settings::Override("ads.videoAvailable", true);
  StartMenu(R"({"City_Unlocked": "x", "V1.05": "x"})");
  // The tap above stored the unlock. It has to go, or it would hide the marks by itself and the
  // older release's key would prove nothing.
  Prefs::Delete("WeatherUnlocked");
  Run(0.1f);
  EXPECT_FALSE(Shown("b_day/Video") || Shown("b_sunset/Video")) << "his release had it free";
}

TEST_F(MenuPanelsTest, RecordsAndTheBadgeComeFromTheSave) {
  // Deaths by gun are the total less those by car, 149 - 12 = 137, and the demolition record of
  // 17.9 loses its fraction to give 17. A total of 149 is one short of the badge, which the last
  // start earns with 150.
  StartMenu(R"({"COUNT_DEATHS_ALL": 149, "COUNT_DEATHS_CAR": 12, "bestDestroyedCars": 17.9})");
  EXPECT_FALSE(Shown("badge_vip"));
  Press("Open_VIP_Panel");
  EXPECT_TRUE(Shown("vip_not_earned") && !Shown("vip_earned"));
  Press("Exit_VIP_Panel");
  Press("Open_HOF_Panel");
  EXPECT_EQ(TextOf("hof_bygun"), "137");
  EXPECT_EQ(TextOf("hof_bydemolition"), "17");
  // Taking -1 from the largest int would overflow, and 3e38 is far beyond an int. Both labels must
  // stop at 2147483647 instead of wrapping round to a negative number.
  StartMenu(R"({"COUNT_DEATHS_ALL": 2147483647, "COUNT_DEATHS_CAR": -1, "bestDestroyedCars": 3e38})");
  Press("Open_HOF_Panel");
  EXPECT_EQ(TextOf("hof_bygun"), "2147483647");
  EXPECT_EQ(TextOf("hof_bydemolition"), "2147483647");
  // Rounding down would give -5, so this tells cutting off the fraction apart from flooring.
  StartMenu(R"({"bestDestroyedCars": -4.5})");
  Press("Open_HOF_Panel");
  EXPECT_EQ(TextOf("hof_bydemolition"), "-4") << "toward zero";
  StartMenu(R"({"COUNT_DEATHS_ALL": 150})");
  EXPECT_TRUE(Shown("badge_vip"));
  Press("Open_VIP_Panel");
  EXPECT_TRUE(Shown("vip_earned") && !Shown("vip_not_earned")) << "the panel says so too";
}

// The coin counter stays on show, dimmed, behind the panels that take the start panel's place.
TEST_F(MenuPanelsTest, APanelsCloseStandsClearOfTheCoinCounterAtAnyShapeOfScreen) {
  const std::vector<std::pair<std::string, std::string>> panels{{"Open_HOF_Panel", "Exit_HOF_Panel"},
                                                                {"Open_VIP_Panel", "Exit_VIP_Panel"},
                                                                {"Open_Rate_Panel", "Exit_Rate_Panel"},
                                                                {"ShowDailyRewardPanel", "CloseDailyRewardPanel"}};
  // The three sizes share a height of 720 and widen from 4:3 through 16:9 to 21:9, so only the
  // width moves the close button and the counter against each other.
  for (const glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    options.run.screenSize = size;
    StartMenu();
    for (const auto& [open, exit] : panels) {
      SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, open));
      Press(open);
      EXPECT_FALSE(Overlap("Close", "Coins"));
      Press(exit);
    }
  }
}

// The runs add up: the gate's collider is off at the start and on after 83, the character still
// stands at 83 + 140 = 223 and is falling at 238. Nothing is pressed in between, so a press added
// here could change the timing.
TEST_F(MenuPanelsTest, LeftAloneTheGateCyclesAndTheCharacterDrops) {
  StartMenu();
  EXPECT_FALSE(Named("Gate").Get<Collider>()->enabled());
  Run(83);
  EXPECT_TRUE(Named("Gate").Get<Collider>()->enabled());
  Run(140);
  EXPECT_FALSE(Named("Character").Get<Animator>()->IsInState("death_falling"));
  Run(15);
  EXPECT_TRUE(Named("Character").Get<Animator>()->IsInState("death_falling"));
}

}  // namespace
}  // namespace rb
