/*
 * Gives tests a component that records its own lifecycle, and a fixture that runs a game
 * containing little else. Creation, enabling, start, disabling and destruction each append the
 * object's name and an event to one static diary shared by every probe. A test drains it with
 * Diary(), which also empties it, and so compares only what happened since the last look.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/registry.h"
#include "support/game_test.h"

namespace rb {

// Writes down what happens to it.
class Probe : public Component {
 public:
  static inline std::vector<std::string> diary;

  static void Describe(Schema<Probe>& type) {
    type.Field("count", &Probe::count)
        .Optional("friend", &Probe::other)
        .Field("calls", &Probe::calls)
        .Optional("spawns", &Probe::spawns)
        .Operation("Note", &Probe::Note);
  }
  void Note(const std::string& what) { diary.push_back(name() + " " + what); }
  void Watch() { WatchMovement(); }

  int count = 0;
  int moves = 0;  // heard while watching
  Ref<Probe> other;
  Calls calls;
  Prefab spawns;
  std::function<void()> eachFrame, eachStep, atEnd;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override {
    if (eachStep) eachStep();
  }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnMoved() override { ++moves; }
  void OnDestroy() override {
    // Indexed by the numeric value of the reason, so the order here must follow the enum, and a
    // new reason needs a name here too.
    constexpr const char* kReasons[] = {"destroy", "unload", "quit"};
    Note(kReasons[static_cast<int>(Scenes::destroyReason())]);
    if (atEnd) atEnd();
  }
};

class NeedyProbe : public Probe {
 public:
  static void Describe(Schema<NeedyProbe>& type) { type.Base<Probe>().Field("needed", &NeedyProbe::needed); }
  Ref<Object> needed;
};

// The bare runtime, with no system and only the probes.
class RuntimeTest : public GameTest {
 protected:
  RuntimeTest() {
    registry_.Add<Probe>("Probe").Add<NeedyProbe>("NeedyProbe");
    StartEmpty(registry_);
    Probe::diary.clear();
  }
  // Quits here because registry_, which the game was started with, is destroyed right after this
  // body and before the GameTest base.
  ~RuntimeTest() override { Quit(); }

  Probe& NewProbe(std::string name, Object* parent = nullptr) {
    Probe& probe = *CreateObject(std::move(name), parent)->Add<Probe>();
    // One frame lets the new probe get through its first callbacks; their entries are then
    // dropped, so a test's diary starts clean.
    driver().RunFrames(1);
    Probe::diary.clear();
    return probe;
  }
  // What has been written down since the last call.
  static std::string Diary() { return fmt::format("{}", fmt::join(std::exchange(Probe::diary, {}), ", ")); }

  Registry registry_;
};

}  // namespace rb
