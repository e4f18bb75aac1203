/*
 * Shows one compose recipe with its product, inputs, price, chance and number, and sends the
 * compose request. OnFlush works out from the inputs how many times the recipe can be made; the
 * buttons and the keypad then move nowComposeNum within that limit. A click on the compose button
 * runs CheckEq, which decides whether the request goes out at once, after a warning, or through
 * the picker for worn copies. Every path inside the cell ends in OkCallBack, which sends the
 * current Request with the eqSeries stored by the click.
 */
#include "game/bag/compose/cell/compose_item_cell.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "config/table.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/all_eq_cfg.h"
#include "game/equip/equip_data.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

constexpr double kW = 190;
constexpr double kH = 210;
constexpr double kFont = 16;
// Shown with the id in place of a name when the product has no config, so a gap in the tables is
// visible on screen.
constexpr const char* kNoProduct = "没有这个道具id=";
constexpr const char* kNoInput = "没有道具";

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The config colour as six hex digits (the first six when it carries an alpha byte).
std::string HexOf(std::uint32_t color) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", color);
  return std::string(hex, 6);
}

// have / need, rounded down; a need of 0 or less limits nothing.
std::int64_t Times(std::int64_t have, std::int64_t need) {
  // Having 17 with a need of 5 gives 3, and a negative have counts as 0. The huge value for a need
  // of 0 lets the std::min in OnFlush pick the other input.
  return need > 0 ? std::max<std::int64_t>(0, have) / need : std::numeric_limits<std::int64_t>::max();
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  // An overflowing product becomes the largest value, so CheckEq reads it as more than the bag
  // holds instead of comparing with a wrapped number.
  return __builtin_mul_overflow(a, b, &out) ? std::numeric_limits<std::int64_t>::max() : out;
}

engine::RefPtr<engine::Text> AddText(engine::Node* parent, const char* name, double x, double y, double size = kFont) {
  auto t = engine::Text::Create("", size);
  t->SetName(name);
  t->SetPosition(x, y);
  parent->AddChild(t, 2);
  return t;
}

engine::RefPtr<engine::Button> AddButton(engine::Node* parent, const char* name, const std::string& image,
                                         const char* title, double x, double y, double w, double h) {
  auto b = engine::Button::Create(image);
  b->SetName(name);
  b->SetAnchorPoint({0, 0});
  b->SetScale9Enabled(true);
  b->SetContentSize({w, h});
  b->SetPosition(x, y);
  b->SetTitleText(title);
  b->SetTitleFontSize(18);
  parent->AddChild(b, 2);
  return b;
}

// Text 1 is for a strengthened copy in the bag, 2 for a bag copy with attributes from
// GetAllJiPingAtt, 3 for a worn copy with such attributes and 4 for a strengthened worn copy. A
// missing text reads as empty.
std::string HaveAttText(int n) { return Language::Get("Equipment", "ComposeHaveAtt", n).value_or(""); }

// Decides by the suit family of the item's type; an id without a config does not count.
bool IsFourSymbol(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  return cfg && EquipData::GetSuitFamilyByItemType(cfg->type) == ComposeItemCell::kFourSymbolFamily;
}

}  // namespace

// ---- the request ----

nlohmann::json ComposeRequest::ToPickerRecord(int item_id) const {
  // The keys must match those in FromPickerRecord. "itemId" is the worn input to choose from,
  // while "awardId" is the product.
  return {{"itemId", item_id},        {"compose_type", compose_type}, {"compose_index", compose_index},
          {"item_index", item_index}, {"awardId", award_id},          {"nowComposeNum", num}};
}

std::optional<ComposeRequest> ComposeRequest::FromPickerRecord(const nlohmann::json& record, int* item_id) {
  // For a record that is not an object nothing is read and item_id is left untouched.
  if (!record.is_object()) return std::nullopt;
  ComposeRequest r;
  r.compose_type = LooseInt<int>(record, "compose_type");
  r.compose_index = LooseInt<int>(record, "compose_index");
  r.item_index = LooseInt<int>(record, "item_index");
  r.award_id = LooseInt<int>(record, "awardId");
  // A record without a number means a single compose.
  r.num = LooseInt<int>(record, "nowComposeNum", 1);
  if (item_id) *item_id = LooseInt<int>(record, "itemId");
  return r;
}

