/*
 * Puts props and anchors at random spots by drawing a spot, testing it and trying again up to a
 * limit. The town's sites, claims and anchors must be in place first. Scatter settles for fewer
 * props when its tries run out, whereas StrewAnchors fails, so that a rule's anchors are complete.
 */
#include "bake/city/town.h"
#include "platform/base/error.h"

namespace rb {
namespace {

constexpr int kTriesForEach = 30;
constexpr int kTriesForAnchors = 60000;
constexpr float kOffRoadChance = 0.12f;  // most of what is strewn should lie where players pass

Spot DrawSpot(const Area& area, Rng& rng) {
  const float x = rng.Range(area.low.x, area.high.x);
  const float z = rng.Range(area.low.y, area.high.y);
  return {{x, z}, std::floor(rng.Range(0.f, 360.f))};
}

void ScatterOver(Town& town, const Area& area, const Json& rule) {
  rule.AllowOnly({"in", "count", "room", "models", "on"});
  Rng& rng = town.scenery.rng;
  // A rule that names its surface is a site's own, and may use the site's ground.
  const int claims = rule.Has("on") ? Land::kTaken & ~Land::kReserved : Land::kTaken;
  int left = rule.Need("count").AsInt();
  // The tries are one pool for the whole rule: a count of 10 gives 300, and a prop that is hard to
  // place may use more than 30.
  for (int tries = left * kTriesForEach; tries > 0 && left > 0; --tries) {
    const Spot spot = DrawSpot(area, rng);
    if (rule.Has("on") && town.land.PavingAt(spot.at).name != rule["on"].AsString()) continue;
    if (!town.land.IsFree(Area::Around(spot.at, rule.Need("room").AsFloat()), claims)) continue;
    const std::string model = rng.Pick(rule.Need("models").items()).AsString();
    town.Place(model, spot, model.starts_with("nature/") ? rng.Range(0.85f, 1.35f) : 1);
    --left;
  }
}

void StrewOver(Town& town, const Area& area, const Json& rule, const std::string& stem,
               const std::function<bool(Vec2)>& reachable) {
  const size_t count = rule.Need("count").AsInt();
  const float room = rule.Need("room").AsFloat();
  std::vector<Vec2> chosen;
  for (int tries = 0; chosen.size() < count; ++tries) {
    if (tries == kTriesForAnchors) Fail("there is no room for {} anchors \"{}\"", count, stem);
    Spot spot = DrawSpot(area, town.scenery.rng);
    // Moves the spot to the middle of its unit square: 12.7 becomes 12.5 and -0.3 becomes -0.5.
    spot.at = glm::floor(spot.at) + 0.5f;
    if (!town.land.Has(spot.at, Land::kRoad) && !town.scenery.rng.Chance(kOffRoadChance)) continue;
    // The longer the search, the closer together they may stand.
    const float apart = rule.Need("apart").AsFloat() * (1 - static_cast<float>(tries) / kTriesForAnchors);
    // With an "apart" of 40, the distance asked for is down to 20 after 30000 tries.
    if (std::ranges::any_of(chosen, [&](Vec2 other) { return glm::distance(other, spot.at) < apart; })) continue;
    // Kept-free ground rules out only the point itself, while solid or quiet ground rules out the
    // whole room round it.
    if (!reachable(spot.at) || town.land.Has(spot.at, Land::kKeptFree)) continue;
    if (!town.land.IsFree(Area::Around(spot.at, room), Land::kBlocked | Land::kQuiet)) continue;
    chosen.push_back(spot.at);
    // Numbered from 1, as the spot is already in chosen.
    town.AddAnchor(fmt::format("{}_{}", stem, chosen.size()), spot, room);
  }
}

}  // namespace

void Scatter(Town& town) {
  for (const Site& site : town.sites) {
    for (const Json& rule : site.data["scatter"].items())
      ScatterOver(town, site.origin.Apply(Area::Read(rule.Need("in"))), rule);
  }
  for (const auto& [name, district] : town.plan["districts"].members()) {
    for (const Json& rule : district["scatter"].items()) ScatterOver(town, Area::Read(district["in"]), rule);
  }
}

void StrewAnchors(Town& town) {
  const Scenery::Anchor* home = town.scenery.FindAnchor(town.plan.Need("home").AsString());
  if (!home) Fail("the plan's \"home\" is no anchor");
  // Worked out once, before any anchor is strewn. The pointer home leads into the anchor list,
  // which grows below, so it must not be used after this.
  const auto reachable = town.land.ReachableFrom({home->position.x, home->position.z});
  for (const Json& rule : town.plan["strewn"].items()) {
    for (const auto& [name, district] : town.plan["districts"].members()) {
      StrewOver(town, Area::Read(district["in"]), rule, rule.Need("name").AsString() + "_" + name, reachable);
    }
  }
}

}  // namespace rb
