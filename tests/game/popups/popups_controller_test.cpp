/*
 * Checks how the popups controller hides, restores and drops open popups, and the blurred picture
 * it shows while one screen gives way to another. The tests run in a started level and register
 * popups that write the controller's calls to one trace. Take() returns that trace and empties it,
 * so an expectation covers just the calls made since the one before. RegisterPopup returns a
 * Disposable, and disposing it takes an entry from the controller's list.
 */
#include "game/popups/popups_controller.hpp"

#include "core/system_view/loading_panel.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the controller does to it.
class NotedPopup final : public Component, public IZovavodPopup {
 public:
  static void Describe(Type<NotedPopup>& type) { type.Bases<Component>(); }

  void Restore() override { Trace->push_back("restore " + GetNode().Name()); }
  void TemporaryHide() override { Trace->push_back("hide " + GetNode().Name()); }

  // Restore and TemporaryHide use this without a check, so Popup() sets it before the controller
  // gets to see the component.
  std::vector<std::string>* Trace = nullptr;
};

class PopupsControllerTest : public GameTest {
 protected:
  void SetUp() override {
    Drive("restart --level 5\nuntil Play\ntap Play\nuntil-level");
    // The expected lists hold only the test's own popups, so the level must start with none open.
    ASSERT_FALSE(Controller().HasAnyActivePopup());
  }

  PopupsController& Controller() { return Resolve<PopupsController>(); }

  // The name becomes the node's name, which is what the trace entries show.
  NotedPopup& Popup(const char* name) {
    auto& popup = World::Current().ActiveScene().Root().CreateChild(name).AddComponent<NotedPopup>();
    popup.Trace = &_trace;
    return popup;
  }

  std::vector<std::string> Take() { return std::exchange(_trace, {}); }

  std::vector<std::string> _trace;
};

TEST_F(PopupsControllerTest, ANewPopupHidesAllBelowItAndClosingOneRestoresNothing) {
  Disposable a = Controller().RegisterPopup(PopupType::Chest, Popup("A"));
  Disposable b = Controller().RegisterPopup(PopupType::Alert, Popup("B"));
  EXPECT_THAT(Take(), ElementsAre("hide A"));
  Disposable c = Controller().RegisterPopup(PopupType::InAppSuccess, Popup("C"));
  // A is hidden a second time: the controller calls each popup below the new one, hidden already
  // or not.
  EXPECT_THAT(Take(), ElementsAre("hide A", "hide B"));
  EXPECT_THAT(Controller().ActivePopups().Items(),
              ElementsAre(PopupType::Chest, PopupType::Alert, PopupType::InAppSuccess));

  c.Dispose();
  // B stays hidden when C goes; bringing it back takes the separate call to RestoreLastPopup.
  EXPECT_THAT(Take(), IsEmpty());
  Controller().RestoreLastPopup();
  EXPECT_THAT(Take(), ElementsAre("restore B"));
  b.Dispose();
  a.Dispose();
  EXPECT_FALSE(Controller().HasAnyActivePopup());
}

TEST_F(PopupsControllerTest, ClosingAKindOpenTwiceTakesItsOlderEntry) {
  Disposable a = Controller().RegisterPopup(PopupType::Alert, Popup("A"));
  Disposable b = Controller().RegisterPopup(PopupType::Chest, Popup("B"));
  Disposable c = Controller().RegisterPopup(PopupType::Alert, Popup("C"));
  Take();
  // Whichever of the two closes, the older entry goes: C stays on top.
  c.Dispose();
  Controller().RestoreLastPopup();
  // The list was Alert, Chest, Alert. Disposing C removed the first Alert, so the last one, which
  // is C's, is what gets restored.
  EXPECT_THAT(Take(), ElementsAre("restore C"));
  EXPECT_THAT(Controller().ActivePopups().Items(), ElementsAre(PopupType::Chest, PopupType::Alert));
  a.Dispose();
  b.Dispose();
}

