/*
 * Runs the three welfare pages: group buy, privileges and shop. Each page follows one cycle:
 * InitPage stores the view, builds lists and cells and binds a data event; that event redraws the
 * page from GuildWelfareData joined with the config tables; clicks only send requests, and the
 * screen changes when new data arrives. DeleteMe unbinds and clears the view pointer, and it has
 * to run before the view goes away because the callbacks capture the page. List positions, tabs
 * and config rows count from 1, and award states share one scale: 0 not reached, 1 claimable, 2
 * claimed.
 */
#include "game/guild_welfare/guild_welfare_pages.h"

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/clock.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/events/guild_event_type.h"
#include "game/guild_welfare/guild_welfare_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;
// Distance between the centres of neighbouring award cells.
constexpr double kCellStep = 90;

// Reads as 0 while there is no role data, so prices then show as not affordable.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
engine::Color3B ToColor(const COLOR3B& c) { return {c.r, c.g, c.b}; }

using node_util::Show;

using node_util::SetText;

// A row of a list part of a named table (list position from 1).
const json* TableRow(std::string_view table, std::string_view part, std::int64_t pos, TablePtr& keep) {
  // The returned row points into the table held by keep, so the caller must let keep live as long
  // as it uses the row.
  keep = NamedTables::Get(table);
  if (!keep || !keep->is_object() || !keep->contains(part)) return nullptr;
  const json* row = At1((*keep)[std::string(part)], pos);
  return row && row->is_object() ? row : nullptr;
}

// Accepts a price written either as one object or as a list, of which the first entry counts:
// {"count": 30} and [{"count": 30}] both give 30. Other shapes give 0.
std::int64_t Count(const json& row, std::string_view field) {
  auto it = row.find(field);
  if (it == row.end()) return 0;
  if (it->is_object()) return FieldInt<std::int64_t>(*it, "count").value_or(0);
  if (it->is_array() && !it->empty() && (*it)[0].is_object())
    return FieldInt<std::int64_t>((*it)[0], "count").value_or(0);
  return 0;
}

// Creates n hidden cells named prefix1, prefix2 and so on; ShowAwardCells later decides which
// become visible. A missing pane still yields n cells, just without a parent.
std::vector<engine::RefPtr<BaseCell>> MakeCells(engine::Node* pane, int n, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> out;
  for (int i = 1; i <= n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i));
    // Placed by their centres: a row of cells is centred in its pane.
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetVisible(false);
    if (pane) pane->AddChild(cell, 5);
    out.push_back(std::move(cell));
  }
  return out;
}

// Green for a reached target, red for one not reached, as hex for the rich text markup.
std::string ColourWord(bool reached) { return reached ? "00ff00" : "ff0000"; }
}  // namespace

// Fills the cells from the left and centres the used ones in their pane. With a pane 400 wide and
// three awards, start is 200 - 2 * 90 / 2 = 110, which puts the centres at 110, 200 and 290.
// Awards beyond the number of cells are not shown, and spare cells are hidden.
void ShowAwardCells(const std::vector<engine::RefPtr<BaseCell>>& cells, const json& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(ReadAwardRecords(awards, "guild welfare awards"));
  const std::size_t shown = std::min(items.size(), cells.size());
  // The pane is taken from the first cell, so all the cells passed in must share one parent.
  engine::Node* pane = cells.empty() || !cells[0] ? nullptr : cells[0]->GetParent();
  const double width = pane ? pane->GetContentSize().width : 0;
  const double start = width / 2 - (static_cast<double>(shown) - 1) * kCellStep / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].get();
    if (!cell) continue;
    cell->SetVisible(i < shown);
    if (i >= shown) continue;
    const ItemDataWrapper& item = items[i];
    cell->SetData(item);
    cell->SetPosition(start + static_cast<double>(i) * kCellStep, pane ? pane->GetContentSize().height / 2 : 0);
    const bool better = EquipData::BeatsWornPiece(item);
    cell->SetUpFlagIconVisible(better);
  }
}

// ---- group buy ----

GuildGroupBuyGiftBagCell::~GuildGroupBuyGiftBagCell() { GlobalEventSystem::UnBind(std::exchange(event_, 0)); }

void GuildGroupBuyGiftBagCell::CreateChild() {
  BuildFromLayout();
  // The callback captures this cell, so the id is kept for the destructor to unbind.
  event_ = GlobalEventSystem::Bind(GuildEventType::Guild_GROUP_BUY_DATA_CHANGE, [this] { UpdateGiftTypeRemind(); });
}

