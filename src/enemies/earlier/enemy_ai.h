#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class NavAgent;

// A shy zombie: it slips from cover to cover, out of the player's sight.
class EnemyAI : public Component {
 public:
  static void Describe(Schema<EnemyAI>& type);
  using Points = std::vector<Vec3>;

  static Points GeneratePointsArroundPosition(Vec3 position, int numberOfPoints, float radius);
  // The edges of the mesh nearest to the points that face away from the player by more than `threshold`, a cosine.
  Points FindGoodCovers(const Points& points, float threshold) const;
  // These two keep the points that something hides from the player, and from the zombie.
  Points FilterRaycastFromPlayerReachablePoints(Points points) const;
  Points FilterRaycastReachablePoints(Points points) const;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::optional<Vec3> FindCover() const;
  bool IsHidden(Vec3 point, Vec3 from) const;

  Ref<Object> player;
  float destinationUpdateInterval = 1;  // seconds

  Ref<NavAgent> nav;
  LayerMask shootableMask;
  float destinationUpdateTimer = 0;
  std::optional<Vec3> lastCover;
};

}  // namespace rb
