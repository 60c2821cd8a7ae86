/*
 * Pins down when reactive properties, subjects, maps and disposable sets notify, and in which
 * order. Handlers append to a list or raise a counter, and the expected sequence is compared at
 * the end. Subscriptions last as long as their Disposable, so those are kept in variables or a
 * set.
 */
#include <gmock/gmock.h>

#include "engine/reactive/reactive_map.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;

TEST(Reactive, APropertyEmitsAtOnceThenOnUnequalAndForcedStores) {
  ReactiveProperty<int> property(1);
  std::vector<int> all, changes;
  // Gets the current 1 at once, which Changes() below does not pass on. Set(1) is equal and
  // silent; Set(2) and the forced 2 reach both.
  const Disposable first = property.Subscribe([&](int value) { all.push_back(value); });
  const Disposable second = property.Changes().Subscribe([&](int value) { changes.push_back(value); });
  property.Set(1);
  property.Set(2);
  property.SetAndForceNotify(2);
  EXPECT_THAT(all, ElementsAre(1, 2, 2));
  EXPECT_THAT(changes, ElementsAre(2, 2));
}

TEST(Reactive, HandlersMaySubscribeUnsubscribeAndStoreDuringADelivery) {
  ReactiveProperty<int> property;
  std::vector<std::string> calls;
  const auto note = [&](std::string name) {
    // The name is captured by value because the parameter is gone once note returns; `calls`
    // outlives the handlers.
    return [&, name](int value) { calls.push_back(name + std::to_string(value)); };
  };
  // Declared ahead of the handler, which captures them by reference.
  Disposable self, victim, late;
  self = property.Changes().Subscribe([&](int value) {
    // Has to come before the nested Set, which would otherwise call this handler again with ever
    // higher values.
    self.Dispose();
    victim.Dispose();
    late = property.Changes().Subscribe(note("late"));
    property.Set(value + 1);
  });
  victim = property.Changes().Subscribe(note("victim"));
  const Disposable last = property.Changes().Subscribe(note("last"));
  property.Set(1);
  // The nested store of 2 is delivered in full before the outer delivery of 1 goes on. "victim"
  // gets nothing, and "late" misses the 1 because it joined during that delivery.
  EXPECT_THAT(calls, ElementsAre("last2", "late2", "last1"));
  EXPECT_EQ(property.Value(), 2);
}

TEST(Reactive, ASubjectMayBeDestroyedByItsOwnHandler) {
  auto subject = std::make_unique<Subject<>>();
  int calls = 0;
  // Destroys the subject in the middle of OnNext; the second handler is still called, and both
  // Disposables outlive the subject.
  const Disposable first = subject->Subscribe([&] { subject.reset(); });
  const Disposable second = subject->Subscribe([&] { ++calls; });
  subject->OnNext();
  EXPECT_EQ(calls, 1);
}

TEST(Reactive, AMapReportsEachKindOfChangeAndKeepsInsertionOrder) {
  ReactiveMap<std::string, int> map;
  std::vector<std::string> calls;
  DisposableSet subscriptions;
  subscriptions += map.OnAdd().Subscribe([&](const auto& entry) { calls.push_back("add " + entry.Key); });
  subscriptions += map.OnRemove().Subscribe([&](const auto& entry) { calls.push_back("remove " + entry.Key); });
  subscriptions +=
      map.OnReplace().Subscribe([&](const auto& change) { calls.push_back("was " + std::to_string(change.OldValue)); });
  subscriptions += map.OnReset().Subscribe([&] { calls.push_back("reset"); });
  subscriptions += map.OnCountChanged().Subscribe([&](int count) { calls.push_back(std::to_string(count)); });
  map.Set("z", 7);
  map.Set("a", 8);
  map.Set("z", 9);
  // "z" stays first although "a" sorts before it, and replacing its value did not move it.
  EXPECT_EQ(map.begin()->first, "z");
  map.Remove("a");
  map.Clear();
  // The kind of change comes before the count. Replacing leaves the count alone and sends none;
  // Clear sends one reset and no removal for "z".
  EXPECT_THAT(calls, ElementsAre("add z", "1", "add a", "2", "was 7", "remove a", "1", "reset", "0"));
}

TEST(Reactive, AClearedSetIsReusableAndADisposedOneIsNot) {
  int released = 0;
  DisposableSet set;
  set.Clear();
  set += Disposable([&] { ++released; });
  EXPECT_EQ(released, 0);
  set.Dispose();
  // Added after Dispose, it is released at once: one release from Dispose and one from here.
  set += Disposable([&] { ++released; });
  EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace Kelvane
