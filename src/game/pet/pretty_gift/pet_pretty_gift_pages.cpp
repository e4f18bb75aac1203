/*
 * Runs the pages that sell pet gift packs and skins. Pack pages turn on one state number per pack:
 * 0 offers the purchase, 1 offers collection of what was paid for, and 2 shows the stamp. Packs of
 * cost type 1 are paid for through the payment channel, while other purchases and all collections
 * are requests to the server. InitPage first calls DeleteMe, then stores the window, builds its
 * nodes and refreshes; DeleteMe clears the window pointer, which the later methods test before
 * touching nodes. Node names carry the tab number, so pages of the same kind share code.
 */
#include "game/pet/pretty_gift/pet_pretty_gift_pages.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/common_action.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/login/agent_pay.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr const char* kPayFailed = "充值操作失败！";
constexpr const char* kCellPayFailed = "充值失败!!!";

engine::Color3B C3(COLOR3B c) { return {c.r, c.g, c.b}; }

// Without pet data a pack reads as state 0, the same as unbought.
int GiftState(int group, int index) {
  return PetData::Instance ? PetData::Instance->GetPetPrettyGiftState(group, index) : 0;
}

// An unknown pack gives an empty list, so callers check for that before taking the first item.
std::vector<ItemDataWrapper> ShowItems(int group, int index) {
  return PetData::GetPrettyGiftShowItemsData(group, index).value_or(std::vector<ItemDataWrapper>{});
}

// The diamonds beside a pack's reward: the unbound virtual item of the diamond award type.
ItemDataWrapper Diamonds(int count) {
  AwardRecord a;
  a.type = tagAwardType::qatYuanbao;
  a.id = 0;
  a.count = count;
  a.bind = 0;
  return ItemData::AwardToItem(a);
}

// A null item empties the cell, so one that is filled again can't keep showing its previous item.
void ShowItem(BaseCell* cell, const ItemDataWrapper* item) {
  if (!cell) return;
  if (item) cell->SetData(*item);
  else cell->ClearData();
}

using node_util::Show;

// Returns a built cell even when the anchor is missing; it's then simply not attached to anything.
// Callers rely on this to fill cells without checking the layout first.
engine::RefPtr<BaseCell> CellIn(engine::Node* anchor, const std::string& name) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  cell->SetAnchorPoint({0.5, 0.5});
  if (anchor) {
    const engine::Size s = anchor->GetContentSize();
    // Half the anchor's size with a centred anchor point: an 80 by 80 anchor puts the cell at (40,
    // 40).
    cell->SetPosition(s.width / 2, s.height / 2);
    anchor->AddChild(cell, 5);
  }
  return cell;
}

// The layout nodes hold the cells too, so clearing the vector alone would leave them on screen.
// Each one is detached first.
void DropCells(std::vector<engine::RefPtr<BaseCell>>& cells) {
  for (auto& c : cells)
    if (c) c->RemoveFromParent();
  cells.clear();
}

}  // namespace

// The common way to the payment channel for these pages. It returns false after floating the
// refusal text when the price or the player's identity is incomplete; otherwise the result is that
// of AgentPay.
bool PayPetPrettyGift(int yuan, const std::string& refusal) {
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // A missing manager leaves the ids at 0 and the name empty, so this one test covers it as well.
  if (yuan <= 0 || role_id <= 0 || name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(refusal);
    return false;
  }
  Log("Recharge:", name, " ", role_id, " ", server_id, " ", yuan);
  return AgentPay(role_id, name, yuan, server_id, refusal);
}

