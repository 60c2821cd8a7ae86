/*
 * Fills the privacy consent popup and turns its links and play button into an answer. The base
 * class holds the text keys and services and lets its subclass set itself up; one subclass writes
 * into its own labels, the other hands the same texts to a native dialog. Link presses from both
 * go through OpenLink, and acceptance goes through Accept, which closes the popup with Applied.
 */
#include "core/consent/gdpr_panel.hpp"

#include "core/device/native_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/social/social_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/host.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "libs/utilities/widgets/hyperlink_opener.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {

void GdprPanelBase::Describe(Type<GdprPanelBase>& type) {
  using Self = GdprPanelBase;
  // Only the text keys are described; the three services come through Construct.
  type.Bases<PopupBase>();
  type.Field("_titleKey", &Self::_titleKey);
  type.Field("_descriptionKey", &Self::_descriptionKey);
  type.Field("_termsKey", &Self::_termsKey);
  type.Field("_policyKey", &Self::_policyKey);
  type.Field("_moreKey", &Self::_moreKey);
  type.Field("_playKey", &Self::_playKey);
}

void GdprPanelBase::Construct(SocialService& socialService, AnalyticsService& analytics, ILocalizer& localizer) {
  Social = &socialService;
  Analytics = &analytics;
  Localizer = &localizer;
}

void GdprPanelBase::Initialize() {
  PopupOf::Initialize();
  // Setup uses the localizer without a test of its own, so it is left out when Construct has not
  // run.
  if (Localizer) Setup();
}

void GdprPanelBase::OpenLink(const std::string& linkId) {
  if (linkId == TermsLinkId) {
    OpenTermOfUse();
  } else {
    OpenPrivacyPolicy();
  }
}

void GdprPanel::Describe(Type<GdprPanel>& type) {
  using Self = GdprPanel;
  type.Bases<GdprPanelBase>();
  type.Field("_title", &Self::_title);
  type.Field("_description", &Self::_description);
  type.Field("_play", &Self::_play);
  type.Field("_playButton", &Self::_playButton);
  type.Field("_linksMaterial", &Self::_linksMaterial);
  type.Field("_linksClicks", &Self::_linksClicks);
  type.Field("_linksStyle", &Self::_linksStyle);
  type.Field("_linksCase", &Self::_linksCase);
  type.Field("_linksColor", &Self::_linksColor);
}

std::string GdprPanel::Link(const std::string& key, std::string_view linkId) const {
  Utilities::RichTextProps style = Utilities::RichTextProps::None;
  // Folds the list into one set of flags; an empty list leaves None.
  for (const Utilities::RichTextProps flag : _linksStyle) style = style | flag;
  return Utilities::RichTextBuilder::Build(Localizer->Translate(key), style, _linksCase, _linksColor,
                                           _linksClicks ? std::string(linkId) : std::string(), _linksMaterial);
}

void GdprPanel::Setup() {
  // The links are built first because the description takes them as arguments, the terms before
  // the policy.
  const std::string terms = Link(_termsKey, TermsLinkId);
  const std::string policy = Link(_policyKey, PrivacyLinkId);
  const std::string description = Localizer->Translate(_descriptionKey, terms, policy);
  if (_title) _title->SetText(Localizer->Translate(_titleKey));
  if (_description) {
    _description->SetText(description);
    if (_linksClicks) {
      auto& opener = _description->GetNode().GetOrAddComponent<Utilities::HyperlinkOpener>();
      opener.AlwaysOpenURL = false;
      KeepWhileShown(opener.OnLinkClicked().Subscribe([this](const std::string& link) { OpenLink(link); }));
    }
  }
  if (_play) _play->SetText(Localizer->Translate(_playKey));
  if (_playButton) KeepWhileShown(_playButton->OnClick().Subscribe([this] { Accept(); }));
}

// The id is a view that is read again after the wait, so it must outlive the coroutine; both
// callers pass static constants.
Task<> GdprPanel::OpenWithInputLocked(std::string_view linkId) {
  // The lock lasts as long as this local, that is until the page call has returned. An unnamed
  // temporary would release it before the frame wait.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  co_await NextFrame();
  if (linkId == TermsLinkId) {
    Social->OpenTermsOfUse();
  } else {
    Social->OpenPrivacyPolicy();
  }
}

void NativeGdprPanel::Describe(Type<NativeGdprPanel>& type) { type.Bases<GdprPanelBase>(); }

void NativeGdprPanel::Setup() {
  const bool android = Host::Current().Platform() == RuntimePlatform::Android;
  std::string terms = Strings::ToLower(Localizer->Translate(_termsKey));
  std::string policy = Strings::ToLower(Localizer->Translate(_policyKey));
  // Only on Android do the links travel inside the message, as anchors whose target is the id that
  // OpenLink compares; elsewhere the message gets the plain lower-case texts.
  if (android) {
    terms = fmt::format("<a href=\"{}\">{}</a>", TermsLinkId, terms);
    policy = fmt::format("<a href=\"{}\">{}</a>", PrivacyLinkId, policy);
  }
  // Both callbacks hold a Ref and test it, because the native dialog may answer after the panel is
  // gone.
  const bool shown = _native->Wrapper().ShowGdpr({.Title = Localizer->Translate(_titleKey),
                                                  .Message = Localizer->Translate(_descriptionKey, terms, policy),
                                                  .PlayButtonLabel = Localizer->Translate(_playKey),
                                                  .MoreButtonLabel = Localizer->Translate(_moreKey),
                                                  .OnPlay =
                                                      [self = Ref<NativeGdprPanel>(*this)] {
                                                        if (self) self->Accept();
                                                      },
                                                  .OnLink =
                                                      [self = Ref<NativeGdprPanel>(*this)](const std::string& link) {
                                                        if (self) self->OpenLink(link);
                                                      }});
  // Nobody could ever answer a dialog that is not there.
  if (!shown) CloseUnanswered().Forget();
}

Task<> NativeGdprPanel::CloseUnanswered() {
  // Setup runs inside Initialize, so the hiding waits until the panel has reached Show. The answer
  // is then Declined, which Gdpr stores and which leaves the question open for the next start.
  co_await WaitForState(PanelState::Show);
  HideWithResult(GetDefaultResult());
}

void NativeGdprPanel::OpenTermOfUse() { Social->OpenTermsOfUse(); }

void NativeGdprPanel::OpenPrivacyPolicy() { Social->OpenPrivacyPolicy(); }

}  // namespace Kelvane::Core
