/*
 * Names the states that the profile keeps for sound, consent, tracking, notifications and the
 * stats overlay, and declares for each enum the DescribeEnum overload that lists its values to the
 * describe layer.
 */
#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {

enum class AudioState { Enabled, Muted, TemporaryMuted };
// Tests against Enabled alone, so TemporaryMuted counts as muted, and so would a state added
// later.
constexpr bool IsMuted(AudioState state) { return state != AudioState::Enabled; }

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class GdprState { NotAsked, Applied, Declined };
enum class AttState { NotDetermined, Restricted, Denied, Authorized };
enum class NotificationAccessState { NotAsked, Granted, Declined };
enum class StatsOverlayModuleState { FULL, TEXT, BASIC, BACKGROUND, OFF };

void DescribeEnum(Enum<AudioState>& values);
void DescribeEnum(Enum<ConsentStatus>& values);
void DescribeEnum(Enum<GdprState>& values);
void DescribeEnum(Enum<AttState>& values);
void DescribeEnum(Enum<NotificationAccessState>& values);
void DescribeEnum(Enum<StatsOverlayModuleState>& values);

}  // namespace Kelvane::Core
