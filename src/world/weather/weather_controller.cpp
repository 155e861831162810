/*
 * Switches the sun, air, rain and thunder between four weathers, and swaps the outdoor light for
 * an indoor one and back. OnStart picks a weather from the saved keys and calls one of the W_
 * methods, which go through Apply for the shared look and then add what the current scene needs.
 * The Set_Light_ methods change the air and, except for the house, the lamps, and consult the
 * saved Weather_Rain key before they stop or resume the rain. Thunder is a repeating call known by
 * name, and each clap runs Flash, which plays with the intensity that Apply has set.
 */
#include "world/weather/weather_controller.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "vehicles/demolition/desert_sounds.h"
#include "vehicles/demolition/manager.h"

namespace rb {
namespace {

// A row of config/weather.json.
struct Look {
  static void Describe(Schema<Look>& type) {
    type.Field("atmosphere", &Look::atmosphere)
        .Field("sun", &Look::sun)
        .Field("intensity", &Look::intensity)
        .Field("rotation", &Look::rotation);
  }

  Atmosphere atmosphere;
  Color sun;
  float intensity = 1;
  Vec3 rotation{0};
};

// One step of a lightning flash: the sun holds this intensity for this many seconds.
struct Stroke {
  float intensity;
  float seconds;
};

// Apply uses the enum value as the index, so kSunset, which is 2, reads the "sunset" row. A
// weather added or moved in the enum needs the same change here, or it gets the look of another.
constexpr std::array kLookNames{"day", "night", "sunset", "rain"};  // in the order of Weather
constexpr float kRainSun = 0.1f;
// Three bright strokes parted by two dim gaps, 0.1 + 0.15 + 0.1 + 0.05 + 0.1 = 0.5 seconds in all.
// The last stroke is bright, so Flash has to dim the sun again itself.
constexpr Stroke kLightning[] = {{4, 0.1f}, {kRainSun, 0.15f}, {10, 0.1f}, {kRainSun, 0.05f}, {10, 0.1f}};
// Counted from the moment the rain is set: the city and the desert thunder at 2, 32 and 62
// seconds, the menu at 2, 22 and 42.
constexpr float kFirstThunder = 2;  // seconds
constexpr float kThunderPeriod = 30;
constexpr float kMenuThunderPeriod = 20;
constexpr float kFlashSeconds = 0.2f;
constexpr float kIndoorSunYaw = -144.8f;
constexpr Vec3 kMenuDayFlare{23, 223.8f, 0};
constexpr Vec3 kMenuSunsetFlare{15.4f, 156.94f, 0};

bool InCity() { return Scenes::activeName() == "A_MainMap"; }
bool InDesert() { return Scenes::activeName() == "Desert"; }
// A scene that is neither the city nor the desert counts as the menu, so a new scene would go
// through DressMenu and need the objects it touches.
bool InMenu() { return !InCity() && !InDesert(); }

}  // namespace

const weatherController::Air weatherController::kRoomAir{
    {0.4245f, 0.4245f, 0.4245f, 1}, {0.198f, 0.198f, 0.198f, 1}, 0.019f};
const weatherController::Air weatherController::kSewerAir{{0.3f, 0.188f, 0.3f, 1}, {0.31f, 0.31f, 0.31f, 1}, 0.03f};

// Optional entries still have to be bound in the scenes whose branches use them: W_Sunset reaches
// for lensFlare_map outside the menu, DressMenu for the menu's buttons and sounds, and the
// Set_Light_ methods for the city's camera.
void weatherController::Describe(Schema<weatherController>& type) {
  using Self = weatherController;
  type.Field("sunObj", &Self::sunObj)
      .Field("dirLight", &Self::dirLight)
      .Field("rain", &Self::rain)
      .Field("rainSound", &Self::rainSound)
      .Optional("lensFlare_map", &Self::lensFlare_map);
  type.Optional("dirLightDefault", &Self::dirLightDefault)
      .Optional("dirLightMetro", &Self::dirLightMetro)
      .Optional("_mainCam", &Self::_mainCam)
      .Optional("sound_zones", &Self::sound_zones)
      .Optional("asor_grasshoper1", &Self::asor_grasshoper1)
      .Optional("asor_grasshoper2", &Self::asor_grasshoper2)
      .Optional("park_sound", &Self::park_sound)
      .Optional("day_off_particles", &Self::day_off_particles);
  type.Optional("base_lensflare", &Self::base_lensflare)
      .Optional("day_flare", &Self::day_flare)
      .Optional("sunset_flare", &Self::sunset_flare)
      .Optional("dustRain", &Self::dustRain)
      .Optional("nightSound", &Self::nightSound)
      .Optional("daysunsetSound", &Self::daysunsetSound)
      .Optional("night_glows", &Self::night_glows)
      .Optional("night_campfire", &Self::night_campfire)
      .Optional("b_day", &Self::b_day)
      .Optional("b_sunset", &Self::b_sunset)
      .Optional("b_night", &Self::b_night)
      .Optional("b_rain", &Self::b_rain)
      .Optional("day_enabled", &Self::day_enabled)
      .Optional("day_disabled", &Self::day_disabled)
      .Optional("sunset_enabled", &Self::sunset_enabled)
      .Optional("sunset_disabled", &Self::sunset_disabled)
      .Optional("night_enabled", &Self::night_enabled)
      .Optional("night_disabled", &Self::night_disabled)
      .Optional("rain_enabled", &Self::rain_enabled)
      .Optional("rain_disabled", &Self::rain_disabled);
  type.Operation("W_Day", &Self::W_Day)
      .Operation("W_Night", &Self::W_Night)
      .Operation("W_Sunset", &Self::W_Sunset)
      .Operation("W_Rain", &Self::W_Rain);
}

void weatherController::OnCreate() { Instance = this; }

void weatherController::OnStart() {
  // The first key found wins, so a save that holds both Weather_Day and Weather_Rain starts with
  // the day. With none, night is applied and saved, and the next start finds its key.
  if (Prefs::Has("Weather_Day")) {
    W_Day();
  } else if (Prefs::Has("Weather_Night")) {
    W_Night();
  } else if (Prefs::Has("Weather_Sunset")) {
    W_Sunset();
  } else if (Prefs::Has("Weather_Rain")) {
    W_Rain();
  } else {
    W_Night();
    Prefs::SetString("Weather_Night", "wn");
  }
  // Taken after the weather has been applied, because Set_Light_Default brings this air back when
  // the player leaves an interior. Taken earlier, it would hold the air from before the weather
  // was set.
  const Atmosphere& air = Atmosphere::Get();
  outdoors = {air.ambientColor, air.fogColor, air.fogDensity};
}

void weatherController::W_Day() {
  Apply(Weather::kDay);
  if (InCity()) DressCityForDaylight();
}

void weatherController::W_Night() { Apply(Weather::kNight); }

void weatherController::W_Sunset() {
  Apply(Weather::kSunset);
  if (!InMenu()) lensFlare_map->SetEnabled(true);
  if (InCity()) DressCityForDaylight();
}

void weatherController::W_Rain() {
  Apply(Weather::kRain);
  // In the menu DressMenu has already done this; the city and the desert rely on this call.
  SetRaining(true);
  if (InCity()) {
    sound_zones->Hide();
    RepeatCityThunder();
  } else if (InDesert()) {
    RepeatThunder("ThunderDesert", kThunderPeriod, &weatherController::ThunderDesert);
  } else {
    RepeatThunder("ThunderGarage", kMenuThunderPeriod, &weatherController::ThunderGarage);
  }
}

void weatherController::Apply(Weather weather) {
  // A flash under way would leave the new sun as dim as the rain's.
  StopSequences();
  // Both flags are false in the city, and they are never true together.
  const Json scene = Json::MakeObject({{"menu", InMenu()}, {"desert", InDesert()}});
  const auto look = FromJson<Look>(Assets::ReadData("config/weather", scene)[kLookNames[static_cast<int>(weather)]]);
  sunObj->Show();
  Atmosphere::Get() = look.atmosphere;
  dirLight->color = look.sun;
  dirLight->intensity = look.intensity;
  dirLight->object().SetLocalRotation(Euler(look.rotation));
  // Runs while W_Rain is still in Apply, so the menu's thunder is cancelled or left alone here
  // before W_Rain starts it anew.
  if (InMenu()) DressMenu(weather);
}

void weatherController::DressMenu(Weather weather) {
  const bool day = weather == Weather::kDay, night = weather == Weather::kNight;
  const bool sunset = weather == Weather::kSunset, raining = weather == Weather::kRain;

  Object& lensFlare = base_lensflare->object();
  lensFlare.SetActive(day || sunset);
  // Night and rain also get the sunset's angle and look, which does not show because the flare's
  // object has just been switched off.
  lensFlare.SetLocalRotation(Euler(day ? kMenuDayFlare : kMenuSunsetFlare));
  base_lensflare->look = day ? day_flare : sunset_flare;
  daysunsetSound->SetActive(day || sunset);
  for (Object* nightly : {nightSound, night_glows, night_campfire}) nightly->SetActive(night);
  dustRain->SetActive(raining);
  SetRaining(raining);
  // Ends the claps of a rain chosen earlier. For rain itself this is left to RepeatThunder, which
  // cancels before it starts.
  if (!raining) CancelCalls("ThunderGarage");

  b_day->SetSprite(day ? day_enabled : day_disabled);
  b_sunset->SetSprite(sunset ? sunset_enabled : sunset_disabled);
  b_night->SetSprite(night ? night_enabled : night_disabled);
  b_rain->SetSprite(raining ? rain_enabled : rain_disabled);
}

// Shared by day and sunset in the city. It reads mapManager::Instance, which must be set by the
// time OnStart applies the weather.
void weatherController::DressCityForDaylight() {
  for (const Ref<Object>& particles : day_off_particles) particles->Hide();
  const mapManager& hub = *mapManager::Instance;
  // The dialog comes once per save. Before the tutorial is passed, or in multiplayer, the key
  // stays unwritten, so a later daylight can still bring the dialog up.
  if (!Prefs::Has("Daytime_Firsttime") && Prefs::Has("Tutorial_Passed") && !hub.isMultiplayerGamplay) {
    Prefs::SetString("Daytime_Firsttime", "daytimefirstime");
    hub.dialogs->Dialog_Daytime();
  }
  for (const Ref<AudioSource>& grasshopper : {asor_grasshoper1, asor_grasshoper2}) grasshopper->PlayClip(park_sound);
}

void weatherController::SetRaining(bool raining) {
  rain->SetActive(raining);
  rainSound->SetActive(raining);
}

void weatherController::RepeatCityThunder() { RepeatThunder("Thunder", kThunderPeriod, &weatherController::Thunder); }

// The name is the handle for cancelling: GoIndoors ends "Thunder" and DressMenu ends
// "ThunderGarage", so the names passed in must match theirs.
void weatherController::RepeatThunder(std::string_view name, float period, void (weatherController::*thunder)()) {
  // One storm, however often the rain is set again: by the reset after a death, or the menu's rain button.
  CancelCalls(name);
  CallEvery(name, kFirstThunder, period, thunder);
}

// This clap and the two below differ in whose sounds they play. Each reads the singleton of its
// own scene, which is why W_Rain chooses among them by scene.
void weatherController::Thunder() {
  mapManager::Instance->sounds->Audio_Random_Thunder();
  Run(Flash());
}

void weatherController::ThunderGarage() {
  garage::Instance->sounds->Audio_Random_Thunder();
  Run(Flash());
}

void weatherController::ThunderDesert() {
  Manager::Instance->sounds->Audio_Random_Thunder();
  Run(Flash());
}

// Waits between strokes without blocking the game. StopSequences in Apply can end it at any of
// these waits, leaving the intensity of the stroke it had reached until Apply writes the new one.
Sequence weatherController::Flash() {
  for (const Stroke& stroke : kLightning) {
    dirLight->intensity = stroke.intensity;
    co_await Seconds(stroke.seconds);
  }
  dirLight->intensity = kRainSun;
}

void weatherController::Set_Light_Subway() {
  UseIndoorSun(90, 1);
  GoIndoors(kRoomAir);
}

void weatherController::Set_Light_Church() {
  UseIndoorSun(30, 1);
  GoIndoors(kRoomAir);
}

void weatherController::Set_Light_Sewer() {
  UseIndoorSun(90, 0.25f);
  GoIndoors(kSewerAir);
}

// Keeps the lamps as they are and changes just the air, the camera's background and the rain.
void weatherController::Set_Light_House() { GoIndoors(kRoomAir); }

// Swaps the outdoor lamp for the indoor one, so the two do not shine together. Set_Light_Default
// swaps them back.
void weatherController::UseIndoorSun(float pitch, float intensity) {
  dirLightDefault->Hide();
  dirLightMetro->object().Show();
  dirLightMetro->object().SetLocalRotation(Euler(pitch, kIndoorSunYaw, 0));
  dirLightMetro->intensity = intensity;
}

void weatherController::GoIndoors(const Air& air) {
  SetAir(air);
  _mainCam->clear = Camera::Clear::kColor;
  // The saved key stands for the current weather here. In dry weather there is no rain or thunder
  // to stop, and Set_Light_Default makes the same test before it starts them again.
  if (!Prefs::Has("Weather_Rain")) return;
  SetRaining(false);
  CancelCalls("Thunder");
}

// Undoes any of the interiors. After the house the lamp swap changes nothing, since that one never
// touched the lamps.
void weatherController::Set_Light_Default() {
  dirLightMetro->object().Hide();
  dirLightDefault->Show();
  SetAir(outdoors);
  _mainCam->clear = Camera::Clear::kSky;
  if (!Prefs::Has("Weather_Rain")) return;
  SetRaining(true);
  // The storm starts over, so the first clap comes 2 seconds after stepping out, wherever the
  // 30-second period stood on the way in.
  RepeatCityThunder();
}

// Writes three fields and leaves the rest of the atmosphere as the weather's look set it, so going
// in and out need not read the look again.
void weatherController::SetAir(const Air& air) {
  Atmosphere& atmosphere = Atmosphere::Get();
  atmosphere.ambientColor = air.ambient;
  atmosphere.fogColor = air.fog;
  atmosphere.fogDensity = air.fogDensity;
}

void lightFlash::Describe(Schema<lightFlash>& type) { type.Operation("PlayLightEffect", &lightFlash::PlayLightEffect); }

// Needs a Light on its own object. The light stays on for 0.2 seconds and is then switched off,
// whatever its state was before.
Sequence lightFlash::Flash() {
  const Ref<Light> light = Get<Light>();
  light->SetEnabled(true);
  co_await Seconds(kFlashSeconds);
  light->SetEnabled(false);
}

}  // namespace rb
