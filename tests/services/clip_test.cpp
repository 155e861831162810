/*
 * Drives the clip recorder through its panel and its Record calls in a small scene, then decodes
 * the saved GIF with giflib to check size, timing, looping and colours. A save passes two stages:
 * the recorder becomes Paused again, and later the file is in place. The fixture has a wait for
 * each, so that tests can step in between. Uploads go to a loopback server, and the links they
 * open are read from the event journal. Two more tests build recorders in an empty scene to check
 * the sharing decision and the memory estimate.
 */
#include <gif_lib.h>
#include <gmock/gmock.h>

#include "platform/net/workers.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "services/gif/record.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace rb::Quorvane::ClipGif {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A clip as another library reads it.
class DecodedGif {
 public:
  // DGifSlurp decodes the whole file into memory, so a clip cut short throws here just as one that
  // cannot be opened does.
  explicit DecodedGif(const fs::path& path) : file(DGifOpenFileName(path.c_str(), nullptr)) {
    if (!file || DGifSlurp(file) != GIF_OK) throw std::runtime_error("not a whole GIF: " + path.string());
  }
  ~DecodedGif() { DGifCloseFile(file, nullptr); }

  const GifFileType* operator->() const { return file; }
  // Takes coordinates within the frame itself and looks the index up in the frame's own colour
  // map, which it must have. Rows follow one another without padding: in a frame 256 wide, (128,
  // 10) is raster byte 10 * 256 + 128 = 2688.
  GifColorType ColorAt(int frame, int x, int y) const {
    const SavedImage& image = file->SavedImages[frame];
    return image.ImageDesc.ColorMap->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
  }
  // In hundredths of a second, from the first frame. Without a control block the struct stays
  // zeroed and the delay reads 0.
  int delay() const {
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(file, 0, &control);
    return control.DelayTime;
  }
  // -1 when there is no loop block.
  int loops() const {
    const SavedImage& first = file->SavedImages[0];
    // The count sits in the block after the application header, low byte first behind a leading id
    // byte, so bytes 1, 0, 0 give 0, which means looping for ever. Stopping one short of the last
    // block keeps the look-ahead inside the array.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
      const GifByteType* next = first.ExtensionBlocks[i + 1].Bytes;
      if (first.ExtensionBlocks[i].Function == APPLICATION_EXT_FUNC_CODE) return next[1] | next[2] << 8;
    }
    return -1;
  }

 private:
  GifFileType* file;
};

class Clips : public GameTest {
 protected:
  // Blue above, red below.
  Clips() {
    // Set before StartEmpty, because the Driver is built from options. A clip 256 wide then
    // becomes 256 * 360 / 640 = 144 high.
    options.run.screenSize = {640, 360};
    StartEmpty();
    Spawn(R"([
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"clear": "color", "background": "#0000ff"}}},
      {"name": "Floor", "components": {"ModelRenderer": {"model": [[0, -10, 5, 40, 20, 1, "#ff0000 glow"]]}}},
      {"prefab": "services/recorder"},
      {"prefab": "ui/canvas", "children": [{"prefab": "services/recorder_controls"}]}])");
    Run(0.1f);
  }

  // Searches inactive objects too, and must find a recorder, since the result is dereferenced at
  // once.
  static GIFElement& element() { return *FindFirst<GIFElement>(Inactive::kInclude); }
  fs::path clip() const { return dataFolder() / "GifCaptureTarvex.gif"; }
  void RecordFor(float seconds) {
    Record::DORec();
    Run(seconds);
  }
  // Returns when the recorder is Paused again, which can come before the file is written; the
  // tests of closing and quitting use this gap. A timeout fails the test, yet ASSERT leaves just
  // this helper and the caller goes on.
  void AwaitEncoding() {
    ASSERT_TRUE(RunUntil([] { return element().State == RecorderState::Paused; }, 2));
  }
  // The extra 0.8 seconds give the writing time to end and its result time to reach the panel.
  void AwaitFile() {
    AwaitEncoding();
    Run(0.8f);
  }
  void SaveAClip() {
    RecordFor(0.3f);
    Record::DOSave();
    AwaitFile();
  }
  static bool PanelIsReset() {
    return Named("BtnRec").active() && Named("BtnRec").GetInChildren<Text>()->text() == "Start Record";
  }
};

