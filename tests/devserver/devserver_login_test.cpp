// The login scenario that ./run plays: it loads, answers the road a client walks, serves a
// start-up configuration that points at itself, and checks the signs with the keys ./run gives
// the client.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "devserver_env.h"
#include "engine/http/sign.h"
#include "game/common/obj_attr.h"
#include "equip.pb.h"
#include "login.pb.h"
#include "other.pb.h"
#include "mainui.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "skill.pb.h"
#include "time.pb.h"

namespace devserver_test {
namespace {

// The real scenario folder of the source tree; the tests read from it and run on copies.
const std::filesystem::path kScenarios = DEVSERVER_SCENARIOS_DIR;
// The server's clock is pinned to this second, so times in answers can be compared exactly: two
// days earlier is 1766800000 - 172800 = 1766627200.
constexpr std::int64_t kNow = 1766800000;

// Binary mode keeps the bytes of pictures as they are. A missing file gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The default the road script gives the client for a CLIENT_SETTING_ variable; empty when absent.
std::string RunDefault(const std::string& setting) {
  // Kept in a variable because the match results point into this string; a temporary would be gone
  // before m[1] is read.
  const std::string run = ReadFile(kScenarios / "../../../scripts/play-road");
  std::smatch m;
  // Matches a line of the form export CLIENT_SETTING_X="${CLIENT_SETTING_X:-value}" and captures
  // the value up to the first closing brace. The setting goes into the pattern unescaped, so it
  // must be a plain name.
  const std::regex re("export CLIENT_SETTING_" + setting + "=\"\\$\\{CLIENT_SETTING_" + setting + ":-([^}]*)\\}\"");
  return std::regex_search(run, m, re) ? m[1].str() : std::string();
}

// The scenario file with its web/login/ answers and the package folders, copied as the test
// server's own files.
std::vector<std::pair<std::string, std::string>> WebFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* folder : {"web/login", "web/pkg", "web/pkg2"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(kScenarios / folder)) {
      if (!e.is_regular_file()) continue;
      // The path is kept relative to the scenario folder, with forward slashes, so a file lands at
      // the same place under the temporary folder and the scenario's own references still fit.
      files.emplace_back(std::filesystem::relative(e.path(), kScenarios).generic_string(), ReadFile(e.path()));
    }
  }
  return files;
}

// Googletest builds a new fixture for each test, so each one has its own server, ports and log,
// and rules used up in one test are fresh in the next.
class LoginScenario : public ::testing::Test {
 protected:
  Running server_{ReadFile(kScenarios / "login.textproto"), WebFiles(), kNow};
};

// Status 0 means that no HTTP answer came at all.
struct Answer {
  int status = 0;
  json body;
};

Answer Get(int port, const std::string& target) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  const auto res = client.Get(target.c_str());
  if (!res) return {};
  // Parsed without exceptions: a body that is not JSON becomes a discarded value, and the status
  // can still be checked.
  return {res->status, json::parse(res->body, nullptr, false)};
}

// The password is the MD5 hex text, not the typed word, so callers pass it already hashed.
CSLoginReq Login(const std::string& password, const std::string& account = "dev_player") {
  CSLoginReq m;
  m.set_account(account);
  m.set_password(password);
  m.set_server_span_id(1);
  m.set_server_id(1);
  return m;
}

// Taken from the road script, so the test fails if the script's default and the scenario's
// accepted password drift apart.
std::string GoodPassword() { return Sign::Md5Hex(RunDefault("GAME_LOGIN_PASSWORD")); }

// Loads the file where it lies and prints the loader's own message, which makes a syntax error
// easier to place than the failures of the fixture tests.
TEST(LoginScenarioFile, LoadsWithoutError) {
  const auto loaded = devserver::LoadScenario(kScenarios / "login.textproto");
  // get_if gives null when the variant holds a scenario instead, so null here means the file
  // loaded.
  const auto* error = std::get_if<devserver::LoadError>(&loaded);
  EXPECT_EQ(error, nullptr) << (error ? error->Text() : "");
}

