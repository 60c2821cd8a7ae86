/*
 * Runs one opening of the level editor, from reading the document to ending with a result. Begin
 * connects the controls and starts Open, which waits for the field's view, puts the JSON of the
 * shared arguments on the field and hands its info to the writer. Edits then live in the writer,
 * the props and the brushes, and become JSON again when the level is saved, tested, photographed
 * or opened in another mode. Finish ends the opening, so what the next one needs is put in _args,
 * _folder or _modesConfig first.
 */
#include "tools/level_editor/level_editor_shop.hpp"

#include <algorithm>
#include <cctype>

#include "core/levels/level_packs.hpp"
#include "core/levels/level_provider_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "engine/ui/controls/text_field.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/scene/camera_helpers.hpp"
#include "game/core_game/scene/core_game_view_controller.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/game_constants.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tools/level_editor/brush_selector.hpp"
#include "tools/level_editor/file_selector.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/level_info_writer.hpp"
#include "tools/level_editor/level_validator.hpp"
#include "tools/level_editor/modes_config.hpp"
#include "tools/level_editor/prop_creator.hpp"
#include "tools/level_editor/ui_helper.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// A side from the designer, within what a level may be: at least a cell, for the field is laid out by its width.
/// Nothing for text that is no whole number.
std::optional<int> ParseSide(std::string_view text) {
  const auto value = Strings::Parse<int>(text);
  if (!value) return std::nullopt;
  // A number out of range is corrected, not refused: 0 and -3 both become 1.
  return std::clamp(*value, 1, GameConstants::MaxLevelSize);
}

/// A tutorial as the designer reads it: "Swipe animal" for TUTOR_SWIPE_ANIMAL.
std::string TutorLabel(std::string_view name) {
  if (name.starts_with("TUTOR_")) name.remove_prefix(std::string_view("TUTOR_").size());
  std::string label = Strings::Replace(Strings::ToLower(name), "_", " ");
  // The cast to unsigned char is needed because toupper is undefined for a negative char.
  if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

/// The mode that the saved progress is in, and so the field's look: the current event's, the league's or the farm's.
ModeTypes SavedMode(const TimeLimitedEventsProgress& events, const SpaceLeagueProgress& spaceLeague) {
  const std::string event = events.CurrentEvent.Value();
  // The event comes before the league. An event that matches no mode falls through to the league's
  // flag, and an empty one is not compared at all.
  for (const ModeTypes mode : ValuesOf<ModeTypes>()) {
    if (!event.empty() && IsEventMode(mode) && DescriptionOf(mode) == event) return mode;
  }
  return spaceLeague.IsSpaceModeOn.Value() ? ModeTypes::Space : ModeTypes::Default;
}

}  // namespace

void LevelEditorShop::Describe(Type<LevelEditorShop>& type) {
  type.Bases<Component, IBeginable>();
  type.Field("_backButton", &LevelEditorShop::_backButton);
  type.Field("_clearButton", &LevelEditorShop::_clearButton);
  type.Field("_testButton", &LevelEditorShop::_testButton);
  type.Field("_generateFenceButton", &LevelEditorShop::_generateFenceButton);
  type.Field("_shuffleButton", &LevelEditorShop::_shuffleButton);
  type.Field("_width", &LevelEditorShop::_width);
  type.Field("_height", &LevelEditorShop::_height);
  type.Field("_valueTitle", &LevelEditorShop::_valueTitle);
  type.Field("_valueInput", &LevelEditorShop::_valueInput);
  type.Field("_tutorDropDown", &LevelEditorShop::_tutorDropDown);
  type.Field("_levelTypeDropdown", &LevelEditorShop::_levelTypeDropdown);
  type.Field("_modes", &LevelEditorShop::_modes);
  type.Field("_plus", &LevelEditorShop::_plus);
  type.Field("_minus", &LevelEditorShop::_minus);
  type.Field("_upBtn", &LevelEditorShop::_upBtn);
  type.Field("_downBtn", &LevelEditorShop::_downBtn);
  type.Field("_leftBtn", &LevelEditorShop::_leftBtn);
  type.Field("_rightBtn", &LevelEditorShop::_rightBtn);
  type.Field("_horMirrorBtn", &LevelEditorShop::_horMirrorBtn);
  type.Field("_verMirrorBtn", &LevelEditorShop::_verMirrorBtn);
  type.Field("_rotateLeftBtn", &LevelEditorShop::_rotateLeftBtn);
  type.Field("_rotateRightBtn", &LevelEditorShop::_rotateRightBtn);
  type.Field("_schemeButton", &LevelEditorShop::_schemeButton);
  type.Field("_camera", &LevelEditorShop::_camera);
  type.Field("_defaultCameraSchematicPositionY", &LevelEditorShop::_defaultCameraSchematicPositionY);
}