// At 15 frames a second the recorded stretches of 0.5, 2 and 0.7 seconds make about 48 frames, of
// which the last 45 are kept. Losing 3 of the 7 or 8 drawn ones still leaves frame 0 drawn, while
// frame 20 is undrawn and frame 44 comes after the floor was hidden.
TEST_F(Clips, APlayerRecordsPausesSavesAndSharesTheLastThreeSeconds) {
  SKIP_UNLESS_DRAWING();
  driver().SetDrawing(true);
  Do("tap name:BtnRec");
  Run(0.5f);
  driver().SetDrawing(false);
  Do("tap name:BtnRec");
  // Half a second at 15 frames a second is 7.5 frames, hence 8 give or take one. The reading after
  // a paused second must match this one exactly.
  const int beforePause = element().bufferedFrames();
  Run(1);
  EXPECT_NEAR(beforePause, 8, 1);
  EXPECT_EQ(element().bufferedFrames(), beforePause);
  Do("tap name:BtnRec");
  Run(2);
  driver().runtime().SetScreenSize({640, 480});  // the clip keeps its shape
  Named("Floor").Hide();
  Run(0.7f);
  Do("tap name:BtnSave");
  AwaitFile();

  const DecodedGif gif(clip());
  EXPECT_TRUE(ReadWholeFile(clip())->starts_with("GIF89a"));
  // Three seconds at 15 frames are 45 images, and 100 / 15 = 6.67 hundredths rounds to a delay of
  // 7.
  EXPECT_EQ(std::tuple(gif->SWidth, gif->SHeight, gif->ImageCount, gif.delay(), gif.loops()),
            std::tuple(256, 144, 45, 7, 0));
  for (const int frame : {0, 20}) {  // one from a drawn frame, one from an undrawn
    EXPECT_GT(gif.ColorAt(frame, 128, 10).Blue, 200);
    EXPECT_GT(gif.ColorAt(frame, 128, 134).Red, 200);
  }
  // The same low spot now shows the background, so the newest frames are in the clip and the
  // oldest were dropped.
  EXPECT_GT(gif.ColorAt(44, 128, 134).Blue, 200);

  Do("tap name:ShareNative");
  Run(0.3f);
  Do("tap 'text:Save a copy'");
  EXPECT_EQ(ReadWholeFile(dataFolder() / "clips/clip-1.gif"), ReadWholeFile(clip()));
  EXPECT_TRUE(PanelIsReset());
}

TEST_F(Clips, AnUploadIsAMultipartFormAndOnlyAGoodAnswerIsShared) {
  SKIP_UNLESS_DRAWING();
  SaveAClip();
  // Wait lets the request end on its worker, and the short Run lets the game act on the answer.
  // Events hands over just what is new, so a call returns the links of its own upload.
  const auto upload = [&] {
    Record::DOShare(ShareType::Facebook);
    Workers::Wait();
    Run(0.1f);
    return Events("links");
  };
  // With no host set, the clip is copied under clips/ and the link points to that local file.
  EXPECT_THAT(upload(), ElementsAre("file://" + (dataFolder() / "clips/clip-1.gif").string()));
  EXPECT_EQ(ReadWholeFile(dataFolder() / "clips/clip-1.gif"), ReadWholeFile(clip()));

  LoopbackServer host;
  Settings::Override("gifHost.host", host.address());
  Settings::Override("gifHost.apiKey", "secretKey1234");
  Settings::Override("gifHost.mediaAddress", "http://media.example/");
  // The link is put together from mediaAddress, the returned id and .gif.
  host.Answer(200, R"({"data": {"id": "abc123"}, "meta": {"status": 200}})");
  EXPECT_THAT(upload(), ElementsAre("http://media.example/abc123.gif"));
  const auto [path, form] = host.lastRequest();
  EXPECT_EQ(path, "/v1/gifs");
  EXPECT_THAT(form, ElementsAre(testing::FieldsAre("api_key", "secretKey1234", "", testing::_),
                                testing::FieldsAre("file", *ReadWholeFile(clip()), "clipgif.gif", "image/gif")));

  // In turn: an error status with a usable body, a body that is not JSON, data of the wrong type,
  // an id that is a number, and an id that would climb out of the media path.
  const std::pair<int, const char*> bad[] = {{500, R"({"data": {"id": "abc"}})"},
                                             {200, "<html>"},
                                             {200, R"({"data": []})"},
                                             {200, R"({"data": {"id": 5}})"},
                                             {200, R"({"data": {"id": "../../x"}})"}};
  for (const auto& [status, body] : bad) {
    host.Answer(status, body);
    EXPECT_THAT(upload(), IsEmpty()) << body;
  }
  // The key goes out in the form but must stay out of both the journal and the log file.
  EXPECT_THAT(Events("log"), Not(Contains(HasSubstr("secretKey"))));
  EXPECT_THAT(*ReadWholeFile(dataFolder() / "services.log"), Not(HasSubstr("secretKey")));
}

