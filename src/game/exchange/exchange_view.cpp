/*
 * Shows the trade window: the partner's offer, the own offer and the bag items that can be
 * offered. Taps send requests through ExchangeCtrl or open item tips, and the grids change later,
 * when a notice flushes the view with a key. OnFlush then rereads ExchangeData for the parts that
 * key names. Bag cells of offered items turn grey and are ungreyed when the item is taken out,
 * which relies on the remembered last tap and on serial hashes.
 */
#include "game/exchange/exchange_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/item_series.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/consign/trade_tip_sources.h"
#include "game/events/object_event_type.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// Gives null for a missing cell, a cell without data and an item_id of 0 or less, so the callers
// can treat empty cells alike.
const ItemDataWrapper* ItemOf(const BaseRender* cell) {
  const auto* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  return item && item->item_id > 0 ? item : nullptr;
}

// Cells that are not a GridCell, null included, are passed over.
void SetGrey(BaseRender* cell, bool grey) {
  if (auto* c = dynamic_cast<GridCell*>(cell)) c->SetGrey(grey);
}

// State 1 reads text 2 and any other state reads text 1.
std::string LockTitle(int state) { return Language::Get("Exchange", "LockState", state == 1 ? 2 : 1).value_or(""); }

}  // namespace

ExchangeView::ExchangeView() : XuiBaseView(ViewName::Exchange) {
  texture_path_list = {"res/xui/exchange.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"exchange_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

ExchangeView::~ExchangeView() = default;

// The placeholder supplies position and size. Without it or the parent layout the result is null,
// which is why the grids are tested before use.
std::unique_ptr<BaseGrid> ExchangeView::MakeGrid(const char* ph, const char* name, int col, int row, int cells) {
  engine::Node* parent = GetNode("layout_exchange_item");
  const std::optional<XuiPlaceholder> area = GetPlaceholder(ph);
  if (!parent || !area) return nullptr;
  BaseGrid::Config cfg;
  cfg.col = col;
  cfg.row = row;
  cfg.w = area->w;
  cfg.h = area->h;
  cfg.cell_count = cells;
  cfg.itemRender = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<ExchangeMyInputCell>()); };
  auto grid = std::make_unique<BaseGrid>();
  grid->CreateCells(cfg);
  grid->SetGridName(name);
  grid->GetView()->SetName(name);
  grid->GetView()->SetPosition(area->x, area->y);
  parent->AddChild(grid->GetView(), 5);
  return grid;
}

void ExchangeView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not build the grids or add the click listeners a second time.
  if (loaded_times > 1) return;
  oppo_input_cell_list_ = MakeGrid("ph_other_item_list", "oppo_input_cell_list", 5, 2, kOfferCells);
  my_input_cell_list_ = MakeGrid("ph_my_item_list", "my_input_cell_list", 5, 2, kOfferCells);
  can_input_grid_bag_ = MakeGrid("ph_bg_list", "can_input_grid_bag", 5, 5, kBagCells);
  if (oppo_input_cell_list_) oppo_input_cell_list_->SetSelectEnabled(false);
  if (my_input_cell_list_) {
    my_input_cell_list_->SetSelectCallBack([](BaseRender* c) {
      if (const ItemDataWrapper* item = ItemOf(c)) BagOpenCellItemTip(*item, EquipTip::FROM_EXCHANGE_MY);
    });
    my_input_cell_list_->SetDoubleTapCallBack([](BaseRender* c) {
      if (const ItemDataWrapper* item = ItemOf(c))
        BagItemHandler(EquipTip::HANDLE_TAKEOUT, *item, EquipTip::FROM_EXCHANGE_MY);
    });
  }
  if (can_input_grid_bag_) {
    can_input_grid_bag_->SetSelectCallBack([this](BaseRender* c) {
      const ItemDataWrapper* item = ItemOf(c);
      if (!item) return;
      // Remembered before the tip opens, because the put-in notice comes later and the my_info
      // flush greys this cell then.
      last_bag_tap_ = c->GetIndex();
      BagOpenCellItemTip(*item, EquipTip::FROM_EXCHANGE_BAG);
    });
    can_input_grid_bag_->SetDoubleTapCallBack([this](BaseRender* c) {
      const ItemDataWrapper* item = ItemOf(c);
      if (!item) return;
      last_bag_tap_ = c->GetIndex();
      BagItemHandler(EquipTip::HANDLE_INPUT, *item, EquipTip::FROM_EXCHANGE_BAG);
    });
    // The radio gets a raw pointer to the bag grid, so it must not outlive that grid.
    if (engine::Node* holder = GetNode("layout_can_input_bag_radio")) {
      radio_ = std::make_unique<GridPageRadio>();
      radio_->Create(holder, can_input_grid_bag_.get());
    }
  }
  // Confirming stays disabled until the own lock state is 1; FlushButtons enables it.
  XUI::SetButtonEnabled(GetNode("btn_exchange"), false);
  XUI::AddClickEventListener(GetNode("btn_cancel_exchange"), [this](engine::Node*) { OnClickCancel(); });
  XUI::AddClickEventListener(GetNode("btn_lock"), [](engine::Node*) { ExchangeCtrl::ExchangeLockReq(); });
  XUI::AddClickEventListener(GetNode("btn_exchange"), [this](engine::Node*) { OnClickConfirm(); });
  if (engine::Node* overlay = GetNode("img_bg_1")) overlay->SetVisible(false);
}

