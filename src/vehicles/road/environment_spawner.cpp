/*
 * Lines both sides of the road with random scenery, first an opening stretch all at once, then
 * wave after wave ahead of the car. Each piece is made from a random template, and a table looked
 * up by its name says how it is turned and moved from its point. Spawn remembers the last accepted
 * points to keep pieces apart along the road. Those points are absolute, so they have to be
 * cleared whenever the car is brought back to x = 0.
 */
#include "vehicles/road/environment_spawner.h"

#include "platform/base/error.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "vehicles/road/endless_road.h"

namespace rb {
namespace {

constexpr int kTemplatesUsed = 22;
constexpr float kRightSide = 19, kLeftSide = -25;  // z
constexpr float kLeastSpacing = 10;                // units
constexpr float kGapChance = 1.f / 20;
constexpr float kBaseSpeed = 0.1f;                  // km/h at which the wait is the base wait
constexpr float kLongestWait = 8, kWaitAtRest = 3;  // seconds

// How a piece stands, counted from its point on the roadside.
struct Placing {
  std::string_view name;
  Vec3 rightTurn{0};  // about its own axes, to face the road from the right
  float out = 0;      // away from the road, in the opening stretch
  Vec3 offset{0};     // later on; z is away from the road
};

const Vec3 kAboutUp{0, 180, 0}, kAboutForward{0, 0, 180};
constexpr float kTreeRoots = -1.21f;
constexpr std::string_view kTree = "uvw_tree_demolition(Clone)";

const Placing kPlacings[] = {
    {.name = "Mountain1(Clone)", .out = 100, .offset = {-100, 0.03f, 80}},
    {.name = "Mountain2(Clone)", .out = 100, .offset = {-100, 0.04f, 100}},
    {.name = "Mountain3(Clone)", .out = 100, .offset = {-100, 0.06f, 100}},
    {.name = "build_coolingtower(Clone)", .out = 35, .offset = {0, 0, 35}},
    {"build_hospitaloffice(Clone)", kAboutUp},
    {"build_statue(Clone)", kAboutUp},
    {"build_motelSide(Clone)", kAboutUp},
    {"build_house_damaged02(Clone)", kAboutForward},
    {"build_officedamaged(Clone)", kAboutForward},
    {"build_officegrey01(Clone)", kAboutForward},
    {"build_officegrey03(Clone)", kAboutForward},
    {"build_shop01(Clone)", kAboutForward},
    {"build_housemedium_04(Clone)", kAboutForward},
    {"build_diner(Clone)", kAboutForward},
    {"build_petrol(Clone)", kAboutForward},
};

// A piece that is not in the table stands on its point unturned. The name must match to the
// letter, the ending added to instantiated copies included.
Placing PlacingOf(const Object& piece) {
  const auto found = std::ranges::find(kPlacings, piece.name(), &Placing::name);
  return found == std::end(kPlacings) ? Placing{} : *found;
}

// Along z, away from the road; 0 for a point on neither roadside.
float Outwards(Vec3 point) { return point.z == kRightSide ? 1 : point.z == kLeftSide ? -1 : 0; }

// The tree alone is sunk, by 1.21 units, whichever way it was spawned.
void Stand(Object& piece, Vec3 point) { piece.SetPosition(piece.name() == kTree ? point + kUp * kTreeRoots : point); }

}  // namespace

void EnvironmentSpawner::Describe(Schema<EnvironmentSpawner>& type) {
  type.Field("objects", &EnvironmentSpawner::objects)
      .Field("spawnStartPos", &EnvironmentSpawner::spawnStartPos)
      .Field("spawnPos1", &EnvironmentSpawner::spawnPos1)
      .Field("spawnPos2", &EnvironmentSpawner::spawnPos2)
      .Field("minObjectsPerWave", &EnvironmentSpawner::minObjectsPerWave)
      .Field("maxObjectsPerWave", &EnvironmentSpawner::maxObjectsPerWave)
      .Field("minSpawnWait", &EnvironmentSpawner::minSpawnWait)
      .Field("maxSpawnWait", &EnvironmentSpawner::maxSpawnWait)
      .Field("minWaveWait", &EnvironmentSpawner::minWaveWait)
      .Field("maxWaveWait", &EnvironmentSpawner::maxWaveWait)
      .Operation("CleanSpawnerFor_FloatPrecision", &EnvironmentSpawner::CleanSpawnerFor_FloatPrecision);
}

void EnvironmentSpawner::OnLoaded() {
  // MakeAnyPiece draws from the first 22 objects and OnStart reads a start position for each
  // object, so a shorter list would be read past its end.
  if (std::ssize(objects) < kTemplatesUsed || spawnStartPos.size() < objects.size()) {
    Fail("it needs {} objects or more, and a start position for each", kTemplatesUsed);
  }
}

void EnvironmentSpawner::OnStart() {
  for (size_t i = 0; i < objects.size(); ++i) {
    const Vec3 point = spawnStartPos[i];
    // The index picks the point alone; the piece that stands there is drawn at random and may
    // repeat.
    Object& piece = MakeAnyPiece();
    const Placing placing = PlacingOf(piece);
    // A cooling tower has 35 to go: from 19 to 54 on the right, from -25 to -60 on the left.
    Stand(piece, point + kForward * (placing.out * Outwards(point)));
    if (point.z == kRightSide) piece.Rotate(placing.rightTurn);
  }
  Run(SpawnWaves());
}

// The upper bound is not drawn, so the index runs from 0 to 21 and later objects are not used.
Object& EnvironmentSpawner::MakeAnyPiece() const { return *Instantiate(objects[Random().Range(0, kTemplatesUsed)]); }

Sequence EnvironmentSpawner::SpawnWaves() {
  while (true) {
    const int objectsPerWave = Random().Range(minObjectsPerWave, maxObjectsPerWave);
    co_await Seconds(Random().Range(minWaveWait, maxWaveWait));
    for (int count = 0; count < objectsPerWave; ++count) {
      Spawn();
      // A draw of 500 at 50 km/h waits 500 * 0.1 / 50 = 1 second.
      const float spawnWait = road::AtSpeed(Random().Range(minSpawnWait, maxSpawnWait) * kBaseSpeed);
      // At a standstill the wait is infinite and would never end, even after the car sets off.
      // Anything over 8 seconds is therefore replaced by 3, after which the speed is looked at
      // again.
      co_await Seconds(spawnWait > kLongestWait ? kWaitAtRest : spawnWait);
    }
  }
}

void EnvironmentSpawner::Spawn() {
  const bool right = Random().Chance(0.5f);
  const Vec3 point = (right ? spawnPos1 : spawnPos2) + kRight * road::PlayerX();
  (right ? spawnPos1New : spawnPos2New) = point;

  const auto hasMovedOn = [&](Vec3 tried, Vec3 last) {
    return !road::SameSpot(tried, last) && point.x < last.x - kLeastSpacing;
  };
  // Both sides must have a new point since the last accepted one, so after a success nothing
  // passes until left and right have each been drawn again. The piece goes to the side drawn last.
  // Its point must also lie more than 10 units ahead of both remembered ones: after -500, below
  // -510.
  if (!hasMovedOn(spawnPos1New, lastSpawnPos1) || !hasMovedOn(spawnPos2New, lastSpawnPos2)) return;
  lastSpawnPos1 = spawnPos1New;
  lastSpawnPos2 = spawnPos2New;
  // Comes after the points are stored, so a gap takes up its spacing just as a piece would.
  if (Random().Chance(kGapChance)) return;

  Object& piece = MakeAnyPiece();
  const Placing placing = PlacingOf(piece);
  // The side's sign turns z away from the road: Mountain1 stands at 19 + 80 = 99 on the right and
  // at -25 - 80 = -105 on the left, both 100 units further ahead.
  if (placing.out == 0 || Outwards(point) != 0) Stand(piece, point + placing.offset * Vec3(1, 1, Outwards(point)));
  if (right) piece.Rotate(placing.rightTurn);
}

void EnvironmentSpawner::CleanSpawnerFor_FloatPrecision() {
  // With a remembered point of -4200 and the car back at 0, new points would fail the spacing test
  // until the car had driven that far again, and the roadside would stay bare.
  spawnPos1New = spawnPos2New = lastSpawnPos1 = lastSpawnPos2 = Vec3(0);
}

}  // namespace rb