void LevelEditorShop::Construct(LevelEditorToken& token, LevelEditorArgs& args, LevelInfoWriter& writer,
                                PropCreator& props, BrushSelector& brushes, LevelValidator& validator,
                                CoreGameViewController& view, LevelFieldFitter& fieldFitter,
                                LevelCameraFitter& cameraFitter, ShaderLightController& light, PlayerProgress& player,
                                FileSelector& files, LevelEditorFolder& folder, ModesConfig& modes,
                                TimeLimitedEventsProgress& events, SpaceLeagueProgress& spaceLeague,
                                Core::LevelProviderService& levels) {
  _modesConfig = &modes;
  _events = &events;
  _spaceLeague = &spaceLeague;
  _levels = &levels;
  _files = &files;
  _folder = &folder;
  _token = &token;
  _args = &args;
  _writer = &writer;
  _props = &props;
  _brushes = &brushes;
  _validator = &validator;
  _view = &view;
  _fieldFitter = &fieldFitter;
  _cameraFitter = &cameraFitter;
  _light = &light;
  _player = &player;
}

// Connects the controls and settles the mode, then starts Open without waiting for it, so the
// buttons can be pressed before the level stands on the field. Handlers that write the level
// therefore look at _opened first, or validate it.
void LevelEditorShop::Begin() {
  // The zoom is the size component's, and starts from the size that fits the field.
  _cameraSize = &_camera->GetNode().RequireComponent<CameraSizeDynamic>();
  Own(_cameraFitter->OnCameraSizeChanged().Subscribe([this] { _cameraSize->KeepCameraSize(); }));
  Own(_backButton->OnClick().Subscribe([this] { Finish(LevelEditorResult::Exit); }));
  Own(_clearButton->OnClick().Subscribe([this] { Finish(LevelEditorResult::LevelEditor); }));
  Own(_testButton->OnClick().Subscribe([this] {
    // A level that fails the playable check ends the test here, with the player's progress
    // untouched. Past it, the saved level is cleared and the progress stored before Finish leaves
    // the editor.
    if (!WriteDocument(/*toPlay=*/true)) return;
    _player->ClearSavedLevel();
    _player->Save(/*immediately=*/true);
    Finish(LevelEditorResult::TestLevel);
  }));
  Own(_width->OnEndEdit().Subscribe([this](const std::string& text) { SetWidth(text); }));
  Own(_height->OnEndEdit().Subscribe([this](const std::string& text) { SetHeight(text); }));
  Own(_valueInput->OnEndEdit().Subscribe([this](const std::string& text) { SetLevelCountableValue(text); }));
  Own(_generateFenceButton->OnClick().Subscribe([this] { GenerateFence(); }));
  Own(_shuffleButton->OnClick().Subscribe([this] { _props->ShuffleProps(); }));
  const std::pair<Ref<Button>*, Direction> offsets[]{{&_upBtn, Direction::Up},
                                                     {&_downBtn, Direction::Down},
                                                     {&_leftBtn, Direction::Left},
                                                     {&_rightBtn, Direction::Right}};
  // The handler captures the direction by value, since the table is gone once Begin returns.
  for (const auto& [button, direction] : offsets)
    Own((*button)->OnClick().Subscribe([this, direction] { OffsetAllContent(direction); }));
  // The horizontal mirror passes a sideways direction, which MirrorContent takes as a flip of Y;
  // the vertical one passes Down and flips X.
  Own(_horMirrorBtn->OnClick().Subscribe([this] { MirrorContent(Direction::Left); }));
  Own(_verMirrorBtn->OnClick().Subscribe([this] { MirrorContent(Direction::Down); }));
  Own(_rotateLeftBtn->OnClick().Subscribe([this] { RotateContent(Direction::Left); }));
  Own(_rotateRightBtn->OnClick().Subscribe([this] { RotateContent(Direction::Right); }));
  // Plus takes one from the orthographic size: a smaller size shows less of the field, and so
  // shows it larger.
  Own(_plus->OnClick().Subscribe([this] { Zoom(-1); }));
  Own(_minus->OnClick().Subscribe([this] { Zoom(+1); }));
  Own(_schemeButton->OnClick().Subscribe([this] { ToggleViewState(); }));
  Own(_tutorDropDown->ValueChanged().Subscribe([this](int index) {
    // _tutors is empty until Open fills the list, so a change before then is ignored. The tutorial
    // is found by its index because the list shows labels, not names.
    if (index >= 0 && index < std::ssize(_tutors)) _writer->CurrentInfo().TutorName = _tutors[index];
  }));
  Own(_levelTypeDropdown->ValueChanged().Subscribe([this](int index) {
    // The option's text is parsed back into the type, so this list has to show the enum's own
    // names.
    if (const auto type = ParseEnum<LevelType>(_levelTypeDropdown->Options().at(index)))
      _writer->CurrentInfo().LevelType = *type;
  }));
  Own(_modes->ValueChanged().Subscribe([this](int index) {
    // Until the list is filled at the end of Begin, _modeOptions is empty and this test turns any
    // change away.
    if (index >= 0 && index < std::ssize(_modeOptions)) SetModeType(_modeOptions[index]);
  }));
  // A new run of the app takes up the mode where the last one left the progress, if the game has its levels.
  if (!_folder->Opened) _modesConfig->CurrentModeType = SavedMode(*_events, *_spaceLeague);
  // The list below offers only modes that pass HasTrack, so the current one has to be among them
  // before it is filled.
  if (!HasTrack(_modesConfig->CurrentModeType)) _modesConfig->CurrentModeType = ModeTypes::Default;
  _modeOptions = UiHelper::InitDropDownWithEnum(*_modes, _modesConfig->CurrentModeType, INT32_MAX, nullptr, HasTrack);
  Open().Forget();
}

