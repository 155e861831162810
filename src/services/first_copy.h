#pragma once

#include "platform/scene/scenes.h"

namespace rb {

// For the creation step of a component that lives for the whole run: the first copy is kept across scene loads and
// becomes `instance`; any later one destroys its object. True for the first.
template <class T>
bool KeepFirstCopy(T* copy, Ref<T>& instance) {
  if (instance) {
    Destroy(copy->object());
    return false;
  }
  KeepAcrossScenes(copy->object());
  instance = copy;
  return true;
}

}  // namespace rb
