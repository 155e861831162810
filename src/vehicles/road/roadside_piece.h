#pragma once

#include "platform/scene/component.h"

namespace rb {

class ModelRenderer;

// A piece of the desert's scenery, which removes itself once it is behind the car or too far ahead.
class RoadsidePiece : public Component {
 public:
  void ResetPos_FloatingPrecision();

 protected:
  explicit RoadsidePiece(float reach) : mostAhead(reach) {}
  void OnStart() override;
  void OnFrame() override;

 private:
  float mostAhead;         // units
  float behindPlayer = 0;  // units; below 0 it is ahead
  Vec3 startPos{0};
};

// One that is there at once.
class destroyBuildings : public RoadsidePiece {
 public:
  destroyBuildings() : RoadsidePiece(400) {}
};

// One that fades in, unless it belongs to the opening stretch.
class destroyBuildingsAlpha : public RoadsidePiece {
 public:
  static void Describe(Schema<destroyBuildingsAlpha>& type);
  destroyBuildingsAlpha() : RoadsidePiece(360) {}

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<ModelRenderer> renderBuilding;
};

// On an obstacle: pushes the buildings and trams that touch it further from the road, or removes them.
class obstacle_deleter : public Component {
 private:
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;
};

// A trigger that gives way to a bridge and removes a tram.
class objectsOverlapDestroy : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace rb
