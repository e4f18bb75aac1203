#pragma once
// What game code may ask of the process: restart the game layer (carried out at the top of the
// next frame) or end the game. The app installs the handlers.
#include <functional>

struct Process {
  static void ReStart();
  static void Quit(int code);
  static void SetHandlers(std::function<void()> restart, std::function<void(int)> quit);
};

inline void ReStart() { Process::ReStart(); }