// Prices come from the config row matching the bag's giftbag_idx, while the background picture
// goes by the cell's place in the list. If the row is missing, the old price texts stay.
void GuildGroupBuyGiftBagCell::OnFlush() {
  SetName("gift_cell_" + std::to_string(GetIndex()));
  if (auto* bg = FindNode<engine::ImageView>("gift_img_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("guild_group_buy_bg_" + std::to_string(GetIndex()), true));
  const GuildGroupBuyData* e = GetDataAs<GuildGroupBuyData>();
  TablePtr keep;
  const json* row = e ? TableRow("GuildGroupBuyConfig", "giftCfg", e->giftbag_idx, keep) : nullptr;
  if (row) {
    SetText(FindNode("gift_old_price"), std::to_string(Count(*row, "OriginalPrice")));
    SetText(FindNode("gift_new_price"), std::to_string(Count(*row, "consume")));
  }
  Show(FindNode("gift_img_select"), IsSelect());
  UpdateGiftTypeRemind();
}

void GuildGroupBuyGiftBagCell::OnSelectChange(bool selected) { Show(FindNode("gift_img_select"), selected); }

// Looks the bag up in GuildWelfareData by list position instead of using the cell's own data, so
// the dot is right even when the event reaches the cell before the list has been refilled. This
// relies on the cells standing in the same order as the stored list.
void GuildGroupBuyGiftBagCell::UpdateGiftTypeRemind() {
  engine::Node* dot = FindNode("gift_remind");
  // Hide first, so that a bag that is gone or has nothing left to claim loses its dot.
  Show(dot, false);
  const GuildGroupBuyData* e =
      GuildWelfareData::Instance ? GuildWelfareData::Instance->GetGuildGroupBuyDataByIndex(GetIndex()) : nullptr;
  if (e && std::find(e->awardStateList.begin(), e->awardStateList.end(), 1) != e->awardStateList.end()) Show(dot, true);
}

void GuildGroupBuyAwardRender::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(FindNode("tier_item_pane"), GuildGroupBuyPage::kContentCells, "tier_cell_");
  // The tier is read at the moment of the click, so a render that has been given new data claims
  // the tier it now shows. GetIndex() is the tier's position from 1, which keeps it apart from the
  // 0 sent for a purchase.
  XUI::AddClickEventListener(FindNode("tier_btn_get"), [this](engine::Node*) {
    if (const GuildGroupBuyTier* t = GetDataAs<GuildGroupBuyTier>())
      GuildWelfareCtrl::SendGuildGroupBuyGiftOpReq(t->giftbag_idx, GetIndex());
  });
}

// State 0 shows a disabled button, state 1 an enabled button with a red dot, and state 2 replaces
// the button with the claimed picture.
void GuildGroupBuyAwardRender::OnFlush() {
  SetName("tier_" + std::to_string(GetIndex()));
  const GuildGroupBuyTier* t = GetDataAs<GuildGroupBuyTier>();
  if (!t) return;
  if (auto* rich = FindNode<engine::RichText>("tier_text_1")) {
    // The bought count is coloured by comparing it with the target: 80 of 100 is red, 100 of 100
    // green. The button below goes by the server's state instead.
    RichTextUtil::ParseRichText(
        rich,
        FormatText(Language::Text("GuildWelfare", "GroupBuyText1"), t->need_buy_num,
                   ColourWord(t->already_buy_num >= t->need_buy_num), t->already_buy_num, t->need_buy_num),
        22, Str2C3b("eeb036"));
    XUI::RichTextSetCenter(rich);
  }
  SetText(FindNode("tier_text_2"), FormatText(Language::Text("GuildWelfare", "GroupBuyText2"), t->need_buy_num));
  if (auto* btn = FindNode<engine::Button>("tier_btn_get")) {
    XUI::SetButtonEnabled(btn, t->state != 0);
    btn->SetVisible(t->state != 2);
    btn->SetTitleText(Language::Get("GuildWelfare", "GroupBuyBtnText", t->state > 0 ? 1 : 2).value_or(""));
  }
  Show(FindNode("tier_img_state"), t->state == 2);
  Show(FindNode("tier_remind"), t->state == 1);
  ShowAwardCells(cells_, t->awards);
}

// Positions run from 1; anything outside the row of cells gives null.
BaseCell* GuildGroupBuyPage::GetItemCell(int n) const {
  return n >= 1 && n <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Builds the page inside the view's group buy layout. No data is drawn here; UpdateData does that
// and starts the chain from selection to panel.
void GuildGroupBuyPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  engine::Node* parent = view->GetNode("layout_group_buy");
  gift_list_ = MakeLayoutList<GuildGroupBuyGiftBagCell>(
      *view, parent, "ph_gift_type_list", "ph_gift_type_item",
      {.name = "group_buy_gift_list", .interval = -15, .direction = ListView::Direction::Horizontal, .z = 5});
  // Set before any data arrives, because UpdateData selects a bag and the panel is filled from
  // this callback.
  if (gift_list_)
    gift_list_->SetSelectCallBack([this](BaseRender* cell, int pos) { SelecItemListCallback(cell, pos); });
  tier_list_ = MakeLayoutList<GuildGroupBuyAwardRender>(*view, parent, "ph_award_list", "ph_award_item",
                                                        {.name = "group_buy_tier_list", .z = 5});
  cells_ = MakeCells(view->GetNode("itemPane"), kContentCells, "group_buy_cell_");
  XUI::AddClickEventListener(view->GetNode("btn_buy"), [this](engine::Node*) { OnClickBuy(); });
  XUI::AddClickEventListener(view->GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("GuildWelfare", "GroupBuyHelpContent"),
                                    Language::Text("GuildWelfare", "GroupBuyHelpTitle"));
  });
  // A data change is handled like a page flush; the empty object is enough because UpdateData
  // ignores its parameter.
  event_ = GlobalEventSystem::Bind(GuildEventType::Guild_GROUP_BUY_DATA_CHANGE, [this] { UpdateData(json::object()); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD) CheckDiamond();
    });
}