// The texts are keyed by the state written as a string, so state 1 looks up "1". A missing table,
// key or non-string value gives an empty title.
std::string PetPrettyGiftBtnText(int state) {
  const nlohmann::json* texts = Language::GetRaw("Pet", "BtnTxts");
  if (!texts || !texts->is_object()) return {};
  auto it = texts->find(std::to_string(state));
  return it != texts->end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Keys are the tab numbers 1 to 10. The caller takes ownership of the pages, which do nothing with
// a window until InitPage.
std::map<int, std::unique_ptr<TabPage>> MakePetPrettyGiftPages() {
  std::map<int, std::unique_ptr<TabPage>> pages;
  pages[1] = std::make_unique<PetPrettyGiftPageOne>();
  pages[2] = std::make_unique<PetPrettyGiftPageTwo>();
  pages[3] = std::make_unique<PetPrettyGiftPageThree>();
  pages[4] = std::make_unique<PetPrettyGiftPageFour>();
  pages[5] = std::make_unique<PetPrettyGiftPageFive>();
  pages[6] = std::make_unique<PetPrettyGiftPageSix>();
  pages[7] = std::make_unique<PetPrettyGiftPageSeven>();
  pages[8] = std::make_unique<PetPrettyGiftPage8>();
  pages[9] = std::make_unique<PetPrettyGiftPage9>();
  pages[10] = std::make_unique<PetPrettyGiftPage10>();
  return pages;
}

// ---- base ----

PetPrettyGiftPageBase::PetPrettyGiftPageBase(std::string_view group_key, int tab) : tab_(tab) {
  const auto& groups = PetData::PrettyGiftGroup();
  auto it = groups.find(group_key);
  // An unknown group key leaves the group at 0 instead of failing.
  cur_type = it == groups.end() ? 0 : it->second;
}

// Base "btn_pg_buy" on tab 3 gives "btn_pg_buy_3".
std::string PetPrettyGiftPageBase::Name(std::string_view base) const {
  return std::string(base) + "_" + std::to_string(tab_);
}

engine::Node* PetPrettyGiftPageBase::Find(std::string_view base) const {
  // Null before InitPage and after DeleteMe, as well as for a node the layout lacks.
  return view ? view->GetNode(Name(base)) : nullptr;
}

// On tab 2 the fourth "pg_cell" sits in node "pg_cell_2_4" and is itself named "pg_cell_2_4_item".
// The result has exactly count entries, none of them null, even where a node is missing, so pages
// may index it directly.
std::vector<engine::RefPtr<BaseCell>> PetPrettyGiftPageBase::MakeCells(std::string_view base, int count) const {
  std::vector<engine::RefPtr<BaseCell>> cells;
  for (int k = 1; k <= count; ++k) {
    const std::string name = Name(base) + "_" + std::to_string(k);
    cells.push_back(CellIn(view ? view->GetNode(name) : nullptr, name + "_item"));
  }
  return cells;
}

// Reads pack 1 of the group, the one the single-pack pages sell.
int PetPrettyGiftPageBase::State() const { return GiftState(cur_type, 1); }

// ---- pack cell ----

BaseCell* PetPrettyGiftItem::GetRewardCell(int k) const {
  // Cell 1 belongs to the one-reward layout, cells 2 and 3 to the two-reward layout; other numbers
  // give null.
  return k == 1 ? one_.get() : k == 2 ? two_1_.get() : k == 3 ? two_2_.get() : nullptr;
}

// Makes the cells of both layouts at once, because which layout applies is known only when data
// arrives in OnFlush.
void PetPrettyGiftItem::CreateChild() {
  BuildFromLayout();
  one_ = CellIn(FindNode("gift_cell_one"), "gift_reward_one");
  two_1_ = CellIn(FindNode("gift_cell_two_1"), "gift_reward_two_1");
  two_2_ = CellIn(FindNode("gift_cell_two_2"), "gift_reward_two_2");
  // Hidden until OnFlush has a state to show.
  Show(FindNode("img_gift_stamp"), false);
  Show(FindNode("img_gift_red"), false);
  XUI::AddClickEventListener(FindNode("btn_gift_oper"), [this](engine::Node*) { OnBuyClick(); });
}

void PetPrettyGiftItem::OnFlush() {
  const auto* pack = GetDataAs<PetGiftPackCfg>();
  if (!pack) return;
  // The position in the list serves as the pack's index in its group, so the list must keep the
  // order of the configured packs.
  const int idx = GetIndex();
  const int state = GiftState(pack->group, idx);
  auto* cond = FindNode<engine::Text>("txt_gift_cond");
  // Cleared first so that a condition text from an earlier flush disappears once the condition is
  // met.
  if (cond) cond->SetString("");
  bool waiting = false;
  if (pack->preCondIdx > 0) {
    // Only an unbought prerequisite blocks this pack. One that is paid but not yet collected,
    // state 1, already opens it.
    if (GiftState(pack->group, pack->preCondIdx) == 0) {
      waiting = true;
      const std::optional<PetGiftPackCfg> pre = PetData::GetPrettyGiftItemCfg(pack->group, pack->preCondIdx);
      if (cond) cond->SetString(FormatText(Language::Text("Pet", "GiftCond"), pre ? pre->sItemName : ""));
    }
    // Created at the first flush that needs it and kept afterwards, so repeated flushes don't
    // stack arrows.
    if (!arrow_) {
      arrow_ = engine::ImageView::Create(ResPath::GetPetGift("gift_arrow"));
      arrow_->SetName("img_gift_arrow");
      arrow_->SetAnchorPoint({0.5, 0.5});
      // A centred anchor at x 0 puts the arrow across the cell's left edge. At a height of 200 it
      // sits at 90.
      arrow_->SetPosition(0, GetContentSize().height * 0.45);
      AddChild(arrow_, 10);
    }
  }
  Show(FindNode("layout_gift_one"), pack->costType == 2);
  Show(FindNode("layout_gift_two"), pack->costType == 1);
  if (auto* money = FindNode<engine::Text>("txt_gift_money")) money->SetString(std::to_string(pack->costMoney));
  if (auto* cost = FindNode<engine::Text>("txt_gift_cost"))
    cost->SetString(FormatText(Language::Text("Pet", "GiftCost"), pack->costMoney));
  if (auto* btn = FindNode<engine::Button>("btn_gift_oper")) {
    // While the prerequisite is unbought the button is hidden altogether, so the click handler
    // doesn't test for it again.
    btn->SetVisible(!waiting);
    // Touch and brightness are set together, both off once the pack has been collected.
    btn->SetEnabled(state != 2);
    btn->SetBright(state != 2);
    btn->SetTitleText(PetPrettyGiftBtnText(state));
  }
  Show(FindNode("img_gift_stamp"), state == 2);
  Show(FindNode("img_gift_red"), state == 1);
  // Group 3, pack 2 gives "3_2", hence the pictures gift_title_3_2 and gift_des_3_2.
  const std::string key = std::to_string(pack->group) + "_" + std::to_string(idx);
  if (auto* t = FindNode<engine::ImageView>("img_gift_title")) t->LoadTexture(ResPath::GetPetGift("gift_title_" + key));
  if (auto* d = FindNode<engine::ImageView>("img_gift_desc")) d->LoadTexture(ResPath::GetPetGift("gift_des_" + key));
  const std::vector<ItemDataWrapper> items = ShowItems(pack->group, idx);
  // Only the first configured item is shown; with none the cell is emptied.
  const ItemDataWrapper* first = items.empty() ? nullptr : &items.front();
  if (pack->costType != 1) {
    ShowItem(one_.get(), first);
  } else {
    ShowItem(two_1_.get(), first);
    // A count that isn't positive is shown as 1.
    const ItemDataWrapper diamonds = Diamonds(pack->costDiamond > 0 ? pack->costDiamond : 1);
    ShowItem(two_2_.get(), &diamonds);
  }
}

// Reads the data and the state again at the click, so it acts on the present state and not on the
// one last drawn. State 2 matches no branch and does nothing.
void PetPrettyGiftItem::OnBuyClick() {
  const auto* pack = GetDataAs<PetGiftPackCfg>();
  if (!pack) return;
  const int idx = GetIndex();
  const int state = GiftState(pack->group, idx);
  // The first pack of a group goes through BuyGiftAlert before anything is bought; later packs pay
  // or ask the server at once.
  if (state == 0 && idx == 1) {
    PetCtrl::BuyGiftAlert(*pack, 1);
  } else if (state == 0) {
    if (pack->costType == 1) PayPetPrettyGift(pack->costMoney, kCellPayFailed);
    else PetCtrl::OperPetPrettyGiftReq(pack->group, idx);
  } else if (state == 1) {
    // Money has already been paid in state 1, so collecting is a server request whatever the cost
    // type.
    PetCtrl::OperPetPrettyGiftReq(pack->group, idx);
  }
}

// ---- group pages ----

void PetPrettyGiftGroupPage::InitPage(XuiBaseView* window) {
  // Drops the old subscription and list if the page is initialised twice. It also nulls view, so
  // view must be set after it.
  DeleteMe();
  view = window;
  // The button's animation has to start again with the new window.
  has_play = false;
  if (!view) return;
  const std::optional<PetGiftGroupCfg> cfg = PetData::GetPrettyGiftCfgByGroup(cur_type);
  if (auto* desc = Find<engine::RichText>("rich_pg_desc"))
    RichTextUtil::ParseRichText(desc, cfg ? cfg->sGroupDesc : "", 20, COLOR3B::WHITE);
  item_list = MakeLayoutList<PetPrettyGiftItem>(
      *view, Find("layout_pg_page"), Name("ph_pg_list"), Name("ph_pg_item"),
      {.name = Name("pg_gift_list"), .interval = 12, .direction = ListView::Direction::Horizontal});
  XUI::AddClickEventListener(Find("btn_pg_group_buy"), [this](engine::Node*) { OnGroupBuy(); });
  // Both event arguments are ignored: a change to one pack can unlock another, so the whole page
  // is refreshed.
  gift_data_evt =
      ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { UpdateInfo(); }));
  UpdateInfo();
}

