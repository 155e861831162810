/*
 * Runs the game by text commands: Execute splits a line into words, looks the first up in the
 * command table, and hands the rest to its handler as Arguments. Handlers move time through
 * RunFrames, and what they throw becomes the error in the answer. Log lines flow through the tap
 * into the journal, with errors counted on the way.
 */
#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "drive/commands/commands.h"
#include "platform/base/error.h"
#include "platform/data/journal.h"

namespace rb {
namespace {

// Noon on an ordinary day, so that a run does not depend on when it is made.
constexpr auto kFirstMoment = std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);

// As a shell does it: quotes group, and a backslash takes the next character as it is.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!quote && std::isspace(static_cast<unsigned char>(c))) {
      inWord = false;
      continue;
    }
    // A word begins at its first character, an opening quote included, so "" gives an empty word
    // and a"b c"d gives the single word ab cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    // Within single quotes a backslash is an ordinary character, as is one that ends the line.
    if (c == '\\' && quote != '\'' && i + 1 < line.size()) {
      words.back() += line[++i];
    } else if (quote ? c == quote : c == '"' || c == '\'') {
      quote = quote ? '\0' : c;
    } else {
      words.back() += c;
    }
  }
  if (quote) Fail("a quote is not closed");
  return words;
}

}  // namespace

const std::string& Arguments::Text(size_t index) const {
  if (index >= size()) Fail("argument {} is missing", index + 1);
  return words_[index];
}

float Arguments::Number(size_t index) const {
  const std::string& text = Text(index);
  float value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a finite number: "5x" leaves text over, and "inf" parses but is
  // refused.
  if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    Fail("\"{}\" is not a number", text);
  return value;
}

// Order matters here. Recording starts before the runtime exists, so its start-up is noted, and
// the prefs are stored before the scene loads, so its objects find them. The tap is declared ahead
// of the runtime and thus outlives it.
Driver::Driver(DriverOptions options, const Registry& registry)
    : tap_([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::kError) ++errorCount_;
        Journal::Note(level == Log::Level::kError ? "errors" : "log", line);
      }) {
  AddSceneCommands(commands_);
  AddSaveCommands(commands_);
  AddInputCommands(commands_);
  AddPictureCommands(commands_);
  AddPlayerCommands(commands_);

  Journal::SetRecording(true);
  std::error_code unwritable;  // the save reports this
  std::filesystem::create_directories(options.run.dataFolder, unwritable);
  runtime_ = std::make_unique<Runtime>(registry, options.run);
  WallClock::Set(kFirstMoment);
  StorePrefs(options.prefs);
  if (options.scene.empty()) return;
  runtime_->LoadSceneNow(options.scene);
  RunFrames(1);
}

Driver::~Driver() {
  // The runtime ends while recording is still on, so what it logs on the way out is kept.
  Quit();
  Journal::SetRecording(false);
}

Json Driver::Execute(std::string_view line) {
  Json answer = Json::MakeObject({{"ok", true}});
  try {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return answer;
    const auto command = commands_.find(words.front());
    if (command == commands_.end()) Fail("unknown command \"{}\"", words.front());
    words.erase(words.begin());
    const Json result = command->second(*this, Arguments(std::move(words)));
    for (const auto& [key, value] : result.members()) answer.Set(key, value);
  } catch (const std::exception& fault) {
    // The answer is built anew, so a failure carries nothing but ok and error.
    answer = Json::MakeObject({{"ok", false}, {"error", fault.what()}});
  }
  return answer;
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Once the game asks to quit, the remaining frames are skipped without an error.
    if (runtime_->quitRequested()) return;
    if (beforeFrame) beforeFrame();
    try {
      runtime_->RunFrame(kFrame, drawing_);
    } catch (const Error& fault) {
      // A failed frame is both logged and passed on, and onFrame is not called for it.
      Log::Error("{}", fault.what());
      throw;
    }
    if (onFrame) onFrame();
  }
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before each frame and once after the last, so 0 seconds runs no frame
  // and just reports it.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !done(); --frames) RunFrames(1);
  return done();
}

}  // namespace rb
