#pragma once
// Revive kinds sent in CSFuhuoReq, shared with the dev server's scenarios.
namespace REALIVE_TYPE {
inline constexpr int REALIVE_TYPE_BACK_HOME = 1;  // back to the revive point
inline constexpr int REALIVE_TYPE_HERE_GOLD = 2;  // on the spot, paid
inline constexpr int REALIVE_TYPE_SHUIJING = 3;   // on the spot in an activity-revive scene
}  // namespace REALIVE_TYPE
