/*
 * Runs the Firebase initializer, the crash reporter and the push messaging service against a
 * desktop SDK whose crash calls are read back from a journal. The initializer has to load first,
 * since the other two depend on its state. Until the reporter can send, keys and exceptions wait
 * inside it, and the tests follow them from there into the journal or up to the limit.
 */
#include "core/vendors/firebase_services.hpp"

#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirebaseServicesTest : public HostTest {
 protected:
  // Runs after the members are built, so _crash is handed a user that has no id yet; the setUserId
  // player-7 in the journal shows that it reads the id later.
  FirebaseServicesTest() { _user.Id = "player-7"; }

  // The status must be set before Load, which is what checks it. A failing ASSERT leaves this
  // helper and not the test that called it.
  void StartFirebase(IFirebaseSdk::DependencyStatus status) {
    _sdk.Status = status;
    const Task<> load = _firebase.Load();
    RunFrames(2);
    ASSERT_TRUE(load.IsCompleted());
  }
  /// Each line of the crash reporter's journal as its call and its text.
  std::vector<std::string> CrashCalls() {
    std::vector<std::string> calls;
    for (const auto& line : ReadJournal("crash-reports")) {
      std::string call = line["call"];
      // The fields are joined in this fixed order, so a key stands before its value, as in
      // "setCustomKey last_click Continue".
      for (const char* field : {"id", "key", "value", "line", "message"})
        if (line.contains(field)) call += " " + line[field].get<std::string>();
      calls.push_back(call);
    }
    return calls;
  }

  // The order of these members matters: _firebase refers to _sdk, and _crash to _firebase and
  // _user, so each is built after what it uses and destroyed before it.
  DesktopFirebaseSdk _sdk;
  FirebaseInitializer _firebase{_sdk};
  UserInfo _user{nullptr, nullptr};
  CrashlyticsController _crash{_firebase, _user};
};

TEST_F(FirebaseServicesTest, WhatCameBeforeTheReporterGoesOutAtItsStartInOrderWithTheLatestValueOfEachKey) {
  _crash.SetCustomKey("last_click", "Play");
  _crash.SetCustomKey("last_method", "RequestCampaign");
  // Replaces the waiting Play, which therefore never reaches the journal.
  _crash.SetCustomKey("last_click", "Continue");
  _crash.HandleException(std::make_exception_ptr(Error("first")), "[EXCEPTION][Wallet]: one");
  // An empty note writes no log line, so this exception shows up as recordException alone.
  _crash.HandleException(std::make_exception_ptr(Error("second")), "");
  EXPECT_THAT(ReadJournal("crash-reports"), IsEmpty());

  StartFirebase(IFirebaseSdk::DependencyStatus::Available);
  EXPECT_TRUE(IsReady(_firebase.State()));
  _crash.Load().Forget();
  _crash.SetCustomKey("last_click", "Home");
  EXPECT_THAT(CrashCalls(),
              ElementsAre("setUserId player-7", "setCustomKey last_click Continue",
                          "setCustomKey last_method RequestCampaign", "log [EXCEPTION][Wallet]: one",
                          "recordException first", "recordException second", "setCustomKey last_click Home"));
  EXPECT_EQ(_crash.PendingKeys(), 0u);
  EXPECT_EQ(_crash.PendingExceptions(), 0u);
}

TEST_F(FirebaseServicesTest, WithoutTheFamilyTheReporterIsReadyAndKeepsCollecting) {
  StartFirebase(IFirebaseSdk::DependencyStatus::UnavailableMissing);
  EXPECT_EQ(_firebase.State(), ServiceState::Failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("DependencyStatus is UnavailableMissing")));

  _crash.Load().Forget();
  // Ready here does not mean that reports go out: Firebase has failed, and what comes in
  // afterwards is held as pending.
  EXPECT_EQ(_crash.State(), ServiceState::Ready);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr(
                  "Crashlytics - can't start because Firebase isn't available. FirebaseInitializer.State: "
                  "Failed")));
  _crash.SetCustomKey("last_click", "Play");
  _crash.HandleException(std::make_exception_ptr(Error("kept")), "note");
  EXPECT_EQ(_crash.PendingKeys(), 1u);
  EXPECT_EQ(_crash.PendingExceptions(), 1u);
  // These come on top of the one already held, 1001 in all, yet the count stops at
  // MostPendingExceptions.
  for (int failure = 0; failure < 1000; ++failure) _crash.HandleException(std::make_exception_ptr(Error("again")), "");
  EXPECT_EQ(_crash.PendingExceptions(), CrashlyticsController::MostPendingExceptions) << "the collection is bounded";
  EXPECT_THAT(ReadJournal("crash-reports"), IsEmpty());
}

// Throws one frame later, when the caller has already let go of the task, so no awaiting code can
// receive the error.
Task<> FailLater() {
  co_await NextFrame();
  throw Error("nobody waited");
}

TEST_F(FirebaseServicesTest, AFailureThatNobodyAwaitedIsRecordedOnceTheReporterRuns) {
  StartFirebase(IFirebaseSdk::DependencyStatus::Available);
  _crash.Load().Forget();
  FailLater().Forget();
  RunFrames(2);
  TakeErrors();
  EXPECT_THAT(CrashCalls(), ElementsAre("setUserId player-7", "recordException nobody waited"));
  _crash.Dispose();
  FailLater().Forget();
  RunFrames(2);
  TakeErrors();
  // The journal still holds the two lines from before Dispose, so a count of 2 means that the
  // second failure added none.
  EXPECT_EQ(CrashCalls().size(), 2u) << "a disposed reporter no longer listens";
}

TEST_F(FirebaseServicesTest, EachGrantOfNotificationAccessRegistersThePushHandlersAgainUntilTheServiceEnds) {
  CommonProfile profile;
  StartFirebase(IFirebaseSdk::DependencyStatus::Available);
  FirebaseMessagingInitializer messaging{profile, _firebase};
  messaging.Load().Forget();
  // Loading registers nothing by itself; the handlers wait for the first grant.
  EXPECT_EQ(_sdk.TokenHandlers(), 0);
  profile.NotificationAccessGranted.Set(NotificationAccessState::Granted);
  profile.NotificationAccessGranted.Set(NotificationAccessState::Declined);
  profile.NotificationAccessGranted.Set(NotificationAccessState::Granted);
  // One for each of the two grants. The decline between them neither adds a handler nor takes one
  // away, and a delivered message therefore reaches both.
  EXPECT_EQ(_sdk.TokenHandlers(), 2);
  EXPECT_EQ(_sdk.Deliver({.From = "game", .MessageId = "m1"}), 2) << "the handlers take it and do nothing with it";
  messaging.Dispose();
  EXPECT_EQ(_sdk.TokenHandlers(), 0);
  EXPECT_EQ(_sdk.MessageHandlers(), 0);
  EXPECT_EQ(messaging.State(), ServiceState::Disabled);
}

}  // namespace
}  // namespace Kelvane::Core
