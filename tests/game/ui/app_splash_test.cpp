/*
 * Follows the splash through the two questions of a first start, the GDPR popup and then the
 * consent form, by reading its text and the sounds that play. The text appears once the first is
 * accepted, while the ambient sound waits for the answer to the second.
 */
#include "core/audio/audio_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/panels/panel_loader.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::Not;

class AppSplashTest : public GameTest {
 protected:
  std::vector<std::string> Sounds() { return Resolve<Core::AudioService>().PlayingSounds(Core::AudioType::Sound); }
  /// Empty while it is not shown.
  static std::string LoadingText() {
    const Node* node = Inspection::FindVisible("AppSplash/LoadingText");
    return node ? node->RequireComponent<Text>().GetText() : "";
  }
};

TEST_F(AppSplashTest, StaysQuietUntilTheQuestionsOfTheStartAreAnsweredAndTipsOnceConsentIsGiven) {
  Drive("consent ask\nuntil GdprPopup\nwait 2");
  EXPECT_EQ(LoadingText(), "");

  Resolve<Core::IPanelOf<Core::GdprPanelBase>>(Core::Ids::GdprId).GetPanel()->Accept();
  Drive("until ConsentForm/Decline");
  const std::string loading = LoadingText();
  EXPECT_NE(loading, "");
  // After 2.2 seconds the first text must have given way to another, which is the tip.
  Drive("wait 2.2");
  const std::string tip = LoadingText();
  EXPECT_NE(tip, "");
  EXPECT_NE(tip, loading);
  // The consent form is still open here, so the ambience must not have begun.
  EXPECT_THAT(Sounds(), Not(Contains("AmbientSoundCategory.Ambient")));

  Drive("tap ConsentForm/Decline\nwait 0.5");
  EXPECT_THAT(Sounds(), Contains("AmbientSoundCategory.Ambient"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
