#pragma once
// The god-plate suit window: the suit now and the next one with the ring's progress to it.
#include <memory>
#include <optional>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class EquipGodplateSuitView : public XuiBaseView {
 public:
  EquipGodplateSuitView();
  ~EquipGodplateSuitView() override;
  ListView* GetCurList() const { return cur_list_.get(); }
  ListView* GetNxtList() const { return nxt_list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab, "all"); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> cur_list_, nxt_list_;
  std::optional<int> shown_suit_lv_;
};
