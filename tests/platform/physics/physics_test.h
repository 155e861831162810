#pragma once

#include <gmock/gmock.h>

#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"
#include "support/game_test.h"

namespace rb {

// Writes down the enter and exit events of its object, and counts the stays.
class TouchLog : public Component {
 public:
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  int stays = 0;

 private:
  void OnTriggerEnter(Collider& other) override { lines_.push_back("enter " + other.name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { lines_.push_back("exit " + other.name()); }
  void OnContactEnter(const Contact& contact) override { lines_.push_back("touch " + contact.other.name()); }
  void OnContactExit(const Contact& contact) override { lines_.push_back("part " + contact.other.name()); }

  std::vector<std::string> lines_;
};

// An empty world with a floor whose top is at y = 0.
class PhysicsTest : public GameTest {
 protected:
  PhysicsTest() {
    StartEmpty();
    Spawn(R"({"name": "Floor", "tag": "Street",
              "components": {"MeshCollider": {"solids": [{"at": [0, -1, 0], "size": [900, 2, 900]}]}}})");
  }
};

}  // namespace rb
