/*
 * Shows the secret land's floors as a list and sends the enter request from the go button. The
 * first load numbers the floors and gives the rows to the list; each BossMiJingCell builds its
 * nodes in CreateChild and fills them from its row in OnFlush. The rows are taken from the table
 * at that load and are not refreshed when the window is shown again. Releasing the window drops
 * the list.
 */
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_view.h"

#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// A floor row with its place in the list.
struct FloorRow {
  CrossMysteriousFloor floor;
  // Counts from 1 over the rows that Floors() accepted and selects the name and picture. It is
  // separate from floorIdx, which may differ.
  int n = 0;
};

}  // namespace

std::string BossMiJingCell::FloorName(int n) {
  static constexpr const char* kNumerals[] = {"一", "二", "三", "四"};
  // The array starts at 0 and floors at 1: floor 2 takes kNumerals[1], while floor 5 has no
  // numeral and becomes "5".
  const std::string numeral = n >= 1 && n <= 4 ? kNumerals[n - 1] : std::to_string(n);
  return "神秘之境" + numeral + "层";
}

BaseCell* BossMiJingCell::GetAwardCell(int k) const {
  // k counts from 1, like the node names. A valid k still gives null when the layout has no
  // itemPane, since the cells were then never created.
  if (k < 1 || k > kAwardCells) return nullptr;
  return cells_[static_cast<std::size_t>(k - 1)].get();
}

void BossMiJingCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("mijing_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetScale(0.8);
      // The step is scaled along with the cell: 85 * 0.8 = 68, so the six cells start at 0, 68,
      // 136 and so on up to 340.
      cell->SetPosition(static_cast<double>(k) * kAwardStep * 0.8, 0);
      pane->AddChild(cell, 1);
      // The move empties `cell`, so it has to come after the pane has taken the child.
      cells_[k] = std::move(cell);
    }
  }
  if (engine::Node* holder = FindNode("text_need")) {
    need_ = engine::RichText::Create();
    need_->SetName("text_need_rich");
    need_->SetAnchorPoint({0, 0.5});
    // With the anchor at the left edge's middle, half the holder's height centres the text
    // vertically.
    need_->SetPosition(0, holder->GetContentSize().height / 2);
    holder->AddChild(need_, 1);
  }
}

void BossMiJingCell::OnFlush() {
  const FloorRow* row = GetDataAs<FloorRow>();
  if (!row) return;
  if (auto* img = FindNode<engine::ImageView>("img_floor"))
    img->LoadTexture(ResPath::GetBigPainting("corss_boss_mijing_" + std::to_string(row->n), true));
  if (auto* t = FindNode<engine::Text>("floor_name")) t->SetString(FloorName(row->n));
  if (auto* t = FindNode<engine::Text>("text_buff_desc")) t->SetString(row->floor.buffDesc);
  ShowItemsInCells(cells_, ItemData::AwardsToItems(row->floor.showAwards));
  // Null when the layout lacks text_need; the requirement is then left out and the rest of the row
  // still fills.
  if (need_) {
    if (engine::Node* holder = FindNode("text_need")) holder->SetVisible(true);
    // The tier goes inside the colour tag, so tier 3 gives {color;ff0000;3} and only the number is
    // red. A floor without a tier shows 0.
    RichTextUtil::ParseRichText(need_.get(),
                                FormatText("穿戴{color;ff0000;%d}阶的\n幻装或灭装\n(武器+衣服)", row->floor.tier), 20);
  }
}

CrossBossMiJingView::CrossBossMiJingView() : XuiBaseView(ViewName::CrossBossMiJingView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title9");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_boss_mi_jing_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossBossMiJingView::~CrossBossMiJingView() = default;

void CrossBossMiJingView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later calls must not run the setup again, or they would replace the list and add the button
  // listeners a second time.
  if (loaded_times != 1) return;
  engine::Node* pane = GetNode("layout_floor_list");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_floor_cell");
  if (pane && ph) {
    list_ = std::make_unique<ListView>();
    const engine::Size s = pane->GetContentSize();
    list_->Create(pane, 0, 0, s.width, s.height, LayoutRowFactory<BossMiJingCell>(ph->template_node));
    list_->GetView()->SetName("mijing_floor_list");
    std::vector<FloorRow> rows;
    int n = 0;
    // Skipped table rows leave no gap: if the second of three rows lacks its ids, the third is
    // shown as floor 2.
    for (CrossMysteriousFloor& f : CrossBossMijingCtrl::Floors()) rows.push_back({std::move(f), ++n});
    list_->SetDataList(rows);
    list_->JumpToTop();
  }
  XUI::AddClickEventListener(GetNode("btn_go"), [this](engine::Node*) { OnBtnGo(); });
  XUI::AddClickEventListener(GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("CrossActivity", "help", 2).value_or(""),
                                    Language::Get("CrossActivity", "help", 1).value_or(""));
  });
}

void CrossBossMiJingView::OpenCallBack() { PlaySound(); }

// The list comes only from the floor table: nothing to redraw.
void CrossBossMiJingView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossBossMiJingView::CloseCallBack() { PlaySound(); }

void CrossBossMiJingView::ReleaseCallBack() { list_.reset(); }

void CrossBossMiJingView::OnBtnGo() {
  // The window closes right after the request without waiting for an answer, and also when there
  // is no controller to send it.
  if (CrossBossMijingCtrl::Instance) CrossBossMijingCtrl::Instance->SendEnter();
  Close();
}
