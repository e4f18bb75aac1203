// The level page's skill icons and tips, and its look panel.
#include <algorithm>
#include <cmath>

#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_data.h"
#include "game/pet/page/pet_god_weapon.h"
#include "game/pet/page/pet_pet_page.h"
#include "game/pet/pet_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

using json = nlohmann::json;

namespace {

// Bits outside 0 to 30 read as clear, so the shift stays defined. attr 65 has bits 0 and 6 set.
bool Bit(int attr, int bit) { return bit >= 0 && bit < 31 && ((attr >> bit) & 1) != 0; }

// The icons and their labels' entry of SkillName.
struct Family {
  int icon;
  const char* label;
  int name_entry;
};
// The icon number, the label's number and the name entry differ: icon 3 writes skill_name_5 from
// entry 4, icon 6 writes skill_name_3 from entry 3. There is no icon 5, so code walks this table
// instead of counting from 1.
constexpr Family kFamilies[] = {{1, "skill_name_1", 1},
                                {2, "skill_name_2", 2},
                                {3, "skill_name_5", 4},
                                {4, "skill_name_4", 5},
                                {6, "skill_name_3", 3}};

// The tips of each icon's family.
std::vector<int> FamilyTips(int icon) {
  switch (icon) {
    case 1:
      return {1, 8};
    case 2:
      return {2, 9};
    case 3:
      return {3};
    case 4:
      return {4, 5};
    case 6:
      return {6, 7};
    default:
      return {};
  }
}

// The buy action of a tip's button; 0 for none.
int TipAction(int tip) {
  // Tip 4 falls to 0, so BuildSkillTips gives it no buy handler.
  switch (tip) {
    case 1:
    case 8:
      return 1;
    case 2:
    case 9:
      return 2;
    case 3:
      return 3;
    case 5:
      return 4;
    case 6:
    case 7:
      return 5;
    default:
      return 0;
  }
}

// The static keeps the table referenced, so the returned row stays valid until the next call
// replaces it. Use the pointer before calling again. A missing table, a missing row and a row that
// is not an object all give null.
const json* SkillRow(int row) {
  static TablePtr keep;
  keep = PetData::GetPetSkillCfg();
  const json* list = keep ? FindMember(*keep, "PetSkillList") : nullptr;
  const json* r = list ? At1(*list, row) : nullptr;
  return r && r->is_object() ? r : nullptr;
}

// Returns a copy, so callers hold nothing of the table; a missing row gives an empty text.
std::string RowText(int row, std::string_view field) {
  const json* r = SkillRow(row);
  return r ? LooseText(*r, field) : std::string();
}

bool Clone() { return PetData::Instance && PetData::Instance->GetPetFenShenSkillState(); }

}  // namespace

// ---- rules -------------------------------------------------------------------------------------

int PetPetPage::IconTip(int icon, int attr, bool clone) {
  // A two-level family has a tip for "first level held, second to come", and the other tip serves
  // both before the first level and after the second. Icon 1 gives 1 for attr 0, 8 for attr 1 and
  // 1 again for attr 65.
  switch (icon) {
    case 1:
      return Bit(attr, 0) && !Bit(attr, 6) ? 8 : 1;
    case 2:
      return Bit(attr, 1) && !Bit(attr, 7) ? 9 : 2;
    case 3:
      return 3;
    case 4:
      return Bit(attr, 3) && !Bit(attr, 4) ? 5 : 4;
    case 6:
      // Tip 7 stays in use until bits 5, 8 and 9 are all set. With the clone active, attr 288
      // (bits 5 and 8) gives 7 and attr 800 (bit 9 added) gives 6.
      return clone && !(Bit(attr, 5) && Bit(attr, 8) && Bit(attr, 9)) ? 7 : 6;
    default:
      return 0;
  }
}

