#pragma once
// Reward fetch states shared by the operated and the back-stage activities.
namespace DAILY_CHARGE_FETCH_ST {
inline constexpr int CNNOT = 0;  // threshold not met yet
inline constexpr int CAN = 1;
inline constexpr int FETCHED = 2;
}  // namespace DAILY_CHARGE_FETCH_ST

namespace STANDARD_SPROTS_FETCH_STATE {
inline constexpr int NOT_COMPLETE = 0;
inline constexpr int CAN_FETCH = 1;
inline constexpr int HAVE_FETCHED = 2;
inline constexpr int NO_CNT = 3;  // no places left
}  // namespace STANDARD_SPROTS_FETCH_STATE

namespace PRAY_MONEY_TREE_FETCH_STATE {
inline constexpr int CNNOT = 0;
inline constexpr int CAN = 1;
inline constexpr int FETCHED = 2;
}  // namespace PRAY_MONEY_TREE_FETCH_STATE

// A login-reward day (the sign-in and continuous-login strips, the login send gift's day tiles).
namespace SEVEN_DAYS_LOGIN_FETCH_STATE {
inline constexpr int CANNOT = 0;
inline constexpr int CAN = 1;
inline constexpr int FETCHED = 2;
}  // namespace SEVEN_DAYS_LOGIN_FETCH_STATE
// A fully fetched login send gift day is marked with the ladder code and read as a login day.
static_assert(SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED == DAILY_CHARGE_FETCH_ST::FETCHED);
