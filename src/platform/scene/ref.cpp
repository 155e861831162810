#include "platform/scene/ref.h"

#include <deque>
#include <vector>

#include "platform/base/error.h"

namespace rb {
namespace {

struct Slots {
  std::deque<uint32_t> generations;  // a deque never moves its elements
  std::vector<uint32_t*> free;
};

// Never destroyed: static Refs are read until the process ends, and across runs within it.
Slots& TheSlots() {
  static Slots* slots = new Slots;
  return *slots;
}

}  // namespace

Referable::Referable() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back(1));
  generation_ = slots.free.back();
  slots.free.pop_back();
}

Referable::~Referable() {
  ++*generation_;
  TheSlots().free.push_back(generation_);
}

void RefBase::FailEmpty() { Fail("an empty reference was used"); }

}  // namespace rb
