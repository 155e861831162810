#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// The menu's sounds, all played on the hub's own source.
class MenuSounds : public Component {
 public:
  static void Describe(Schema<MenuSounds>& type);

  void AudioMap_Popup() { PlayOneShot(sound_popup); }
  void AudioMap_ButtonClick() { PlayOneShot(sound_button_click); }
  void AudioMap_Unlock() { PlayOneShot(sound_unlock); }
  void AudioMap_Error() { PlayOneShot(sound_error); }
  void Audio_Pickup_Money() { PlayOneShot(sound_pickup_money); }
  void Audio_Thunder() { PlayOneShot(sound_thunder); }
  void Audio_Reward_Unlocked() { PlayOneShot(sound_reward_unlocked); }
  void Audio_Reward_Rattle_Play();
  void Audio_Reward_Rattle_Stop();
  void Audio_Random_Thunder();

  // From now on somebody far off is heard now and then.
  void StartVoices();

 private:
  using Clip = Asset<AudioClip>;

  void PlayOneShot(const Clip& clip);
  void Audio_Random_Voices();

  Ref<AudioSource> source;
  Clip sound_popup, sound_button_click, sound_unlock, sound_error, sound_pickup_money, sound_thunder;
  Clip sound_reward_rattle, sound_reward_unlocked;
  std::vector<Clip> sound_thunders, metro_voices;
};

}  // namespace rb
