#pragma once

#include "platform/scene/component.h"

namespace rb {

// Ends the bots' part in a match once the device has lost its network, since a real match could not go on.
class NetworkChecker : public Component {
 public:
  static void Describe(Schema<NetworkChecker>& type);
  static inline Ref<NetworkChecker> Instance;

  void CheckNetwork();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace rb