// Higher levels are tested first, and a higher bit counts without the lower one: attr 64 gives 2
// for icon 1.
std::optional<int> PetPetPage::LabelDigit(int icon, int attr, bool clone) {
  switch (icon) {
    case 1:
      return Bit(attr, 6) ? std::optional(2) : Bit(attr, 0) ? std::optional(1) : std::nullopt;
    case 2:
      return Bit(attr, 7) ? std::optional(2) : Bit(attr, 1) ? std::optional(1) : std::nullopt;
    case 3:
      return Bit(attr, 2) ? std::optional(1) : std::nullopt;
    case 4:
      return Bit(attr, 4) ? std::optional(2) : Bit(attr, 3) ? std::optional(1) : std::nullopt;
    case 6:
      if (Bit(attr, 9)) return 4;
      if (Bit(attr, 8)) return 3;
      if (Bit(attr, 5)) return 2;
      if (clone) return 1;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<int> PetPetPage::BuyTab(int action, int attr) {
  switch (action) {
    case 1:
      return TabIndex::pet_pretty_gift_2;
    case 2:
      return TabIndex::pet_pretty_gift_3;
    case 3:
      return TabIndex::pet_pretty_gift_1;
    case 4:
      return TabIndex::pet_pretty_gift_5;
    case 5:
      // Nothing is returned here for a known action, and also for an unknown one; BuyUseSkill
      // sends both to the treasure hunt. For action 5, attr 288 gives nothing while attr 800 gives
      // a gift tab.
      if (Bit(attr, 8) && !Bit(attr, 9)) return std::nullopt;
      return TabIndex::pet_pretty_gift_4;
    default:
      return std::nullopt;
  }
}

int PetPetPage::TauntLevel() {
  const std::optional<ComposeTrackState> state =
      ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(PetGodWeapon::kTrack) : std::nullopt;
  if (!state) return 0;
  return PetGodWeapon::TauntAt(PetGodWeapon::TauntPosition(*state));
}

// ---- tips ---------------------------------------------------------------------------------------

void PetPetPage::ShowTip(int tip, bool on) const { Show("layout_pet_skill" + std::to_string(tip), on); }

bool PetPetPage::IsTipShown(int tip) const {
  engine::Node* n = Find("layout_pet_skill" + std::to_string(tip));
  return n && n->IsVisible();
}

void PetPetPage::HideTips() const {
  for (int k = 1; k <= kTipCount; ++k) ShowTip(k, false);
}

// part: "name", "xuqiu", "explain", "xuqiu2", "explain2".
void PetPetPage::SetTipText(int tip, std::string_view part, const std::string& text, bool green) const {
  // Turns the part into a node name; a part that matches none of the first four is taken as
  // "explain2".
  const std::string k = std::to_string(tip);
  std::string name;
  if (part == "name") name = "skill_tip_name_" + k;
  else if (part == "xuqiu") name = "skill_xuqiu_" + k;
  else if (part == "explain") name = "skill_explain_" + k;
  else if (part == "xuqiu2") name = "skill_xuqiu_" + k + "_1";
  else name = "skill_explain_" + k + "_1";
  engine::Node* n = Find(name);
  if (auto* t = dynamic_cast<engine::Text*>(n)) {
    t->SetString(text);
    // The colour is set on every write, so a later call without green turns a plain text back to
    // the default. A rich text ignores the flag.
    const COLOR3B c = green ? COLOR3B::GREEN : COLOR3B{168, 165, 139};
    t->SetTextColor({c.r, c.g, c.b});
  } else if (auto* r = dynamic_cast<engine::RichText*>(n)) {
    RichTextUtil::ParseRichText(r, text, 18);
  }
}

// A row's field into a tip's part; the explanation of row 4 takes the taunt level.
void PetPetPage::SetTipRow(int tip, std::string_view part, int row, std::optional<int> level) const {
  // Both requirement parts read the same field, as do both explanation parts, so the row passed in
  // decides which level is described.
  std::string_view field = part == "name" ? "name" : (part == "xuqiu" || part == "xuqiu2") ? "need" : "explain";
  std::string text = RowText(row, field);
  // The level is formatted in when one is given; otherwise the row's text is shown as it is.
  if (level) text = FormatText(text, *level);
  SetTipText(tip, part, text);
}

// Writes the starting state that UpdateSkills then overlays. UpdateSkills raises icons and texts
// for held bits and has no branch back, so running this after it would grey the icons and restore
// the basic texts until the next UpdateSkills.
void PetPetPage::BuildSkillTips() {
  const std::string done = Language::Text("Equipment", "Had_JiHuo");
  // For these tips the tip number is also the row number.
  for (int tip : {1, 2, 3, 6}) {
    const int row = tip;
    SetTipRow(tip, "name", row);
    SetTipRow(tip, "xuqiu", row);
    SetTipRow(tip, "explain", row);
  }
  // The two-level tips: the first level held, the second to come.
  const std::pair<int, std::pair<int, int>> two[] = {{8, {1, 9}}, {9, {2, 10}}, {7, {6, 7}}};
  // Each entry is a tip, the row held and the row to come. Tip 8 shows row 1's name and
  // explanation with its requirement marked done, then row 9's requirement and explanation.
  for (const auto& [tip, rows] : two) {
    SetTipRow(tip, "name", rows.first);
    SetTipText(tip, "xuqiu", done, true);
    SetTipRow(tip, "explain", rows.first);
    SetTipRow(tip, "xuqiu2", rows.second);
    SetTipRow(tip, "explain2", rows.second);
  }
  // The explanations of tips 4 and 5 are left to UpdateSkills, because they need the current taunt
  // level.
  SetTipRow(4, "name", 4);
  SetTipRow(4, "xuqiu", 4);
  SetTipRow(5, "name", 4);
  SetTipText(5, "xuqiu", done, true);
  SetTipRow(5, "xuqiu2", 5);
  for (const Family& f : kFamilies)
    if (auto* img = view->GetNode<engine::ImageView>("pet_skill_" + std::to_string(f.icon))) img->SetGrey(true);
  const PetRecord& pet = PetData::Instance ? PetData::Instance->GetPetData() : PetRecord{};
  // Top levels already held are recorded here, so UpdateSkills pops up a tip for one gained later
  // and not for one owned when the page is built.
  old_active1 = Bit(pet.pet_attr, 6);
  old_active2 = Bit(pet.pet_attr, 7);
  old_active5 = Bit(pet.pet_attr, 4);
  old_active6 = Bit(pet.pet_attr, 9);
  for (int k = 1; k <= kTipCount; ++k) {
    const std::string n = std::to_string(k);
    if (engine::Node* tip = Find("layout_pet_skill" + n)) {
      tip->SetLocalZOrder(1000);
      tip->SetVisible(false);
    }
    if (engine::Node* modal = Find("skill" + n + "_modal")) modal->SetScale(1.5);
    XUI::AddClickEventListener(Find("btn_skill" + n + "_close"), [this, k](engine::Node*) { ShowTip(k, false); });
    if (const int action = TipAction(k))
      XUI::AddClickEventListener(Find("btn_skill" + n + "_buy"),
                                 [this, action](engine::Node*) { BuyUseSkill(action); });
  }
  for (const Family& f : kFamilies) {
    const int icon = f.icon;
    XUI::AddClickEventListener(Find("pet_skill_" + std::to_string(icon)),
                               [this, icon](engine::Node*) { OpenTip(icon); });
  }
}

// Needs a view, which it uses unchecked. The steps run from lower to higher levels, and later
// writes replace earlier ones in the same tip, so their order matters.
void PetPetPage::UpdateSkills(const PetRecord& pet) {
  const int a = pet.pet_attr;
  const bool clone = Clone();
  const std::string done = Language::Text("Equipment", "Had_JiHuo");
  // 2. Icons light up and their first tips read activated.
  const std::pair<bool, int> lit[] = {{Bit(a, 0), 1}, {Bit(a, 1), 2}, {Bit(a, 2), 3}, {Bit(a, 3), 4}, {clone, 6}};
  for (const auto& [on, icon] : lit) {
    if (!on) continue;
    if (auto* img = view->GetNode<engine::ImageView>("pet_skill_" + std::to_string(icon))) img->SetGrey(false);
    // An icon's number is also the number of its family's first tip, so one value serves both.
    SetTipText(icon, "xuqiu", done, true);
  }
  if (Bit(a, 2)) Show("btn_skill3_buy", false);
  // 3. The taunt level and the second level's bonus.
  const int t = TauntLevel();
  const std::vector<CfgAttr> second = PetData::GetPetSkillAttrCfg(5);
  // A missing or non-finite bonus counts as 0. Clamping comes before the cast because converting a
  // double outside int's range is undefined; the sum is clamped again to fit an int. Taunt 3 with
  // bonus 2 gives tb 5.
  const double bonus = second.empty() || !std::isfinite(second.front().value) ? 0.0 : second.front().value;
  const int b = static_cast<int>(std::clamp(bonus, -1e9, 1e9));
  const int tb = static_cast<int>(std::clamp<std::int64_t>(SaturatingAdd(t, b), -2000000000, 2000000000));
  SetTipRow(4, "explain", 4, t);
  SetTipRow(5, "explain", 4, t);
  // The second level reuses row 4's sentence with the raised number, not a text of its own.
  SetTipRow(5, "explain2", 4, tb);
  // 4. The families' higher levels.
  if (Bit(a, 4)) {
    // With the second level held, tip 4 takes row 5's name but keeps row 4's sentence with tb.
    // This must follow the plain write above, which would otherwise put the lower number back.
    SetTipRow(4, "name", 5);
    SetTipRow(4, "explain", 4, tb);
  }
  // Tip 7 moves up with the family: bit 5 makes row 7 the held level, and bit 8 makes row 8 the
  // held one with row 11 next. Bit 8 counts here only together with bit 5.
  if (Bit(a, 5)) {
    SetTipRow(7, "name", 7);
    SetTipRow(7, "explain", 7);
    SetTipRow(7, "explain2", 8);
    if (Bit(a, 8)) {
      SetTipRow(7, "name", 8);
      SetTipRow(7, "explain", 8);
      SetTipRow(7, "xuqiu2", 11);
      SetTipRow(7, "explain2", 11);
    }
  }
  // Each entry is a bit, then the tip and row for the top level. Bit 6 puts row 9 into tip 1, the
  // tip IconTip returns to at that level, and hides its buy button as nothing is left to buy.
  const std::pair<int, std::pair<int, int>> tops[] = {{9, {6, 11}}, {6, {1, 9}}, {7, {2, 10}}};
  for (const auto& [bit, tip_row] : tops) {
    if (!Bit(a, bit)) continue;
    SetTipRow(tip_row.first, "name", tip_row.second);
    SetTipRow(tip_row.first, "explain", tip_row.second);
    Show("btn_skill" + std::to_string(tip_row.first) + "_buy", false);
  }
  // 5. A family's top level reached pops its tip up once.
  struct Pop {
    int bit;
    int hidden;
    int shown;
    bool* old;
  };
  const Pop pops[] = {
      {4, 5, 4, &old_active5}, {9, 7, 6, &old_active6}, {6, 8, 1, &old_active1}, {7, 9, 2, &old_active2}};
  for (const Pop& p : pops) {
    if (!Bit(a, p.bit)) continue;
    // The two-level tip is hidden on every refresh while the top level is held, not just when the
    // pop-up is due.
    ShowTip(p.hidden, false);
    // The bit is known to be set here, so this passes only while the flag is still false. Setting
    // the flag keeps later refreshes from reopening a tip the player has closed.
    if (*p.old != Bit(a, p.bit)) {
      *p.old = Bit(a, p.bit);
      ShowTip(p.shown, true);
    }
  }
}

void PetPetPage::WriteSkillLabels(const PetRecord& pet) {
  const bool clone = Clone();
  for (const Family& f : kFamilies) {
    const std::optional<int> digit = LabelDigit(f.icon, pet.pet_attr, clone);
    // A family with no level held keeps whatever its label already says.
    if (!digit) continue;
    // Without a configured name the label shows the bare digit.
    const std::string fmt = Language::Get("Pet", "SkillName", f.name_entry).value_or("%s");
    SetText(f.label, FormatText(fmt, std::to_string(*digit)));
  }
}

// Closes the tips of the other families before opening one. An unknown icon matches no family, so
// it closes them all and opens nothing.
void PetPetPage::OpenTip(int icon) {
  if (!view) return;
  Show("layout_pet_explain", false);
  for (const Family& f : kFamilies)
    if (f.icon != icon)
      for (int tip : FamilyTips(f.icon)) ShowTip(tip, false);
  const PetRecord& pet = PetData::Instance ? PetData::Instance->GetPetData() : PetRecord{};
  const int a = pet.pet_attr;
  // The button is shown first so that the check below can take it back: with the clone active and
  // attr 288, tip 7 opens without it.
  if (icon == 6) Show("btn_skill7_buy", true);
  const int tip = IconTip(icon, a, Clone());
  if (icon == 6 && tip == 7 && Bit(a, 5) && Bit(a, 8)) Show("btn_skill7_buy", false);
  if (tip) ShowTip(tip, true);
}

void PetPetPage::BuyUseSkill(int action) {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  const int attr = PetData::Instance ? PetData::Instance->GetPetData().pet_attr : 0;
  // The tab is worked out before the pet window closes; after that the code uses locals alone, so
  // it does not depend on the page still being set up.
  const std::optional<int> tab = BuyTab(action, attr);
  if (vm->IsOpen(ViewName::Pet)) vm->Close(ViewName::Pet);
  if (!tab) {
    vm->Open(ViewName::Explore, TabIndex::explore_treasure);
    return;
  }
  vm->Open(ViewName::PetPrettyGift, *tab);
  // The flush follows Open, so the gift view is asked to show the tab after it has been opened.
  vm->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy", json{{"page", 1}, {"index", *tab}});
}

// ---- look panel ---------------------------------------------------------------------------------

void PetNameCell::OnFlush() {
  const std::string* name = GetDataAs<std::string>();
  // Data of another type leaves the cell's text as it was.
  if (!name) return;
  if (auto* t = FindNode<engine::Text>("pet_look_name")) t->SetString(*name);
}

void PetNameCell::CreateSelectEffect() {
  auto mark = engine::ImageView::Create(ResPath::GetCommon("check_box"));
  if (!mark) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  mark->SetName("pet_look_mark");
  // Placed 46 left of the centre: in a cell of 145 by 45 that is (26.5, 22.5).
  mark->SetPosition(GetContentSize().width / 2 - 46, GetContentSize().height / 2);
  AddChild(mark, 999);
  select_effect = mark;
}

// Ten entries in two columns make five pairs. Tier 3 fills two of them, counting the half-filled
// one, and leaves three empty.
int PetPetPage::LookEmptyPairs(int tier) {
  if (tier <= 2) return 4;
  if (tier <= 4) return 3;
  if (tier <= 6) return 2;
  if (tier <= 8) return 1;
  return 0;
}

namespace {

constexpr double kLookWidth = 290;
// Heights for the full list of ten. FillLook takes 44 off for each empty pair: at tier 1 that is
// 176, leaving a list of 45 and a background of 160, or 90 when eight_day is set.
constexpr double kLookListHeight = 221;
constexpr double kLookBgHeight = 336;
constexpr double kLookRow = 44;
constexpr double kEightDayCut = 70;
constexpr const char* kLookOption[] = {"pet_img_check1", "pet_img_setting_hook1", "use_skin_text", "teshu_text",
                                       "teshu_bg"};

std::vector<std::string> TierNames(int tier) {
  std::vector<std::string> names;
  for (int t = 1; t <= std::min(tier, 10); ++t) {
    std::string name;
    if (const std::optional<PetTierCfg> row = PetData::GetPetCfg(t))
      if (TablePtr monster = BossData::GetMosterCfg(row->heroId)) name = LooseText(*monster, "name");
    // A tier without configuration still adds an empty name, so that each later name keeps its
    // place and list indexes go on matching tiers.
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

void PetPetPage::BuildLook(const PetRecord& pet) {
  engine::Node* panel = Find("layout_pet_look");
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_look_list");
  const std::optional<XuiPlaceholder> cell = view->GetPlaceholder("name_cell");
  sign2 = true;
  // Lets one selection through SelectItemListCallback without treating the look already worn as a
  // tap to take it off.
  first = true;
  has_select = {};
  if (panel && area && cell) {
    look_list_ = std::make_unique<GridScroll>();
    look_list_->Create(panel, area->x, area->y, area->w, area->h, 2, area->w / 2, 45,
                       LayoutRowFactory<PetNameCell>(cell->template_node), 200);
    look_list_->GetView()->SetName("pet_look_list");
    look_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectItemListCallback(index); });
  }
  // The list needs its entries before one can be selected, so this comes before SelectIndex. A
  // shown level of 0 means no separate look is chosen, and nothing is selected here.
  FillLook(pet.pet_level_id);
  if (pet.pet_show_level_id != 0 && look_list_) look_list_->SelectIndex(pet.pet_show_level_id);
  ClosePetLook();
  // FillLook has already cut the background by the height of these hidden option lines.
  if (eight_day)
    for (const char* n : kLookOption) Show(n, false);
}

void PetPetPage::FillLook(int tier) {
  if (!view) return;
  const int k = LookEmptyPairs(tier);
  const double shrink = kLookRow * k;
  if (look_list_) {
    if (const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_look_list")) {
      // The list is placed by its bottom edge, so its top is worked out first and y is derived
      // from the new height. Otherwise a shorter list would drop away from the panel's top.
      const double top = area->y + area->h;
      const double h = kLookListHeight - shrink;
      look_list_->GetView()->SetContentSize({kLookWidth, h});
      look_list_->GetView()->SetPosition(area->x, top - h);
    }
    look_list_->SetDataList(TierNames(tier));
  }
  if (auto* bg = view->GetNode<engine::ImageView>("img_pet_look_bg"))
    bg->SetContentSize({kLookWidth, kLookBgHeight - shrink - (eight_day ? kEightDayCut : 0)});
  // The option lines follow the list's bottom edge up.
  const XuiNodeList& nodes = view->GetNodeList();
  for (const char* n : kLookOption) {
    auto it = nodes.find(n);
    engine::Node* node = Find(n);
    if (it == nodes.end() || !node) continue;
    // The layout's own height is stored on the first pass and each shift starts from it. Adding to
    // the current position would move the lines up again on every refresh, by 132 each time at
    // tier 3.
    if (!look_option_y_.count(n)) look_option_y_[n] = node->GetPosition().y;
    node->SetPositionY(look_option_y_[n] + shrink);
  }
}

void PetPetPage::UpdateLook(const PetRecord& pet) {
  FillLook(pet.pet_level_id);
  // The selection follows the tier on the first refresh and when the tier changes, so other
  // refreshes leave the player's highlight alone.
  if (!old_tier || *old_tier != pet.pet_level_id) {
    old_tier = pet.pet_level_id;
    if (pet.pet_show_level_id == 0 && look_list_) look_list_->SelectIndex(pet.pet_level_id);
  }
  // The hook is inverted: it shows while bit 0 of pet_set is clear.
  Show("pet_img_setting_hook1", !eight_day && (pet.pet_set & 1) == 0);
}

void PetPetPage::ShowPetLook() {
  // sign2 is true while the panel is closed, so the same button opens and closes it.
  if (sign2) {
    Show("layout_pet_look", true);
    sign2 = false;
  } else {
    ClosePetLook();
  }
}

void PetPetPage::ClosePetLook() {
  Show("layout_pet_look", false);
  sign2 = true;
}

// Turns a tap into a look request, where 0 stands for the current tier's own look. At tier 5 with
// look 3 worn, tapping 3 or 5 sends 0 and tapping 2 sends 2. The answer is not awaited here.
void PetPetPage::SelectItemListCallback(int index) {
  if (!look_list_) return;
  const int tier = now_pet_tier;
  const int shown = PetData::Instance ? PetData::Instance->GetPetData().pet_show_level_id : 0;
  auto selected = [this]() -> BaseRender* { return look_list_->GetItemAt(look_list_->GetCurSelectIndex()); };
  if (shown == 0 && index == tier) {
    // A: the current tier's look is already worn; taps switch the highlight.
    if (!has_select.Get() || !old_selec || *old_selec != index) old_selec = index;
    else look_list_->CancelSelect();
    // Read after any cancel, so it reflects the selection as it now stands. The weak reference
    // does not keep a cell alive.
    has_select = engine::WeakRef<BaseRender>(selected());
    return;
  }
  bool skip_b = false;
  if (first) {
    first = false;
    skip_b = true;
  }
  // Tapping the worn look takes it off. The first call skips this branch, so it falls through and
  // sends the look again, or 0 if it is the tier's own.
  if (!skip_b && index == shown) {
    look_list_->CancelSelect();
    PetCtrl::SetPetLevelIdShowReq(0);
  } else if (index == tier) {
    old_selec = index;
    PetCtrl::SetPetLevelIdShowReq(0);
  } else {
    PetCtrl::SetPetLevelIdShowReq(index);
  }
  has_select = engine::WeakRef<BaseRender>(selected());
}

void PetPetPage::OpenSkin() {
  engine::Node* hook = Find("pet_img_setting_hook1");
  const bool shown = hook && hook->IsVisible();
  // Sends 1 while the hook is visible and 0 otherwise; a missing hook counts as hidden. The hook
  // is then flipped at once, and the next UpdateLook sets it again from the pet record.
  PetCtrl::ChangePetAttackState(1, shown ? 1 : 0);
  if (hook) hook->SetVisible(!shown);
  sign = false;
}
