#pragma once

#include <set>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class Animator;

// The city's hints, each shown for a few seconds. A request is dropped while another hint of its group shows.
class TimedHints : public Component {
 public:
  static void Describe(Schema<TimedHints>& type);

  void Harvest_tutorial();

 private:
  struct Hint;

  void OnLoaded() override;
  Object& PanelOf(const Hint& hint) const;
  void Request(const Hint& hint);
  Sequence Show(Hint hint);

  static const Hint kHints[];

  std::vector<Ref<Object>> panels;  // named as in the table
  Ref<Animator> _animator_map;
  std::set<std::string_view> busyGroups;
};

// Shows the first hint to the first car that drives through it.
class arrowsController : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace rb
