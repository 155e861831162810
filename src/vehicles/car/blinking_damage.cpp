/*
 * Warns the player on the HUD that a car is close to destruction.
 * CheckIfCarHitPointsCounterShoudBlink decides from the hit points whether to show the label and
 * start a repeating call or to cancel both. That call flips the counter on and off and keeps the
 * sound going, while SetHitPoints updates the number and the label's opacity.
 */
#include "vehicles/car/blinking_damage.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr float kHitsInACar = 20;
constexpr std::string_view kBlink = "BlinkCarHitPoints";

}  // namespace

void BlinkingDamage::Describe(Schema<BlinkingDamage>& type) {
  type.Field("brokenCarLabel", &BlinkingDamage::brokenCarLabel)
      .Field("brokenCarHitsLeftCounter", &BlinkingDamage::brokenCarHitsLeftCounter)
      .Field("audioSource", &BlinkingDamage::audioSource)
      .Field("startDelay", &BlinkingDamage::startDelay)
      .Field("interval", &BlinkingDamage::interval)
      .Shown("isBlinking", &BlinkingDamage::isBlinking);
}

// hitPoints must not be zero, as it is the divisor; a negative currentHitPoints counts as none
// left. The number is cut down to a whole one: 250 of 2000 gives 0.125 * 20 = 2.5, shown as 2.
void BlinkingDamage::SetHitPoints(float currentHitPoints, float hitPoints) {
  const float ratio = std::max(currentHitPoints / hitPoints, 0.0f);
  brokenCarHitsLeftCounter->SetNumber(static_cast<int>(ratio * kHitsInACar));
  // Faint at a quarter, solid from a tenth.
  brokenCarLabel->SetAlpha(std::floor(Clamp01((VehicleDamage::kBurningShare - ratio) * 5 + 0.25f) * 255) / 255);
}

void BlinkingDamage::CheckIfCarHitPointsCounterShoudBlink(float currentHitPoints, float hitPoints,
                                                          std::string_view carName) {
  // A car exactly at the burning share already gets the warning; the tank never does.
  if (currentHitPoints > hitPoints * VehicleDamage::kBurningShare || carName == cars::kTankName) {
    return CancelBlinkCarHitPoints();
  }
  brokenCarLabel->object().Show();
  SetHitPoints(currentHitPoints, hitPoints);
  // Further hits only update the number, since starting the call again would add to it or upset
  // its rhythm.
  if (!std::exchange(isBlinking, true)) CallEvery(kBlink, startDelay, interval, &BlinkingDamage::BlinkCarHitPoints);
}

void BlinkingDamage::BlinkCarHitPoints() {
  brokenCarHitsLeftCounter->SetEnabled(!brokenCarHitsLeftCounter->enabled());
  if (!audioSource->isPlaying()) audioSource->Play();
}

void BlinkingDamage::CancelBlinkCarHitPoints() {
  // The name must match the one given to CallEvery, or the blinking would go on and show the
  // counter again.
  CancelCalls(kBlink);
  isBlinking = false;
  brokenCarLabel->object().Hide();
  brokenCarHitsLeftCounter->SetEnabled(false);
}

}  // namespace rb
