/*
 * Three independent components that do their work in OnStart: one counts launches in the
 * preferences, one lowers quality by memory, one writes the version label.
 */
#include "core/startup/startup_tasks.h"

#include "platform/render/quality.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/storage/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb {

void GameLauncherCounter::Describe(Schema<GameLauncherCounter>& type) {
  type.Shown("launchCount", &GameLauncherCounter::launchCount);
}

void GameLauncherCounter::OnCreate() {
  // A later copy removes its own object, which leaves the count to the first one.
  if (Instance) return Destroy(object());
  Instance = this;
  KeepAcrossScenes(object());
}

void GameLauncherCounter::OnStart() {
  if (Instance != this) return;
  // A negative stored count is raised to 0 and so gives 1. The cap one below the largest int keeps
  // the + 1 from overflowing.
  launchCount = std::clamp(Prefs::GetInt("TimesLaunched"), 0, std::numeric_limits<int>::max() - 1) + 1;
  Prefs::SetInt("TimesLaunched", launchCount);
}

void memoryCheck::OnStart() {
  constexpr int kVeryLittle = 1100, kLittle = 2048;  // megabytes
  const int memory = Device::memoryMegabytes();
  // The two tests overlap: 1000 megabytes gets the lowest quality and the marks below, 2000 only
  // the marks.
  if (memory <= kVeryLittle) {
    Quality::SetLevel(Quality::kLowest);
    Prefs::SetString("RCONF_ANZU_DISABLER_MEM", "rcanzdismem");
  }
  if (memory <= kLittle) {
    Prefs::SetString("Low_Quality", "loq");
    Prefs::SetString("Low_Memory_2048", "lomem2048");
  }
}

void checkVer::Describe(Schema<checkVer>& type) { type.Field("versionInSettings", &checkVer::versionInSettings); }

void checkVer::OnStart() { versionInSettings->SetText(fmt::format("VER. {}", kVersion)); }

}  // namespace rb
