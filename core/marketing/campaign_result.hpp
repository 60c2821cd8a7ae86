/*
 * Lists the outcomes of a campaign and declares how they are named.
 */
#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {

enum class CampaignResult { None, Showed, Applied, Canceled, Aborted, Declined, NoInternet, Failed, Delayed };
void DescribeEnum(Enum<CampaignResult>& values);

}  // namespace Kelvane::Core
