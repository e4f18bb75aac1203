#pragma once
// The upgrade shortcut list's rows: the table of what can be upgraded where ("ClientNavFunCfg",
// remind name -> row) and the list cell that shows one row with its close button.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "runtime/event_system.h"

struct NavFunCfgRow {
  int sortIndex = 0;
  std::string text;
  std::string view_name;   // a ViewName member
  std::string view_index;  // a TabIndex member; empty for the window's default tab
  std::string param;       // a flush key, empty for none
};

// One list row: the remind name with its table row.
struct NavFunRow {
  std::string remind_name;
  NavFunCfgRow cfg;
  int sortIndex = 0;
};

// Reads "ClientNavFunCfg"; a malformed row, or one naming an unknown window or tab, is skipped
// with one log line.
struct ClientNavFunCfg {
  static constexpr std::string_view kTable = "ClientNavFunCfg";
  static std::optional<NavFunCfgRow> Get(std::string_view remind_name);
  // Every remind name with a usable row.
  static std::vector<std::string> RemindNames();
};

namespace NavFuncViewEvent {
// A row was tapped (its row) or closed (its remind name).
inline constexpr EventId<NavFunRow> OPEN{"NavFuncViewEvent.OPEN"};
inline constexpr EventId<std::string> DELETE{"NavFuncViewEvent.DELETE"};
}  // namespace NavFuncViewEvent

class NavFunCell : public BaseRender {
 public:
  static constexpr engine::Size kSize{190, 44};
  const char* Kind() const override { return "NavFunCell"; }
  void OnBgClick();
  void OnClose();
  engine::Text* GetLabel() const { return label_.get(); }
  engine::ImageView* GetBg() const { return img_bg_.get(); }
  engine::ImageView* GetCloseBtn() const { return close_btn_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> img_bg_;
  engine::RefPtr<engine::Text> label_;
  engine::RefPtr<engine::ImageView> close_btn_;
  engine::RefPtr<engine::ImageView> line_pic_;
};
