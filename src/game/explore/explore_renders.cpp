/*
 * Draws the cells of the treasure-hunt page: each render builds its child nodes once in
 * CreateChild and fills them from its typed data in OnFlush. Most renders take their nodes from a
 * json layout and test each looked-up node before using it, while the two record lines create
 * their nodes by hand. Figures come from the render's own data, the ExploreData singleton and
 * config rows, and item pictures go through cells made by CellOn. Clicks read the data again and
 * hand over to ExploreCtrl, TipsCtrl or the scene, so no render changes the model itself.
 */
#include "game/explore/explore_renders.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/table.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/bag/smelt/smelt_views.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

using nlohmann::json;

constexpr int kFromNormal = 0;
// The record lists' width on the draw page.
constexpr double kRecordWidth = 252;

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Six is a minimum width, not a cut: 0xff00 becomes "00ff00", while a colour with an alpha byte
// still gives eight digits.
std::string Hex6(std::uint32_t color) { return fmt::format("{:06x}", color); }

// An item cell with the common background centred on a template node.
engine::RefPtr<BaseCell> CellOn(engine::Node* ph, engine::Node* parent, double scale = 1) {
  // Gives null when the template node or the parent is absent, so callers test the cell before
  // filling it.
  if (!ph || !parent) return nullptr;
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetCellBg(ResPath::GetCommon("cell_102"));
  cell->SetScale(scale);
  // The template's position is taken as its lower left corner while the cell is anchored at its
  // middle, hence the half size: a node at (10, 20) sized 80 by 80 puts the cell at (50, 60).
  const engine::Size s = ph->GetContentSize();
  cell->SetAnchorPoint({0.5, 0.5});
  cell->SetPosition(ph->GetPosition().x + s.width / 2, ph->GetPosition().y + s.height / 2);
  parent->AddChild(cell, 3);
  return cell;
}

// Gives 0 for an id that is not positive or while ItemData does not exist.
std::int64_t Held(int item_id) {
  return item_id > 0 && ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
}

// Counts as day 0 while OtherData does not exist, which keeps map rows with an opening day of 1 or
// later closed.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

void CloseExplore() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Explore);
}

void Teleport(int tele_id) {
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
}

std::string CountTip(const json& row) {
  return FormatText(Language::Text("Explore", "ExploreTimeAwardTip"), FieldInt<int>(row, "count").value_or(0));
}

}  // namespace

// Looks at the first entry alone. A value that is not an array, an empty array or a first entry
// that is not an object gives nothing, and the flushes then leave their cell as it was.
std::optional<ItemDataWrapper> ExploreFirstAward(const json& list) {
  if (!list.is_array() || list.empty() || !list[0].is_object()) return std::nullopt;
  return ItemData::AwardToItem(ExploreReadAward(list[0]));
}

// ---- pool prize ----

void OpenShowItemRender::CreateChild() {
  BuildFromLayout();
  num_ = FindNode<engine::Text>("num");
}

void OpenShowItemRender::OnFlush() {
  const auto* slot = GetDataAs<ExplorePrizeSlot>();
  // A slot whose item has no config leaves the row untouched, and the cell is not made until a
  // flush gets past this point.
  if (!slot || !ItemData::Config(slot->item_id)) return;
  if (!cell_) {
    // The prize's cell fills its place in the row.
    engine::Node* ph = FindNode("ph_item");
    // The cell shrinks to the placeholder's width but never grows: half of BaseCell::kSize gives
    // scale 0.5, anything wider gives 1. A missing or zero width also gives 1, since scale 0 would
    // hide the cell.
    const double w = ph ? ph->GetContentSize().width : 0;
    cell_ = CellOn(ph, this, w > 0 ? std::min(1.0, w / BaseCell::kSize) : 1);
    if (cell_) cell_->SetName("open_item_cell");
  }
  if (cell_) {
    // The cell gets a single unit because the pool's numbers stand in the text below it, as
    // remaining/total: 3 left of 10 reads "3/10".
    ItemDataWrapper item;
    item.item_id = slot->item_id;
    item.num = 1;
    item.is_bind = slot->is_bind;
    cell_->SetData(item);
  }
  if (num_) num_->SetString(std::to_string(slot->remain) + "/" + std::to_string(slot->count));
}