// With no worn copy named, the empty serial is sent. The flag before it repeats the current choice
// on using worn equipment, read at the moment of sending.
void SendBagCompose(const ComposeRequest& req, const std::optional<ItemSeries>& worn) {
  if (!RoleCtrl::Instance) return;
  RoleCtrl::Instance->SendComposeEquipGem(req.compose_type, req.compose_index, req.item_index, req.award_id, req.num, 0,
                                          ComposeItemCtrl::UseRoleEq() ? 1 : 0, worn.value_or(ItemSeries::Empty()));
}

void ComposeAlert::ShowLabel(engine::RichText* rich, const std::string& text) {
  RichTextUtil::ParseRichText(rich, text, 22, COLOR3B::WHITE);
}

// ---- the cell ----

ComposeItemCell::ComposeItemCell(engine::Node* keypad_host) : keypad_host_(keypad_host) {}

// The keypad may hang under the host node, which can outlive this cell, and its OK callback holds
// this. It has to leave the host here, or a later OK would call into a destroyed cell.
ComposeItemCell::~ComposeItemCell() {
  if (btn_eff) btn_eff->Stop();
  if (num_keypad) num_keypad->RemoveFromParent();
}

void ComposeItemCell::CreateChild() {
  SetContentSize({kW, kH});
  content_ = engine::Layout::Create();
  content_->SetName("compose_item");
  content_->SetContentSize({kW, kH});
  content_->SetVisible(false);  // until a recipe comes
  AddChild(content_, 1);
  engine::Node* c = content_.get();

  auto bg = engine::ImageView::Create(ResPath::GetCommon("bg_list_item"));
  bg->SetName("img_compose_item_bg");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW - 6, kH - 6});
  bg->SetPosition(3, 3);
  c->AddChild(bg, 0);

  eqCell = engine::MakeRef<BaseCell>();
  eqCell->SetName("compose_product");
  eqCell->SetIsViewEnabled(false);
  eqCell->SetPosition((kW - BaseCell::kSize) / 2, kH - BaseCell::kSize - 10);
  c->AddChild(eqCell, 1);
  name_ = AddText(c, "txt_compose_name", kW / 2, 108, 18);
  name_->SetTextColor(C(COLOR3B::OLIVE));

  input1_ = engine::RichText::Create();
  input1_->SetName("rich_compose_need1");
  input1_->SetPosition(kW / 2, 88);
  c->AddChild(input1_, 2);
  // Tapping an input line opens the tip for that input; OnFlush decides which item each line
  // stands for.
  XUI::AddClickEventListener(input1_.get(), [this](engine::Node*) { OnShowTips1(); });
  input2_ = engine::RichText::Create();
  input2_->SetName("rich_compose_need2");
  input2_->SetPosition(kW / 2, 68);
  c->AddChild(input2_, 2);
  XUI::AddClickEventListener(input2_.get(), [this](engine::Node*) { OnShowTips2(); });

  // One pane serves whichever shown input is money; it lies over the place of the second input
  // line, which is hidden when that input is money.
  money_pane_ = engine::Layout::Create();
  money_pane_->SetName("layout_compose_money");
  money_pane_->SetContentSize({kW, 22});
  money_pane_->SetPosition(0, 57);
  c->AddChild(money_pane_, 2);
  money_icon_ = engine::ImageView::Create();
  money_icon_->SetName("img_compose_money");
  money_icon_->SetScale9Enabled(true);
  money_icon_->SetContentSize({22, 22});
  money_icon_->SetPosition(kW / 2 - 40, 0);
  money_pane_->AddChild(money_icon_, 1);
  money_num_ = AddText(money_pane_.get(), "txt_compose_money", kW / 2 - 14, 11);
  money_num_->SetAnchorPoint({0, 0.5});

  rate_pane_ = engine::Layout::Create();
  rate_pane_->SetName("layout_compose_rate");
  rate_pane_->SetContentSize({56, 24});
  rate_pane_->SetPosition(kW - 62, kH - 32);
  c->AddChild(rate_pane_, 3);
  rate_text_ = AddText(rate_pane_.get(), "txt_compose_rate", 28, 12);
  rate_text_->SetTextColor(C(COLOR3B::YELLOW));

  // Holds minus, number and plus together, so OnFlush can hide all three at once when the inputs
  // fall short.
  stepper_ = engine::Layout::Create();
  stepper_->SetName("layout_compose_num");
  stepper_->SetContentSize({kW, 30});
  stepper_->SetPosition(0, 28);
  c->AddChild(stepper_, 2);
  minus_ = AddButton(stepper_.get(), "btn_compose_reduce", ResPath::GetCommon("btn_down"), "", 30, 0, 30, 30);
  XUI::AddClickEventListener(minus_.get(), [this](engine::Node*) { OnClickReduceBtn(); });
  plus_ = AddButton(stepper_.get(), "btn_compose_add", ResPath::GetCommon("btn_up"), "", kW - 60, 0, 30, 30);
  XUI::AddClickEventListener(plus_.get(), [this](engine::Node*) { OnClickAddBtn(); });
  num_ = AddText(stepper_.get(), "txt_compose_num", kW / 2, 15, 18);
  num_->SetTextAreaSize({60, 26});
  num_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  XUI::AddClickEventListener(num_.get(), [this](engine::Node*) { OnOpenKeypadWin(); });

  compose_btn_ = AddButton(c, "btn_compose", ResPath::GetCommon("btn_105"), "合成", (kW - 110) / 2, 2, 110, 26);
  // Replaces the title given at creation with the one from the language table.
  compose_btn_->SetTitleText(Language::Text("Bag", "ComposeBtnText"));
  XUI::AddClickEventListener(compose_btn_.get(), [this](engine::Node*) { OnClickComposeBtn(); });
}