TEST_F(PopupsControllerTest, RestoringTheTopSkipsTheKindsItIsToldTo) {
  // With nothing open this does nothing.
  Controller().RestoreLastPopup();
  EXPECT_THAT(Take(), IsEmpty());

  Disposable a = Controller().RegisterPopup(PopupType::Chest, Popup("A"));
  Disposable b = Controller().RegisterPopup(PopupType::Win, Popup("B"));
  Take();
  // The top popup is of the kind to skip, so nothing is restored, and the Chest below it does not
  // take its place.
  Controller().RestoreLastPopup({PopupType::Win});
  EXPECT_THAT(Take(), IsEmpty());
  // Only the kind on top is compared: the Chest lies below, so naming it does not keep B from
  // being restored.
  Controller().RestoreLastPopup({PopupType::Chest});
  EXPECT_THAT(Take(), ElementsAre("restore B"));
  b.Dispose();
  a.Dispose();
}

TEST_F(PopupsControllerTest, TheTemporaryHidePairHoldsOnePopupAtATime) {
  // Nothing has been held yet, so there is nothing to show.
  Controller().TryShowTemporaryHiddenPopup();
  EXPECT_THAT(Take(), IsEmpty());

  Disposable a = Controller().RegisterPopup(PopupType::Chest, Popup("A"));
  Controller().TryTemporaryHideShowedPopup();
  EXPECT_THAT(Take(), ElementsAre("hide A"));
  Disposable b = Controller().RegisterPopup(PopupType::Alert, Popup("B"));
  // Drops the hide that registering B caused for A, as only the pair's own calls matter below.
  Take();
  // One is held already, though another is on top now.
  Controller().TryTemporaryHideShowedPopup();
  EXPECT_THAT(Take(), IsEmpty());
  Controller().TryShowTemporaryHiddenPopup();
  // The popup that was held comes back, not the one now on top.
  EXPECT_THAT(Take(), ElementsAre("restore A"));
  // The restore above let go of A, so a second call finds nothing.
  Controller().TryShowTemporaryHiddenPopup();
  EXPECT_THAT(Take(), IsEmpty());
  // Once restored, the pair can hold the top again.
  Controller().TryTemporaryHideShowedPopup();
  EXPECT_THAT(Take(), ElementsAre("hide B"));
  Controller().TryShowTemporaryHiddenPopup();
  b.Dispose();
  a.Dispose();
}

TEST_F(PopupsControllerTest, TheBlurTransferShowsABlurOfTheScreenBeingLeft) {
  // A screen unlike the loading screen's own looks: the level's interface red from edge to edge.
  const Json red = Json::parse(R"({"name": "Red", "layer": "UI", "anchor": "fill",
    "components": {"Box": {"Tint": "#FF0000FF", "Relief": 0}}})");
  // Placed under the level's Hud and anchored to fill it, so that the blur is taken of a red
  // screen.
  Node& screen = Instantiate(*Template::Parse(red, "red"), *World::Current().ActiveScene().Root().Find("Hud"));
  const TemporaryFolder folder;
  // A shot opens the graphics context that a capture needs.
  Drive(fmt::format("shot {}", (folder.Path() / "left.png").string()));
  const Task<Disposable> shown = Controller().ShowBlurTransfer();
  Drive("wait 1");
  ASSERT_TRUE(shown.IsCompleted());
  // Only the blurred copy, on the loading screen, can show red now.
  screen.Destroy();
  Drive(fmt::format("wait 0.1\nshot {}", (folder.Path() / "blurred.png").string()));
  const Bitmap blurred = Bitmap::Decode(*Files::ReadText(folder.Path() / "blurred.png"));
  int reds = 0;
  // Every tenth pixel each way is enough to judge the whole picture.
  for (int y = 0; y < blurred.Size().y; y += 10) {
    for (int x = 0; x < blurred.Size().x; x += 10) {
      const Color color = blurred.At({x, y});
      // Adds 1 for a red sample and 0 for another. The limits leave room for a red that the blur
      // has changed a little.
      reds += color.R > 0.8f && color.G < 0.2f && color.B < 0.2f;
    }
  }
  // Rounded up to match the loops, which start at 0: a width of 1085 gives 109 columns, 0 to 1080.
  const int samples = ((blurred.Size().x + 9) / 10) * ((blurred.Size().y + 9) / 10);
  // Up to a tenth of the samples may differ, so a small part of the screen in other colors does
  // not fail the test.
  EXPECT_GT(reds, samples * 9 / 10);
}

}  // namespace
}  // namespace Kelvane::Zovavod