Task<> LevelEditorShop::Open() {
  // Nothing may be put on the field before its view is initialized.
  co_await WaitUntil([this] { return _view->Initialized(); });
  std::string problem;
  // The first start takes up the folder where the designer left it.
  if (!std::exchange(_folder->Opened, true)) {
    // Opened is already set by now, so a file that fails to load is not tried again at the next
    // opening. On an error _args keeps the text it came with.
    try {
      if (auto document = _files->StartingDocument()) _args->Json = std::move(*document);
    } catch (const Error& error) {
      problem = fmt::format("{}, so the editor starts with a new level and leaves the file as it is", error.what());
    }
  }
  LevelInfo info;
  if (!_args->Json.empty()) {
    try {
      info = PutOnField(_args->Json);
    } catch (const Error& error) {
      // Nothing of a document that is not read whole stands on the field, where a save would keep only that part.
      _props->DeleteAll();
      // The text stays in _args though the field does not show it. SetModeType then passes it on
      // unchanged, so a level refused in one mode can still open in another.
      _refused = true;
      info = {};
      const std::string file = _files->Files().LastFileName();
      problem = fmt::format("{} cannot be opened in the {} mode: {}", file.empty() ? "The level" : file,
                            NameOf(_modesConfig->CurrentModeType), error.what());
    }
  }
  // Has to come before the lines below that read the writer, such as the one for the value field
  // and UpdateSize.
  _writer->SetCurrentInfo(info);
  _light->SetLevelInfo(info);

  _valueInput->SetText(std::to_string(_writer->LevelCountableValue()));
  const LevelTags tags = info.LevelTags();
  // A level tagged with both counts as the farmer's. These flags decide the value's title and
  // whether a typed number means hits or time.
  _farmerLevel = tags.AI;
  _wolfLevel = !tags.AI && tags.Bloodsucker;
  SetValueText();
  _tutors = UiHelper::InitDropDownWithEnum(*_tutorDropDown, info.TutorName, 1000, TutorLabel);
  UiHelper::InitDropDownWithEnum(*_levelTypeDropdown, info.LevelType, INT32_MAX);
  // Subscribed only after the document's props are created, so loading a farmer or a wolf is not
  // taken for the designer placing one, which resets the timer.
  Own(_props->OnCreated().Subscribe([this](const Prop& prop) { OnPropCreated(prop); }));
  Own(_props->OnDeleted().Subscribe([this](const Prop& prop) { OnPropRemoved(prop); }));
  UpdateSize();
  // Until this is set, a change of mode or a request for screenshots leaves _args alone, so a
  // field that is still loading never replaces the document.
  _opened = true;
  // With no document there is no file of the designer's that Save may replace.
  if (!HasDocument()) _files->Files().SetLastFilePath({});
  _files->UpdateLevelInfo();
  // Told last, when the editor is ready behind the message.
  if (!problem.empty()) _files->ShowProblem(std::move(problem)).Forget();
}

