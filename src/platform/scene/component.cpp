/*
 * Passes a component's requests on to the scheduler, which runs its sequences and delayed calls,
 * and to the world, which is told when the enabled flag changes. The default phase hooks record on
 * the shared type that it has no work in that phase.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/event.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace rb {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool on) {
  enabled_ = on;
  World::Get().Reconcile(*this);
}

SequenceRef Component::Run(Sequence sequence) { return Runtime::Get().scheduler().Start(*this, std::move(sequence)); }

void Component::StopSequence(const SequenceRef& sequence) {
  if (sequence) Scheduler::Stop(*sequence);
}

void Component::StopSequences() { Scheduler::StopSequences(*this); }

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
  // A period of 0 stands for a call that does not repeat.
  CallEvery(name, seconds, 0, std::move(call));
}

void Component::CallEvery(std::string_view name, float first, float period, std::function<void()> call) {
  Runtime::Get().scheduler().AddCall(*this, name, first, period, std::move(call));
}

void Component::CancelCalls(std::string_view name) { Scheduler::CancelCalls(*this, name); }
void Component::CancelCalls() { Scheduler::CancelCalls(*this); }
bool Component::IsCallPending(std::string_view name) const { return Scheduler::IsCallPending(*this, name); }

void Component::WatchMovement() {
  auto& watchers = object_->watchers_;
  // Asking twice must not list the component twice, or the count raised below would no longer
  // match the list.
  if (std::ranges::find(watchers, this) != watchers.end()) return;
  watchers.push_back(this);
  object_->CountWatchers(1);
}

// Reaching one of these shows that the type does not override it, so it is never listed for that phase again.
void Component::OnStep() { type_->idlePhases |= World::Bit(World::kStep); }
// The bit belongs to the type, so an override must not call this base version: that would mark all
// components of its type as idle in the phase.
void Component::OnFrame() { type_->idlePhases |= World::Bit(World::kFrame); }
void Component::OnLateFrame() { type_->idlePhases |= World::Bit(World::kLateFrame); }

void ReportFault(const Component& component, const std::exception& fault) {
  Log::Error("{} ({}): {}", component.object().path(), component.type().name, fault.what());
}

}  // namespace rb
