#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class Text;
class WaypointSet;

// Now and then offers to lead the player to a map piece. Each route to a piece is a waypoint set among its children,
// whose last waypoint is the piece's trigger.
class MapHintCounter : public Component {
 public:
  static void Describe(Schema<MapHintCounter>& type);
  static inline Ref<MapHintCounter> Instance;

  void EnableHintCounter();
  void DisableHintCounter();
  // Starts the wait for the next offer again.
  void ResetCounter();
  // Leads to a piece chosen at random.
  void SetMapHint();
  // Forgets the route that ends at this piece's trigger.
  void RemoveMapFromList(const Object& map);

  int mapHintPrice = 50;  // coins
  Ref<Text> mapHintPriceText;

 private:
  void OnCreate() override;
  void OnStart() override;
  void HintTimerEnd();
  // The piece whose trigger ends the route, if it is still there.
  static Object* PieceOf(const WaypointSet& route);

  std::vector<Ref<WaypointSet>> mapsWaypointSets;
  Ref<WaypointSet> currentMapSet;
  float hintInterval = 600;  // seconds
  int64_t rc_map_hint_price_long = 50;
  bool hintCounterActive = false;
};

}  // namespace rb
