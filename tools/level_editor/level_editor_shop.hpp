#pragma once

#include <vector>

#include "core/modules/module_token.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/prop.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane {
class Button;
class Camera;
class Dropdown;
class Text;
class TextField;
}  // namespace Kelvane

namespace Kelvane::Core {
class LevelProviderService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class CameraSizeDynamic;
class CoreGameViewController;
class GridBrushProvider;
struct LevelInfo;
class LevelCameraFitter;
class LevelFieldFitter;
class PlayerProgress;
class ShaderLightController;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class BrushSelector;
class FileSelector;
class LevelInfoWriter;
class LevelValidator;
class PropCreator;
struct LevelEditorFolder;
struct ModesConfig;
enum class ModeTypes;

/// The editor's main panel: leave, start afresh, try the level out, and the level's size and timer or farmer hits.
/// It also opens the document when the editor starts.
class LevelEditorShop final : public Component, public Core::IBeginable {
 public:
  static void Describe(Type<LevelEditorShop>& type);
  void Construct(Zovavod::LevelEditorToken& token, Zovavod::LevelEditorArgs& args, LevelInfoWriter& writer,
                 PropCreator& props, BrushSelector& brushes, LevelValidator& validator,
                 Zovavod::CoreGameViewController& view, Zovavod::LevelFieldFitter& fieldFitter,
                 Zovavod::LevelCameraFitter& cameraFitter, Zovavod::ShaderLightController& light,
                 Zovavod::PlayerProgress& player, FileSelector& files, LevelEditorFolder& folder, ModesConfig& modes,
                 Zovavod::TimeLimitedEventsProgress& events, Zovavod::SpaceLeagueProgress& spaceLeague,
                 Core::LevelProviderService& levels);

  void Begin() override;

  /// Whether a field of the panel is being typed in, when keys are the field's.
  bool IsEditingText() const;
  /// The document as the field has it, for a file or, `toPlay`, for a test; false when the check fails and its popup
  /// shows.
  bool WriteDocument(bool toPlay = false);
  void Finish(Zovavod::LevelEditorResult result);
  /// The document as last written.
  const std::string& Document() const { return _args->Json; }
  /// Whether the field is a document's: one read whole, or written. A blank level and one that could not be read
  /// have none.
  bool HasDocument() const;
  /// Opens the editor again on another document.
  void EditDocument(std::string json);
  /// Has each of these levels photographed, and then opens the editor again on the level as it stands.
  void TakeScreenshots(std::vector<Zovavod::LevelEditorScreenshotRequest> requests);

  void SetWidth(std::string_view text);
  void SetHeight(std::string_view text);
  void SetLevelCountableValue(std::string_view text);
  void GenerateFence();
  void OffsetAllContent(Zovavod::Direction direction);
  void MirrorContent(Zovavod::Direction direction);
  void RotateContent(Zovavod::Direction direction);
  /// Opens the editor again in that mode, on the level as it stands.
  void SetModeType(ModeTypes mode);
  void ToggleViewState();
  /// Brings the camera nearer, or further, by so much of its size, never nearer than its size component allows.
  void Zoom(float change);
  /// Fits the field and the camera to the level's size, and shows it.
  void UpdateSize();

 private:
  Task<> Open();
  /// The document's props and tiles on the field, or an Error and some of them there.
  Zovavod::LevelInfo PutOnField(const std::string& json);
  void SetValueText();
  void OnPropCreated(const Zovavod::Prop& prop);
  void OnPropRemoved(const Zovavod::Prop& prop);

  Ref<Button> _backButton;
  Ref<Button> _clearButton;
  Ref<Button> _testButton;
  Ref<Button> _generateFenceButton;
  Ref<Button> _shuffleButton;
  Ref<TextField> _width;
  Ref<TextField> _height;
  Ref<Text> _valueTitle;
  Ref<TextField> _valueInput;
  Ref<Dropdown> _tutorDropDown;
  Ref<Dropdown> _levelTypeDropdown;
  Ref<Dropdown> _modes;
  /// The modes that the dropdown offers, in its order.
  std::vector<ModeTypes> _modeOptions;
  Ref<Button> _plus;
  Ref<Button> _minus;
  Ref<Button> _upBtn;
  Ref<Button> _downBtn;
  Ref<Button> _leftBtn;
  Ref<Button> _rightBtn;
  Ref<Button> _horMirrorBtn;
  Ref<Button> _verMirrorBtn;
  Ref<Button> _rotateLeftBtn;
  Ref<Button> _rotateRightBtn;
  Ref<Button> _schemeButton;
  Ref<Camera> _camera;
  Zovavod::CameraSizeDynamic* _cameraSize = nullptr;

  Zovavod::LevelEditorToken* _token = nullptr;
  Zovavod::LevelEditorArgs* _args = nullptr;
  LevelInfoWriter* _writer = nullptr;
  PropCreator* _props = nullptr;
  BrushSelector* _brushes = nullptr;
  LevelValidator* _validator = nullptr;
  Zovavod::CoreGameViewController* _view = nullptr;
  Zovavod::LevelFieldFitter* _fieldFitter = nullptr;
  Zovavod::LevelCameraFitter* _cameraFitter = nullptr;
  Zovavod::ShaderLightController* _light = nullptr;
  Zovavod::PlayerProgress* _player = nullptr;
  FileSelector* _files = nullptr;
  LevelEditorFolder* _folder = nullptr;
  ModesConfig* _modesConfig = nullptr;
  Zovavod::TimeLimitedEventsProgress* _events = nullptr;
  Zovavod::SpaceLeagueProgress* _spaceLeague = nullptr;
  Core::LevelProviderService* _levels = nullptr;
  /// The tutorials that the tutorial field offers, in its order.
  std::vector<Zovavod::TutorName> _tutors;
  /// Whether the document is on the field, so that the field is the document.
  bool _opened = false;
  /// Whether the document in `_args` could not be put on the field, which then stands blank.
  bool _refused = false;
  bool _schematic = false;
  /// The camera's height over the field in the schematic view.
  float _defaultCameraSchematicPositionY = 60;
  Quat _originalRotation{1, 0, 0, 0};
  Vec3 _originalPosition{0};
  /// Which value the value field edits: the farmer's hits, or a time.
  bool _farmerLevel = false;
  bool _wolfLevel = false;
};

}  // namespace Kelvane::Tools
