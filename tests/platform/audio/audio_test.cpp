/*
 * Tests sound at two levels. AudioTest opens no device and checks the bookkeeping of sources:
 * playing or not, position in the clip, and the sounds reported as events. ListeningTest adds a
 * loopback device, runs frames and measures the samples that come out, so it checks what would be
 * heard in each ear. Times follow from clip length, pitch and time run.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/runtime.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::ElementsAre;

using Clip = Asset<AudioClip>;

// Bounds for Level. The gap between them keeps a faint remainder from counting as either sound or
// silence.
constexpr float kHeard = 0.01f, kSilent = 0.0001f;

class AudioTest : public GameTest {
 protected:
  AudioTest() { StartEmpty(); }

  // The fields go inside the component's braces, so they are given without any of their own; an
  // empty string makes a source with default settings. The position is JSON text as well.
  AudioSource& Source(std::string_view fields, std::string_view position = "0") {
    return *Spawn(fmt::format(R"({{"name": "Speaker", "position": {}, "components": {{"AudioSource": {{{}}}}}}})",
                              position, fields))
                ->Get<AudioSource>();
  }
};

TEST_F(AudioTest, ClipsTakeTheirTimeWithoutADevice) {
  AudioSource& source = Source(R"("clip": "cars/siren_wail", "playOnEnable": true, "pitch": 2)");
  ASSERT_FLOAT_EQ(source.clip()->length(), 4);
  // Sound does not follow the game's time scale: at scale 0 and pitch 2, 1.9 seconds still play
  // 3.8 of the clip's 4. Another 0.2 pass its end, which stops the source and sets its time back
  // to 0.
  Time::SetScale(0);
  Run(1.9f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 3.8f, 0.05f);
  Run(0.2f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);

  source.loop = true;
  source.Play();
  // 2.5 seconds at pitch 2 are 5 seconds of sound, one past the loop. Suspending time, unlike
  // scaling it to 0, does hold the source there.
  Run(2.5f);
  EXPECT_NEAR(source.time(), 1, 0.05f);
  Time::SetScale(1);
  Time::SetSuspended(true);
  Run(0.5f);
  EXPECT_NEAR(source.time(), 1, 0.05f);
}

TEST_F(AudioTest, PlayResumesAfterAPauseOrASeekAndOtherwiseStartsOver) {
  AudioSource& source = Source(R"("clip": "music/menu")");
  source.SetTime(10);
  source.Play();
  Run(1);
  source.Pause();
  Run(1);
  EXPECT_FALSE(source.isPlaying());
  // Goes on from 11, since the paused second does not count. A seek to 30 is honoured by the next
  // Play in the same way, but a Play with neither before it returns to 0.
  source.Play();
  EXPECT_NEAR(source.time(), 11, 0.05f);
  source.SetTime(30);
  source.Play();
  EXPECT_EQ(source.time(), 30);
  Run(1);
  source.Play();
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, OneShotsOutliveAChangeOfClipButNotTheirSource) {
  AudioSource& source = Source("");
  source.PlayOneShot(Clip("cars/siren_yelp"));
  source.PlayClip(Clip("music/menu"));
  source.PlayClip(Clip("ui/click"));
  // The yelp still sounds after one second, though the source's clip has been changed twice since,
  // and is over by 2.1. isPlaying therefore counts one-shots too.
  Run(1);
  EXPECT_TRUE(source.isPlaying());
  Run(1.1f);
  EXPECT_FALSE(source.isPlaying());

  source.PlayOneShot(Clip("cars/nitro"));
  source.object().Hide();
  // Playing on a hidden object does nothing: the list of sounds below gains no fifth entry.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(Events("sounds"), ElementsAre("cars/siren_yelp", "music/menu", "ui/click", "cars/nitro"));
}

TEST_F(AudioTest, ClipsComeLaterOrFromBytesAndBadOnesAreReported) {
  std::vector<std::string> loaded;
  for (const char* name : {"music/radio/rock_1", "music/none"}) {
    // The callback waits for a later frame, and a clip that cannot be found still calls back, with
    // an empty clip whose name is empty.
    AudioClip::LoadAsync(name, [&](const Clip& clip) { loaded.emplace_back(clip.name()); });
  }
  EXPECT_TRUE(loaded.empty());
  Run(0.1f);
  EXPECT_THAT(loaded, ElementsAre("music/radio/rock_1", ""));

  const auto download = AudioClip::FromBytes("download", Assets::ReadBytes(BakedSoundFile("music/menu")));
  ASSERT_TRUE(download);
  EXPECT_EQ(download->length(), Clip("music/menu")->length());
  EXPECT_FALSE(AudioClip::FromBytes("download", "<html>Not found</html>"));
}

class ListeningTest : public AudioTest {
 protected:
  // The strength in the left and the right ear, once changes have settled.
  Vec2 Hear(int frames = 12) {
    Vec2 power(0);
    int samples = 0;
    // The six frames below zero are read from the device but not counted, giving volumes and
    // positions time to settle. The rest yield the root mean square for each ear. The number of
    // frames must be above zero, or the division has no samples.
    for (int frame = -6; frame < frames; ++frame) {
      driver().RunFrames(1);
      for (Vec2 sample : device.Listen(RoundToInt(SoundDevice::kLoopbackRate * Driver::kFrame))) {
        if (frame < 0) continue;
        power += sample * sample;
        ++samples;
      }
    }
    return glm::sqrt(power / static_cast<float>(samples));
  }
  float Level() { return glm::length(Hear()); }

  static constexpr std::string_view kSiren =
      R"("clip": "cars/siren_yelp", "loop": true, "playOnEnable": true, "spatial": true)";
  // Initialised after the base class has run, so StartEmpty has already been called when the audio
  // system is asked for.
  SoundDevice& device = GetSystem<AudioSystem>().UseDevice(SoundDevice::OpenLoopback());
};

TEST_F(ListeningTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
  Object& siren = Source(kSiren, "[8, 0, 0]").object();
  const Vec2 right = Hear();
  EXPECT_GT(right.y, right.x * 2);
  GetSystem<AudioSystem>().listener.rotation = Euler(0, 180, 0);
  const Vec2 turned = Hear();
  EXPECT_GT(turned.x, turned.y * 2);

  // Farther off, the siren is still audible at 30 but below a third of its strength at 8, and gone
  // at 61. At the listener's own place it has no direction, yet must be heard.
  siren.SetPosition({30, 0, 0});
  EXPECT_THAT(Level(), testing::AllOf(testing::Gt(kHeard), testing::Lt(glm::length(right) / 3)));
  siren.SetPosition({61, 0, 0});
  EXPECT_LT(Level(), kSilent);
  siren.SetPosition({0, 0, 0});
  EXPECT_GT(Level(), kHeard);
  Destroy(siren);
  EXPECT_LT(Level(), kSilent);
}

TEST_F(ListeningTest, ThePauseSilencesTheWorldButNotTheInterface) {
  Source(kSiren);
  Mixer::TransitionTo(MixerSnapshot::kPaused);
  EXPECT_LT(Level(), kSilent);
  AudioSource& flat = Source("");
  // Whether the pause mutes a sound depends on the clip and not on the source: the same flat
  // source is silent with thunder and heard with an interface sound.
  flat.PlayClip(Clip("world/thunder_1"));
  EXPECT_LT(Level(), kSilent) << "thunder through the interface's source is still the world's";
  flat.PlayOneShot(Clip("ui/access_denied"));
  EXPECT_GT(Level(), kHeard);
  Mixer::TransitionTo(MixerSnapshot::kUnpaused);
  Mixer::SetListenerVolume(0);
  EXPECT_LT(Level(), kSilent);
  Mixer::SetListenerVolume(1);
  EXPECT_GT(Level(), kHeard);
}

TEST_F(ListeningTest, ASeekIsHeard) {
  AudioSource& source = Source(R"("clip": "weapons/explosion_1", "playOnEnable": true)");
  const float start = Level();
  source.SetTime(source.clip()->length() - 0.5f);
  EXPECT_LT(Level(), start / 10);
}

TEST_F(ListeningTest, ALoudSoundTakesAVoiceFromACrowd) {
  // A hundred looping sirens far to the left compete for voices. The right ear is measured because
  // the horn is on that side; if the earlier sources kept their voices, it would hardly change.
  for (int i = 0; i < 100; ++i) Source(kSiren, "[-57, 0, 0]");
  const float before = Hear().y;
  Source(R"("clip": "cars/horn", "playOnEnable": true, "spatial": true)", "[8, 0, 0]");
  EXPECT_GT(Hear().y, before * 2);
}

TEST_F(ListeningTest, MusicIsHeardAndThenReleased) {
  AudioSource& source = Source(R"("clip": "music/combat_1", "playOnEnable": true)");
  EXPECT_GT(Level(), kHeard);
  // Five seconds on, the music must still be loaded; after Stop the device gets as long again to
  // let go of it.
  Hear(300);
  EXPECT_EQ(device.loadedSounds(), 1u);
  source.Stop();
  Hear(300);
  EXPECT_EQ(device.loadedSounds(), 0u);
}

}  // namespace
}  // namespace rb
