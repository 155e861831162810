/*
 * Runs the outside speech, notation and synthesizer programs and brings back what they make. Each
 * run has a temporary folder of its own, where the input is written and the result read before the
 * folder goes. PlayTune chains the ABC and MIDI steps, and so uses two folders in turn.
 */
#include "bake/sound/programs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sndfile.hh>
#include <sstream>

#include "bake/bakery.h"
#include "platform/base/error.h"

namespace rb {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// A temporary folder for what the programs read and write, removed with this object.
class Workbench {
 public:
  Workbench() : folder_(std::filesystem::temp_directory_path() / "rotborough-sound-XXXXXX") {
    // mkdtemp replaces the X's in place, so from here on folder_ holds the real name.
    if (!mkdtemp(folder_.data())) Fail("cannot make the folder {}", folder_);
  }
  // A copy would remove the folder while the other object still uses it.
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    WriteFile(Path(name), bytes);
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return bytes.str();
  }

  std::vector<Signal> ReadSound(const std::string& name) const {
    SndfileHandle file(Path(name));
    if (file.error()) Fail("no sound was made: {}", file.strError());
    const auto count = static_cast<size_t>(file.channels());
    Signal mixed(static_cast<size_t>(file.frames()) * count);
    file.readf(mixed.data(), file.frames());
    std::vector<Signal> channels(count);
    // The file's samples are interleaved: in stereo, 0, 2, 4 go to the left channel and 1, 3, 5 to
    // the right.
    for (size_t i = 0; i < mixed.size(); ++i) channels[i % count].push_back(mixed[i]);
    // The ratio counts the file's samples for each of ours: 0.5 for a file at half of kSampleRate.
    for (Signal& channel : channels) channel = Resample(channel, static_cast<double>(file.samplerate()) / kSampleRate);
    return channels;
  }

 private:
  std::string folder_;
};

}  // namespace

Signal Speak(const std::string& words, const std::string& voice, int pitch, int wordsPerMinute) {
  const Workbench bench;
  // At its full amplitude of 100 some of espeak's voices clip.
  RunProgram({"espeak-ng", "-v", voice, "-p", std::to_string(pitch), "-s", std::to_string(wordsPerMinute), "-a", "60",
              "-w", bench.Path("out.wav"), "-f", bench.Write("words.txt", words)});
  Signal speech = bench.ReadSound("out.wav").front();
  speech.resize(AudibleLength(speech));
  return speech;
}

std::string AbcToMidi(const std::string& abc) {
  const Workbench bench;
  const std::string log = RunProgram({"abc2midi", bench.Write("in.abc", abc), "-NGUI", "-o", bench.Path("out.mid")});
  // A mere warning in the log stops the bake too.
  if (log.find("Error") != std::string::npos || log.find("Warning") != std::string::npos) Fail("{}", log);
  return bench.Read("out.mid");
}

std::vector<Signal> PlayMidi(const std::string& midi) {
  const Workbench bench;
  // Float samples cannot clip. Loading only the instruments in use saves unpacking the whole sound font.
  RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-C", "0",
              "-r", std::to_string(kSampleRate), "-O", "float", "-F", bench.Path("out.wav"), kSoundFont,
              bench.Write("in.mid", midi)});
  return bench.ReadSound("out.wav");
}

Signal PlayTune(const std::string& notes, int program, int beatsPerMinute) {
  // `L:1/16` makes a plain note a sixteenth, and `Q` counts quarters: at 120 beats a minute such a
  // note lasts 0.125 s. `K:` has to close the header.
  std::vector<Signal> channels = PlayMidi(AbcToMidi(fmt::format(
      "X:1\nT:Tune\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n", beatsPerMinute, program, notes)));
  // Folds right into left, so PlayMidi has to return two channels.
  MixInto(channels[0], channels[1], 0);
  channels[0].resize(AudibleLength(channels[0]));
  return channels[0];
}

}  // namespace rb
