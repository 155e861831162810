#include "core/damage/base_health.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "core/weapons/player_shooting.h"
#include "drive/commands/chauffeur.h"
#include "drive/commands/commands.h"
#include "drive/commands/route.h"
#include "drive/commands/thumbs.h"
#include "enemies/spawning/respawner.h"
#include "enemies/spawning/zombie_spawner.h"
#include "garage/cars/car_selector.h"
#include "multiplayer/bots/bot_spawner.h"
#include "platform/data/codec.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/reference.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

constexpr float kArrivalRadius = 0.8f;
// Something that he walked into this near to the goal (a door, a dialog) was what he came for.
constexpr float kTriggerReach = 6;
constexpr float kTeleport = 10;  // further than this in a frame is no walk

// What moves when the player does: he himself, or what he rides in. Empty in the menu.
Ref<Object> Traveller() {
  if (mapManager::Instance) return mapManager::Instance->playerTransformPos->root();
  return VehicleControl::Instance ? Ref<Object>(VehicleControl::Instance->object()) : nullptr;
}

Object& NeedTraveller() {
  if (!Traveller()) Fail("there is no player in this scene");
  return *Traveller();
}

void NeedControls() {
  if (!PlayerHealth::Instance) Fail("there is no player on foot in this scene");
  if (PlayerHealth::Instance->isDead) Fail("the player is dead");
  if (!Thumbs::CanPlay()) Fail("the sticks are hidden or covered");
}

Object& Named(std::string_view name) { return FindReferredObject(name, ReferenceOrigin::Current()); }

Json State(Driver&, const Arguments&) {
  return Json::MakeObject({{"scene", Scenes::activeName()},
                           {"time", Time::exactNow()},
                           {"position", Traveller() ? ToJson(Traveller()->position()) : Json()},
                           {"yaw", Traveller() ? Json(Traveller()->eulerAngles().y) : Json()},
                           {"health", PlayerHealth::Instance ? Json(PlayerHealth::Instance->currentHealth) : Json()},
                           {"objects", World::Get().objectCount()}});
}