void GuildGroupBuyPage::UpdateData(const json& /*param_t*/) {
  // Either may be absent: the list when its placeholders were not found, the data when no
  // controller has created it.
  if (!gift_list_ || !GuildWelfareData::Instance) return;
  gift_list_->SetDataList(GuildWelfareData::Instance->GetGuildGroupBuyData());
  // Selects the player's bag again after the list is refilled; position 0 means none has been
  // chosen yet, so the first bag is taken.
  gift_list_->SelectIndex(select_pos_ > 0 ? select_pos_ : 1);
}

// Copies the selected entry, so the buy button and the gold watcher can work later without holding
// a pointer to a cell's data.
void GuildGroupBuyPage::SelecItemListCallback(BaseRender* cell, int pos) {
  const GuildGroupBuyData* e = cell ? cell->GetDataAs<GuildGroupBuyData>() : nullptr;
  if (!e || !view_) return;
  select_pos_ = pos;
  select_data_ = *e;
  if (auto* img = view_->GetNode<engine::ImageView>("img_giftbag"))
    img->LoadTexture(ResPath::GetGuildWelfarePath("img_gift_" + std::to_string(pos)));
  if (auto* img = view_->GetNode<engine::ImageView>("gift_name"))
    img->LoadTexture(ResPath::GetGuildWelfarePath("gift_name_" + std::to_string(pos)));
  UpdatePanel();
}

// Redraws everything that depends on the selected bag: bought count, buy state, price, tiers and
// contents. Without a config row it stops after the first two.
void GuildGroupBuyPage::UpdatePanel() {
  if (!select_data_ || !view_) return;
  const GuildGroupBuyData& e = *select_data_;
  SetText(view_->GetNode("already_buy_num"), std::to_string(e.already_buy_num) + "人");
  // State 1 shows the bought mark and 0 the buy button; any other value shows neither.
  Show(view_->GetNode("img_buy_state"), e.buy_state == 1);
  Show(view_->GetNode("btn_buy"), e.buy_state == 0);
  TablePtr keep;
  const json* row = TableRow("GuildGroupBuyConfig", "giftCfg", e.giftbag_idx, keep);
  if (!row) return;
  CheckDiamond();
  std::vector<GuildGroupBuyTier> tiers;
  const json* gold = row->contains("goldAward") ? &(*row)["goldAward"] : nullptr;
  // Makes one tier for each state the server sent and joins it with the goldAward row at the same
  // place: the state at index 0 belongs to row 1. A tier without a config row is still listed.
  for (std::size_t t = 0; t < e.awardStateList.size(); ++t) {
    GuildGroupBuyTier tier;
    tier.state = e.awardStateList[t];
    tier.giftbag_idx = e.giftbag_idx;
    tier.already_buy_num = e.already_buy_num;
    const json* g = gold ? At1(*gold, static_cast<std::int64_t>(t) + 1) : nullptr;
    if (g && g->is_object()) {
      tier.need_buy_num = FieldInt<int>(*g, "num").value_or(0);
      if (g->contains("awards")) tier.awards = (*g)["awards"];
    }
    tiers.push_back(std::move(tier));
  }
  if (tier_list_) {
    tier_list_->SetDataList(tiers);
    // Scrolls to the first tier not yet claimed. States 2, 2, 1, 0 give 3; when all of them are
    // claimed the list starts at tier 1.
    top_tier_ = 1;
    for (std::size_t t = 0; t < tiers.size(); ++t)
      if (tiers[t].state == 0 || tiers[t].state == 1) {
        top_tier_ = static_cast<int>(t) + 1;
        break;
      }
    tier_list_->SetSelectItemToTop(top_tier_);
  }
  ShowAwardCells(cells_, row->contains("awards") ? (*row)["awards"] : json::array());
}

