#include "platform/navigation/navigation.h"

#include "platform/base/error.h"
#include "platform/data/assets.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace rb {
namespace {

// Polygons searched in one frame: about a third of a millisecond. A wave that all asks at once is served over a few.
constexpr int kEffortPerFrame = 1000;

// Beyond this from the camera an agent moves in one frame of each few, by all the time since its last move, while the
// steps that it then takes are too small to see from there: most of a crowded city's agents are that far and idle.
constexpr float kNear = 50;               // units
constexpr float kUnseenStep = 1.f / 300;  // of the distance: two or three pixels of a picture 720 high
constexpr uint32_t kFarTurns = 4;
constexpr float kLongestWait = 0.1f;  // seconds: at a low frame rate it moves in more frames

}  // namespace

std::string Navigation::FileOf(std::string_view scene, Walker walker) {
  return fmt::format("navigation/{}.{}.mesh", scene, NamesOf(walker)[static_cast<size_t>(walker)]);
}

void Navigation::SetMesh(Walker walker, std::string_view baked) {
  meshes_[static_cast<size_t>(walker)] = std::make_unique<NavMesh>(baked);
}

void Navigation::SceneChanging() {
  const Json baked = Assets::ReadData("config/navigation")["scenes"][Scenes::activeName()];
  for (Walker walker : {Walker::kPeople, Walker::kVehicles}) {
    const std::string file = FileOf(Scenes::activeName(), walker);
    const bool has = std::ranges::count(baked.items(), Json(NamesOf(walker)[static_cast<size_t>(walker)])) > 0;
    const std::string bytes = has ? Assets::ReadBytes(file) : "";
    InContext(file, [&] { SetMesh(walker, bytes); });
  }
}

void Navigation::Request(NavAgent& agent) { requests_.push_back(agent); }

void Navigation::ServeRequests() {
  size_t served = 0;
  for (int effort = 0; served < requests_.size() && effort < kEffortPerFrame; ++served) {
    if (NavAgent* agent = requests_[served]; agent && agent->pending_) effort += agent->Plan();
  }
  requests_.erase(requests_.begin(), requests_.begin() + static_cast<ptrdiff_t>(served));
}

bool Navigation::Moves(size_t index) const {
  const NavAgent& agent = *agents_[index];
  if (!eye_ || (frame_ + index) % kFarTurns == 0 || agent.sinceMoved_ + delta_ > kLongestWait) return true;
  const float distance = LengthSquared(agent.placedAt_ - *eye_), step = LengthSquared(agent.velocity_ * kLongestWait);
  return distance < kNear * kNear || step > distance * (kUnseenStep * kUnseenStep);
}

void Navigation::Frame() {
  const float deltaTime = Time::delta();
  if (deltaTime <= 0) return;
  ServeRequests();
  eye_ = Renderer::eye();
  delta_ = deltaTime;
  ++frame_;

  seated_.clear();
  elapsed_.clear();
  crowd_.members.clear();
  waiting_.clear();
  // Each stage a few agents before the last; after the first, only for those that move.
  constexpr size_t kPrefetchDistance = 3;
  for (size_t i = 0; i < agents_.size(); ++i) {
    for (int stage = 0; stage < NavAgent::kSteerPrefetchStages; ++stage) {
      const size_t ahead = i + (NavAgent::kSteerPrefetchStages - stage) * kPrefetchDistance;
      if (ahead < agents_.size() && (stage == 0 || Moves(ahead))) agents_[ahead]->PrefetchSteer(stage);
    }
    NavAgent* agent = agents_[i];
    agent->sinceMoved_ += deltaTime;
    if (!Moves(i)) {
      // Still there for those that move, as something that does not give way.
      if (agent->seated_) waiting_.push_back({agent->placedAt_ - kUp * agent->baseOffset, agent->radius, false});
      continue;
    }
    const float elapsed = std::exchange(agent->sinceMoved_, 0.f);
    if (!agent->Seat()) continue;
    seated_.push_back(agent);
    elapsed_.push_back(elapsed);
    const Vec3 wanted = agent->Steer(elapsed);
    // A truck does not make way for a pedestrian, nor a standing figure for anyone.
    const bool movable = agent->walker == Walker::kPeople && agent->speed > 0;
    crowd_.members.push_back({agent->footing(), agent->radius, movable, agent->velocity_, agent->remainingDistance(),
                              wanted, Vec3(0), agent->swerve_});
  }
  crowd_.members.insert(crowd_.members.end(), waiting_.begin(), waiting_.end());
  for (const NavObstacle* obstacle : obstacles_)
    crowd_.members.push_back({obstacle->position(), obstacle->radius, false});
  crowd_.Resolve(deltaTime);
  // One that stands, wants to stay and is not pushed would not move, and its object is neither read nor fetched: in a
  // pack round its prey that is most of them.
  moving_.clear();
  for (uint32_t i = 0; i < seated_.size(); ++i) {
    const Crowd::Member& member = crowd_.members[i];
    if (member.wanted != Vec3(0) || member.push != Vec3(0) || member.velocity != Vec3(0)) moving_.push_back(i);
  }
  for (size_t k = 0; k < moving_.size(); ++k) {
    for (int stage = 0; stage < NavAgent::kAdvancePrefetchStages; ++stage) {
      const size_t ahead = k + (NavAgent::kAdvancePrefetchStages - stage) * kPrefetchDistance;
      if (ahead < moving_.size()) seated_[moving_[ahead]]->PrefetchAdvance(stage);
    }
    NavAgent& agent = *seated_[moving_[k]];
    const Crowd::Member& member = crowd_.members[moving_[k]];
    agent.swerve_ = member.swerve;
    const float speed = Length(member.wanted);
    const Vec3 wanted = speed > agent.speed ? member.wanted * (agent.speed / speed) : member.wanted;
    agent.Advance(wanted, member.push, elapsed_[moving_[k]]);
  }
}

}  // namespace rb
