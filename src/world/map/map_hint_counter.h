#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// Now and then offers to lead the player to a map piece.
class MapHintCounter : public Component {
 public:
  static void Describe(Schema<MapHintCounter>& type);
  static inline Ref<MapHintCounter> Instance;

  void SetMapHint();
  void ResetCounter();
  void EnableHintCounter();

  int mapHintPrice = 50;  // coins
  Ref<Text> mapHintPriceText;

 private:
  void OnCreate() override;
};

}  // namespace rb