TEST_F(LoginScenario, WalksFromLoginToTheMainRole) {
  Client client(server_.home());
  client.Send(Login(GoodPassword()));
  const auto empty = client.Next<SCRoleListAck>();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->role_count(), 0);
  EXPECT_EQ(empty->role_list_size(), 0);
  // The id is sent back when the role enters, so the test stops here without a usable one.
  ASSERT_GT(empty->account_id(), 0);

  CSCreateRoleReq create;
  create.set_name("s1.开发者");
  create.set_sex(1);
  create.set_prof(1);
  create.set_spid("dev");
  client.Send(create);
  const auto created = client.Next<SCCreateRoleAck>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->result(), 0);
  EXPECT_EQ(created->role_id(), 20001);

  // The client enters on the answer; nothing else may come in between (a role list here would
  // make it enter twice).
  CSLoginRoleReq enter;
  enter.set_account_id(empty->account_id());
  enter.set_role_id(created->role_id());
  client.Send(enter);
  // Next() fails on a frame of another type, so these reads check the order of the answers as well
  // as their content.
  const auto time = client.Next<SCServerTime>();
  ASSERT_TRUE(time);
  EXPECT_EQ(time->server_time(), kNow);
  const auto role = client.Next<SCMainRoleInfo>();
  ASSERT_TRUE(role);
  EXPECT_EQ(role->role_id(), created->role_id());
  EXPECT_EQ(role->scene_id(), 1);
  EXPECT_GT(role->pos_x(), 0);
  EXPECT_GT(role->pos_y(), 0);
  // operator[] gives 0 for a key the server did not send, so a missing level or profession fails
  // against 1.
  std::map<int, std::int64_t> attrs;
  for (const auto& a : role->attrs()) attrs[a.key()] = a.value();
  EXPECT_EQ(attrs[OBJ_ATTR::CREATURE_LEVEL], 1);
  EXPECT_EQ(attrs[OBJ_ATTR::ACTOR_PROF], 1);
  // Checked above zero first; otherwise the next comparison would also hold with both values
  // missing.
  EXPECT_GT(attrs[OBJ_ATTR::CREATURE_HP], 0);
  EXPECT_EQ(attrs[OBJ_ATTR::CREATURE_HP], attrs[OBJ_ATTR::CREATURE_MAX_HP]);
  EXPECT_EQ(attrs[OBJ_ATTR::CREATURE_MP], attrs[OBJ_ATTR::CREATURE_MAX_MP]);

  EXPECT_EQ(role->name(), "s1.开发者");

  // The server keeps no roles: a later login is a new account again.
  Client again(server_.home());
  // A second connection while the first is still open: the role created there must not show up
  // here.
  again.Send(Login(GoodPassword()));
  const auto list = again.Next<SCRoleListAck>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->role_count(), 0);
  EXPECT_EQ(list->role_list_size(), 0);
}

TEST_F(LoginScenario, AnyTypedAccountStartsWithoutRoles) {
  // None of these names has a role of its own in the scenario, so they all get the general answer
  // with the one account id 7001.
  for (const char* account : {"tester", "e2e_player", "somebody_else"}) {
    Client client(server_.home());
    client.Send(Login(GoodPassword(), account));
    const auto list = client.Next<SCRoleListAck>();
    ASSERT_TRUE(list) << account;
    EXPECT_EQ(list->role_count(), 0) << account;
    EXPECT_EQ(list->role_list_size(), 0) << account;
    EXPECT_EQ(list->account_id(), 7001) << account;
  }
}

// Sends one creation and waits for its answer. The result is empty when no frame came or it was of
// another type; a refusal is still an answer, told by its result().
std::optional<SCCreateRoleAck> Create(Client& client, const std::string& name) {
  CSCreateRoleReq create;
  create.set_name(name);
  create.set_sex(0);
  create.set_prof(1);
  create.set_spid("dev");
  client.Send(create);
  return client.Next<SCCreateRoleAck>();
}

TEST_F(LoginScenario, CreationRefusesTakenAndBadNames) {
  Client client(server_.home());
  client.Send(Login(GoodPassword(), "tester"));
  ASSERT_TRUE(client.Next<SCRoleListAck>());
  // A refusal does not end the connection, so three names can be tried in turn on one login: 4 for
  // the taken name, 1 for the bad one and 0 for the fresh one.
  const auto taken = Create(client, "s1.taken");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->result(), 4);
  const auto bad = Create(client, "s1.bad");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->result(), 1);
  // Only the exact names: a longer one is a fresh name.
  const auto fine = Create(client, "s1.taken2");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->result(), 0);
  EXPECT_EQ(fine->role_id(), 20001);
}

// The new role enters under the name, profession and sex its creation asked for on that
// connection (the last creation when there were several); without one, as the road's role.
TEST_F(LoginScenario, NewRoleEntersAsItsCreationAsked) {
  // What is asked for, in order, and the name and sex the role must then enter with.
  struct Case {
    std::vector<std::pair<std::string, int>> creations;  // name, sex
    const char* name;
    int sex;
  };
  // One creation; a refused one followed by a good one, where the last counts; a name with
  // quotation marks, which must come through the server's text unharmed; and no creation, which
  // gives the road's own role.
  const Case cases[] = {
      {{{"s6.测试者", 1}}, "s6.测试者", 1},
      {{{"s1.taken", 1}, {"s1.后来者", 0}}, "s1.后来者", 0},
      {{{"s1.\"引号\"", 1}}, "s1.\"引号\"", 1},
      {{}, "s1.开发者", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name and sex are remembered per connection, so each case needs a new one to start
    // without those of the case before.
    Client client(server_.home());
    client.Send(Login(GoodPassword(), "tester"));
    ASSERT_TRUE(client.Next<SCRoleListAck>());
    for (const auto& [name, sex] : c.creations) {
      CSCreateRoleReq create;
      create.set_name(name);
      create.set_sex(sex);
      create.set_prof(1);
      client.Send(create);
      // Any result will do here, since the second case begins with a refused name. Reading the
      // answer also clears it out of the way of the frames checked below.
      ASSERT_TRUE(client.Next<SCCreateRoleAck>());
    }
    CSLoginRoleReq enter;
    enter.set_role_id(20001);
    client.Send(enter);
    ASSERT_TRUE(client.Next<SCServerTime>());
    const auto role = client.Next<SCMainRoleInfo>();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->name(), c.name);
    std::map<int, std::int64_t> attrs;
    for (const auto& a : role->attrs()) attrs[a.key()] = a.value();
    EXPECT_EQ(attrs[OBJ_ATTR::ACTOR_SEX], c.sex);
    EXPECT_EQ(attrs[OBJ_ATTR::ACTOR_PROF], 1);
  }
}

