#pragma once

#include <atomic>

#include "platform/scene/component.h"

namespace rb {

// Starts analytics and fetches the remote values at every start of the menu. The flow goes on if the menu is left
// before it ends, so its steps are static and know the component only through a handle.
class firebase_init_hdz : public Component {
 public:
  static void Describe(Schema<firebase_init_hdz>& type);

  // Raised on a worker thread, once per run. Analytics events are dropped until then.
  static inline std::atomic<bool> isFirebaseInit = false;

 private:
  void OnStart() override;
  static void InitializeFirebase(Ref<firebase_init_hdz> self);
  static void FetchDataAsync();

  bool isFirebaseInitialized = false;  // the service has taken the defaults
};

}  // namespace rb
