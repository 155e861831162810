#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/schema.h"
#include "platform/scene/system.h"

namespace rb {

// The component types that data can name, and the systems of a run.
class Registry {
 public:
  using SystemHandle = std::unique_ptr<System, void (*)(System*)>;

  // An abstract type can be listed too, so that calls can name it.
  template <class T>
  Registry& Add(const char* name) {
    TypeInfo& type = TypeOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
    }
    return Add(name, type);
  }

  template <class T>
  Registry& AddSystem() {
    systems_.push_back([] {
      return SystemHandle(theSystem<T> = new T(), [](System* system) {
        delete system;
        theSystem<T> = nullptr;
      });
    });
    return *this;
  }

  // The types listed so far are the platform's: they are created before the game's, which can then use them at once.
  void MarkAsPlatform();

  TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, TypeInfo*, std::less<>>& types() const { return types_; }
  const std::vector<SystemHandle (*)()>& systems() const { return systems_; }

 private:
  Registry& Add(const char* name, TypeInfo& type);

  std::map<std::string, TypeInfo*, std::less<>> types_;
  std::vector<SystemHandle (*)()> systems_;
};

}  // namespace rb