// Walks one connection through the list, a deletion and an entry with the role that is left, then
// asks for a deletion the scenario does not answer.
TEST_F(LoginScenario, VeteranChoosesOrDeletesOneOfTwoRoles) {
  Client client(server_.home());
  client.Send(Login(GoodPassword(), "veteran"));
  const auto list = client.Next<SCRoleListAck>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->role_count(), 2);
  // The size is asserted before the entries are read, as an index past the end is invalid.
  ASSERT_EQ(list->role_list_size(), 2);
  EXPECT_GT(list->account_id(), 0);
  EXPECT_NE(list->account_id(), 7001);  // not the new accounts' id
  const auto& first = list->role_list(0);
  EXPECT_EQ(first.role_id(), 20011);
  EXPECT_EQ(first.role_name(), "s1.老兵");
  EXPECT_EQ(first.prof(), 1);
  EXPECT_EQ(first.sex(), 0);
  EXPECT_EQ(first.level(), 50);
  EXPECT_EQ(first.guild_name(), "");
  const auto& second = list->role_list(1);
  EXPECT_EQ(second.role_id(), 20012);
  EXPECT_EQ(second.role_name(), "s1.帮众");
  EXPECT_EQ(second.prof(), 2);
  EXPECT_EQ(second.sex(), 1);
  EXPECT_EQ(second.level(), 30);
  EXPECT_EQ(second.guild_name(), "龙门");

  CSDelRoleReq del;
  del.set_role_id(20011);
  client.Send(del);
  const auto deleted = client.Next<SCDelRoleAck>();
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->role_id(), 20011);
  EXPECT_EQ(deleted->result(), 0);

  CSLoginRoleReq enter;
  enter.set_account_id(list->account_id());
  // Enters with the second role, as the first was deleted above. Its name, level 30, profession 2
  // and sex 1 must agree with the entry in the list.
  enter.set_role_id(20012);
  client.Send(enter);
  const auto time = client.Next<SCServerTime>();
  ASSERT_TRUE(time);
  EXPECT_EQ(time->server_time(), kNow);
  // The server opened two days before the pinned time: 1766800000 - 2 * 86400 = 1766627200.
  EXPECT_EQ(time->open_server_time(), kNow - 2 * 86400);
  const auto role = client.Next<SCMainRoleInfo>();
  ASSERT_TRUE(role);
  EXPECT_EQ(role->role_id(), 20012);
  EXPECT_EQ(role->name(), "s1.帮众");
  EXPECT_EQ(role->scene_id(), 1);
  std::map<int, std::int64_t> attrs;
  for (const auto& a : role->attrs()) attrs[a.key()] = a.value();
  EXPECT_EQ(attrs[OBJ_ATTR::CREATURE_LEVEL], 30);
  EXPECT_EQ(attrs[OBJ_ATTR::ACTOR_PROF], 2);
  EXPECT_EQ(attrs[OBJ_ATTR::ACTOR_SEX], 1);

  // Only the first role is scripted to go; nothing answers for another.
  CSDelRoleReq other;
  other.set_role_id(20012);
  client.Send(other);
  // No frame will come for this request, so the log is the place to see that it arrived. The
  // search for 20012 skips the earlier request of the same type for 20011.
  const json seen = server_.log().WaitFor([](const json& l) {
    // contains() must come before the lookup: reading a missing key of a const json is undefined.
    return IsLine(l, "msg", "CSDelRoleReq") && l.contains("fields") &&
           l["fields"].get<std::string>().find("20012") != std::string::npos;
  });
  ASSERT_FALSE(seen.is_null());
  // A null rule_line in the log entry means that no rule took the message.
  EXPECT_TRUE(seen["rule_line"].is_null()) << seen;
}

TEST_F(LoginScenario, LimitedAndSealedAccountsAreRefused) {
  // The password sent is the right one, so the refusal comes from the account name alone; the
  // second number is the error code expected.
  const std::pair<const char*, int> cases[] = {{"limited", 1}, {"sealed", 17}};
  for (const auto& [account, code] : cases) {
    Client client(server_.home());
    client.Send(Login(GoodPassword(), account));
    const auto fail = client.Next<SCLoginFailAck>();
    ASSERT_TRUE(fail) << account;
    EXPECT_EQ(fail->error_code(), code) << account;
  }
  Client veteran(server_.home());
  // The hash of a wrong password: the veteran's own rule must not let the name in by itself.
  veteran.Send(Login(Sign::Md5Hex("124"), "veteran"));
  const auto fail = veteran.Next<SCLoginFailAck>();
  ASSERT_TRUE(fail);
  EXPECT_EQ(fail->error_code(), 1);  // a returning player needs the password too
}

