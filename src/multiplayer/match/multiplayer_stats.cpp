/*
 * Keeps the kill tallies of a running match, draws them on the in-game board and the end screens,
 * and stores a short history of finished Deathmatches. Tallies live in scores_, keyed by name;
 * scoresList_ is its ranked copy, rebuilt after a change, and the screens read that copy. Kills
 * come from real attackers and from a timed loop that credits random bots, so bots score without a
 * fight. The player may have no tally yet, so both the board and the rankings go through
 * BoardWithPlayer, which puts him in with 0. Screens must be filled and coins paid before
 * ClearScorePanel empties the tallies.
 */
#include "multiplayer/match/multiplayer_stats.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/names/set_name.h"
#include "platform/data/json.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr std::string_view kStatsKey = "Stats";
constexpr std::string_view kVersionKey = "StatsVersion";
// LoadStats ignores a history stored under another version, so change this value whenever the
// stored layout changes in a way ParseStats would misread.
constexpr std::string_view kVersion = "2";
// Row i sits at 40 - 15 * i, so the first rows are at 40, 25, 10 and -5.
constexpr float kRowTop = 40;
constexpr float kRowSpacing = 15;
constexpr float kPanelPeriod = 1;  // seconds
constexpr std::string_view kPlayerColor = "#e48333";
constexpr std::string_view kDeadColor = "#FF0000";
// Five matches at this limit add up to 5,000,000, so the sum made by the difficulty calculation
// stays well within an int.
constexpr int64_t kMostCount = 1'000'000;

// "1ST", "2ND", "11TH", "23RD".
std::string Ordinal(int n) {
  // Indexed by the last digit, with "TH" at 0 for the teens and for digits 0 and 4 to 9. So 111
  // gives 111 % 100 = 11 and "111TH", while 103 picks index 3 and gives "103RD". The number must
  // not be negative, as its remainder would be a negative index.
  constexpr const char* kSuffixes[] = {"TH", "ST", "ND", "RD"};
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  return fmt::format("{}{}", n, kSuffixes[teen || n % 10 > 3 ? 0 : n % 10]);
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold in names outside ASCII.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A missing member and one of the wrong kind both give the fallback, so one bad field does not
// cost the whole record. The check runs before the conversion, which therefore sees only values
// that passed it. std::invoke lets the check be either a free function such as IsCount or a Json
// method such as isBool.
template <class T, class Is>
T MemberOr(const Json& record, std::string_view key, T fallback, Is is, T (Json::*as)() const) {
  const Json* member = record.Find(key);
  return member && std::invoke(is, *member) ? (member->*as)() : fallback;
}

// A match's tally: whole, and neither negative nor beyond what a sum of a few of them can hold.
bool IsCount(const Json& value) { return value.isInteger() && value.AsInt64() >= 0 && value.AsInt64() <= kMostCount; }

}  // namespace

