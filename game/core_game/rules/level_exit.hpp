#pragma once

#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

class TipsTagProvider;

/// Ends the core-game module, with a tip for the loading screen that follows.
class LevelExit {
 public:
  LevelExit(ZovavodToken& token, TokenArgs& args, TipsTagProvider& tips);

  /// The level is a document from the editor.
  bool IsPreview() const { return _args.Level < 0; }
  /// The level is shown only to be photographed.
  bool IsPicture() const { return !_args.ScreenshotPath.empty(); }
  /// Brings the module's arguments up to date after a win. A preview stays one.
  void RecordWin(int passedLevels) {
    if (!IsPreview()) _args.Level = passedLevels;
  }
  void Finish(ZovavodResult result) const;

 private:
  ZovavodToken& _token;
  TokenArgs& _args;
  TipsTagProvider& _tips;
};

}  // namespace Kelvane::Zovavod