TEST_F(LoginScenario, WrongPasswordIsRefused) {
  Client client(server_.home());
  client.Send(Login(Sign::Md5Hex("124")));
  const auto fail = client.Next<SCLoginFailAck>();
  ASSERT_TRUE(fail);
  EXPECT_EQ(fail->error_code(), 1);
  // The refusal leaves the connection open, so the right password can follow on the same one.
  client.Send(Login(GoodPassword()));
  EXPECT_EQ(client.Next<SCRoleListAck>().value_or(SCRoleListAck{}).role_count(), 0);
}

TEST_F(LoginScenario, ConfigurationPointsAtThisServer) {
  const Answer config = Get(server_.http(), "/GLOBAL_CONFIG");
  ASSERT_EQ(config.status, 200);
  const json& j = config.body;
  ASSERT_TRUE(j.is_object());
  // The ports are chosen at start, so the addresses in the configuration can only be right if the
  // server fills in its own port.
  const std::string base = "http://127.0.0.1:" + std::to_string(server_.http());

  const json& info = j["server_info"];
  EXPECT_EQ(info["server_time"], kNow);
  EXPECT_EQ(info["last_server"], 1);
  // The road enters that server from the first-login panel, without the list.
  EXPECT_NE(ReadFile(kScenarios / "../../../scripts/play-road").find("((server == 1)) && choice=first_server"),
            std::string::npos);
  const json& servers = info["server_list"];
  ASSERT_TRUE(servers.is_array());
  constexpr std::int64_t kDay = 86400;
  // The fields expected of one server entry; ahead_time 0 stands for an entry that does not carry
  // the key.
  struct Row {
    int id;
    const char* name;
    int flag;
    std::int64_t open_time;
    std::int64_t ahead_time;
  };
  // Opening times are relative to the pinned clock. Server 5 is the one not yet open: it opens at
  // 1766800000 + 86400 = 1766886400 and has 3600 seconds of ahead_time.
  const Row rows[] = {
      {1, "开发一服", 1, kNow - 2 * kDay, 0}, {2, "拒绝服", 2, kNow - 2 * kDay, 0},
      {3, "维护服", 5, kNow - 2 * kDay, 0},   {4, "测试服", 4, kNow - 2 * kDay, 0},
      {5, "未开服", 2, kNow + kDay, 3600},    {6, "老服", 2, kNow - 10 * kDay, 0},
      {7, "限建服", 2, kNow - 10 * kDay, 0},
  };
  // Asserted so that the loop below cannot index past the end of the array.
  ASSERT_EQ(servers.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const json& s = servers[i];
    const Row& want = rows[i];
    EXPECT_EQ(s["id"], want.id) << s;
    EXPECT_EQ(s["name"], want.name) << s;
    EXPECT_EQ(s["ip"], "127.0.0.1") << s;
    EXPECT_EQ(s["flag"], want.flag) << s;
    EXPECT_EQ(s["open_time"], want.open_time) << s;
    EXPECT_EQ(s.value("ahead_time", 0), want.ahead_time) << s;
    // Server 2 names a port nothing listens on, so connecting to it is refused.
    EXPECT_EQ(s["port"], want.id == 2 ? 1 : server_.home()) << s;
  }
  EXPECT_EQ(servers[0]["fill_pay_url"], base + "/api/fill_pay.php");
  {
    // Tries the port that server 2 names, since its refusal depends on the machine the test runs
    // on.
    asio::io_context io;
    asio::ip::tcp::socket probe(io);
    asio::error_code ec;
    probe.connect({asio::ip::address_v4::loopback(), 1}, ec);
    EXPECT_EQ(ec, asio::error::connection_refused);
  }

  const json& params = j["param_list"];
  EXPECT_EQ(params["verify_url"], base + "/api/login_verify.php");
  EXPECT_EQ(params["verify_url2"], base + "/api/login_verify2.php");
  EXPECT_EQ(params["notice_query_url"], base + "/api/notice.php");
  EXPECT_EQ(params["switch_list"]["open_fcm"], false);
  EXPECT_EQ(params["switch_list"]["open_CharacterCreation"], true);
  EXPECT_EQ(j["package_info"]["config"]["init_url"], base + "/GLOBAL_CONFIG");

  // Every address the configuration hands out is a route of this scenario.
  std::vector<std::string> urls;
  // param_list also holds objects such as switch_list, which are skipped. A string put there is
  // taken for an address and must belong to this server.
  for (const auto& [key, value] : params.items()) {
    if (value.is_string()) urls.push_back(value.get<std::string>());
  }
  urls.push_back(j["package_info"]["config"]["init_url"].get<std::string>());
  for (const json& s : servers) {
    // The key is optional, so only the servers that have it add an address.
    if (s.contains("fill_pay_url")) urls.push_back(s["fill_pay_url"].get<std::string>());
  }
  // Keeps the loop below from passing because too few addresses were collected.
  ASSERT_GE(urls.size(), 7u);
  for (const std::string& url : urls) {
    // Asserted, because the next line cuts the base off by its length: with a five-digit port that
    // is 22 characters, which leaves a path such as /api/notice.php.
    ASSERT_EQ(url.rfind(base + "/", 0), 0u) << url;
    // The requests carry no parameters, so a route may well answer 400 or 403. Only 404 would mean
    // that there is no route for the path.
    EXPECT_NE(Get(server_.http(), url.substr(base.size())).status, 404) << url;
  }
}

