/*
 * Takes the camp's leader from being found, through the walk to his counter, to trading there. The
 * first touch completes the achievement, opens a dialog and enables his agent, and the resume
 * after the dialog sets him walking. OnFrame waits for his arrival, turns him to face the right
 * way and calls SetUpAtCounter, which disables the agent again. From then on a touch opens the
 * barter panel, and a swap there turns all the food into coins. If he was found on an earlier
 * visit, OnStart puts him at the counter at once.
 */
#include "world/camp/survivor_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "core/tags.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "world/farm/farm_quest.h"
#include "world/player_trigger.h"

namespace rb {
namespace {

constexpr float kCounterOffset = 3;  // units ahead, along his own z
constexpr float kCounterRadius = 1;
constexpr float kArrival = 0.5f;
constexpr float kWalkSpeed = 1.2f;
// Compared with the cosine of half the angle between two rotations, so he counts as turned within
// about 0.16 degrees.
constexpr float kFacingCosine = 0.999999f;

mapManager& Hub() { return *mapManager::Instance; }

// What so much food fetches, held within what a balance can hold.
int Worth(int food, int price) {
  // The product is taken in 64 bits: 100000 food at 50000 is 5000000000, which is then held at
  // 2147483647.
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{food} * price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void SurvivorController::Describe(Schema<SurvivorController>& type) {
  type.Field("targetLocation", &SurvivorController::targetLocation)
      .Field("rotationSpeed", &SurvivorController::rotationSpeed)
      .Field("dialogNotificator", &SurvivorController::dialogNotificator)
      .Field("barterButton", &SurvivorController::barterButton)
      .Field("foodText", &SurvivorController::foodText)
      .Field("moneyText", &SurvivorController::moneyText)
      .Field("barterPrice", &SurvivorController::barterPrice)
      .Operation("SwapFoodForMoney", &SurvivorController::SwapFoodForMoney)
      .Operation("Check_Price", &SurvivorController::Check_Price);
}

void SurvivorController::OnCreate() {
  animMove = Get<Animator>();
  nav = Get<NavAgent>();
  trigger = Get<SphereCollider>();
  mapManager::FollowPause(this);
}

void SurvivorController::OnDestroy() {
  // The events are static and would go on calling him after he is gone.
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

bool SurvivorController::foundAlready() const {
  // In a match the farm is gone, and with it the story's achievements.
  return FarmQuest::Instance && FarmQuest::Instance->findTheSurvivorsAchievementController->IsCompleted();
}

void SurvivorController::OnStart() {
  if (foundAlready()) {
    // This switches the agent off, so that it has no part in the jump to the counter.
    SetUpAtCounter();
    object().SetPose(targetLocation->position(), targetLocation->rotation());
  }
  Check_Price();
}

void SurvivorController::SetUpAtCounter() {
  // The offsets are added to the present places, so a second call would put trigger and marker 6
  // units out. The disabled agent prevents that, as OnFrame goes no further without it.
  trigger->SetRadius(kCounterRadius);
  trigger->SetCenter(trigger->center() + Vec3(0, 0, kCounterOffset));
  dialogNotificator->Show();
  dialogNotificator->SetLocalPosition(dialogNotificator->localPosition() +
                                      dialogNotificator->localRotation() * Vec3(0, 0, kCounterOffset));
  nav->SetEnabled(false);
}

void SurvivorController::Check_Price() {
  if (Prefs::Has("RCONF_BARTER_COST")) {
    // This comes first because the next line changes barterPrice, and both reads are to be given
    // the same value.
    rc_barter_price_long = MirrorNumber64("RCONF_BARTER_COST", barterPrice);
    barterPrice = MirrorNumber("RCONF_BARTER_COST", barterPrice);
  } else {
    // With no stored price this replaces even a price set on the field through Describe.
    barterPrice = 50;
  }
}

void SurvivorController::OnTriggerEnter(Collider& other) {
  // OnTriggerExit notes its frame, so leaving and entering again within one frame is not a new
  // touch.
  if (Time::frame() == lastFrame || !other.object().HasTag(tags::kPlayer)) return;
  Touched();
}

void SurvivorController::Touched() {
  if (!FarmQuest::Instance) return;
  ReachWaypointOf(*this);
  AchievementController& findTheSurvivors = *FarmQuest::Instance->findTheSurvivorsAchievementController;
  if (!findTheSurvivors.IsCompleted()) {
    Hub().sounds->Audio_ManagerWelcomeTraveller();
    findTheSurvivors.Complete(true, false);
    Hub().dialogs->Dialog_SurvivorsFound();
    dialogNotificator->Hide();
    // Until SetUpAtCounter turns it off again, an enabled agent means that he is on his way, and a
    // touch opens no barter.
    nav->SetEnabled(true);
    // The pause of the dialog is under way, so its resume sends him to his counter.
    walk.lastAgentDestination = targetLocation->position();
    Hub().analytics->_Firebase_Survivors_Welcome();
  } else if (!nav->enabled()) {
    OpenBarter();
  }
}

void SurvivorController::OpenBarter() {
  // The panel is filled before it is opened, and the result picks his greeting.
  if (ShowOffer()) {
    Hub().sounds->Audio_ManagerThankYou();
    Hub().analytics->_Firebase_Survivors_Food_Delivered();
  } else {
    Hub().sounds->Audio_ManagerWhatCanIDoForYou();
    Hub().analytics->_Firebase_Survivors_Food_Zero();
  }
  Hub().panels->Open_Barter_Panel();
}

bool SurvivorController::ShowOffer() {
  const int food = FarmQuest::SavedFood();
  if (food != 0) {
    // With 12 food at a price of 50 the panel shows 600 and 12.
    moneyText->SetNumber(Worth(food, barterPrice));
    foodText->SetNumber(food);
  } else {
    // The rate of one food.
    moneyText->SetNumber(barterPrice);
    foodText->SetText("1");
  }
  barterButton->SetActive(food != 0);
  return food != 0;
}

void SurvivorController::OnFrame() {
  // The distance left on a path means little while the path is pending, and a path may end short
  // of its goal, so his real distance from the counter is tested as well.
  if (!nav->running() || nav->pathPending() || nav->remainingDistance() >= kArrival || paused || !foundAlready() ||
      Distance(position(), targetLocation->position()) >= kArrival) {
    return;
  }
  SetStatic();
  // Each frame closes a share of the angle left, a tenth at 0.02 seconds and speed 5, so the turn
  // needs a threshold to end it.
  object().SetRotation(Slerp(object().rotation(), targetLocation->rotation(), Time::delta() * rotationSpeed));
  // A quaternion and its negative are the same rotation, hence the absolute value.
  if (std::abs(glm::dot(object().rotation(), targetLocation->rotation())) > kFacingCosine) SetUpAtCounter();
}

void SurvivorController::SetSpeed(float speed) {
  // A pace of 1.2 gives the agent 3.6, while the animator gets the 1.2 itself.
  nav->speed = 3 * speed;
  animMove->SetBool("Static_b", false);
  animMove->SetFloat("Speed_f", speed);
}

void SurvivorController::SetStatic() {
  nav->speed = 0;
  animMove->SetBool("Static_b", true);
  animMove->SetFloat("Speed_f", 0);
}

void SurvivorController::Pause() {
  paused = true;
  walk.Hold(*nav);
}

void SurvivorController::Resume() {
  paused = false;
  // At the counter the agent is off, and without this test he would walk on the spot after every
  // pause.
  if (!nav->running()) return;
  SetSpeed(kWalkSpeed);
  walk.Release(*nav);
}

void SurvivorController::SwapFoodForMoney() {
  if (!FarmQuest::Instance) return;
  // Read once, so that the food taken and the coins paid rest on the same amount.
  const int food = FarmQuest::SavedFood();
  const int coins = Worth(food, barterPrice);
  FarmQuest::Instance->DecrementFood(food);
  ScoreManager::Instance->Earn(coins);
  Hub().sounds->Audio_Pickup_Money();
  UpdateIndicator::Instance->ShowMoneyUpdate(fmt::format("+{}", coins));
  // What is left to trade, so that the offer on the panel still holds.
  ShowOffer();
}

}  // namespace rb