// Gathers what is needed to draw one input. Only type 0 is an item and gets a config; for money
// cfg stays null, and OpenTip then does nothing.
std::optional<ComposeItemCell::Shown> ComposeItemCell::ShowInput(const ComposeInput& in, bool use_role_eq) const {
  Shown s;
  s.input = in;
  s.have = ComposeItemCtrl::HaveOf(in, use_role_eq);
  s.covered = s.have >= in.count;
  if (in.type == 0) s.cfg = ItemData::Config(in.id);
  return s;
}

// Returns false for money, which tells OnFlush to call ShowMoney instead. For an item it writes a
// line such as "name(3/5)", red here because 3 does not cover 5.
bool ComposeItemCell::ShowItemText(engine::RichText* text, const Shown& s, bool* source) const {
  *source = false;
  if (s.input.type != 0) return false;
  const ComposeRecipePtr* r = GetRecipe();
  const std::string name = s.cfg ? s.cfg->name : kNoInput + std::to_string(s.input.id);
  std::string line = FormatText("%s(%s/%s)", name, std::to_string(s.have), std::to_string(s.input.count));
  // The extra words appear only for a short input, in a recipe that asks for them, of an item with
  // a known source. The same flag later makes a tap open the source window instead of the plain
  // tip.
  if (!s.covered && r && *r && (*r)->needgetway && BagData::GetShortageItemFrom(0, s.input.id)) {
    line += " " + Language::Text("Bag", "ComposeGetWayText");
    *source = true;
  }
  text->ClearElements();
  text->PushBackElement(engine::RichSegment::MakeText(line, C(s.covered ? COLOR3B::GREEN : COLOR3B::RED), kFont));
  text->SetVisible(true);
  return true;
}

// Shows the price alone, without the amount owned; only the colour tells whether the player can
// pay.
void ComposeItemCell::ShowMoney(const Shown& s) {
  money_pane_->SetVisible(true);
  money_icon_->LoadTexture(RoleData::GetMoneyTypeIconByAwarType(s.input.type));
  money_icon_->SetContentSize({22, 22});
  money_num_->SetString(std::to_string(s.input.count));
  money_num_->SetTextColor(C(s.covered ? COLOR3B::GREEN : COLOR3B::RED));
}

