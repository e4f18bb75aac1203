/*
 * Turns a text script into a flat list of steps and plays them against the live scene as touches,
 * keys and hook calls. Parsing first expands variables and includes into lines that remember their
 * file and number, then checks each verb and its argument count; numbers inside arguments are read
 * when the step runs. Tick holds the current step and asks Run about it frame after frame: true
 * moves on, false means wait or failed. Nodes are looked up by name again on each try, so no node
 * pointer is kept between frames. Fail and the end of the script both go through Finish, which
 * stops Tick and calls the quit hook.
 */
#include "app/autopilot.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/platform/native_dialog.h"
#include "engine/services.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/tab_index.h"

namespace {

// The counts leave out the verb itself: `type` with 2, 2 takes a node and a text.
struct Arity {
  const char* verb;
  std::size_t min, max;
};
// A verb needs an entry here to parse and a branch in Autopilot::Run to do something; `on-fail` is
// the exception, as Parse uses it up and it never becomes a step.
constexpr Arity kVerbs[] = {
    {"wait", 1, 1},          {"wait-hidden", 1, 1}, {"wait-text", 2, 2}, {"wait-log", 1, 1},     {"wait-new-log", 1, 1},
    {"type", 2, 2},          {"click", 1, 3},       {"drag", 3, 3},      {"hold", 2, 2},         {"key", 1, 1},
    {"answer-dialog", 1, 1}, {"open", 1, 2},        {"close", 1, 1},     {"screenshot", 1, 1},   {"sleep", 1, 1},
    {"quit", 0, 1},          {"on-fail", 1, 1},     {"chat-line", 1, 1}, {"double-click", 1, 1}, {"wait-text-in", 2, 2},
    {"click-link", 2, 2},
};

// Splits on blanks; the last argument of verbs that take text keeps its blanks.
std::vector<std::string> Split(const std::string& line, std::size_t keep_rest_after) {
  // `keep_rest_after` counts the words split off before the remainder, the verb included. With 2,
  // "type name_box hello big world" gives "type", "name_box" and "hello big world"; a large number
  // such as 99 in effect splits every word.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (out.size() == keep_rest_after) {
      std::string rest = line.substr(i);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
      out.push_back(rest);
      break;
    }
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole string must be the number: "12" reads as 12, while "12px" and an empty string give
// nothing, so a typing slip fails its step instead of being read in part.
template <class T>
std::optional<T> Number(const std::string& s) {
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Null counts as not shown, so callers can pass a lookup's result straight in.
bool Shown(const engine::Node* n) { return n && n->IsVisibleInTree(); }

// The first shown node of that name below `at`, depth first; hidden subtrees are skipped.
engine::Node* FindShown(engine::Node* at, const std::string& name) {
  if (!at || !at->IsVisible()) return nullptr;
  if (at->GetName() == name) return at;
  for (const auto& child : at->GetChildren()) {
    if (engine::Node* n = FindShown(child.get(), name)) return n;
  }
  return nullptr;
}

// The first shown node below `at` (not `at` itself) that starts the rest of the path, depth
// first; a branch whose first segment matches but whose rest does not is left for the next.
engine::Node* FindPath(engine::Node* at, const std::vector<std::string>& path, std::size_t i) {
  // `path` must hold at least one name and `at` must not be null. Segments need not be direct
  // children: "panel/ok" also finds an "ok" several levels below "panel".
  for (const auto& child : at->GetChildren()) {
    engine::Node* c = child.get();
    if (!c->IsVisible()) continue;
    if (c->GetName() == path[i]) {
      if (i + 1 == path.size()) return c;
      if (engine::Node* n = FindPath(c, path, i + 1)) return n;
    }
    // The same segment is looked for deeper as well, also under a node that just matched it, so an
    // outer "panel" without the rest does not hide an inner "panel" that has it.
    if (engine::Node* n = FindPath(c, path, i)) return n;
  }
  return nullptr;
}

std::vector<std::string> PathNames(const std::string& spec) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The test is <= so that the name after the last slash is taken too: "a/b" gives "a" at 0, "b"
  // at 2, then start becomes 4 and ends the loop.
  while (start <= spec.size()) {
    std::size_t end = spec.find('/', start);
    if (end == std::string::npos) end = spec.size();
    names.push_back(spec.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Null and nodes of other kinds give an empty string, so `wait-text-in` can ask every node of a
// subtree without sorting them first.
std::string TextOf(engine::Node* n) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) return t->GetString();
  if (auto* b = dynamic_cast<engine::Button*>(n)) return b->GetTitleText();
  if (auto* e = dynamic_cast<engine::EditBox*>(n)) return e->GetText();
  // A rich text is compared as its segments joined without a separator, so a phrase that crosses a
  // change of style still matches.
  if (auto* r = dynamic_cast<engine::RichText*>(n)) {
    std::string out;
    for (const auto& seg : r->GetElements()) out += seg.text;
    return out;
  }
  return {};
}

// Shown nodes below the node (itself included), depth first.
void ShownBelow(engine::Node* n, std::vector<engine::Node*>& out) {
  // Parents come before their children; a null start leaves `out` as it was, which lets callers
  // pass a failed lookup.
  if (!n || !n->IsVisible()) return;
  out.push_back(n);
  for (const auto& child : n->GetChildren()) ShownBelow(child.get(), out);
}

// A stream prints 30.0 as "30 s", where std::to_string would give "30.000000".
std::string Seconds(double s) {
  std::ostringstream out;
  out << s << " s";
  return out.str();
}

// What a step that timed out was waiting for, in words.
std::string Awaited(const Autopilot::Command& c) {
  // The conditional makes a temporary string, and binding it to this const reference keeps it
  // alive to the end of the function.
  const std::string& node = c.args.empty() ? std::string() : c.args[0];
  if (c.verb == "wait") return node + " never showed";
  if (c.verb == "wait-hidden") return node + " stayed on screen";
  if (c.verb == "wait-log") return "no log line contained \"" + node + "\"";
  if (c.verb == "wait-new-log") return "no log line since the step began contained \"" + node + "\"";
  if (c.verb == "wait-text") {
    // Looks the node up again at the moment of failure, so the message can tell a missing node
    // from one that shows another text.
    engine::Node* n = Autopilot::FindNode(node);
    return node + " never showed \"" + c.args[1] + "\" (" +
           (n ? "it shows \"" + TextOf(n) + "\"" : std::string("it is not on screen")) + ")";
  }
  if (c.verb == "type") return "no edit box " + node + " to type into showed";
  if (c.verb == "wait-text-in") return "no text below " + node + " contained \"" + c.args[1] + "\"";
  if (c.verb == "click-link") return "no " + c.args[1] + " link below " + node + " showed";
  return node + " to " + c.verb + " never showed";
}

}  // namespace

namespace {

// A line of a script with where it came from.
struct SourceLine {
  std::string text;
  std::string file;
  int line = 0;
};

std::string Where(const std::string& file, int line) {
  return file.empty() ? "line " + std::to_string(line) : file + ":" + std::to_string(line);
}

// The line with each ${NAME} replaced; nothing, and the reason, for a name not given.
std::optional<std::string> Substitute(const std::string& line, const Autopilot::Variables& vars, std::string& why) {
  std::string out;
  std::size_t pos = 0;
  // In "type box ${USER}" `open` is 9 and `close` is 15, so the name is the 4 characters from 11,
  // and `pos` goes on at 16. The search goes over the script's own line and not over `out`, so a
  // ${...} inside a value is copied as plain text and cannot expand without end.
  for (std::size_t open = line.find("${"); open != std::string::npos; open = line.find("${", pos)) {
    const std::size_t close = line.find('}', open + 2);
    if (close == std::string::npos) {
      why = "unclosed ${ in the line";
      return std::nullopt;
    }
    const std::string name = line.substr(open + 2, close - open - 2);
    auto it = vars.find(name);
    if (it == vars.end()) {
      std::string given;
      // Lists the names the run did give, without their values, so that a misspelt name is easy to
      // spot.
      for (const auto& [k, v] : vars) given += (given.empty() ? "" : ", ") + k;
      why = "the variable ${" + name + "} is not given (" + (given.empty() ? "none given" : "given: " + given) + ")";
      return std::nullopt;
    }
    out.append(line, pos, open - pos);
    // A value is one argument's text: a line break in it would start a command of its own.
    for (char c : it->second) out.push_back(c == '\n' || c == '\r' ? ' ' : c);
    pos = close + 1;
  }
  out.append(line, pos, std::string::npos);
  return out;
}

std::optional<std::string> ReadScript(const std::string& file) {
  // Nothing means the file could not be opened; an empty file is an empty script.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The script's lines with variables read and includes spliced in, each keeping its file and line.
bool Expand(const std::string& text, const std::string& file, const Autopilot::Variables& vars, int depth,
            std::vector<SourceLine>& out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t first = line.find_first_not_of(" \t\r");
    // Blank and comment lines go before variables are read, so a ${NAME} in a comment needs no
    // value. They still count in `number`, which keeps messages true to the file.
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    auto expanded = Substitute(line, vars, why);
    if (!expanded) {
      if (error) *error = Where(file, number) + ": " + why;
      return false;
    }
    // One word is split off and the rest stays whole, so an included file's name may contain
    // blanks. Variables are already replaced here, so the name may also come from one.
    const std::vector<std::string> words = Split(*expanded, 1);
    if (words.front() != "include") {
      out.push_back({std::move(*expanded), file, number});
      continue;
    }
    if (words.size() != 2) {
      if (error) *error = Where(file, number) + ": include needs one file";
      return false;
    }
    // Beside the including file; a text of no file looks from the working folder.
    const std::filesystem::path target =
        file.empty() ? std::filesystem::path(words[1]) : std::filesystem::path(file).parent_path() / words[1];
    // The outermost text has depth 0, so a file at depth 16 may still be read but may not include
    // another. Without the limit a file that includes itself would recurse until the stack ran
    // out.
    if (depth >= 16) {
      if (error) *error = Where(file, number) + ": includes nest deeper than 16 (one includes itself?)";
      return false;
    }
    auto included = ReadScript(target.string());
    if (!included) {
      if (error) *error = Where(file, number) + ": cannot read the included " + target.string();
      return false;
    }
    // The included file's own path goes down with it, so its includes are found beside it and not
    // beside the first script. Lines gathered before a failure stay in `out`; Parse drops them.
    if (!Expand(*included, target.lexically_normal().string(), vars, depth + 1, out, error)) return false;
  }
  return true;
}

}  // namespace

std::optional<Autopilot> Autopilot::Parse(const std::string& text, std::string* error, const Variables& vars,
                                          const std::string& file) {
  std::vector<SourceLine> lines;
  if (!Expand(text, file, vars, 0, lines, error)) return std::nullopt;
  Autopilot a;
  // The failure text of the next step.
  std::string on_fail;
  // Kept apart from the text so that an `on-fail` left over at the end can be reported at its own
  // line.
  std::string on_fail_at;
  for (const SourceLine& source : lines) {
    const std::string& line = source.text;
    const int number = source.line;
    std::string verb = Split(line, 99).front();
    const Arity* arity = nullptr;
    for (const Arity& v : kVerbs) {
      if (verb == v.verb) arity = &v;
    }
    if (!arity) {
      if (error) *error = Where(source.file, number) + ": unknown command " + verb;
      return std::nullopt;
    }
    // Text arguments (the last of wait-text, type, wait-log, answer-dialog, on-fail) keep their blanks.
    const bool text_last = verb == "wait-text" || verb == "wait-text-in" || verb == "type" || verb == "wait-log" ||
                           verb == "wait-new-log" || verb == "answer-dialog" || verb == "on-fail" ||
                           verb == "chat-line";
    // Text verbs split off as many words as their highest argument count, which is the verb plus
    // all arguments but the last: `wait-text` has 2, so the verb and the node come off and the
    // third part is the text. For other verbs extra words stay separate and fail the count below.
    std::vector<std::string> parts = Split(line, text_last ? arity->max : 99);
    parts.erase(parts.begin());
    // A click's offset comes as a pair.
    if (parts.size() < arity->min || parts.size() > arity->max || (verb == "click" && parts.size() == 2)) {
      if (error) *error = Where(source.file, number) + ": wrong arguments for " + verb;
      return std::nullopt;
    }
    // The text waits for the next step of the flat list, even across the edge of an include. A
    // second `on-fail` before that step replaces the first.
    if (verb == "on-fail") {
      on_fail = std::move(parts[0]);
      on_fail_at = Where(source.file, number);
      continue;
    }
    a.commands_.push_back({verb, std::move(parts), number, source.file, std::move(on_fail)});
    // A moved-from string holds an unspecified value; without the clear, old text could stick to
    // the next step or trip the check after the loop.
    on_fail.clear();
  }
  if (!on_fail.empty()) {
    if (error) *error = on_fail_at + ": on-fail with no step after it";
    return std::nullopt;
  }
  return a;
}

std::optional<Autopilot> Autopilot::Load(const std::string& file, std::string* error, const Variables& vars) {
  auto text = ReadScript(file);
  if (!text) {
    if (error) *error = "cannot read " + file;
    return std::nullopt;
  }
  // Passing the file on gives messages its name and lets includes be found beside it.
  return Parse(*text, error, vars, file);
}

engine::Node* Autopilot::FindNode(const std::string& spec) {
  engine::GameScene* scene = engine::GameScene::Current();
  if (!scene || spec.empty()) return nullptr;
  const bool is_path = spec.find('/') != std::string::npos;
  const std::vector<std::string> path = is_path ? PathNames(spec) : std::vector<std::string>{};
  const auto& groups = scene->Groups();
  // Groups are walked from last to first, so when two of them hold a shown node of that name, the
  // later one wins. A plain name may match a group's root itself; a path starts below it.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    engine::Node* root = it->second.root.get();
    if (!root || !root->IsVisible()) continue;
    engine::Node* n = is_path ? FindPath(root, path, 0) : FindShown(root, spec);
    // A match that is not visible up its whole tree does not end the search; the next group is
    // tried.
    if (Shown(n)) return n;
  }
  return nullptr;
}

