#pragma once
// Drives the real windows from a script, one step at a time, on the frame: the dev road of
// `./run` and the end-to-end tests. The script language is described in docs/autopilot.md.
// Each wait gives up after `timeout` seconds of client time; a failed step logs its line, what
// it waited for and its `on-fail` text, and ends the run with code 1 (the client process then
// exits with ExitCode::kAutopilot). The end of the script ends the run with code 0. A script may
// include other script files and read variables the run gives (`--autopilot-var NAME=VALUE`).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/log.h"

namespace engine {
class Node;
class RichText;
}  // namespace engine

class Autopilot {
 public:
  struct Command {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
    // The script file it came from (an include's own), empty for a text parsed as it is.
    std::string file;
    // What the failure of this step means, from the `on-fail` line before it.
    std::string on_fail;
  };

  // Hooks the game or the backend provide; a missing hook fails the step that needs it.
  struct Hooks {
    std::function<bool(const std::string& view, int tab)> open;
    std::function<bool(const std::string& view)> close;  // false when it is not open
    std::function<bool(const std::string& file)> screenshot;
    std::function<void(int code)> quit;
    // A line sent from the chat input, as a player would.
    std::function<void(const std::string& line)> chat_line;
    // The tag of the link (a segment of a rich text) at a point of its node's space, "" for none.
    std::function<std::string(const engine::RichText* node, engine::Vec2 local)> link_tag_at;
  };

  // ${NAME} in a script reads the variable NAME.
  using Variables = std::map<std::string, std::string>;

  // Nothing (and the reason in *error, "file:line: ..." or "line N: ...") when a line does not
  // parse, names a variable not given, or includes a file that cannot be read. `file` names the
  // text in messages; `include` paths are found beside it.
  static std::optional<Autopilot> Parse(const std::string& text, std::string* error, const Variables& vars = {},
                                        const std::string& file = {});
  static std::optional<Autopilot> Load(const std::string& file, std::string* error, const Variables& vars = {});

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  Hooks& GetHooks() { return hooks_; }
  void SetTimeout(double seconds) { timeout_ = seconds; }

  // Once per frame, after the frame's handlers.
  void Tick(double now);
  bool Finished() const { return finished_; }
  bool Failed() const { return failed_; }
  std::size_t Position() const { return pc_; }
  const std::vector<Command>& Commands() const { return commands_; }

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
  // Log lines before the step under way began (wait-new-log looks past them).
  std::size_t step_log_mark_ = 0;
  // Long enough for a loaded machine drawing with software GL under the sanitizers: a passing
  // step never waits for it.
  double timeout_ = 30;
  int hold_touch_ = 0;
  bool finished_ = false;
  bool failed_ = false;
  Hooks hooks_;
  std::unique_ptr<engine::logging::Capture> logs_ = std::make_unique<engine::logging::Capture>();
};