void ExchangeView::OpenCallBack() {
  // Bound while the window is open; CloseCallBack drops the binding.
  gold_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_GOLD) Flush(0, "money");
      }));
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ExchangeView::ShowIndexCallBack(int /*tab*/) { Flush(0, "all"); }

void ExchangeView::ExamineEditYuanbaoNum(engine::EditBox* box, int max_length, engine::EditBox::Event event) {
  // Edits in progress are ignored; the text is examined once input has returned.
  if (!box || event != engine::EditBox::Event::Returned) return;
  // Characters other than digits are dropped, so "1a2" counts as 12.
  std::string digits;
  for (char c : box->GetText())
    if (c >= '0' && c <= '9') digits += c;
  const std::int64_t held =
      RoleData::Instance ? std::max<std::int64_t>(0, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD)) : 0;
  // Any run of digits longer than the diamonds held is the diamonds held, however long.
  std::int64_t number = 0;
  // With 500 held, "1234" runs 1, 12, 123, 1234 and becomes 500. Stopping there keeps a long text
  // from multiplying on. With 0 held the first digit already gives 0.
  for (char c : digits) {
    number = number * 10 + (c - '0');
    if (number >= held) {
      number = held;
      break;
    }
  }
  // A result of 0 shows EditBoxInitNum instead. The request depends on digits having been typed,
  // so a typed 0 is still sent while an empty text sends nothing.
  box->SetText(std::to_string(number > 0 ? number : EditBoxInitNum));
  if (!digits.empty()) ExchangeCtrl::ChangeExchangeMoneyReq(number, tagAwardType::qatYuanbao);
  if (max_length > 0 && box->GetText().size() > static_cast<std::size_t>(max_length))
    box->SetText(box->GetText().substr(0, static_cast<std::size_t>(max_length)));
  Flush(0, "all");
}

void ExchangeView::FlushButtons() {
  // State 0 enables the lock button, state 1 the confirm button, and any other value neither.
  // Missing data counts as 0.
  const int state = ExchangeData::Instance ? ExchangeData::Instance->GetLockState() : 0;
  if (auto* lock = GetNode<engine::Button>("btn_lock")) {
    lock->SetTitleText(LockTitle(state));
    XUI::SetButtonEnabled(lock, state == 0);
  }
  XUI::SetButtonEnabled(GetNode("btn_exchange"), state == 1);
}