TEST_F(LoginScenario, BothVerifyAddressesCheckTheSignWithTheClientKey) {
  const std::string key = RunDefault("LOGIN_VERIFY_KEY");
  // RunDefault gives an empty text when the script has no such line, and the signs below would
  // then be made without a key.
  ASSERT_EQ(key.size(), 32u);
  // The signed text is spid, uid, sid and time joined without separators, then the key:
  // devplayertok-11766800001 and the 32 characters after it.
  const std::string sign = Sign::Md5Hex(
      "dev"
      "player"
      "tok-1"
      "1766800001" +
      key);
  for (const std::string path : {"/api/login_verify.php", "/api/login_verify2.php"}) {
    const std::string query = path + "?spid=dev&uid=player&sid=tok-1&time=1766800001";
    // The device is sent but is not part of the signed text.
    const Answer ok = Get(server_.http(), query + "&sign=" + sign + "&device=d1");
    ASSERT_EQ(ok.status, 200) << path;
    EXPECT_EQ(ok.body["ret"], 0) << path;
    // The client accepts only an answer for the account it verifies.
    const json& user = ok.body["user"];
    // The account is put together from spid and uid: dev and player give dev_player.
    EXPECT_EQ(user["account"], "dev_player") << path;
    EXPECT_EQ(user["uid"], "player") << path;
    EXPECT_EQ(user["account_type"], 0) << path;
    EXPECT_EQ(user["fcm_flag"], 0) << path;
    EXPECT_EQ(user["login_time"], kNow) << path;
    EXPECT_TRUE(user["login_sign"].is_string()) << path;

    // A sign made correctly, but for tok-2 while the query says tok-1. The 403 shows that the
    // token is covered by the sign.
    const std::string other_token = Sign::Md5Hex(
        "dev"
        "player"
        "tok-2"
        "1766800001" +
        key);
    EXPECT_EQ(Get(server_.http(), query + "&sign=" + other_token + "&device=d1").status, 403) << path;
    // The right text without the key, so anyone could compute it; it must be refused as well.
    const std::string keyless = Sign::Md5Hex(
        "dev"
        "player"
        "tok-1"
        "1766800001");
    EXPECT_EQ(Get(server_.http(), query + "&sign=" + keyless + "&device=d1").status, 403) << path;
    // The sign is right but the device is missing. That is a 400 for an incomplete request, not
    // the 403 of a wrong sign.
    EXPECT_EQ(Get(server_.http(), query + "&sign=" + sign).status, 400) << path;
  }
}

TEST_F(LoginScenario, WebApiSignsUseTheClientKey) {
  const std::string web_key = RunDefault("WEB_API_KEY");
  ASSERT_EQ(web_key.size(), 24u);
  // Ends in "sign=" so that each request below can append its own sign. The signed text is spid,
  // time and the key.
  const std::string limits = "/api/ban_register.php?spid=dev&time=1766800002&sign=";
  const Answer ok = Get(server_.http(), limits + Sign::Md5Hex("dev"
                                                              "1766800002" +
                                                              web_key));
  ASSERT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body["ret"], 0);
  // Server 7 asks level 60 from the seventh day; the rest, nothing.
  EXPECT_EQ(ok.body["data"], json::parse(R"([{"server_list": ["7"], "level": 60, "open_day": 7},
                                             {"level": 0, "open_day": 0}])"));
  // Signed for time 1766800003 while the query says 1766800002, so the two do not fit.
  EXPECT_EQ(Get(server_.http(), limits + Sign::Md5Hex("dev"
                                                      "1766800003" +
                                                      web_key))
                .status,
            403);

  // The joined text is dev1dev_dev_player100011766800004 and then the key. role_name is sent after
  // the sign and is not part of it.
  const std::string pay = Sign::Md5Hex(
      "dev"
      "1"
      "dev_dev_player"
      "10001"
      "1766800004" +
      web_key);
  EXPECT_EQ(Get(server_.http(),
                "/api/fill_pay.php?spid=dev&server_id=1&user_id=dev_dev_player"
                "&role_id=10001&time=1766800004&sign=" +
                    pay + "&role_name=s1.x")
                .status,
            200);

  // Event reports are signed with a key of their own, not with the web key used above.
  const std::string event_key = RunDefault("EVENT_REPORT_KEY");
  ASSERT_EQ(event_key.size(), 32u);
  // The joined text is 1devdev_dev_player1000111766800005 and then the key. Here role_id stands
  // before server_id, the other way round than in the payment sign.
  const std::string event = Sign::Md5Hex(
      "1"
      "dev"
      "dev_dev_player"
      "10001"
      "1"
      "1766800005" +
      event_key);
  EXPECT_EQ(Get(server_.http(),
                "/api/event.php?type=1&spid=dev&user_id=dev_dev_player"
                "&role_id=10001&server_id=1&time=1766800005&sign=" +
                    event)
                .status,
            200);
}

