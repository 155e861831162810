/*
 * Places, moves and removes bots, keeping them in two records that must agree: the type's own
 * list, and a set for the location named by the bot's botLocation. Placing a bot tags it and
 * enters it in both; relocating or removing it looks up its type by that tag and its set by
 * botLocation. A timed loop for each type tops up the player's current location from points out of
 * his sight, while Co-op matches can lay bots and player out in rows. Lists are copied before a
 * walk that destroys, hides or shows bots, since those calls can change them.
 */
#include "multiplayer/bots/bot_spawner.h"

#include <fmt/format.h>
#include <algorithm>
#include <deque>

#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "enemies/health_bars/health_bar_setup.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/spawning/respawner.h"
#include "multiplayer/bots/bot_attack.h"
#include "multiplayer/bots/bot_health.h"
#include "multiplayer/bots/bot_movement.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kNearPlayer = 100;  // how far from the player a bot may appear
constexpr int kPlacingTries = 3;
constexpr float kElbowRoom = 20;  // nearer than this a bot would turn up at the player's side
constexpr float kSightHeight = 1.5f;
constexpr float kViewMargin = 0.1f;  // of the view, so that one does not pop up at its edge either
constexpr float kSpacing = 4;        // between places of the formation, either way
constexpr float kGirth = 0.6f;       // of a man, with a little room
constexpr float kStepAside = 1.5f;   // between the spots tried beside a doorway
constexpr int kStepsAside = 4;
constexpr float kDetour = 1.5f;  // the longest walk to a spot beside the door, against the straight line

// Where a pursuer comes through a doorway: beside the spot that the player comes out on rather than on him, clear of
// those who came before, on the mesh and with no wall between. Never back into the door.
Vec3 ThroughTheDoor(Vec3 at, Quat rotation) {
  const LayerMask people = LayerMask::Of({layers::kPlayer, layers::kBot, layers::kPlayerCar});
  const LayerMask walls = LayerMask::Of({layers::kDefault, layers::kShootableBuilding, "Props"});
  const NavMesh& mesh = NavMesh::Of(Walker::kPeople);
  // The walks tested below start from the mesh point nearest the door; where the mesh has none
  // within reach, the raw point serves.
  const Vec3 door = mesh.Sample(at, kStepAside).value_or(at);
  const Vec3 right = rotation * kRight;
  const Vec3 ahead = rotation * kForward;
  // Tries spots 1.5, 3, 4.5 and 6 away, at each distance the two sides first, then straight ahead
  // and the diagonals. The first that passes is taken, so pursuers who come one after another fill
  // up outwards from the door.
  for (int step = 1; step <= kStepsAside; ++step) {
    const float aside = kStepAside * static_cast<float>(step);
    for (const Vec3 way : {right, -right, ahead, Normalized(ahead + right), Normalized(ahead - right)}) {
      const std::optional<Vec3> spot = mesh.Sample(at + way * aside, kGirth);
      if (!spot || CheckSphere(*spot + kUp, kGirth, people, Triggers::kIgnore)) continue;
      if (Linecast(at + kUp, *spot + kUp, walls, Triggers::kIgnore)) continue;
      // On a table, or on a patch of floor that no walk joins to the door's, it would never reach him.
      const NavPath walk = mesh.FindPath(door, *spot);
      // The walk may be half as long again as the straight line, plus a girth so that very near
      // spots are not refused over a small bend: for a spot 3 away, up to 1.5 * 3 + 0.6 = 5.1.
      if (walk.status != PathStatus::kComplete || walk.length() > kDetour * Distance(door, *spot) + kGirth) continue;
      return *spot;
    }
  }
  // With all twenty spots refused he comes out at the door itself, since arriving crowded is
  // better than not arriving.
  return at;
}

// A location beyond the end of the list, or a negative one, counts as 0, so a place that the scene
// gives no number for gets no bots.
int At(const std::vector<int>& perLocation, int locationId) {
  return locationId >= 0 && locationId < std::ssize(perLocation) ? perLocation[locationId] : 0;
}

// Drops the bot and, in the same sweep, entries whose object is already gone.
void Forget(std::vector<Ref<Object>>& set, const Object& bot) {
  std::erase_if(set, [&](const Ref<Object>& entry) { return entry.get() == &bot || !entry; });
}

}  // namespace

