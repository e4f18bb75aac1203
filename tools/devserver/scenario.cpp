/*
 * Turns protobuf text files into one checked Scenario, or into the first error found with its file
 * and line. ParseScenario parses a text while recording where its fields stand, and a Compiler
 * walks the parsed message beside that tree of positions to fill in rules, pushes, routes and
 * folders. LoadScenarios does this file by file and joins each result to the earlier ones with
 * MergeScenario, which finds clashes between files. SendAtExtreme works on the joined Scenario and
 * picks steps by the file name that their rule or push carries.
 */
#include "scenario.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "expand.h"
#include "net/message_registry.h"

namespace devserver {
namespace {

namespace pb = google::protobuf;
using Tree = pb::TextFormat::ParseInfoTree;

// Keeps the first error, as later ones often just follow from it. A first_line of -1 means that
// none has been kept; an error reported at line -1 therefore leaves the place open for the next
// one.
class Collector : public pb::io::ErrorCollector {
 public:
  void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override {
    if (first_line < 0) {
      first_line = line;
      first = message;
    }
  }
  void AddWarning(int, pb::io::ColumnNumber, const std::string&) override {}

  int first_line = -1;  // 0-based
  std::string first;
};

// 1-based line of a field in a parsed text, `fallback` when it was not written.
int LineOf(const Tree* tree, const pb::Message& msg, const char* field, int index, int fallback) {
  if (!tree) return fallback;
  // The field name must exist in the message's type, since the descriptor is used without a check.
  // A repeated field is looked up by index, a singular one by -1.
  const pb::FieldDescriptor* f = msg.GetDescriptor()->FindFieldByName(field);
  const auto loc = tree->GetLocation(f, f->is_repeated() ? index : -1);
  // Parser lines count from 0 and are -1 for a field that is not in the text: 4 becomes 5, -1
  // becomes the fallback.
  return loc.line < 0 ? fallback : loc.line + 1;
}

// The position tree of a nested message. A null tree goes in and comes out without harm, here and
// in LineOf, so callers can chain lookups unchecked and end up with the line of the enclosing
// block.
const Tree* Nested(const Tree* tree, const pb::Message& msg, const char* field, int index) {
  if (!tree) return nullptr;
  const pb::FieldDescriptor* f = msg.GetDescriptor()->FindFieldByName(field);
  return tree->GetTreeForNested(f, f->is_repeated() ? index : -1);
}

// Accepts /api/v1.json but not /a?b=1 or an escaped path. The cast to unsigned char is needed
// because isalnum is undefined for negative values, which bytes above 127 can be.
bool ValidPath(const std::string& p) {
  if (p.empty() || p.front() != '/') return false;
  return std::all_of(p.begin(), p.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.' || c == '~';
  });
}

// Compares whole path components, so a..b/c passes while a/../b does not. It judges the text alone
// and does not touch the disk.
bool Confined(const std::string& rel) {
  if (rel.empty() || rel.front() == '/') return false;
  for (const auto& part : std::filesystem::path(rel)) {
    if (part == "..") return false;
  }
  return true;
}

bool KnownListener(const std::string& name) {
  return std::any_of(std::begin(kListeners), std::end(kListeners), [&name](const char* l) { return name == l; });
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  // With an empty file the copy sets the fail bit on s, but s.str() still gives an empty string,
  // so an empty file stays distinct from one that cannot be opened.
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records only where the first syntax error is.
class JsonErrorAt : public nlohmann::json_sax<nlohmann::json> {
 public:
  // The value callbacks drop what they get and return true, which tells the parser to go on;
  // parse_error returns false to stop it.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& ex) override {
    failed = true;
    position = at;
    what = ex.what();
    return false;
  }

  bool failed = false;
  std::size_t position = 0;
  std::string what;
};

// Compiles one file. It holds references to the path and the position tree, so it must not outlive
// them. Its compiling methods return nothing on success and otherwise the first error, which
// callers pass straight up.
class Compiler {
 public:
  Compiler(const std::filesystem::path& file, const Tree& tree) : file_(file), tree_(tree) {}