// Shows the price in green when the role's gold covers it and in red otherwise. It looks the price
// up itself, because it also runs alone whenever the gold changes.
void GuildGroupBuyPage::CheckDiamond() {
  if (!select_data_ || !view_) return;
  TablePtr keep;
  const json* row = TableRow("GuildGroupBuyConfig", "giftCfg", select_data_->giftbag_idx, keep);
  auto* t = view_->GetNode<engine::Text>("need_gold");
  if (!row || !t) return;
  const std::int64_t price = Count(*row, "consume");
  t->SetString(std::to_string(price) + "钻");
  t->SetTextColor(ToColor(RoleAttr(OBJ_ATTR::ACTOR_GOLD) >= price ? COLOR3B::GREEN : COLOR3B::RED));
}

void GuildGroupBuyPage::OnClickBuy() {
  // Tier 0 asks to buy the bag; the tier buttons send 1 and up to claim.
  if (select_data_) GuildWelfareCtrl::SendGuildGroupBuyGiftOpReq(select_data_->giftbag_idx, 0);
}

// Callbacks are released before the lists and cells they touch. The selection is reset too, so a
// page initialised again starts at the first bag.
void GuildGroupBuyPage::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(event_, 0));
  attr_token_.Reset();
  gift_list_.reset();
  tier_list_.reset();
  cells_.clear();
  select_pos_ = 0;
  select_data_.reset();
  top_tier_ = 0;
  view_ = nullptr;
}

// ---- privilege ----

void GuildPrivilegePage::InitPage(XuiBaseView* view) {
  view_ = view;
  shown_type_ = 1;
  if (!view) return;
  // The bar is built once and kept until DeleteMe, so running InitPage again doesn't add a second
  // one.
  if (!tabbar_) {
    if (engine::Node* parent = view->GetNode("pri_scroll_bar")) {
      tabbar_ = std::make_unique<Tabbar>();
      TabbarStyle style;
      style.normal = ResPath::GetCommon("toggle_2");
      style.selected = ResPath::GetCommon("toggle_2");
      // One tab for each taskCfg row, so a tab's index, the task type and the row position are the
      // same number.
      const int types = std::max(GuildWelfareData::PrivilegeTaskTypeCount(), 0);
      tabbar_->CreateWithNameList(
          parent, 0, parent->GetContentSize().height / 2, [this](int t) { SelectTabCallback(t); },
          ViewTabbar::Titles("GuildWelfare", "PrivilegeTabGroup", static_cast<std::size_t>(types)), false, style);
      tabbar_->SetSpaceInterval(5);
      tabbar_->ChangeToIndex(1);
    }
  }
  XUI::RichTextSetCenter(view->GetNode("text_cond"));
  if (engine::Node* own = view->GetNode("text_cond_2")) own->SetAnchorPoint({own->GetAnchorPoint().x, 0.5});
  bar_ = view->GetNode<engine::LoadingBar>("exp_bar");
  // A half-full bar stands in until UpdataPaneData has progress to show.
  if (bar_) bar_->SetPercent(50);
  guild_cells_ = MakeCells(view->GetNode("pri_item_pane"), kAwardCells, "pri_guild_cell_");
  person_cells_ = MakeCells(view->GetNode("pri_item_pane2"), kAwardCells, "pri_person_cell_");
  XUI::AddClickEventListener(view->GetNode("btn_1"), [this](engine::Node*) { OnClickGuildAward(); });
  XUI::AddClickEventListener(view->GetNode("btn_2"), [this](engine::Node*) { OnClickPersonAward(); });
  event_ = GlobalEventSystem::Bind(GuildEventType::Guild_PRIVILEGE_DATA_CHANGE, [this] { UpdataPaneData(); });
}

void GuildPrivilegePage::UpdateData(const json& /*param_t*/) { UpdataPaneData(); }

// Remembers the type first, since the redraw and both claim buttons read shown_type_.
void GuildPrivilegePage::SelectTabCallback(int task_type) {
  shown_type_ = task_type;
  UpdataPaneData();
}

