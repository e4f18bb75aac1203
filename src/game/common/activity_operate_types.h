#pragma once
// The handle types of the activity frameworks' server messages; the operated and the back-stage
// message number them alike, and each framework names the set by its own name.
namespace ACT_OPERATE_TYPE {
inline constexpr int ALL_OPEN_ACTS = 1;
inline constexpr int ACT_CONFIG = 2;
inline constexpr int ACT_DATA = 3;
inline constexpr int ACT_HANDLE = 4;
inline constexpr int ADD_ACT = 5;
inline constexpr int DEL_ACT = 6;
inline constexpr int UPDATE_CONFIG = 7;
inline constexpr int INVATE_DATA_SEND = 8;
}  // namespace ACT_OPERATE_TYPE
