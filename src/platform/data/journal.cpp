/*
 * Gathers entries by topic until Take hands them over; one mutex guards the topics.
 */
#include "platform/data/journal.h"

#include <mutex>
#include <utility>

namespace rb {
namespace {

// Hours of unwatched play must not look like a leak.
constexpr size_t kMostEntries = 20000;

std::mutex mutex;
bool isRecording = false;
Json topics = Json::MakeObject();

}  // namespace

bool Journal::recording() { return isRecording; }

void Journal::Note(std::string_view topic, Json entry) {
  if (!isRecording) return;
  std::scoped_lock lock(mutex);
  Json& entries = topics.Edit(topic);
  // The limit is per topic, and later entries are dropped.
  if (entries.size() < kMostEntries) entries.Push(std::move(entry));
}

void Journal::SetRecording(bool on) {
  isRecording = on;
  // Discards older entries. Take locks the mutex itself, so it must not be held here.
  Take();
}

Json Journal::Take() {
  std::scoped_lock lock(mutex);
  return std::exchange(topics, Json::MakeObject());
}

}  // namespace rb
