/*
 * Writes login progress to the log as single lines, each a fixed step name followed by the
 * caller's values. Step and Step2 differ in their prefix, and HasStep2 tells a caller whether the
 * second kind is wanted.
 */
#pragma once
// The login-funnel probe: each step of the road as one log line. Never pass it a secret.
#include <string_view>

#include "engine/log.h"
#include "runtime/script_globals.h"

namespace MainProber {
inline constexpr std::string_view STEP_AGENT_LOGIN_BEG = "STEP_AGENT_LOGIN_BEG";
inline constexpr std::string_view STEP_AGENT_LOGIN_END = "STEP_AGENT_LOGIN_END";
inline constexpr std::string_view STEP_PHP_VERIFY_END = "STEP_PHP_VERIFY_END";
inline constexpr std::string_view STEP_SERVER_SHOW_LIST = "STEP_SERVER_SHOW_LIST";
inline constexpr std::string_view STEP_CLICK_CONFIRM_LOGIN = "STEP_CLICK_CONFIRM_LOGIN";
inline constexpr std::string_view STEP_SERVER_LOGIN_BEG = "STEP_SERVER_LOGIN_BEG";
inline constexpr std::string_view STEP_SERVER_CREATE_ROLE_BEG = "STEP_SERVER_CREATE_ROLE_BEG";
inline constexpr std::string_view PHP_PUSH_LOGON_START = "PHP_PUSH_LOGON_START";
inline constexpr std::string_view PHP_PUSH_LOGON_END = "PHP_PUSH_LOGON_END";
inline constexpr std::string_view PHP_PUSH_CONNECT_SERVER_START = "PHP_PUSH_CONNECT_SERVER_START";
inline constexpr std::string_view PHP_PUSH_CREATE_ROLE_START = "PHP_PUSH_CREATE_ROLE_START";
inline constexpr std::string_view PHP_PUSH_CREATE_ROLE_END = "PHP_PUSH_CREATE_ROLE_END";
inline constexpr std::string_view PHP_PUSH_CHAT = "PHP_PUSH_CHAT";

// Whether the telemetry offers its push (development builds only).
inline bool HasStep2() { return Globals().IS_DEBUG; }

// The fold puts one space before each argument and ends in an empty string, so a call without
// arguments still compiles and adds nothing. Arguments "Ann", 1, 0 add " Ann 1 0" after the step
// name.
template <class... A>
void Step(std::string_view step, const A&... args) {
  Log("MainProber step ", step, ((" " + engine::logging::Concat(args)) + ... + std::string()));
}

// Does not ask HasStep2 itself: the caller must, or the line is logged in every build.
template <class... A>
void Step2(std::string_view step, const A&... args) {
  Log("MainProber step2 ", step, ((" " + engine::logging::Concat(args)) + ... + std::string()));
}
}  // namespace MainProber
