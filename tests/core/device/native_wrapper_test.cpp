#include "core/device/native_wrapper.hpp"

#include <thread>

#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

/// Holds the consent plugin's class, which keeps the callback that it is shown with.
class PluginBridge final : public IJavaBridge {
 public:
  PluginBridge() {
    _player->Set("currentActivity", JavaObject(std::make_shared<JavaProxy>("android.app.Activity")));
    _plugin->Define("showPopup", [this](const JavaArguments& arguments) {
      for (size_t index = 1; index < 4; ++index) Shown.push_back(arguments.at(index).As<std::string>());
      Callback = arguments.at(4).As<JavaObject>();
      return JavaValue();
    });
    _plugin->On("hidePopup", [this](const JavaArguments&) { Calls.push_back("hidePopup"); });
  }

  JavaObject Class(std::string_view name) override {
    return name == PlayerClass ? JavaObject(_player) : JavaObject(_plugin);
  }
  JavaObject New(std::string_view className) override { return std::make_shared<JavaProxy>(std::string(className)); }

  std::vector<std::string> Shown;
  std::vector<std::string> Calls;
  JavaObject Callback;

 private:
  std::shared_ptr<JavaProxy> _player = std::make_shared<JavaProxy>(std::string(PlayerClass));
  std::shared_ptr<JavaProxy> _plugin = std::make_shared<JavaProxy>("com.brivalo.plugin.gdpr.GdprPlugin");
};

using NativeWrapperTest = HostTest;

TEST_F(NativeWrapperTest, ConsentAnswersFromThePluginsThreadArriveOnTheMainThread) {
  PluginBridge java;
  AndroidNativeWrapper wrapper(java);
  std::vector<std::string> heard;
  const auto note = [&](std::string what) { heard.push_back(what + (FrameLoop::IsMainThread() ? "" : " elsewhere")); };
  wrapper.ShowGdpr({.Title = "Title",
                    .Message = "Message",
                    .PlayButtonLabel = "Play",
                    .MoreButtonLabel = "More",
                    .OnPlay = [&] { note("play"); },
                    .OnLink = [&](const std::string& link) { note(link); }});
  EXPECT_THAT(java.Shown, ElementsAre("Title", "Message", "Play"));

  std::jthread([&] {
    java.Callback->Call("OnLinkClicked", {"terms"});
    java.Callback->Call("OnAcceptClicked");
  }).join();
  EXPECT_THAT(heard, testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("terms", "play"));
  EXPECT_THAT(java.Calls, ElementsAre("hidePopup"));
}

/// A phone without the consent plugin: only the player's class is there.
class BridgeWithoutPlugin final : public IJavaBridge {
 public:
  JavaObject Class(std::string_view name) override {
    if (name != PlayerClass) throw JavaError("No Java class " + std::string(name));
    return _player;
  }
  JavaObject New(std::string_view className) override { return std::make_shared<JavaProxy>(std::string(className)); }

 private:
  std::shared_ptr<JavaProxy> _player = [] {
    auto player = std::make_shared<JavaProxy>(std::string(PlayerClass));
    player->Set("currentActivity", JavaObject(std::make_shared<JavaProxy>("android.app.Activity")));
    return player;
  }();
};

TEST_F(NativeWrapperTest, TheConsentDialogSaysWhetherItCouldShow) {
  PluginBridge withPlugin;
  BridgeWithoutPlugin withoutPlugin;
  EXPECT_TRUE(AndroidNativeWrapper(withPlugin).ShowGdpr({}));
  EXPECT_FALSE(AndroidNativeWrapper(withoutPlugin).ShowGdpr({}));
  EXPECT_FALSE(MoqNativeWrapper().ShowGdpr({}));
}

}  // namespace
}  // namespace Kelvane::Core
