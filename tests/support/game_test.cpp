/*
 * Gives a test its own temporary data folder, starts a Driver on it as often as needed, sends text
 * commands and reads back what happened from the journal. The options are shared by the starts of
 * one test, so a seed or screen size set once carries on. Errors logged along the way are gathered
 * and fail the test at its end, even if its own checks passed.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/data/expand.h"
#include "platform/data/journal.h"
#include "platform/scene/reference.h"
#include "platform/scene/spawner.h"
#include "platform/scene/world.h"

namespace rb {

GameTest::GameTest()
    : tap_([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::kError) errors_.push_back(line);
      }) {
  std::string folder = std::filesystem::temp_directory_path() / "rotborough-test-XXXXXX";
  // mkdtemp writes the unique name over the Xs in place, so folder holds the real path afterwards.
  if (!mkdtemp(folder.data())) Fail("no temporary folder can be made");
  options.run.dataFolder = folder;
  // A play that passes on one seed may still fail on another; this replays it on any.
  if (const char* seed = std::getenv("ROTBOROUGH_TEST_SEED")) options.run.seed = std::strtoull(seed, nullptr, 10);
}

GameTest::~GameTest() {
  // Comes first, so that errors logged while quitting are counted and the game has ended before
  // its folder goes.
  Quit();
  if (!errors_.empty()) ADD_FAILURE() << errors_.size() << " error(s) logged, the first: " << errors_.front();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder(), ignored);
}

void GameTest::Start(std::string scene, std::string_view prefs) {
  // The assignment below would destroy an old Driver only after building the new one, so the old
  // game has to end here.
  Quit();
  options.scene = std::move(scene);
  options.prefs = Json::Parse(prefs);
  driver_ = std::make_unique<Driver>(options);
}

void GameTest::StartEmpty(const Registry& registry) {
  Quit();
  // Only the scene is cleared; prefs from an earlier Start stay in options.
  options.scene.clear();
  driver_ = std::make_unique<Driver>(options, registry);
}

Ref<Object> GameTest::Spawn(std::string_view json) {
  const Json data = Expand(Json::Parse(json));
  const Json objects = data.isArray() ? data : Json::MakeArray({data});
  Spawner spawner;
  Ref<Object> first;
  for (const Json& object : objects.items()) {
    Object& made = spawner.Build(std::make_shared<const Blueprint>(ReadBlueprint(object, "test")), World::Get().top());
    if (!first) first = made;
  }
  // Every object is built before Bind, so that references between them can be resolved, and Wake
  // comes last.
  spawner.Bind();
  spawner.Wake();
  return first;
}

Json GameTest::Do(std::string_view command) {
  const Json answer = driver().Execute(command);
  if (!answer["ok"].AsBool()) Fail("{}: {}", command, answer["error"].AsString());
  return answer;
}

bool GameTest::Overlap(std::string_view a, std::string_view b) {
  const Json ui = Do("ui");
  const auto rect = [&](std::string_view name) {
    for (const Json& widget : ui["widgets"].items()) {
      if (widget["name"].AsString() == name) return widget["rect"];
    }
    ADD_FAILURE() << name << " is not on screen";
    return Json();
  };
  const Json first = rect(a), second = rect(b);
  if (!first.isArray() || !second.isArray()) return false;
  const auto apart = [](const Json& p, const Json& q, size_t axis) {
    // A rect is two positions, then two sizes. Touching edges do not overlap: 0 + 10 <= 10 is
    // apart.
    return p[axis].AsFloat() + p[axis + 2].AsFloat() <= q[axis].AsFloat();
  };
  return !(apart(first, second, 0) || apart(second, first, 0) || apart(first, second, 1) || apart(second, first, 1));
}

bool GameTest::mayDraw() {
  // Read once per process; only the exact word no forbids drawing.
  static const bool may = [] {
    const char* draw = std::getenv("ROTBOROUGH_TESTS_DRAW");
    return !draw || std::string_view(draw) != "no";
  }();
  return may;
}

Object& GameTest::Named(std::string_view name) { return FindReferredObject(name, World::Get().top()); }

std::vector<std::string> GameTest::Events(std::string_view topic) {
  // Take hands over the news of all topics, so the others are kept in unread_: asking for links
  // must not lose the log.
  const Json fresh = Journal::Take();
  for (const auto& [name, entries] : fresh.members()) {
    for (const Json& entry : entries.items()) unread_.Edit(name).Push(entry);
  }
  std::vector<std::string> texts;
  for (const Json& entry : unread_[topic].items())
    texts.push_back((entry.isObject() ? entry["name"] : entry).AsString());
  unread_.Erase(topic);
  return texts;
}

}  // namespace rb
