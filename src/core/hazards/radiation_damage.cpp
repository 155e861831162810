/*
 * Doses the player on a timer while he is in the zone, with the pending kDose call as the only
 * record that he is inside.
 */
#include "core/hazards/radiation_damage.h"

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "garage/skins/skins_controller_level.h"
#include "platform/physics/collider.h"

namespace rb {
namespace {

constexpr std::string_view kDose = "Start_Radiation_Damage";
constexpr float kFirstDoseSeconds = 5;
constexpr float kSecondsBetweenDoses = 15;
constexpr float kDoseDamage = 10;

}  // namespace

void radiationDamage::OnTriggerEnter(Collider& other) {
  // The player has more than one collider, and each of them enters.
  if (!other.HasTag(tags::kPlayer) || IsCallPending(kDose)) return;
  // Doses fall at 5, 20, 35 and 50 seconds, so a minute inside deals out 40 damage; leaving and
  // coming back starts again at 5.
  CallEvery(kDose, kFirstDoseSeconds, kSecondsBetweenDoses, &radiationDamage::Start_Radiation_Damage);
  mapManager::Instance->hud->Enable_Radioactive_UI();
}

void radiationDamage::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) CancelRadiation();
}

void radiationDamage::CancelRadiation() {
  // Only a zone that was dosing takes the display down, so cancelling an idle one changes nothing.
  if (!IsCallPending(kDose)) return;
  CancelCalls(kDose);
  mapManager::Instance->hud->Disable_Radioactive_UI();
}

void radiationDamage::Start_Radiation_Damage() {
  // Asked at each dose, so resistance gained inside the zone counts from the next one, while the
  // timer runs on.
  if (skinsControllerLevel::Instance->isRadiationResistant) return;
  PlayerHealth::Instance->TakeDamage(kDoseDamage, tag(), nullptr, {}, Vec3(0), true);
  PlayerHealth::Instance->Cough_Radioactive();
}

}  // namespace rb
