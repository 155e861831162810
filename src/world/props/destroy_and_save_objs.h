#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// Remembers, by name, the collected things that must stay gone.
class destroyAndSaveObjs : public Component {
 public:
  static void Describe(Schema<destroyAndSaveObjs>& type);
  static inline Ref<destroyAndSaveObjs> Instance;

  // Saves the list; call it after adding a name.
  void UpdateArray();

  std::vector<std::string> namesOfDestroyedObjects;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace rb
