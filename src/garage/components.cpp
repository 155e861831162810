/*
 * Hands the garage's component types to the scene registry, pairing each class with a text name.
 * It keeps no state of its own: the caller owns the registry, and one call adds the whole set.
 * Describe, OnCreate and OnStart belong to the components themselves, so nothing of a scene is
 * built or run by the code here.
 */
#include "garage/components.h"

#include "garage/achievements/achievement_controller.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/cars/car_selector.h"
#include "garage/menu/garage.h"
#include "garage/menu/garage_gate_events.h"
#include "garage/menu/menu_character.h"
#include "garage/menu/menu_developer.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_panels.h"
#include "garage/menu/menu_settings.h"
#include "garage/menu/menu_showroom.h"
#include "garage/menu/menu_sounds.h"
#include "garage/menu/turntables.h"
#include "garage/offers/random_offers.h"
#include "garage/pets/pet_place.h"
#include "garage/pets/pet_rotation.h"
#include "garage/pets/pet_selector.h"
#include "garage/rewards/daily_reward.h"
#include "garage/rewards/feature_reminder.h"
#include "garage/rewards/time_in_game.h"
#include "garage/shop/ammo_icons.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "garage/skins/skins_controller.h"
#include "garage/skins/skins_controller_level.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/scene/registry.h"

namespace rb {

// Each name is spelled exactly like its class, mixed case included (carSelector, but MenuLaunch).
// The two are separate, a type and a string, so the compiler does not notice when a renamed class
// and its name drift apart.
void RegisterGarage(Registry& registry) {
  registry.Add<AchievementController>("AchievementController");
  registry.Add<AchievementManager>("AchievementManager");
  registry.Add<carSelector>("carSelector");
  // The hub: its OnCreate fetches launch, settings, showroom, panels and sounds with Get, and
  // those duties reach one another through Menu().
  registry.Add<garage>("garage");
  registry.Add<garageGateEvents>("garageGateEvents");
  // This one and the next share a header: the first fires a trigger once at start, the second runs
  // the timed fidgets.
  registry.Add<animationBiker>("animationBiker");
  registry.Add<animBikerMenu>("animBikerMenu");
  registry.Add<rotateCar>("rotateCar");
  registry.Add<rotateSkins>("rotateSkins");
  registry.Add<MenuDeveloper>("MenuDeveloper");
  registry.Add<MenuLaunch>("MenuLaunch");
  registry.Add<MenuPanels>("MenuPanels");
  registry.Add<MenuSettings>("MenuSettings");
  registry.Add<MenuShowroom>("MenuShowroom");
  registry.Add<MenuSounds>("MenuSounds");
  registry.Add<RandomOffers>("RandomOffers");
  registry.Add<ShortOfCoins>("ShortOfCoins");
  registry.Add<petRotation>("petRotation");
  registry.Add<petSelector>("petSelector");
  registry.Add<petPanelTrigger>("petPanelTrigger");
  registry.Add<DisablePets>("DisablePets");
  registry.Add<AmmoIcons>("AmmoIcons");
  registry.Add<ShopButtons>("ShopButtons");
  registry.Add<rotateGuns>("rotateGuns");
  registry.Add<DailyReward>("DailyReward");
  registry.Add<featureReminder>("featureReminder");
  registry.Add<timeInGame>("timeInGame");
  registry.Add<skinsController>("skinsController");
  registry.Add<skinsControllerLevel>("skinsControllerLevel");
  registry.Add<weaponsSelector>("weaponsSelector");
}

}  // namespace rb
