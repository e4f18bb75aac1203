#pragma once
// Drives the real windows from a script, one step at a time, on the frame: the dev road of
// `./run` and the end-to-end tests. A script is one command per line ('#' starts a comment):
//   wait <node>                 until the node exists and is shown
//   wait-hidden <node>          until it is gone or hidden
//   wait-text <node> <text>     until its text (label, button title, edit box) is the text
//   wait-log <text>             until a log line contains the text
//   type <node> <text>          types into an edit box (as the keyboard would)
//   click <node>                a tap at its centre, through the real touch dispatch
//   drag <node> <dx> <dy>       a touch from its centre moved by (dx, dy)
//   hold <node> <seconds>       a touch held for that long
//   key <code>                  a key press and release (client key numbers)
//   answer-dialog <button>      answers the next native dialog with that button
//   open <ViewName> [tab]       opens a window as a feature would
//   close <ViewName>            closes an open window as a feature would (fails if not open)
//   screenshot <file>           asks the backend for a picture of the frame
//   sleep <seconds>             waits on the client clock
//   quit [code]                 ends the run
// A node is a name (the first shown node of that name, topmost group first) or a path of names,
// "a/b/c": a shown c somewhere below a shown b below a shown a (windows' own roots carry no
// names, so a window's node is named from a named node of that window). Each wait gives up
// after `timeout` seconds of client time; a failed step logs the line and ends the run with
// code 1. The end of the script ends the run with code 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/log.h"

namespace engine {
class Node;
}

class Autopilot {
 public:
  struct Command {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
  };

  // Hooks the game or the backend provide; a missing hook fails the step that needs it.
  struct Hooks {
    std::function<bool(const std::string& view, int tab)> open;
    std::function<bool(const std::string& view)> close;  // false when it is not open
    std::function<bool(const std::string& file)> screenshot;
    std::function<void(int code)> quit;
  };

  // Nothing (and the reason in *error) when a line does not parse.
  static std::optional<Autopilot> Parse(const std::string& text, std::string* error);
  static std::optional<Autopilot> Load(const std::string& file, std::string* error);

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  Hooks& GetHooks() { return hooks_; }
  void SetTimeout(double seconds) { timeout_ = seconds; }

  // Once per frame, after the frame's handlers.
  void Tick(double now);
  bool Finished() const { return finished_; }
  bool Failed() const { return failed_; }
  std::size_t Position() const { return pc_; }

  // The node a script names, or null.
  static engine::Node* FindNode(const std::string& spec);
  // Where a tap on the node lands on the screen: its world box's centre, through the camera
  // for world groups; nothing without a scene or node.
  static std::optional<engine::Vec2> ScreenCentre(engine::Node* node);

 private:
  bool Run(const Command& c, double now);  // true: step done
  void Fail(const Command& c, const std::string& why);
  void Finish(int code);

  std::vector<Command> commands_;
  std::size_t pc_ = 0;
  double step_started_ = -1;
  double timeout_ = 10;
  int hold_touch_ = 0;
  bool finished_ = false;
  bool failed_ = false;
  Hooks hooks_;
  std::unique_ptr<engine::logging::Capture> logs_ = std::make_unique<engine::logging::Capture>();
};