// The subscription ends first, so that no gift event reaches UpdateInfo while the list is being
// taken down.
void PetPrettyGiftGroupPage::DeleteMe() {
  gift_data_evt = ScopedBinding();
  item_list.reset();
  view = nullptr;
}

// Runs once from InitPage and again on each gift event, so everything in it must bear repeating.
void PetPrettyGiftGroupPage::UpdateInfo() {
  if (!view) return;
  const bool bought = PetData::Instance && PetData::Instance->IsPetPrettyGiftBoughtOne(cur_type);
  const std::optional<PetGiftGroupCfg> cfg = PetData::GetPrettyGiftCfgByGroup(cur_type);
  if (auto* btn = Find<engine::Button>("btn_pg_group_buy")) {
    // has_play lets the scale action start once; otherwise each event would add another to the
    // same button.
    if (!bought && !has_play) {
      CommonAction::ShowScaleAction(btn, 1.2, 0.5);
      has_play = true;
    } else if (bought) {
      btn->StopAllActions();
      // Stopping the action leaves the button at whatever scale it had reached, so the normal size
      // is restored by hand.
      btn->SetScale(1);
    }
    btn->SetBright(!bought);
    // A real-money group is deaf to touches once a pack is bought (see OnGroupBuy); an in-game
    // group still asks the server, which decides.
    btn->SetEnabled(!(bought && cfg && cfg->costType == 1));
  }
  // Setting the list again makes the packs show their new states; without a group configuration
  // the list is emptied.
  if (item_list) item_list->SetDataList(cfg ? cfg->giftBags : std::vector<PetGiftPackCfg>{});
}