// Parsing and the check of the size come before the first prop, so a failure there leaves the
// field untouched. A later error can come with props already placed, which Open then deletes.
LevelInfo LevelEditorShop::PutOnField(const std::string& json) {
  LevelInfo info = FromJson<LevelInfo>(json, JsonMode::Level);
  if (!info.HasValidSize())
    throw InvalidLevelError(fmt::format("its size {} by {} is out of range", info.LevelSize.X, info.LevelSize.Y));
  for (const Prop& prop : info.AllLevelElements) _props->CreateProp(prop);
  for (const auto& [layer, tiles] : info.GridData) _brushes->LoadLayer(layer, tiles);
  return info;
}

bool LevelEditorShop::HasDocument() const { return !_args->Json.empty() && !_refused; }

// A new text field has to be added here, or typing in it will not count as editing text.
bool LevelEditorShop::IsEditingText() const {
  return _width->IsFocused() || _height->IsFocused() || _valueInput->IsFocused();
}

// Validates first and changes _args only on success, so a false result leaves the earlier text in
// place. Success also ends a refusal: from then on the field is the document.
bool LevelEditorShop::WriteDocument(bool toPlay) {
  if (!(toPlay ? _validator->ValidatePlayableLevel() : _validator->ValidateLevel())) return false;
  _args->Json = _writer->GetLevelJson(_props->Props());
  _refused = false;
  return true;
}

// The text is not parsed here. The next opening does that in Open, which also reports what it
// cannot read.
void LevelEditorShop::EditDocument(std::string json) {
  _args->Json = std::move(json);
  Finish(LevelEditorResult::EditLoadedLevel);
}

void LevelEditorShop::TakeScreenshots(std::vector<LevelEditorScreenshotRequest> requests) {
  // The editor comes back to the level as it stands, which stays the open file's.
  if (_opened && HasDocument()) _args->Json = _writer->GetLevelJson(_props->Props());
  _args->ScreenshotRequests = std::move(requests);
  Finish(LevelEditorResult::TakeScreenshots);
}

// The result carries _args, so callers make their changes to it before they call this.
void LevelEditorShop::Finish(LevelEditorResult result) { _token->Finish({.Result = result, .Args = *_args}); }

