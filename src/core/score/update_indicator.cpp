/*
 * Shows short notices for ammunition, health, money, food and metro zombies, and takes each down
 * again after a second. The public methods hand their popup to Show, together with the popups that
 * must make way, and then fill in the text. Show hides those, picks the position and books the
 * hiding under a name made from the popup's own. Labels that a scene lacks are skipped, and homes_
 * remembers where a popup belongs while it stands aside for an open panel.
 */
#include "core/score/update_indicator.h"

#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace rb {

void UpdateIndicator::AmmoLook::Describe(Schema<AmmoLook>& type) {
  type.Field("weapon", &AmmoLook::weapon).Field("unit", &AmmoLook::unit);
}

void UpdateIndicator::Describe(Schema<UpdateIndicator>& type) {
  type.Optional("ammo_update_label_main", &UpdateIndicator::ammo_update_label_main)
      .Optional("health_update_label_main", &UpdateIndicator::health_update_label_main)
      .Optional("money_update_label_main", &UpdateIndicator::money_update_label_main)
      .Optional("food_update_label_main", &UpdateIndicator::food_update_label_main)
      .Optional("metroZombie_update_label_main", &UpdateIndicator::metroZombie_update_label_main)
      .Optional("ammo_txt", &UpdateIndicator::ammo_txt)
      .Optional("health_txt", &UpdateIndicator::health_txt)
      .Optional("money_txt", &UpdateIndicator::money_txt)
      .Optional("food_txt", &UpdateIndicator::food_txt)
      .Optional("metroZombie_txt", &UpdateIndicator::metroZombie_txt)
      .Optional("ammoWeapon", &UpdateIndicator::ammoWeapon)
      .Optional("ammoUnit", &UpdateIndicator::ammoUnit)
      .Field("ammoLooks", &UpdateIndicator::ammoLooks)
      .Optional("panels", &UpdateIndicator::panels)
      .Optional("besidePanels", &UpdateIndicator::besidePanels);
  type.Operation("ShowAmmoUpdate", &UpdateIndicator::ShowAmmoUpdate)
      .Operation("ShowHealthUpdate", &UpdateIndicator::ShowHealthUpdate)
      .Operation("ShowMoneyUpdate", &UpdateIndicator::ShowMoneyUpdate)
      .Operation("ShowFoodUpdate", &UpdateIndicator::ShowFoodUpdate)
      .Operation("ShowZombieMetroUpdate", &UpdateIndicator::ShowZombieMetroUpdate);
}

void UpdateIndicator::OnCreate() { Instance = this; }

// The popups in the way are hidden even if the scene lacks the new one.
void UpdateIndicator::Show(Object* popup, std::initializer_list<Object*> inItsWay) {
  // Pending calls are found by this name, so popups need names that differ, or cancelling one's
  // hiding would cancel another's.
  const auto hiding = [](const Object& one) { return "Hide " + one.name(); };
  for (Object* other : inItsWay) {
    if (!other) continue;
    other->Hide();
    CancelCalls(hiding(*other));  // so that, shown again, it has its whole second
  }
  if (!popup) return;
  // Only popups listed in besidePanels are ever moved; the others stay where the scene put them.
  if (const auto beside = besidePanels.find(popup->name()); beside != besidePanels.end()) {
    Rect& rect = *popup->Get<Rect>();
    // Stored on the first showing only. Later the popup may still stand at its place beside a
    // panel, and reading the position again would make that its home.
    const Vec2 home = homes_.try_emplace(popup->name(), rect.anchoredPosition()).first->second;
    const bool panelOpen =
        std::ranges::any_of(panels, [](const Ref<Object>& panel) { return panel && panel->active(); });
    // Set on each showing, so it returns home once the panels are closed. A panel that opens while
    // the popup is up does not move it.
    rect.SetAnchoredPosition(panelOpen ? beside->second : home);
  }
  popup->Show();
  // A call, not a sequence: the end of a match stops the hub's sequences, and hiding the interface (the map, the metro)
  // would end one hosted on the popup, which would then stay shown once the interface came back.
  CallAfter(hiding(*popup), 1, [popup = Ref<Object>(popup)] {
    if (popup) popup->Hide();
  });
}

// Ammunition, health and money each hide the other two, so these methods leave at most one of the
// three up.
void UpdateIndicator::ShowAmmoUpdate(const std::string& weaponName, const std::string& text) {
  Show(ammo_update_label_main, {health_update_label_main, money_update_label_main});
  // The pictures and the text below are used without a test of their own: a scene that has this
  // popup must have them too.
  if (!ammo_update_label_main) return;
  const auto look = ammoLooks.find(weaponName);
  const bool known = look != ammoLooks.end();
  ammoWeapon->SetEnabled(known);
  // The bullet stands in both for an unknown weapon and for a look without a unit. Testing known
  // first matters, because the end iterator must not be read.
  ammoUnit->sprite = known && look->second.unit ? look->second.unit : Sprite("bullet");
  if (!known) return;
  ammoWeapon->sprite = look->second.weapon;
  ammo_txt->SetText(text);
}

void UpdateIndicator::ShowHealthUpdate(const std::string& text) {
  Show(health_update_label_main, {ammo_update_label_main, money_update_label_main});
  if (health_txt) health_txt->SetText(text);
}

void UpdateIndicator::ShowMoneyUpdate(const std::string& text) {
  Show(money_update_label_main, {health_update_label_main, ammo_update_label_main});
  if (money_txt) money_txt->SetText(text);
}

// Food hides no other popup, and none of the others hides it, so it can stand beside any of them.
void UpdateIndicator::ShowFoodUpdate(const std::string& text) {
  Show(food_update_label_main, {});
  if (food_txt) food_txt->SetText(text);
}

// This works one way: health and ammunition make room for it, but neither hides it in turn, and a
// money popup stays up beside it.
void UpdateIndicator::ShowZombieMetroUpdate(const std::string& text) {
  Show(metroZombie_update_label_main, {health_update_label_main, ammo_update_label_main});
  if (metroZombie_txt) metroZombie_txt->SetText(text);
}

}  // namespace rb