// A node spanning x 100 to 140 is tapped at 120. The node's topmost parent tells which group it
// belongs to; outside world groups the world centre is returned unchanged.
std::optional<engine::Vec2> Autopilot::ScreenCentre(engine::Node* n) {
  engine::GameScene* scene = engine::GameScene::Current();
  if (!scene || !n) return std::nullopt;
  engine::Rect box = n->GetBoundingBoxInWorld();
  engine::Vec2 c((box.MinX() + box.MaxX()) / 2, (box.MinY() + box.MaxY()) / 2);
  const engine::Node* top = n;
  while (top->GetParent()) top = top->GetParent();
  for (const auto& [number, group] : scene->Groups()) {
    if (group.root.get() == top && group.world) return scene->WorldToScreen(c);
  }
  return c;
}

// Ends the run after one failure: Finish stops Tick, so the remaining steps do not run and
// `failed_` is never reset.
void Autopilot::Fail(const Command& c, const std::string& why) {
  const std::string at = Where(c.file, c.line);
  if (c.on_fail.empty()) ErrorLog("autopilot: ", at, " (", c.verb, "): ", why);
  else ErrorLog("autopilot: ", at, " (", c.verb, "): ", why, ": ", c.on_fail);
  failed_ = true;
  Finish(1);
}

