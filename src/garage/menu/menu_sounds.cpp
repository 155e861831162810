/*
 * Plays the menu's clips on one shared source, either as one-shots or as the source's own clip.
 * The rattle, random thunder and distant voices use the second way, so they share a single place,
 * and the voices give way when the source is busy.
 */
#include "garage/menu/menu_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kFirstVoice = 3;    // seconds
constexpr float kVoicePeriod = 22;  // seconds

}  // namespace

void MenuSounds::Describe(Schema<MenuSounds>& type) {
  type.Field("source", &MenuSounds::source)
      .Field("sound_popup", &MenuSounds::sound_popup)
      .Field("sound_button_click", &MenuSounds::sound_button_click)
      .Field("sound_unlock", &MenuSounds::sound_unlock)
      .Field("sound_error", &MenuSounds::sound_error)
      .Field("sound_pickup_money", &MenuSounds::sound_pickup_money)
      .Field("sound_thunder", &MenuSounds::sound_thunder)
      .Field("sound_reward_rattle", &MenuSounds::sound_reward_rattle)
      .Field("sound_reward_unlocked", &MenuSounds::sound_reward_unlocked)
      .Field("sound_thunders", &MenuSounds::sound_thunders)
      .Field("metro_voices", &MenuSounds::metro_voices)
      .Operation("AudioMap_Popup", &MenuSounds::AudioMap_Popup)
      .Operation("AudioMap_ButtonClick", &MenuSounds::AudioMap_ButtonClick)
      .Operation("AudioMap_Error", &MenuSounds::AudioMap_Error)
      .Operation("Audio_Pickup_Money", &MenuSounds::Audio_Pickup_Money)
      .Operation("Audio_Thunder", &MenuSounds::Audio_Thunder);
}

void MenuSounds::PlayOneShot(const Clip& clip) { source->PlayOneShot(clip); }

void MenuSounds::Audio_Reward_Rattle_Play() { source->PlayClip(sound_reward_rattle); }

// Stops the source itself, not just the rattle, so a thunder or voice begun with PlayClip ends
// too.
void MenuSounds::Audio_Reward_Rattle_Stop() { source->Stop(); }

void MenuSounds::Audio_Random_Thunder() { source->PlayClip(Random().Pick(sound_thunders)); }

void MenuSounds::StartVoices() {
  // With these values the turns come at about 3, 25 and 47 seconds.
  CallEvery("Audio_Random_Voices", kFirstVoice, kVoicePeriod, &MenuSounds::Audio_Random_Voices);
}

void MenuSounds::Audio_Random_Voices() {
  // A turn that finds the source busy is dropped, not delayed; the next chance is a full period
  // later.
  if (!source->isPlaying()) source->PlayClip(Random().Pick(metro_voices));
}

}  // namespace rb
