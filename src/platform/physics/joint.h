#pragma once

#include <memory>

#include "platform/physics/body.h"

namespace rb {

namespace physics {
struct Link;
}

// A ball joint at its object's origin, between the Body there and another. It takes the pose that the two have when
// either first moves freely as its rest pose. A broken joint disables itself.
class Joint : public Component {
 public:
  static void Describe(Schema<Joint>& type);
  Joint();
  ~Joint() override;

  float breakForce = kInfinity;  // newtons
  float swing = 45;              // degrees either way
  float twist = 20;              // degrees either way, about the object's y axis
  Ref<Body> connectedBody;       // the nearest one above, unless given

 private:
  friend class physics::Dynamics;
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Body> body_;
  std::unique_ptr<physics::Link> link_;  // while either body is simulated
};

}  // namespace rb
