#pragma once

#include <string>

#include "engine/describe/value_type.hpp"

namespace Kelvane {

/// The most of one kind that a payout may grant at once; more is refused, so that no sum of payouts overflows a count.
inline constexpr int MostPayoutCount = 1'000'000;

/// Whether a payout's "count", read as a payout reads it, is sound: a whole number from 0 to `MostPayoutCount`. A text
/// counts as the number it spells, and what is no number at all as none.
bool IsPayoutCount(const Json& count);
/// Of a payout's list of items, each of which may hold "items" of its own: the place of the first count that is not
/// sound, "1/items/0/count", or empty when all are.
std::string UnsoundPayoutCount(const Json& items);

}  // namespace Kelvane