void BotSpawner::BotType::Describe(Schema<BotType>& type) {
  type.Field("botTemplate", &BotType::botTemplate)
      .Field("initialBotsNumberInLocations", &BotType::initialBotsNumberInLocations)
      .Field("maxBotsNumberInLocations", &BotType::maxBotsNumberInLocations)
      .Field("maxBotsNumber", &BotType::maxBotsNumber)
      .Field("spawnInterval", &BotType::spawnInterval)
      .Field("spawnIntervalVariance", &BotType::spawnIntervalVariance)
      .Field("tag", &BotType::tag);
}

void BotSpawner::Describe(Schema<BotSpawner>& type) {
  type.Field("botTypes", &BotSpawner::botTypes)
      .Field("player", &BotSpawner::player)
      .Field("botParentObject", &BotSpawner::botParentObject)
      .Field("pointingArrowTemplate", &BotSpawner::pointingArrowTemplate)
      .Field("hillDirtMesh1", &BotSpawner::hillDirtMesh1)
      .Field("hillDirtMesh2", &BotSpawner::hillDirtMesh2)
      .Field("boxMesh", &BotSpawner::boxMesh)
      .Shown("currentLocation", &BotSpawner::currentLocation)
      .Shown("visitedLocations", &BotSpawner::visitedLocations)
      .Shown("bots", &BotSpawner::BotCount)
      .Operation("InstantiateInitialBotsInCurrentLocation", &BotSpawner::InstantiateInitialBotsInCurrentLocation)
      .Operation("StartBotSpawningLoops", &BotSpawner::StartBotSpawningLoops)
      .Operation("ResumeCurrentBots", &BotSpawner::ResumeCurrentBots)
      .Operation("RemoveAllBots", &BotSpawner::RemoveAllBots)
      .Operation("DisableAllBots", &BotSpawner::DisableAllBots)
      .Operation("RestoreFullBotsHealth", &BotSpawner::RestoreFullBotsHealth)
      .Operation("Handle_ConnectionLost", &BotSpawner::Handle_ConnectionLost);
}

void BotSpawner::OnCreate() {
  Instance = this;
  // The sets begin with one for each entry of the initial numbers; LocationSet adds more when a
  // higher id turns up.
  for (BotType& bt : botTypes) {
    bt.bots.clear();
    bt.currentBotsInLocations.assign(bt.initialBotsNumberInLocations.size(), {});
  }
}

// Goes by tag alone, so it finds nothing for a bot not yet tagged. The pointer leads into botTypes
// and lasts only as long as that list is not resized.
BotSpawner::BotType* BotSpawner::TypeOf(const Object& bot) {
  const auto found = std::ranges::find(botTypes, bot.tag(), &BotType::tag);
  return found == botTypes.end() ? nullptr : &*found;
}

// Skips entries whose bot is gone, as these can stay in the list until the next sweep.
int BotSpawner::BotCount() const {
  int count = 0;
  for (const BotType& bt : botTypes)
    count += static_cast<int>(std::ranges::count_if(bt.bots, [](auto& b) { return b; }));
  return count;
}

// A negative id shares the street's set, 0. Use the reference at once: a later call with a higher
// id may grow the outer list and leave it dangling.
std::vector<Ref<Object>>& BotSpawner::LocationSet(BotType& bt, int locationId) {
  // A door whose id the scene forgot still gets a set, rather than writing past the end.
  const size_t index = static_cast<size_t>(std::max(locationId, 0));
  if (index >= bt.currentBotsInLocations.size()) bt.currentBotsInLocations.resize(index + 1);
  return bt.currentBotsInLocations[index];
}

// Placing.

Ref<Object> BotSpawner::InstantiateBotOnPosition(BotType& bt, int locationId, Vec3 position, Quat rotation,
                                                 bool displayPointingArrow, bool paused) {
  const Ref<Object> bot = Instantiate(bt.botTemplate, position, rotation, botParentObject);
  // The clean-up on the template may already have thrown it out while it was being made: then it is no bot of ours.
  if (!bot || bot->doomed()) return {};
  // A bot's movement starts out paused, so a paused bot needs nothing done here.
  if (!paused) {
    bot->Get<BotAttack>()->Resume();
    bot->Get<BotMovement>()->Resume();
  }
  bot->SetName(fmt::format("Bot {}", bot->id()));
  // The tag must be on before anything asks TypeOf about this bot; without it the bot could be
  // neither relocated nor removed.
  bot->SetTag(bt.tag);
  bt.bots.push_back(bot);
  LocationSet(bt, locationId).push_back(bot);
  // Must name the set that the bot was just put in, because Relocate and RemoveBot search no
  // other.
  bot->Get<BotMovement>()->botLocation = locationId;
  if (displayPointingArrow) Instantiate(pointingArrowTemplate, bot);
  if (mapManager::Instance->isMultiplayerCoOp) {
    if (HealthBarSetup* bar = bot->GetInChildren<HealthBarSetup>()) bar->SetFillColor(1, 1, 1, 1);
  }
  return bot;
}

