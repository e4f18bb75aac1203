/*
 * Shows the awards of a draw in a grid and hands the two draw buttons to actions stored by the
 * owner. The setters only store and call Apply, which fills the layout once a root node exists, so
 * data may arrive before or after loading. The grid is built on the first load and dropped on
 * release, and Apply skips it while it is absent.
 */
#include "game/common/award_result_wnd.h"

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/xui.h"

namespace {

class AwardResultCell : public BaseCell {
 public:
  const char* Kind() const override { return "AwardResultCell"; }

 protected:
  // Left empty so that tapping an award draws no selection frame.
  void CreateSelectEffect() override {}
};

}  // namespace

AwardResultWnd::AwardResultWnd() {
  is_async_load = false;
  is_modal = true;
  zorder = kZOrder;
  config_tab = {XuiConfigEntry{"award_result_ui_cfg", 1, {0}}};
}

AwardResultWnd::~AwardResultWnd() = default;

void AwardResultWnd::SetCostStr(std::string one, std::string ten) {
  one_cost_ = std::move(one);
  ten_cost_ = std::move(ten);
  Apply();
}

void AwardResultWnd::SetOperType(int type) {
  oper_type_ = type;
  Apply();
}

void AwardResultWnd::SetData(std::vector<ItemDataWrapper> awards) {
  awards_ = std::move(awards);
  Apply();
}

void AwardResultWnd::OnClickOneMore() {
  if (!one_more_func_) return;
  // Runs a copy, since the action may replace the stored one or delete the window. The window is
  // not closed here; the owner can pass new awards to SetData while it stays open.
  std::function<void()> fn = one_more_func_;
  fn();
}

void AwardResultWnd::OnClickTenTimes() {
  if (!ten_time_func_) return;
  std::function<void()> fn = ten_time_func_;
  fn();
}

void AwardResultWnd::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times <= 1) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_award_result_grid");
    // Without the layout node or the placeholder there is no grid, yet the buttons and texts still
    // work.
    if (engine::Node* root = GetNode("layout_award_result"); root && ph) {
      // The column width is the placeholder's width divided by kColumns: 500 wide gives 100 for
      // each of the 5.
      grid_ = std::make_unique<GridScroll>();
      grid_->Create(root, ph->x, ph->y, ph->w, ph->h, kColumns, ph->w / kColumns, 90,
                    MakeRenderFactory<AwardResultCell>(), 10);
      if (grid_->GetView()) grid_->GetView()->SetName("award_result_grid");
    }
    XUI::AddClickEventListener(GetNode("btn_award_one_more"), [this](engine::Node*) { OnClickOneMore(); });
    XUI::AddClickEventListener(GetNode("btn_award_ten_times"), [this](engine::Node*) { OnClickTenTimes(); });
    XUI::AddClickEventListener(GetNode("btn_award_result_close"), [this](engine::Node*) { Close(); });
  }
  Apply();
}

// Refreshes on opening too, which also brings the grid back to its top.
void AwardResultWnd::OpenCallBack() { Apply(); }

void AwardResultWnd::Apply() {
  if (!GetRootNode()) return;
  if (grid_) {
    grid_->SetDataList(awards_);
    // Runs on every Apply, so changing only the costs or the draw type scrolls back to the top as
    // well.
    grid_->JumpToTop();
  }
  if (auto* t = GetNode<engine::Text>("txt_award_one_cost")) t->SetString(one_cost_);
  if (auto* t = GetNode<engine::Text>("txt_award_ten_cost")) t->SetString(ten_cost_);
  // Type 2 picks the second title and any other value the first. A missing text leaves the title
  // empty.
  if (auto* t = GetNode<engine::Text>("txt_award_result_title"))
    t->SetString(Language::Get("Common", "AwardResultTitle", oper_type_ == 2 ? 2 : 1).value_or(""));
}

void AwardResultWnd::ReleaseCallBack() { grid_.reset(); }
