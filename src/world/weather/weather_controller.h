#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/flare.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace rb {

class AudioSource;
class Image;
class Light;

// The sky, light, fog and sounds of the four weathers, and the light indoors. Each scene binds only what it has.
class weatherController : public Component {
 public:
  static void Describe(Schema<weatherController>& type);
  static inline Ref<weatherController> Instance;

  void W_Day();
  void W_Night();
  void W_Sunset();
  void W_Rain();

  void Set_Light_Subway();
  void Set_Light_Church();
  void Set_Light_Sewer();
  void Set_Light_House();
  // The outdoor light of the current weather.
  void Set_Light_Default();

  // One flash, with its clap, in the city, the menu and the desert.
  void Thunder();
  void ThunderGarage();
  void ThunderDesert();

 private:
  enum class Weather { kDay, kNight, kSunset, kRain };
  // What an interior changes of the weather.
  struct Air {
    Color ambient, fog;
    float fogDensity = 0;
  };
  static const Air kRoomAir, kSewerAir;

  void OnCreate() override;
  void OnStart() override;

  void Apply(Weather weather);
  void DressMenu(Weather weather);
  void DressCityForDaylight();
  void SetRaining(bool raining);
  void RepeatCityThunder();
  void RepeatThunder(std::string_view name, float period, void (weatherController::*thunder)());
  void UseIndoorSun(float pitch, float intensity);
  void GoIndoors(const Air& air);
  static void SetAir(const Air& air);
  Sequence Flash();

  Ref<Object> sunObj;
  Ref<Light> dirLight;
  Ref<Object> rain, rainSound;
  Ref<Flare> lensFlare_map;

  // The city's.
  Ref<Object> dirLightDefault;
  Ref<Light> dirLightMetro;
  Ref<Camera> _mainCam;
  Ref<Object> sound_zones;
  Ref<AudioSource> asor_grasshoper1, asor_grasshoper2;
  Asset<AudioClip> park_sound;
  std::vector<Ref<Object>> day_off_particles;

  // The menu's.
  Ref<Flare> base_lensflare;
  Flare::Look day_flare, sunset_flare;
  Ref<Object> dustRain, nightSound, daysunsetSound, night_glows, night_campfire;
  Ref<Image> b_day, b_sunset, b_night, b_rain;
  Sprite day_enabled, day_disabled, sunset_enabled, sunset_disabled;
  Sprite night_enabled, night_disabled, rain_enabled, rain_disabled;

  Air outdoors;
};

// Flashes the light beside it each time its object is shown.
class lightFlash : public Component {
 public:
  static void Describe(Schema<lightFlash>& type);

  void PlayLightEffect() { Run(Flash()); }

 private:
  void OnEnable() override { PlayLightEffect(); }
  Sequence Flash();
};

}  // namespace rb
