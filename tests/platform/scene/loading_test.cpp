/*
 * Writes small scenes and prefabs into a folder of the test's own, loads them and checks the
 * objects, bindings, messages and errors that come of it. The fixture points the assets there and
 * back again afterwards, since that root is shared. Most tests load a scene in one go; those on
 * scene changes ask for the load and let frames pass until it is through. As probes write a diary
 * that reading empties, some tests read it once merely to drop the entries made while setting up.
 */
#include "bake/bakery.h"
#include "platform/scene/probe.h"

namespace rb {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Works on an assets folder of its own.
class Loading : public RuntimeTest {
 protected:
  Loading() {
    Layers::Find("Default");  // both tables are read once, from the real assets
    KnownTag("Player");
    Assets::SetRoot(dataFolder());
    Write("prefabs/lamp", R"({"params": {"watts": 40}, "components": {"Probe": {"count": "$watts", "friend": "Bulb"}},
                              "children": [{"name": "Bulb", "components": {"Probe": {}}}]})");
  }
  // The root outlives the test, so it has to be put back for whatever runs next.
  ~Loading() override { Assets::SetRoot(realRoot_); }

  // Sets the root again after each write, because the files below it have changed.
  void Write(std::string_view name, std::string_view json) {
    WriteFile(dataFolder() / fmt::format("{}.json", name), json);
    Assets::SetRoot(dataFolder());
  }
  // Builds the scene before returning, so an error in the data comes straight to the caller.
  void Load(std::string_view scene) { driver().runtime().LoadSceneNow(scene); }

  // Initialised before the constructor's body runs, hence before that body changes the root.
  const std::filesystem::path realRoot_ = Assets::root();
};

TEST_F(Loading, FilesOfASceneBuildOnEachOther) {
  // Passes 100 for `watts` in place of the lamp's own 40 and tags the bulb inside. With two lamps
  // that makes two objects tagged "Player", each lamp counting 100.
  Write("prefabs/bright_lamp",
        R"({"prefab": "lamp", "with": {"watts": 100}, "override": {"Bulb": {"tag": "Player"}}})");
  // This file sorts before "furniture" yet names its Desk and Hook, so names must be resolved over
  // all files of the scene. The order falls as `i` grows, which puts Lamp2 first under the desk.
  Write("scenes/Room/a_lamps",
        R"([{"repeat": 2, "parent": "Desk", "name": "Lamp${n}", "prefab": "bright_lamp", "order": "=-i"},
                                   {"patch": "Lamp1", "at": "Hook", "position": [0, 0, 2]}])");
  Write("scenes/Room/furniture",
        R"([{"name": "Desk", "position": [9, 9, 9]}, {"name": "Hook", "position": [5, 0, 0], "rotation": 90}])");
  Load("Room");

  EXPECT_EQ(Named("Desk").child(0)->name(), "Lamp2");
  // The patch places Lamp1 from the hook at (5, 0, 0). Turned by 90 degrees, the hook's forward
  // points along x, so 2 forward gives (7, 0, 0); the desk's position plays no part.
  EXPECT_LT(Distance(Named("Lamp1").position(), {7, 0, 0}), 1e-4f);
  EXPECT_EQ(FindAllByTag("Player").size(), 2u);
  for (const char* lamp : {"Lamp1", "Lamp2"}) {
    EXPECT_EQ(Named(lamp).Get<Probe>()->count, 100);
    EXPECT_EQ(Named(lamp).Get<Probe>()->other->object().parent()->name(), lamp) << "each finds its own bulb";
  }
  const Ref<Object> copy = Instantiate(Named("Lamp2"));
  EXPECT_EQ(copy->name(), "Lamp2(Clone)");
  // References inside the copied tree lead to the copy's own bulb, not to that of the original.
  EXPECT_EQ(copy->Get<Probe>()->other->object().parent(), copy);
}

TEST_F(Loading, CallsRunInOrderAndPassOverWhatIsGone) {
  Spawn(R"json([{"name": "Button", "components": {"Probe": {"calls":
      ["Gone:Probe.Note('never')", "show Door (2)", "Door (2):Probe.Note('a.b (c)')", "Probe.Note(value)"]}}},
    {"name": "Door (2)", "active": false, "components": {"Probe": {}}}, {"name": "Gone", "components": {"Probe": {}}}])json");
  // The calls were bound while "Gone" existed. Firing them must skip that one and still run the
  // rest in order.
  Destroy(Named("Gone"));
  driver().RunFrames(1);
  Diary();
  // Showing the door comes before its note, so the door wakes first. Its name and the quoted text
  // hold dots, spaces and brackets, which must not be taken for parts of the call. `value` stands
  // for what Fire is given.
  Named("Button").Get<Probe>()->calls.Fire("given");
  EXPECT_EQ(Diary(), "Door (2) create, Door (2) enable, Door (2) a.b (c), Button given");
}