void Autopilot::Finish(int code) {
  finished_ = true;
  // The hook is optional; without it the pilot just stops, and Finished() tells.
  if (hooks_.quit) hooks_.quit(code);
}

void Autopilot::Tick(double now) {
  // Several instant steps may run in one frame; a waiting step holds the script.
  for (int guard = 0; guard < 64 && !finished_; ++guard) {
    if (pc_ >= commands_.size()) {
      Log("autopilot: done");
      Finish(0);
      return;
    }
    const Command& c = commands_[pc_];
    // A negative start marks a step not yet begun, so client time must not be negative. The log
    // mark is taken at the same moment, before the step's first try, so lines logged during that
    // try count as new.
    if (step_started_ < 0) {
      step_started_ = now;
      step_log_mark_ = logs_->Lines().size();
    }
    if (!Run(c, now)) {
      // Sleeps and holds last their own time on top of the wait for their node.
      double limit = timeout_;
      // With the timeout at 30, `sleep 45` may take up to 75 s before it counts as stuck. An
      // argument that is no number adds 0 here, and Run fails the step for it.
      if (c.verb == "sleep" || c.verb == "hold") limit += Number<double>(c.args.back()).value_or(0);
      // Run may have failed the step itself; the check on `finished_` keeps a second failure from
      // being logged over it.
      if (!finished_ && now - step_started_ > limit)
        Fail(c, "timed out after " + Seconds(timeout_) + ": " + Awaited(c));
      return;
    }
    // The negative start makes the next step take its own time and log mark, still within this
    // frame.
    ++pc_;
    step_started_ = -1;
  }
}

