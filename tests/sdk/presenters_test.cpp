/*
 * Checks how a presenter fades a creative in and out, when its buttons take clicks, and how its
 * controller moves through Appearing, Shown, Disappearing and Hidden. The fixture builds an
 * inactive node tree from JSON, puts a controller over its presenter and records item clicks and
 * hidden notices. The tests move time by hand with `RunSeconds` and `RunFrames`, so that a check
 * falls before, within or after a fade. The last test leaves the controller out and drives a
 * presenter of its own, to count how often the hook at the end of a fade-in runs.
 */
#include "sdk/presenter/presenters.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;

/// A presenter of a game's own, put in a slot in place of the template's, which counts the fade-ins it saw to the end.
class CountingPresenter final : public BasePresenter {
 public:
  static void Describe(Type<CountingPresenter>& type) { type.Bases<BasePresenter>(); }

  CreativeKind Kind() const override { return CreativeKind::None; }
  void SetCreative(Creative) override {}

  int FadedIn = 0;

 protected:
  // The base class gets no close button and no parts from here on, so showing this presenter also
  // exercises its handling of null and empty.
  Button* CloseButton() const override { return nullptr; }
  std::vector<Button*> ItemsButtons() const override { return {}; }
  std::vector<Graphic*> ColoredParts() const override { return {}; }
  std::vector<Graphic*> OpacityParts() const override { return {}; }
  // Reached when a fade-in runs to its end, and not when a hide or another show overtakes it.
  void ShowPostprocessor() override { ++FadedIn; }
};

/// A picture presenter built in code, as the overlay's template would hold it: a close button with its picture, one
/// item button, one coloured and one translucent part.
class PresentersTest : public InterfaceTest {
 protected:
  PresentersTest() {
    // The registry must know the component before `Show` builds the tree that names it.
    _world.Registry().Add<TexturePresenter>();
    _node = &Show(R"({"name": "Popover", "active": false, "components": {"TexturePresenter": {
        "_image": "#Picture", "_close": "#Close", "_itemsButtons": ["#Buy"], "_coloredParts": ["#Frame"],
        "_opacityParts": ["#Shade"]}},
      "children": [
        {"name": "Picture", "components": {"Image": {}}},
        {"name": "Close", "components": {"Image": {}, "Button": {}}},
        {"name": "Buy", "components": {"Button": {}}},
        {"name": "Frame", "components": {"Box": {}}},
        {"name": "Shade", "components": {"Box": {}}}]})");
    _presenter = _node->GetComponent<TexturePresenter>();
    _controller = std::make_shared<PresenterController>(*_presenter, false);
    _listening += _controller->OnItemClicked().Subscribe([this](int index) { _heard.push_back(index); });
    _listening += _controller->OnPresenterHidden().Subscribe([this](bool byUser) { _hidden.push_back(byUser); });
  }

  Button& ButtonNamed(std::string_view name) const { return *_node->Find(name)->GetComponent<Button>(); }
  void Click(std::string_view name) const { ButtonNamed(name).OnPointerClick({}); }
  // The JSON names no CanvasGroup for the root, so the tests read this only after a show has
  // begun.
  float Alpha() const { return _node->GetComponent<CanvasGroup>()->Alpha; }

  // `Opacity` is a percentage: 40 gives the translucent part an alpha of 0.4, while the coloured
  // part takes the colour with its own alpha of 1. `closeAfter` is in seconds, and 0 brings the
  // close button as the fade-in ends.
  static CampaignScreen ScreenClosingAfter(float closeAfter) {
    CampaignScreen screen;
    screen.Type = ScreenType::Image;
    screen.Color = {1, 0, 0, 1};
    screen.Opacity = 40;
    screen.ButtonCloseTimeout = closeAfter;
    return screen;
  }

  Node* _node = nullptr;
  TexturePresenter* _presenter = nullptr;
  std::shared_ptr<PresenterController> _controller;
  std::vector<int> _heard;
  std::vector<bool> _hidden;
  // Declared last, so it is destroyed before the controller and before the lists its listeners
  // write to.
  DisposableSet _listening;
};

