#pragma once
// The boss temple: its bosses one at a time in a carousel (model, rewards, the boss to kill
// first, the hand-in total), the two hand-in buttons and the exchange shop of two pages.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "runtime/event_system.h"

struct BossTempleBossRow {
  int monsterId = 0;
  engine::Vec2 offset;
  std::vector<AwardRecord> showAwards;
  std::int64_t value = 0;
};
struct BossTempleGoodsRow {
  std::vector<AwardRecord> award;
  std::int64_t needNum = 0;
  std::int64_t diamonds = 0;
};
struct BossTempleGoods {
  int row = 0;
  BossTempleGoodsRow cfg;
  int type = 1;
};

class CrossBossTempleView : public XuiBaseView {
 public:
  static constexpr int kTempleScene = 167;
  static std::vector<BossTempleBossRow> Bosses();
  // The boss a record shows: its first standing boss, else the one shown (the last boss at first).
  static std::optional<int> BossToShow(const BossTempleRecord& r, std::optional<int> shown, int boss_count);
  struct Panel {
    std::string kill_text;
    std::optional<bool> kill_green;  // nothing: colour left as it was
    std::string cond_text;
    bool cond_green = false;
    std::optional<bool> grey;  // nothing: as the last boss had it
    int btn_state = 0;         // -1 last, 1 first, 0 between
  };
  static Panel PanelOf(int boss, const BossTempleRecord& r, const std::vector<BossTempleBossRow>& bosses);

  CrossBossTempleView();
  ~CrossBossTempleView() override;
  std::optional<int> GetCurBossIndex() const { return curBossIndex; }
  int GetBtnState() const { return CurBtnState; }
  bool IsMoving() const { return isMoving; }
  // Steps as the arrows do: +1 next, -1 previous; refused at the ends and while sliding.
  bool Step(int direction);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnData();
  void UpdatePanel();
  void OnBag();
  void ShowModel(ModelAnimate* model, int boss);
  std::optional<int> curBossIndex;
  int CurBtnState = 0;
  bool isMoving = false;
  bool tracking_ = false;
  engine::Vec2 touch_start_;
  std::vector<BossTempleBossRow> bosses_;
  std::unique_ptr<ModelAnimate> centre_, spare_;
  engine::Vec2 left_pos_, centre_pos_, right_pos_;
  std::array<engine::RefPtr<BaseCell>, 6> cells_{};
  ScopedBinding data_binding_, bag_binding_;
};

class CrossBossTempleCell : public LayoutCell {
 public:
  explicit CrossBossTempleCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {560, 88}) {}
  const char* Kind() const override { return "CrossBossTempleCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
};

class CrossBossTempleExchangeView : public XuiBaseView {
 public:
  static std::vector<BossTempleGoodsRow> GoodsRows();
  CrossBossTempleExchangeView();
  ~CrossBossTempleExchangeView() override;
  ListView* GetGoods() const { return goods_.get(); }
  ListView* GetPages() const { return pages_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SetPage(int page);
  std::unique_ptr<ListView> goods_, pages_;
};