TEST_F(LoginScenario, NoticeAndChatLimitsAnswerWhatTheClientReads) {
  const Answer notice = Get(server_.http(), "/api/notice.php?spid=dev&server=0&type=1&agent_param=0");
  ASSERT_EQ(notice.status, 200);
  EXPECT_EQ(notice.body["ret"], 0);
  EXPECT_TRUE(notice.body.contains("msg"));
  ASSERT_TRUE(notice.body["data"].is_array());
  // Asserted before the first entry is read below.
  ASSERT_FALSE(notice.body["data"].empty());
  const std::string content = notice.body["data"][0]["content"].get<std::string>();
  EXPECT_NE(content.find("@@@"), std::string::npos);  // title, then the page
  // The request leaves out server, type and agent_param, and an incomplete one is answered with
  // 400.
  EXPECT_EQ(Get(server_.http(), "/api/notice.php?spid=dev").status, 400);

  const Answer chat = Get(server_.http(), "/api/chat_limit.php?zone_id=dev");
  ASSERT_EQ(chat.status, 200);
  EXPECT_EQ(chat.body["ret"], 0);
  EXPECT_TRUE(chat.body["data"].is_array());
}

// A feature's file placed before the login scenario: its narrow rule answers before the login's
// general one, its `also` rule adds a push to the login's answer.
constexpr const char* kFeatureFile = R"(
rule {
  on: "CSLoginReq"
  where { field: "account" value: "feature_player" }
  action { send { type: "SCLoginFailAck" body: "error_code: 17" } }
}
rule {
  on: "CSLoginRoleReq"
  also: true
  hits: 1
  action { send { type: "SCPKModeChange" body: "mode: 3" } }
}
rule {
  on: "CSSetPKMode"
  also: true
  action { send { type: "SCPKModeChange" body: "mode: 4" } }
}
)";

TEST(ComposedScenarios, AFeatureFileOverridesAndAddsToTheLoginAnswers) {
  // The order of the files counts: the feature file comes first, so its rule for feature_player is
  // tried before the general login rule.
  Running server({{"feature.textproto", kFeatureFile}, {"login.textproto", ReadFile(kScenarios / "login.textproto")}},
                 WebFiles(), kNow);
  Client client(server.home());
  client.Send(Login(GoodPassword(), "feature_player"));
  EXPECT_EQ(client.Next<SCLoginFailAck>().value_or(SCLoginFailAck{}).error_code(), 17);
  // The same connection and password with another account: the feature rule's condition no longer
  // holds and the login file answers.
  client.Send(Login(GoodPassword(), "dev_player"));  // the feature rule matches narrowly
  ASSERT_TRUE(client.Next<SCRoleListAck>());

  CSLoginRoleReq enter;
  enter.set_role_id(20001);
  client.Send(enter);
  ASSERT_TRUE(client.Next<SCServerTime>());
  EXPECT_EQ(client.Next<SCMainRoleInfo>().value_or(SCMainRoleInfo{}).role_id(), 20001);
  EXPECT_TRUE(client.Next<SCOpenServerDays>());
  EXPECT_TRUE(client.Next<SCEquipList>());  // what the role wears closes the login's answer
  // The push of the `also` rule comes after the login file's whole answer.
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 3);
  const json in = server.log().WaitFor([](const json& l) { return IsLine(l, "msg", "CSLoginRoleReq"); });
  // The log names the file of the rule that gave the main answer and lists the added rules under
  // "also".
  EXPECT_EQ(in["rule_file"], "login.textproto") << in;
  ASSERT_TRUE(in["also"].is_array()) << in;
  EXPECT_EQ(in["also"][0], "feature.textproto:7") << in;

  // An `also` rule never answers alone, and one out of hits adds nothing: the next frames are
  // the answers to the next requests.
  CSSetPKMode alone;
  alone.set_mode(1);
  // Only the `also` rule for CSSetPKMode fits this message. If it answered, its mode 4 frame would
  // come before the SCServerTime read below and fail that read.
  client.Send(alone);
  client.Send(enter);
  ASSERT_TRUE(client.Next<SCServerTime>());
  ASSERT_TRUE(client.Next<SCMainRoleInfo>());
  EXPECT_TRUE(client.Next<SCOpenServerDays>());
  ASSERT_TRUE(client.Next<SCEquipList>());
  // The push with hits: 1 was spent on the first entry. A second one would arrive after
  // SCEquipList and be read in place of this role list.
  client.Send(Login(GoodPassword(), "dev_player"));
  EXPECT_TRUE(client.Next<SCRoleListAck>());
}

