/*
 * Gives the rest of the game one method for each city sound, so callers need no clip keys or audio
 * sources. Most bodies are a single call of Play with a key into clips; the six without a body
 * here need a check, a random pick or another source. The scene supplies the sources, the table
 * and the lists, which must be in place before a sound is asked for.
 */
#pragma once

#include <map>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

// Names are enough here, as the class holds these through Asset and Ref; the calls on the source
// are in the .cpp.
class AudioClip;
class AudioSource;

// The city's interface and story sounds, all played on the hub's own source.
class HubSounds : public Component {
 public:
  static void Describe(Schema<HubSounds>& type);

  // The key is a plain string that the compiler cannot check: a misspelt one shows up when the
  // sound is first asked for, as a failure in Play.
  void AudioMap_ButtonClick() { Play("sound_button_click"); }
  void AudioMap_Popup() { Play("sound_popup"); }
  void AudioMap_Error() { Play("sound_error"); }
  void AudioMap_Error01() { Play("sound_error01"); }
  void AudioMap_Warning() { Play("sound_warning"); }
  void AudioMap_Notification();
  void AudioMap_PulsingButton() { Play("sound_pulsingbutton"); }
  void AudioMap_Quest_Done() { Play("sound_quest_done"); }
  void AudioMap_Quest_Discover() { Play("sound_quest_discover"); }
  void AudioMap_Unlock() { Play("sound_unlock"); }
  void AudioMap_Plop() { Play("sound_plopMap"); }
  void AudioMap_Map_Piece() { Play("sound_mappiece"); }
  // Not the clip of AudioMap_Unlock, whose key is sound_unlock.
  void Audio_Unlocked() { Play("sound_happysell"); }
  void Audio_Reward_Offer() { Play("sound_reward_unlocked"); }

  // Pickups.
  void Audio_Pick_Ammo_TMPSMG() { Play("sound_ammo_TMPSMG"); }
  void Audio_Pick_Ammo_Revolver() { Play("sound_ammo_revolver"); }
  void Audio_Pick_Ammo_Shotgun() { Play("sound_ammo_shotgun"); }
  void Audio_Pick_Ammo_AssaultRifle() { Play("sound_ammo_assaultrifle"); }
  void Audio_Pick_Ammo_RPG() { Play("sound_ammo_rpg"); }
  void Audio_Pick_Ammo_Minigun() { Play("sound_ammo_minigun"); }
  void Audio_Pick_Ammo_Flamethrower() { Play("sound_ammo_flamethrower"); }
  void Audio_Pick_Ammo_Granade() { Play("sound_ammo_granade"); }
  void Audio_Pick_Ammo_Acidgun() { Play("sound_ammo_acidgun"); }
  void Audio_Pickup_Acidgun() { Play("sound_pickup_acidgun"); }
  void Audio_Pickup_Health() { Play("sound_pickup_health"); }
  void Audio_Pickup_Money() { Play("sound_pickup_money"); }
  void Audio_Key_Found() { Play("sound_keyfound"); }
  void Audio_PipeFound() { Play("sound_pipefound"); }

  // Cars and the metro.
  void Car_Locked() { Play("sound_accessdenied"); }
  void Audio_EngineOff() { Play("sound_engineoff"); }
  void Audio_RepairCar() { Play("sound_repaircar"); }
  void Audio_FuelStream() { Play("sound_fuelStream"); }
  void Audio_FuelBell() { Play("sound_fuelBell"); }
  void Audio_FuelSimpleBeep() { Play("sound_fuelSimpleBeep"); }
  void Audio_FuelEngineDead() { Play("sound_fuelEngineDead"); }
  void Audio_Subway_Horn() { Play("sound_subway_horn"); }
  void Audio_ActivateSubway() { Play("sound_activatesubway"); }

  // Places and people.
  void Audio_Door_Enter() { Play("sound_door_enter"); }
  void Audio_Door_Exit() { Play("sound_door_exit"); }
  void Audio_TolvyBunkerLocked() { Play("sound_tolvybunkerlocked"); }
  void Audio_TolvyBunkerUnlocked() { Play("sound_tolvybunkerunlocked"); }
  void Audio_HospitalDoorLocked() { Play("sound_hospitaldoorlocked"); }
  void Audio_HospitalGlassBroken() { Play("sound_glassbroken"); }
  void Audio_HospitalGlassSmallBroke() { Play("sound_glasssmallbroke"); }
  void Audio_ChildLaugh() { Play("sound_childlaugh"); }
  void Audio_WomanScream() { Play("sound_womanscream"); }
  void Audio_ManagerWelcomeTraveller() { Play("sound_managerWelcomeTraveller"); }
  void Audio_ManagerThankYou() { Play("sound_managerThankYou"); }
  void Audio_ManagerWhatCanIDoForYou() { Play("sound_managerWhatCanIDoForYou"); }
  void Audio_YeahSurvivorsFound();
  void Audio_FarmerHelp() { Play("sound_farmerHelp"); }
  void Audio_FoodClaimed() { Play("sound_food_claimed"); }
  // A single keyed clip; Audio_Random_Thunder draws from the list sound_thunders instead.
  void Audio_Thunder() { Play("sound_thunder"); }
  void Audio_Random_Thunder();

  // Fights and matches.
  void Audio_PlayerDeath() { Play("sound_playerdeath"); }
  void Audio_Heartbeat() { Play("sound_heartbeat"); }
  void Audio_FastZombieInRange();
  void Audio_BulletMissPlayer();
  void Audio_MultiplayerFight() { Play("sound_fight"); }
  void Audio_MultiplayerVictory() { Play("sound_victory"); }
  void Audio_MultiplayerGameOver() { Play("sound_gameOver"); }
  void Audio_MultiplayerRampage();

 private:
  using Clips = std::vector<Asset<AudioClip>>;

  // Fails on a key that clips lacks, so a sound that may be absent needs a look in clips first, as
  // AudioMap_Notification does.
  void Play(std::string_view sound);

  Ref<AudioSource> audioSmap;
  // Used by Audio_YeahSurvivorsFound alone, which starts it with the clip it already holds.
  Ref<AudioSource> yeahSurvivorsFoundAudioSource;
  // std::less<> lets find and contains take a string_view as it is; with the default comparator a
  // std::string would have to be built for each lookup.
  std::map<std::string, Asset<AudioClip>, std::less<>> clips;
  // Drawn from at random, one clip a call. The thunders and the rampage replace the source's clip;
  // the other two play as one-shots.
  Clips sound_thunders, sound_fastzombie_inrange, sound_bullet_miss_player, sound_rampage;
};

}  // namespace rb
