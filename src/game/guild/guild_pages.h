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

