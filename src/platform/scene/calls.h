#pragma once

#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/scene/event.h"

namespace rb {

// What a button, a trigger or an animation event does: the calls that data lists, in order, and then the handlers
// that code has added. In data, one text or a list of them:
//   "mapManager.Pause"   "weaponsSelector.ActivateWeapon(3)"   "Gate:Animator.SetTrigger('open')"   "Volume.Set(value)"
//   "show Panel"   "hide .."   "destroy Crate"   "enable Plane:CarPath"   "disable Plane:CarPath"
// Without an object the nearest component of the type is meant. An operation that the type lacks is looked for on the
// other components of its object, so a hub answers for its duties.
class Calls : public Event<> {
 public:
  // One call from its text, with names looked up from `from`. Throws an Error when anything in it is unknown.
  void Bind(std::string_view text, Object& from);

  // `value` stands in for the argument `value`: a slider's position, a toggle's state. A call whose target is gone
  // is passed over.
  void Fire(const Json& value = {}) const;
  bool empty() const { return bound_.empty() && !hasHandlers(); }
  // The bound calls as "Type.Operation" or "show Name".
  std::vector<std::string> Describe() const;
  bool HasOperation(std::string_view operation) const;

 private:
  struct Bound;
  std::vector<std::shared_ptr<const Bound>> bound_;
};

}  // namespace rb
