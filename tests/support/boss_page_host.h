#pragma once
// A window hosting one tab page on its layout records, for pages no shipped window hosts: it
// builds the records, sets the page up on the first load, hands it each flush and lets it go
// at the release, as a tabbed window does.
#include <memory>
#include <utility>
#include <vector>

#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"

class PageHostView : public XuiBaseView {
 public:
  PageHostView(std::vector<XuiConfigEntry> layouts, std::unique_ptr<TabPage> page) : page_(std::move(page)) {
    is_async_load = false;
    config_tab = std::move(layouts);
  }
  ~PageHostView() override = default;
  TabPage* Page() const { return page_.get(); }
  template <class P>
  P* PageAs() const {
    return dynamic_cast<P*>(page_.get());
  }

 protected:
  void LoadCallBack(int /*tab*/, int loaded_times) override {
    if (loaded_times <= 1) page_->InitPage(this);
  }
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int /*tab*/) override { page_->UpdateData(params); }
  void ReleaseCallBack() override { page_->DeleteMe(); }

 private:
  std::unique_ptr<TabPage> page_;
};

// The host of page P on "boss_ui_cfg" entry `record`, opened and built.
template <class P>
ViewPtr<PageHostView> HostBossPage(int record) {
  auto host = MakeView<PageHostView>(std::vector<XuiConfigEntry>{XuiConfigEntry{"boss_ui_cfg", record, {0}}},
                                     std::make_unique<P>());
  host->Open();
  return host;
}