void PetPrettyGiftGroupPage::OnGroupBuy() {
  const std::optional<PetGiftGroupCfg> cfg = PetData::GetPrettyGiftCfgByGroup(cur_type);
  if (!cfg) return;
  if (cfg->costType != 1) {
    // Index 0 asks for the group as a whole, since single packs count from 1.
    PetCtrl::OperPetPrettyGiftReq(cur_type, 0);
    return;
  }
  // The channel takes the money before the server sees the order, and the server refuses a group
  // already started: paying then would lose the money.
  if (PetData::Instance && PetData::Instance->IsPetPrettyGiftBoughtOne(cur_type)) {
    SysMsgCtrl::Float(Language::Text("Pet", "NoPetGiftCanBuy"));
    return;
  }
  PayPetPrettyGift(cfg->costMoney, kPayFailed);
}

// ---- kind A ----

namespace {

// Buys pack 1 of the group by its cost type; without a configured pack it does nothing.
void Purchase(int group) {
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(group, 1);
  if (!cfg) return;
  if (cfg->costType == 1) PayPetPrettyGift(cfg->costMoney, kPayFailed);
  else PetCtrl::OperPetPrettyGiftReq(group, 1);
}

}  // namespace

void PetPrettyGiftPageOne::InitPage(XuiBaseView* window) {
  DeleteMe();
  view = window;
  if (!view) return;
  cells_ = MakeCells("pg_cell", 1);
  const std::vector<ItemDataWrapper> items = ShowItems(cur_type, 1);
  // Index 0 is valid whatever the layout holds, because MakeCells returns as many cells as asked
  // for.
  ShowItem(cells_[0].get(), items.empty() ? nullptr : &items.front());
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(cur_type, 1);
  if (auto* t = Find<engine::Text>("txt_pg_diamond")) t->SetString(std::to_string(cfg ? cfg->costDiamond : 0));
  // The click handlers copy the group number instead of capturing this, so they don't depend on
  // the page object.
  const int group = cur_type;
  XUI::AddClickEventListener(Find("btn_pg_buy"), [group](engine::Node*) { Purchase(group); });
  XUI::AddClickEventListener(Find("btn_pg_fetch"), [group](engine::Node*) { PetCtrl::OperPetPrettyGiftReq(group, 1); });
  Refresh();
}