  std::optional<LoadError> Compile(const script::Scenario& in, Scenario& out);

 private:
  LoadError Error(int line, std::string message) const { return LoadError{file_.string(), line, std::move(message)}; }
  std::optional<LoadError> Steps(const pb::RepeatedPtrField<script::Action>& actions, const Tree* parent,
                                 const pb::Message& owner, int owner_line, const pb::Descriptor* request,
                                 std::vector<Step>& out);
  std::optional<LoadError> CompileRule(const script::Rule& in, const Tree* tree, int line, Rule& out);
  std::optional<LoadError> CompileFault(const script::Fault& in, const Tree* tree, int line);
  std::optional<LoadError> CompileRoute(const script::Route& in, const Tree* tree, int line, WebRoute& out);

  const std::filesystem::path& file_;
  const Tree& tree_;
};

// Shared by rules and pushes. owner is the message that holds the action list and parent its
// position tree, used to find lines; request is the type of the rule's client message, null for a
// push, which answers none.
std::optional<LoadError> Compiler::Steps(const pb::RepeatedPtrField<script::Action>& actions, const Tree* parent,
                                         const pb::Message& owner, int owner_line, const pb::Descriptor* request,
                                         std::vector<Step>& out) {
  const auto& registry = net::MessageRegistry::Linked();
  for (int i = 0; i < actions.size(); ++i) {
    const script::Action& a = actions[i];
    const int line = LineOf(parent, owner, "action", i, owner_line);
    Step step;
    step.line = line;
    switch (a.kind_case()) {
      case script::Action::kSend: {
        const Tree* tree = Nested(parent, owner, "action", i);
        const Tree* send_tree = Nested(tree, a, "send", -1);
        const int type_line = LineOf(send_tree, a.send(), "type", -1, line);
        const int body_line = LineOf(send_tree, a.send(), "body", -1, line);
        const auto* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(a.send().type());
        // Two lookups are needed: the pool knows the linked protobuf types, the registry those
        // with a wire id and a direction. A type found in the pool alone is reported as unknown
        // too.
        const net::MessageType* t = d ? registry.Find(d) : nullptr;
        if (!t) return Error(type_line, "unknown message type \"" + a.send().type() + "\"");
        if (t->direction != net::Direction::kServerToClient) {
          return Error(type_line, a.send().type() + " is a client message; send server messages");
        }
        std::string why;
        const auto checked = CheckPlaceholders(a.send().body(), request, why);
        if (!checked) return Error(body_line, why);
        // The checked body is parsed into a throwaway message, so a misspelt field shows at
        // start-up and not when the step is due. The step itself keeps the text as written, with
        // its placeholders.
        std::unique_ptr<pb::Message> probe(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
        pb::TextFormat::Parser parser;
        Collector errors;
        parser.RecordErrorsTo(&errors);
        if (!parser.ParseFromString(*checked, probe.get())) {
          return Error(body_line + std::max(errors.first_line, 0), "body of " + d->name() + ": " + errors.first);
        }
        step.kind = Step::Kind::kSend;
        step.type = d;
        step.id = t->id;
        step.body = a.send().body();
        break;
      }
      case script::Action::kDelay:
        // The isfinite test is not covered by the comparison: NaN < 0 is false, so a NaN would
        // pass it, and so would infinity.
        if (!std::isfinite(a.delay()) || a.delay() < 0) {
          return Error(line, "delay must be a number of seconds, 0 or more");
        }
        step.kind = Step::Kind::kDelay;
        step.delay = a.delay();
        break;
      case script::Action::kClose:
        // close: false leaves no step at all: the continue moves on to the next action, past the
        // push_back below.
        if (!a.close()) continue;
        step.kind = Step::Kind::kClose;
        break;
      case script::Action::KIND_NOT_SET:
        return Error(line, "action without send, delay or close");
    }
    out.push_back(std::move(step));
  }
  return std::nullopt;
}

// Fills out as it goes, so after an error out is half done and must be dropped, as Compile does.
std::optional<LoadError> Compiler::CompileRule(const script::Rule& in, const Tree* tree, int line, Rule& out) {
  const auto& registry = net::MessageRegistry::Linked();
  out.file = file_.string();
  out.line = line;
  out.also = in.also();
  out.apart = in.apart();
  const int on_line = LineOf(tree, in, "on", -1, line);
  const auto* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(in.on());
  const net::MessageType* t = d ? registry.Find(d) : nullptr;
  if (!t) return Error(on_line, "rule on unknown message type \"" + in.on() + "\"");
  if (t->direction != net::Direction::kClientToServer) {
    return Error(on_line, in.on() + " is a server message; rules answer client messages");
  }
  out.on = d;
  if (!in.listener().empty() && !KnownListener(in.listener())) {
    return Error(LineOf(tree, in, "listener", -1, line), "unknown listener \"" + in.listener() + "\"");
  }
  out.listener = in.listener();
  // Without hits in the file the optional stays empty, which keeps a missing limit distinct from
  // hits: 0.
  if (in.has_hits()) out.hits = in.hits();
  for (int i = 0; i < in.where_size(); ++i) {
    const script::Equals& eq = in.where(i);
    const int where_line = LineOf(tree, in, "where", i, line);
    std::string why;
    const pb::Descriptor* last = nullptr;
    std::string field = eq.field();
    // "last.CSLoginReq.account": a field of the last such message on the connection.
    if (field.rfind("last.", 0) == 0) {
      // Index 5 is just past "last.". In last.CSLoginReq.account the next dot is at 15, so the
      // type is the 10 characters between and the field is account. The type ends at the first
      // dot, so its name cannot contain one, while the rest may be a longer path.
      const std::size_t dot = field.find('.', 5);
      const std::string type = field.substr(5, dot == std::string::npos ? std::string::npos : dot - 5);
      last = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
      const net::MessageType* lt = last ? registry.Find(last) : nullptr;
      // A missing dot is refused here as well; past this point dot + 1 would wrap to 0 and the
      // whole text would be taken for the field.
      if (!lt || lt->direction != net::Direction::kClientToServer || dot == std::string::npos) {
        return Error(where_line, "rule on " + in.on() + ": " + field + " names no field of a client message");
      }
      field = field.substr(dot + 1);
    }
    auto path = ResolvePath(last ? *last : *d, field, why);
    if (!path) return Error(where_line, last ? "rule on " + in.on() + ": " + eq.field() + ": " + why : why);
    // The value is brought into the form in which fields are written as text, so that it can be
    // compared as a string. The condition also keeps eq.field() as written, with any "last."
    // prefix.
    auto value = NormalizeValue(*path, eq.value());
    if (!value) {
      return Error(where_line, "\"" + eq.value() + "\" is not a value of " + eq.field());
    }
    out.where.push_back({eq.field(), last, std::move(*path), std::move(*value)});
  }
  return Steps(in.action(), tree, in, line, d, out.steps);
}

// Checks and stores nothing; the callers copy the message afterwards. A fault that is not in the
// file reads as zeros and passes.
std::optional<LoadError> Compiler::CompileFault(const script::Fault& in, const Tree* tree, int line) {
  // 0 stands for a status that is not set; others must lie in 100 to 599, so 99 and 600 are
  // refused.
  const auto bad_status = [](int s) { return s != 0 && (s < 100 || s > 599); };
  if (bad_status(in.status())) return Error(LineOf(tree, in, "status", -1, line), "bad status");
  if (bad_status(in.fail_status())) {
    return Error(LineOf(tree, in, "fail_status", -1, line), "bad fail_status");
  }
  if (!std::isfinite(in.delay()) || in.delay() < 0) {
    return Error(LineOf(tree, in, "delay", -1, line), "delay must be 0 or more seconds");
  }
  return std::nullopt;
}

std::optional<LoadError> Compiler::CompileRoute(const script::Route& in, const Tree* tree, int line, WebRoute& out) {
  if (!ValidPath(in.path())) {
    return Error(LineOf(tree, in, "path", -1, line), "bad path \"" + in.path() + "\"");
  }
  out.file = file_.string();
  out.line = line;
  out.path = in.path();
  out.overrides = in.overrides();
  int json_line = line;
  // True when both or neither are given, as the two negations are then equal. With only file set
  // it compares true with false and goes on.
  if (!in.file().empty() == !in.json().empty()) {
    return Error(line, "route " + in.path() + ": give either file or json");
  }
  if (!in.file().empty()) {
    const int file_line = LineOf(tree, in, "file", -1, line);
    if (!Confined(in.file())) return Error(file_line, "file must stay inside web/");
    // The folder web is looked for beside the scenario file, not in the working directory. The
    // file is read once, here, so a later edit does not reach out.body.
    const auto path = file_.parent_path() / "web" / in.file();
    auto body = ReadFile(path);
    if (!body) return Error(file_line, "cannot read " + path.string());
    out.body = std::move(*body);
    out.source = path.string();
  } else {
    json_line = LineOf(tree, in, "json", -1, line);
    out.body = in.json();
    out.source = file_.string() + ":" + std::to_string(json_line);
  }
  std::string why;
  // JSON is checked on the text that CheckPlaceholders returns, while out.body keeps its
  // placeholders. No request type is passed, since a web route has no client message behind it.
  const auto checked = CheckPlaceholders(out.body, nullptr, why);
  if (!checked) return Error(json_line, out.source + ": " + why);
  JsonErrorAt sax;
  nlohmann::json::sax_parse(*checked, &sax);
  if (sax.failed) {
    const auto upto = checked->substr(0, std::min(sax.position, checked->size()));
    const int json_at = 1 + static_cast<int>(std::count(upto.begin(), upto.end(), '\n'));
    // For a body from a file, json_line is still the line of the route, and the message names the
    // web file and the line within it.
    return Error(json_line, out.source + " line " + std::to_string(json_at) + ": " + sax.what);
  }
  for (const auto& key : in.require()) out.require.push_back(key);
  if (in.has_sign()) {
    if (in.sign().keys().empty()) {
      return Error(LineOf(tree, in, "sign", -1, line), "sign check without keys");
    }
    out.sign = in.sign();
    // An empty param is filled in here, so users of the route's sign check find a name in it.
    if (out.sign->param().empty()) out.sign->set_param("sign");
  }
  if (auto e = CompileFault(in.fault(), Nested(tree, in, "fault", -1), line)) return e;
  out.fault = in.fault();
  return std::nullopt;
}

std::optional<LoadError> Compiler::Compile(const script::Scenario& in, Scenario& out) {
  out.files = {file_.string()};
  if (in.has_now()) {
    out.now = in.now();
    out.now_file = file_.string();
    // A fallback of 0 makes LoadError::Text leave the line out.
    out.now_line = LineOf(&tree_, in, "now", -1, 0);
  }
  for (int i = 0; i < in.on_connect_size(); ++i) {
    const script::Connect& c = in.on_connect(i);
    const int line = LineOf(&tree_, in, "on_connect", i, 0);
    const Tree* tree = Nested(&tree_, in, "on_connect", i);
    if (!KnownListener(c.listener())) {
      return Error(LineOf(tree, c, "listener", -1, line), "unknown listener \"" + c.listener() + "\"");
    }
    Push push;
    push.file = file_.string();
    push.line = line;
    push.listener = c.listener();
    if (auto e = Steps(c.action(), tree, c, line, nullptr, push.steps)) return e;
    out.pushes.push_back(std::move(push));
  }
  for (int i = 0; i < in.rule_size(); ++i) {
    Rule rule;
    if (auto e = CompileRule(in.rule(i), Nested(&tree_, in, "rule", i), LineOf(&tree_, in, "rule", i, 0), rule)) {
      return e;
    }
    out.rules.push_back(std::move(rule));
  }
  // Finds a path used twice within this file; the same path in two files is left to MergeScenario,
  // where an earlier route may override a later one.
  std::set<std::string> paths;
  for (int i = 0; i < in.route_size(); ++i) {
    const int line = LineOf(&tree_, in, "route", i, 0);
    WebRoute route;
    if (auto e = CompileRoute(in.route(i), Nested(&tree_, in, "route", i), line, route)) return e;
    if (!paths.insert(route.path).second) return Error(line, "path " + route.path + " twice");
    out.routes.push_back(std::move(route));
  }
  for (int i = 0; i < in.static_dir_size(); ++i) {
    const script::StaticDir& s = in.static_dir(i);
    const int line = LineOf(&tree_, in, "static_dir", i, 0);
    const Tree* tree = Nested(&tree_, in, "static_dir", i);
    // ValidPath comes first because it refuses an empty prefix, on which back() would be
    // undefined.
    if (!ValidPath(s.prefix()) || s.prefix().back() != '/') {
      return Error(LineOf(tree, s, "prefix", -1, line), "bad prefix \"" + s.prefix() + "\" (a path ending in /)");
    }
    std::error_code ec;
    // canonical resolves links and relative parts and fails for a path that does not exist; with
    // ec it reports that without throwing.
    const auto dir = std::filesystem::canonical(file_.parent_path() / s.dir(), ec);
    // An empty dir is refused by name because the joined path would otherwise lead to the
    // scenario's own folder.
    if (ec || s.dir().empty() || !std::filesystem::is_directory(dir)) {
      return Error(LineOf(tree, s, "dir", -1, line), "no folder \"" + s.dir() + "\"");
    }
    if (auto e = CompileFault(s.fault(), Nested(tree, s, "fault", -1), line)) return e;
    out.static_dirs.push_back({file_.string(), line, s.prefix(), dir, s.fault()});
  }
  if (in.has_upload_fault()) {
    const int line = LineOf(&tree_, in, "upload_fault", -1, 0);
    if (auto e = CompileFault(in.upload_fault(), Nested(&tree_, in, "upload_fault", -1), line)) return e;
    out.upload_fault = in.upload_fault();
    out.upload_fault_file = file_.string();
    out.upload_fault_line = line;
  }
  return std::nullopt;
}

std::string At(const std::string& file, int line) { return file + ":" + std::to_string(line); }

// An entry of `next` whose name an entry of `had` already has, as an error at the new one.
template <class T, class Name>
std::optional<LoadError> Clash(const std::vector<T>& had, const std::vector<T>& next, const std::string& what,
                               Name name) {
  // Compares next with had and not next with itself, so two entries of one file with the same name
  // pass here.
  for (const T& n : next) {
    for (const T& h : had) {
      if (name(h) == name(n)) {
        return LoadError{n.file, n.line, what + " " + name(n) + " is already defined at " + At(h.file, h.line)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string LoadError::Text() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

// The parsed message and the position tree live only for this call. The Scenario holds copies of
// the texts and line numbers, and its type pointers come from the generated pool, which lasts as
// long as the program.
LoadResult ParseScenario(const std::string& text, const std::filesystem::path& file) {
  script::Scenario parsed;
  Tree tree;
  Collector errors;
  pb::TextFormat::Parser parser;
  parser.RecordErrorsTo(&errors);
  parser.WriteLocationsTo(&tree);
  if (!parser.ParseFromString(text, &parsed)) {
    // An error without a line has first_line -1, which becomes 0, the value for no line.
    return LoadError{file.string(), errors.first_line + 1, errors.first};
  }
  Scenario out;
  Compiler compiler(file, tree);
  if (auto e = compiler.Compile(parsed, out)) return *e;
  return out;
}

LoadResult LoadScenario(const std::filesystem::path& file) {
  auto text = ReadFile(file);
  if (!text) return LoadError{file.string(), 0, "cannot read the scenario"};
  return ParseScenario(*text, file);
}

// The lists are appended after the last check, but upload_fault is taken over before the times are
// compared. After an error, into must therefore be dropped, as LoadScenarios does.
std::optional<LoadError> MergeScenario(Scenario& into, Scenario next) {
  for (const std::string& file : next.files) {
    if (std::find(into.files.begin(), into.files.end(), file) != into.files.end()) {
      return LoadError{file, 0, "the scenario is given twice"};
    }
  }
  // This has to run before the clash check, which would report the pair. It works in file order:
  // an overrides route in the first file removes the same path from the second, while overrides in
  // the second file does not prevent the clash.
  std::erase_if(next.routes, [&into](const WebRoute& r) {
    return std::any_of(into.routes.begin(), into.routes.end(),
                       [&r](const WebRoute& had) { return had.overrides && had.path == r.path; });
  });
  if (auto e = Clash(into.routes, next.routes, "route", [](const WebRoute& r) { return r.path; })) {
    return e;
  }
  if (auto e =
          Clash(into.static_dirs, next.static_dirs, "static folder", [](const StaticFiles& s) { return s.prefix; })) {
    return e;
  }
  // One file may push twice on a listener; another file's pushes there would mix with them.
  if (auto e = Clash(into.pushes, next.pushes, "on_connect of", [](const Push& p) { return p.listener; })) {
    return e;
  }
  if (next.upload_fault && into.upload_fault) {
    return LoadError{next.upload_fault_file, next.upload_fault_line,
                     "upload_fault is already set at " + At(into.upload_fault_file, into.upload_fault_line)};
  }
  if (next.upload_fault) {
    into.upload_fault = std::move(next.upload_fault);
    into.upload_fault_file = std::move(next.upload_fault_file);
    into.upload_fault_line = next.upload_fault_line;
  }
  // Two files may both fix the time if they agree; the first one then stays on record as the place
  // where it was set.
  if (next.now && into.now && *next.now != *into.now) {
    return LoadError{next.now_file, next.now_line,
                     "now " + std::to_string(*next.now) + " differs from " + std::to_string(*into.now) + " at " +
                         At(into.now_file, into.now_line)};
  }
  if (next.now && !into.now) {
    into.now = next.now;
    into.now_file = std::move(next.now_file);
    into.now_line = next.now_line;
  }
  for (auto& f : next.files) into.files.push_back(std::move(f));
  // Appending keeps the order of the files, and with it which of two matching rules is tried
  // first.
  for (auto& r : next.rules) into.rules.push_back(std::move(r));
  for (auto& p : next.pushes) into.pushes.push_back(std::move(p));
  for (auto& r : next.routes) into.routes.push_back(std::move(r));
  for (auto& s : next.static_dirs) into.static_dirs.push_back(std::move(s));
  return std::nullopt;
}

LoadResult LoadScenarios(const std::vector<std::filesystem::path>& files) {
  // Starting from an empty Scenario lets the first file take the same path as the others; an empty
  // list of files gives an empty Scenario.
  Scenario all;
  for (const auto& file : files) {
    LoadResult one = LoadScenario(file);
    if (auto* e = std::get_if<LoadError>(&one)) return *e;
    if (auto e = MergeScenario(all, std::move(std::get<Scenario>(one)))) return *e;
  }
  return all;
}

bool SendAtExtreme(Scenario& scenario, const std::vector<std::string>& files, NumberExtreme e, std::string& unknown) {
  // The names are checked before any step is marked, so a return of false leaves the scenario
  // unchanged.
  for (const std::string& f : files) {
    if (std::find(scenario.files.begin(), scenario.files.end(), f) == scenario.files.end()) {
      unknown = f;
      return false;
    }
  }
  const auto named = [&](const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  const auto mark = [e](std::vector<Step>& steps) {
    // Steps that wait or close carry no message and are passed over; web routes are not touched
    // either.
    for (Step& step : steps)
      if (step.kind == Step::Kind::kSend) step.extreme = e;
  };
  for (Rule& rule : scenario.rules)
    if (named(rule.file)) mark(rule.steps);
  for (Push& push : scenario.pushes)
    if (named(push.file)) mark(push.steps);
  return true;
}

}  // namespace devserver