Ref<Object> BotSpawner::InstantiateBotNearPlayer(BotType& bt, int locationId, bool displayPointingArrow, bool paused) {
  std::optional<Vec3> point;
  // A point in the player's sight is thrown back and drawn again. After three failures no bot is
  // made: the top-up loop tries again after its next wait, while a place's initial bots simply
  // turn out fewer.
  for (int i = 0; i < kPlacingTries && !point; ++i) {
    point = NavMeshHelper::Instance->GetPointNearPoint(player->position(), kNearPlayer, 1);
    if (point && InPlayersSight(*point)) point.reset();
  }
  if (!point) return {};
  const Ref<Object> bot = InstantiateBotOnPosition(bt, locationId, *point, kNoRotation, displayPointingArrow, paused);
  // InstantiateBotOnPosition does not do this itself, so a bot placed directly or in the formation
  // is not entered here.
  if (bot) Respawner::Instance->AddBotToEnabler(*bot);
  return bot;
}

// Other players come in from out of sight, not out of thin air beside him or before his eyes.
bool BotSpawner::InPlayersSight(Vec3 point) const {
  // Distance is tested first, so a near point is refused even when a wall hides it.
  if (glm::distance(point, player->position()) < kElbowRoom) return true;
  const Ref<Camera> camera = Camera::Main();
  if (!camera || camera->orthographic) return false;  // the map's, which sees the whole town from above
  const Vec3 head = point + kUp * kSightHeight;
  const Vec3 onView = camera->WorldToViewport(head);
  // The view runs from 0 to 1 across and up, and the margin widens that to -0.1 to 1.1: a head at
  // x = 1.05, just off the right edge, still goes on to the wall test. A z of 0 or less lies
  // behind the camera.
  if (onView.z <= 0 || std::abs(onView.x - 0.5f) > 0.5f + kViewMargin ||
      std::abs(onView.y - 0.5f) > 0.5f + kViewMargin) {
    return false;
  }
  const LayerMask walls = LayerMask::Of({layers::kDefault, layers::kShootableBuilding});
  return !Linecast(camera->object().position(), head, walls, Triggers::kIgnore);
}

void BotSpawner::InstantiateInitialBotsInLocation(int locationId, bool paused) {
  if (std::ranges::find(visitedLocations, locationId) != visitedLocations.end()) return;
  for (BotType& bt : botTypes) {
    for (int i = 0; i < At(bt.initialBotsNumberInLocations, locationId); ++i) {
      // The cap is for the type over all locations, so bots left behind elsewhere take room from
      // this place.
      if (std::ssize(bt.bots) >= bt.maxBotsNumber) break;
      InstantiateBotNearPlayer(bt, locationId, false, paused);
    }
  }
  // Marked even when fewer bots than asked found a spot. RemoveAllBotsInLocation can lift the
  // mark, which lets the place be filled anew.
  visitedLocations.push_back(locationId);
}

void BotSpawner::InstantiateInitialBotsInCurrentLocation(bool paused) {
  InstantiateInitialBotsInLocation(currentLocation, paused);
}

// Each call starts a further endless loop for every type, so a second call in the same match would
// double the rate of the top-up.
void BotSpawner::StartBotSpawningLoops() {
  for (int i = 0; i < std::ssize(botTypes); ++i) Run(SpawningLoop(i));
}

Sequence BotSpawner::SpawningLoop(int typeIndex) {
  while (true) {
    const BotType& waiting = botTypes[typeIndex];
    // An interval of 10 with a variance of 3 waits between 7 and 13 seconds, drawn anew each
    // round.
    co_await Seconds(waiting.spawnInterval +
                     Random().Range(-waiting.spawnIntervalVariance, waiting.spawnIntervalVariance));
    // Looked up again by index, since botTypes is open to others and a reference held over the
    // wait could dangle. The current location too is read after the wait, so the bot joins the
    // player where he is now.
    BotType& bt = botTypes[typeIndex];
    // Bots that died during the wait must leave the list first, or they would still count towards
    // the cap.
    std::erase(bt.bots, nullptr);
    if (std::ssize(bt.bots) < bt.maxBotsNumber &&
        std::ssize(LocationSet(bt, currentLocation)) < At(bt.maxBotsNumberInLocations, currentLocation)) {
      InstantiateBotNearPlayer(bt, currentLocation, false, false);
    }
  }
}