// place OBJECT, or place X Y Z [YAW].
Json Place(Driver&, const Arguments& arguments) {
  Object& traveller = NeedTraveller();
  if (arguments.size() == 1) {
    const Object& there = Named(arguments.Text(0));
    traveller.SetPose(there.position(), Euler(0, there.eulerAngles().y, 0));
  } else {
    traveller.SetPose(arguments.Point(0), Euler(0, arguments.Number(3, traveller.eulerAngles().y), 0));
  }
  if (const Ref<Body> body = traveller.Get<Body>()) {
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  return {};
}

void WalkTo(Driver& driver, Ref<Object> goal, float seconds) {
  NeedControls();
  const Ref<Object> player = Traveller();
  Route route(Walker::kPeople, player->position());
  Thumbs thumbs;
  for (float left = seconds; left > 0; left -= Driver::kFrame) {
    if (!goal) return;  // picked up
    const Vec3 here = player->position();
    const float away = Length(Flat(goal->position() - here));
    if (away < kArrivalRadius || (away < kTriggerReach && (!Thumbs::CanPlay() || route.isAtItsEnd(here)))) return;
    NeedControls();

    const Vec3 way = route.NextCorner(here, goal->position()) - here;
    if (route.IsHeldUp(here)) thumbs.Jump();
    thumbs.Aim(way, false);
    thumbs.Walk(way);
    driver.RunFrames(1);
    if (away < kTriggerReach && Distance(player->position(), here) > kTeleport) return;
  }
  Fail("out of time, {:.0f} away", Distance(goal->position(), player->position()));
}

Json Goto(Driver& driver, const Arguments& arguments) {
  constexpr float kUsualSeconds = 300;
  NeedTraveller();
  (cars::Driven() ? DriveTo : WalkTo)(driver, Named(arguments.Text(0)), arguments.Number(1, kUsualSeconds));
  driver.RunFrames(2);  // the fingers lift
  return {};
}

// way OBJECT: the corners of the walk there on the people's mesh, from the player's feet, for a script that walks by
// other hands.
Json Way(Driver&, const Arguments& arguments) {
  const NavPath path =
      NavMesh::Of(Walker::kPeople).FindPath(NeedTraveller().position(), Named(arguments.Text(0)).position());
  if (path.corners.empty()) Fail("there is no way there");
  Json corners = Json::MakeArray();
  for (const Vec3 corner : path.corners) corners.Push(ToJson(corner));
  return Json::MakeObject({{"corners", corners}, {"length", path.length()}});
}

bool IsInSight(const Object& player, const Object& enemy) {
  const float height = PlayerShooting::Instance->object().localPosition().y;
  const auto hit =
      Linecast(player.position() + kUp * height, enemy.position() + kUp * height, LayerMask::All(), Triggers::kIgnore);
  return !hit || hit->object().Get<BaseHealth>();
}

// One that he can see is preferred.
Ref<Object> NearestEnemy(const Object& player) {
  constexpr float kSearchRadius = 60;
  Ref<Object> nearest;
  float least = kInfinity;
  for (const Ref<Collider>& collider : OverlapSphere(player.position(), kSearchRadius, LayerMask::All())) {
    const bool hostile =
        tags::IsZombie(collider->tag()) || (tags::IsBot(collider->tag()) && !mapManager::Instance->isMultiplayerCoOp);
    if (!hostile || !collider->Get<BaseHealth>()) continue;
    const float cost =
        Distance(collider->position(), player.position()) + (IsInSight(player, collider->object()) ? 0 : kSearchRadius);
    if (cost < least) nearest = collider->object(), least = cost;
  }
  return nearest;
}

// He stands his ground. The fight ends early when he dies or a dialog takes the sticks away.
Json Fight(Driver& driver, const Arguments& arguments) {
  constexpr int kFramesBetweenSearches = 10;
  constexpr float kNearEnough = 12;  // degrees off the target at which he opens fire
  constexpr float kBodyRadius = 0.6f;
  NeedControls();
  {
    Thumbs thumbs;
    Ref<Object> enemy;
    const int frames = RoundToInt(arguments.Number(0) / Driver::kFrame);
    for (int frame = 0; frame < frames && Thumbs::CanPlay(); ++frame) {
      const Object& player = *Traveller();
      if (frame % kFramesBetweenSearches == 0) enemy = NearestEnemy(player);
      const Vec3 way = enemy ? Flat(enemy->position() - player.position()) : player.forward();
      const bool inReach = PlayerShooting::isGranade || Length(way) < PlayerShooting::Instance->reach() + kBodyRadius;
      thumbs.Aim(way, enemy && inReach && Angle(player.forward(), way) < kNearEnough && IsInSight(player, *enemy));
      driver.RunFrames(1);
    }
  }
  driver.RunFrames(2);  // the fingers lift
  return {};
}

// spawn PREFAB [COUNT] [DISTANCE]: the first straight ahead and the others in a spiral, all facing the player.
Json SpawnAround(Driver&, const Arguments& arguments) {
  constexpr float kGoldenAngle = 137.5f;  // no two ever line up
  constexpr float kRoomEach = 1.2f;       // of the radius squared
  const Prefab prefab(arguments.Text(0));
  const Object& player = NeedTraveller();
  const float nearest = arguments.Number(2, 10);
  for (float i = 0; i < arguments.Number(1, 1); ++i) {
    const Vec3 way = AngleAxis(kGoldenAngle * i, kUp) * Normalized(Flat(player.forward()));
    const Ref<Object> copy =
        Instantiate(prefab, player.position() + way * std::sqrt(nearest * nearest + kRoomEach * i), LookRotation(-way));
    // As one of the city's own: counted for the music of danger and switched by distance. Anything else it passes by.
    if (copy && Respawner::Instance) Respawner::Instance->AddZombieToEnabler(*copy);
  }
  return {};
}

// wave ZOMBIES ALLIES [BOSSES] [KAMIKAZES]: a Co-op fight laid out round the player and let loose at once, the allies
// in rows with him and the zombies in rows 30 units down -x.
Json Wave(Driver&, const Arguments& arguments) {
  constexpr float kGap = 30;
  constexpr int kZombiesInARow = 8;
  constexpr int kAlliesInARow = 8;
  if (!ZombieSpawner::Instance || !BotSpawner::Instance || BotSpawner::Instance->botTypes.empty())
    Fail("this scene has no Co-op spawners");
  Object& player = NeedTraveller();
  const Vec3 at = player.position();
  const Quat facing = LookRotation(-kRight);
  ZombieSpawner::Instance->InstantiateZombies(at - kRight * kGap, LookRotation(kRight), kZombiesInARow,
                                              RoundToInt(arguments.Number(0)), RoundToInt(arguments.Number(2, 0)),
                                              RoundToInt(arguments.Number(3, 0)), false);
  BotSpawner& bots = *BotSpawner::Instance;
  bots.InstantiateBots(player, bots.botTypes.back(), bots.currentLocation, at, facing, kAlliesInARow,
                       RoundToInt(arguments.Number(1)), true, false);
  ZombieSpawner::Instance->ResumeCurrentZombies();
  return {};
}

Json SetHealth(Driver&, const Arguments& arguments) {
  if (!PlayerHealth::Instance) Fail("there is no player on foot in this scene");
  PlayerHealth::Instance->currentHealth = arguments.Number(0);
  PlayerHealth::Instance->ShowHealth();
  return {};
}

}  // namespace

void AddPlayerCommands(CommandTable& commands) {
  commands["state"] = State;
  commands["place"] = Place;
  commands["spawn"] = SpawnAround;
  commands["health"] = SetHealth;
  commands["wave"] = Wave;
  commands["goto"] = Goto;
  commands["way"] = Way;
  commands["fight"] = Fight;
}

}  // namespace rb
