/*
 * Offers one item on a quick card with its score gap to the worn one, and uses or equips it on a
 * tap or when the countdown ends. SetData stores the item and opens the card; OpenCallBack then
 * starts the slide and the countdown, and OnFlush fills the nodes made in LoadCallBack. Acting and
 * dismissing both end in EquipClose, which slides the card out and then tells GuideCtrl.
 * is_clicked_ limits the action to once per SetData.
 */
#include "game/guide/key_equip_view.h"

#include <limits>
#include <string>

#include "core/stage_consts.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/number_bar.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/wing/wing_ctrl.h"

namespace {
constexpr double kCardWidth = 230;
constexpr double kCardHeight = 288;

engine::Color3B ToEngine(COLOR3B c) { return {c.r, c.g, c.b}; }

// |a - b|, saturating: scores come from server numbers.
std::int64_t ScoreGap(std::int64_t a, std::int64_t b) {
  // The 128-bit difference cannot overflow: the largest value minus -1 is 2^63, one too many for
  // the result type, and is capped at 2^63 - 1.
  const __int128 gap = static_cast<__int128>(a) - b;
  const __int128 abs = gap < 0 ? -gap : gap;
  return abs > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                        : static_cast<std::int64_t>(abs);
}
}  // namespace

const std::set<int>& KeyEquipView::HUNSHI_T() {
  static const std::set<int> kNone;
  return kNone;
}

const std::set<int>& KeyEquipView::KEY_USE_T() {
  static const std::set<int> kNone;
  return kNone;
}

KeyEquipView::KeyEquipView() : KeyCardView(ViewName::KeyEquip, kRecord) { zorder = COMMON_CONSTS::PANEL_MAX_ZORDER; }

void KeyEquipView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Nodes and listeners are made once; repeating this on later loads would add a second cell and
  // score bar.
  if (loaded_times == 1) {
    MakeCell("layout_quick_equip_item", "ph_equip_cell");
    engine::Node* add_info = GetNode("layout_add_info");
    engine::Node* plus = GetNode("img_plus");
    if (add_info && plus) {
      number_bar_ = NumberBar::Create();
      number_bar_->SetName("key_equip_score");
      number_bar_->SetRootPath(ResPath::GetCommonPath("num_100_"));
      number_bar_->SetSpace(-3);
      number_bar_->SetPosition(plus->GetPosition().x + 8, plus->GetPosition().y - 14);
      add_info->AddChild(number_bar_, 90);
      // This width and the button's x are kept as the fixed base for the layout in OnFlush, which
      // moves the panel itself.
      add_info_width_ = add_info->GetContentSize().width;
    }
    if (engine::Node* btn = GetNode("btn_equip")) {
      btn_x_ = btn->GetPosition().x;
      BindAction(btn);
    }
    BindAction(GetNode("customImage"));
    BindHandClose(GetNode("btn_close_window"));
  }
  if (engine::Node* add_info = GetNode("layout_add_info")) add_info->SetVisible(false);
}

// The fields are set before Open so that its callbacks see the new item. StopSlideOut must precede
// Open, or the old slide's end would close the refilled card. Flush also refreshes a card that was
// already open.
void KeyEquipView::SetData(const ItemDataWrapper& item, int hand_pos, std::int64_t worn_score, std::int64_t new_score) {
  item_ = item;
  hand_pos_ = hand_pos;
  worn_score_ = worn_score;
  new_score_ = new_score;
  is_clicked_ = false;
  StopSlideOut();
  Open();
  Flush();
}

void KeyEquipView::OpenCallBack() {
  const double w = ScreenWidth();
  // Both points have the same x, since 230 + 70 = 300, so the card rises straight up by 80, from y
  // 288 to 368.
  SlideIn({w - kCardWidth - 70, kCardHeight}, {w - 300, 368});
  StartCountdown(kCountdown, EquipTip::HANDLE_EQUIP, "btn_equip");
}

void KeyEquipView::ShowIndexCallBack(int tab) { Flush(tab); }

void KeyEquipView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  ItemConfigPtr cfg = ItemData::Config(item_.item_id);
  if (!cfg) return;
  if (cell_) cell_->SetData(item_);
  if (auto* name = GetNode<engine::Text>("equip_name")) {
    name->SetString(TrimBracketParts(cfg->name));
    name->SetTextColor(ToEngine(Str2C3b(ItemColourText(cfg->color))));
  }
  engine::Node* add_info = GetNode("layout_add_info");
  if (!add_info) return;
  const bool show_score = KEY_USE_T().count(item_.item_id) == 0;
  add_info->SetVisible(show_score);
  if (!show_score || !number_bar_) return;
  // Shows the size of the gap without a sign: 1200 against 1500 gives 300 either way round.
  number_bar_->SetNumber(ScoreGap(new_score_, worn_score_));
  engine::Node* plus = GetNode("img_plus");
  engine::Node* up = GetNode("img_up");
  if (!plus || !up) return;
  const double bar_w = number_bar_->GetContentSize().width;
  // The arrow goes behind the number: a bar 40 wide and a plus at x 20, 16 wide, give 40 + 20 + 8
  // + 12 = 80. A panel 200 wide then moves (200 - 80) / 2 = 60 right of the button's x, making up
  // for its unused right part.
  const double up_x = bar_w + plus->GetPosition().x + plus->GetContentSize().width / 2 + 12;
  up->SetPositionX(up_x);
  add_info->SetPositionX(btn_x_ + (add_info_width_ - up_x) / 2);
}

void KeyEquipView::OnClickEquip() {
  if (!is_clicked_) {
    // Set before the request goes out, so a further tap only reaches EquipClose.
    is_clicked_ = true;
    ItemConfigPtr cfg = ItemData::Config(item_.item_id);
    if (!cfg) return;
    if (HUNSHI_T().count(item_.item_id)) {
      WingCtrl::SendAddWingHunshiReq(item_.item_id);
    } else if (KEY_USE_T().count(item_.item_id)) {
      if (BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(item_, 0, 1);
    } else if (!EquipData::CannotTakeOffEquip(cfg->type)) {
      if (RoleCtrl::Instance) RoleCtrl::Instance->TakeOnEquip(item_, hand_pos_);
    }
  }
  EquipClose();
}

void KeyEquipView::HandClose() { EquipClose(); }

void KeyEquipView::EquipClose() {
  // Stops the countdown first, so it cannot act while the card slides away. GuideCtrl is told only
  // after the base close has run.
  timer_.Cancel();
  SlideOut([] {
    if (GuideCtrl::Instance) GuideCtrl::Instance->KeyEquipViewCloseCallBack();
  });
}

// Closing from outside counts as accepting the item. To leave without the action use HandClose;
// the window itself closes through XuiBaseView::Close at the slide's end.
void KeyEquipView::Close() { OnClickEquip(); }

// Covers closes that bypass EquipClose, such as the one in StopSlideOut.
void KeyEquipView::CloseCallBack() { timer_.Cancel(); }

void KeyEquipView::ReleaseCallBack() {
  timer_.Cancel();
  ReleaseCell();
  number_bar_.reset();
  worn_score_ = new_score_ = 0;
  hand_pos_ = 0;
  countdown_ = kCountdown;
}
