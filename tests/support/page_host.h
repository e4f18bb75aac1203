#pragma once
// A plain window holding one page on one layout entry (of activity_ui_cfg unless told): the test
// host of the pages no window hosts.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "support/harness.h"

class PageHost : public XuiBaseView {
 public:
  PageHost(int entry, TabPage& page, std::string table = "activity_ui_cfg") : page_(page) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{std::move(table), entry, {0}}};
  }
  void LoadCallBack(int /*tab*/, int /*loaded_times*/) override { page_.InitPage(this); }
  void OnFlush(const nlohmann::json& param_t, int /*tab*/) override { page_.UpdateData(param_t); }
  void ReleaseCallBack() override { page_.DeleteMe(); }

 private:
  TabPage& page_;
};

// `page` on a host of entry `entry` of `table`, opened, built and flushed once.
inline ViewPtr<PageHost> OpenPageHost(test_support::Harness& h, TabPage& page, int entry,
                                      std::string table = "activity_ui_cfg") {
  ViewPtr<PageHost> host = MakeView<PageHost>(entry, page, std::move(table));
  host->Open();
  h.Step(4);
  EXPECT_TRUE(host->IsOpen());
  host->Flush();
  h.Step(2);
  return host;
}