// Redraws the pane for the shown task type. The steps are the tab dots, then the checks that stop
// when server data or the config row is missing, then progress, buttons, marks, condition texts
// and awards.
void GuildPrivilegePage::UpdataPaneData() {
  if (!view_ || !GuildWelfareData::Instance) return;
  const GuildWelfareData& d = *GuildWelfareData::Instance;
  // Dots are set for all the types with data, not just the shown one, and before the early
  // returns, so they stay current even if the shown type has no entry.
  if (tabbar_)
    for (const auto& [type, e] : d.GetGuildPrivilegeData())
      tabbar_->SetRemindByIndex(type, e.single_award_state == 1 || e.guild_award_state == 1);
  const int t = shown_type_;
  const GuildPrivilegeData* e = d.GetGuildPrivilegeDataByType(t);
  if (!e) return;
  TablePtr keep;
  const json* row = TableRow("GuildPrivilegeConfig", "taskCfg", t, keep);
  if (!row) return;
  const int num = FieldInt<int>(*row, "num").value_or(0);
  const int rmb = FieldInt<int>(*row, "rmb").value_or(0);
  // G is the guild award's state and P the personal one; the two are claimed separately.
  const int G = e->guild_award_state;
  const int P = e->single_award_state;
  // A target of 0 or less counts as reached.
  const double percent =
      e->now_prog >= num ? 100.0 : std::clamp(static_cast<double>(e->now_prog) / num * 100.0, 0.0, 100.0);
  if (bar_) bar_->SetPercent(percent);
  // The text keeps the raw numbers while the bar is limited to 100: progress 50 of 200 fills 25
  // percent, and 250 of 200 gives a full bar beside "250/200".
  SetText(view_->GetNode("txt_prog"), std::to_string(e->now_prog) + "/" + std::to_string(num));
  // The personal condition is written in red until it is met, and stays green after the claim.
  const std::string colour = P == 0 ? "ff0000" : "00ff00";
  if (auto* img = view_->GetNode<engine::ImageView>("img_privilege_type"))
    img->LoadTexture(ResPath::GetGuildWelfarePath("img_privilege_" + std::to_string(t)));
  if (auto* img = view_->GetNode<engine::ImageView>("pri_text_1"))
    img->LoadTexture(ResPath::GetGuildWelfarePath(t < 3 ? "privilege_text_1" : "privilege_text_3"));
  // A row may lack either award. Without a guild award its pane is hidden and an explanation text
  // takes the place.
  const bool has_guild = row->contains("guildAward");
  const bool has_person = row->contains("personAward");
  engine::Node* explain = view_->GetNode("explain_text");
  Show(explain, !has_guild);
  if (auto* rich = dynamic_cast<engine::RichText*>(explain); rich && !has_guild)
    RichTextUtil::ParseRichText(rich, Language::Get("GuildWelfare", "PrivilegeExplain", t).value_or(""), 20,
                                Str2C3b("ffffd8"));
  Show(view_->GetNode("pri_item_pane"), has_guild);
  Show(view_->GetNode("pri_item_pane2"), has_person);
  const std::string unreached = Language::Get("GuildWelfare", "BtnText", 1).value_or("");
  const std::string claim = Language::Get("GuildWelfare", "BtnText", 2).value_or("");
  auto* btn1 = view_->GetNode<engine::Button>("btn_1");
  auto* btn2 = view_->GetNode<engine::Button>("btn_2");
  if (btn1) {
    btn1->SetTitleText(G == 0 ? unreached : claim);
    // The guild button exists only for types 1 and 2, and goes away once the award is claimed.
    btn1->SetVisible(G != 2 && t < 3);
    XUI::SetLayoutImgsGrey(btn1, G == 0, true);
  }
  // While the personal award is not reached, a row with a teleId turns the second button into a
  // shortcut to the activity. It then isn't greyed, and gets its own title in place of the one set
  // first. OnClickPersonAward tests the same state, so change both together.
  const bool follow = row->contains("teleId") && P == 0;
  if (btn2) {
    btn2->SetTitleText(P == 0 ? unreached : claim);
    btn2->SetVisible(P != 2);
    XUI::SetLayoutImgsGrey(btn2, P == 0 && !follow, true);
    if (follow) btn2->SetTitleText(Language::Get("GuildWelfare", "BtnText", 3).value_or(""));
  }
  Show(view_->GetNode("remind_1"), G == 1);
  Show(view_->GetNode("remind_2"), P == 1);
  Show(view_->GetNode("state_1"), G == 2);
  Show(view_->GetNode("state_2"), P == 2);
  // Types from 3 up use a different stamp picture on the guild side.
  if (auto* stamp = view_->GetNode<engine::ImageView>("state_1"))
    stamp->LoadTexture(ResPath::GetCommon(t >= 3 ? "stamp_67" : "stamp_36"));
  std::string cond, cond2;
  // Type 1 has amounts in its texts, the other types only a colour. With rmb 30, the personal line
  // receives 0 and 30 in state 0, and 30 and 30 once reached.
  if (t == 1) {
    cond = FormatText(Language::Get("GuildWelfare", "PrivilegeCond", 1).value_or(""), rmb, num);
    cond2 =
        FormatText(Language::Get("GuildWelfare", "PrivilegeSingleCond", 1).value_or(""), colour, P == 0 ? 0 : rmb, rmb);
  } else {
    cond = Language::Get("GuildWelfare", "PrivilegeCond", t).value_or("");
    cond2 = FormatText(Language::Get("GuildWelfare", "PrivilegeSingleCond", t).value_or(""), colour);
  }
  if (auto* rich = view_->GetNode<engine::RichText>("text_cond")) {
    RichTextUtil::ParseRichText(rich, cond, 22, Str2C3b("ffba39"));
    XUI::RichTextSetCenter(rich);
  }
  if (auto* rich = view_->GetNode<engine::RichText>("text_cond_2")) {
    RichTextUtil::ParseRichText(rich, cond2, 20, Str2C3b("ffba39"));
    // Sets the vertical anchor to the middle again after each new text, keeping the horizontal
    // one.
    rich->SetAnchorPoint({rich->GetAnchorPoint().x, 0.5});
  }
  // The has_ checks are needed here: reading a missing key from a const json with [] is undefined.
  if (has_guild) ShowAwardCells(guild_cells_, (*row)["guildAward"]);
  if (has_person) ShowAwardCells(person_cells_, (*row)["personAward"]);
}

