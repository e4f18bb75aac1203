/*
 * Forwards restart and quit requests to two callbacks held in function-local statics, which are
 * built on first use. Until SetHandlers fills them, or after it is given empty ones, a request is
 * only logged.
 */
#include "runtime/process.h"

#include "engine/log.h"

namespace {
std::function<void()>& RestartHandler() {
  static std::function<void()> fn;
  return fn;
}
std::function<void(int)>& QuitHandler() {
  static std::function<void(int)> fn;
  return fn;
}
}  // namespace

void Process::ReStart() {
  if (RestartHandler()) RestartHandler()();
  else Log("Process: restart asked with no app running");
}

void Process::Quit(int code) {
  if (QuitHandler()) QuitHandler()(code);
  else Log("Process: quit asked with no app running");
}

void Process::SetHandlers(std::function<void()> restart, std::function<void(int)> quit) {
  RestartHandler() = std::move(restart);
  QuitHandler() = std::move(quit);
}
