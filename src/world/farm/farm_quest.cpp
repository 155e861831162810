/*
 * Runs the farmer's quest and the food production that follows it. Touched tells his news in order
 * and saves what has been said, and the saved FarmerSavedDialogShown flag lets the crops grow.
 * ClockUpdate measures the cycle from the saved FoodTimer, sends him out to harvest shortly before
 * its end and marks the food as produced; CollectFood clears that mark and starts the next cycle.
 * OnFrame drives the walk by three flags, from the crops to the far end of the field and then
 * home. Pausing holds the walk, while the cycle goes by saved time.
 */
#include "world/farm/farm_quest.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "core/score/update_indicator.h"
#include "enemies/zombie/in_zone_movement.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "world/farm/food_pickups.h"
#include "world/guidance/waypoint_controller_ak.h"

namespace rb {
namespace {

// 30 rows of 20 make 600 plants. At 0.5 apart the last one stands 14.5 units along x and 9.5 along
// z from the first.
constexpr int kCropRows = 30;
constexpr int kPlantsPerRow = 20;
constexpr float kPlantSpacing = 0.5f;
constexpr float kFullCropsGrowth = 1.5f;  // height scale gained in one cycle
constexpr float kWalkSpeed = 0.4f;
constexpr float kArrival = 0.5f;
constexpr float kTurnHomeSeconds = 2;
constexpr double kHarvestFrom = 50, kHarvestTo = 51;  // seconds left when the farmer sets off
constexpr int kPigs = 5;
constexpr float kPigScaleLow = 0.03f, kPigScaleHigh = 0.043f;
constexpr int kPigWanderLow = 10, kPigWanderHigh = 30;  // seconds, the upper bound excluded
constexpr float kSiegeClearDelay = 1;

mapManager& Hub() { return *mapManager::Instance; }
bool FoodProduced() { return PrefArrays::GetBool("FoodProduced"); }
bool FarmerSaved() { return PrefArrays::GetBool("FarmerSavedDialogShown"); }
bool VideoReady() { return AdNetwork::IsRewardedVideoAvailable(); }

void ClearSiege(Object& farmZombies) {
  // Walks a copy of the list, so the loop does not depend on the children staying as they are
  // while they are being destroyed.
  for (Object* zombie : std::vector<Object*>(farmZombies.children())) Destroy(zombie, kSiegeClearDelay);
}

}  // namespace

void FarmQuest::Describe(Schema<FarmQuest>& type) {
  type.Static("FOOD_PRODUCTION_INTERVAL", FOOD_PRODUCTION_INTERVAL)
      .Field("rotationSpeed", &FarmQuest::rotationSpeed)
      .Field("farmerTargetPosition", &FarmQuest::farmerTargetPosition)
      .Field("farmerCropsCollectPosition", &FarmQuest::farmerCropsCollectPosition)
      .Field("farmerHarvestPosition", &FarmQuest::farmerHarvestPosition)
      .Field("farmCenter", &FarmQuest::farmCenter)
      .Field("animalsRoot", &FarmQuest::animalsRoot)
      .Field("saveTheFarmerAchievementController", &FarmQuest::saveTheFarmerAchievementController)
      .Field("findTheSurvivorsAchievementController", &FarmQuest::findTheSurvivorsAchievementController)
      .Field("farmZombies", &FarmQuest::farmZombies)
      .Field("survivors", &FarmQuest::survivors)
      .Field("farmerDialogNotificator", &FarmQuest::farmerDialogNotificator)
      .Field("crops", &FarmQuest::crops)
      .Field("cropPlant", &FarmQuest::cropPlant)
      .Field("pig", &FarmQuest::pig)
      .Field("uiFoodCounter", &FarmQuest::uiFoodCounter)
      .Field("uiFoodCounterText", &FarmQuest::uiFoodCounterText)
      .Field("foodNotificator", &FarmQuest::foodNotificator)
      .Field("collectFoodIndicator", &FarmQuest::collectFoodIndicator)
      .Field("dialogTimer", &FarmQuest::dialogTimer)
      .Field("dialogFoodReadyText", &FarmQuest::dialogFoodReadyText)
      .Field("dialogFoodNotReadyText", &FarmQuest::dialogFoodNotReadyText)
      .Field("dialogFarmerFoodNotReady", &FarmQuest::dialogFarmerFoodNotReady)
      .Field("button_RV_claim", &FarmQuest::button_RV_claim)
      .Field("rvFoodSpeedUpButton", &FarmQuest::rvFoodSpeedUpButton)
      .Field("rvFoodSpeedUpAmountText", &FarmQuest::rvFoodSpeedUpAmountText)
      .Field("rc_RV_food_speedup_amount_long", &FarmQuest::rc_RV_food_speedup_amount_long)
      .Operation("StartFoodProduction", &FarmQuest::StartFoodProduction)
      .Operation("CollectFood", &FarmQuest::CollectFood)
      .Operation("UpdateAfterRewardedVideo", &FarmQuest::UpdateAfterRewardedVideo)
      .Operation("IncrementFood", &FarmQuest::IncrementFood)
      .Operation("DecrementFood", &FarmQuest::DecrementFood)
      .Operation("Check_Claim_RV_Status", &FarmQuest::Check_Claim_RV_Status)
      .Operation("Check_Speedup_RV_Status", &FarmQuest::Check_Speedup_RV_Status)
      .Operation("ShowDialogNotificator", &FarmQuest::ShowDialogNotificator)
      .Operation("HideDialogNotificator", &FarmQuest::HideDialogNotificator)
      .Operation("ShowFoodNotificator", &FarmQuest::ShowFoodNotificator)
      .Operation("HideFoodNotificator", &FarmQuest::HideFoodNotificator)
      .Operation("StartBlinkingCollectFoodIndicator", &FarmQuest::StartBlinkingCollectFoodIndicator)
      .Operation("CancelBlinkCollectFoodIndicator", &FarmQuest::CancelBlinkCollectFoodIndicator)
      .Operation("GoCollectCrops", &FarmQuest::GoCollectCrops)
      .Operation("GoHarvest", &FarmQuest::GoHarvest)
      .Operation("GoToTargetPoint", &FarmQuest::GoToTargetPoint);
}

void FarmQuest::OnCreate() {
  Instance = this;
  nav = Get<NavAgent>();
  animMove = Get<Animator>();
  // OnDestroy takes this object off both pause events again, so neither is left with a farmer who
  // is gone.
  mapManager::FollowPause(this);
}

void FarmQuest::OnDestroy() {
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

void FarmQuest::OnStart() {
  // In multiplayer the farm has no quest: the zombies and the farmer go, and the return comes
  // before any crops are built or achievements followed.
  if (Hub().isMultiplayerGamplay) {
    ClearSiege(*farmZombies);
    Destroy(object());
    return;
  }
  BuildCrops();
  AchievementController& saveTheFarmer = *saveTheFarmerAchievementController;
  AchievementController& findTheSurvivors = *findTheSurvivorsAchievementController;
  if (saveTheFarmer.IsCompleted()) {
    ClearSiege(*farmZombies);
    PlacePigs();
    // The achievement alone is not enough. Until he has given his thanks in Touched, a rescued
    // farmer neither produces food nor shows the counter after loading.
    if (FarmerSaved()) {
      StartFoodProduction();
      ShowFoodCounter();
      survivors->Show();
      SettleAtHome();
    }
  } else {
    saveTheFarmer.achievementCompleted.Add(this, &FarmQuest::ShowDialogNotificator);
  }
  // Food that was ripe but not collected is laid out again from the saved flag, since the objects
  // at the stand are not kept between sessions by this class.
  if (FoodProduced()) {
    InstantiateNewFood();
    ShowCollectFoodIndicator();
  } else if (FarmerSaved()) {
    UpdateCropsSize();
  }
  if (!findTheSurvivors.IsCompleted()) {
    findTheSurvivors.achievementCompleted.Add(this, &FarmQuest::ShowDialogNotificator);
  }
  // The three cases match the three branches of Touched, so the sign over him is lit just when a
  // touch would bring something new.
  const bool hasNews = !saveTheFarmer.IsDiscovered() ||
                       (saveTheFarmer.IsCompleted() && !findTheSurvivors.IsDiscovered()) ||
                       (findTheSurvivors.IsCompleted() && !PrefArrays::GetBool("SurvivorsFoundFarmerDialogShown"));
  hasNews ? ShowDialogNotificator() : HideDialogNotificator();
  RC_Check_Settings();
}

void FarmQuest::BuildCrops() {
  for (int row = 0; row < kCropRows; ++row) {
    // OnFrame hides rows by their index among the children of crops, so the batches are created in
    // the order in which he walks past them.
    const Ref<Object> batch = CreateObject(fmt::format("Batch {}", row), crops);
    batch->SetLocalPose({});
    for (int plant = 0; plant < kPlantsPerRow; ++plant) {
      const Ref<Object> copy = Instantiate(cropPlant, batch);
      copy->SetLocalPosition(Vec3(row * kPlantSpacing, 0, plant * kPlantSpacing));
    }
  }
  // ResetCrops takes its height from this value, so it is set first; the field starts out flat.
  initialCropsSize = 0;
  ResetCrops();
}

void FarmQuest::PlacePigs() {
  for (int i = 0; i < kPigs; ++i) {
    const Ref<Object> animal = Instantiate(pig, animalsRoot->position(), animalsRoot->rotation(), animalsRoot);
    animal->SetLocalScale(Vec3(Random().Range(kPigScaleLow, kPigScaleHigh)));
    const Ref<InZoneMovement> wander = animal->Get<InZoneMovement>();
    // All the pigs start on the same spot and spread out by wandering. Each gets a whole number of
    // seconds from 10 to 29, so they do not all turn at once.
    wander->farmCenter = farmCenter;
    wander->wanderTimer = static_cast<float>(Random().Range(kPigWanderLow, kPigWanderHigh));
  }
}

// Puts him where his last walk would have ended. With the agent off and goHome unset, OnFrame
// leaves him standing until the next harvest.
void FarmQuest::SettleAtHome() {
  object().SetPose(farmerTargetPosition->position(), farmerTargetPosition->rotation());
  SetStatic();
  nav->SetEnabled(false);
}

void FarmQuest::ShowFoodCounter() {
  uiFoodCounterText->SetNumber(SavedFood());
  uiFoodCounter->Show();
}

// Gives at most one piece of news per touch: the call for help, the thanks once the siege is
// broken, then word of the survivors. Each branch saves that it has been told, which lets the next
// touch move on.
void FarmQuest::Touched() {
  AchievementController& saveTheFarmer = *saveTheFarmerAchievementController;
  AchievementController& findTheSurvivors = *findTheSurvivorsAchievementController;
  if (!saveTheFarmer.IsDiscovered()) {
    Hub().sounds->Audio_FarmerHelp();
    Hub().dialogs->Dialog_SaveTheFarmer();
    saveTheFarmer.Discover();
    HideDialogNotificator();
    Hub().analytics->_Firebase_Farmer_Discovered();
  } else if (saveTheFarmer.IsCompleted() && !FarmerSaved()) {
    Hub().dialogs->Dialog_FarmerSaved();
    PrefArrays::SetBool("FarmerSavedDialogShown", true);
    // Known from now on: the dialog offers it only as it closes, and he says this once.
    WaypointControllerAK::Instance->AddSetToDiscovered("1");
    findTheSurvivors.Discover();
    findTheSurvivors.achievementCompleted.Add(this, &FarmQuest::ShowDialogNotificator);
    HideDialogNotificator();
    survivors->Show();
    // A start that is already saved is kept, so talking to him cannot set a running cycle back.
    if (!Prefs::Has("FoodTimer")) SaveTime("FoodTimer");
    ShowFoodCounter();
    GoToTargetPoint();
    PlacePigs();
    farmerSavedDialogShown.Fire();
    Hub().analytics->_Firebase_Farmer_Saved();
  } else if (findTheSurvivors.IsCompleted() && !PrefArrays::GetBool("SurvivorsFoundFarmerDialogShown")) {
    Hub().dialogs->Dialog_FarmerSurvivorsFound();
    PrefArrays::SetBool("SurvivorsFoundFarmerDialogShown", true);
    findTheSurvivors.achievementCompleted.Remove(this);
    HideDialogNotificator();
    Hub().analytics->_Firebase_Farmer_SurvivorsFound();
  }
  // Word from the camp closes the survivors' quest, however often he is asked.
  if (findTheSurvivors.IsCompleted()) ReachWaypointOf(*this);
}

bool FarmQuest::Arrived() const {
  // A path still being worked out does not count, so a leg that has only just begun is not taken
  // for finished.
  return nav->running() && !nav->pathPending() && nav->remainingDistance() < kArrival && !paused;
}

void FarmQuest::OnFrame() {
  if (farmZombies->childCount() == 0 && !saveTheFarmerAchievementController->IsCompleted()) {
    // Completed before the call to Touched, which asks IsCompleted to choose what he says.
    saveTheFarmerAchievementController->Complete(true, false);
    // One who broke the siege at his side hears him at once, not only after stepping out and back in.
    if (PlayerWithin()) Touched();
  }
  if (Arrived()) {
    if (goCollectCrops) {
      // Each leg clears its own flag before the next one sets another, so OnFrame can tell from
      // the flags which stretch has ended.
      goCollectCrops = false;
      GoHarvest();
    } else if (goHarvest) {
      // Undoes the 1 that GoHarvest set for the walk through the field.
      animMove->SetInteger("WeaponType_int", 0);
      goHarvest = false;
      GoToTargetPoint();
    } else {
      // Home, but goHome stays set: with the agent off, the following frames take the turning
      // branch below.
      SetStatic();
      nav->SetEnabled(false);
    }
  } else if (nav->running() && goHarvest && !paused) {
    // The rows go one after another as he walks the field.
    const float fieldLength = Distance(farmerCropsCollectPosition->position(), farmerHarvestPosition->position());
    const float left = Distance(position(), farmerHarvestPosition->position());
    if (fieldLength > 0) {
      // On a field 15 units long with 10 left, 30 * 5 / 15 gives row 10. At 0.5 left it gives 29,
      // the last row. Standing on the end point would give 30, and a detour well behind the start
      // a negative row, so both are kept out by the range test.
      const int row = static_cast<int>(std::trunc(kCropRows * (fieldLength - left) / fieldLength));
      if (row >= 0 && row < kCropRows && row < crops->childCount()) crops->child(row)->Hide();
    }
  } else if (!nav->running() && !paused && !goCollectCrops && !goHarvest && goHome) {
    timer += Time::delta();
    if (timer <= kTurnHomeSeconds) {
      // Turns by a share of what is left each frame, so he slows as he nears the wanted heading.
      // StartLeg set the timer to 0, which gives the turn its full two seconds.
      object().SetRotation(Slerp(object().rotation(), farmerTargetPosition->rotation(), Time::delta() * rotationSpeed));
    } else {
      goHome = false;
    }
  }
  if (!FoodProduced() && FarmerSaved()) UpdateCropsSize();
}

void FarmQuest::GoCollectCrops() { StartLeg(&FarmQuest::goCollectCrops, *farmerCropsCollectPosition); }

void FarmQuest::GoHarvest() {
  StartLeg(&FarmQuest::goHarvest, *farmerHarvestPosition);
  animMove->SetInteger("WeaponType_int", 1);
}

void FarmQuest::GoToTargetPoint() { StartLeg(&FarmQuest::goHome, *farmerTargetPosition); }

// Begins a walk by setting the flag it is pointed at and switching the agent on. ClockUpdate does
// not look at the pause, so a leg can start during one: its target is then left in walk for Resume
// to release, and the agent must already be on or Resume would return early.
void FarmQuest::StartLeg(bool FarmQuest::*leg, const Object& target) {
  timer = 0;
  this->*leg = true;
  nav->SetEnabled(true);
  if (paused) {
    walk.lastAgentDestination = target.position();
    return;
  }
  SetSpeed(kWalkSpeed);
  nav->SetDestination(target.position());
}

void FarmQuest::SetSpeed(float speed) {
  // The agent covers twice the number the animator is given: 0.4 becomes 0.8 units a second with
  // Speed_f at 0.4.
  nav->speed = 2 * speed;
  animMove->SetBool("Static_b", false);
  animMove->SetFloat("Speed_f", speed);
}

void FarmQuest::SetStatic() {
  nav->speed = 0;
  animMove->SetBool("Static_b", true);
  animMove->SetFloat("Speed_f", 0);
}

void FarmQuest::Pause() {
  // Set even when he is standing, as StartLeg and the turn home look at it too.
  paused = true;
  if (!nav->running()) return;
  walk.Hold(*nav);
  SetStatic();
}

void FarmQuest::Resume() {
  paused = false;
  if (!nav->running()) return;
  walk.Release(*nav);
  SetSpeed(kWalkSpeed);
}

double FarmQuest::SecondsOfCycle() const {
  // A start that cannot be read begins the cycle now, rather than never ending it.
  const std::optional<double> elapsed = SecondsSinceSavedTime("FoodTimer");
  if (!elapsed) SaveTime("FoodTimer");
  // Can be negative when the clock has been set back; both callers limit the value themselves.
  return elapsed.value_or(0);
}

void FarmQuest::StartFoodProduction() {
  if (!Prefs::Has("FoodTimer")) SaveTime("FoodTimer");
  // Run a second time, this operation replaces the ticker instead of adding another. The saved
  // start stays, so progress carries over from the last session.
  CancelCalls("ClockUpdate");
  CallEvery("ClockUpdate", 0, 1, &FarmQuest::ClockUpdate);
  ShowFoodNotificator();
}

void FarmQuest::ClockUpdate() {
  const double left = FOOD_PRODUCTION_INTERVAL - SecondsOfCycle();
  if (left < 0) {
    // Runs once per cycle, as InstantiateNewFood sets the flag. Later ticks only keep the text.
    if (!FoodProduced()) {
      InstantiateNewFood();
      // A player waiting at the stand with the "not ready" dialog open is given the food at once.
      // It has to be produced first, since CollectFood clears the flag and removes the objects
      // that InstantiateNewFood put there.
      if (dialogFarmerFoodNotReady->active() && StandFoodPickup::Instance &&
          StandFoodPickup::Instance->isPlayerInTrigger) {
        CollectFood();
        Hub().dialogs->Exit_Dialog_FarmerFoodNotReady();
      } else {
        ShowCollectFoodIndicator();
      }
    }
    dialogTimer->SetText("COLLECT FOOD");
    return;
  }
  // Half open, so that one tick of each cycle lands in it whatever the phase of the ticks.
  if (left > kHarvestFrom && left <= kHarvestTo && !FoodProduced() && !goHome && !goCollectCrops && !goHarvest) {
    GoCollectCrops();
  }
  // A clock set back puts the cycle's start ahead; the countdown holds at the whole cycle until it catches up.
  const auto whole = static_cast<int64_t>(std::min(left, FOOD_PRODUCTION_INTERVAL));
  // Fractions are dropped, so 3725.8 seconds read 01:02:05.
  dialogTimer->SetText(fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60));
}

void FarmQuest::UpdateCropsSize() {
  const double cycle = FOOD_PRODUCTION_INTERVAL;
  const auto t = static_cast<float>(std::clamp(SecondsOfCycle(), 0.0, cycle));
  const Vec3 scale = crops->localScale();
  // From a start of 0 the height is 0.75 halfway through the cycle and 1.5 at its end. Width and
  // depth keep their scale.
  const float height = initialCropsSize + t * (1 - initialCropsSize) * kFullCropsGrowth / static_cast<float>(cycle);
  crops->SetLocalScale(Vec3(scale.x, height, scale.z));
}

void FarmQuest::ResetCrops() {
  const Vec3 scale = crops->localScale();
  crops->SetLocalScale(Vec3(scale.x, initialCropsSize, scale.z));
  // Brings back the rows that OnFrame hid during the harvest, ready for the next growth.
  for (Object* row : crops->children()) row->Show();
}

void FarmQuest::InstantiateNewFood() {
  rvFoodSpeedUpButton->Hide();
  ResetCrops();
  PrefArrays::SetBool("FoodProduced", true);
  if (StandFoodPickup::Instance) StandFoodPickup::Instance->EnableFoodObjects();
}

void FarmQuest::ShowCollectFoodIndicator() {
  dialogFoodReadyText->Show();
  dialogFoodNotReadyText->Hide();
  collectFoodIndicator->Show();
  Hub().sounds->AudioMap_Notification();
  if (VideoReady()) button_RV_claim->Show();
}

void FarmQuest::HideCollectFoodIndicator() {
  dialogFoodReadyText->Hide();
  dialogFoodNotReadyText->Show();
  collectFoodIndicator->Hide();
  button_RV_claim->Hide();
}

void FarmQuest::StartBlinkingCollectFoodIndicator() {
  // A second request would start another repeating call, and two of them would toggle the sign
  // against each other.
  if (isTimerBlinking) return;
  isTimerBlinking = true;
  CallEvery("BlinkCollectFoodIndicator", 0, 1, &FarmQuest::BlinkCollectFoodIndicator);
}

void FarmQuest::BlinkCollectFoodIndicator() { collectFoodIndicator->SetActive(!collectFoodIndicator->activeSelf()); }

void FarmQuest::CancelBlinkCollectFoodIndicator() {
  CancelCalls("BlinkCollectFoodIndicator");
  isTimerBlinking = false;
  // The blinking may stop with the sign lit, so it is hidden explicitly.
  collectFoodIndicator->Hide();
}

void FarmQuest::CollectFood() {
  PrefArrays::SetBool("FoodProduced", false);
  IncrementFood(1);
  Hub().sounds->Audio_FoodClaimed();
  // The next cycle counts from the collection and not from the ripening, so the time food lies
  // waiting earns nothing.
  SaveTime("FoodTimer");
  if (StandFoodPickup::Instance) StandFoodPickup::Instance->DisableFoodObjects();
  HideCollectFoodIndicator();
  if (rc_RV_food_speedup_amount_long > 0 && VideoReady()) rvFoodSpeedUpButton->Show();
  // Allows one speed-up again in the new cycle.
  speedUpUsed = false;
  Hub().analytics->_Firebase_Food_Claimed();
}

int FarmQuest::SavedFood() { return std::max(Prefs::GetInt("FoodCounter"), 0); }

void FarmQuest::IncrementFood(int value) {
  // Added in 64 bits and held at the largest int, so a full counter stays at 2147483647 instead of
  // wrapping to a negative number.
  const int food = static_cast<int>(std::min<int64_t>(int64_t{SavedFood()} + value, std::numeric_limits<int>::max()));
  UpdateIndicator::Instance->ShowFoodUpdate(fmt::format("+ {}", value));
  uiFoodCounterText->SetNumber(food);
  Prefs::SetInt("FoodCounter", food);
}

void FarmQuest::DecrementFood(int value) {
  const int food = SavedFood() - value;
  UpdateIndicator::Instance->ShowFoodUpdate(fmt::format("- {}", value));
  uiFoodCounterText->SetNumber(food);
  Prefs::SetInt("FoodCounter", food);
}

// Shortens the wait by moving the saved start back: with an amount of 10, a cycle begun at 12:00
// counts from 11:50. It hands out no food itself; the next ClockUpdate finds the cycle over if
// enough was taken off.
void FarmQuest::UpdateAfterRewardedVideo() {
  rvFoodSpeedUpButton->Hide();
  speedUpUsed = true;
  const WallClock::Moment before = SavedTime("FoodTimer").value_or(WallClock::Now());
  // More than a cycle only ripens the food, and billions of minutes would overrun the clock and lose the cycle.
  const int64_t wholeCycle = static_cast<int64_t>(std::ceil(FOOD_PRODUCTION_INTERVAL / 60));
  const WallClock::Moment after = before - std::chrono::minutes(std::min(rc_RV_food_speedup_amount_long, wholeCycle));
  SaveTime("FoodTimer", after);
  Log::Info("Food timer moved from {} to {}", EncodeTime(before), EncodeTime(after));
}

void FarmQuest::Check_Speedup_RV_Status() {
  rvFoodSpeedUpButton->SetActive(!FoodProduced() && rc_RV_food_speedup_amount_long > 0 && VideoReady() && !speedUpUsed);
}

void FarmQuest::Check_Claim_RV_Status() {
  // Without food the button is left alone, as HideCollectFoodIndicator has already hidden it.
  if (FoodProduced()) button_RV_claim->SetActive(VideoReady());
}

void FarmQuest::RC_Check_Settings() {
  if (Prefs::Has("RCONV_RV_AMOUNT_FOOD_SPEEDUP")) {
    rc_RV_food_speedup_amount_long = MirrorNumber64("RCONV_RV_AMOUNT_FOOD_SPEEDUP", rc_RV_food_speedup_amount_long);
  }
  // Zero or less switches the speed-up off; CollectFood and Check_Speedup_RV_Status apply the same
  // test before showing the button.
  if (rc_RV_food_speedup_amount_long <= 0) return;
  if (!FoodProduced() && VideoReady()) rvFoodSpeedUpButton->Show();
  rvFoodSpeedUpAmountText->SetText(fmt::format("{} MIN", rc_RV_food_speedup_amount_long));
}

void FarmQuest::ShowDialogNotificator() { farmerDialogNotificator->Show(); }
void FarmQuest::HideDialogNotificator() { farmerDialogNotificator->Hide(); }
void FarmQuest::ShowFoodNotificator() { foodNotificator->Show(); }
void FarmQuest::HideFoodNotificator() { foodNotificator->Hide(); }

}  // namespace rb
