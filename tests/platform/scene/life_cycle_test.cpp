/*
 * Follows objects and components from creation to destruction, along with the sequences, timed
 * calls, events and poses that hang on them. Probes note what happens to them in a diary, which
 * reading also empties, so each expectation covers what came since the last one. Frames pass when
 * a test asks for them, by number or by time; whatever is checked without a frame in between has
 * to happen at once. Handles serve as witnesses: they turn empty when their object, component or
 * sequence has ended.
 */
#include "platform/scene/probe.h"

namespace rb {
namespace {

using LifeCycle = RuntimeTest;

TEST_F(LifeCycle, CreationRunsAtFirstActivationAndTheStartBeforeTheFirstFrame) {
  Spawn(R"({"name": "A", "components": {"Probe": {}}, "children": [
    {"name": "Hidden", "active": false, "components": {"Probe": {"friend": "A"}}},
    {"name": "Off", "components": {"Probe": {"enabled": false}}}]})");
  // "Off" is created because its object is active, but not enabled. "Hidden" has noted nothing at
  // all, though its reference to A is already bound, as the next line shows.
  EXPECT_EQ(Diary(), "A create, A enable, Off create");
  EXPECT_EQ(Named("Hidden").Get<Probe>()->other, Named("A").Get<Probe>());
  EXPECT_FALSE(FindByName("Hidden"));
  EXPECT_EQ(Named("A").childCount(), 2);

  // Two frames, yet a single start.
  driver().RunFrames(2);
  EXPECT_EQ(Diary(), "A start");
  Named("Hidden").Show();
  Named("Off").Get<Probe>()->SetEnabled(true);
  EXPECT_EQ(Diary(), "Hidden create, Hidden enable, Off enable");
  driver().RunFrames(1);
  EXPECT_EQ(Diary(), "Hidden start, Off start");

  // A second activation brings neither a creation nor a start.
  Named("Hidden").Hide();
  Named("Hidden").Show();
  driver().RunFrames(1);
  EXPECT_EQ(Diary(), "Hidden disable, Hidden enable");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndSparesAChildTakenOut) {
  Probe& parent = NewProbe("Parent");
  const Ref<Probe> lost = NewProbe("Lost", &parent.object()), saved = NewProbe("Saved", &parent.object());
  // Runs while the parent is being destroyed, when all three have been disabled already but the
  // children not yet destroyed. "Saved" leaves in time, is not destroyed and runs on as an object
  // of its own.
  parent.atEnd = [&] { saved->object().SetParent(nullptr); };
  Destroy(parent.object(), 0.5f);
  // The delay is 0.5: at 0.45 all is still there, at 0.55 it is gone.
  Run(0.45f);
  EXPECT_TRUE(lost);
  Run(0.1f);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(saved->running());
  EXPECT_THAT(Diary(), testing::HasSubstr("Saved disable, Parent destroy, Lost destroy"));

  NewProbe("Newcomer");
  EXPECT_FALSE(lost) << "a slot that is used again must not revive a handle";
}