void PetPrettyGiftPageOne::DeleteMe() {
  // Needs the cells' references to detach them, so it comes before the page forgets its window.
  DropCells(cells_);
  view = nullptr;
}

// At most one of the three nodes shows, as each belongs to a different state.
void PetPrettyGiftPageOne::Refresh() {
  if (!view) return;
  const int s = State();
  Show(Find("btn_pg_buy"), s == 0);
  Show(Find("btn_pg_fetch"), s == 1);
  Show(Find("img_pg_stamp"), s == 2);
}

// ---- kind B ----

void PetPrettyGiftKindBPage::InitPage(XuiBaseView* window) {
  DeleteMe();
  view = window;
  if (!view) return;
  cells_ = MakeCells("pg_cell", 6);
  const std::vector<ItemDataWrapper> items = ShowItems(cur_type, 1);
  // With four items, cells 5 and 6 are emptied; items past the sixth aren't shown.
  for (std::size_t i = 0; i < cells_.size(); ++i) ShowItem(cells_[i].get(), i < items.size() ? &items[i] : nullptr);
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(cur_type, 1);
  if (auto* t = Find<engine::Text>("txt_pg_diamond")) t->SetString(std::to_string(cfg ? cfg->costDiamond : 0));
  // The price is drawn with picture digits inside the button, so without the button there is no
  // number bar and num_cap stays null.
  if (engine::Node* btn = Find("btn_pg_oper")) {
    num_cap = NumberBar::Create();
    num_cap->SetName(Name("pg_price"));
    num_cap->SetRootPath("res/xui/pet_gift/gift_num_");
    num_cap->SetGravity(NumberBarGravity::Right);
    const engine::Size s = btn->GetContentSize();
    // Held 16 from the button's right edge: a width of 200 gives x 184.
    num_cap->SetPosition(s.width - 16, s.height / 2);
    num_cap->SetNumber(cfg ? cfg->costMoney : 0);
    btn->AddChild(num_cap, 5);
  }
  // One button serves both buying and collecting; OnOper picks by state at the click.
  XUI::AddClickEventListener(Find("btn_pg_oper"), [this](engine::Node*) { OnOper(); });
  Refresh();
}

