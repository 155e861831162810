/*
 * Plays the city's sounds by key or by lot. A one-line method in the header passes a fixed key to
 * Play, which looks it up in clips, a table filled from the scene, and sounds the clip on
 * audioSmap. The public sounds written out here leave that path: one allows its key to be absent,
 * one has a source of its own, and four draw from lists of clips.
 */
#include "core/hub/hub_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "world/metro/enter_subway.h"

namespace rb {

// A sound goes by two names: the operation's, listed here, and the clip's key, passed to Play.
// They need not match: the operation Audio_Unlocked plays sound_happysell, while sound_unlock
// belongs to AudioMap_Unlock. Renaming one does not rename the other.
void HubSounds::Describe(Schema<HubSounds>& type) {
  // All keyed clips share the one field clips, so another of them needs a key and no further
  // field. A list to draw from at random has a field of its own.
  type.Field("audioSmap", &HubSounds::audioSmap)
      .Field("yeahSurvivorsFoundAudioSource", &HubSounds::yeahSurvivorsFoundAudioSource)
      .Field("clips", &HubSounds::clips)
      .Field("sound_thunders", &HubSounds::sound_thunders)
      .Field("sound_fastzombie_inrange", &HubSounds::sound_fastzombie_inrange)
      .Field("sound_bullet_miss_player", &HubSounds::sound_bullet_miss_player)
      .Field("sound_rampage", &HubSounds::sound_rampage);
  // Each string repeats its method's name by hand and nothing ties the two together, so a renamed
  // method has to keep the old string or have its users changed with it. Play is not listed.
  type.Operation("AudioMap_ButtonClick", &HubSounds::AudioMap_ButtonClick)
      .Operation("AudioMap_Popup", &HubSounds::AudioMap_Popup)
      .Operation("AudioMap_Error", &HubSounds::AudioMap_Error)
      .Operation("AudioMap_Error01", &HubSounds::AudioMap_Error01)
      .Operation("AudioMap_Warning", &HubSounds::AudioMap_Warning)
      .Operation("AudioMap_Notification", &HubSounds::AudioMap_Notification)
      .Operation("AudioMap_PulsingButton", &HubSounds::AudioMap_PulsingButton)
      .Operation("AudioMap_Quest_Done", &HubSounds::AudioMap_Quest_Done)
      .Operation("AudioMap_Quest_Discover", &HubSounds::AudioMap_Quest_Discover)
      .Operation("AudioMap_Unlock", &HubSounds::AudioMap_Unlock)
      .Operation("AudioMap_Plop", &HubSounds::AudioMap_Plop)
      .Operation("AudioMap_Map_Piece", &HubSounds::AudioMap_Map_Piece)
      .Operation("Audio_Unlocked", &HubSounds::Audio_Unlocked)
      .Operation("Audio_Reward_Offer", &HubSounds::Audio_Reward_Offer)
      .Operation("Audio_Pick_Ammo_TMPSMG", &HubSounds::Audio_Pick_Ammo_TMPSMG)
      .Operation("Audio_Pick_Ammo_Revolver", &HubSounds::Audio_Pick_Ammo_Revolver)
      .Operation("Audio_Pick_Ammo_Shotgun", &HubSounds::Audio_Pick_Ammo_Shotgun)
      .Operation("Audio_Pick_Ammo_AssaultRifle", &HubSounds::Audio_Pick_Ammo_AssaultRifle)
      .Operation("Audio_Pick_Ammo_RPG", &HubSounds::Audio_Pick_Ammo_RPG)
      .Operation("Audio_Pick_Ammo_Minigun", &HubSounds::Audio_Pick_Ammo_Minigun)
      .Operation("Audio_Pick_Ammo_Flamethrower", &HubSounds::Audio_Pick_Ammo_Flamethrower)
      .Operation("Audio_Pick_Ammo_Granade", &HubSounds::Audio_Pick_Ammo_Granade)
      .Operation("Audio_Pick_Ammo_Acidgun", &HubSounds::Audio_Pick_Ammo_Acidgun)
      .Operation("Audio_Pickup_Acidgun", &HubSounds::Audio_Pickup_Acidgun)
      .Operation("Audio_Pickup_Health", &HubSounds::Audio_Pickup_Health)
      .Operation("Audio_Pickup_Money", &HubSounds::Audio_Pickup_Money)
      .Operation("Audio_Key_Found", &HubSounds::Audio_Key_Found)
      .Operation("Audio_PipeFound", &HubSounds::Audio_PipeFound)
      .Operation("Car_Locked", &HubSounds::Car_Locked)
      .Operation("Audio_EngineOff", &HubSounds::Audio_EngineOff)
      .Operation("Audio_RepairCar", &HubSounds::Audio_RepairCar)
      .Operation("Audio_FuelStream", &HubSounds::Audio_FuelStream)
      .Operation("Audio_FuelBell", &HubSounds::Audio_FuelBell)
      .Operation("Audio_FuelSimpleBeep", &HubSounds::Audio_FuelSimpleBeep)
      .Operation("Audio_FuelEngineDead", &HubSounds::Audio_FuelEngineDead)
      .Operation("Audio_Subway_Horn", &HubSounds::Audio_Subway_Horn)
      .Operation("Audio_ActivateSubway", &HubSounds::Audio_ActivateSubway)
      .Operation("Audio_Door_Enter", &HubSounds::Audio_Door_Enter)
      .Operation("Audio_Door_Exit", &HubSounds::Audio_Door_Exit)
      .Operation("Audio_TolvyBunkerLocked", &HubSounds::Audio_TolvyBunkerLocked)
      .Operation("Audio_TolvyBunkerUnlocked", &HubSounds::Audio_TolvyBunkerUnlocked)
      .Operation("Audio_HospitalDoorLocked", &HubSounds::Audio_HospitalDoorLocked)
      .Operation("Audio_HospitalGlassBroken", &HubSounds::Audio_HospitalGlassBroken)
      .Operation("Audio_HospitalGlassSmallBroke", &HubSounds::Audio_HospitalGlassSmallBroke)
      .Operation("Audio_ChildLaugh", &HubSounds::Audio_ChildLaugh)
      .Operation("Audio_WomanScream", &HubSounds::Audio_WomanScream)
      .Operation("Audio_ManagerWelcomeTraveller", &HubSounds::Audio_ManagerWelcomeTraveller)
      .Operation("Audio_ManagerThankYou", &HubSounds::Audio_ManagerThankYou)
      .Operation("Audio_ManagerWhatCanIDoForYou", &HubSounds::Audio_ManagerWhatCanIDoForYou)
      .Operation("Audio_YeahSurvivorsFound", &HubSounds::Audio_YeahSurvivorsFound)
      .Operation("Audio_FarmerHelp", &HubSounds::Audio_FarmerHelp)
      .Operation("Audio_FoodClaimed", &HubSounds::Audio_FoodClaimed)
      .Operation("Audio_Thunder", &HubSounds::Audio_Thunder)
      .Operation("Audio_Random_Thunder", &HubSounds::Audio_Random_Thunder)
      .Operation("Audio_PlayerDeath", &HubSounds::Audio_PlayerDeath)
      .Operation("Audio_Heartbeat", &HubSounds::Audio_Heartbeat)
      .Operation("Audio_FastZombieInRange", &HubSounds::Audio_FastZombieInRange)
      .Operation("Audio_BulletMissPlayer", &HubSounds::Audio_BulletMissPlayer)
      .Operation("Audio_MultiplayerFight", &HubSounds::Audio_MultiplayerFight)
      .Operation("Audio_MultiplayerVictory", &HubSounds::Audio_MultiplayerVictory)
      .Operation("Audio_MultiplayerGameOver", &HubSounds::Audio_MultiplayerGameOver)
      .Operation("Audio_MultiplayerRampage", &HubSounds::Audio_MultiplayerRampage);
}

// Serves the header's one-line methods and AudioMap_Notification. The key must match to the
// letter, case included: with sound_plopMap in the table, asking for sound_plopmap fails.
void HubSounds::Play(std::string_view sound) {
  const auto clip = clips.find(sound);
  // A missing clip is an error that names the key, rather than a silence that could go unnoticed.
  // The next line reads through the iterator, so a key not found must not get past here.
  if (clip == clips.end()) Fail("the hub has no clip for {}", sound);
  audioSmap->PlayOneShot(clip->second);
}

// The one sound that a scene may leave out: achievements and the farm ask for it, and are as well off silent.
void HubSounds::AudioMap_Notification() {
  // Looks first because Play would fail on the missing key.
  if (clips.contains("sound_notification")) Play("sound_notification");
}

// Goes past clips altogether: the sound is whatever its separate source holds, and Play's check
// for a missing key has no part in it.
void HubSounds::Audio_YeahSurvivorsFound() { yeahSurvivorsFoundAudioSource->Play(); }

void HubSounds::Audio_FastZombieInRange() {
  // Underground the call ends before a clip is drawn. On the street no note is kept of the last
  // pick, so the same clip may come twice running.
  if (!enterSubway::isInSubway) audioSmap->PlayOneShot(Random().Pick(sound_fastzombie_inrange));
}

// Plays underground too, unlike the sound above. The list needs at least one clip for the pick to
// have something to give.
void HubSounds::Audio_BulletMissPlayer() { audioSmap->PlayOneShot(Random().Pick(sound_bullet_miss_player)); }

// These two take the place of the source's own clip, so each cuts off the one before.
void HubSounds::Audio_Random_Thunder() { audioSmap->PlayClip(Random().Pick(sound_thunders)); }
// Audio_Thunder is no part of this: it plays its keyed clip through Play, as a one-shot.
void HubSounds::Audio_MultiplayerRampage() { audioSmap->PlayClip(Random().Pick(sound_rampage)); }

}  // namespace rb