TEST_F(Clips, ARefusedFailedOrInterruptedSaveLeavesTheRecorderUsable) {
  SKIP_UNLESS_DRAWING();
  Record::DOSave();  // nothing recorded yet
  EXPECT_TRUE(PanelIsReset());

  RecordFor(0.5f);
  EXPECT_FALSE(element().Save("../outside"));
  Record::DOSave();
  // Switching the component off and on breaks into the save just begun, and the panel must not
  // stay stuck in it.
  element().SetEnabled(false);
  element().SetEnabled(true);
  Run(0.1f);
  EXPECT_TRUE(PanelIsReset());

  // A folder with something in it cannot be replaced by a renamed file, so the next save is sure
  // to fail.
  fs::create_directories(clip() / "in the way");
  SaveAClip();
  EXPECT_TRUE(PanelIsReset());
  // This is the test's first look at the log, so the missing Done also covers the interrupted save
  // above.
  EXPECT_THAT(Events("log"), AllOf(Contains(HasSubstr("could not be written")), Not(Contains(HasSubstr("Done")))));
  EXPECT_FALSE(fs::exists(clip().string() + ".part"));

  fs::remove_all(clip());
  SaveAClip();
  EXPECT_TRUE(Named("shareButtons").active());

  RecordFor(0.5f);
  Record::DOSave();
  AwaitEncoding();
  Record::DOReset();  // the preview is closed before the file is written
  AwaitFile();
  // The late end of the writing must not bring back the preview that was closed.
  EXPECT_TRUE(PanelIsReset());
}

// The first clip has about 45 frames to write, which leaves time to save a second one with a
// single frame captured by hand. One image in the file shows that the second save won and that the
// first had emptied the buffer; one Done line shows that the overtaken save stays silent.
TEST_F(Clips, OfTwoOverlappingSavesTheLaterIsKeptAndReported) {
  SKIP_UNLESS_DRAWING();
  RecordFor(3);
  Record::DOSave();
  AwaitEncoding();
  element().Record();
  element().Capture(*Named("Eye").Get<Camera>());
  Record::DOSave();
  AwaitFile();
  EXPECT_EQ(DecodedGif(clip())->ImageCount, 1);
  EXPECT_THAT(Events("log"), Contains("OnSavedGIFEvent - state = Done").Times(1));
}

// The card closed while its clip is still being written, the record button is free to start the next one.
TEST_F(Clips, ARecordingBegunWhileTheLastClipIsWrittenIsKept) {
  SKIP_UNLESS_DRAWING();
  RecordFor(3);
  Record::DOSave();
  AwaitEncoding();
  Do("tap name:ClosePreview");
  Do("tap name:BtnRec");
  ASSERT_TRUE(RunUntil([] { return element().workerIsDone; }, 3));
  Run(0.3f);
  EXPECT_EQ(element().State, RecorderState::Recording);
  EXPECT_EQ(Named("BtnRec").GetInChildren<Text>()->text(), "PAUSE");
  const int frames = element().bufferedFrames();
  // The last 0.3 seconds add four or five frames at 15 a second, so ten are reached only with
  // those captured while the old clip was being written.
  EXPECT_GE(frames, 10);
  Do("tap name:BtnSave");  // which is taken up at the next frame, after one more capture
  AwaitFile();
  EXPECT_NEAR(DecodedGif(clip())->ImageCount, frames, 1);
}

// Few screens have the shape of the card's slot, and a clip stretched to fill it would show the city out of true.
TEST_F(Clips, ThePreviewShowsTheClipInItsOwnShapeWithinItsSlot) {
  SKIP_UNLESS_DRAWING();
  // Read before a clip is shown, since showing one resizes imageGIF itself.
  const Vec2 slot = Named("imageGIF").Get<Rect>()->fullSize();
  for (const glm::ivec2 screen : {glm::ivec2(640, 480), glm::ivec2(840, 360), glm::ivec2(640, 360)}) {
    driver().runtime().SetScreenSize(screen);
    SaveAClip();
    const Vec2 shown = Named("imageGIF").Get<Rect>()->fullSize();
    // The tolerance allows for whole rows of pixels: 256 wide at 840 by 360 would be 109.7 high,
    // and 110 rows give 2.327 instead of 2.333.
    EXPECT_NEAR(shown.x / shown.y, static_cast<float>(screen.x) / static_cast<float>(screen.y), 0.02f) << screen.x;
    EXPECT_TRUE(shown.x <= slot.x + 0.01f && shown.y <= slot.y + 0.01f) << screen.x;
    EXPECT_TRUE(std::abs(shown.x - slot.x) < 0.01f || std::abs(shown.y - slot.y) < 0.01f) << "as large as it fits";
    Record::DOReset();
  }
}