void PetPrettyGiftKindBPage::DeleteMe() {
  DropCells(cells_);
  // The number bar is a child of the button and not one of the cells, so it has to be detached
  // separately.
  if (num_cap) num_cap->RemoveFromParent();
  num_cap = nullptr;
  view = nullptr;
}

// States 0 and 1 share the button and differ in what is written on it: the buy text with the
// price, or the collect text. State 2 hides the button and the diamond line and shows the stamp.
void PetPrettyGiftKindBPage::Refresh() {
  if (!view) return;
  const int s = State();
  Show(Find("btn_pg_oper"), s != 2);
  Show(Find("img_pg_stamp"), s == 2);
  Show(Find("txt_pg_buy"), s == 0);
  Show(num_cap.get(), s == 0);
  Show(Find("txt_pg_fetch"), s == 1);
  for (const char* part : {"txt_pg_diamond", "txt_pg_diamond_title", "img_pg_diamond_icon"}) Show(Find(part), s != 2);
}

void PetPrettyGiftKindBPage::OnOper() {
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(cur_type, 1);
  if (!cfg) return;
  // Money is taken only for a cost type 1 pack in state 0. Without the state test, collecting a
  // paid pack would start a second payment.
  if (cfg->costType == 1 && State() == 0) PayPetPrettyGift(cfg->costMoney, kPayFailed);
  else PetCtrl::OperPetPrettyGiftReq(cur_type, 1);
}

// ---- kind C ----

BaseCell* PetPrettyGiftKindCPage::GetCell(int k) const {
  // Counts from 1 and answers null outside the cells made, which includes the time after DeleteMe
  // has emptied them.
  return k >= 1 && k <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void PetPrettyGiftKindCPage::InitPage(XuiBaseView* window) {
  DeleteMe();
  view = window;
  if (!view) return;
  cells_ = MakeCells("pg_cell", 4);
  const std::vector<ItemDataWrapper> items = ShowItems(cur_type, 1);
  // Points into items, which therefore has to outlive the ShowItem calls below.
  const ItemDataWrapper* first = items.empty() ? nullptr : &items.front();
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(cur_type, 1);
  // The four cells are the pack's item, its diamonds, the same item again and the preview of the
  // composed result. The first three are in this order because cells 1 and 2 show what is bought,
  // and 3 and 4 show the item beside its result.
  ShowItem(cells_[0].get(), first);
  const ItemDataWrapper diamonds = Diamonds(cfg ? cfg->costDiamond : 0);
  ShowItem(cells_[1].get(), cfg ? &diamonds : nullptr);
  ShowItem(cells_[2].get(), first);
  const std::vector<AwardRecord> compose = PetData::GetPrettyGiftShowCompose(cur_type, 1);
  const ItemDataWrapper preview = compose.empty() ? ItemDataWrapper{} : ItemData::AwardToItem(compose.front());
  ShowItem(cells_[3].get(), compose.empty() ? nullptr : &preview);
  // Widened before subtracting so that the lowest int can't overflow. A repeatBuy of 5 loads
  // picture y_4.
  if (auto* img = Find<engine::ImageView>("img_pg_compose"); img && cfg)
    img->LoadTexture(ResPath::GetFightResPath("y_" + std::to_string(std::int64_t{cfg->repeatBuy} - 1)));
  const int group = cur_type;
  XUI::AddClickEventListener(Find("btn_pg_buy"), [group](engine::Node*) { Purchase(group); });
  XUI::AddClickEventListener(Find("btn_pg_fetch"), [group](engine::Node*) { PetCtrl::OperPetPrettyGiftReq(group, 1); });
  // Holds one subscription at a time, as a second would refresh the page twice for each change.
  if (!gift_data_evt.get())
    gift_data_evt =
        ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_GIFT_DATA_CHANGE, [this](int, int) { Refresh(); }));
  Refresh();
}

void PetPrettyGiftKindCPage::DeleteMe() {
  // Ended before the cells go, since its handler calls Refresh on this page.
  gift_data_evt = ScopedBinding();
  DropCells(cells_);
  view = nullptr;
}

