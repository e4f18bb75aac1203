#pragma once
// The guild window's pages. Each is made with the window, set up on its tab's first load (and
// again after every release), handed the tab's whole flush table, and lets its widgets go at the
// release. The info and member pages show the guild; the others keep their window and their
// last flush until their features fill them.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/guild/guild_data.h"
#include "runtime/event_system.h"

class GuildView;

class GuildPage {
 public:
  virtual ~GuildPage() = default;
  virtual void New() {}
  virtual void InitPage(GuildView* view) { view_ = view; }
  virtual void UpdateData(const nlohmann::json& param_t) {
    ++update_count;
    last_param = param_t;
  }
  virtual void DeleteMe() { view_ = nullptr; }
  GuildView* GetView() const { return view_; }

  int update_count = 0;
  nlohmann::json last_param;

 protected:
  GuildView* view_ = nullptr;
};

class GuildListPage : public GuildPage {};

// One member row: name, post, level, online state.
class GuildMemberRender : public BaseRender {
 public:
  static constexpr double kW = 640, kH = 44;
  const char* Kind() const override { return "GuildMemberRender"; }
  // The state text of a member: online, or away for days (at most 7), hours or minutes.
  static std::string StateText(const GuildMember& m, double now);
  // The player-menu entries the own post gives on a member's row.
  static std::vector<int> MenuEntries(const GuildMember& m);
  // Opens the player menu for the row's member; nothing on an empty row or the own one.
  void OpenMenu();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> txt_name_, txt_post_, txt_level_, txt_state_;
};

class GuildMemberPage : public GuildPage {
 public:
  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetMemberList() const { return member_list_.get(); }
  void FlushList();

 private:
  std::unique_ptr<ListView> member_list_;
  ScopedBinding member_change_;
};

// Asks for the boss state, the tasks and the contribution ranking on every refresh, and picks
// the sub-tab a link names.
class GuildActivityPage : public GuildPage {
 public:
  static constexpr int kContributionRank = 18;
  void UpdateData(const nlohmann::json& param_t) override;
  int open_index = 0;
};

class GuildPracticePage : public GuildPage {
 public:
  void UpdateData(const nlohmann::json& param_t) override;
  bool book_pane_shown = false;
};
