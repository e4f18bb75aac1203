#pragma once
// Two cross information windows: the treasure pavilion and the city-patrol boss, each a rules
// text, six rewards and a go button.
#include <array>
#include <string>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class CrossInfoView : public XuiBaseView {
 public:
  CrossInfoView(std::string_view name, std::string title, std::string layout, std::string text_key, std::string table,
                int per_row);
  ~CrossInfoView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::string text_key_, table_;
  int per_row_;
  std::array<engine::RefPtr<BaseCell>, 6> cells_{};
};

class CrossChanJinGeView : public CrossInfoView {
 public:
  CrossChanJinGeView();
};

class CrossPatrolBossView : public CrossInfoView {
 public:
  CrossPatrolBossView();
};