// Redraws the whole cell from its recipe, and hides the content when there is none. The limit on
// the number must be known before the keypad and the number text are refreshed, so the inputs come
// first.
void ComposeItemCell::OnFlush() {
  const ComposeRecipePtr* rp = GetRecipe();
  const bool has = rp && *rp;
  content_->SetVisible(has);
  if (!has) return;
  const ComposeRecipe& r = **rp;
  const bool use_role_eq = ComposeItemCtrl::UseRoleEq();

  // Going through an award record gives the product cell the recipe's count and bind state, which
  // the id alone would not.
  AwardRecord award;
  award.type = r.award_type;
  award.id = r.award_id;
  award.count = r.award_count;
  award.bind = r.award_bind;
  const ItemDataWrapper product = ItemData::AwardToItem(award);
  eqCell->SetData(product);
  // The comparison with worn equipment is made only for products that are equipment; the arrow
  // means it returned a result.
  const bool better = ItemData::GetIsEquip(r.award_id) && EquipData::Instance &&
                      EquipData::Instance->GetIsBetterEquip(product).has_value();
  eqCell->SetUpFlagIconVisible(better);
  getStdItem = ItemData::Config(r.award_id);
  name_->SetString(getStdItem ? getStdItem->name : kNoProduct + std::to_string(r.award_id));

  // The two shown inputs: an item before money.
  const std::vector<ComposeInput>& all = r.all_consume;
  std::optional<Shown> first, second;
  if (all.size() >= 2) {
    // A recipe listed as money then item is swapped, so the item takes the first line and the
    // money goes to the pane.
    const bool money_first = all[0].type != 0;
    first = ShowInput(all[money_first ? 1 : 0], use_role_eq);
    second = ShowInput(all[money_first ? 0 : 1], use_role_eq);
  } else if (all.size() == 1) {
    first = ShowInput(all[0], use_role_eq);
  }
  // Both are set at each flush, to null where nothing applies, so a tap cannot open the tip of an
  // earlier recipe's item.
  needStdItem1 = first ? first->cfg : nullptr;
  needStdItem2 = second ? second->cfg : nullptr;
  money_pane_->SetVisible(false);
  input1_->ClearElements();
  input1_->SetVisible(true);
  if (first && !ShowItemText(input1_.get(), *first, &ShowSource1)) ShowMoney(*first);
  if (!first) ShowSource1 = false;
  ShowSource2 = false;
  if (second) {
    if (!ShowItemText(input2_.get(), *second, &ShowSource2)) {
      input2_->SetVisible(false);
      ShowMoney(*second);
    }
  } else {
    input2_->SetVisible(false);
  }

  // The largest number: every shown input covered that many times, at most 30.
  const bool covered = first && first->covered && (!second || second->covered);
  // The scarcest input decides: 17 pieces at 5 each allow 3 and 1000 coins at 400 each allow 2, so
  // the result is 2. A recipe without inputs is not covered and stays at 0.
  std::int64_t most = 0;
  if (covered) {
    most = Times(first->have, first->input.count);
    if (second) most = std::min(most, Times(second->have, second->input.count));
  }
  compose_btn_->SetEnabled(covered);
  compose_btn_->SetBright(covered);
  SetEffect(covered);
  stepper_->SetVisible(covered);
  // The cap is applied before the cast, because Times can return a value far too large for an int.
  canComposeMaxNum = static_cast<int>(std::min<std::int64_t>(most, ComposeItemCtrl::kMaxComposeNum));
  // A number above the new limit goes back to 1, not down to the limit: with 8 chosen and a limit
  // of 5, the cell shows 1. It also stays at 1 when the limit is 0.
  if (nowComposeNum > canComposeMaxNum) nowComposeNum = 1;
  if (num_keypad) {
    num_keypad->SetMaxNum(canComposeMaxNum);
    // The first hint is for a limit set by the fixed cap, the second for one set by the player's
    // materials.
    num_keypad->SetHintText(
        Language::Get("Bag", "MaxComposeAddText", canComposeMaxNum == ComposeItemCtrl::kMaxComposeNum ? 1 : 2)
            .value_or(""));
  }
  ShowNum();

  // The rate counts in ten-thousandths, and showrate, when given, replaces the real rate on
  // screen. 8550 shows as "85%", the rest cut off, while 10000 or more hides the pane.
  const int chance = r.showrate.value_or(r.rate);
  rate_pane_->SetVisible(chance < 10000);
  if (chance < 10000) rate_text_->SetString(std::to_string(std::max(0, chance) / 100) + "%");
}

void ComposeItemCell::ShowNum() {
  if (num_) num_->SetString(std::to_string(nowComposeNum));
}

