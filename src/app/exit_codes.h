#pragma once
// The client process's exit codes, one meaning each, as --help and the README list them.
namespace ExitCode {

inline constexpr int kOk = 0;
// Anything not listed below.
inline constexpr int kFailure = 1;
// A bad command line, or a folder it names (the assets) that is not there.
inline constexpr int kUsage = 2;
// The start-up configuration could not be fetched or read.
inline constexpr int kStartupConfig = 3;
// The autopilot's script failed: a step never saw what it waited for.
inline constexpr int kAutopilot = 4;

}  // namespace ExitCode
