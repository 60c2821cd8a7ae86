/*
 * Builds small object graphs with the container and checks what it hands out, what it shares and
 * what it throws. Bindings go in first; instances are then asked for with Resolve, or with Create
 * for a type that has no binding itself. The fixtures note their construction steps or keep the
 * references they were given, so comparing addresses shows whether two requests met the same
 * instance.
 */
#include "engine/di/container.hpp"

#include <gmock/gmock.h>

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IVoice {
  virtual ~IVoice() = default;
  virtual std::string Call() const = 0;
};

struct Beast {
  virtual ~Beast() = default;
  static void Describe(Type<Beast>&) {}
  void Construct(Container&) { Steps.push_back("base"); }
  std::vector<std::string> Steps;
};

struct Hen final : Beast, IVoice {
  // Beast::Construct is not virtual and Hen's hides it, so both run only because the container
  // calls each one, the base's first.
  static void Describe(Type<Hen>& type) { type.Bases<Beast, IVoice>(); }
  void Construct(Container&) { Steps.push_back("own"); }
  std::string Call() const override { return "cluck"; }
};

struct Cow final : IVoice {
  std::string Call() const override { return "moo"; }
};

struct Farm {
  // Takes one parameter of each kind: a value handed to Create, a list of bindings, one picked by
  // id, a plain reference, and a pointer that stays null when nothing is bound.
  Farm(std::string name, std::vector<IVoice*> voices, Named<IVoice, "loud"> loudest, Beast& beast, int* missing)
      : Name(name), Voices(voices), Loudest(loudest), Resident(beast), Missing(missing) {}
  std::string Name;
  std::vector<IVoice*> Voices;
  IVoice& Loudest;
  Beast& Resident;
  int* Missing;
};

struct Egg;
struct Chicken {
  // Runs after the constructor, when the Chicken already exists and can be given to Egg's
  // constructor; with both needs in constructors neither could come first.
  void Construct(Egg& egg) { Laid = &egg; }
  Egg* Laid = nullptr;
};
struct Egg {
  explicit Egg(Chicken& chicken) : Mother(chicken) {}
  Chicken& Mother;
};

TEST(Container, InjectsEveryKindOfParameterFromItselfAndItsParent) {
  Container parent;
  parent.Bind<Hen>().WithBases();
  Container child(&parent);
  child.Bind<Cow>().As<IVoice>().AlsoWithId("loud");

  const auto farm = child.Create<Farm>(std::string("Sunny"));
  EXPECT_EQ(farm->Name, "Sunny");
  // The child's own Cow comes before the parent's Hen, and the id leads to the same Cow as the
  // list.
  EXPECT_THAT(farm->Voices, ElementsAre(&farm->Loudest, &parent.Resolve<Hen>()));
  EXPECT_EQ(&farm->Resident, &parent.Resolve<Hen>());
  EXPECT_THAT(farm->Resident.Steps, ElementsAre("base", "own"));
  EXPECT_EQ(farm->Missing, nullptr);
}

TEST(Container, ACycleResolvesThroughConstruct) {
  Container container;
  container.Bind<Chicken>();
  container.Bind<Egg>();
  Chicken& chicken = container.Resolve<Chicken>();
  EXPECT_EQ(&chicken.Laid->Mother, &chicken);
}

TEST(Container, ErrorsNameTheTypeAndWhoAskedAndABindingCanBeReplaced) {
  Container container;
  container.Bind<Egg>();
  EXPECT_THAT([&] { container.Resolve<Egg>(); }, ThrowsMessage<ResolveError>(HasSubstr("Chicken for Egg")));

  container.Bind<Hen>().As<IVoice>();
  container.Bind<Cow>().As<IVoice>();
  EXPECT_THAT([&] { container.Resolve<IVoice>(); }, ThrowsMessage<ResolveError>(HasSubstr("several")));
  // Drops both voices at once; otherwise the next Bind would still leave several.
  container.Unbind<IVoice>();
  container.Bind<Cow>().As<IVoice>();
  EXPECT_EQ(container.Resolve<IVoice>().Call(), "moo");
}

}  // namespace
}  // namespace Kelvane