// Award type 2 is the guild award and 1 the personal one, matching
// GuildWelfareData::UpdateGuildPrivilegeData.
void GuildPrivilegePage::OnClickGuildAward() { GuildWelfareCtrl::SendGuildPrivilegeGetAwardReq(shown_type_, 2); }

// Goes to the activity when the award is not reached and the row has a usable teleId. In all other
// cases, including when there is no data yet, it sends the claim request.
void GuildPrivilegePage::OnClickPersonAward() {
  const GuildPrivilegeData* e =
      GuildWelfareData::Instance ? GuildWelfareData::Instance->GetGuildPrivilegeDataByType(shown_type_) : nullptr;
  TablePtr keep;
  const json* row = TableRow("GuildPrivilegeConfig", "taskCfg", shown_type_, keep);
  const std::optional<int> tele = row ? FieldInt<int>(*row, "teleId") : std::nullopt;
  if (e && e->single_award_state == 0 && tele) {
    ActivityCtrl::DoTelActionByTelId(*tele);
    return;
  }
  GuildWelfareCtrl::SendGuildPrivilegeGetAwardReq(shown_type_, 1);
}

// The tab bar gets its own DeleteMe before it is freed, as its callback points at this page. The
// shown type goes back to 1, the tab InitPage selects.
void GuildPrivilegePage::DeleteMe() {
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  guild_cells_.clear();
  person_cells_.clear();
  GlobalEventSystem::UnBind(std::exchange(event_, 0));
  shown_type_ = 1;
  bar_ = nullptr;
  view_ = nullptr;
}

// ---- shop ----

void GuildShopRender::CreateChild() {
  BuildFromLayout();
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("shop_item_cell");
  if (engine::Node* ph = FindNode("show_item")) {
    // The item cell takes the placeholder's position and is added to the same parent, so both use
    // the same coordinates.
    cell_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    if (engine::Node* p = ph->GetParent()) p->AddChild(cell_, 5);
  }
  // Reads the row at the click, so a render reused for another item buys the one on display.
  XUI::AddClickEventListener(FindNode("shop_btn_buy"), [this](engine::Node*) {
    if (const GuildShopRow* r = GetDataAs<GuildShopRow>()) GuildWelfareCtrl::SendGuildShopBuyReq(r->item_list_idx);
  });
}