TEST_F(Clips, QuittingInMidSaveLeavesAWholeFile) {
  SKIP_UNLESS_DRAWING();
  RecordFor(1);
  // Counted before DOSave, because saving empties the buffer. These frames, about 15, must all
  // reach the disk, so Quit has to let the writer finish.
  const int frames = element().bufferedFrames();
  Record::DOSave();
  AwaitEncoding();
  Quit();
  EXPECT_EQ(DecodedGif(clip())->ImageCount, frames);
}

using ClipSharing = GameTest;

// The first recorder ever made decides for good, by the levels that its scene names.
TEST_F(ClipSharing, TheSceneNamesTheLevelsThatCannotShare) {
  StartEmpty();
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      // The system, a decision made before, and the decision kept.
      {"Android OS 11 / API-30", nullptr, "SHARE_Above_API24", "shapi"},
      {"Android OS 6.0 / API-23", nullptr, "SHARE_Below_API24", "shapis"},
      {"Android OS 12 / API-31", nullptr, "SHARE_Below_API24", "shapis"},
      {"Android OS 13 / API-33", nullptr, "SHARE_Above_API24", "shapi"},
      {"Android OS 7.0 / API-24", nullptr, "SHARE_Below_API24", "shapis"},
      {"Android OS 11 / API-30", "SHARE_Below_API24", "SHARE_Below_API24", "set before"},
  };
  for (const auto& [system, before, key, value] : cases) {
    // Both keys go before each case, or the decision of the last one would stand and be tested
    // instead.
    Prefs::Delete("SHARE_Above_API24");
    Prefs::Delete("SHARE_Below_API24");
    if (before) Prefs::SetString(before, "set before");
    Settings::Override("device.operatingSystem", system);
    const Ref<Object> recorder = Spawn(R"(
      {"name": "Clip", "components": {"GIFElement": {"GIF_CANVAS": "./Preview", "imageGIF": "./Preview/Picture",
       "loadingText": "./Preview", "shareButtons": "./Preview", "DisabledApiLevel24": "API-33"}},
       "children": [{"name": "Preview", "prefab": "ui/canvas", "children": [{"name": "Picture", "prefab": "ui/picture"}]}]})");
    // In the last row the old text comes back unchanged, so a decision that is found is not
    // written again.
    EXPECT_EQ(Prefs::GetString(key), value) << system;
    EXPECT_EQ(Prefs::Has("SHARE_Above_API24") + Prefs::Has("SHARE_Below_API24"), 1) << system;
    Destroy(recorder);
    Run(0.1f);
  }
}

// A figure for the settings' author, who may ask for large frames at a high rate on a tall screen.
TEST_F(ClipSharing, MemoryIsEstimatedForAnySettings) {
  StartEmpty();
  // Each frame takes width times height times 4 bytes. On the tall screen the height is 4096 *
  // 1280 / 720 = 7281.8, rounded to 7282, and the total of some 35.8 billion bytes is past 32
  // bits; starting from 10.f keeps the expected product in floating point.
  const std::tuple<glm::ivec2, int, int, float> cases[] = {
      // The screen, the width, the rate, and the megabytes that ten seconds take.
      {{640, 360}, 256, 15, 10.f * 15 * 256 * 144 * 4 / (1 << 20)},
      {{720, 1280}, 4096, 30, 10.f * 30 * 4096 * 7282 * 4 / (1 << 20)},
  };
  for (const auto& [screen, width, rate, megabytes] : cases) {
    driver().runtime().SetScreenSize(screen);
    // Doubled braces are literal ones to fmt::format; the two single pairs take the width and the
    // rate.
    const Ref<Object> recorder = Spawn(fmt::format(R"(
      {{"name": "Clip", "components": {{"GIFElement": {{"GIF_CANVAS": "./Preview", "imageGIF": "./Preview/Picture",
       "loadingText": "./Preview", "shareButtons": "./Preview", "gifSettings": {{"width": {}, "framePerSecond": {},
       "repeat": 0, "quality": 10, "bufferSize": 10, "WorkerPriority": "highest"}}}}}},
       "children": [{{"name": "Preview", "prefab": "ui/canvas", "children": [{{"name": "Picture", "prefab": "ui/picture"}}]}}]}})",
                                                   width, rate));
    EXPECT_FLOAT_EQ(recorder->Get<GIFElement>()->EstimatedMemoryUse(), megabytes) << width;
    Destroy(recorder);
    Run(0.1f);
  }
}

}  // namespace
}  // namespace rb::Quorvane::ClipGif
