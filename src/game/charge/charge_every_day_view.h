#pragma once
// The stand-alone daily charge window: the diamonds still needed for the current target, the
// target's gift value and awards, and the claim once the target is reached. No controller
// creates it.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/charge/charge_every_day_data.h"
#include "game/common/base_cell.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ChargeEveryDayView : public XuiBaseView {
 public:
  static constexpr int kCells = 5;

  ChargeEveryDayView();
  ~ChargeEveryDayView() override;

  // The diamonds still needed for the record's target, at least 0; nothing for a target the
  // table lacks.
  static std::optional<std::int64_t> StillNeeded(const ChargeEveryDayRecord& record);
  void OnClickBg();
  NumberBar* GetNeedBar() const { return need_bar_.get(); }
  NumberBar* GetValueBar() const { return value_bar_.get(); }
  BaseCell* GetCell(int i) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  void Draw();

  engine::RefPtr<NumberBar> need_bar_, value_bar_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  ScopedBinding change_evt_;
};