TEST_F(LifeCycle, UsingAnEmptyHandleIsLoggedAndTheGameGoesOn) {
  Probe &broken = NewProbe("Broken"), &sound = NewProbe("Sound");
  // `other` was never set, so this use is the fault. It ends Broken's turn, while Sound still gets
  // its own in the same frame.
  broken.eachFrame = [&] { broken.other->count++; };
  sound.eachFrame = [&] { sound.count++; };
  driver().RunFrames(1);
  EXPECT_EQ(sound.count, 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken (Probe): an empty reference")));
}

// Counts once at the start and then once a second, without end. On reaching `stopAt` it stops
// itself from inside. As the count climbs from 0, a `stopAt` of -1 is never met.
Sequence Ticks(Probe& probe, int stopAt) {
  for (;;) {
    if (++probe.count == stopAt) {
      probe.StopSequences();
      probe.Note("ran on");
    }
    co_await Seconds(1);
  }
}

TEST_F(LifeCycle, ASequenceStoppedFromInsideRunsOnToItsNextWait) {
  Probe& probe = NewProbe("P");
  const SequenceRef sequence = probe.Run(Ticks(probe, 3));
  // Run carries the sequence to its first wait at once, before any frame.
  EXPECT_EQ(probe.count, 1);
  Run(1);
  EXPECT_EQ(probe.count, 2);
  // The third count stops the sequence. The note after the stop is still written, but the wait
  // that follows does not return, so five seconds add nothing more.
  Run(5);
  EXPECT_EQ(probe.count, 3);
  EXPECT_EQ(Diary(), "P ran on");
  EXPECT_FALSE(sequence);
}

// Resumes within a fixed step, so the delta noted is the step's 0.02 and not the frame's.
Sequence Inner(Probe& probe) {
  co_await NextStep();
  probe.Note(fmt::format("step {}", Time::delta()));
  co_await EndOfFrame();
}

Sequence Outer(Probe& probe) {
  co_await Inner(probe);
  probe.Note("back");
  co_await NextFrame();
  // `other` is empty here: this is the fault that must end the outer sequence with one logged
  // error.
  probe.other->count++;
}

TEST_F(LifeCycle, SequencesNestAndAFaultEndsOnlyThatOne) {
  Probe& probe = NewProbe("P");
  const SequenceRef sequence = probe.Run(Outer(probe));
  Run(0.1f);
  EXPECT_EQ(Diary(), "P step 0.02, P back");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(sequence);
}

TEST_F(LifeCycle, AHostedSequenceEndsWithTheComponentThatItWorksOn) {
  Probe &host = NewProbe("Host"), &guest = NewProbe("Guest");
  // The host lives on and this loop has no end of its own, so the handle can only turn empty
  // because the guest has gone. Resumed after that, the sequence would work on a destroyed
  // component.
  const SequenceRef sequence = host.Run(Ticks(guest, -1));
  Destroy(guest.object());
  Run(2);
  EXPECT_FALSE(sequence);
}

TEST_F(LifeCycle, DeactivationEndsSequencesButNotCallsOrHandlers) {
  Probe& probe = NewProbe("P");
  int calls = 0, handled = 0;
  Event<> event;
  event.Add(&probe, [&] { ++handled; });
  probe.Run(Ticks(probe, -1));
  // Two calls under one name do not replace each other: both tick, making two a second.
  for (int stacked = 0; stacked < 2; ++stacked) probe.CallEvery("tick", 1, 1, [&] { ++calls; });

  // Disabling the component does not end the sequence, which still counts to 2. Hiding the object
  // does. The calls go on through both, 2 and 2 again, and the handler still answers.
  probe.SetEnabled(false);
  Run(1);
  EXPECT_EQ(probe.count, 2);
  probe.object().Hide();
  Run(1);
  event.Fire();
  EXPECT_EQ(std::tuple(probe.count, calls, handled), std::tuple(2, 4, 1));

  // At scale 0 game time stands still, and the timed calls with it.
  Time::SetScale(0);
  Run(3);
  Time::SetScale(1);
  EXPECT_EQ(calls, 4);
  // One cancel by name ends both stacked calls.
  probe.CancelCalls("tick");
  Run(2);
  EXPECT_EQ(calls, 4);
  Destroy(probe.object());
  driver().RunFrames(1);
  // The event outlives the probe and must have dropped the handler of a destroyed owner.
  EXPECT_FALSE(event.hasHandlers());
}

TEST_F(LifeCycle, AnEventCallsTheHandlersThatWereThereWhenItFired) {
  // A few handlers are copied aside on the stack, many on the heap.
  for (const int others : {0, 10}) {
    Probe &first = NewProbe("First"), &second = NewProbe("Second");
    Event<int> event;
    event.Add(&first, [&](int) {
      // While the event fires, the first handler takes out the second and adds another. The second
      // must still get its 7, and the added one must not run in this round, which the empty diary
      // confirms.
      event.Remove(&second);
      event.Add(&first, [&](int) { first.Note("late"); });
    });
    int calls = 0;
    for (int other = 0; other < others; ++other) event.Add(&first, [&](int) { ++calls; });
    event.Add(&second, [&](int value) { second.count = value; });
    event.Fire(7);
    EXPECT_EQ(std::pair(second.count, calls), std::pair(7, others));
    EXPECT_EQ(Diary(), "");
  }
}

// Nobody reads a pose here, so every one of them stays stale while the moves go down past them.
TEST_F(LifeCycle, AMoveReachesTheWatchersBelowItAndNoOthers) {
  Object& root = *CreateObject("Root");
  Object& middle = *CreateObject("Middle", &root);
  Probe& watcher = NewProbe("Watcher", &middle);
  Object& other = *CreateObject("Other");
  const Object& leaf = *CreateObject("Leaf", &other);
  watcher.Watch();
  root.SetLocalPosition(kRight);
  root.SetLocalPosition(kRight * 2.f);
  EXPECT_EQ(watcher.moves, 2);

  // Keeping its local pose, the middle jumps from root's place to other's, which counts as a move.
  // With two before it and two of other after it that makes 5; root's last move no longer reaches
  // the watcher.
  middle.SetParent(&other, Object::Keep::kLocalPose);
  other.SetLocalPosition(kUp);
  other.SetLocalPosition(kUp * 2.f);
  root.SetLocalPosition(kRight);
  EXPECT_EQ(watcher.moves, 5);
  EXPECT_EQ(watcher.object().position(), kUp * 2.f);
  EXPECT_EQ(leaf.position(), kUp * 2.f);

  // With its watcher gone the middle must still follow, and the move must not call on the
  // destroyed component.
  DestroyComponent(&watcher);
  driver().RunFrames(1);
  other.SetLocalPosition(kUp);
  EXPECT_EQ(middle.position(), kUp);
}

// A move passes by children that the last one left stale and unwatched: each way of making one fresh or watched again
// must bring it back into the next move.
TEST_F(LifeCycle, AChildThatAMovePassedByFollowsOnceReadWatchedOrReordered) {
  Object& parent = *CreateObject("Parent");
  Object& read = *CreateObject("Read", &parent);
  const Object& below = *CreateObject("Below", &read);
  Probe& later = NewProbe("Later", &parent);
  Object& last = *CreateObject("Last", &parent);
  // The first move leaves the children stale, and the second may then pass them by.
  parent.SetLocalPosition(kRight);
  parent.SetLocalPosition(kRight * 2.f);
  // Reading "Below" makes "Read" above it fresh as well, so the next move must reach both again.
  EXPECT_EQ(below.position(), kRight * 2.f);
  parent.SetLocalPosition(kRight * 3.f);
  EXPECT_EQ(below.position(), kRight * 3.f);
  EXPECT_EQ(read.position(), kRight * 3.f);

  later.Watch();
  parent.SetLocalPosition(kUp);
  EXPECT_EQ(later.moves, 1);
  // Changes the order of the children while some are fresh and others stale. The next move must
  // find both "Last" and "Later" wherever they stand now.
  last.SetSiblingIndex(0);
  EXPECT_EQ(last.position(), kUp);
  parent.SetLocalPosition(kUp * 2.f);
  EXPECT_EQ(std::pair(last.position(), later.moves), std::pair(kUp * 2.f, 2));
  Object& added = *CreateObject("Added", &parent);
  EXPECT_EQ(added.position(), kUp * 2.f);
  parent.SetLocalPosition(kForward);
  EXPECT_EQ(std::tuple(added.position(), read.position(), below.position()), std::tuple(kForward, kForward, kForward));
}

TEST_F(LifeCycle, ThePictureBlendsBetweenStepsButNotAcrossATeleport) {
  Probe& probe = NewProbe("Mover");
  Object& rider = *CreateObject("Rider", &probe.object());
  // At 60 units a second a step of 0.02 moves it by 1.2, while a frame is expected to advance by
  // 1. Drawn without blending, the rider would jump by 1.2 in some frames and stand still in
  // others.
  probe.eachStep = [&] { probe.object().Move(kRight * (60 * Time::kStep)); };
  Run(0.1f);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = rider.DrawnPose().position.x;
    driver().RunFrames(1);
    EXPECT_NEAR(rider.DrawnPose().position.x - before, 1, 1e-3f);
  }
  // SetPosition is a teleport, unlike Move: the drawn pose is there at once, even for a child.
  probe.object().SetPosition({500, 0, 0});
  EXPECT_EQ(rider.DrawnPose().position.x, 500);
}

}  // namespace
}  // namespace rb