// ---- records ----

void MyselfRecordRender::CreateChild() {
  // No layout here, so positions are fixed: 13 is the middle of the 26 high row, and the text
  // starts at 28 to leave room for the flag centred at 12.
  SetContentSize({kRecordWidth, 26});
  text_ = engine::Text::Create();
  text_->SetName("txt_my_record");
  text_->SetFontSize(18);
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(28, 13);
  AddChild(text_, 2);
  XUI::AddClickEventListener(text_.get(), [this](engine::Node*) { OnTextTouched(); });
  flag_ = engine::ImageView::Create(ResPath::GetExplore("special_flag"));
  flag_->SetName("img_flag");
  flag_->SetPosition(12, 13);
  AddChild(flag_, 2);
}

void MyselfRecordRender::OnFlush() {
  const auto* r = GetDataAs<ExploreRecordEntry>();
  ItemConfigPtr cfg = r ? ItemData::Config(r->item_id) : nullptr;
  // Text and flag are emptied rather than left alone, so a row that showed an earlier record does
  // not keep its name or flag.
  if (!cfg) {
    text_->SetString("");
    flag_->SetVisible(false);
    return;
  }
  text_->SetString(FormatText(Language::Text("XunBao", "MyRecord"), cfg->name));
  // Eight digits carry an alpha byte in front.
  const std::string hex = fmt::format("{:x}", cfg->color);
  // The unpadded length picks the parser: 0xff00ff00 prints eight digits and goes to Str2C3bEx,
  // while 0x00ff00 prints "ff00", so it is padded to "00ff00" and goes to Str2C3b. A seven-digit
  // value counts as having alpha and is padded to eight.
  text_->SetTextColor(C(hex.size() > 6 ? Str2C3bEx(fmt::format("{:08x}", cfg->color)) : Str2C3b(Hex6(cfg->color))));
  flag_->SetVisible(r->is_special > 0);
}

// A record holds no count or binding, so the tip is opened for one unbound unit, with the record's
// own fumo_property carried over.
void MyselfRecordRender::OnTextTouched() {
  const auto* r = GetDataAs<ExploreRecordEntry>();
  if (!r || !ItemData::Config(r->item_id) || !TipsCtrl::Instance) return;
  ItemDataWrapper item;
  item.item_id = r->item_id;
  item.num = 1;
  item.is_bind = 0;
  item.fumo_property = r->fumo_property;
  TipsCtrl::Instance->OpenItem(item, kFromNormal);
}

std::string WorldRecordRender::Markup(const std::string& role_name, int item_id, int fumo_property) {
  // The smelting records share the line's format and arguments.
  SmeltRecordEntry entry;
  // The name is handed on as stored. LineText builds the markup, so a change to its format changes
  // these lines too.
  entry.role_name = role_name;
  entry.item_id = item_id;
  entry.fumo_property = fumo_property;
  return SmeltWorldRecordListItem::LineText(entry);
}

void WorldRecordRender::CreateChild() {
  SetContentSize({kRecordWidth, 24});
  text_ = engine::RichText::Create();
  text_->SetName("rich_world_record");
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(4, 12);
  AddChild(text_, 2);
}

void WorldRecordRender::OnFlush() {
  const auto* r = GetDataAs<ExploreRecordEntry>();
  const std::string markup = r ? Markup(r->role_name, r->item_id, r->fumo_property) : std::string();
  RichTextUtil::ParseRichText(text_.get(), markup, 18);
}

// ---- count-reward preview ----

void PreviewAwardItem::CreateChild() {
  BuildFromLayout();
  tip_ = FindNode<engine::Text>("txt_tip");
  stamp_ = FindNode("img_stamp");
  // Hidden from the start because FlushStamp leaves the visibility alone when it has no index or
  // no ExploreData.
  if (stamp_) stamp_->SetVisible(false);
  cell_ = CellOn(FindNode("ph_cell"), this);
}

