/*
 * Drives the menu character's animator with a repeating timer. Each tick fades to a random fidget
 * and counts it, until the count reaches its limit and the death scene takes over. A salute or the
 * death cancels the timer by its name, so no later fidget can replace the final pose.
 */
#include "garage/menu/menu_character.h"

#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr std::string_view kFidgeting = "RandomAnims";
constexpr float kFirstFidget = 6;   // seconds
constexpr float kFidgetPeriod = 7;  // seconds
constexpr int kFidgetsToLive = 33;
constexpr float kFade = 0.3f;  // share of the next state's length

constexpr std::array kFidgets{&animBikerMenu::PlayCrossArmsIdle, &animBikerMenu::PlayCheckWatch,
                              &animBikerMenu::PlayCrossArmsHigh};

}  // namespace

void animationBiker::OnStart() { Get<Animator>()->SetTrigger("NewState"); }

void animBikerMenu::Describe(Schema<animBikerMenu>& type) {
  type.Field("particleExplo", &animBikerMenu::particleExplo)
      .Shown("counterTimer", &animBikerMenu::counterTimer)
      .Operation("PlayIdleAfterWatch", &animBikerMenu::PlayIdleAfterWatch);
}

void animBikerMenu::OnStart() { CallEvery(kFidgeting, kFirstFidget, kFidgetPeriod, &animBikerMenu::RandomAnims); }

void animBikerMenu::RandomAnims() {
  std::invoke(Random().Pick(kFidgets), this);
  // The first tick comes at 6 seconds and the 33rd at 6 + 32 * 7 = 230. That tick starts a fidget
  // too, and the fall fades in straight after it.
  if (++counterTimer == kFidgetsToLive) PlayDeathFalling();
}

void animBikerMenu::PlayDeathFalling() {
  CancelCalls(kFidgeting);
  particleExplo->Show();
  FadeTo("death_falling");
}

void animBikerMenu::PlaySalute() {
  CancelCalls(kFidgeting);
  FadeTo("salute");
}

void animBikerMenu::FadeTo(std::string_view state) { Get<Animator>()->CrossFade(state, kFade); }

}  // namespace rb