TEST_F(Loading, AFaultNamesTheFileAndTheObject) {
  // Sound as a file but with an unknown field, for the case in which a probe names a prefab that
  // cannot be built.
  Write("prefabs/broken", R"({"components": {"Probe": {"colour": 1}}})");
  // Each first half is set into an object named "Culprit"; the second is what the message must say
  // besides the file and that name.
  const std::pair<const char*, const char*> cases[] = {
      {R"("components": {"Prob": {}})", "unknown component type \"Prob\""},
      {R"("components": {"Probe": {"cuont": 1}})", "unknown field \"cuont\""},
      {R"("components": {"Probe": {"count": "three"}})", "count: expected a number"},
      {R"("components": {"Probe": {"friend": "Nobody"}})", "Nobody"},
      {R"("components": {"Probe": {"calls": "Probe.Sing"}})", "no operation \"Sing\""},
      {R"("components": {"Probe": {"spawns": "broken"}})", "unknown field \"colour\""},
      {R"("components": {"NeedyProbe": {}})", "\"needed\" is required"},
      {R"("components": {"NeedyProbe": {"needed": "Twin"}}, "children": [{"repeat": 2, "name": "Twin"}])", "could be"},
      {R"("tag": "Playr")", "unknown tag"},
      {R"("layer": "Nowhere")", "unknown layer"},
      {R"("at": "Culprit")", "is the object itself"},
      {R"("at": "Mark", "children": [{"name": "Mark"}])", "hangs under the object"},
      {R"("children": [{"name": "A", "at": "B"}, {"name": "B", "at": "A"}])", "in the end"},
      {R"("prefab": "missing")", "prefabs/missing.json is missing"}};
  for (const auto& [data, message] : cases) {
    Write("scenes/Bad/place", fmt::format(R"({{"name": "Culprit", {}}})", data));
    EXPECT_THAT([&] { Load("Bad"); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr(".json"), HasSubstr("Culprit"), HasSubstr(message))));
    // A load that fails must leave nothing behind, not even inactive objects, or the next case
    // would start on the remains.
    EXPECT_TRUE(AllObjects(Inactive::kInclude).empty());
  }
}

TEST_F(Loading, ASceneOrdersItsTypesAndALoadEmptiesHandlesToAllThatIsNotKept) {
  Write("scenes/One/scene", R"({"createOrder": ["NeedyProbe"], "startOrder": ["NeedyProbe"], "objects": [
    {"name": "Plain", "components": {"Probe": {}}}, {"name": "Hub", "components": {"NeedyProbe": {"needed": "."}}}]})");
  Write("scenes/Two/scene", R"({"index": 2})");
  Load("One");
  driver().RunFrames(1);
  // "Hub" is listed after "Plain" but carries the type that both orders put first, so it leads in
  // creation and in start.
  EXPECT_EQ(Diary(), "Hub create, Hub enable, Plain create, Plain enable, Hub start, Plain start");

  const Ref<Object> plain = Named("Plain"), hub = Named("Hub");
  KeepAcrossScenes(*hub);
  Scenes::Load("Two");
  // Load only asks for the change; the old scene stands until a frame has passed.
  EXPECT_TRUE(plain);
  ASSERT_TRUE(RunUntil([] { return Scenes::activeIndex() == 2; }, 1));
  EXPECT_FALSE(plain);
  EXPECT_TRUE(hub);
  Quit();
  // "Plain" goes with its scene, while the kept "Hub" hears nothing until the game quits.
  EXPECT_EQ(Diary(), "Plain disable, Plain unload, Hub disable, Hub quit");
  EXPECT_FALSE(hub);
}

// Its fields are read over more frames than one, the old scene gone but for its loading screen, which nothing of the
// new scene can bind to and which goes just before that scene wakes all at once.
TEST_F(Loading, ALoadIsPutTogetherBehindItsLoadingScreenAndWakesAtOnce) {
  // Set before starting again, so that the new run spreads its loads over frames.
  options.run.spreadLoads = true;
  StartEmpty(registry_);
  Assets::SetRoot(dataFolder());
  Write("scenes/Menu/scene", R"({"objects": [{"name": "Plain", "components": {"Probe": {}}},
    {"name": "Screen", "components": {"Probe": {}}, "children": [{"name": "Bulb", "components": {"Probe": {}}}]}]})");
  // The crowd of 1200 makes the reading last more than one frame, and being inactive it adds
  // nothing to the diary. The city's own "Bulb" lies deeper than the one under the loading screen,
  // whose name it shares.
  Write("scenes/City/scene", R"({"index": 2, "objects": [{"name": "Lamp", "components": {"Probe": {"friend": "Bulb"}}},
    {"name": "Shelf", "children": [{"name": "Deep", "children": [{"name": "Bulb", "components": {"Probe": {}}}]}]},
    {"repeat": 1200, "name": "Crowd", "active": false, "components": {"Probe": {}}}]})");
  Load("Menu");
  driver().RunFrames(1);
  Diary();
  const Ref<Object> screen = Named("Screen");
  Scenes::ShowWhileLoading(*screen);
  Scenes::Load("City");
  // The new index already holds while the city is still being put together; Scenes::loading tells
  // when that is done.
  ASSERT_TRUE(RunUntil([] { return Scenes::activeIndex() == 2; }, 1));
  EXPECT_EQ(Diary(), "Plain disable, Plain unload");
  EXPECT_TRUE(screen && screen->active());
  int frames = 0;
  // The bound of 10 keeps a load that does not finish from hanging the test.
  for (; Scenes::loading() && frames < 10; ++frames) {
    EXPECT_TRUE(screen) << "up while the city is put together";
    EXPECT_FALSE(FindByName("Lamp")) << "nothing of the city is awake";
    driver().RunFrames(1);
  }
  EXPECT_FALSE(Scenes::loading());
  EXPECT_GE(frames, 3) << "built, read in two parts, woken";
  EXPECT_FALSE(screen);
  EXPECT_EQ(Diary(),
            "Screen disable, Bulb disable, Screen unload, Bulb unload, Lamp create, Lamp enable, Bulb create, "
            "Bulb enable");
  // The lamp must have found the bulb of its own scene, although the loading screen's was there
  // during the load.
  EXPECT_EQ(&Named("Lamp").Get<Probe>()->other->object(), Named("Shelf").Find("Deep/Bulb").get());
}

}  // namespace
}  // namespace rb