// Two feature files that each give a role of their own at login, loaded together with the
// login's: each adds its answers to entering for its own account alone, and the road's account
// gets neither.
TEST(ComposedScenarios, FeatureFilesLoadedTogetherAnswerOnlyTheirOwnAccounts) {
  // All three files answer the entry of role 20001, so the account given at login is what has to
  // keep the two features apart.
  Running server({{"boss.textproto", ReadFile(kScenarios / "boss.textproto")},
                  {"fumo.textproto", ReadFile(kScenarios / "fumo.textproto")},
                  {"login.textproto", ReadFile(kScenarios / "login.textproto")}},
                 WebFiles(), kNow);
  const struct {
    const char* account;
    const char* adds;  // the file whose login answers come, or none
  } cases[] = {{"e2e_boss", "boss.textproto"}, {"e2e_fumo", "fumo.textproto"}, {"dev_player", nullptr}};
  // Counts along with the server's connection numbers, which start at 1. Each round opens exactly
  // one connection, so the two stay equal.
  int conn = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    ++conn;
    Client client(server.home());
    client.Send(Login(GoodPassword(), c.account));
    ASSERT_TRUE(client.Next<SCRoleListAck>());
    CSLoginRoleReq enter;
    enter.set_role_id(20001);
    client.Send(enter);
    // The message is in the log once for every earlier account too, so the line is picked by its
    // connection number.
    const json in = server.log().WaitFor(
        [conn](const json& l) { return IsLine(l, "msg", "CSLoginRoleReq") && l.value("conn", 0) == conn; });
    // Without added rules the text stays empty, so neither file name is found in it.
    const std::string also = in.contains("also") ? in["also"].dump() : std::string();
    // Each file must be named exactly when it is the one expected. For dev_player adds is null,
    // which is tested before a string is made from it, and both files must be absent.
    for (const char* file : {"boss.textproto", "fumo.textproto"})
      EXPECT_EQ(also.find(file) != std::string::npos, c.adds && std::string(c.adds) == file) << file << " " << in;
  }
}

// The road scene file's clock, heartbeat and recharge counters, before the login answers.
TEST(ComposedScenarios, TheSceneFileAnswersTheClockAndTheHeartBeatAndAddsTheChargeCounters) {
  Running server({{"scene.textproto", ReadFile(kScenarios / "scene.textproto")},
                  {"login.textproto", ReadFile(kScenarios / "login.textproto")}},
                 WebFiles(), kNow);
  Client client(server.home());
  client.Send(CSTimeReq{});
  EXPECT_EQ(client.Next<SCTimeAck>().value_or(SCTimeAck{}).server_time(), kNow);
  CSHeartBeat beat;
  // An arbitrary number that must come back unchanged, next to the server's own pinned time.
  beat.set_client_ms(123456789);
  client.Send(beat);
  const SCHeartBeat echo = client.Next<SCHeartBeat>().value_or(SCHeartBeat{});
  EXPECT_EQ(echo.client_ms(), 123456789);
  EXPECT_EQ(echo.server_time(), kNow);

  client.Send(Login(GoodPassword()));
  ASSERT_TRUE(client.Next<SCRoleListAck>());
  CSLoginRoleReq enter;
  enter.set_role_id(20001);
  client.Send(enter);
  ASSERT_TRUE(client.Next<SCServerTime>());
  ASSERT_TRUE(client.Next<SCMainRoleInfo>());
  EXPECT_TRUE(client.Next<SCOpenServerDays>());
  ASSERT_TRUE(client.Next<SCEquipList>());
  // Comes after SCEquipList, so the scene file's additions follow the login file's answer.
  EXPECT_TRUE(client.Next<SCRoleChargeInfo>());
  // The same file's settings and skills follow.
  EXPECT_TRUE(client.Next<SCSystemSettings>());
  EXPECT_TRUE(client.Next<SCSkillList>());
  // Another role gets no counters: the next frame answers the next request. (A connection of
  // its own: the first role's scene pushes keep this one busy for seconds.)
  Client other(server.home());
  other.Send(Login(GoodPassword()));
  ASSERT_TRUE(other.Next<SCRoleListAck>());
  // The request is used again with another role id; this id is what keeps the counters away.
  enter.set_role_id(20011);
  other.Send(enter);
  ASSERT_TRUE(other.Next<SCServerTime>());
  ASSERT_TRUE(other.Next<SCMainRoleInfo>());
  EXPECT_TRUE(other.Next<SCOpenServerDays>());
  ASSERT_TRUE(other.Next<SCEquipList>());
  // Frames arrive in order, so a counter push would be read before the time answer and make the
  // check below fail.
  other.Send(CSTimeReq{});
  EXPECT_TRUE(other.Next<SCTimeAck>());
}