// The Co-op formation.

template <class Place>
void BotSpawner::Formation(Object& who, Vec3 centre, Quat rotation, int perRow, int total, Place place) {
  const int k = std::max(perRow, 1);
  // Rounds up: 7 places at 3 a row give (7 + 2) / 3 = 3 rows, the last holding 7 % 3 = 1.
  const int rows = (total + k - 1) / k;
  const int playerRow = Random().Range(0, rows);
  int playerSlot = Random().Range(0, k);
  // A short last row needs its own draw. In the example above, slot 2 of the last row does not
  // exist: the player would not be moved, and `place` would be called once more than there are
  // bots.
  if (playerRow == rows - 1) {
    const int inLastRow = total % k == 0 ? k : total % k;
    playerSlot = Random().Range(0, inLastRow);
  }
  int remaining = total;
  for (int r = 0; remaining > 0; ++r) {
    // Centres every row on its own count: three stand at z -4, 0 and 4, a single one at 0. The
    // centre given is the middle of the first row, not of the whole block.
    const float halfWidth = 0.5f * kSpacing * static_cast<float>(std::min(remaining, k) - 1);
    for (int j = 0; j < k && remaining > 0; ++j, --remaining) {
      const Vec3 spot = centre + Vec3(kSpacing * r, 0, kSpacing * j - halfWidth);
      if (r == playerRow && j == playerSlot) {
        who.SetPose(spot, rotation);
      } else {
        place(spot);
      }
    }
  }
}

void BotSpawner::InstantiateBots(Object& who, BotType& bt, int locationId, Vec3 centrePointPosition, Quat rotation,
                                 int numberOfBotsInARow, int numberOfBots, bool displayPointingArrow, bool paused) {
  // One place more than there are bots, for the player.
  Formation(who, centrePointPosition, rotation, numberOfBotsInARow, numberOfBots + 1,
            [&](Vec3 spot) { InstantiateBotOnPosition(bt, locationId, spot, rotation, displayPointingArrow, paused); });
}

void BotSpawner::MoveAllBotsToNewPosition(Object& who, Vec3 centrePointPosition, Quat rotation, int newLocationId,
                                          int numberOfBotsInARow, bool paused) {
  std::deque<Ref<Object>> queue;
  for (BotType& bt : botTypes) {
    // Lost bots must go before the count is taken: the queue has to hold exactly one live bot for
    // each call of `place`, which takes the front without asking whether there is one.
    std::erase(bt.bots, nullptr);
    queue.insert(queue.end(), bt.bots.begin(), bt.bots.end());
  }
  Formation(who, centrePointPosition, rotation, numberOfBotsInARow, static_cast<int>(queue.size()) + 1, [&](Vec3 spot) {
    const Ref<Object> bot = queue.front();
    queue.pop_front();
    MoveBotToNewPosition(*bot, spot, rotation, newLocationId, paused);
  });
}

void BotSpawner::MoveBotToNewPosition(Object& bot, Vec3 position, Quat rotation, int newLocationId, bool paused) {
  BotMovement& movement = *bot.Get<BotMovement>();
  BotAttack& attack = *bot.Get<BotAttack>();
  // The agent is off while the pose jumps, and comes back on at the new spot.
  movement.SwitchOffNavAgent();
  bot.SetPose(position, rotation);
  movement.SwitchOnNavAgent();
  attack.ResetJumpTriggerTimer();
  // Passing false does not resume anything: a bot that was paused before the move stays paused.
  if (paused) {
    movement.Pause();
    attack.Pause();
    movement.AnimateStop();
  }
  Relocate(bot, newLocationId);
}

void BotSpawner::Relocate(Object& bot, int newLocationId) {
  BotType* bt = TypeOf(bot);
  BotMovement* movement = bot.Get<BotMovement>();
  if (!bt || !movement) return;
  // The old set is found through botLocation, so this has to come before the new id is written.
  Forget(LocationSet(*bt, movement->botLocation), bot);
  LocationSet(*bt, newLocationId).push_back(bot);
  movement->botLocation = newLocationId;
}

