/*
 * Writes diagnostic lists to the log. The layer check runs once at the start, the playing list
 * gathers its sources at the start and reports on a key, and testUpdate reports in each frame that
 * has a map manager.
 */
#include "diagnostics/tools/reports.h"

#include <algorithm>

#include "core/hub/map_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "services/first_copy.h"

namespace rb {

void CheckUnusedLayers::OnStart() {
  constexpr int kFirstGameLayer = 8;
  Log::Info("Check used layers");
  using Use = std::pair<std::string_view, int>;
  std::vector<Use> uses;  // in the order first met
  // Matches by name, not by number, so layers that share a name share one count.
  const auto find = [&](int layer) { return std::ranges::find(uses, Layers::Name(layer), &Use::first); };
  for (const Ref<Object>& object : AllObjects()) {
    if (find(object->layer()) == uses.end()) uses.emplace_back(Layers::Name(object->layer()), 0);
    // Searched afresh, since emplace_back may move the vector's storage and invalidate an earlier
    // iterator.
    ++find(object->layer())->second;
  }
  for (const auto& [name, count] : uses) Log::Info("{}: {}", name, count);

  std::vector<std::string_view> unused;
  // Layers 0 to 7 are left out of this list, and slots without a name are passed over.
  for (int layer = kFirstGameLayer; layer < Layers::kCount; ++layer) {
    if (!Layers::Name(layer).empty() && find(layer) == uses.end()) unused.push_back(Layers::Name(layer));
  }
  Log::Info("Unused layers in : {}", fmt::join(unused, ", "));
  Log::Info("Check used layers done");
}

void PlayingList::OnStart() { sources = FindAll<AudioSource>(); }

void PlayingList::OnFrame() {
  if (!input::KeyReleased("A")) return;
  for (const Ref<AudioSource>& source : sources) {
    // The list dates from OnStart, so a source may have gone since, and one created later does not
    // appear.
    if (source && source->isPlaying()) Log::Info("{} is playing {}", source->name(), source->clipName());
  }
  Log::Info("---------------------------");
}

void testUpdate::OnCreate() { KeepFirstCopy(this, instance); }

void testUpdate::OnFrame() {
  if (!mapManager::Instance) return;
  Log::Info("mapManager.isMultiplayerGamplay {}", mapManager::Instance->isMultiplayerGamplay ? "True" : "False");
  Log::Info("mapManager.isCityGamplay {}", mapManager::Instance->isCityGamplay ? "True" : "False");
}

}  // namespace rb
