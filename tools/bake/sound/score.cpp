/*
 * Turns an ABC score into a MIDI accompaniment and plays the two together. Arrange reads the score
 * into a Chart and walks its form letter by letter; each section is played by its band from the
 * tick where the one before ended. PlayBar turns a pattern and a bar's chords into notes, which
 * gather in one Track and are put in order of time at the end. Perform splices that track into the
 * MIDI file made from the tune, so both must count ticks alike.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>

#include "bake/sound/programs.h"

#include "platform/base/error.h"

namespace rb {
namespace {

constexpr int kWholeNoteTicks = 4 * 480;  // as abc2midi counts
constexpr int kDrumChannel = 9;
constexpr int kFirstBandChannel = 2;   // the tune has those below
constexpr double kShortestPiece = 45;  // seconds
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0;
constexpr int kVolume = 7, kPan = 10, kReverb = 91;

struct Chord {
  int root = 0;            // semitones above C
  std::vector<int> tones;  // semitones above the root: root, third, fifth and perhaps seventh
};

// The chords of a bar share it equally.
using Bar = std::vector<Chord>;

struct Section {
  std::string band;
  std::vector<Bar> bars;
};

// What the band needs to know of a score.
struct Chart {
  int barTicks = 0;
  double tickSeconds = 0;
  std::string form;  // "ABAB"
  std::map<char, Section> sections;
  bool loops = true;
};

// Splits a symbol into letter, accidental and kind. The spaces in the search string stand for the
// black keys, so a letter's place is its semitone: Bb7 gives 11 - 1 = 10 and the kind 7.
Chord ReadChord(const std::string& symbol) {
  static const std::map<std::string, std::vector<int>> kKinds = {
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
  const size_t letter = std::string_view("C D EF G A B").find(symbol[0]);
  const int accidental = symbol.size() < 2 ? 0 : symbol[1] == '#' ? 1 : symbol[1] == 'b' ? -1 : 0;
  const auto kind = letter == std::string::npos ? kKinds.end() : kKinds.find(symbol.substr(accidental ? 2 : 1));
  if (kind == kKinds.end()) Fail("no such chord: {}", symbol);
  return {static_cast<int>(letter) + accidental, kind->second};
}

// Takes what stands between pairs of quotes as chords and passes over the notes: "C"c2 "G7"B2|
// gives one bar of two chords. A bar without a chord fails, even the empty one inside a doubled
// bar line.
void ReadBars(const std::string& line, std::vector<Bar>& bars) {
  std::istringstream music(line);
  for (std::string notes; std::getline(music, notes, '|');) {
    Bar bar;
    std::istringstream pieces(notes);
    for (std::string symbol; std::getline(pieces, symbol, '"') && std::getline(pieces, symbol, '"');) {
      bar.push_back(ReadChord(symbol));
    }
    if (bar.empty()) Fail("a bar has no chord: {}", notes);
    bars.push_back(bar);
  }
}

Chart ReadChart(const std::string& abc) {
  Chart chart;
  Section* section = nullptr;
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line);) {
    int count = 0, unit = 0, perMinute = 0;
    if (std::sscanf(line.c_str(), "M:%d/%d", &count, &unit) == 2 && unit > 0) {
      chart.barTicks = kWholeNoteTicks * count / unit;
    } else if (std::sscanf(line.c_str(), "Q:%d/%d=%d", &count, &unit, &perMinute) == 3) {
      // Q:1/4=120 gives 60 * 4 / (120 * 1 * 1920), about 0.00104 s a tick, or half a second for a
      // quarter note of 480 ticks.
      chart.tickSeconds = 60.0 * unit / (static_cast<double>(perMinute) * count * kWholeNoteTicks);
    } else if (line.starts_with("P:") && chart.form.empty()) {
      // The first P: line gives the order of the sections; a later one opens a section, to which
      // the lines after it belong.
      chart.form = line.substr(2);
    } else if (line.starts_with("P:")) {
      section = &chart.sections[line.back()];
    } else if (line == "%%once") {
      chart.loops = false;
    } else if (section && line.starts_with("%%band ")) {
      section->band = line.substr(line.find(' ') + 1);
    } else if (section && line.ends_with('|')) {
      ReadBars(line, section->bars);
    }
  }
  return chart;
}

// MIDI events gathered in any order.
class Track {
 public:
  void Add(int tick, std::initializer_list<int> bytes) {
    // Events at the same tick keep the order in which they were added, so a program change goes
    // out before the notes added after it.
    std::string& event = events_.emplace(tick, "")->second;
    for (int byte : bytes) event += static_cast<char>(byte);
  }

  void Note(int tick, int ticks, int channel, int key, int velocity) {
    // Nobody plays two notes quite alike.
    Add(tick, {kNoteOn | channel, key, velocity - static_cast<int>(events_.size() * 7 % 11)});
    // Let go at nine tenths of its length, so that the next note can strike the same key again.
    Add(tick + ticks * 9 / 10, {kNoteOff | channel, key, 0});
  }

  std::string Finish(int endTick) {
    Add(endTick, {0xFF, 0x2F, 0});
    std::string body;
    int now = 0;
    for (const auto& [tick, event] : events_) {
      const int wait = tick - std::exchange(now, tick);
      // The wait since the last event, seven bits to a byte, high bits first, with the top bit set
      // on all but the last: 480 becomes 0x83 0x60.
      for (int shift = 21; shift > 0; shift -= 7) {
        if (wait >> shift) body += static_cast<char>(0x80 | (wait >> shift & 0x7F));
      }
      body += static_cast<char>(wait & 0x7F) + event;
    }
    std::string chunk = "MTrk";
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>(body.size() >> shift);
    return chunk + body;
  }

 private:
  std::multimap<int, std::string> events_;
};

std::vector<int> Keys(char step, const Chord& chord, int from) {
  // The lowest key at or above `from` with the tone's pitch: G from 48 is 48 + (7 - 0 + 24) % 12 =
  // 55. The 24 keeps the left side of % from going negative.
  const auto lowest = [&](int tone) { return from + (chord.root + tone - from % 12 + 24) % 12; };
  const int root = lowest(0);
  switch (step) {
    case '1':
      return {root};
    case '3':
      return {root + chord.tones[1]};
    case '5':
      return {root + chord.tones[2]};
    case '8':
      return {root + 12};
    case 'p':
      return {root, root + chord.tones[2], root + 12};
    case 'c': {
      // Kept within one octave, so that each chord lies close to the one before.
      std::vector<int> keys;
      for (int tone : chord.tones) keys.push_back(lowest(tone));
      return keys;
    }
    default:
      Fail("no such step in a pattern: {}", step);
  }
}

void PlayBar(Track& track, const BandPlayer& player, int channel, const std::string& pattern, const Bar& bar, int start,
             int barTicks) {
  const size_t steps = pattern.size();
  // Multiplied before it is divided, so that rounding does not add up over the steps and the last
  // one ends on the bar line.
  const auto tickOf = [&](size_t step) { return start + barTicks * static_cast<int>(step) / static_cast<int>(steps); };
  const auto chordOf = [&](size_t step) { return step * bar.size() / steps; };
  char held = '.';
  for (size_t i = 0; i < steps; ++i) {
    // A hold under the same chord adds nothing here: the note before it was already given the
    // length of these steps.
    if (pattern[i] == '-' && (i == 0 || chordOf(i) == chordOf(i - 1))) continue;
    if (pattern[i] != '-') held = pattern[i];  // a held note is struck again when the chord changes under it
    if (held == '.') continue;
    size_t end = i + 1;
    while (end < steps && pattern[end] == '-' && chordOf(end) == chordOf(i)) ++end;
    const int ticks = tickOf(end) - tickOf(i);
    if (player.drum) {
      track.Note(tickOf(i), ticks, channel, player.drum, held == 'X' ? 102 : held == 'x' ? 84 : 60);
      continue;
    }
    for (int key : Keys(held, bar[chordOf(i)], player.from)) track.Note(tickOf(i), ticks, channel, key, i ? 92 : 102);
  }
}

// Plays one section from `start` and returns the tick at which it ends.
int PlaySection(Track& track, const Section& section, const std::vector<BandPlayer>& band, int start, int barTicks) {
  int nextChannel = kFirstBandChannel;
  for (const BandPlayer& player : band) {
    // Drummers share one channel; the others take 2 to 8, so an eighth of them fails below.
    const int channel = player.drum ? kDrumChannel : nextChannel++;
    if (nextChannel > kDrumChannel) Fail("too many players in the band {}", section.band);
    // Sent again for each section, since another band may have used the channel before.
    track.Add(start, {kProgram | channel, player.program});
    track.Add(start, {kControl | channel, kVolume, player.volume});
    track.Add(start, {kControl | channel, kPan, 64 + static_cast<int>(player.pan * 63)});
    track.Add(start, {kControl | channel, kReverb, 35});
    for (size_t i = 0; i < section.bars.size(); ++i) {
      const std::string& special = i == 0 ? player.first : i + 1 == section.bars.size() ? player.fill : player.play;
      PlayBar(track, player, channel, special.empty() ? player.play : special, section.bars[i],
              start + static_cast<int>(i) * barTicks, barTicks);
    }
  }
  return start + static_cast<int>(section.bars.size()) * barTicks;
}

}  // namespace

Arrangement Arrange(const std::string& abc, const Bands& bands) {
  const Chart chart = ReadChart(abc);
  Track track;
  track.Add(0, {kControl, kVolume, 118});
  track.Add(0, {kControl, kReverb, 70});
  int tick = 0;
  for (char letter : chart.form) {
    const auto section = chart.sections.find(letter);
    if (section == chart.sections.end()) Fail("there is no section {}", letter);
    const auto band = bands.find(section->second.band);
    if (band == bands.end()) Fail("no such band: {}", section->second.band);
    tick = PlaySection(track, section->second, band->second, tick, chart.barTicks);
  }
  const double seconds = tick * chart.tickSeconds;
  // Negated so that NaN fails too. At 120 quarter notes a minute a 4/4 bar lasts 2 s, so 23 bars
  // pass and 22 do not; a score without a metre or a tempo counts as 0 s.
  if (!(seconds >= kShortestPiece)) {
    Fail("the piece lasts {:.0f} s; it needs {} s", seconds, kShortestPiece);
  }
  return {abc, track.Finish(tick + chart.barTicks), seconds, chart.loops};
}

std::vector<Signal> Perform(const Arrangement& arrangement) {
  // The low bytes of the format and of the track count in the MIDI header. The count must take in
  // the band's track, which is appended last, or a player may stop before it.
  constexpr size_t kFormatByte = 9, kTrackCountByte = 11;
  std::string midi = AbcToMidi(arrangement.abc);
  midi.at(kFormatByte) = 1;  // several tracks at once
  ++midi.at(kTrackCountByte);
  std::vector<Signal> channels = PlayMidi(midi + arrangement.bandTrack);
  if (arrangement.loops) {
    for (Signal& channel : channels) Wrap(channel, SampleCount(arrangement.seconds));
  }
  return channels;
}

}  // namespace rb