void PreviewAwardItem::OnFlush() {
  const int* index = GetDataAs<int>();
  // The missing index is caught before the call, because asking without an index returns the whole
  // list instead of one row.
  const auto row = index ? ExploreData::GetExploreTimeAwardCfgByIdx(*index) : std::nullopt;
  if (!row) return;
  if (tip_) tip_->SetString(CountTip(*row));
  if (auto item = row->contains("award") ? ExploreFirstAward((*row)["award"]) : std::nullopt; item && cell_)
    cell_->SetData(*item);
  FlushStamp();
}

// Rewards count as fetched in order, so one index is enough: with 3 fetched last, steps 1 to 3 are
// stamped and step 4 is not. Being separate from OnFlush, it can renew the stamp without redoing
// the text and cell.
void PreviewAwardItem::FlushStamp() {
  const int* index = GetDataAs<int>();
  if (stamp_ && index && ExploreData::Instance)
    stamp_->SetVisible(*index <= ExploreData::Instance->GetGetExploreTimeFetchedIdx());
}

// ---- seven-day step ----

void Explore7DayRender::CreateChild() {
  BuildFromLayout();
  tip_ = FindNode<engine::Text>("txt_tip");
  tip2_ = FindNode<engine::Text>("txt_tip2");
  tip3_ = FindNode("txt_tip3");
  oper_ = FindNode<engine::Button>("btn_oper");
  cell_ = CellOn(FindNode("ph_cell"), this, 0.9);
  if (oper_)
    XUI::AddClickEventListener(oper_, [this](engine::Node*) {
      // The step is read at click time, so the request carries the index of the data now in the
      // row, not the one present when the button was made.
      const auto* step = GetDataAs<Explore7DayStep>();
      if (step && ExploreCtrl::Instance) ExploreCtrl::Instance->FetchExploreSevenDayAward(step->index);
    });
}

void Explore7DayRender::OnFlush() {
  const auto* step = GetDataAs<Explore7DayStep>();
  ExploreData* d = ExploreData::Instance;
  if (!step || !d) return;
  if (auto item = step->row.contains("award") ? ExploreFirstAward(step->row["award"]) : std::nullopt; item && cell_)
    cell_->SetData(*item);
  if (tip_) tip_->SetString(CountTip(step->row));
  // State 0 means the count is not reached, 1 that the reward can be fetched and 2 that it has
  // been; the button, both texts and the mark below all follow from it.
  const int state = d->GetExploreSevenDayAwardState(step->index);
  const std::int64_t need = FieldInt<int>(step->row, "count").value_or(0);
  // Clamped at zero: a step needing 100 shows 30 left after 70 draws and 0 after 120. The 64-bit
  // types keep both arguments of std::max alike.
  const std::int64_t left = std::max<std::int64_t>(0, need - d->GetExploreSevenDayCount());
  const engine::Color3B colour = C(state == 0 ? COLOR3B::RED : COLOR3B::GREEN);
  if (oper_) {
    // In state 0 the button stays visible but greyed and disabled; only state 2 removes it, and
    // txt_tip3 is shown then.
    oper_->SetVisible(state != 2);
    oper_->SetEnabled(state == 1);
    oper_->SetBright(state == 1);
  }
  if (tip2_) {
    tip2_->SetString(state == 0   ? FormatText(Language::Text("Explore", "ExploreErrNum"), left)
                     : state == 1 ? Language::Text("Common", "CanFetch")
                                  : std::string());
    tip2_->SetTextColor(colour);
  }
  if (tip_) tip_->SetTextColor(colour);
  if (tip3_) tip3_->SetVisible(state == 2);
}

// ---- maps ----

bool NormalExploreMapItem::IsOpen(const json& row) {
  // A row without open_day is open from the start. With open_day 3 it is closed on day 2 and open
  // from day 3 on.
  const std::optional<int> day = FieldInt<int>(row, "open_day");
  return !day || *day <= OpenDay();
}

