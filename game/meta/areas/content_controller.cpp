/*
 * Runs the list, the scroll buttons and the preview switching that the tabs share. Initialize ties
 * the controller to its page and has to come before ShowPreview, which uses the page unchecked.
 * Show fills Data, from which the list takes its cell count. A per-frame sample of the list's
 * position decides which scroll buttons show, and _isScrollerTweening silences both that handler
 * and the buttons while a button scroll runs.
 */
#include "game/meta/areas/content_controller.hpp"

#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "game/meta/main_screen/main_screen.hpp"

namespace Kelvane::Zovavod {

void ContentController::Describe(Type<ContentController>& type) {
  type.Bases<Component>();
  type.Field("_content", &ContentController::_content);
  type.Field("_scroller", &ContentController::_scroller);
  type.Field("_pageContent", &ContentController::_pageContent);
  type.Field("_previewContent", &ContentController::_previewContent);
  type.Field("_hiddenByPreview", &ContentController::_hiddenByPreview);
  type.Field("_closePreviewButton", &ContentController::_closePreviewButton);
  type.Field("_topScrollButton", &ContentController::_topScrollButton);
  type.Field("_bottomScrollButton", &ContentController::_bottomScrollButton);
  type.Field("_scrollButtonsShowDuration", &ContentController::_scrollButtonsShowDuration);
  type.Field("_scrollByButtonsDuration", &ContentController::_scrollByButtonsDuration);
}

// Construct must have run before this, since its container is what the list receives as injector.
// The close button's subscription belongs to the page's set, while the scroll buttons'
// subscriptions belong to this controller and end in DeInitialize.
void ContentController::Initialize(IAreasPage& page) {
  AreasPage = &page;
  if (_scroller) {
    _scroller->SetInjector(_container);
    _scroller->SetSource(this);
  }
  if (_closePreviewButton)
    page.Disposables() += _closePreviewButton->OnClick().Subscribe([this] { OnClosePreviewClick(); });
  if (_topScrollButton) _buttonDisposables += _topScrollButton->Click().Subscribe([this] { OnTopScrollClick(); });
  if (_bottomScrollButton)
    _buttonDisposables += _bottomScrollButton->Click().Subscribe([this] { OnBottomScrollClick(); });
}

void ContentController::DeInitialize() {
  DeInitializeScrollButtons();
  _buttonDisposables.Clear();
  if (_closePreviewButton) _closePreviewButton->GetNode().SetActive(false);
  NavigateDisposable.Dispose();
  // The list lets go of its source before Data is emptied.
  if (_scroller) _scroller->SetSource(nullptr);
  Data.clear();
}

Task<> ContentController::Show(OpeningTabSource) {
  if (_content) _content->SetActive(true);
  ChangeState(PageState::Content);
  // Data is filled before the reload because CellCount reads its size. The scroll buttons are not
  // started here, although Hide stops them.
  Data = CreateData(LocationsSource(), LocationsPopupSource());
  if (_scroller) _scroller->ReloadData(0);
  co_return;
}

// Keeps Data and the click subscriptions, which DeInitialize releases.
void ContentController::Hide() {
  DeInitializeScrollButtons();
  if (_content) _content->SetActive(false);
}

void ContentController::ChangeState(PageState state) {
  _state = state;
  if (_pageContent) _pageContent->SetActive(state == PageState::Content);
  if (_previewContent) _previewContent->SetActive(state == PageState::Preview);
  for (const Ref<Node>& node : _hiddenByPreview) {
    if (node) node->SetActive(state != PageState::Preview);
  }
}

// The state does not change here. Until ChangeState sets Preview, OnClosePreviewClick returns
// early, so a back press during loading does nothing.
void ContentController::ShowPreview(std::string locationId, int locationNumber) {
  CutsceneCts = CancellationSource();
  HasCutscene = true;
  LoadLocationPreview(std::move(locationId), locationNumber, CutsceneCts.Token()).Forget();
  NavigateDisposable = AreasPage->NavigationStack().Subscribe([this] { OnClosePreviewClick(); });
}

// Reached from both the close button and back navigation, hence the state check.
void ContentController::OnClosePreviewClick() {
  if (!AreasPage || !AreasPage->IsInteractable() || _state != PageState::Preview) return;
  NavigateDisposable.Dispose();
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  UnloadLocationPreview().Forget();
  MetaAudioServiceWrapper::ResumeMusic();
  AreasPage->MainScreen().SetInteractable(true);
}

void ContentController::InitializeScrollButtons() {
  if (_topScrollButton) _topScrollButton->Initialize();
  if (_bottomScrollButton) _bottomScrollButton->Initialize();
  _lastNormalized = _scroller ? _scroller->ScrollRectNormalizedPosition() : -1;
  // Sampled once a frame; the position at the start is not a change.
  _scrollDisposable = FrameStreams::EveryFrame().Subscribe([this] {
    if (!_scroller) return;
    const float position = _scroller->ScrollRectNormalizedPosition();
    // An exact comparison suffices, as both values are samples of the same property. Movement
    // during a tween is recorded too, so the handler is not called for it afterwards.
    if (position == _lastNormalized) return;
    _lastNormalized = position;
    OnScrollerScrollingChanged(position);
  });
}

void ContentController::DeInitializeScrollButtons() {
  _scrollDisposable.Dispose();
  if (_topScrollButton) _topScrollButton->DeInitialize();
  if (_bottomScrollButton) _bottomScrollButton->DeInitialize();
}

// Position 1 is the start of the list and 0 its end: 0.998 hides the top button and shows the
// bottom one, 0.5 shows both.
void ContentController::OnScrollerScrollingChanged(float position) {
  if (_isScrollerTweening || !_topScrollButton || !_bottomScrollButton) return;
  if (position >= 0.995f) {
    _topScrollButton->Hide();
    _bottomScrollButton->Show(_scrollButtonsShowDuration, false);
  } else if (position <= 0.005f) {
    _bottomScrollButton->Hide();
    _topScrollButton->Show(_scrollButtonsShowDuration, false);
  } else {
    _bottomScrollButton->Show(_scrollButtonsShowDuration, false);
    _topScrollButton->Show(_scrollButtonsShowDuration, false);
  }
}

void ContentController::OnTopScrollClick() {
  if (!_isScrollerTweening) ScrollByButton(0, true).Forget();
}

void ContentController::OnBottomScrollClick() {
  // An empty list gives index -1, which JumpToIndex rejects.
  if (!_isScrollerTweening) ScrollByButton(CellCount() - 1, false).Forget();
}

Task<> ContentController::ScrollByButton(int index, bool top) {
  AreasPageScrollButton* pressed = top ? _topScrollButton.Get() : _bottomScrollButton.Get();
  AreasPageScrollButton* other = top ? _bottomScrollButton.Get() : _topScrollButton.Get();
  if (pressed) pressed->Hide();
  co_await ScrollToIndexByButton(index, Ease::InCubic);
  // The handler ignored the tween's movement, so the opposite button has to be shown here.
  if (other) other->Show(_scrollButtonsShowDuration, true);
}

Task<> ContentController::ScrollToIndexByButton(int index, Ease ease) {
  // Stays set through JumpToIndex's final frame wait, and is cleared too when the index is
  // rejected.
  _isScrollerTweening = true;
  co_await JumpToIndex(index, _scrollByButtonsDuration, ease);
  _isScrollerTweening = false;
}

Task<> ContentController::JumpToIndex(int index, float seconds, Ease ease) {
  if (!_scroller || index < 0 || index >= CellCount()) co_return;
  const ListMovement movement = _scroller->Movement;
  _scroller->Movement = ListMovement::Clamped;
  // Leftover fling speed would otherwise act against the jump.
  _scroller->SetVelocity(0);
  co_await _scroller->JumpToIndex(index, 0.5f, 0.5f, seconds, ease);
  co_await Yield(FramePhase::LateUpdate);
  // The list may have gone during the waits, so it is checked again before its own movement mode
  // returns.
  if (_scroller) _scroller->Movement = movement;
}

}  // namespace Kelvane::Zovavod
