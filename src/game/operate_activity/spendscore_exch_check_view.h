#pragma once
// The spend-score exchange check window: one row per payback ticket kind with the number held,
// and a way to the recharge shop. Rows come in the flush parameters ("all", field "data"), from
// either framework's exchange state.
#include <memory>
#include <vector>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_kinds.h"

class SpendscoreExchCheckView : public XuiBaseView {
 public:
  static constexpr int kEntry = 47;
  explicit SpendscoreExchCheckView(std::string_view view_name);
  ~SpendscoreExchCheckView() override;
  // The rows as the flush parameters carry them: a list of {titleTxt, restNum}.
  static nlohmann::json RowsParam(const std::vector<SpendscoreExchLine>& rows);
  void OnGoCharge();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const nlohmann::json& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
