#pragma once
// Constants of the login road: states, window orders and the data-cache keys that carry the
// road across a restart of the game layer.
#include <string_view>

inline constexpr int LOGIN_STATE_PLAT_LOGIN = 0;
inline constexpr int LOGIN_STATE_SERVER_LIST = 1;
inline constexpr int LOGIN_STATE_CREATE_ROLE = 2;
inline constexpr int LOGIN_STATE_LOADING = 3;

inline constexpr int Auto_ReStart_Time = 5;
// Servers per group when the channel has no group table.
inline constexpr int LOGIN_SEVER_GROUP = 10;
inline constexpr int LOGIN_FONT_SIZE = 35;
inline constexpr int ROLE_CREATE_FONT_SIZE = 36;

inline constexpr int ZORDER_LOGIN = 100;
inline constexpr int ZORDER_AGENT_LOGIN = 110;
inline constexpr int ZORDER_MAX = 10000;

// Connect attempts: the first and four retries.
inline constexpr int kMaxConnectTimes = 5;
inline constexpr double kFirstConnectTimeout = 5;
inline constexpr double kRetryConnectTimeout = 3;
// Seconds the server has to answer the login request.
inline constexpr double kLoginAnswerTimeout = 15;
// A quick reconnect is refused this long after the last accepted one; its new connect waits a
// moment after its own disconnect.
inline constexpr double kQuickConnectGuard = 3;
inline constexpr double kQuickConnectDelay = 0.1;
inline constexpr double kQuickConnectTimeout = 3;
// The black over the screen after the door effect clears in this time.
inline constexpr double kDoorCoverFadeSeconds = 0.5;
// Drops within one restart-based reconnect before it gives up.
inline constexpr int kMaxReconnectDrops = 5;
// Verify tries in all, transport failures only.
inline constexpr int kMaxVerifyTries = 4;

namespace TAG_LOGIN_OP_ERROR {
inline constexpr int SUCCESS = 0;
inline constexpr int PASSWD_ERROR = 1;
inline constexpr int NOACCOUNT = 2;
inline constexpr int IS_ONLINE = 3;
}  // namespace TAG_LOGIN_OP_ERROR

// The one login refusal the road answers: the server is full for this account.
inline constexpr int kLoginFailUserLimit = 1;

namespace TAG_NAME_SERVER_OP_ERROR {
inline constexpr int SUCCESS = 0;
inline constexpr int INVALID_NAME = 1;
inline constexpr int NAMEINUSE = 4;
}  // namespace TAG_NAME_SERVER_OP_ERROR

// Special server groups of the login window.
inline constexpr int kGroupHasRole = 10000;
inline constexpr int kGroupRecommend = 20000;
inline constexpr int kGroupReview = 30000;

// Data-cache keys; they survive a restart of the game layer.
namespace LoginCacheKey {
inline constexpr std::string_view PRVE_ACCOUNT_NAME = "PRVE_ACCOUNT_NAME";
inline constexpr std::string_view PRVE_ACCOUNT_ID = "PRVE_ACCOUNT_ID";
inline constexpr std::string_view PRVE_PLAT_ACCOUNT_TYPE = "PRVE_PLAT_ACCOUNT_TYPE";
inline constexpr std::string_view PRVE_PLAT_FCM = "PRVE_PLAT_FCM";
inline constexpr std::string_view PRVE_PLAT_LOGIN_TIME = "PRVE_PLAT_LOGIN_TIME";
inline constexpr std::string_view PRVE_PLAT_SESSION_KEY = "PRVE_PLAT_SESSION_KEY";
inline constexpr std::string_view PRVE_PLAT_USER_AGE = "PRVE_PLAT_USER_AGE";
inline constexpr std::string_view PRVE_SRVER_ID = "PRVE_SRVER_ID";
inline constexpr std::string_view PRVE_SRVER_NAME = "PRVE_SRVER_NAME";
inline constexpr std::string_view MERGE_ID = "MERGE_ID";
inline constexpr std::string_view SERVER_OPENTIME = "SERVER_OPENTIME";
inline constexpr std::string_view SET_NOW_ROLE = "SET_NOW_ROLE";
inline constexpr std::string_view CROSS_SERVER_INFO = "CROSS_SERVER_INFO";
inline constexpr std::string_view IS_RECONNECT_ING = "IS_RECONNECT_ING";
inline constexpr std::string_view IS_RESELECTROLE = "IS_RESELECTROLE";
inline constexpr std::string_view IS_QUICKLY_RECONNECT_ING = "IS_QUICKLY_RECONNECT_ING";
inline constexpr std::string_view IS_QUICKLY_RECONNECT_ENTER_GAME = "IS_QUICKLY_RECONNECT_ENTER_GAME";
inline constexpr std::string_view IS_CLICK_LOGIN_ENTER = "IS_CLICK_LOGIN_ENTER";
inline constexpr std::string_view HAS_OPEN_NOTICE = "HAS_OPEN_NOTICE";
inline constexpr std::string_view GAME_UPDATE_NOTE = "GAME_UPDATE_NOTE";
inline constexpr std::string_view IS_CROSS_QUIT = "IS_CROSS_QUIT";
inline constexpr std::string_view LAST_SELECT_ROLE = "LAST_SELECT_ROLE";
}  // namespace LoginCacheKey