void NormalExploreMapItem::CreateChild() {
  BuildFromLayout();
  enter_ = FindNode<engine::Button>("btn_enter_map_1");
  cond_ = FindNode<engine::RichText>("txt_cond");
  if (enter_) XUI::AddClickEventListener(enter_, [this](engine::Node*) { OnEnterMapClick(); });
}

void NormalExploreMapItem::OnFlush() {
  const auto* row = GetDataAs<json>();
  if (!row) return;
  const int rate = FieldInt<int>(*row, "rate").value_or(0);
  const bool open = IsOpen(*row);
  if (auto* bg = FindNode<engine::ImageView>("img_bg")) {
    // The size is read before the load and put back after it, so the background keeps the layout's
    // size whatever the picture measures.
    const engine::Size box = bg->GetContentSize();
    bg->LoadTexture(ResPath::GetBigPainting("xunbao_" + std::to_string(rate), true));
    bg->SetContentSize(box);
  }
  if (enter_) {
    enter_->LoadTextures(ResPath::GetExplore("bw_" + std::to_string(rate)));
    enter_->SetEnabled(open);
    enter_->SetBright(open);
  }
  std::string cond = row->contains("cond") && (*row)["cond"].is_string() ? (*row)["cond"].get<std::string>() : "";
  // While the map is closed, the day it opens replaces the row's own condition text.
  if (!open) cond = FormatText(Language::Text("MagicCity", "Open_Days"), FieldInt<int>(*row, "open_day").value_or(0));
  // The text is escaped, so markup characters in it show as plain characters.
  if (cond_) RichTextUtil::ParseRichText(cond_, RichTextUtil::Escape(cond), 18);
}

void NormalExploreMapItem::OnEnterMapClick() {
  const auto* row = GetDataAs<json>();
  // Checked again here because the method is public and can be called without going through the
  // disabled button.
  if (!row || !IsOpen(*row)) return;
  const std::optional<int> tele = FieldInt<int>(*row, "teleId");
  // Three ways on: no teleId uses the default teleport, an id that belongs to another view opens
  // that activity's view, and any other id teleports directly. An unanswered IsSwitchToOtherView
  // counts as no.
  if (!tele) Teleport(kDefaultTele);
  else if (ActivityData::IsSwitchToOtherView(*tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(*tele));
  } else {
    Teleport(*tele);
  }
  // Reached on each of the three ways, so the treasure-hunt view closes even when an activity view
  // was asked for.
  CloseExplore();
}

void OpenServerExploreMapItem::CreateChild() {
  BuildFromLayout();
  enter_ = FindNode<engine::Button>("btn_enter_map_1");
  cond_ = FindNode<engine::RichText>("txt_cond");
  if (enter_) XUI::AddClickEventListener(enter_, [this](engine::Node*) { OnEnterMapClick(); });
}

void OpenServerExploreMapItem::OnFlush() {
  const auto* row = GetDataAs<json>();
  if (!row) return;
  // A missing key or a value that is not a string reads as empty, because get<std::string> throws
  // on another json type.
  auto text = [row](const char* key) {
    return row->contains(key) && (*row)[key].is_string() ? (*row)[key].get<std::string>() : std::string();
  };
  if (enter_) enter_->SetTitleText(text("title"));
  // Unlike the normal map entry, this condition is parsed unescaped, so markup in the table takes
  // effect.
  if (cond_) RichTextUtil::ParseRichText(cond_, text("cond"), 18);
}

void OpenServerExploreMapItem::OnEnterMapClick() {
  Teleport(NormalExploreMapItem::kDefaultTele);
  CloseExplore();
}

// ---- recycle row ----

void OpenRecycleItemRender::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::RichText>("name");
  consume_ = FindNode<engine::RichText>("consume");
  btn_ = FindNode<engine::Button>("btn");
  if (btn_) XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnClickBtn(); });
}

