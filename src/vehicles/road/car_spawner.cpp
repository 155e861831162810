#include "vehicles/road/car_spawner.h"

#include "platform/base/error.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "vehicles/road/endless_road.h"
#include "vehicles/road/move_object.h"

namespace rb {
namespace {

constexpr float kBaseSpeed = 10;   // km/h at which the wait is the base wait
constexpr float kLongestWait = 8;  // seconds

}  // namespace

void CarSpawner::Describe(Schema<CarSpawner>& type) {
  type.Field("cars", &CarSpawner::cars)
      .Field("carSpawnPos1", &CarSpawner::carSpawnPos1)
      .Field("carSpawnPos2", &CarSpawner::carSpawnPos2)
      .Field("carSpawnPos3", &CarSpawner::carSpawnPos3)
      .Field("carSpawnPos4", &CarSpawner::carSpawnPos4)
      .Field("leftSameDirection", &CarSpawner::leftSameDirection)
      .Field("rightSameDirection", &CarSpawner::rightSameDirection)
      .Field("startSpawnWait", &CarSpawner::startSpawnWait)
      .Field("minCarsPerWave", &CarSpawner::minCarsPerWave)
      .Field("maxCarsPerWave", &CarSpawner::maxCarsPerWave)
      .Field("minCarSpawnWait", &CarSpawner::minCarSpawnWait)
      .Field("maxCarSpawnWait", &CarSpawner::maxCarSpawnWait)
      .Field("minCarWaveWait", &CarSpawner::minCarWaveWait)
      .Field("maxCarWaveWait", &CarSpawner::maxCarWaveWait);
}

// Spawn would draw for ever.
void CarSpawner::OnLoaded() {
  const auto isFirst = [this](Vec3 lane) { return road::SameSpot(lane, carSpawnPos1); };
  if (isFirst(carSpawnPos2) && isFirst(carSpawnPos3) && isFirst(carSpawnPos4)) Fail("the lanes are all one");
}

Sequence CarSpawner::SpawnWaves() {
  co_await Seconds(startSpawnWait);
  while (true) {
    const int carsPerWave = Random().Range(minCarsPerWave, maxCarsPerWave);
    co_await Seconds(Random().Range(minCarWaveWait, maxCarWaveWait));
    for (int count = 0; count < carsPerWave; ++count) {
      Spawn();
      const float carSpawnWait = Random().Range(minCarSpawnWait, maxCarSpawnWait);
      co_await AwaitRoad(carSpawnWait);
    }
  }
}

// Counted in road driven rather than in time, which is the same at a steady speed. A wait begun at a standstill would
// otherwise run its full length after the car sets off, and leave the road ahead empty for as long.
Sequence CarSpawner::AwaitRoad(float baseWait) {
  float driven = 0, waited = 0;  // km/h x seconds, seconds
  while (driven < baseWait * kBaseSpeed && waited < kLongestWait) {
    co_await NextFrame();
    driven += ScrollTexture::bikeSpeedScroll * Time::delta();
    waited += Time::delta();
  }
}

void CarSpawner::Spawn() {
  if (cars.empty()) return;
  const std::array lanes = {carSpawnPos1, carSpawnPos2, carSpawnPos3, carSpawnPos4};
  Vec3 randomPos;
  do {
    randomPos = Random().Pick(lanes) + kRight * road::PlayerX();
  } while (road::SameSpot(randomPos, lastSpawnPos));
  lastSpawnPos = randomPos;

  const Ref<Object> traffic = Instantiate(Random().Pick(cars));
  traffic->SetPosition(randomPos);
  if ((randomPos.z < 0 && !leftSameDirection) || (randomPos.z > 0 && !rightSameDirection)) {
    traffic->Get<MoveObject>()->sameDirection = false;
  }
}

}  // namespace rb