// UpdateSize runs whether or not the text was a number, and writes back the size in force: "abc"
// gives way to the old width, and "0" to 1. SetHeight works the same way.
void LevelEditorShop::SetWidth(std::string_view text) {
  if (const auto width = ParseSide(text)) _writer->CurrentInfo().LevelSize.X = *width;
  UpdateSize();
}

void LevelEditorShop::SetHeight(std::string_view text) {
  if (const auto height = ParseSide(text)) _writer->CurrentInfo().LevelSize.Y = *height;
  UpdateSize();
}

// To be called after any change of LevelSize, since the text fields, the field and the camera all
// take the size from here.
void LevelEditorShop::UpdateSize() {
  const LevelInfo& info = _writer->CurrentInfo();
  _width->SetText(std::to_string(info.LevelSize.X));
  _height->SetText(std::to_string(info.LevelSize.Y));
  _fieldFitter->Resize(info);
  _cameraFitter->Resize(info);
}

// One text field serves two values, and setting one clears the other: 30 on a farmer's level means
// 30 hits and a timer of 0, on other levels a timer of 30 and no hits. Zero is accepted; a
// negative number or other text brings the current value back.
void LevelEditorShop::SetLevelCountableValue(std::string_view text) {
  const auto value = Strings::Parse<int>(text);
  if (!value || *value < 0) {
    _valueInput->SetText(std::to_string(_writer->LevelCountableValue()));
    return;
  }
  if (_farmerLevel) {
    _writer->CurrentInfo().AiHits = *value;
    _writer->SetTimerValue(0);
  } else {
    _writer->SetTimerValue(*value);
    _writer->CurrentInfo().AiHits = 0;
  }
}

void LevelEditorShop::GenerateFence() {
  const Vector2i size = _writer->CurrentInfo().LevelSize;
  // The offset is taken off both sides: a level 12 cells wide with an offset of 2 gets a fence 8
  // wide.
  _brushes->GenerateFence({size.X - 2 * GameConstants::FenceOffset, size.Y - 2 * GameConstants::FenceOffset});
}

void LevelEditorShop::OffsetAllContent(Direction direction) {
  _brushes->OffsetAllElements(direction);
  _props->OffsetProps(direction);
  // Synced only after both the tiles and the props have moved, so the writer's info does not mix
  // old and new places.
  _writer->SyncChangesToLevelInfo(_props->Props());
}

void LevelEditorShop::MirrorContent(Direction direction) {
  const CellBounds level = _writer->CurrentInfo().Bounds();
  const bool acrossY = !IsVertical(direction);
  // Max is one past the last cell, hence the -1: between 0 and 10, cell 3 goes to 0 + 10 - 1 - 3 =
  // 6, and cell 6 back to 3.
  _brushes->MoveAllTiles([&](Vector2i cell) {
    return acrossY ? Vector2i{cell.X, level.Min.Y + level.Max.Y - 1 - cell.Y}
                   : Vector2i{level.Min.X + level.Max.X - 1 - cell.X, cell.Y};
  });
  _props->MirrorProps(direction);
  _writer->SyncChangesToLevelInfo(_props->Props());
}

void LevelEditorShop::RotateContent(Direction direction) {
  LevelInfo& info = _writer->CurrentInfo();
  // The bounds are taken before and after the sides swap, as the turn maps cells from the old ones
  // into the new: a level of 6 by 10 becomes 10 by 6.
  const CellBounds from = info.Bounds();
  info.LevelSize = {info.LevelSize.Y, info.LevelSize.X};
  const CellBounds to = info.Bounds();
  const bool right = direction == Direction::Right;
  // Each tile turns as a footprint of one cell between the same two bounds that the props are
  // given, so tiles and props keep their places relative to each other.
  _brushes->MoveAllTiles(
      [&](Vector2i cell) { return Grid::TurnCells({cell, cell + Vector2i{1, 1}}, from, to, right).Min; });
  _props->RotatePropsOnField(direction, from, to);
  _writer->SyncChangesToLevelInfo(_props->Props());
  UpdateSize();
}