void ExchangeView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // The buttons follow the lock state on any flush, whatever its key.
  FlushButtons();
  const ExchangeData* data = ExchangeData::Instance;
  if (!data) return;
  if (param_t.contains("all")) {
    if (can_input_grid_bag_) can_input_grid_bag_->SetDataList(ExchangeData::GetCanExchangeItemsData());
    if (radio_) radio_->Refresh();
    if (my_input_cell_list_) my_input_cell_list_->SetDataList(data->GetMyInputItemsList());
    if (oppo_input_cell_list_) oppo_input_cell_list_->SetDataList(data->GetOppoItemsList());
    const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    const std::string me = RoleData::Instance ? RoleData::Instance->GetName() : std::string();
    if (auto* t = GetNode<engine::Text>("txt_my_info"))
      t->SetString(FormatText(Language::Text("Exchange", "TitleInfo"), me, level));
    // The partner's name and level are empty outside a trade and must not be dereferenced then.
    if (!data->GetTraderName() || !data->GetTraderLevel()) return;
    if (auto* t = GetNode<engine::Text>("txt_opposide_info"))
      t->SetString(
          FormatText(Language::Text("Exchange", "TitleInfo"), *data->GetTraderName(), *data->GetTraderLevel()));
  }
  // Greys the filled cells of the own offer; empty ones keep their look.
  if (param_t.contains("locked") && my_input_cell_list_)
    for (BaseRender* c : my_input_cell_list_->GetAllCell())
      if (ItemOf(c)) SetGrey(c, true);
  if (param_t.contains("opposite_info") && oppo_input_cell_list_)
    oppo_input_cell_list_->SetDataList(data->GetOppoItemsList());
  if (param_t.contains("my_info")) {
    if (my_input_cell_list_) my_input_cell_list_->SetDataList(data->GetMyInputItemsList());
    // The notice does not name a cell, so the one tapped last is greyed; -1 means none was tapped.
    if (can_input_grid_bag_ && last_bag_tap_ >= 0) SetGrey(can_input_grid_bag_->GetCell(last_bag_tap_), true);
  }
  if (param_t.contains("my_takeout_info")) {
    if (my_input_cell_list_) my_input_cell_list_->SetDataList(data->GetMyInputItemsList());
    const json& p = param_t["my_takeout_info"];
    // An absent or non-text serial becomes an empty string, which skips the search below.
    const std::string serial =
        p.is_object() && p.contains("serial") && p["serial"].is_string() ? p["serial"].get<std::string>() : "";
    if (can_input_grid_bag_ && !serial.empty())
      for (BaseRender* c : can_input_grid_bag_->GetAllCell()) {
        const ItemDataWrapper* item = ItemOf(c);
        // Hashes are compared because the flush parameter carries the serial as text. The search
        // ends at the first match.
        if (item && item->series && ItemSeries::HashCode(*item->series) == serial) {
          SetGrey(c, false);
          break;
        }
      }
  }
  if (param_t.contains("Opposidelocked"))
    if (engine::Node* overlay = GetNode("img_bg_1")) overlay->SetVisible(data->GetOppositeState() == 1);
}

void ExchangeView::OnClickConfirm() {
  ExchangeCtrl::ConfirmExchangeReq();
  // Disabled right after sending, so a second press does not repeat the request.
  XUI::SetButtonEnabled(GetNode("btn_exchange"), false);
}

// The alert is built once and reused. Its OK sends the cancel but leaves the window open;
// OnCancleExchange closes it when the notice arrives.
void ExchangeView::OnClickCancel() {
  if (!cancel_alert_) cancel_alert_ = MakeView<Alert>();
  cancel_alert_->SetLableString(Language::Text("Exchange", "ConfirmContent"));
  cancel_alert_->SetOkFunc([] { ExchangeCtrl::CancelExchangReq(0); });
  cancel_alert_->SetCancelFunc([] {});
  cancel_alert_->Open();
}

// Runs for a close by the player and for one caused by the cancel notice. In the second case the
// partner is already cleared, so no further cancel goes out.
void ExchangeView::CloseCallBack() {
  gold_binding_ = ScopedBinding();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Closing ends a running trade; with none running there is nothing to cancel.
  if (ExchangeCtrl::Instance && ExchangeCtrl::Instance->IsTrading()) ExchangeCtrl::CancelExchangReq(0);
}

void ExchangeView::ReleaseCallBack() {
  // The radio goes before the grid it points to. Each grid's view leaves its parent before the
  // grid is destroyed.
  radio_.reset();
  for (auto* g : {&oppo_input_cell_list_, &my_input_cell_list_, &can_input_grid_bag_}) {
    if (*g && (*g)->GetView()) (*g)->GetView()->RemoveFromParent();
    g->reset();
  }
  cancel_alert_.reset();
  // The index belonged to the released grid and must not grey a cell of the next one.
  last_bag_tap_ = -1;
}
