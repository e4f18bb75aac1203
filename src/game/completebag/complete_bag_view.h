#pragma once
// The full resource package window: progress, the download button and the reward.
#include <cstdint>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CompleteBagView : public XuiBaseView {
 public:
  CompleteBagView();

  void UpdateContent();
  void OnDownLoad();
  void OnAwardGift();

  // "速度:...": speed, loaded and total size in the window's units.
  static std::string SizeText(std::int64_t bytes_since_last, std::int64_t loaded, std::int64_t total);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) override {}
  void ReleaseCallBack() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<EventHandle> handles_;
  std::int64_t last_loaded_ = 0;
};
