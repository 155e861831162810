#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace rb {

// What a service shows over the game, made from a prefab below prefabs/services/. It outlives scene loads.
// The service fills it in by the names of its widgets, and hears its buttons.
class Sheet : public Component {
 public:
  static void Describe(Schema<Sheet>& type);
  // `with` sets the prefab's parameters.
  static Sheet& Open(std::string_view prefab, const Json& with = {});

  void SetText(std::string_view widget, std::string_view text);
  void SetIcon(std::string_view widget, std::string_view icon);
  void SetFill(std::string_view image, float amount);
  // Shows one child of the group and hides the rest. The index wraps round.
  void ShowOnly(std::string_view group, int index);
  // Adds an entry to a list. It is a Sheet too, and is filled in the same way.
  Sheet& AddRow(std::string_view list, std::string_view prefab);

  // For the buttons.
  void Choose(const std::string& choice);
  void Close();

  std::function<void(Sheet&, const std::string& choice)> onChoice;
  std::function<void()> onClosed;

 private:
  void Cover(int change);
  Object& Widget(std::string_view name);

  static inline int covering = 0;  // how many open sheets hold the game still

  bool coversGame = false;  // time stands still behind it, and the application is paused
};

}  // namespace rb