void LevelEditorShop::Zoom(float change) { _cameraSize->SetOrthographicSize(_cameraSize->OrthographicSize() + change); }

void LevelEditorShop::SetModeType(ModeTypes mode) {
  // The editor opens again in the new mode on the level as it stands, saved or not; its tiles are read while the
  // brushes are still those of the old mode.
  if (_opened && !_refused) _args->Json = _writer->GetLevelJson(_props->Props());
  _modesConfig->CurrentModeType = mode;
  const std::string id = DescriptionOf(mode);
  if (IsEventMode(mode)) {
    // Only started here, not waited for.
    _levels->PrepareLevels(id).Forget();
    // A record of the player's for that event stays as it is: its settings and whether it was bought.
    if (!_events->HasEventProgress(id)) _events->Progressions[id] = {};
    _events->CurrentEvent.Set(id);
  } else {
    _spaceLeague->IsSpaceModeOn.Set(mode == ModeTypes::Space);
    // SavedMode looks at the event before the league's flag, so an event left here would win over
    // the mode just chosen.
    _events->CurrentEvent.Set({});
  }
  _events->Save();
  Finish(LevelEditorResult::EditLoadedLevel);
}

void LevelEditorShop::ToggleViewState() {
  _schematic = !_schematic;
  Node& camera = _camera->GetNode();
  if (_schematic) {
    // Noted only on the way into the schematic view, for the way back.
    _originalRotation = camera.LocalRotation();
    _originalPosition = camera.LocalPosition();
    // Straight down over the point of the ground that the slanted view has in its middle, so the field stays there.
    const Vec3 from = camera.LocalPosition();
    const Vec3 ahead = camera.LocalRotation() * Axis::Forward;
    // The distance along the view to the ground at height 0. From (0, 10, -10), looking down at 45
    // degrees, it is 10 / 0.707 = 14.14, which leads to (0, 0, 0). A camera that looks level or
    // upwards never meets the ground, so it stays over its own spot.
    const float reach = ahead.y < 0 ? -from.y / ahead.y : 0;
    const Vec3 middle = from + ahead * reach;
    camera.SetLocalRotation(FromEuler({90, 0, 0}));
    camera.SetLocalPosition({middle.x, _defaultCameraSchematicPositionY, middle.z});
  } else {
    // Back as it was: the slanted view from above the schematic's middle would miss the field.
    camera.SetLocalRotation(_originalRotation);
    // Any move of the camera made in the schematic view is dropped.
    camera.SetLocalPosition(_originalPosition);
  }
}

void LevelEditorShop::SetValueText() {
  _valueTitle->SetText(_farmerLevel ? "AI HITS AMOUNT" : _wolfLevel ? "WOLF" : "TIMER");
}

// The farmer or wolf placed last decides the kind of level: a wolf put on a farmer's level turns
// it into a wolf level. Other props change nothing here.
void LevelEditorShop::OnPropCreated(const Prop& prop) {
  if (prop.PropType != PropType::AI && prop.PropType != PropType::Bloodsucker) return;
  _farmerLevel = prop.PropType == PropType::AI;
  _wolfLevel = prop.PropType == PropType::Bloodsucker;
  _writer->SetTimerValue(0);
  SetValueText();
}

void LevelEditorShop::OnPropRemoved(const Prop& prop) {
  if (prop.PropType != PropType::AI && prop.PropType != PropType::Bloodsucker) return;
  // The prop being deleted may still be among the views, so it is left out by its address; by
  // value, it could be mistaken for an equal one.
  const bool othersLeft = std::ranges::any_of(_props->PropViews(), [&](const auto& view) {
    return view->PropType() == prop.PropType && &view->Prop() != &prop;
  });
  if (othersLeft) return;
  _farmerLevel = false;
  _wolfLevel = false;
  // With the last of its kind gone, the number typed means time again, so no hits may remain.
  _writer->CurrentInfo().AiHits = 0;
  SetValueText();
}

}  // namespace Kelvane::Tools