void OpenRecycleItemRender::OnFlush() {
  const auto* e = GetDataAs<ExploreExchangeEntry>();
  if (!e) return;
  const auto award = e->data.contains("award") ? ExploreFirstAward(e->data["award"]) : std::nullopt;
  const auto handed = e->data.contains("consume") ? ExploreFirstAward(e->data["consume"]) : std::nullopt;
  ItemConfigPtr award_cfg = award ? ItemData::Config(award->item_id) : nullptr;
  ItemConfigPtr handed_cfg = handed ? ItemData::Config(handed->item_id) : nullptr;
  // Both sides need an item config, as the name and colour come from the item handed in and the
  // consume line from the award. Without either, the row stays as it was.
  if (!award_cfg || !handed_cfg) return;
  if (!cell_) {
    cell_ = CellOn(FindNode("ph_cell"), this);
    if (cell_) cell_->SetData(*handed);
  }
  if (name_)
    RichTextUtil::ParseRichText(name_, FormatText("{color;%s;%s}", Hex6(handed_cfg->color), handed_cfg->name), 18);
  if (consume_)
    RichTextUtil::ParseRichText(
        consume_, FormatText(Language::Text("Explore", "ExchangeConsume2"), award->num, award_cfg->name), 22);
  // Compares the amount asked with the bag: needing 2 and holding 1 disables the button, holding 2
  // enables it. The bag is counted only during a flush, so a change in it shows after the next
  // one.
  if (btn_) btn_->SetEnabled(handed->num <= Held(handed->item_id));
}

void OpenRecycleItemRender::OnClickBtn() {
  const auto* e = GetDataAs<ExploreExchangeEntry>();
  // The group and the row's id together name the exchange, as the id is read from that group's
  // row; a row without an id sends 0.
  if (e && ExploreCtrl::Instance)
    ExploreCtrl::Instance->SendExchangeReq(e->type, FieldInt<int>(e->data, "id").value_or(0));
}

// ---- gift pack ----

void OpenGiftBagItem::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("txt_name");
  consume_ = FindNode<engine::Text>("consume");
  btn_ = FindNode<engine::Button>("btn");
  for (int i = 0; i < 2; ++i) {
    cells_[i] = CellOn(FindNode("ph_gift_cell_" + std::to_string(i + 1)), this);
    if (cells_[i]) cells_[i]->SetName("gift_cell_" + std::to_string(i + 1));
  }
  if (btn_)
    XUI::AddClickEventListener(btn_, [this](engine::Node*) {
      const auto* g = GetDataAs<ExploreGiftRecord>();
      // The pack type is fixed at 1, the one entry in ExploreData::GiftBagTypeE; idx picks the
      // pack within it.
      if (g && ExploreCtrl::Instance) ExploreCtrl::Instance->BuyActSpecialGiftBagReq(1, g->idx);
    });
}

void OpenGiftBagItem::SetGift(const ExploreGiftRecord& gift) {
  // Returning before SetData keeps the previous gift both on screen and as the data the buy button
  // reads.
  if (!gift.cfg.is_object()) return;
  SetData(gift);
}

void OpenGiftBagItem::OnFlush() {
  const auto* g = GetDataAs<ExploreGiftRecord>();
  if (!g || !g->cfg.is_object()) return;
  // Award entries that are not objects are skipped, and the rest are turned into items in one
  // call.
  std::vector<AwardRecord> awards;
  if (g->cfg.contains("award") && g->cfg["award"].is_array())
    for (const json& a : g->cfg["award"])
      if (a.is_object()) awards.push_back(ExploreReadAward(a));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t i = 0; i < 2; ++i) {
    if (!cells_[i]) continue;
    // Only the first two items are shown. With one item the second cell is cleared, so it cannot
    // keep a picture from the previous gift.
    if (i < items.size()) cells_[i]->SetData(items[i]);
    else cells_[i]->ClearData();
  }
  if (name_)
    name_->SetString(g->cfg.contains("name") && g->cfg["name"].is_string() ? g->cfg["name"].get<std::string>() : "");
  // The price is read as 64 bits and shows 0 when the row has none.
  if (consume_) consume_->SetString(std::to_string(FieldInt<std::int64_t>(g->cfg, "needGoldNum").value_or(0)));
}