// Returns false both for a step that must be tried again and for one that failed; Fail has set
// `finished_` in the second case, which is how Tick tells them apart. A step that acts must return
// true once it has acted, or it would act again next frame.
bool Autopilot::Run(const Command& c, double now) {
  engine::GameScene* scene = engine::GameScene::Current();
  const std::string& v = c.verb;
  if (v == "wait") return FindNode(c.args[0]) != nullptr;
  if (v == "wait-hidden") return FindNode(c.args[0]) == nullptr;
  if (v == "wait-text") {
    engine::Node* n = FindNode(c.args[0]);
    return n && TextOf(n) == c.args[1];
  }
  // Searches everything captured so far, so a line from before this step passes it at once;
  // `wait-new-log` starts at the step's mark.
  if (v == "wait-log") return logs_->Contains(c.args[0]);
  if (v == "wait-new-log") {
    const auto& lines = logs_->Lines();
    for (std::size_t i = step_log_mark_; i < lines.size(); ++i)
      if (lines[i].text.find(c.args[0]) != std::string::npos) return true;
    return false;
  }
  if (v == "sleep") {
    auto s = Number<double>(c.args[0]);
    if (!s) {
      Fail(c, "not a number");
      return false;
    }
    return now - step_started_ >= *s;
  }
  if (v == "type") {
    auto* box = dynamic_cast<engine::EditBox*>(FindNode(c.args[0]));
    if (!box) return false;  // waits for it like `wait`
    box->BeginEditing();
    // Emptied first, so that the typing does not start from whatever the box held.
    box->SetText("");
    box->TypeText(c.args[1]);
    box->Return();  // the phone's done key
    box->EndEditing();
    return true;
  }
  if (v == "wait-text-in") {
    std::vector<engine::Node*> shown;
    ShownBelow(FindNode(c.args[0]), shown);
    for (engine::Node* n : shown) {
      // Part of a text is enough here, while `wait-text` needs the node's whole text to be equal.
      if (TextOf(n).find(c.args[1]) != std::string::npos) return true;
    }
    return false;
  }
  if (v == "click-link") {
    if (!hooks_.link_tag_at) {
      Fail(c, "this run has no rich-text links");
      return false;
    }
    std::vector<engine::Node*> shown;
    ShownBelow(FindNode(c.args[0]), shown);
    for (engine::Node* n : shown) {
      auto* rich = dynamic_cast<engine::RichText*>(n);
      if (!rich) continue;
      for (const auto& placed : rich->GetPlaced()) {
        // The hook is asked about the centre of each placed piece, in the node's own space; the
        // touch needs that same point in world space, hence the conversion after the match.
        const engine::Vec2 local((placed.rect.MinX() + placed.rect.MaxX()) / 2,
                                 (placed.rect.MinY() + placed.rect.MaxY()) / 2);
        if (hooks_.link_tag_at(rich, local) != c.args[1] || !scene) continue;
        const engine::Vec2 at = rich->ConvertToWorldSpace(local);
        const int id = 9000 + static_cast<int>(pc_);
        scene->Input().TouchBegan(id, at);
        scene->Input().TouchEnded(id, at);
        return true;
      }
    }
    return false;
  }
  if (v == "click" || v == "double-click" || v == "drag" || v == "hold") {
    engine::Node* n = FindNode(c.args[0]);
    auto at = ScreenCentre(n);
    if (!at || !scene) return false;
    // The step's position makes the touch id, so step 5 taps as 9005. Ids are never 0, which
    // leaves 0 in `hold_touch_` free to mean that no finger is down.
    const int id = 9000 + static_cast<int>(pc_);
    if (v == "click" && c.args.size() == 3) {
      auto dx = Number<double>(c.args[1]), dy = Number<double>(c.args[2]);
      if (!dx || !dy) {
        Fail(c, "not a number");
        return false;
      }
      // The offset is added to the screen point, after any camera transform: a centre at (200,
      // 100) with 10 -20 is tapped at (210, 80).
      at = engine::Vec2(at->x + *dx, at->y + *dy);
    }
    if (v == "click" || v == "double-click") {
      scene->Input().TouchBegan(id, *at);
      scene->Input().TouchEnded(id, *at);
      // The second tap of a double tap follows at once, in the same frame.
      if (v == "double-click") {
        scene->Input().TouchBegan(id + 10000, *at);
        scene->Input().TouchEnded(id + 10000, *at);
      }
      return true;
    }
    if (v == "drag") {
      auto dx = Number<double>(c.args[1]), dy = Number<double>(c.args[2]);
      if (!dx || !dy) {
        Fail(c, "not a number");
        return false;
      }
      engine::Vec2 to(at->x + *dx, at->y + *dy);
      scene->Input().TouchBegan(id, *at);
      // The way goes through the midpoint, so a handler sees movement before the end point: a drag
      // of 40 from x 100 moves to 120, then 140, and lifts there.
      scene->Input().TouchMoved(id, engine::Vec2(at->x + *dx / 2, at->y + *dy / 2));
      scene->Input().TouchMoved(id, to);
      scene->Input().TouchEnded(id, to);
      return true;
    }
    auto secs = Number<double>(c.args[1]);
    if (!secs) {
      Fail(c, "not a number");
      return false;
    }
    // The first pass presses and returns false, which keeps this step current while frames go by;
    // the stored id tells later passes that the finger is down and names the touch to lift.
    if (hold_touch_ == 0) {
      hold_touch_ = id;
      scene->Input().TouchBegan(id, *at);
      return false;
    }
    if (now - step_started_ < *secs) return false;
    scene->Input().TouchEnded(hold_touch_, *at);
    hold_touch_ = 0;
    return true;
  }
  if (v == "key") {
    auto code = Number<int>(c.args[0]);
    if (!code || !scene) {
      Fail(c, "not a key number");
      return false;
    }
    // Press and release come in the same frame, so this is a tap of the key and cannot hold it.
    scene->Input().KeyPressed(static_cast<engine::KeyCode>(*code));
    scene->Input().KeyReleased(static_cast<engine::KeyCode>(*code));
    return true;
  }
  if (v == "answer-dialog") {
    auto* dialog = dynamic_cast<engine::HeadlessDialog*>(engine::Services::Get().dialog);
    if (!dialog) {
      Fail(c, "no scripted dialog on this backend");
      return false;
    }
    // Done as soon as the answer is queued; the step does not wait for a dialog to appear.
    dialog->QueueAnswer(c.args[0]);
    return true;
  }
  if (v == "open") {
    int tab = 0;
    if (c.args.size() > 1) {
      // A number or a tab's name ("honor_arena").
      std::optional<int> t = Number<int>(c.args[1]);
      // The number is tried first, so a name is looked up just when the argument is not a whole
      // number. Without the argument the tab is 0.
      if (!t) t = TabIndex::Find(c.args[1]);
      if (!t) {
        Fail(c, "not a tab number or name");
        return false;
      }
      tab = *t;
    }
    if (!hooks_.open || !hooks_.open(c.args[0], tab)) Fail(c, "cannot open " + c.args[0]);
    // `failed_` was false on entry, because a failed pilot runs no further step, so it reports on
    // this step alone.
    return !failed_;
  }
  if (v == "chat-line") {
    if (!hooks_.chat_line) Fail(c, "no chat in this client");
    // Fail returns to its caller, so the hook is tested again: calling an empty std::function
    // would throw.
    if (hooks_.chat_line) hooks_.chat_line(c.args[0]);
    return !failed_;
  }
  if (v == "close") {
    if (!hooks_.close || !hooks_.close(c.args[0])) Fail(c, c.args[0] + " is not open");
    return !failed_;
  }
  if (v == "screenshot") {
    if (!hooks_.screenshot || !hooks_.screenshot(c.args[0])) Fail(c, "no screenshot on this backend");
    return !failed_;
  }
  if (v == "quit") {
    auto code = c.args.empty() ? std::optional<int>(0) : Number<int>(c.args[0]);
    // A code that is not a number ends the run with 1, so a typing slip does not pass for success.
    // `failed_` stays false whatever the code.
    Finish(code.value_or(1));
    return true;
  }
  // Parse refuses verbs outside kVerbs, so this is reached by one listed there without a branch
  // above.
  Fail(c, "unknown command");
  return false;
}
