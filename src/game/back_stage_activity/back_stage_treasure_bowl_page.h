#pragma once
// The treasure bowl's hub page: the uses left as digits, the recharged sum, the next use's cost
// and recharge need, why it cannot be used yet, the use and recharge buttons, and the shared
// record of uses.
#include <memory>
#include <optional>
#include <string>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/kinds/treasure_bowl_kind.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

// One record row: who paid how much and got how much.
class JvBaoBackStageRecordRender : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 26;
  const char* Kind() const override { return "JvBaoBackStageRecordRender"; }
  // The row's markup; the name escaped, in "CCCCCC" for the main role, else "FFFF00".
  static std::string LineText(const BsJvBaoRec& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// The treasure bowl on either framework: the source says where its state, texts and requests go.
class JvBaoPenPage : public ActivityPage {
 public:
  explicit JvBaoPenPage(ActivitySource source) : src_(source) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // What the page shows for the model's state and the role's gold (the cost group hidden when
  // no use is left; the use button shown exactly when there is no reason).
  struct Shown {
    int rest_cnt = 0;
    std::string charge_text;
    bool cost_group = false;
    std::int64_t cost = 0;
    std::string need_text;
    std::string reason;
  };
  static Shown Compute(const BsTreasureBowlKind::JvBaoPenView& v, std::int64_t gold) {
    return Compute(ActFramework::BackStage, v, gold);
  }
  static Shown Compute(ActFramework framework, const BsTreasureBowlKind::JvBaoPenView& v, std::int64_t gold);

  void FlushInfo();
  void OnEarnMoneyClick();
  void OnChargeMoneyClick();
  ListView* GetRecordList() const { return records_.get(); }
  NumberBar* GetRestBar() const { return rest_bar_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void CreateRecordList();
  void CreateRestCntNumberBar();
  // The framework's state in the back-stage shape; the record list is filled on the way (the
  // operated rows take the operated records).
  std::optional<BsTreasureBowlKind::JvBaoPenView> ReadState();

  ActivitySource src_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> records_;
  engine::RefPtr<NumberBar> rest_bar_;
  ScopedBinding binding_;
  ScopedNotify attr_token_;
  ActRemainTimer time_;
};

class BackStageJvBaoPenPage : public JvBaoPenPage {
 public:
  BackStageJvBaoPenPage() : JvBaoPenPage({ActFramework::BackStage, BACK_STAGE_ACT_ID::JVBAO_PEN}) {}
};
