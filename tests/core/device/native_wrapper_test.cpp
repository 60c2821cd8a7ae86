/*
 * Runs the consent dialog of the Android wrapper against a fake Java side. The fake plugin records
 * what showPopup is given and keeps the callback, through which a test plays the player's answers.
 */
#include "core/device/native_wrapper.hpp"

#include <thread>

#include "tests/support/fake_java.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

/// A phone with the consent plugin, which keeps the callback that it is shown with.
struct PluginPhone {
  PluginPhone() {
    // Argument 0 is passed over: 1 to 3 are the texts and 4 is the callback.
    Plugin->Answers["showPopup"] = [this](const JavaArguments& arguments) {
      for (size_t index = 1; index < 4; ++index) Shown.push_back(arguments.at(index).As<std::string>());
      Callback = arguments.at(4).As<JavaObject>();
      return JavaValue();
    };
    Java.Classes.emplace("com.brivalo.plugin.gdpr.GdprPlugin", Plugin);
  }
  // The calls keep the callback, which holds the plugin.
  ~PluginPhone() { Plugin->Calls.clear(); }

  FakeJava Java;
  std::shared_ptr<FakeJavaObject> Plugin = std::make_shared<FakeJavaObject>();
  std::vector<std::string> Shown;
  JavaObject Callback;
};

using NativeWrapperTest = HostTest;

TEST_F(NativeWrapperTest, ConsentAnswersFromThePluginsThreadArriveOnTheMainThread) {
  PluginPhone phone;
  AndroidNativeWrapper wrapper(phone.Java);
  std::vector<std::string> heard;
  // The suffix makes an answer that arrives off the main thread fail the comparison of `heard`
  // below.
  const auto note = [&](std::string what) { heard.push_back(what + (FrameLoop::IsMainThread() ? "" : " elsewhere")); };
  wrapper.ShowGdpr({.Title = "Title",
                    .Message = "Message",
                    .PlayButtonLabel = "Play",
                    .MoreButtonLabel = "More",
                    .OnPlay = [&] { note("play"); },
                    .OnLink = [&](const std::string& link) { note(link); }});
  EXPECT_THAT(phone.Shown, ElementsAre("Title", "Message", "Play"));

  // Joining at once means both answers have been given before `heard` is read. It must still be
  // empty then, as they wait for the next frames.
  std::jthread([&] {
    phone.Callback->Call("OnLinkClicked", {"terms"});
    phone.Callback->Call("OnAcceptClicked");
  }).join();
  EXPECT_THAT(heard, testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("terms", "play"));
  EXPECT_THAT(phone.Plugin->Methods(), ElementsAre("showPopup", "hidePopup"));
}

TEST_F(NativeWrapperTest, TheConsentDialogSaysWhetherItCouldShow) {
  PluginPhone withPlugin;
  // A phone without the plugin has only the player's class.
  FakeJava withoutPlugin;
  // The empty request leaves both handlers unset, so only the return value is tested.
  EXPECT_TRUE(AndroidNativeWrapper(withPlugin.Java).ShowGdpr({}));
  EXPECT_FALSE(AndroidNativeWrapper(withoutPlugin).ShowGdpr({}));
  EXPECT_FALSE(MoqNativeWrapper().ShowGdpr({}));
}

}  // namespace
}  // namespace Kelvane::Core
