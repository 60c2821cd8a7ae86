#pragma once

#include <string>
#include <vector>

#include "core/panels/popup.hpp"
#include "core/profile/common_states.hpp"
#include "engine/base/math.hpp"
#include "libs/utilities/widgets/rich_text_builder.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class ILocalizer;
class NativeService;
class SocialService;

/// The privacy consent popup: it answers Applied when the player accepts, and Declined when it closes otherwise.
/// Its close button does nothing.
class GdprPanelBase : public PopupOf<GdprState> {
 public:
  static constexpr std::string_view TermsLinkId = "terms";
  static constexpr std::string_view PrivacyLinkId = "privacy";

  static void Describe(Type<GdprPanelBase>& type);
  void Construct(SocialService& socialService, AnalyticsService& analytics, ILocalizer& localizer);

  void HideByCloseButton() override {}
  GdprState GetDefaultResult() const override { return GdprState::Declined; }
  /// "terms" opens the terms of use, any other id the privacy policy.
  void OpenLink(const std::string& linkId);
  virtual void Accept() { HideWithResult(GdprState::Applied); }

 protected:
  void Initialize() override;
  virtual void Setup() = 0;
  virtual void OpenTermOfUse() = 0;
  virtual void OpenPrivacyPolicy() = 0;

  std::string _titleKey = "consent.dialog.title";
  std::string _descriptionKey = "consent.dialog.description";
  std::string _termsKey = "terms.of.use";
  std::string _policyKey = "privacy.policy";
  std::string _moreKey = "more.button";
  std::string _playKey = "play.button";
  SocialService* Social = nullptr;
  AnalyticsService* Analytics = nullptr;
  ILocalizer* Localizer = nullptr;
};

/// The framework's own consent popup: a title, a description whose terms and policy texts are styled links, and a
/// play button that accepts.
class GdprPanel : public GdprPanelBase {
 public:
  static void Describe(Type<GdprPanel>& type);

 protected:
  void Setup() override;
  void OpenTermOfUse() override { OpenWithInputLocked(GdprPanelBase::TermsLinkId).Forget(); }
  void OpenPrivacyPolicy() override { OpenWithInputLocked(GdprPanelBase::PrivacyLinkId).Forget(); }

 private:
  /// Holds every press for a frame, then opens the page.
  Task<> OpenWithInputLocked(std::string_view linkId);
  std::string Link(const std::string& key, std::string_view linkId) const;

  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Text> _play;
  Ref<Button> _playButton;
  std::string _linksMaterial;
  bool _linksClicks = true;
  std::vector<Utilities::RichTextProps> _linksStyle;
  Utilities::RichTextCase _linksCase = Utilities::RichTextCase::Normal;
  Color _linksColor{0, 0, 0, 1};
};

/// The consent dialog of the native plugin. Where there is none to show, the popup closes with its default answer.
class NativeGdprPanel : public GdprPanelBase {
 public:
  static void Describe(Type<NativeGdprPanel>& type);
  void Construct(NativeService& nativeService) { _native = &nativeService; }

 protected:
  void Setup() override;
  void OpenTermOfUse() override;
  void OpenPrivacyPolicy() override;

 private:
  Task<> CloseUnanswered();

  NativeService* _native = nullptr;
};

}  // namespace Kelvane::Core