void GuildShopRender::OnFlush() {
  SetName("shop_cell_" + std::to_string(GetIndex()));
  const GuildShopRow* r = GetDataAs<GuildShopRow>();
  // With no award object, or an item id without config, the render stops here and nothing but its
  // name changes.
  if (!r || !r->award.is_object()) return;
  const int id = FieldInt<int>(r->award, "id").value_or(0);
  ItemConfigPtr cfg = ItemData::Config(id);
  if (!cfg) return;
  if (auto* name = FindNode<engine::Text>("item_name")) {
    name->SetString(cfg->name);
    // The low 24 bits hold red, green and blue: 0xff8000 becomes 255, 128, 0. The mask drops
    // anything above them.
    const std::uint32_t c = static_cast<std::uint32_t>(cfg->color) & 0xffffffu;
    name->SetTextColor(
        {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
  }
  const int type = r->consume.is_object() ? FieldInt<int>(r->consume, "type").value_or(0) : 0;
  const std::int64_t price = r->consume.is_object() ? FieldInt<std::int64_t>(r->consume, "count").value_or(0) : 0;
  // A discount above 0 switches on the second price, its icon and the badge, and strikes out the
  // old price.
  const bool off = r->discount > 0;
  engine::Node* cost = FindNode("item_cost");
  if (off) {
    XUI::SetStrikethrough(cost, std::to_string(price), {255, 0, 0});
    struck_ = true;
  } else if (struck_) {
    // An empty string removes the line. struck_ records that one was drawn, so a render moving
    // from a discounted to a full-price item is cleaned up once.
    XUI::SetStrikethrough(cost, "", {255, 0, 0});
    struck_ = false;
  }
  SetText(cost, std::to_string(price));
  Show(FindNode("img_cost_2"), off);
  Show(FindNode("item_cost_2"), off);
  Show(FindNode("img_discount"), off);
  // The badge picture is named after the discount, so it is loaded only when there is one.
  if (auto* badge = FindNode<engine::ImageView>("img_discount"); badge && off)
    badge->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(r->discount)));
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(type);
  // Both prices use the same currency icon; an unknown type gives no path and keeps the current
  // picture.
  for (const char* n : {"img_cost", "img_cost_2"})
    if (auto* img = FindNode<engine::ImageView>(n); img && !icon.empty()) img->LoadTexture(icon);
  // Discounts are in tenths; the product stays far inside 64 bits for any table price.
  const std::int64_t cut =
      std::clamp<std::int64_t>(price, -1'000'000'000'000, 1'000'000'000'000) * std::clamp(r->discount, 0, 100) / 10;
  // The discount is the number of tenths still to pay, and the division drops the fraction: price
  // 99 with discount 7 gives 693 / 10 = 69.
  SetText(FindNode("item_cost_2"), std::to_string(cut));
  // ReadAwardRecords takes a list, so the single award is wrapped in one.
  const std::vector<AwardRecord> award = ReadAwardRecords(json::array({r->award}), "guild shop");
  if (cell_ && !award.empty()) cell_->SetData(ItemData::AwardToItem(award[0]));
  // Each item can be bought once: state 0 leaves one purchase, and state 1 covers the item with
  // the sold-out layer.
  SetText(FindNode("rest_buy"), FormatText(Language::Text("Common", "RestCount"), r->buy_state == 0 ? 1 : 0));
  Show(FindNode("layout_sell_out"), r->buy_state == 1);
}

void GuildShopPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  engine::Node* parent = view->GetNode("layout_shop");
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_items_list");
  const std::optional<XuiPlaceholder> cell = view->GetPlaceholder("ph_item_panel");
  if (parent && area) {
    // Copied by value, because the render factory below outlives this function's placeholder.
    const json tpl = cell.value_or(XuiPlaceholder{}).template_node;
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::Config c;
    c.col = 3;
    c.w = area->w;
    const double cell_h = cell ? cell->h + 1 : 200;
    // Only whole rows fit: an area 500 high with cells of 149 gives a step of 150, so 3 rows and a
    // grid height of 450. There is at least one row even in a very low area.
    c.row = std::max(1, static_cast<int>(area->h / cell_h));
    c.h = c.row * cell_h;
    c.itemRender = [tpl] { return engine::RefPtr<BaseRender>(engine::MakeRef<GuildShopRender>(tpl)); };
    c.direction = BaseGrid::Direction::Vertical;
    grid_->CreateCells(c);
    grid_->SetGridName("guild_shop_grid");
    if (grid_->GetView()) {
      grid_->GetView()->SetPosition(area->x, area->y);
      parent->AddChild(engine::RefPtr<engine::Node>(grid_->GetView()), 5);
    }
  }
  XUI::RichTextSetCenter(view->GetNode("task_text"));
  XUI::AddClickEventListener(view->GetNode("btn_flush"), [this](engine::Node*) { OnClickBtnFlush(); });
  event_ = GlobalEventSystem::Bind(GuildEventType::Guild_SHOP_DATA_CHANGE, [this] { UpdateData(json::object()); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t value, std::int64_t) {
      // The callback writes the new amount straight into the text, so a purchase updates it
      // without waiting for shop data.
      if (key == OBJ_ATTR::ACTOR_GUILD_CON && view_)
        SetText(view_->GetNode("text_my_charge_num"), std::to_string(value));
    });
}