// The reconnect file before the road's files, as scripts/play-road passes them: its accounts
// answer first, per listener, and its one-time rules give way to the lasting ones.
TEST(ComposedScenarios, TheReconnectFileAnswersItsAccountsBeforeTheRoad) {
  Running::Files files;
  // The order is the order of precedence: a rule of the reconnect file is tried before those of
  // the two road files.
  for (const char* name : {"reconnect.textproto", "scene.textproto", "login.textproto"})
    files.emplace_back(name, ReadFile(kScenarios / name));
  Running server(files, WebFiles(), kNow);
  {
    Client home(server.home());
    home.Send(Login(GoodPassword(), "traveller"));
    const auto roles = home.Next<SCRoleListAck>();
    ASSERT_TRUE(roles);
    ASSERT_EQ(roles->role_list_size(), 1);
    EXPECT_EQ(roles->role_list(0).role_id(), 21031);
  }
  {
    // The same account and password on the other listener. The rule that lists role 21031 holds
    // for the home listener alone, so here the general login answers with no roles.
    Client cross(server.cross());
    cross.Send(Login(GoodPassword(), "traveller"));
    const auto roles = cross.Next<SCRoleListAck>();
    ASSERT_TRUE(roles);
    EXPECT_EQ(roles->role_count(), 0);
  }
  // The dropper's first entry ends in a close; the next one stays.
  for (bool closes : {true, false}) {
    SCOPED_TRACE(closes);
    // Both rounds use one running server, so the rule that closes the connection is used up by the
    // first and the second meets the lasting rule.
    Client client(server.home());
    CSLoginRoleReq enter;
    enter.set_role_id(21001);
    client.Send(enter);
    ASSERT_TRUE(client.Next<SCServerTime>());
    const auto role = client.Next<SCMainRoleInfo>();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->role_id(), 21001);
    if (closes) {
      // WaitClosed also asks that no bytes are left over, so the role info read above was the last
      // thing sent.
      EXPECT_TRUE(client.WaitClosed());
    } else {
      // An answered request shows that the connection is still open, without waiting to see that
      // nothing happens.
      client.Send(CSTimeReq{});
      EXPECT_TRUE(client.Next<SCTimeAck>());
    }
  }
}

}  // namespace
}  // namespace devserver_test

namespace devserver_test {
namespace {

// The partner and chat-monitor reports check their signs; the package hosts serve the listed
// pictures, the first one short of one file and with one cut short.
TEST_F(LoginScenario, ReportsCheckTheirSignsAndThePackageHostsServePictures) {
  const std::string partner = "706172746e65725f6b65795f64657631";
  // Ends in "Sign=" so that each check can append its own. The sign covers only some of the
  // values; role_name, for one, is not among them.
  const std::string save =
      "/UserCharacter/SaveUserCharacter?user_id=acc&server_id=1&role_name=x&role_id=9&"
      "role_level=50&create_time=1&type=1&CPId=1&CPSeriesId=tz05&Sign=";
  EXPECT_EQ(Get(server_.http(), save + Sign::Md5Hex({"acc", 1, 9, 50, 1, 1}, partner, SignCase::Upper)).status, 200);
  // The same values and key, but without SignCase::Upper: the server compares the letters of the
  // sign exactly.
  EXPECT_NE(Get(server_.http(), save + Sign::Md5Hex({"acc", 1, 9, 50, 1, 1}, partner)).status, 200);
  const std::string chat_report =
      "/Chat/CreateChatInfo?ip_addr=127.0.0.1&device_id=d&user_id=acc&server_id=1&role_name=x&role_id=9&"
      "role_level=50&role_glod=0&chat_type=5&chat_msg=hi&chat_role=7&chat_time=5&CPId=1&CPSeriesId=tz05&Sign=";
  EXPECT_EQ(Get(server_.http(), chat_report + Sign::Md5Hex({1, "acc", 50, 5}, partner, SignCase::Upper)).status, 200);
  // The last signed value is 1 instead of 5, so the sign no longer fits the query although the key
  // is right.
  EXPECT_NE(Get(server_.http(), chat_report + Sign::Md5Hex({1, "acc", 50, 1}, partner, SignCase::Upper)).status, 200);
  const std::string chat =
      "/mobilechat.php?genre=1&game=12&uid=u&mid=0&time=5&chat=5&uame=a&mame=&server=1&type=9&body=b&sign=";
  EXPECT_EQ(Get(server_.http(), chat + Sign::Md5Hex({"12", "u", 5}, "636861745f6d6f6e69746f725f646576")).status, 200);
  EXPECT_NE(Get(server_.http(), chat + "0").status, 200);

  // Get() keeps only the parsed JSON of an answer; pictures need the raw body for its size.
  httplib::Client client("127.0.0.1", server_.http());
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  // The whole picture serves as the measure: the three pictures of the second host have its size,
  // and the cut one must be shorter.
  const std::string whole = ReadFile(kScenarios / "web/pkg2/data/res/xui/download/b.png");
  // An empty text would mean that the file was not found, and the sizes compared below would say
  // nothing.
  ASSERT_FALSE(whole.empty());
  for (const char* name : {"a", "b", "c"}) {
    const auto second = client.Get((std::string("/pkg2/data/res/xui/download/") + name + ".png?v=1").c_str());
    ASSERT_TRUE(second) << name;
    EXPECT_EQ(second->status, 200) << name;
    EXPECT_EQ(second->body.size(), whole.size()) << name;
  }
  const auto missing = client.Get("/pkg/data/res/xui/download/c.png?v=1");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  const auto cut = client.Get("/pkg/data/res/xui/download/b.png?v=1");
  ASSERT_TRUE(cut);
  // The cut picture still comes with status 200, so only its length tells it from a whole one.
  EXPECT_EQ(cut->status, 200);
  EXPECT_LT(cut->body.size(), whole.size());
}

}  // namespace
}  // namespace devserver_test