void ComposeItemCell::SetEffect(bool on) {
  // The sprite is made the first time the button lights up, so cells that cannot compose never
  // create one.
  if (on && !btn_eff && compose_btn_) {
    btn_eff = engine::AnimSprite::Create();
    btn_eff->SetName("compose_btn_effect");
    const engine::Size s = compose_btn_->GetContentSize();
    btn_eff->SetPosition(s.width / 2, s.height / 2);
    compose_btn_->AddChild(btn_eff, 10);
  }
  if (!btn_eff) return;
  btn_eff->SetVisible(on);
  if (!on) {
    btn_eff->Stop();
  } else if (!btn_eff->IsPlaying() && !btn_eff->IsLoading()) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(kEffect);
    btn_eff->SetAnimation(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
  }
}

void ComposeItemCell::OnClickReduceBtn() {
  // The number never drops below 1.
  if (nowComposeNum <= canComposeMaxNum) nowComposeNum = std::max(1, nowComposeNum - 1);
  ShowNum();
}

void ComposeItemCell::OnClickAddBtn() {
  if (nowComposeNum < canComposeMaxNum) ++nowComposeNum;
  ShowNum();
}

// The keypad is made on first use and kept. It goes under the host when that still exists, centred
// and above its content, and otherwise inside the cell.
void ComposeItemCell::OnOpenKeypadWin() {
  if (!num_keypad) {
    num_keypad = NumKeypad::Create();
    num_keypad->SetName("compose_keypad");
    engine::Node* host = keypad_host_.Get();
    if (host) {
      const engine::Size s = host->GetContentSize();
      num_keypad->SetPosition(s.width / 2, s.height / 2);
      host->AddChild(num_keypad, 100);
    } else {
      num_keypad->SetPosition(kW / 2, kH / 2);
      AddChild(num_keypad, 100);
    }
    num_keypad->SetOkCallBack([this](int n) { OnNumCallBack(n); });
    // OnFlush sets the keypad's limit and hint only once num_keypad exists, so a new keypad needs
    // a flush of its own.
    Flush();  // the hint and the largest number
  }
  num_keypad->Open(nowComposeNum);
}

void ComposeItemCell::OnNumCallBack(int value) {
  // The upper bound is kept at 1 or more because std::clamp requires it not to be below the lower
  // one. With a limit of 12, an entry of 50 becomes 12 and 0 becomes 1.
  nowComposeNum = std::clamp(value, 1, std::max(1, canComposeMaxNum));
  ShowNum();
}

// Builds a plain item from the config id for the tip, so the tip describes the kind of item and
// not a copy the player owns.
void ComposeItemCell::OpenTip(const ItemConfigPtr& cfg, bool source) const {
  if (!cfg) return;
  AwardRecord award;
  award.type = 0;
  award.id = cfg->id;
  const ItemDataWrapper item = ItemData::AwardToItem(award);
  if (source) BagItemHandler(EquipTip::HANDLE_GETWAY, item, EquipTip::FROM_NORMAL);
  else BagOpenItemTip(item, EquipTip::FROM_NORMAL);
}

void ComposeItemCell::OnShowTips1() { OpenTip(needStdItem1, ShowSource1); }
void ComposeItemCell::OnShowTips2() { OpenTip(needStdItem2, ShowSource2); }

// Collected afresh at each call, so it carries the number shown at that moment. Without a recipe
// the ids keep their defaults.
ComposeRequest ComposeItemCell::Request() const {
  ComposeRequest req;
  if (const ComposeRecipePtr* r = GetRecipe(); r && *r) {
    req.compose_type = (*r)->compose_type;
    req.compose_index = (*r)->compose_index;
    req.item_index = (*r)->item_index;
    req.award_id = (*r)->award_id;
  }
  req.num = nowComposeNum;
  return req;
}

