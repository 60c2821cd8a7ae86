#pragma once

namespace Kelvane::Allocator {

/// Gives every large block a mapping of its own, so that memory freed after a load goes back to the system. Otherwise
/// the C library raises its threshold for that after each large block freed, and the decoded pictures and documents of
/// a loading are carved out of the main heap, whose free middle it cannot return: each change of screen or farm area
/// would leave some tens of megabytes behind.
void KeepLargeBlocksApart();

}  // namespace Kelvane::Allocator