TEST_F(PresentersTest, FadesInTintsItsPartsAndShowsTheCloseButtonOnlyAfterTheDelay) {
  _presenter->SetCreative(std::make_shared<Texture>(Bitmap(IVec2{600, 300})));
  const Task<> show = _controller->Show(ScreenClosingAfter(3));
  // No frame has run yet: the state, the node's activity and the tints are all set before `Show`
  // returns its task.
  EXPECT_EQ(_controller->State(), PresenterState::Appearing);
  EXPECT_TRUE(_node->IsActiveSelf());
  EXPECT_EQ(_node->Find("Frame")->GetComponent<Box>()->Tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(_node->Find("Shade")->GetComponent<Box>()->Tint, (Color{1, 0, 0, 0.4f}));
  EXPECT_EQ(_node->Find("Picture")->GetComponent<Image>()->RawTexture, _presenter->Creative());

  // Item clicks are dropped until the fade-in is over.
  Click("Buy");
  EXPECT_TRUE(_heard.empty());
  RunSeconds(0.3f);
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_EQ(_controller->State(), PresenterState::Shown);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_FALSE(_node->Find("Close")->IsActiveSelf());

  // The three seconds count from the end of the fade-in and not from the call: at 0.3 + 2.8 = 3.1
  // seconds the button is still off. At 3.7 it is on and fully opaque.
  RunSeconds(2.8f);
  EXPECT_FALSE(_node->Find("Close")->IsActiveSelf());
  RunSeconds(0.6f);
  EXPECT_TRUE(_node->Find("Close")->IsActiveSelf());
  EXPECT_TRUE(ButtonNamed("Close").Interactable);
  EXPECT_EQ(_node->Find("Close")->GetComponent<Image>()->Tint.A, 1);

  Click("Buy");
  EXPECT_THAT(_heard, ElementsAre(0));
  Click("Close");
  EXPECT_EQ(_controller->State(), PresenterState::Disappearing);
  // Clicks are dropped again as soon as the close begins, so the list keeps the single 0 from
  // before.
  Click("Buy");
  EXPECT_THAT(_heard, ElementsAre(0));
  RunSeconds(0.3f);
  EXPECT_EQ(_controller->State(), PresenterState::Hidden);
  // True because the user clicked Close; a hide or a forced close made in code reports false.
  EXPECT_THAT(_hidden, ElementsAre(true));
  EXPECT_FALSE(_node->IsActiveSelf());
}

TEST_F(PresentersTest, AHideDuringTheFadeInFadesOutFromFullAndNeverRevealsTheCloseButton) {
  _controller->Show(ScreenClosingAfter(1)).Forget();
  RunFrames(3);
  EXPECT_LT(Alpha(), 1);
  // Only a shown creative takes a close; this one is still appearing.
  _controller->ForceClose();
  EXPECT_EQ(_controller->State(), PresenterState::Appearing);

  const Task<> hide = _controller->Hide(false);
  // The fade-out does not go on from the alpha reached so far: the hide jumps to 1 and comes down
  // from there.
  EXPECT_EQ(Alpha(), 1);
  RunSeconds(0.5f);
  EXPECT_TRUE(hide.IsCompleted());
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(_node->IsActiveSelf());
  EXPECT_THAT(_hidden, ElementsAre(false));
  // Two seconds outlast the one-second delay of the show, so a reveal left running from it would
  // have changed the picture's alpha by now.
  RunSeconds(2);
  EXPECT_EQ(_node->Find("Close")->GetComponent<Image>()->Tint.A, 0);
}

TEST_F(PresentersTest, WithoutADelayTheCloseButtonIsUsableAsTheFadeInEnds) {
  _controller->Show(ScreenClosingAfter(0)).Forget();
  RunSeconds(0.3f);
  EXPECT_TRUE(ButtonNamed("Close").Interactable);
  _controller->ForceClose();
  RunSeconds(0.3f);
  EXPECT_THAT(_hidden, ElementsAre(false));

  // Shown again, the presenter carries none of the last showing's listeners.
  _controller->Show(ScreenClosingAfter(0)).Forget();
  RunSeconds(0.3f);
  Click("Buy");
  EXPECT_THAT(_heard, ElementsAre(0));
}

TEST_F(PresentersTest, AShowIsLaidOutBeforeItsFirstFrameAndEndsInItsHookOnlyWhenNothingTookOver) {
  _world.Registry().Add<CountingPresenter>();
  Node& node = Show(R"({"name": "Custom", "active": false, "anchor": "fill", "components": {"CountingPresenter": {}},
    "children": [{"name": "Row", "anchor": "fill", "components": {"RowLayout": {}},
                  "children": [{"name": "A", "size": 100}, {"name": "B", "size": 100}]}]})");
  auto& presenter = *node.GetComponent<CountingPresenter>();
  // Measures between centres, so two neighbours of width 100 without a gap are 50 + 50 = 100 apart
  // once the row is laid out.
  const auto centre = [&](std::string_view name) { return Inspection::BoundsOf(*node.Find(name)).Center().x; };

  const Task<> show = presenter.Show(ScreenClosingAfter(0));
  // No frame has run, and the row already stands side by side.
  EXPECT_FLOAT_EQ(centre("Row/B") - centre("Row/A"), 100);
  EXPECT_EQ(presenter.FadedIn, 0);
  RunSeconds(0.3f);
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_EQ(presenter.FadedIn, 1);

  // A hide during the fade-in takes the hook from it; of two shows, only the later one ends in it.
  presenter.Show(ScreenClosingAfter(0)).Forget();
  // Two frames are too few to finish the fade-in, so the hide below catches it midway.
  RunFrames(2);
  presenter.Hide().Forget();
  RunSeconds(0.5f);
  EXPECT_FALSE(node.IsActiveSelf());
  presenter.Show(ScreenClosingAfter(0)).Forget();
  RunFrames(2);
  presenter.Show(ScreenClosingAfter(0)).Forget();
  RunSeconds(0.5f);
  // Four shows give 2: the first and the last ran to their end, one was cut off by the hide and
  // one was replaced by the show after it.
  EXPECT_EQ(presenter.FadedIn, 2);
}

}  // namespace
}  // namespace Kelvane::Tovrik
