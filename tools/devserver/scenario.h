#pragma once
// Scenario files read, checked and joined into one once at start-up; afterwards only read (the
// web handlers run on other threads).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "extreme.h"
#include "fields.h"
#include "scenario.pb.h"

namespace google::protobuf {
class Descriptor;
}

namespace devserver {

inline constexpr const char* kListeners[] = {"home", "cross"};

struct Step {
  enum class Kind { kSend, kDelay, kClose };
  Kind kind = Kind::kClose;
  const google::protobuf::Descriptor* type = nullptr;  // kSend
  int id = 0;                                          // its wire id
  std::string body;                                    // text format, placeholders left in
  double delay = 0;                                    // kDelay, seconds
  int line = 0;                                        // in the scenario
  std::optional<NumberExtreme> extreme;                // kSend: its numbers sent at this end
};

struct Condition {
  std::string field;
  // Set for "last.<Type>.<field>": the path is into the last <Type> the client sent on the
  // connection, and the condition fails while none came.
  const google::protobuf::Descriptor* last = nullptr;
  FieldPath path;
  std::string value;  // normalised as FieldText gives it
};

struct Rule {
  std::string file;
  int line = 0;
  bool also = false;   // runs after the answer of another rule, never answers itself
  bool apart = false;  // its delays hold back no other answer on the connection
  const google::protobuf::Descriptor* on = nullptr;
  std::string listener;  // empty = any
  std::vector<Condition> where;
  std::optional<std::uint32_t> hits;
  std::vector<Step> steps;
};

struct Push {
  std::string file;
  int line = 0;
  std::string listener;
  std::vector<Step> steps;
};

struct WebRoute {
  std::string file;
  int line = 0;
  std::string path;
  std::string body;    // JSON, placeholders left in
  std::string source;  // where the body came from, for messages
  std::vector<std::string> require;
  std::optional<script::SignCheck> sign;
  script::Fault fault;
  bool overrides = false;
};

struct StaticFiles {
  std::string file;
  int line = 0;
  std::string prefix;
  std::filesystem::path dir;  // canonical
  script::Fault fault;
};

struct Scenario {
  std::vector<std::string> files;
  std::optional<std::int64_t> now;
  std::string now_file;  // where the time was set, for messages
  int now_line = 0;
  std::vector<Push> pushes;
  std::vector<Rule> rules;
  std::vector<WebRoute> routes;
  std::vector<StaticFiles> static_dirs;
  std::optional<script::Fault> upload_fault;
  std::string upload_fault_file;  // where it was set, for messages
  int upload_fault_line = 0;
};

struct LoadError {
  std::string file;
  int line = 0;  // 1-based; 0 when the error has no line
  std::string message;

  // "file:line: message"
  std::string Text() const;
};

using LoadResult = std::variant<Scenario, LoadError>;

LoadResult LoadScenario(const std::filesystem::path& file);

// The files as one scenario: rules, pushes, routes and static folders in file order. A route
// path, static prefix or on-connect listener of two files, or two different fixed times, is an
// error at the second naming the first.
LoadResult LoadScenarios(const std::vector<std::filesystem::path>& files);

// Appends `next` to `into` with the checks of LoadScenarios.
std::optional<LoadError> MergeScenario(Scenario& into, Scenario next);

// Every message the rules and pushes of the files (named as they were loaded) send goes out with
// its numbers at the extreme. False, naming it in `unknown`, when a file is not among the loaded.
bool SendAtExtreme(Scenario& scenario, const std::vector<std::string>& files, NumberExtreme e, std::string& unknown);

// `file` names the text in messages; web/ files and static folders are found beside it.
LoadResult ParseScenario(const std::string& text, const std::filesystem::path& file);

}  // namespace devserver
