#pragma once

#include "core/common/binding_ids.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Tools {

/// A player who accepts the privacy consent and the ad platform's consent form as soon as either is on the screen, as
/// every start of the driver has one unless it is told to leave them to the script.
class ConsentAnswerer final : public Object, public IInitializable {
 public:
  ConsentAnswerer(Named<Core::IPanelOf<Core::GdprPanelBase>, Core::Ids::GdprId> consent,
                  Named<Core::IPanelOf<Core::ConsentFormPopup>, Core::Ids::ConsentFormId> form)
      : _consent(consent), _form(form) {}

  void Initialize() override;

 private:
  Task<> AcceptConsent();
  Task<> AcceptForm();

  Core::IPanelOf<Core::GdprPanelBase>& _consent;
  Core::IPanelOf<Core::ConsentFormPopup>& _form;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Tools
