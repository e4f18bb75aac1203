/*
 * Tests the dev server's scenario layer without opening a connection: scenario text is parsed and
 * checked, several files are merged into one scenario, and field paths and placeholders are
 * resolved against protobuf messages. Loading yields a variant holding either a Scenario or a
 * LoadError, so tests first pick out the alternative they expect and then look inside it. The
 * field and placeholder functions instead return an optional and put the reason for a refusal in
 * an error string passed by the caller. Most tests walk a table of inputs and expected results, so
 * a new rule usually means a new row. Tests that need files build them in their own temporary
 * folder, and share no state with each other.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "expand.h"
#include "fields.h"
#include "mail.pb.h"
#include "mainui.pb.h"
#include "scenario.h"
#include "support/temp_dir.h"

namespace {

using devserver::LoadError;

// One scenario text that must be refused. The line counts from 1 and is where the faulty entry
// stands, so the \n breaks in the text are part of the expectation: moving one changes the number.
struct BadCase {
  const char* text;
  int line;
  // An empty string is found in every message, so such a row checks the line number alone.
  const char* message;  // part of it
};

TEST(DevServerScenario, ErrorsNameTheLine) {
  const BadCase cases[] = {
      {"rule {\n  on: \"CSSetPKMode\"\n  hitz: 1\n}", 3, "hitz"},
      {"rule {\n  on: \"CSSetPKMode\"\n", 3, ""},
      {"\n\nrule { on: \"CSNoSuch\" }", 3, "unknown message type \"CSNoSuch\""},
      {"rule {\n on: \"SCPKModeChange\" }", 2, "is a server message"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"mod\" value: \"1\" } }", 3, "no field \"mod\""},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"mode\" value: \"x\" } }", 3, "\"x\" is not a value of mode"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"mode.a\" value: \"1\" } }", 3, "not a message"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"mode\" value: \"99999999999\" } }", 3, "not a value"},
      {"rule {\n on: \"CSSetPKMode\"\n listener: \"away\" }", 3, "unknown listener"},
      // A rule scoped by an earlier message names the rule and what its field lacks.
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"last.CSLoginReq.acount\" value: \"a\" } }", 3,
       "rule on CSSetPKMode: last.CSLoginReq.acount: CSLoginReq has no field \"acount\""},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"last.CSNoSuch.account\" value: \"a\" } }", 3,
       "rule on CSSetPKMode: last.CSNoSuch.account names no field of a client message"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"last.SCLoginFailAck.error_code\" value: \"1\" } }", 3,
       "names no field of a client message"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"last.CSLoginReq\" value: \"a\" } }", 3, "names no field"},
      {"rule {\n on: \"CSSetPKMode\"\n where { field: \"last.CSSetPKMode.mode\" value: \"x\" } }", 3,
       "\"x\" is not a value of last.CSSetPKMode.mode"},
      {"rule {\n on: \"CSSetPKMode\"\n action {\n send { type: \"CSSetPKMode\" } } }", 4, "is a client message"},
      {"rule {\n on: \"CSSetPKMode\"\n action {\n send {\n type: \"SCNoSuch\" } } }", 5, "unknown message type"},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mood: 1\" } } }",
       4, "mood"},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${req.role}\" } } }",
       4, "no field \"role\""},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${PORT}\" } } }",
       4, "unknown placeholder ${PORT}"},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${NOW\" } } }",
       4, "unclosed placeholder"},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${last.CSNoSuch.mode}\" } } }",
       4, "unknown message type CSNoSuch"},
      {"rule {\n on: \"CSSetPKMode\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${last.CSSetPKMode.mood|1}\" } } }",
       4, "no field \"mood\""},
      {"rule {\n on: \"CSSetPKMode\"\n action { delay: -1 } }", 3, "delay"},
      {"rule {\n on: \"CSSetPKMode\"\n action { } }", 3, "action without"},
      {"on_connect {\n listener: \"home\"\n action { send { type: \"SCPKModeChange\"\n"
       " body: \"mode: ${req.mode}\" } } }",
       4, "unknown placeholder ${req.mode}"},
      {"on_connect {\n listener: \"hom\" }", 2, "unknown listener"},
      {"route {\n path: \"api\" json: '{}' }", 2, "bad path"},
      {"route {\n path: \"/a\" }", 1, "give either file or json"},
      {"route {\n path: \"/a\"\n file: \"../x.json\" }", 3, "inside web/"},
      {"route {\n path: \"/a\"\n file: \"none.json\" }", 3, "cannot read"},
      {"route {\n path: \"/a\"\n json: '{\"a\":\\n 1,,}' }", 3, "line 2"},
      {"route {\n path: \"/a\"\n json: '{\"a\": ${FOO}}' }", 3, "${FOO}"},
      {"route { path: \"/a\" json: '{}' }\nroute { path: \"/a\" json: '{}' }", 2, "twice"},
      {"route {\n path: \"/a\" json: '{}'\n fault {\n status: 42 } }", 4, "bad status"},
      {"route {\n path: \"/a\" json: '{}'\n sign { key: \"k\" } }", 3, "without keys"},
      {"static_dir {\n prefix: \"/res\" dir: \"web\" }", 2, "bad prefix"},
      {"static_dir {\n prefix: \"/res/\"\n dir: \"nowhere\" }", 3, "no folder"},
  };
  test_support::TempDir dir;
  // The folder must exist so that rows naming web fail for their intended reason, such as the bad
  // prefix, and not for a missing folder.
  std::filesystem::create_directories(dir.path() / "web");
  // This file is never written. The text is passed in directly, and the path serves to label
  // errors and to locate the folders beside it.
  const auto file = dir.path() / "bad.textproto";
  for (const BadCase& c : cases) {
    const auto result = devserver::ParseScenario(c.text, file);
    const auto* error = std::get_if<LoadError>(&result);
    // Stops the test here, since the checks below dereference the pointer, which is null when the
    // text was accepted.
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text << "\n" << error->Text();
    EXPECT_NE(error->message.find(c.message), std::string::npos) << c.text << "\n" << error->Text();
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with path, colon, line, colon.
    EXPECT_EQ(error->Text().rfind(file.string() + ":" + std::to_string(c.line) + ": ", 0), 0u) << error->Text();
  }
}

TEST(DevServerScenario, GoodScenarioCompiles) {
  test_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "web");
  std::filesystem::create_directories(dir.path() / "res");
  // The temporary stream closes at the end of this statement, so the content is on disk before
  // parsing reads it. The placeholder stands unquoted where a number belongs, so the file is valid
  // JSON only once a port has been put in.
  std::ofstream(dir.path() / "web" / "c.json") << R"({"port": ${HOME_PORT}})";
  const auto result = devserver::ParseScenario(R"(
now: 5
on_connect { listener: "cross" action { send { type: "SCFcmInfo" } } }
rule {
  on: "CSSetPKMode"
  where { field: "mode" value: "1" }
  hits: 2
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
  action { delay: 0.5 }
  action { close: true }
}
route { path: "/c" file: "c.json" require: "a" sign { keys: "a" key: "k" } }
static_dir { prefix: "/res/" dir: "res" }
)",
                                               dir.path() / "s.textproto");
  const auto* s = std::get_if<devserver::Scenario>(&result);
  // The streamed part is evaluated only when the check fails, and by then the variant holds the
  // error, so std::get does not throw on success.
  ASSERT_NE(s, nullptr) << std::get<LoadError>(result).Text();
  EXPECT_EQ(s->now, 5);
  ASSERT_EQ(s->pushes.size(), 1u);
  EXPECT_EQ(s->pushes[0].listener, "cross");
  ASSERT_EQ(s->rules.size(), 1u);
  const auto& r = s->rules[0];
  EXPECT_EQ(r.line, 4);
  EXPECT_EQ(r.hits, 2u);
  // The three actions become three steps in the order written; the checks below rely on that
  // order.
  ASSERT_EQ(r.steps.size(), 3u);
  EXPECT_EQ(r.steps[0].kind, devserver::Step::Kind::kSend);
  // The scenario gives only a type name. Loading has already turned it into the numeric message
  // id.
  EXPECT_EQ(r.steps[0].id, 5001);
  // 0.5 is exact in binary floating point, so plain equality is enough.
  EXPECT_EQ(r.steps[1].delay, 0.5);
  EXPECT_EQ(r.steps[2].kind, devserver::Step::Kind::kClose);
  ASSERT_EQ(s->routes.size(), 1u);
  // The text sets only keys and key, so this name comes from a default.
  EXPECT_EQ(s->routes[0].sign->param(), "sign");
  ASSERT_EQ(s->static_dirs.size(), 1u);
}

// Loads every scenario in the configured folder, one at a time. The check does not abort, so one
// run reports all the files that fail to load.
TEST(DevServerScenario, ShippedScenariosLoad) {
  for (const auto& entry : std::filesystem::directory_iterator(DEVSERVER_SCENARIOS_DIR)) {
    if (entry.path().extension() != ".textproto") continue;
    const auto result = devserver::LoadScenario(entry.path());
    EXPECT_TRUE(std::holds_alternative<devserver::Scenario>(result)) << std::get<LoadError>(result).Text();
  }
}

// Two files act as one scenario: whatever a client or request finds by name must be defined in
// one file only, and the error at the second file names the first.
TEST(DevServerScenarios, WhatIsDefinedTwiceAcrossFilesIsRefusedNamingBoth) {
  // Each pair is valid file by file; only loading them together fails. The second file's line is
  // where the error is reported, and the first file's line is where the earlier definition stands.
  struct Case {
    const char* first;
    const char* second;
    int line;             // in the second file
    int first_line;       // in the first file, named in the message
    const char* message;  // part of it
  } cases[] = {
      {"route { path: \"/GLOBAL_CONFIG\" json: '{}' }",
       "rule { on: \"CSSetPKMode\" }\nroute { path: \"/GLOBAL_CONFIG\" json: '{}' }", 2, 1,
       "route /GLOBAL_CONFIG is already defined at "},
      {"\nstatic_dir { prefix: \"/res/\" dir: \"web\" }", "static_dir { prefix: \"/res/\" dir: \"web\" }", 1, 2,
       "static folder /res/ is already defined at "},
      {"on_connect { listener: \"home\" }", "on_connect { listener: \"cross\" }\non_connect { listener: \"home\" }", 2,
       1, "on_connect of home is already defined at "},
      {"now: 5", "\n\nnow: 6", 3, 1, "now 6 differs from 5 at "},
  };
  test_support::TempDir dir;
  // Needed by the static_dir pair, which would otherwise fail on a missing folder before the
  // duplicate is noticed.
  std::filesystem::create_directories(dir.path() / "web");
  const auto a = dir.path() / "a.textproto";
  const auto b = dir.path() / "b.textproto";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    // Both files are rewritten for each case, and each stream closes at the end of its statement,
    // so the loader sees the complete new text.
    std::ofstream(a, std::ios::trunc) << c.first;
    std::ofstream(b, std::ios::trunc) << c.second;
    const auto result = devserver::LoadScenarios({a, b});
    const auto* error = std::get_if<LoadError>(&result);
    ASSERT_NE(error, nullptr);
    // The whole text is compared, not a part. For the first case it is b's path with ":2: route
    // /GLOBAL_CONFIG is already defined at " followed by a's path and ":1".
    EXPECT_EQ(error->Text(), b.string() + ":" + std::to_string(c.line) + ": " + c.message + a.string() + ":" +
                                 std::to_string(c.first_line));
  }
  // The file still holds "now: 5" from the last case. Equal times do not conflict, so the refusal
  // comes from the repeated path itself.
  const auto twice = devserver::LoadScenarios({a, a});
  ASSERT_TRUE(std::holds_alternative<LoadError>(twice));
  EXPECT_NE(std::get<LoadError>(twice).Text().find("given twice"), std::string::npos);

  // Distinct names merge in file order; one file may push twice on a listener and the same
  // fixed time may stand in both.
  std::ofstream(a, std::ios::trunc) << "now: 5\nrule { on: \"CSSetPKMode\" }\nroute { path: \"/a\" json: '{}' }\n"
                                       "on_connect { listener: \"home\" }\non_connect { listener: \"home\" }";
  std::ofstream(b, std::ios::trunc) << "now: 5\nrule { on: \"CSSetPKMode\" also: true }\n"
                                       "route { path: \"/b\" json: '{}' }\non_connect { listener: \"cross\" }";
  const auto merged = devserver::LoadScenarios({a, b});
  const auto* s = std::get_if<devserver::Scenario>(&merged);
  ASSERT_NE(s, nullptr) << std::get<LoadError>(merged).Text();
  EXPECT_EQ(s->now, 5);
  ASSERT_EQ(s->rules.size(), 2u);
  // A merged rule keeps the file it came from, which its line number alone could not tell.
  EXPECT_EQ(s->rules[0].file, a.string());
  EXPECT_FALSE(s->rules[0].also);
  EXPECT_EQ(s->rules[1].file, b.string());
  EXPECT_TRUE(s->rules[1].also);
  ASSERT_EQ(s->routes.size(), 2u);
  EXPECT_EQ(s->routes[1].path, "/b");
  // Two pushes on home from the first file and one on cross from the second; none replaces
  // another.
  EXPECT_EQ(s->pushes.size(), 3u);
}

// Equalities compare values as the field's type reads them.
TEST(DevServerFields, NormalisedValuesAndNestedPaths) {
  namespace script = devserver::script;
  std::string error;
  // A path is resolved against the descriptor, not a message, so it can be checked before any
  // message exists and then reused on many.
  const auto status = devserver::ResolvePath(*script::Route::descriptor(), "fault.status", error);
  ASSERT_TRUE(status) << error;
  script::Route route;
  EXPECT_EQ(devserver::FieldText(route, *status), "0");  // unset submessage reads as defaults
  route.mutable_fault()->set_status(503);
  EXPECT_EQ(devserver::FieldText(route, *status), "503");

  struct Case {
    const char* path;
    const char* value;
    // Empty when the value cannot be read as the field's type.
    std::optional<std::string> normal;
  };
  // "0503" becomes "503", the same text FieldText gives for 503, so the two compare equal. Whether
  // a sign is allowed depends on the field: -1 passes for status but not for fail_first. An empty
  // value is refused for a number and does not count as 0. Text fields keep their spaces
  // untouched.
  const Case cases[] = {
      {"fault.status", "0503", "503"},
      {"fault.status", "-1", "-1"},
      {"fault.status", "1.5", std::nullopt},
      {"fault.status", "", std::nullopt},
      {"fault.fail_first", "-1", std::nullopt},
      {"fault.delay", "0.50", "0.5"},
      {"sign.upper", "1", "true"},
      {"sign.upper", "false", "false"},
      {"sign.upper", "yes", std::nullopt},
      {"path", " a b ", " a b "},
  };
  for (const Case& c : cases) {
    const auto path = devserver::ResolvePath(*script::Route::descriptor(), c.path, error);
    ASSERT_TRUE(path) << c.path << ": " << error;
    EXPECT_EQ(devserver::NormalizeValue(*path, c.value), c.normal) << c.path << " " << c.value;
  }
  // Among these, "fault" stops at a message instead of a value, "fault.nothing" names a field that
  // does not exist, "path.x" tries to go below a plain value, and the empty path names nothing.
  for (const char* bad : {"require", "fault", "fault.nothing", "path.x", ""}) {
    EXPECT_FALSE(devserver::ResolvePath(*script::Route::descriptor(), bad, error)) << bad;
  }
}

TEST(DevServerExpand, Placeholders) {
  // A server message stands in for the request here: expansion looks fields up by name and does
  // not care which side sends the type.
  SCPKModeChange req;
  req.set_mode(-4);
  devserver::Environment env;
  env.home_port = 1;
  env.cross_port = 2;
  env.http_port = 3;
  env.fixed_now = 99;
  const auto values = env.At(&req);
  std::string error;
  struct Case {
    const char* text;
    std::optional<std::string> out;
  };
  // Names are case-sensitive, and a dollar sign opens a placeholder only when the brace follows
  // directly. NOW may take one sign followed by digits only: with the time fixed at 99, NOW-172800
  // gives -172701 and NOW+86400 gives 86499. A missing number, a second sign, a space, trailing
  // letters or a too large offset refuses the whole text.
  const Case cases[] = {
      {"${HOME_PORT}/${CROSS_PORT}/${HTTP_PORT} at ${NOW}", "1/2/3 at 99"},
      {"m=${req.mode}", "m=-4"},
      {"no placeholders $ { }", "no placeholders $ { }"},
      {"${req.nope}", std::nullopt},
      {"${now}", std::nullopt},
      {"${NOW", std::nullopt},
      {"${NOW-172800} ${NOW+86400} ${NOW+0}", "-172701 86499 99"},
      {"${NOW+}", std::nullopt},
      {"${NOW*2}", std::nullopt},
      {"${NOW+1x}", std::nullopt},
      {"${NOW+-1}", std::nullopt},
      {"${NOW+ 1}", std::nullopt},
      {"${NOW+99999999999}", std::nullopt},
      {"${NOWX}", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(devserver::Expand(c.text, values, error), c.out) << c.text;
  }
  devserver::Environment clock;
  // Without a fixed time the real clock is used, so the result is held between two readings;
  // comparing with one would fail whenever a second ticks over.
  const auto before = std::time(nullptr);
  const auto now = std::stoll(*devserver::Expand("${NOW}", clock.At(nullptr), error));
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

// A pinned time of day moves the running clock within the same local date; a bad time is refused.
TEST(DevServerExpand, TimeOfDay) {
  // 29 December 2026, 12:30 local time: tm_year counts from 1900 and tm_mon from 0. An isdst of -1
  // lets mktime work out whether daylight saving applies.
  std::tm noon{};
  noon.tm_year = 126;
  noon.tm_mon = 11;
  noon.tm_mday = 29;
  noon.tm_hour = 12;
  noon.tm_min = 30;
  noon.tm_isdst = -1;
  const std::int64_t at = static_cast<std::int64_t>(std::mktime(&noon));
  struct Case {
    const char* text;
    // Optional because 0 is a valid answer, given when the asked time is the current one; a
    // refusal must stay distinct from it.
    std::optional<std::int64_t> offset;
  };
  // Offsets run from 12:30. 15:00 lies 2 h 30 min ahead, so 9000 seconds; 00:00 is already past
  // and gives -45000 instead of moving to the next day. Hours need two digits, and 24:00 is
  // refused even though 23:59 is accepted.
  const Case cases[] = {
      {"15:00", 2 * 3600 + 1800},
      {"12:30", 0},
      {"00:00", -(12 * 3600 + 1800)},
      {"23:59", 11 * 3600 + 1740},
      {"24:00", std::nullopt},
      {"12:60", std::nullopt},
      {"9:00", std::nullopt},
      {"09-00", std::nullopt},
      {"", std::nullopt},
      {"ab:cd", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(devserver::OffsetToTimeOfDay(c.text, at), c.offset) << c.text;

  devserver::Environment clock;
  clock.clock_offset = 3600;
  std::string error;
  const auto before = std::time(nullptr);
  const auto now = std::stoll(*devserver::Expand("${NOW}", clock.At(nullptr), error));
  EXPECT_GE(now, before + 3600);
  EXPECT_LE(now, std::time(nullptr) + 3600);
  clock.fixed_now = 7;  // a fixed time wins over the moved clock
  // Exactly 7, not 3607: the offset is not added to a fixed time.
  EXPECT_EQ(*devserver::Expand("${NOW}", clock.At(nullptr), error), "7");
}

// ${last...} reads the client's earlier message of a type, or the fallback when none came.
TEST(DevServerExpand, EarlierMessages) {
  SCPKModeChange earlier_mode;
  earlier_mode.set_mode(3);
  devserver::Values values;
  // The lookup hands back a pointer to a message it does not own, so the message must outlive the
  // values. Null means no such message has come, which is what brings in the fallback.
  values.earlier = [&earlier_mode](std::string_view type) -> const google::protobuf::Message* {
    return type == "SCPKModeChange" ? &earlier_mode : nullptr;
  };
  std::string error;
  struct Case {
    const char* text;
    std::optional<std::string> out;
  };
  // The fallback counts only when the message is absent, so the second row still gives 3. A quote
  // in it is escaped, which keeps it inside the surrounding quoted text. An empty fallback after
  // the bar is valid and gives empty text, while no bar at all is an error. A fallback does not
  // excuse an unknown field.
  const Case cases[] = {
      {"${last.SCPKModeChange.mode}", "3"},
      {"${last.SCPKModeChange.mode|7}", "3"},
      {"${last.CSSetPKMode.mode|7}", "7"},
      {"n=\"${last.CSSetPKMode.mode|a.\"b}\"", "n=\"a.\\\"b\""},
      {"${last.CSSetPKMode.mode|}", ""},
      {"${last.CSSetPKMode.mode}", std::nullopt},
      {"${last.SCPKModeChange.nope|1}", std::nullopt},
      {"${last.SCPKModeChange}", std::nullopt},
      {"${last..mode}", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(devserver::Expand(c.text, values, error), c.out) << c.text;
  // With no lookup function set at all, the fallback is used just as when the lookup returns null.
  EXPECT_EQ(devserver::Expand("${last.SCPKModeChange.mode|0}", devserver::Values{}, error), "0");
}

// A list of the request's numbers echoes as the elements of a text-format list; lists stay out of
// field matches, and lists of texts or messages stay out of answers.
TEST(DevServerExpand, NumberListsEcho) {
  CSMailDelReq req;
  devserver::Environment env;
  std::string error;
  // An empty list expands to nothing, and the brackets written in the body keep the result a valid
  // empty list.
  EXPECT_EQ(devserver::Expand("mail_id_list: [${req.mail_id_list}]", env.At(&req), error), "mail_id_list: []");
  // The last number is 2^53 + 1, which a double cannot hold, so passing the ids through floating
  // point would change it.
  for (std::int64_t id : {std::int64_t{101}, std::int64_t{-7}, std::int64_t{9007199254740993}})
    req.add_mail_id_list(id);
  EXPECT_EQ(devserver::Expand("mail_id_list: [${req.mail_id_list}]", env.At(&req), error),
            "mail_id_list: [101, -7, 9007199254740993]");
  // This check needs only the type, so a body can be accepted before any request arrives. The same
  // field is refused as a match path just below, because the two uses follow different rules.
  EXPECT_TRUE(devserver::CheckPlaceholders("[${req.mail_id_list}]", CSMailDelReq::descriptor(), error));
  EXPECT_FALSE(devserver::ResolvePath(*CSMailDelReq::descriptor(), "mail_id_list", error));
  EXPECT_NE(error.find("repeated"), std::string::npos) << error;
  // The message is left empty, so the refusal comes from the kind of field and not its content: an
  // empty number list expanded without error above. Reaching through the list to a field of its
  // elements is refused too.
  SCMailLoading loading;
  EXPECT_FALSE(devserver::Expand("${req.mail_tab}", env.At(&loading), error));
  EXPECT_FALSE(devserver::Expand("${req.mail_tab.mailId}", env.At(&loading), error));
}

}  // namespace
