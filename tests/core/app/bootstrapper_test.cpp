/*
 * Checks that the start of the app is refused when a registered type has no binding in the
 * container. The small types below spread over three bases, and the fixture registers all of them
 * but binds only two. The check logs one error for each type it misses and throws once at the end,
 * so that a single run shows everything there is to bind.
 */
#include "core/app/bootstrapper.hpp"

#include "core/app/bindings.hpp"
#include "core/common/build_info.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

class Clock final : public Service {
 public:
  static void Describe(Type<Clock>& type) { type.Bases<Service>(); }
};

// Left unbound by the fixture, while Clock, of the same base, is bound: the check has to look at
// types one by one.
class Radio final : public Service {
 public:
  static void Describe(Type<Radio>& type) { type.Bases<Service>(); }
};

/// Abstract, so the check never asks for it.
class Gadget : public Service {
 public:
  static void Describe(Type<Gadget>& type) { type.Bases<Service>(); }
  // The pure virtual method is what makes the class abstract.
  virtual void Run() = 0;
};

class Diary final : public ProfileSection {
 public:
  static void Describe(Type<Diary>& type) { type.Bases<ProfileSection>(); }
};

class Almanac final : public ConfigSection {
 public:
  static void Describe(Type<Almanac>& type) { type.Bases<ConfigSection>(); }
};

class Atlas final : public ConfigSection {
 public:
  static void Describe(Type<Atlas>& type) { type.Bases<ConfigSection>(); }
};

class BindingCheckTest : public HostTest {
 protected:
  BindingCheckTest() {
    // Listed out of the check's order, which goes by base.
    _types.Add<Almanac>("Almanac");
    _types.Add<Atlas>("Atlas");
    _types.Add<Diary>("Diary");
    _types.Add<Clock>("Clock");
    _types.Add<Gadget>("Gadget");
    _types.Add<Radio>("Radio");
    // Radio, Diary and Almanac stay without a binding, as does the abstract Gadget.
    BindService<Clock>(_container);
    BindConfigSection<Atlas>(_container);
  }

  BindableTypes _types;
  Container _container;
};

TEST_F(BindingCheckTest, NamesEachUnboundTypeByBaseAndStopsTheStart) {
  BuildInfo development;
  development.Type = BuildType::Development;
  const Disposable overridden = BuildInfo::Override(development);
  // Gadget is counted here, so its absence from the errors below comes from the check and not from
  // the registration.
  EXPECT_EQ(_types.All().size(), 5);
  try {
    Bootstrapper::CheckBinds(_container, _types);
    FAIL() << "an incomplete container passed";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Can't start app with incorrect bindings (see errors above)");
  }
  // Services come first, then profile sections, then config sections, the reverse of the order of
  // registration. Each message names the Bind method that fits the type's base.
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Unable to resolve Radio in container. Make sure you bind it with Container.BindService",
                  "Unable to resolve Diary in container. Make sure you bind it with Container.BindProfileSection",
                  "Unable to resolve Almanac in container. Make sure you bind it with Container.BindConfigSection"));

  BindService<Radio>(_container);
  BindProfileSection<Diary>(_container);
  BindConfigSection<Almanac>(_container);
  // Gadget is still unbound and the check passes all the same. The errors taken above are gone
  // from the log, so an empty list means that this second check added none.
  EXPECT_NO_THROW(Bootstrapper::CheckBinds(_container, _types));
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

// The container is as incomplete as in the test above; only the build type differs.
TEST_F(BindingCheckTest, AReleaseBuildChecksNothing) {
  BuildInfo release;
  release.Type = BuildType::Release;
  const Disposable overridden = BuildInfo::Override(release);
  EXPECT_NO_THROW(Bootstrapper::CheckBinds(_container, _types));
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

}  // namespace
}  // namespace Kelvane::Core
