#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/base/log.h"
#include "platform/data/json.h"

namespace rb {

// A command's words after its name. Asking for one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t size() const { return words_.size(); }
  const std::string& Text(size_t index) const;
  float Number(size_t index) const;
  float Number(size_t index, float otherwise) const { return index < size() ? Number(index) : otherwise; }
  Vec3 Point(size_t first) const { return {Number(first), Number(first + 1), Number(first + 2)}; }

 private:
  std::vector<std::string> words_;
};

class Driver;

// Gives the members of the answer (null for none), or throws an Error that says why it cannot be done.
using Command = std::function<Json(Driver&, const Arguments&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

struct DriverOptions : LaunchOptions {
  Json prefs;  // key -> value, stored before the first scene loads
};

// The real game without a window, in which time passes only on command. See docs/driver.md.
class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;

  // An empty scene name starts with no scene.
  explicit Driver(DriverOptions options, const Registry& registry = GameRegistry());
  ~Driver();

  // One line of the driver's language: {"ok": true, ...} or {"ok": false, "error": "..."}.
  Json Execute(std::string_view line);

  void RunFrames(int count);
  void Run(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  // While set, every frame is drawn, as in a window.
  void SetDrawing(bool on) { drawing_ = on; }
  // Called just before and just after each frame.
  std::function<void()> beforeFrame, onFrame;

  Runtime& runtime() { return *runtime_; }
  // Ends the run as quitting the game does.
  void Quit() { runtime_.reset(); }
  int errorCount() const { return errorCount_; }

 private:
  CommandTable commands_;
  bool drawing_ = false;
  int errorCount_ = 0;
  Log::Tap tap_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace rb