// Looks through the recipe's item inputs for equipment whose loss the player should confirm. The
// first one that needs a warning or a choice ends the search; an empty result means the request
// can go out directly. It changes nothing in the cell, and the caller stores the series.
ComposeItemCell::EqCheck ComposeItemCell::CheckEq() const {
  EqCheck out;
  const ComposeRecipePtr* rp = GetRecipe();
  if (!rp || !*rp || !ItemData::Instance) return out;
  const bool use_role_eq = ComposeItemCtrl::UseRoleEq();
  for (const ComposeInput& in : (*rp)->all_consume) {
    if (in.type != 0) continue;
    ItemConfigPtr cfg = ItemData::Config(in.id);
    if (!cfg) continue;
    const std::vector<int>* slots = EquipData::GetPosByItemType(cfg->type);
    // Inputs that are not equipment, or whose first slot is not in eqPos, never cause a warning.
    if (!slots || slots->empty() || !AllEqCfg::Get().eqPos.contains(slots->front())) continue;
    const std::int64_t in_bag = ItemData::Instance->GetItemNumInBagById(in.id);
    // The bag is enough when it covers the count times the chosen number, or has to do when worn
    // equipment is not to be used. At 2 each for 3 composes, 6 in the bag stay in this branch,
    // while 5 lead on to the worn copies.
    if (!use_role_eq || Mul(in.count, nowComposeNum) <= in_bag) {
      // From the bag: the first copy that loses something warns.
      for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
        if (!item || item->item_id != in.id) continue;
        // A copy is worth a warning if it has attributes from GetAllJiPingAtt or any strengthen
        // level; the attributes take precedence in choosing the text.
        const bool rare = !EquipData::GetAllJiPingAtt(*item).empty();
        if (!rare && item->strengthen_level <= 0) continue;
        out.warn = true;
        out.text = HaveAttText(rare ? 2 : 1);
        return out;
      }
      continue;
    }
    // A worn copy makes up the count.
    const EquipData* worn_data = EquipData::Instance;
    if (!worn_data) continue;
    // Tries the type's first slot and then its second, as some types can be worn in two places; a
    // worn item counts only if it has the same id.
    ItemPtr worn = worn_data->GetGridData(slots->front());
    if (!worn || worn->item_id != in.id) {
      worn = slots->size() > 1 ? worn_data->GetGridData((*slots)[1]) : nullptr;
      if (worn && worn->item_id != in.id) worn = nullptr;
    }
    if (!worn) continue;
    // Set before the checks below, so the request names the worn copy even when that copy needs no
    // warning.
    out.series = worn->series;
    // With two or more worn copies the player has to choose which one goes, so the picker takes
    // over and no warning is prepared here.
    if (worn_data->GetItemNumInRoleEqById(in.id) >= 2) {
      out.pick = true;
      out.item_id = in.id;
      return out;
    }
    const bool rare = !EquipData::GetAllJiPingAtt(*worn).empty();
    if (!rare && worn->strengthen_level <= 0) continue;
    out.warn = true;
    // The worn texts also take the item's colour and name, in that order.
    out.text = FormatText(HaveAttText(rare ? 3 : 4), HexOf(cfg->color), cfg->name);
    return out;
  }
  return out;
}

void ComposeItemCell::OnClickComposeBtn() {
  const ComposeRecipePtr* rp = GetRecipe();
  if (!rp || !*rp) return;
  const EqCheck check = CheckEq();
  // Stored because the answer to the dialog comes later, when check is gone; a click that finds no
  // worn copy also clears the one from before.
  eqSeries = check.series;
  if (check.pick) {
    // The record is sent only after the picker has opened, and the cell sends no request itself on
    // this path.
    if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::SelectComposeEqView)) return;
    ViewManager::Instance->FlushView(ViewName::SelectComposeEqView, 0, "item", Request().ToPickerRecord(check.item_id));
    return;
  }
  if (!check.warn) {
    OkCallBack();
    return;
  }
  // The stored choice to skip the warning applies only to products of this family; for other
  // products the dialog opens every time.
  const bool four_symbol = IsFourSymbol((*rp)->award_id);
  if (four_symbol && ComposeItemCtrl::Instance && !ComposeItemCtrl::Instance->GetShowComposeAlert()) {
    OkCallBack();
    return;
  }
  // The callbacks are set once, since they read the cell's state when they run. The text and the
  // check box depend on the recipe and are set at each click.
  if (!dialog) {
    dialog = MakeView<ComposeAlert>();
    dialog->SetOkFunc([this] { OkCallBack(); });
    dialog->SetCheckBoxFunc([this](bool ticked) { SetCheckBox(ticked); });
  }
  dialog->SetOkString(Language::Text("Common", "Confirm"));
  dialog->SetCancelString(Language::Text("Common", "Cancel"));
  dialog->SetLableString(check.text);
  dialog->SetShowCheckBox(four_symbol);
  dialog->Open();
}

// The number and ids are read now, while the worn copy is the one found at the click.
void ComposeItemCell::OkCallBack() { SendBagCompose(Request(), eqSeries); }

void ComposeItemCell::SetCheckBox(bool ticked) {
  if (ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->SetShowComposeAlert(ticked);
}
