#pragma once

#include <cstdint>

#include "platform/scene/event.h"
#include "platform/scene/scenes.h"
#include "world/player_trigger.h"
#include "world/story_walk.h"

namespace rb {

class AchievementController;
class Animator;
class NavAgent;
class Text;

// Saving the farmer, and the food he grows afterwards: one item an hour, counted from the saved start of the cycle,
// so that it grows on while the game is closed.
class FarmQuest : public PlayerTrigger {
 public:
  static void Describe(Schema<FarmQuest>& type);
  static inline Ref<FarmQuest> Instance;
  static inline double FOOD_PRODUCTION_INTERVAL = 3600;  // seconds

  void StartFoodProduction();
  void CollectFood();
  void UpdateAfterRewardedVideo();
  // The food held for the camp; a count below none, which only a damaged save holds, is none.
  static int SavedFood();
  void IncrementFood(int value);
  void DecrementFood(int value);
  void Check_Claim_RV_Status();
  void Check_Speedup_RV_Status();

  void ShowDialogNotificator();
  void HideDialogNotificator();
  void ShowFoodNotificator();
  void HideFoodNotificator();
  void StartBlinkingCollectFoodIndicator();
  void CancelBlinkCollectFoodIndicator();

  void GoCollectCrops();
  void GoHarvest();
  void GoToTargetPoint();

  void Pause();
  void Resume();
  // Called once a second while production runs.
  void ClockUpdate();

  Ref<AchievementController> saveTheFarmerAchievementController;
  Ref<AchievementController> findTheSurvivorsAchievementController;
  Event<> farmerSavedDialogShown;

  // The two video buttons of the farm's dialog.
  Ref<Object> button_RV_claim;
  Ref<Object> rvFoodSpeedUpButton;

  bool paused = false;
  bool goCollectCrops = false, goHarvest = false, goHome = false;
  bool speedUpUsed = false;
  int64_t rc_RV_food_speedup_amount_long = 0;  // minutes

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Touched() override;

  void BuildCrops();
  void PlacePigs();
  void SettleAtHome();
  void UpdateCropsSize();
  void ResetCrops();
  void InstantiateNewFood();
  void ShowCollectFoodIndicator();
  void HideCollectFoodIndicator();
  void BlinkCollectFoodIndicator();
  void RC_Check_Settings();
  void StartLeg(bool FarmQuest::*leg, const Object& target);
  void SetSpeed(float speed);
  void SetStatic();
  void ShowFoodCounter();
  double SecondsOfCycle() const;
  bool Arrived() const;

  Ref<NavAgent> nav;
  Ref<Animator> animMove;
  StoryWalk walk;   // kept over a pause
  float timer = 0;  // seconds since the leg began
  float rotationSpeed = 5;
  bool isTimerBlinking = false;

  Ref<Object> farmerTargetPosition, farmerCropsCollectPosition, farmerHarvestPosition, farmCenter, animalsRoot;
  Ref<Object> farmZombies, survivors, farmerDialogNotificator;
  Ref<Object> crops;
  Prefab cropPlant, pig;
  float initialCropsSize = 0;

  Ref<Object> uiFoodCounter;
  Ref<Text> uiFoodCounterText;
  Ref<Object> foodNotificator, collectFoodIndicator;
  Ref<Text> dialogTimer;
  Ref<Object> dialogFoodReadyText, dialogFoodNotReadyText, dialogFarmerFoodNotReady;
  Ref<Text> rvFoodSpeedUpAmountText;
};

}  // namespace rb
