#pragma once

#include "core/modules/module_token.hpp"
#include "engine/async/object.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

/// A level opened only to be photographed, for the level editor's pictures of its folder: once the level is shown,
/// its picture is saved and the level ends. The picture has neither the test's end button nor the version label.
class LevelScreenshooter final : public Object, public Core::IBeginable {
 public:
  LevelScreenshooter(ZovavodToken& token, TokenArgs& args) : _token(token), _args(args) {}
  static void Describe(Type<LevelScreenshooter>& type);

  void Begin() override;

 private:
  Task<> Capture();

  ZovavodToken& _token;
  TokenArgs& _args;
};

}  // namespace Kelvane::Zovavod