// A negative result means this score ranks higher: more kills first, then names in alphabetical
// order without regard to case. When one name is the start of the other, the shorter goes first,
// so with equal kills "Al" comes before "alan". Names that differ only in case compare as equal.
int MultiplayerStats::Score::CompareTo(const Score& other) const {
  if (kills != other.kills) return kills > other.kills ? -1 : 1;
  const size_t n = std::min(name.size(), other.name.size());
  for (size_t i = 0; i < n; ++i) {
    const int a = std::toupper(static_cast<unsigned char>(name[i]));
    const int b = std::toupper(static_cast<unsigned char>(other.name[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return name.size() == other.name.size() ? 0 : (name.size() < other.name.size() ? -1 : 1);
}

// The place labels and badges bound as Optional are tested before use in ShowPlace and
// FillRanking. The name, score and bonus labels bound with Field are used there without a test, so
// they have to be set in the scene.
void MultiplayerStats::Describe(Schema<MultiplayerStats>& type) {
  type.Field("multiplayerScorePanel", &MultiplayerStats::multiplayerScorePanel)
      .Field("scoresPanel", &MultiplayerStats::scoresPanel)
      .Field("scoreRowTemplate", &MultiplayerStats::scoreRowTemplate)
      .Optional("maxDisplayedScores", &MultiplayerStats::maxDisplayedScores)
      .Optional("multiplayerEndScreen", &MultiplayerStats::multiplayerEndScreen)
      .Field("topRankPlayerName", &MultiplayerStats::topRankPlayerName)
      .Field("topRankPlayerScore", &MultiplayerStats::topRankPlayerScore)
      .Field("topRankPlayerBonus", &MultiplayerStats::topRankPlayerBonus)
      .Optional("topRankPlayerPlace", &MultiplayerStats::topRankPlayerPlace)
      .Optional("topRankPlayerBadges", &MultiplayerStats::topRankPlayerBadges)
      .Field("topRankNames", &MultiplayerStats::topRankNames)
      .Field("topRankScores", &MultiplayerStats::topRankScores)
      .Optional("topRankPlaces", &MultiplayerStats::topRankPlaces)
      .Field("topCoOpRankPlayerName", &MultiplayerStats::topCoOpRankPlayerName)
      .Field("topCoOpRankPlayerScore", &MultiplayerStats::topCoOpRankPlayerScore)
      .Field("topCoOpRankPlayerBonus", &MultiplayerStats::topCoOpRankPlayerBonus)
      .Field("topCoOpRankTeamScore", &MultiplayerStats::topCoOpRankTeamScore)
      .Field("topCoOpPlayersLeft", &MultiplayerStats::topCoOpPlayersLeft)
      .Optional("topCoOpRankPlayerPlace", &MultiplayerStats::topCoOpRankPlayerPlace)
      .Optional("topCoOpRankPlayerBadges", &MultiplayerStats::topCoOpRankPlayerBadges)
      .Field("topCoOpRankNames", &MultiplayerStats::topCoOpRankNames)
      .Field("topCoOpRankScores", &MultiplayerStats::topCoOpRankScores)
      .Optional("topCoOpRankPlaces", &MultiplayerStats::topCoOpRankPlaces)
      .Optional("fakeScoreTimeInterval", &MultiplayerStats::fakeScoreTimeInterval)
      .Optional("fakeScoreTimeVariance", &MultiplayerStats::fakeScoreTimeVariance)
      .Optional("fractionOfBots", &MultiplayerStats::fractionOfBots)
      .Shown("fakeScoreBotsNames", &MultiplayerStats::fakeScoreBotsNames_)
      .Shown("killedBotsSum", &MultiplayerStats::killedBotsSum_)
      .Shown("scores",
             [](const MultiplayerStats& stats) {
               // Built from the ranked list, so the order is that of the board, but a player with
               // no tally yet is absent here.
               Json board = Json::MakeArray();
               for (const Score& score : stats.scoresList_) {
                 board.Push(Json::MakeObject({{"name", score.name}, {"kills", score.kills}, {"isDead", score.isDead}}));
               }
               return board;
             })
      .Operation("AddKillScore", &MultiplayerStats::AddKillScore)
      .Operation("SetAsDead", &MultiplayerStats::SetAsDead)
      .Operation("GiveCoinsForPlayerScore", &MultiplayerStats::GiveCoinsForPlayerScore)
      .Operation("ClearScorePanel", &MultiplayerStats::ClearScorePanel)
      .Operation("StartNewFakeScoreLoop", &MultiplayerStats::StartNewFakeScoreLoop)
      .Operation("StopFakeScoreLoop", &MultiplayerStats::StopFakeScoreLoop);
}

void MultiplayerStats::OnCreate() {
  Instance = this;
  // The list must hold the two lines that stand for a player below the top.
  maxDisplayedScores = std::max(maxDisplayedScores, 2);
  // FillRanking uses one row index for both names and scores, so there may be no more names than
  // scores. With 6 names and 5 scores, the sixth name is dropped.
  if (topRankScores.size() < topRankNames.size()) topRankNames.resize(topRankScores.size());
  if (topCoOpRankScores.size() < topCoOpRankNames.size()) topCoOpRankNames.resize(topCoOpRankScores.size());
  // The rows are created once, blank and hidden, and then reused at each refresh. Their order in
  // scoreUIElements is the order on screen.
  for (int i = 0; i < maxDisplayedScores; ++i) {
    const Ref<Object> row = Instantiate(scoreRowTemplate, scoresPanel);
    if (const Ref<Rect> rect = row->Get<Rect>()) rect->SetY(kRowTop - kRowSpacing * static_cast<float>(i));
    for (int c = 0; c < 2; ++c) {
      if (const Ref<Object> cell = row->child(c)) {
        if (const Ref<Text> text = cell->Get<Text>()) text->SetText("");
      }
    }
    row->Hide();
    scoreUIElements.push_back(row);
  }
}

void MultiplayerStats::OnStart() {
  // The board is shown once a match begins, by the match's start.
  if (!mapManager::Instance->isMultiplayerGamplay) return;
  Run(ScoreUpdateLoop());
}

// Refers to the controller's own string, so a name chosen later is seen at the next call. It can
// be empty before the first search ends, a case BoardWithPlayer tests for.
const std::string& MultiplayerStats::PlayerName() { return MultiplayerController::Instance->playerName; }

// Must follow each change to scores_, or the board, the team score and the rankings show old
// figures. The stable sort leaves entries that compare as equal in the order scores_ gives them.
void MultiplayerStats::Sort() {
  scoresList_.clear();
  for (const auto& [name, score] : scores_) scoresList_.push_back(score);
  std::stable_sort(scoresList_.begin(), scoresList_.end(),
                   [](const Score& a, const Score& b) { return a.CompareTo(b) < 0; });
}

// try_emplace leaves an existing tally alone, so only the first kill under a name creates an
// entry, starting from 0.
void MultiplayerStats::AddKillScore(const std::string& name) {
  auto [found, added] = scores_.try_emplace(name, Score{name, 0, false});
  found->second.IncrementKills();
  Sort();
}

void MultiplayerStats::SetAsDead(const std::string& name) {
  // Someone who dies before scoring gets an entry with 0 kills here, and so still appears on the
  // board as dead.
  auto [found, added] = scores_.try_emplace(name, Score{name, 0, false});
  found->second.SetAsDead();
  Sort();
}

void MultiplayerStats::RemoveKillScore(const std::string& name) {
  if (scores_.erase(name)) Sort();
}

// The player is known by the exact tag "Player" and a bot by "Bot" anywhere in its tag; other
// attackers earn nothing. A bot is credited under its SetName name, the same key that SetAsDead
// and RemoveKillScore must be given, and without that component its kill is not counted.
void MultiplayerStats::AddKillScoreForAttacker(Ref<Object> attacker) {
  if (!attacker) return;
  if (attacker->tag() == "Player") return AddKillScore(PlayerName());
  if (attacker->tag().find("Bot") == std::string_view::npos) return;
  if (const Ref<SetName> label = attacker->Get<SetName>()) AddKillScore(label->characterName);
}

int MultiplayerStats::GetCurrentPlayerKills() const {
  const auto found = scores_.find(PlayerName());
  return found == scores_.end() ? 0 : found->second.kills;
}

// Pays one coin per kill, so 12 kills earn 12 and show "+12". Nothing records the payment: a
// second call pays the same tally again, and a call after ClearScorePanel pays 0.
void MultiplayerStats::GiveCoinsForPlayerScore() {
  const int kills = GetCurrentPlayerKills();
  ScoreManager::Instance->Earn(kills);
  UpdateIndicator::Instance->ShowMoneyUpdate(fmt::format("+{}", kills));
}

Sequence MultiplayerStats::ScoreUpdateLoop() {
  while (true) {
    co_await Seconds(kPanelPeriod);
    UpdateScorePanel();
  }
}

// Shows the best rows, and keeps the player visible when he ranks below them by giving up the last
// two. With 5 rows and the player ninth, rows 0 to 2 hold the top three, row 3 the dots and row 4
// the player.
void MultiplayerStats::UpdateScorePanel() {
  const std::string& player = PlayerName();
  const std::vector<Score> board = BoardWithPlayer();
  int row = 0;
  bool playerShown = false;
  for (const Score& score : board) {
    if (row >= maxDisplayedScores) break;
    AddScoreToScorePanel(row++, score.name, std::to_string(score.kills), score.isDead);
    playerShown = playerShown || score.name == player;
  }
  // Hides rows left over from a longer board. It has to come before the two lines below, which
  // show rows again.
  DeactivateScoresFromPosition(row);
  const auto mine = std::ranges::find(board, player, &Score::name);
  if (!playerShown && mine != board.end()) {
    AddScoreToScorePanel(maxDisplayedScores - 2, ". . .", "", false);
    AddScoreToScorePanel(maxDisplayedScores - 1, player, std::to_string(mine->kills), mine->isDead);
  }
  if (mapManager::Instance->isMultiplayerCoOp && playersScore) playersScore->SetNumber(TeamScore());
}

// The player is tested for first, so his own row reads "(you)" even when he is dead. A row outside
// the created ones makes at() throw.
void MultiplayerStats::AddScoreToScorePanel(int row, const std::string& name, const std::string& kills, bool isDead) {
  Object& line = *scoreUIElements.at(row);
  std::string shownName = name;
  std::string shownKills = kills;
  if (name == PlayerName()) {
    shownName = fmt::format("<COLOR={}>{} (you)</COLOR>", kPlayerColor, name);
    shownKills = fmt::format("<COLOR={}>{}</COLOR>", kPlayerColor, kills);
  } else if (isDead) {
    shownName = fmt::format("<COLOR={}>{} (dead)</COLOR>", kDeadColor, name);
    shownKills = fmt::format("<COLOR={}>{}</COLOR>", kDeadColor, kills);
  }
  line.child(0)->Get<Text>()->SetText(shownName);
  line.child(1)->Get<Text>()->SetText(shownKills);
  line.Show();
}

void MultiplayerStats::DeactivateScoresFromPosition(int position) {
  // Counts the panel's children rather than scoreUIElements, so row i has to be child i of the
  // panel.
  for (int i = position; i < scoresPanel->childCount(); ++i) scoresPanel->child(i)->Hide();
}

// Empties both the tallies and their ranked copy, so they stay in step without a Sort. If the
// refresh loop is running and the player has a name, the next refresh shows him again with 0. The
// count of killed bots is separate and stays.
void MultiplayerStats::ClearScorePanel() {
  DeactivateScoresFromPosition(0);
  scoresList_.clear();
  scores_.clear();
}

int MultiplayerStats::TeamScore() const {
  int sum = 0;
  for (const Score& score : scoresList_) sum += score.kills;
  return sum;
}

// Looks the two labels up in the given arena, hidden ones included, and replaces those found
// before. A label that is not there becomes null, and its counter is then kept without being
// shown. Call it before ResetKilledBotsSum, so that the 0 appears on the new arena.
void MultiplayerStats::SetTextVariables(Object& arena) {
  const auto text = [&](std::string_view path) -> Ref<Text> {
    const Ref<Object> found = arena.Find(path);
    return found ? found->GetInChildren<Text>(Inactive::kInclude) : nullptr;
  };
  zombiesScore = text("Co-op_addons/Score_board/Canvas_score/Zombies_score_txt");
  playersScore = text("Co-op_addons/Score_board/Canvas_score/Players_score_txt");
}

void MultiplayerStats::ResetKilledBotsSum() {
  killedBotsSum_ = 0;
  if (zombiesScore) zombiesScore->SetNumber(killedBotsSum_);
}

void MultiplayerStats::IncrementKilledBotsSum() {
  ++killedBotsSum_;
  if (zombiesScore) zombiesScore->SetNumber(killedBotsSum_);
}

// Works on a copy, so merely showing the player creates no tally for him. He goes before the first
// entry he outranks: with Ann on 3 and Bob and Zed on 0, a player called Max lands between Bob and
// Zed. This relies on scoresList_ being sorted.
std::vector<MultiplayerStats::Score> MultiplayerStats::BoardWithPlayer() const {
  std::vector<Score> board = scoresList_;
  const std::string& player = PlayerName();
  if (player.empty() || scores_.contains(player)) return board;
  const Score mine{player, 0, false};
  const auto at = std::ranges::find_if(board, [&](const Score& score) { return mine.CompareTo(score) < 0; });
  board.insert(at, mine);
  return board;
}

// Fills one row per name label and returns the player's place, counted from 1, even when that lies
// below the last row. With 5 rows and the player eighth, the fifth row shows him with place 8 and
// the result is 8.
int MultiplayerStats::FillRanking(const std::vector<Ref<Text>>& names, const std::vector<Ref<Text>>& scores,
                                  const std::vector<Ref<Text>>& places) const {
  const std::vector<Score> board = BoardWithPlayer();
  const auto show = [&](size_t row, size_t rank) {
    const Score& score = board[rank];
    const bool his = score.name == PlayerName();
    names[row]->SetText(his ? fmt::format("<COLOR={}>{}</COLOR>", kPlayerColor, Upper(score.name + " (you)"))
                            : Upper(score.name));
    scores[row]->SetNumber(score.kills);
    if (row < places.size()) places[row]->SetNumber(static_cast<int>(rank) + 1);
  };
  for (size_t i = 0; i < names.size(); ++i) {
    if (i < board.size()) {
      show(i, i);
    } else {
      names[i]->SetText("");
      scores[i]->SetText("");
      // Rows without a competitor keep their place number, which also replaces the larger one an
      // earlier ranking may have left on the last row.
      if (i < places.size()) places[i]->SetNumber(static_cast<int>(i) + 1);
    }
  }
  const size_t mine = std::ranges::find(board, PlayerName(), &Score::name) - board.begin();
  // Below the top he still finds himself, on the last row with his place.
  if (mine < board.size() && mine >= names.size() && !names.empty()) show(names.size() - 1, mine);
  return static_cast<int>(mine) + 1;
}

// Also writes the match to the history, so it should run once per match and while the tallies
// still exist; a second call would store the match twice. The Co-op screen stores nothing.
void MultiplayerStats::FillMultiplayerEndScreen() {
  const int kills = GetCurrentPlayerKills();
  topRankPlayerName->SetText(Upper(PlayerName()));
  topRankPlayerScore->SetNumber(kills);
  topRankPlayerBonus->SetNumber(kills);
  ShowPlace(FillRanking(topRankNames, topRankScores, topRankPlaces), topRankPlayerPlace, topRankPlayerBadges);
  // Ten matches are kept, which covers the five the difficulty calculation looks at. The true
  // marks this match as finished, and that calculation needs all five finished before it raises
  // the damage.
  SaveStats(10, kills, MultiplayerController::Instance->continueCounter, true);
}

void MultiplayerStats::FillMultiplayerCoOpEndScreen() {
  const int kills = GetCurrentPlayerKills();
  topCoOpRankPlayerName->SetText(Upper(PlayerName()));
  topCoOpRankPlayerScore->SetNumber(kills);
  topCoOpRankPlayerBonus->SetNumber(kills);
  topCoOpRankTeamScore->SetNumber(TeamScore());
  // The one added is the player, who is not among the bots.
  topCoOpPlayersLeft->SetNumber(BotSpawner::Instance->BotCount() + 1);
  ShowPlace(FillRanking(topCoOpRankNames, topCoOpRankScores, topCoOpRankPlaces), topCoOpRankPlayerPlace,
            topCoOpRankPlayerBadges);
}

void MultiplayerStats::ShowPlace(int place, Text* label, Object* badges) const {
  // Nobody is first where nobody has scored.
  const bool anyScored = TeamScore() > 0;
  if (label) label->SetText(anyScored ? Ordinal(place) + " PLACE" : "NO WINNER");
  if (!badges || badges->childCount() == 0) return;
  // The last badge serves all the lower places as well as a match without a winner. With 3 badges,
  // place 2 shows index 1, and place 5 is cut to 3 and shows index 2.
  const int badge = anyScored ? std::min(place, badges->childCount()) - 1 : badges->childCount() - 1;
  for (int i = 0; i < badges->childCount(); ++i) badges->child(i)->SetActive(i == badge);
}

// Names are not checked for repeats: one added twice is drawn twice as often, and a removal takes
// out just one of the two.
void MultiplayerStats::AddBotToFakeStatsGenerator(const std::string& name) { fakeScoreBotsNames_.push_back(name); }

void MultiplayerStats::RemoveBotFromFakeStatsGenerator(const std::string& name) {
  const auto found = std::find(fakeScoreBotsNames_.begin(), fakeScoreBotsNames_.end(), name);
  if (found != fakeScoreBotsNames_.end()) fakeScoreBotsNames_.erase(found);
}

// Clears the names, so bots have to be added after this call, not before. The old loop is stopped
// first, since two running together would credit kills at twice the pace.
void MultiplayerStats::StartNewFakeScoreLoop() {
  fakeScoreBotsNames_.clear();
  if (fakeScoreLoop) StopSequence(fakeScoreLoop);
  fakeScoreLoop = Run(FakeScoreLoop());
}

void MultiplayerStats::StopFakeScoreLoop() {
  fakeScoreBotsNames_.clear();
  if (fakeScoreLoop) StopSequence(fakeScoreLoop);
  fakeScoreLoop = nullptr;
}

Sequence MultiplayerStats::FakeScoreLoop() {
  while (true) {
    // The wait is drawn anew each round, so with an interval of 10 and a variance of 3 it lasts
    // between 7 and 13 seconds. The names are read after the wait, so bots added or removed
    // meanwhile are taken into account.
    co_await Seconds(fakeScoreTimeInterval + Random().Range(-fakeScoreTimeVariance, fakeScoreTimeVariance));
    if (fakeScoreBotsNames_.empty()) continue;
    // Repeated draws are wasted, so a round credits at most this many names.
    const float draws = fractionOfBots * static_cast<float>(fakeScoreBotsNames_.size());
    std::set<std::string, std::less<>> credited;
    // A fraction of a draw counts as a whole one: 5 names at 0.5 make 2.5, and draws 0, 1 and 2
    // all run. The set limits a name to one kill per round.
    for (int draw = 0; static_cast<float>(draw) < draws; ++draw) {
      const std::string name = Random().Pick(fakeScoreBotsNames_);
      if (credited.insert(name).second) AddKillScore(name);
    }
  }
}

// Text that does not parse or has no list gives an empty history. A list entry that is not an
// object discards the whole history, while a bad field only falls back to its default: kills of -3
// or 2,000,000 become 0 and are not cut to the limit.
MultiplayerStats::StatsSave MultiplayerStats::ParseStats(std::string_view text) {
  StatsSave save;
  const std::optional<Json> parsed = Json::TryParse(text);
  if (!parsed || !parsed->isObject()) return save;
  const Json& list = (*parsed)["gamesStats"];
  if (!list.isArray()) return save;
  for (const Json& record : list.items()) {
    if (!record.isObject()) return {};
    GameStats game;
    game.kills = MemberOr(record, "kills", 0, &IsCount, &Json::AsInt);
    game.respawns = MemberOr(record, "respawns", 0, &IsCount, &Json::AsInt);
    game.status = MemberOr(record, "status", false, &Json::isBool, &Json::AsBool);
    if (const Json* time = record.Find("time"); time && time->isString()) game.time = time->AsString();
    save.gamesStats.push_back(game);
  }
  return save;
}

// The key names must match those ParseStats looks up, because a renamed one would silently read
// back as its default.
std::string MultiplayerStats::ToJson(const StatsSave& save) {
  Json list = Json::MakeArray();
  for (const GameStats& game : save.gamesStats) {
    list.Push(Json::MakeObject(
        {{"kills", game.kills}, {"respawns", game.respawns}, {"status", game.status}, {"time", game.time}}));
  }
  return Json::MakeObject({{"gamesStats", list}}).Dump();
}

MultiplayerStats::StatsSave MultiplayerStats::LoadStats() {
  // A missing version reads as "1" and is refused like any other mismatch. The old history is then
  // lost at the next SaveStats, which builds on the empty result.
  if (Prefs::GetString(kVersionKey, "1") != kVersion) return {};
  return ParseStats(Prefs::GetString(kStatsKey, ""));
}

// Adds the newest match at the end and drops the oldest from the front, an order the difficulty
// calculation relies on when it counts back from the end. With 10 kept and 10 stored, the new one
// makes 11, the surplus is 1 and the first goes. A negative limit counts as 0 and keeps nothing.
void MultiplayerStats::SaveStats(int numberOfSavedStats, int killsNumber, int respawnsNumber, bool gameStatus) {
  StatsSave save = LoadStats();
  save.gamesStats.push_back({killsNumber, respawnsNumber, gameStatus, EncodeTime(WallClock::Now())});
  const int surplus = static_cast<int>(save.gamesStats.size()) - std::max(numberOfSavedStats, 0);
  if (surplus > 0) save.gamesStats.erase(save.gamesStats.begin(), save.gamesStats.begin() + surplus);
  // Written along with the history, since LoadStats would ignore the new text under an old
  // version.
  Prefs::SetString(kVersionKey, kVersion);
  Prefs::SetString(kStatsKey, ToJson(save));
}

}  // namespace rb
