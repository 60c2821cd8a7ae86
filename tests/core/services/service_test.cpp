/*
 * Checks how services find what they require, in which order they start, how failures pass through
 * loading, and which log lines they write. Collect binds the given types and lets each service
 * pick its dependencies from the full list; this comes before LoadTogether or InStartOrder, which
 * work on the result. The numbered services finish only when a test completes their Start, so each
 * state on the way can be looked at.
 */
#include <thread>

#include "core/app/bindings.hpp"
#include "core/services/service_loading.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IFeed {};

// Number keeps the types apart and serves as the log tag. Only a service without requirements is
// bound as an IFeed; otherwise one that requires IFeed would be among its own dependencies.
template <int Number, class... Required>
class Numbered final : public Service, public IFeed {
 public:
  static void Describe(Type<Numbered>& type) {
    type.template Bases<Service>();
    if (sizeof...(Required) == 0) type.template Bases<IFeed>();
    RequireService<Required...>(type);
  }
  std::string LogTag() const override { return std::to_string(Number); }

  CompletionSource<> Start;

 private:
  Task<> InitializeAsync() override { return Start.GetTask(); }
};

// Requires itself, the shortest cycle there is.
class Selfish final : public Service {
 public:
  static void Describe(Type<Selfish>& type) {
    type.Bases<Service>();
    RequireService<Selfish>(type);
  }
};

class ServiceTest : public HostTest {
 protected:
  template <class... T>
  std::vector<Service*> Collect() {
    BindService<T...>(_container);
    // All services are resolved before the first one collects, since each searches this same list.
    const auto services = _container.ResolveAll<Service>();
    for (Service* service : services) service->CollectDependencies(services);
    return services;
  }

  Container _container;
};

TEST_F(ServiceTest, AServiceWaitsForEveryImplementationEvenThoseThatFail) {
  using Eater = Numbered<3, IFeed>;
  const Task<> loading = LoadTogether(Collect<Eater, Numbered<1>, Numbered<2>>());
  auto& eater = _container.Resolve<Eater>();

  // One requirement fails and the other is cancelled. The eater waits until both have settled,
  // whatever the outcome, and then initializes within the same call. The cancelled one ends as
  // Failed too, but only the exception is logged.
  _container.Resolve<Numbered<1>>().Start.TrySetException(std::make_exception_ptr(Error("no hay")));
  EXPECT_EQ(eater.State(), ServiceState::WaitingForDependencies);
  _container.Resolve<Numbered<2>>().Start.TrySetCanceled();
  EXPECT_EQ(_container.Resolve<Numbered<2>>().State(), ServiceState::Failed);
  EXPECT_EQ(eater.State(), ServiceState::Initializing);
  eater.Start.TrySetResult();

  EXPECT_EQ(eater.State(), ServiceState::Ready);
  EXPECT_EQ(loading.Status(), TaskStatus::Succeeded);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no hay")));
}

TEST_F(ServiceTest, TheStartOrderTakesTheFirstServiceThatIsFree) {
  std::vector<std::string> order;
  // Bound as 3, 1, 2. Service 3 has to wait for 1, so 1 goes first; the search then begins at the
  // front again and finds 3 free ahead of 2.
  for (const Service* service : InStartOrder(Collect<Numbered<3, Numbered<1>>, Numbered<1>, Numbered<2>>())) {
    order.push_back(service->LogTag());
  }
  EXPECT_THAT(order, ElementsAre("1", "3", "2"));
}

TEST_F(ServiceTest, AMissingRequirementIsLoggedAndACycleIsAnError) {
  // Numbered<1, IFeed> is not an IFeed itself, so nothing here meets its requirement. That is only
  // logged while collecting; the cycle comes to light when the order is asked for.
  const auto services = Collect<Numbered<1, IFeed>, Selfish>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ERROR][1]: Required service IFeed")));
  EXPECT_THAT([&] { InStartOrder(services); }, testing::ThrowsMessage<Error>(HasSubstr("cycle: Selfish")));
}

class Talkative final : public Service {
 public:
  // The using lines below let the test call the service's own log methods from outside.
  static void Describe(Type<Talkative>& type) { type.Bases<Service>(); }
  std::string LogTag() const override { return "Talk"; }
  bool Logging = false;
  bool Verbose = false;
  using Service::Log;
  using Service::LogError;
  using Service::LogWarning;
  using Service::VerboseLog;

 private:
  bool EnableLogging() const override { return Logging; }
  bool EnableVerboseLogging() const override { return Verbose; }
};

TEST_F(ServiceTest, TheMainThreadIsTheOneThatCollectedAndOnlyItsLinesCarryTheFrame) {
  Talkative talk;
  EXPECT_FALSE(talk.IsOnMainThread());
  talk.LogError("before");
  // Collecting notes the current thread as the main one. The line before it came from this same
  // thread but carries no frame number, as no main thread was known yet.
  talk.CollectDependencies({&talk});
  EXPECT_TRUE(talk.IsOnMainThread());
  bool elsewhere = true;
  // Joined at once, so the three errors stand in a fixed order.
  std::thread([&] {
    elsewhere = talk.IsOnMainThread();
    talk.LogError("away");
  }).join();
  EXPECT_FALSE(elsewhere);
  talk.LogError("here");
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_THAT(errors[0], testing::StartsWith("[ERROR][Talk]: before"));
  EXPECT_THAT(errors[1], testing::StartsWith("[ERROR][Talk]: away"));
  EXPECT_THAT(errors[2], testing::MatchesRegex(R"(\[[0-9]+\]\[ERROR\]\[Talk\]: here.*)"));
  talk.SetState(ServiceState::Ready);
  EXPECT_EQ(talk.State(), ServiceState::Ready);
}

TEST_F(ServiceTest, InAnEditorRunAServiceWritesItsLinesOnlyWithLoggingOnAndOnlyWhenTheConditionHolds) {
  std::vector<std::string> lines;
  const Disposable hook =
      Kelvane::Log::AddHook([&](Kelvane::LogChannel, std::string_view line) { lines.emplace_back(line); });
  Talkative talk;
  talk.Log("on a phone");
  // Off the editor, only a build with core logging writes them.
  EXPECT_EQ(lines.size(), Service::WritesInfoLines() ? 1u : 0u);
  lines.clear();
  {
    TemporaryFolder folder;
    Host editor({.DataFolder = folder.Path(), .Editor = true});
    EXPECT_TRUE(Service::WritesInfoLines());
    talk.Log("in the editor, quiet");
    talk.Logging = true;
    // A leading bool is a condition: with false the line is dropped even though logging is on.
    talk.Log(false, "not so");
    talk.LogWarning(false, "not so");
    talk.Log(true, "in the editor, on");
    talk.LogWarning("in the editor, a warning");
    talk.Verbose = true;
    talk.VerboseLog("in the editor, verbose");
  }
  // Of the six calls in the editor, the one made before Logging was on and the two with a false
  // condition leave no line.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("[LOG][Talk]: in the editor, on"),
                                 HasSubstr("[WARNING][Talk]: in the editor, a warning"),
                                 HasSubstr("[VERBOSE][Talk]: in the editor, verbose")));
  TakeWarnings();
}

}  // namespace
}  // namespace Kelvane::Core