// Rebuilds the whole shop page from the stored data: items, discount, own amount and the current
// task. It then restarts the countdown.
void GuildShopPage::UpdateData(const json& /*param_t*/) {
  if (!view_ || !GuildWelfareData::Instance) return;
  const GuildWelfareData& d = *GuildWelfareData::Instance;
  const int discount = d.GetGuildShopDiscount();
  std::vector<GuildShopRow> rows;
  TablePtr cfg = NamedTables::Get("GuildShopConfig");
  const json* lists = cfg && cfg->is_object() && cfg->contains("itemList") ? &(*cfg)["itemList"] : nullptr;
  // Each server entry names its config row by two positions, the list and then the item inside it.
  // If either is out of range the award stays null, and GuildShopRender::OnFlush skips such a row.
  for (const GuildShopItemData& e : d.GetGuildShopItemData()) {
    GuildShopRow r{e.item_list_idx, e.item_idx, json(), json(), e.buy_state, discount};
    const json* list = lists ? At1(*lists, e.item_list_idx) : nullptr;
    const json* row = list ? At1(*list, e.item_idx) : nullptr;
    if (row && row->is_object()) {
      if (row->contains("award")) r.award = (*row)["award"];
      if (row->contains("consume")) r.consume = (*row)["consume"];
    }
    rows.push_back(std::move(r));
  }
  if (grid_) grid_->SetDataList(rows);
  SetText(view_->GetNode("text_discount"), discount > 0 ? std::to_string(discount) + "折" : "无");
  SetText(view_->GetNode("text_my_charge_num"), std::to_string(RoleAttr(OBJ_ATTR::ACTOR_GUILD_CON)));
  // The same index picks the config row and the server's progress value, so the two lists must be
  // in the same order.
  const int k = d.GetGuildShopNowTaskIdx();
  TablePtr keep;
  const json* task = TableRow("GuildShopConfig", "taskCfg", k, keep);
  if (auto* rich = view_->GetNode<engine::RichText>("task_text"); rich && task) {
    const int num = FieldInt<int>(*task, "num").value_or(0);
    const int prog = d.GetGuildShopTaskDataByIdx(k);
    RichTextUtil::ParseRichText(
        rich,
        FormatText(Language::Text("GuildWelfare", "ShopTaskText"), FieldInt<int>(*task, "rmb").value_or(0), num,
                   FieldInt<int>(*task, "discount").value_or(0), ColourWord(prog >= num), prog, num),
        20, Str2C3b("f1b034"));
    XUI::RichTextSetCenter(rich);
  }
  // A delay of 0 leaves the first countdown step to the timer instead of running it inside this
  // update.
  cd_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 0);
}

// One countdown step: show the time left, then either run again in a second or, at zero, ask the
// server for new goods. It cancels the pending run first, so a single countdown is active.
void GuildShopPage::FlushCd() {
  cd_.Cancel();
  if (!view_ || !GuildWelfareData::Instance) return;
  const std::int64_t rest = GuildWelfareData::Instance->GetGuildShopRestFlushTime();
  const std::int64_t now = engine::Clock::Current()->UnixSeconds();
  // Both are epoch seconds; a hostile refresh time stays a finite count of seconds.
  const std::int64_t left = CountDiff(rest, now);
  SetText(view_->GetNode("time_text"), FormatText(Language::Text("GuildWelfare", "FlushTimeText"),
                                                  TimeUtil::FormatSecond(static_cast<double>(left))));
  if (left <= 0) {
    // One request per refresh time: an answer with the same time asks nothing more.
    if (asked_for_ != rest) {
      // Remember the time before sending, so an update carrying the same time finds it already
      // asked for.
      asked_for_ = rest;
      GuildWelfareCtrl::SendGuildShopOpReq(0);
    }
    // The timer isn't started again here; the next UpdateData does that, when the server answers.
    return;
  }
  cd_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

// The dialog is created at the first click and then reused, so its text, with the price from row 1
// of refreshConsume, is set only then.
void GuildShopPage::OnClickBtnFlush() {
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    TablePtr keep;
    const json* cost = TableRow("GuildShopConfig", "refreshConsume", 1, keep);
    alert_->SetLableString(FormatText(Language::Text("GuildWelfare", "FlushTips"),
                                      cost ? FieldInt<std::int64_t>(*cost, "count").value_or(0) : 0));
  }
  // The request goes out only after the player confirms. The function captures nothing, so it
  // doesn't depend on this page.
  alert_->SetOkFunc([] { GuildWelfareCtrl::SendGuildShopOpReq(1); });
  alert_->Open();
}

// Stops all that could call back into the page: grid, dialog, timer, event and attribute watcher.
// Clearing asked_for_ lets a page opened later ask again, even for the same refresh time.
void GuildShopPage::RemoveEvent() {
  grid_.reset();
  alert_.reset();
  cd_.Cancel();
  GlobalEventSystem::UnBind(std::exchange(event_, 0));
  attr_token_.Reset();
  asked_for_.reset();
  view_ = nullptr;
}

void GuildShopPage::DeleteMe() { RemoveEvent(); }
