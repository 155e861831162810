/*
 * Applies, shows and saves the player's choices of quality, unit, music, aiming, consent and
 * weather. CheckSettingsGarage brings the saved quality and music into force, and
 * Settings_Selector matches the panel's switches to the save. A press runs the other way: a Choose
 * or Allow method writes Prefs, redraws its pair of buttons and passes the choice on where
 * something must act on it. The Show methods for quality, unit, aiming and consent read the save
 * again, so it has to be written before they run. Day and sunset first pass AskForDaylight, which
 * may open the video panel instead.
 */
#include "garage/menu/menu_settings.h"

#include "core/hub/hub_controls.h"
#include "core/navigator/return_button.h"
#include "core/prefs/pref_arrays.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_sounds.h"
#include "garage/menu/releases.h"
#include "platform/render/quality.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/services/push_messages.h"
#include "platform/services/sharing.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "services/analytics/events.h"
#include "world/weather/weather_controller.h"

namespace rb {
namespace {

// These two keys hold 1 for consent and 0 for refusal, unlike the marker keys below, whose mere
// presence is the answer.
constexpr std::string_view kPersonalAds = "GDPR_PersonalAds";
constexpr std::string_view kAnalytics = "GDPR_Analytics";

// A choice is saved as the presence of one key and the absence of its rivals.
struct Choice {
  // The marker is just something to store: the tests in this file ask whether a key exists and do
  // not compare its text.
  std::string_view key, marker;
};

// With first false, the pair MPH and KMH ends as "KMH" holding "km" and no "MPH". The rival has to
// go because readers test a single key: a leftover "MPH" would still show miles.
void SaveEither(bool first, const Choice& a, const Choice& b) {
  const Choice& chosen = first ? a : b;
  Prefs::SetString(chosen.key, chosen.marker);
  Prefs::Delete((first ? b : a).key);
}

// Sets both sides on each call, so one of the pair is active and the other not, whatever the scene
// or an earlier call left.
void ShowEither(bool first, Object& a, Object& b) {
  a.SetActive(first);
  b.SetActive(!first);
}

// Ties a saved choice to the controller method that puts it into effect and to its event, so
// ChooseWeather needs no case for each weather.
struct Weather : Choice {
  void (weatherController::*apply)();
  std::string_view event;
};
constexpr Weather kDay{{"Weather_Day", "wd"}, &weatherController::W_Day, "weather_day"};
constexpr Weather kNight{{"Weather_Night", "wn"}, &weatherController::W_Night, "weather_night"};
constexpr Weather kSunset{{"Weather_Sunset", "ws"}, &weatherController::W_Sunset, "weather_sunset"};
constexpr Weather kRain{{"Weather_Rain", "wr"}, &weatherController::W_Rain, "weather_rain"};

void ChooseWeather(const Weather& chosen) {
  // The loop deletes the chosen key too, so the write must come after it; then exactly one of the
  // four keys is left.
  for (const Weather& weather : {kDay, kNight, kSunset, kRain}) Prefs::Delete(weather.key);
  Prefs::SetString(chosen.key, chosen.marker);
  std::invoke(chosen.apply, *weatherController::Instance);
  LogEvent(chosen.event);
}

// ChooseWeather deletes just the four weather keys, so this marker outlasts a change of weather.
void UnlockWeather() { Prefs::SetString("WeatherUnlocked", "weunlck"); }
// Those releases had every weather free, and their players keep it so.
bool DaylightWasFree() { return PlayedAnyRelease({"V1.11", "V1.10", "V1.09", "V1.06", "V1.05", "V1.04", "V1.03"}); }
// Whether a tap on day or sunset would ask for a video first.
bool DaylightWantsVideo() {
  // Asks without unlocking, unlike AskForDaylight, because OnFrame calls it every frame. The two
  // must keep to the same conditions, or the marks would not match what a tap does. A player with
  // the V1.09 marker gets false even with the enabler set and a video ready.
  return !DaylightWasFree() && Prefs::Has("RCONF_WEATHER_ENABLER") && AdNetwork::IsRewardedVideoAvailable() &&
         !Prefs::Has("WeatherUnlocked");
}

// High quality switched off is the picture the game starts with: the low level only on a device short of memory, or
// turning the switch on and off again would leave the world at half the sharpness it had before.
int QualityWithoutHigh() { return Prefs::Has("Low_Memory_2048") ? Quality::kLow : Quality::kDefault; }

}  // namespace

void MenuSettings::Describe(Schema<MenuSettings>& type) {
  // The Optional members may be absent from the scene: Settings_Selector tests qualityNote before
  // using it, and OnFrame returns early on an empty list of marks.
  type.Field("settingsPanel", &MenuSettings::settingsPanel)
      .Field("weatherUnlockPanel", &MenuSettings::weatherUnlockPanel)
      .Field("button_hiQuality_on", &MenuSettings::button_hiQuality_on)
      .Field("button_hiQuality_off", &MenuSettings::button_hiQuality_off)
      .Field("button_mph", &MenuSettings::button_mph)
      .Field("button_kmh", &MenuSettings::button_kmh)
      .Field("button_musicon", &MenuSettings::button_musicon)
      .Field("button_musicoff", &MenuSettings::button_musicoff)
      .Field("button_swipe", &MenuSettings::button_swipe)
      .Field("button_joystick", &MenuSettings::button_joystick)
      .Field("pp_ads_checked", &MenuSettings::pp_ads_checked)
      .Field("pp_ads_unchecked", &MenuSettings::pp_ads_unchecked)
      .Field("pp_anal_checked", &MenuSettings::pp_anal_checked)
      .Field("pp_anal_unchecked", &MenuSettings::pp_anal_unchecked)
      .Field("musicObject", &MenuSettings::musicObject)
      .Field("ppPanel", &MenuSettings::ppPanel)
      .Optional("GDPR_Panel", &MenuSettings::GDPR_Panel)
      .Field("button_daytime", &MenuSettings::button_daytime)
      .Field("button_sunsettime", &MenuSettings::button_sunsettime)
      .Optional("daylightVideoMarks", &MenuSettings::daylightVideoMarks)
      .Optional("qualityNote", &MenuSettings::qualityNote)
      .Optional("qualityNoteWithoutChoice", &MenuSettings::qualityNoteWithoutChoice)
      .Operation("SettingsMenu", &MenuSettings::SettingsMenu)
      .Operation("Settings_Selector", &MenuSettings::Settings_Selector)
      .Operation("Quality_Hi", &MenuSettings::Quality_Hi)
      .Operation("Quality_Low", &MenuSettings::Quality_Low)
      .Operation("Kmh_unit", &MenuSettings::Kmh_unit)
      .Operation("Mph_unit", &MenuSettings::Mph_unit)
      .Operation("Music_On", &MenuSettings::Music_On)
      .Operation("Music_Off", &MenuSettings::Music_Off)
      .Operation("SetSwipeController", &MenuSettings::SetSwipeController)
      .Operation("SetJoystickController", &MenuSettings::SetJoystickController)
      .Operation("Open_PP_Panel", &MenuSettings::Open_PP_Panel)
      .Operation("Exit_PP_Panel", &MenuSettings::Exit_PP_Panel)
      .Operation("Open_PP_tarvex", &MenuSettings::Open_PP_tarvex)
      .Operation("PP_GDPR", &MenuSettings::PP_GDPR)
      .Operation("PP_GDPR_ADS", &MenuSettings::PP_GDPR_ADS)
      .Operation("PP_GDPR_ADS_ANALYTICS", &MenuSettings::PP_GDPR_ADS_ANALYTICS)
      .Operation("Accept_GDPR", &MenuSettings::Accept_GDPR)
      .Operation("PP_Ads_Enable", &MenuSettings::PP_Ads_Enable)
      .Operation("PP_Ads_Disable", &MenuSettings::PP_Ads_Disable)
      .Operation("PP_Anal_Enable", &MenuSettings::PP_Anal_Enable)
      .Operation("PP_Anal_Disable", &MenuSettings::PP_Anal_Disable)
      .Operation("Weather_Day_Button", &MenuSettings::Weather_Day_Button)
      .Operation("Weather_Sunset_Button", &MenuSettings::Weather_Sunset_Button)
      .Operation("Weather_Night_Button", &MenuSettings::Weather_Night_Button)
      .Operation("Weather_Rain_Button", &MenuSettings::Weather_Rain_Button)
      .Operation("Exit_WeatherUnlock_Panel", &MenuSettings::Exit_WeatherUnlock_Panel);
}

void MenuSettings::CheckSettingsGarage() {
  // With neither key saved no level is set and the quality stays as it was. Low_Quality does not
  // always mean the low level; QualityWithoutHigh decides that.
  if (Prefs::Has("Hi_Quality")) {
    Quality::SetLevel(Quality::kHigh);
  } else if (Prefs::Has("Low_Quality")) {
    Quality::SetLevel(QualityWithoutHigh());
  }
  ShowUnit();
  // The scene starts with the music playing; a player who turned it off would hear it again at every start.
  ShowMusic(!Prefs::Has("MusicOff"));
}

void MenuSettings::SettingsMenu() {
  Menu().sounds->AudioMap_Popup();
  settingsPanel->Show();
  Menu().launch->startPanelContent->Hide();
  // The return button is told of each change of panel; Exit_PP_Panel makes this same call when it
  // brings the settings back.
  returnButton::Instance->ImInSettings();
  LogEvent("panel_settings");
}

void MenuSettings::Settings_Selector() {
  // Those releases asked once for everything.
  if (PlayedAnyRelease({"V1.06", "V1.05", "V1.04", "V1.03", "V1.0"}) && !Prefs::Has("NeverAgain_GDPR_OldUser")) {
    // Must run before ShowConsent reads these keys. The marker makes it happen once; without it, a
    // refusal made later would be turned back to 1 at the next call.
    Prefs::SetInt(kPersonalAds, 1);
    Prefs::SetInt(kAnalytics, 1);
    Prefs::SetString("NeverAgain_GDPR_OldUser", "nagdou");
  }
  ShowQuality();
  // Must follow ShowQuality, which would show the button again. With Hi_Quality saved the other
  // button is the active one, and it stays.
  if (Prefs::Has("Low_Memory_2048")) button_hiQuality_off->Hide();
  // ShowQuality leaves one of the pair active, so both can be off only through the hide above.
  if (qualityNote && !button_hiQuality_on->activeSelf() && !button_hiQuality_off->activeSelf()) {
    qualityNote->SetText(qualityNoteWithoutChoice);
  }
  ShowUnit();
  ShowAiming();
  ShowConsent();
}

void MenuSettings::ShowQuality() { ShowEither(Prefs::Has("Hi_Quality"), *button_hiQuality_on, *button_hiQuality_off); }

// No MPH key means kilometres, so a fresh save shows them without KMH ever being written.
void MenuSettings::ShowUnit() { ShowEither(Prefs::Has("MPH"), *button_mph, *button_kmh); }

void MenuSettings::ShowAiming() {
  ShowEither(HubControls::SavedAimingMode() == HubControls::kSwipeAiming, *button_swipe, *button_joystick);
}

void MenuSettings::ShowConsent() {
  // Anything but a stored 1 shows as unchecked.
  ShowEither(Prefs::GetInt(kPersonalAds) == 1, *pp_ads_checked, *pp_ads_unchecked);
  ShowEither(Prefs::GetInt(kAnalytics) == 1, *pp_anal_checked, *pp_anal_unchecked);
}

void MenuSettings::ChooseQuality(bool high) {
  SaveEither(high, {"Hi_Quality", "hiq"}, {"Low_Quality", "loq"});
  // Takes effect at once. Switching off goes through QualityWithoutHigh, as CheckSettingsGarage
  // does, so the same choice gives the same level now and when it is next applied.
  Quality::SetLevel(high ? Quality::kHigh : QualityWithoutHigh());
  ShowQuality();
  Menu().sounds->AudioMap_ButtonClick();
}

void MenuSettings::ChooseMiles(bool miles) {
  SaveEither(miles, {"MPH", "mp"}, {"KMH", "km"});
  ShowUnit();
  Menu().sounds->AudioMap_ButtonClick();
}

void MenuSettings::ChooseMusic(bool on) {
  SaveEither(on, {"MusicOn", "muson"}, {"MusicOff", "musoff"});
  ShowMusic(on);
  Menu().sounds->AudioMap_ButtonClick();
}

// Switches the music object along with the buttons, and takes the state from the caller instead of
// the save. That lets CheckSettingsGarage treat a save without MusicOff as music on.
void MenuSettings::ShowMusic(bool on) {
  ShowEither(on, *button_musicon, *button_musicoff);
  musicObject->SetActive(on);
}

void MenuSettings::ChooseSwipe(bool swipe) {
  PrefArrays::SetBool("JoystickSettingActive", !swipe);
  PrefArrays::SetBool("SwipeSettingActive", true);
  // Both numbers are 1 for swipe and 0 for joystick, whatever the first name suggests. They are
  // written before ShowAiming, which asks HubControls for the saved mode.
  Prefs::SetInt("JoystickMode", swipe);
  Prefs::SetInt("JumpMode", swipe);
  ShowAiming();
  Menu().sounds->AudioMap_ButtonClick();
}

void MenuSettings::Open_PP_Panel() {
  Menu().sounds->AudioMap_Popup();
  ppPanel->Show();
  // As under the credits, the settings step aside, or their close would show beside this one.
  settingsPanel->Hide();
  returnButton::Instance->ImInPP();
}

// Reverses Open_PP_Panel: the settings come back and the return button is told so, while the start
// panel's content stays hidden as SettingsMenu left it.
void MenuSettings::Exit_PP_Panel() {
  Menu().sounds->AudioMap_ButtonClick();
  ppPanel->Hide();
  settingsPanel->Show();
  returnButton::Instance->ImInSettings();
}

// Opens the same page as PP_GDPR, but leaves a marker in the save where that one logs an event.
void MenuSettings::Open_PP_tarvex() {
  Links::Open(Settings::Text("links.privacyPolicy"));
  Prefs::SetString("PP", "ppp");
}

void MenuSettings::PP_GDPR() {
  Links::Open(Settings::Text("links.privacyPolicy"));
  LogEvent("gdpr_privacypolicy");
}

void MenuSettings::PP_GDPR_ADS() {
  Links::Open(Settings::Text("links.adsPrivacyPolicy"));
  LogEvent("gdpr_privacypolicy_ads");
}

void MenuSettings::PP_GDPR_ADS_ANALYTICS() {
  Links::Open(Settings::Text("links.analyticsPrivacyPolicy"));
  LogEvent("gdpr_privacypolicy_analytics");
}

void MenuSettings::Open_GDPR_Panel() {
  // The panel is an optional field, so a scene without it simply shows nothing.
  if (GDPR_Panel) GDPR_Panel->Show();
}

void MenuSettings::Accept_GDPR() {
  GDPR_Panel->Hide();
  Prefs::SetString("GDPR_Accept", "gacc");
  // Written before AllowPersonalAds, whose ShowConsent redraws the analytics pair as well as its
  // own.
  Prefs::SetInt(kAnalytics, 1);
  AllowPersonalAds(true);
}

void MenuSettings::AllowPersonalAds(bool allowed) {
  Prefs::SetInt(kPersonalAds, allowed);
  ShowConsent();
  AdNetwork::SetConsent(allowed);
  // The flag is the reverse of the consent: allowed true sends "false", and a refusal sends
  // "true".
  AdNetwork::SetMetadata("do_not_sell", allowed ? "false" : "true");
}

// One switch governs three services: analytics, crash reports and the registration of push tokens.
// The key is saved first because ShowConsent draws from it.
void MenuSettings::AllowAnalytics(bool allowed) {
  Prefs::SetInt(kAnalytics, allowed);
  ShowConsent();
  Analytics::SetCollectionEnabled(allowed);
  CrashReports::SetCollectionEnabled(allowed);
  PushMessages::SetTokenRegistrationEnabled(allowed);
}

// Each of these four logs on the side of the switch where consent holds, and clicks as the other switches do.
void MenuSettings::PP_Ads_Enable() {
  Menu().sounds->AudioMap_ButtonClick();
  AllowPersonalAds(true);
  LogEvent("gdpr_ads_enabled");
}

void MenuSettings::PP_Ads_Disable() {
  Menu().sounds->AudioMap_ButtonClick();
  LogEvent("gdpr_ads_disabled");
  AllowPersonalAds(false);
}

void MenuSettings::PP_Anal_Enable() {
  Menu().sounds->AudioMap_ButtonClick();
  AllowAnalytics(true);
  LogEvent("gdpr_analytics_enabled");
}

void MenuSettings::PP_Anal_Disable() {
  Menu().sounds->AudioMap_ButtonClick();
  LogEvent("gdpr_analytics_disabled");
  AllowAnalytics(false);
}

// Only ever hides. Once City_Unlocked is saved the two buttons are left as they are, not shown
// again.
void MenuSettings::Check_Daytime_Buttons() {
  if (Prefs::Has("City_Unlocked")) return;
  button_daytime->Hide();
  button_sunsettime->Hide();
}

bool MenuSettings::AskForDaylight() {
  // An early player passes here without WeatherUnlocked being written. For others, a missing
  // enabler or video writes that key, so the next test succeeds at once. With both present and no
  // key, the panel opens and the answer is false.
  if (DaylightWasFree()) return true;
  // With no video to offer, it is given for good.
  if (!Prefs::Has("RCONF_WEATHER_ENABLER") || !AdNetwork::IsRewardedVideoAvailable()) UnlockWeather();
  if (Prefs::Has("WeatherUnlocked")) return true;
  Open_WeatherUnlock_Panel();
  return false;
}

// A video can come and go at any moment, and the unlock arrives from the video's end.
void MenuSettings::OnFrame() {
  // Without marks to set, the ad network is not asked on every frame.
  if (daylightVideoMarks.empty()) return;
  const bool wanted = DaylightWantsVideo();
  for (const Ref<Object>& mark : daylightVideoMarks) mark->SetActive(wanted);
}

// On false the present weather and its saved key stay untouched.
void MenuSettings::Weather_Day_Button() {
  if (AskForDaylight()) Weather_Day_Settings();
}

void MenuSettings::Weather_Sunset_Button() {
  if (AskForDaylight()) Weather_Sunset_Settings();
}

// These two apply their weather without the daylight question; night and rain have none to ask.
void MenuSettings::Weather_Day_Settings() { ChooseWeather(kDay); }
void MenuSettings::Weather_Sunset_Settings() { ChooseWeather(kSunset); }
void MenuSettings::Weather_Night_Button() { ChooseWeather(kNight); }
void MenuSettings::Weather_Rain_Button() { ChooseWeather(kRain); }

void MenuSettings::Open_WeatherUnlock_Panel() {
  Menu().sounds->AudioMap_Popup();
  weatherUnlockPanel->Show();
  LogEvent("panel_weatherunlock");
}

void MenuSettings::Exit_WeatherUnlock_Panel() {
  Menu().sounds->AudioMap_ButtonClick();
  weatherUnlockPanel->Hide();
  returnButton::Instance->ImInMainMenu();
}

// Saves the unlock and closes the panel, but applies no weather itself. The next press on day or
// sunset finds WeatherUnlocked and goes through.
void MenuSettings::RV_Completed_WeatherUnlock() {
  UnlockWeather();
  Exit_WeatherUnlock_Panel();
}

}  // namespace rb
