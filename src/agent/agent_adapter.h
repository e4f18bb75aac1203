#pragma once
// The channel adapter of the build: it hides the channel's SDK (login, pay, reports, exit
// dialog) from the game. Operations a build may lack come as HasX()/X() pairs; a caller tests
// HasX() first and treats a missing operation like an empty answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The platform user of a verified channel login.
struct AgentPlatUser {
  std::string uid;
  std::string account;
  int account_type = 0;
  int fcm_flag = 0;
  std::int64_t login_time = 0;
  std::string login_sign;  // the session key
};

// A purchase as the game describes it; the adapter turns it into its channel's order.
struct AgentPayRequest {
  std::int64_t role_id = 0;
  std::string role_name;
  int amount_yuan = 0;
  int server_id = 0;
  std::string server_name;
  std::int64_t role_level = 1;
  std::int64_t vip_level = 0;
  std::string guild_name;
  std::int64_t create_time = 0;
};

// The role as reported to the channel at creation, entry and level gain.
struct AgentRoleReport {
  int server_id = 0;
  std::string server_name;
  std::int64_t role_id = 0;
  std::string role_name;
  std::int64_t role_level = 0;
  std::int64_t vip_level = 0;
  std::int64_t battle_power = 0;
  std::int64_t guild_id = 0;
  std::string guild_name;
  int sex = 0;
  std::int64_t create_time = 0;
  std::int64_t draw_gold_count = 0;
};

class AgentAdapter {
 public:
  // The account name and the verified platform user of a channel login.
  using LoginDone = std::function<void(const std::string& account, const AgentPlatUser& user)>;

  virtual ~AgentAdapter() = default;

  // The running game layer's adapter, or null before the layer has chosen one. The layer owns
  // it: a restart drops it with the rest of the layer's globals.
  static AgentAdapter* Current();
  // Hands an adapter to the running layer, replacing (and destroying) the one it had.
  static void SetCurrent(std::unique_ptr<AgentAdapter> adapter);

  // The channel directory (its adapter and login window); its pictures are packed flat in agentres/.
  virtual std::string_view Dir() const = 0;

  // The build's channel code; per-channel tables are keyed by it.
  virtual std::string GetSpid() const = 0;

  // Path of the channel's logo picture.
  virtual bool HasGetLogoResName() const { return false; }
  virtual std::string GetLogoResName() const { return {}; }

  // A loading picture of the channel's own; no build offers one.
  virtual bool HasGetLoadingbgName() const { return false; }
  virtual std::string GetLoadingbgName() const { return {}; }

  // Where the login window puts the logo (x, y); no build offers one.
  virtual bool HasGetLoginViewLogoPosition() const { return false; }
  virtual std::pair<double, double> GetLoginViewLogoPosition() const { return {0, 0}; }

  // Told once the loading screen has closed into the first scene; no build offers it.
  virtual bool HasOnFirstEnterGameScene() const { return false; }
  virtual void OnFirstEnterGameScene() {}

  // The channel SDK's back-key exit dialog (phone builds).
  virtual bool HasOpenExitDialog() const { return false; }
  virtual void OpenExitDialog() {}

  // The account name the client uses with every server; the typed name unless the build
  // names accounts its own way.
  virtual std::string GetPlatName() const { return typed_name; }

  // The player's age as the channel reports it.
  virtual bool HasGetUserAge() const { return false; }
  virtual int GetUserAge() const { return 0; }

  // Channel set-up before its login (SDK builds).
  virtual bool HasInit() const { return false; }
  virtual void Init() {}

  // Channel department details wanted before the login notice; runs done when ready.
  virtual bool HasRequestPlatformDepartmentInfo() const { return false; }
  virtual void RequestPlatformDepartmentInfo(std::function<void()> done) {
    if (done) done();
  }

  // The channel SDK's logout, from the login window's switch-account button.
  virtual bool HasOnClickBackLogin() const { return false; }
  virtual void OnClickBackLogin() {}

  // The channel SDK's logout after a deleted role or a second login; its logout callback then
  // restarts. Without it the caller restarts itself.
  virtual bool HasOnClickRestartGame() const { return false; }
  virtual void OnClickRestartGame() {}

  // Whether the build fetches its resources while it runs; the SDK builds do. Nothing in the
  // game asks it yet.
  virtual bool HasIsDynamicDownloadRes() const { return false; }
  virtual bool IsDynamicDownloadRes() const { return false; }

  // The channel's user id (empty on the desktop).
  virtual std::string GetOpenId() const { return {}; }
  // The game's name for notifications and orders: on the desktop the game lends its texts
  // (the first for Windows, the second elsewhere).
  virtual std::string GetGameName() const;

  // Channel department details for the login notice; no build has them.
  virtual bool HasGetPlatformDepartmentInfo() const { return false; }
  virtual std::string GetPlatformDepartmentInfo() const { return "0"; }

  // The channel's own login and verify; done runs only after a verified login.
  virtual bool HasLogin() const { return false; }
  virtual void Login(LoginDone /*done*/) {}

  // Hands a purchase to the channel. false when nothing was sent.
  virtual bool Pay(const AgentPayRequest& /*req*/) { return false; }

  // Role reports: 1 created, 2 entered the game, 3 gained a level.
  virtual void SubmitInfo(int /*data_type*/, const AgentRoleReport& /*report*/) {}

  // Set by the console command "changespid"; only the development adapter reads it.
  std::string test_spid;
  // The name typed into the login window (builds that log in with a typed account).
  std::string typed_name;
  // The game's "GameName" texts, lent by the game layer.
  std::vector<std::string> game_names;
  // A partner-published build whatever its channel code (the partner's chat reports).
  bool is_orvane = false;
  // The chat monitor's game code and key for a channel outside the build's monitor table, and
  // an address that replaces the whole monitor address when set.
  std::string is_quillet_game;
  std::string is_quillet_key;
  std::string is_quillet_url;
};

// The adapter named by the setting `agent`: "dev" (and "", the caller having picked no
// default) give the development adapter, "its" the stub build, "aq1", "aq2", "iq1" and "iq2"
// the SDK builds; an unknown name gives nothing and is logged.
std::unique_ptr<AgentAdapter> MakeAgentAdapter(std::string_view name);