void BotSpawner::TeleportBotWithDelay(float delay, Object& bot, Vec3 targetPosition, Quat targetRotation,
                                      int targetLocationId) {
  Run(Teleport(delay, bot, targetPosition, targetRotation, targetLocationId));
}

// Holds the bot by Ref rather than by reference, as it may be destroyed during the delay.
Sequence BotSpawner::Teleport(float delay, Ref<Object> bot, Vec3 position, Quat rotation, int locationId) {
  co_await Seconds(delay);
  if (!bot || bot->doomed()) co_return;
  BotType* bt = TypeOf(*bot);
  // A bot that was taken off the books during the wait must not be entered in a set again by
  // Relocate.
  if (!bt || std::ranges::find(bt->bots, bot) == bt->bots.end()) co_return;
  // The street's distance pass switches off a pursuer once the player is inside, and no pass runs indoors to switch it
  // on again: it would stand unseen at the door for good. Woken where it stood, as the pass would have woken it.
  if (!bot->activeSelf()) bot->Show();
  bot->SetPose(ThroughTheDoor(position, rotation), rotation);
  Relocate(*bot, locationId);
  bot->Get<BotMovement>()->SetTarget(*player);
}

// Removing.

void BotSpawner::RemoveBot(Object& bot) {
  BotType* bt = TypeOf(bot);
  if (!bt) return;
  // Leaves both records, and tolerates a bot without movement, which then leaves the type's list
  // alone.
  if (const BotMovement* movement = bot.Get<BotMovement>()) Forget(LocationSet(*bt, movement->botLocation), bot);
  Forget(bt->bots, bot);
}

void BotSpawner::RemoveAllBotsInLocation(int locationId, bool clearVisitedLocation) {
  if (clearVisitedLocation) std::erase(visitedLocations, locationId);
  for (BotType& bt : botTypes) {
    std::vector<Ref<Object>>& here = LocationSet(bt, locationId);
    for (const Ref<Object>& bot : std::vector<Ref<Object>>(here)) {
      if (!bot) continue;
      // Off the type's list before it is destroyed, so its place under the cap is free at once.
      Forget(bt.bots, *bot);
      Respawner::Instance->RemoveBotFromEnabler(*bot);
      Destroy(bot);
    }
    here.clear();
  }
}

void BotSpawner::RemoveAllBotsInCurrentLocation(bool clearVisitedLocation) {
  RemoveAllBotsInLocation(currentLocation, clearVisitedLocation);
}

void BotSpawner::RemoveAllBots() {
  Respawner::Instance->RemoveAllBotsFromEnabler();
  for (BotType& bt : botTypes) {
    for (std::vector<Ref<Object>>& here : bt.currentBotsInLocations) here.clear();
    for (const Ref<Object>& bot : std::vector<Ref<Object>>(bt.bots)) Destroy(bot);
    bt.bots.clear();
  }
}

// Hidden bots stay in both records and go on counting towards the caps; EnableAllBots brings them
// back.
void BotSpawner::DisableAllBots() {
  for (BotType& bt : botTypes) {
    for (const Ref<Object>& bot : std::vector<Ref<Object>>(bt.bots)) {
      if (bot) bot->Hide();
    }
  }
}

int BotSpawner::EnableAllBots() {
  int count = 0;
  // A bot switched on may throw itself out of the sets, so walk copies.
  for (BotType& bt : botTypes) {
    for (const Ref<Object>& bot : std::vector<Ref<Object>>(bt.bots)) {
      if (!bot) continue;
      bot->Show();
      // Counts every live bot, including those that were already showing.
      ++count;
    }
  }
  return count;
}

void BotSpawner::RestoreFullBotsHealth() {
  for (BotType& bt : botTypes) {
    for (const Ref<Object>& bot : bt.bots) {
      if (bot) bot->Get<BotHealth>()->ResetHealth();
    }
  }
}

void BotSpawner::ResumeCurrentBots() {
  if (resumeBots.hasHandlers()) resumeBots.Fire();
}

void BotSpawner::Handle_ConnectionLost() {
  if (pauseBots.hasHandlers()) pauseBots.Fire();
  // The loops stop before the bots go; a loop still running would fill the place again after the
  // removal.
  StopSequences();
  RemoveAllBots();
}

}  // namespace rb
