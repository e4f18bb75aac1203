#pragma once
// The welkin reward pop-up the server opens: a floor's rewards of the twelve palaces.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class WeKinView : public XuiBaseView {
 public:
  WeKinView();
  // "floor index" with both whole numbers and nothing else; a text without a space is the floor
  // alone with index 0.
  static std::optional<std::pair<int, int>> ParseParam(std::string_view text);
  BaseCell* GetCell(int k) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowRewards(int floor, int index);
  std::vector<engine::RefPtr<BaseCell>> cells_;
};
