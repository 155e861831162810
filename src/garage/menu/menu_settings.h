#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class Text;

// The settings, the consent panel and the choice of weather.
class MenuSettings : public Component {
 public:
  static void Describe(Schema<MenuSettings>& type);

  // Applies what was saved.
  void CheckSettingsGarage();
  void SettingsMenu();
  // Sets every switch of the panel from the save.
  void Settings_Selector();

  void Quality_Hi() { ChooseQuality(true); }
  void Quality_Low() { ChooseQuality(false); }
  void Kmh_unit() { ChooseMiles(false); }
  void Mph_unit() { ChooseMiles(true); }
  void Music_On() { ChooseMusic(true); }
  void Music_Off() { ChooseMusic(false); }
  void SetSwipeController() { ChooseSwipe(true); }
  void SetJoystickController() { ChooseSwipe(false); }

  void Open_PP_Panel();
  void Exit_PP_Panel();
  void Open_PP_tarvex();
  void PP_GDPR();
  void PP_GDPR_ADS();
  void PP_GDPR_ADS_ANALYTICS();

  // The services are told at the moment of each choice, and remember it themselves.
  void Open_GDPR_Panel();
  void Accept_GDPR();
  void PP_Ads_Enable();
  void PP_Ads_Disable();
  void PP_Anal_Enable();
  void PP_Anal_Disable();

  // Day and sunset come after a first visit to the city, and may cost a video.
  void Check_Daytime_Buttons();
  void Weather_Day_Button();
  void Weather_Sunset_Button();
  void Weather_Day_Settings();
  void Weather_Sunset_Settings();
  void Weather_Night_Button();
  void Weather_Rain_Button();
  void Exit_WeatherUnlock_Panel();
  void RV_Completed_WeatherUnlock();

  Ref<Object> settingsPanel;
  Ref<Object> weatherUnlockPanel;

 private:
  void ChooseQuality(bool high);
  void ChooseMiles(bool miles);
  void ChooseMusic(bool on);
  void ChooseSwipe(bool swipe);
  void AllowPersonalAds(bool allowed);
  void AllowAnalytics(bool allowed);
  void ShowQuality();
  void ShowUnit();
  void ShowMusic(bool on);
  void ShowAiming();
  void ShowConsent();
  // True when the daylight weathers can be had now; otherwise it offers the video.
  bool AskForDaylight();
  void OnFrame() override;
  void Open_WeatherUnlock_Panel();

  // Of each pair one is shown: the present state, which a press turns over.
  Ref<Object> button_hiQuality_on, button_hiQuality_off;
  Ref<Object> button_mph, button_kmh;
  Ref<Object> button_musicon, button_musicoff;
  Ref<Object> button_swipe, button_joystick;
  Ref<Object> pp_ads_checked, pp_ads_unchecked;
  Ref<Object> pp_anal_checked, pp_anal_unchecked;

  Ref<Object> musicObject, ppPanel, GDPR_Panel;
  Ref<Object> button_daytime, button_sunsettime;
  // On those two buttons while they would ask for a video, as every video offer says so before it is tapped.
  std::vector<Ref<Object>> daylightVideoMarks;
  // The quality row's line, which says why it has no button on a device short of memory.
  Ref<Text> qualityNote;
  std::string qualityNoteWithoutChoice;
};

}  // namespace rb
