/*
 * Checks how described types are read from and written to JSON, and how the modes differ. The
 * small types below register their fields, names and subclasses in Describe functions, which the
 * reader and writer work from. Barn's members start with values that are mostly not empty, so a
 * test can tell a field that was kept from one that was replaced or cleared. Without a mode, the
 * calls behave as for a save.
 */
#include "engine/describe/json.hpp"

#include <gmock/gmock.h>

#include "engine/base/ordered_map.hpp"

namespace Kelvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

enum class Feed { Hay, Corn };
// A save writes Corn under the last of its names, "corn_cob", as the first test shows.
void DescribeEnum(Enum<Feed>& values) { values.Add(Feed::Hay, "Hay").Add(Feed::Corn, "Corn", "maize", "corn_cob"); }

struct Pet {
  virtual ~Pet() = default;
  static void Describe(Type<Pet>& type);
  int Age = 0;
};

struct Dog final : Pet {
  static void Describe(Type<Dog>& type) {
    // Brings in Age from Pet, so a Dog in JSON carries both fields.
    type.Bases<Pet>();
    type.Field("Tricks", &Dog::Tricks);
  }
  int Tricks = 0;
};

// Defined after Dog because registering the subclass needs the complete type.
void Pet::Describe(Type<Pet>& type) {
  type.Field("Age", &Pet::Age);
  type.Subclasses<Dog>();
}

struct Barn {
  static void Describe(Type<Barn>& type) {
    type.Field("Eggs", &Barn::Eggs);
    type.Field("Stalls", &Barn::Stalls);
    type.Field("Stock", &Barn::Stock);
    type.Field("Owner", &Barn::Owner);
    type.Field("Width", &Barn::Width).Rounded(2);
    // The JSON name is "Pet" although the member is Mascot.
    type.Field("Pet", &Barn::Mascot);
  }

  ReactiveProperty<int> Eggs;
  std::vector<float> Stalls{1, 2};
  OrderedMap<Feed, int> Stock{{Feed::Corn, 5}};
  std::optional<std::string> Owner = "Ann";
  float Width = 0;
  std::shared_ptr<Pet> Mascot;
};

TEST(Json, ASaveIsReadInPlace) {
  Barn barn;
  int seen = 0;
  // Subscribed before reading: the value 4 arrives only if the existing property is set and not
  // replaced by a new one.
  const Disposable subscription = barn.Eggs.Subscribe([&](int eggs) { seen = eggs; });
  // "eggs" matches in spite of its case and "Unknown" is skipped. The list is replaced, but the
  // map is merged, so Corn keeps its 5 beside Hay.
  ReadJson(barn, R"({"eggs": {"Value": 4}, "Stalls": [0.1], "Stock": {"Hay": 1}, "Unknown": 1})");
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(
      WriteJson(barn),
      R"({"Eggs":{"Value":4},"Stalls":[0.1],"Stock":{"corn_cob":5,"Hay":1},"Owner":"Ann","Width":0.0,"Pet":null})");
}

TEST(Json, AbsentNullAndEmptyAreThreeThings) {
  EXPECT_EQ(FromJson<Barn>("{}").Owner, "Ann");
  EXPECT_EQ(FromJson<Barn>(R"({"Owner": null})").Owner, std::nullopt);
  EXPECT_EQ(FromJson<Barn>(R"({"Owner": ""})").Owner, "");
  // In Level mode null counts as absent, and the default "Ann" stays.
  EXPECT_EQ(FromJson<Barn>(R"({"Owner": null})", JsonMode::Level).Owner, "Ann");
}

TEST(Json, AConfigurationReplacesAndNamesOnlyRegisteredSubclasses) {
  const Barn barn =
      FromJson<Barn>(R"({"Stock": {"Hay": 1}, "Pet": {"$type": "Dog", "Age": 2, "Tricks": 3}})", JsonMode::Config);
  // Unlike a save, a configuration replaces the map, so the default Corn entry is gone.
  EXPECT_FALSE(barn.Stock.contains(Feed::Corn));
  const Barn again = FromJson<Barn>(WriteJson(barn, JsonMode::Config), JsonMode::Config);
  EXPECT_EQ(dynamic_cast<Dog&>(*again.Mascot).Tricks, 3);
  // Barn is a described type but not a registered subclass of Pet, so naming it has to fail.
  EXPECT_THROW(FromJson<Barn>(R"({"Pet": {"$type": "Barn"}})", JsonMode::Config), JsonError);
}

TEST(Json, ALevelLeavesOutZerosAndRounds) {
  const Barn barn{.Stalls = {}, .Stock = {}, .Owner = std::nullopt, .Width = 1.125f, .Mascot = std::make_shared<Pet>()};
  // The empty Owner and the Pet's zero Age are left out, while empty containers are still written.
  // 1.125 is rounded to 1.13.
  EXPECT_EQ(WriteJson(barn, JsonMode::Level), R"({"Eggs":{"Value":0},"Stalls":[],"Stock":{},"Width":1.13,"Pet":{}})");
}

TEST(Json, NumbersThatJsonCannotSpellSurviveASave) {
  const Barn barn{.Stalls = {NAN, -INFINITY}};
  EXPECT_THAT(FromJson<Barn>(WriteJson(barn)).Stalls, ElementsAre(testing::IsNan(), -INFINITY));
}

TEST(Json, ErrorsGiveThePlaceAndNotTheText) {
  // Column 21 is the closing brace after the stray comma, counted from 1. 4294967297 is 2^32 + 1,
  // which would wrap to 1 in 32 bits if it were not refused. Exact mode also rejects "owner",
  // though a save ignores case. Messages must not repeat values from the text, so "secret" serves
  // as the marker.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Owner": "secret", })", "line 1, column 21"},
      {R"({"Owner": "secret", "Stalls": [1, "x"]})", "at Stalls/1"},
      {R"({"Eggs": {"Value": 4294967297}})", "out of range"},
      {R"({"Stock": {"Oats": 1}})", "not a Feed"},
      {R"({"owner": "secret"})", "no field"},
      {"null", "expected an object"},
      {std::string(5000, '['), "too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Barn>(text, JsonMode::Exact); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr(message), Not(HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace Kelvane