// Sets the buttons before looking at the remaining count, so they're right even when the count
// text or the configuration is missing.
void PetPrettyGiftKindCPage::Refresh() {
  if (!view) return;
  const int s = State();
  Show(Find("btn_pg_buy"), s == 0);
  Show(Find("btn_pg_fetch"), s == 1);
  Show(Find("img_pg_stamp"), s == 2);
  const std::optional<PetGiftPackCfg> cfg = PetData::GetPrettyGiftItemCfg(cur_type, 1);
  auto* remain = Find<engine::Text>("txt_pg_remain");
  if (!remain || !cfg) return;
  const std::int64_t total = cfg->repeatBuy;
  const std::int64_t bought = PetData::Instance ? PetData::Instance->GetPetPrettyGiftBuyNum(cur_type, 1) : 0;
  // Held at 0 when more were bought than the limit. With a limit of 5 and 2 bought the text is
  // "3/5" in green; with 5 or more bought it's "0/5" in red.
  const std::int64_t left = std::max<std::int64_t>(0, total - bought);
  remain->SetString(std::to_string(left) + "/" + std::to_string(total));
  remain->SetTextColor(C3(left <= 0 ? COLOR3B::RED : COLOR3B::GREEN));
}

// ---- skin offers ----

void PetGiftSkinItem::CreateChild() {
  // The parts are created without positions, which depend on the cell's size and are set in
  // OnFlush. The draw order keeps the background at 0, the texts at 2 and the button above them at
  // 3.
  bg_ = engine::ImageView::Create();
  bg_->SetName("skin_bg");
  bg_->SetAnchorPoint({0.5, 0.5});
  AddChild(bg_, 0);
  cost_ = engine::Text::Create("", 22);
  cost_->SetName("skin_cost");
  AddChild(cost_, 2);
  attr_ = engine::RichText::Create();
  attr_->SetName("skin_attr");
  attr_->SetAnchorPoint({0, 1});
  AddChild(attr_, 2);
  duration_ = engine::Text::Create("", 20);
  duration_->SetName("skin_duration");
  AddChild(duration_, 2);
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_105"));
  btn_->SetName("skin_oper");
  btn_->SetContentSize({150, 56});
  btn_->SetAnchorPoint({0.5, 0.5});
  btn_->SetTitleFontSize(22);
  AddChild(btn_, 3);
  // The row is read at the click, so the request names the skin the cell holds then, even if its
  // data was replaced.
  XUI::AddClickEventListener(btn_.get(), [this](engine::Node*) {
    const auto* row = GetDataAs<PetSkinCfg>();
    if (row && PetCtrl::Instance) PetCtrl::Instance->ActivePetSkinReq(row->id);
  });
  // An activation changes only the button, so the event skips the texture and text work of a full
  // flush.
  fashion_evt_ = ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_FASHION_UPDATE, [this] { RefreshButton(); }));
}

void PetGiftSkinItem::OnFlush() {
  const auto* row = GetDataAs<PetSkinCfg>();
  if (!row) return;
  const engine::Size s = GetContentSize();
  bg_->SetPosition(s.width / 2, s.height / 2);
  // Positions scale with the width and hang from the top: a cell of 800 by 500 puts the cost at
  // (600, 450).
  cost_->SetPosition(s.width * 0.75, s.height - 50);
  attr_->SetPosition(s.width * 0.55, s.height - 90);
  duration_->SetPosition(s.width * 0.75, 120);
  btn_->SetPosition(s.width * 0.75, 55);
  bg_->LoadTexture(ResPath::GetBigPainting("pet_skin_bg_" + std::to_string(row->id), true));
  cost_->SetString(std::to_string(row->cost));
  std::string lines;
  // One line per attribute, its type and value joined by a plus sign; a skin without attributes
  // gives an empty text.
  for (const RoleData::AttrStr& a :
       RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(PetData::GetPetSkinAttrsCfg(row->id))))
    lines += a.type_str + "+" + a.value_str + "\n";
  RichTextUtil::ParseRichText(attr_.get(), lines, 28, COLOR3B::GREEN);
  duration_->SetString(FormatText(Language::Text("Pet", "SkinTip"), PetData::GetPetSkinLastDay()));
  RefreshButton();
}

