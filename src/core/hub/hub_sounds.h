#pragma once

#include "platform/scene/component.h"

namespace rb {

// The city's interface and story sounds, all played on the hub's own source.
class HubSounds : public Component {
 public:
  static void Describe(Schema<HubSounds>& type);

  void AudioMap_ButtonClick();
  void AudioMap_Popup();
  void AudioMap_Error();
  void AudioMap_Error01();
  void AudioMap_Warning();
  void AudioMap_Notification();
  void AudioMap_PulsingButton();
  void AudioMap_Quest_Done();
  void AudioMap_Quest_Discover();
  void AudioMap_Unlock();
  void AudioMap_Plop();
  void AudioMap_Map_Piece();
  void Audio_Unlocked();
  void Audio_Reward_Offer();

  // Pickups.
  void Audio_Pick_Ammo_TMPSMG();
  void Audio_Pick_Ammo_Revolver();
  void Audio_Pick_Ammo_Shotgun();
  void Audio_Pick_Ammo_AssaultRifle();
  void Audio_Pick_Ammo_RPG();
  void Audio_Pick_Ammo_Minigun();
  void Audio_Pick_Ammo_Flamethrower();
  void Audio_Pick_Ammo_Granade();
  void Audio_Pick_Ammo_Acidgun();
  void Audio_Pickup_Acidgun();
  void Audio_Pickup_Health();
  void Audio_Pickup_Money();
  void Audio_Key_Found();
  void Audio_PipeFound();

  // Cars and the metro.
  void Car_Locked();
  void Audio_EngineOff();
  void Audio_RepairCar();
  void Audio_FuelStream();
  void Audio_FuelBell();
  void Audio_FuelSimpleBeep();
  void Audio_FuelEngineDead();
  void Audio_Subway_Horn();
  void Audio_ActivateSubway();

  // Places and people.
  void Audio_Door_Enter();
  void Audio_Door_Exit();
  void Audio_TolvyBunkerLocked();
  void Audio_TolvyBunkerUnlocked();
  void Audio_HospitalDoorLocked();
  void Audio_HospitalGlassBroken();
  void Audio_HospitalGlassSmallBroke();
  void Audio_ChildLaugh();
  void Audio_WomanScream();
  void Audio_ManagerWelcomeTraveller();
  void Audio_ManagerThankYou();
  void Audio_ManagerWhatCanIDoForYou();
  void Audio_YeahSurvivorsFound();
  void Audio_FarmerHelp();
  void Audio_FoodClaimed();
  void Audio_Thunder();
  void Audio_Random_Thunder();

  // Fights and matches.
  void Audio_PlayerDeath();
  void Audio_FastZombieInRange();
  void Audio_BulletMissPlayer();
  void Audio_MultiplayerFight();
  void Audio_MultiplayerVictory();
  void Audio_MultiplayerGameOver();
  void Audio_MultiplayerRampage();
};

}  // namespace rb