void PetGiftSkinItem::RefreshButton() {
  // The fashion event can arrive before the cell has a row, so the row is tested here as well as
  // in OnFlush.
  const auto* row = GetDataAs<PetSkinCfg>();
  if (!row || !btn_) return;
  // Skin ids count from 1 and the state query from 0, so id 3 asks for 2.
  const bool active = PetData::Instance && PetData::Instance->GetPetSkinActiveState(row->id - 1);
  btn_->SetEnabled(!active);
  btn_->SetBright(!active);
  // Entry 2 is the text for an active skin, entry 1 the one for a skin that can still be
  // activated.
  btn_->SetTitleText(Language::Get("Pet", "RentState", active ? 2 : 1).value_or(""));
}

void PetPrettyGiftPageSeven::InitPage(XuiBaseView* window) {
  DeleteMe();
  view = window;
  if (!view) return;
  // Doubles as the number of the last page, because each page holds one skin.
  skin_cnt = PetData::GetPetSkinCnt();
  const std::vector<PetSkinCfg> rows = PetData::GetPaybackPetSkinCfg();
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_pg_skin_grid_7");
  engine::Node* root = view->GetNode("layout_pg_page_7");
  if (!area || !root) return;
  grid_list = std::make_unique<BaseGrid>();
  BaseGrid::Config cfg;
  // One column and one row make each skin a page of its own, so page n is the nth skin.
  cfg.col = 1;
  cfg.row = 1;
  cfg.w = area->w;
  cfg.h = area->h;
  cfg.itemRender = MakeRenderFactory<PetGiftSkinItem>();
  cfg.direction = BaseGrid::Direction::Horizontal;
  // At least one cell is asked for, even when no skins are configured.
  cfg.cell_count = std::max(skin_cnt, 1);
  grid_list->CreateCells(cfg);
  // A skin takes a whole grid page.
  for (BaseRender* cell : grid_list->GetAllCell()) cell->SetContentSize({area->w, area->h});
  grid_list->SetGridName("pg_skin_grid");
  grid_list->SetSelectEnabled(false);
  grid_list->GetView()->SetPosition(area->x, area->y);
  root->AddChild(grid_list->GetView(), 5);
  // Set before the first page change, so the arrows follow each move the grid reports, whether it
  // came from a button or a swipe.
  grid_list->SetPageChangeCallBack([this](BaseGrid*, int page) { SetArrows(page); });
  grid_list->SetDataList(rows);
  grid_list->ChangeToPage(1);
  // Sets the arrows for the first page directly instead of counting on the call above to report a
  // change.
  SetArrows(1);
  XUI::AddClickEventListener(view->GetNode("btn_pg_skin_left_7"), [this](engine::Node*) { Step(-1); });
  XUI::AddClickEventListener(view->GetNode("btn_pg_skin_right_7"), [this](engine::Node*) { Step(1); });
}

void PetPrettyGiftPageSeven::DeleteMe() {
  // The grid goes first because its page callback captures this and uses view.
  grid_list.reset();
  view = nullptr;
}

void PetPrettyGiftPageSeven::Step(int step) {
  if (!grid_list || skin_cnt < 1) return;
  // The clamp stops movement at both ends: with 3 skins, a step of 1 from page 3 stays on 3, and a
  // step of -1 from page 1 stays on 1.
  grid_list->ChangeToPage(std::clamp(grid_list->GetCurPageIndex() + step, 1, skin_cnt));
}

// Each arrow hides at its own end. With 3 skins page 2 shows both, and with a single skin page 1
// shows neither.
void PetPrettyGiftPageSeven::SetArrows(int page) {
  if (!view) return;
  Show(view->GetNode("btn_pg_skin_left_7"), page != 1);
  Show(view->GetNode("btn_pg_skin_right_7"), page != skin_cnt);
}
