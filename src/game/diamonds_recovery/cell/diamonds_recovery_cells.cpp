/*
 * Draws the cells of the recovery window's tabs, its tab buttons and the rows of the suit popup.
 * In each, OnFlush reads the cell's typed row and returns early without one, then fills widgets
 * found by name, skipping those the layout lacks. Remaining counts come with the row on the first
 * tab and from DiamondsRecoveryData through Use on the item, suit and boss cells. Clicks on
 * recycle buttons send requests through RoleCtrl and change nothing in the cell themselves.
 */
#include "game/diamonds_recovery/cell/diamonds_recovery_cells.h"

#include <cstdio>

#include "config/table.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_head_cfg.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/consign/consign_data.h"
#include "game/consign/consign_time.h"
#include "game/diamonds_recovery/diamonds_recovery_event.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

// One unbound unit of the item, as an award record.
AwardRecord OneItem(int item_id) {
  AwardRecord a;
  a.type = 0;
  a.id = item_id;
  a.count = 1;
  a.bind = 0;
  return a;
}

constexpr engine::Color3B kGreen{0x00, 0xff, 0x00};
constexpr engine::Color3B kGrey{0x7a, 0x7a, 0x7a};
constexpr engine::Color3B kRed{0xff, 0x00, 0x00};

// The mask drops anything above 24 bits and the format pads with zeros, so 0xff00ff00 becomes
// 00ff00 and the markup gets six digits in every case.
std::string Hex6(std::uint32_t colour) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", colour & 0xffffffu);
  return hex;
}

// The count is the server's remaining number, green while above 0 and grey otherwise.
void SetCount(engine::Text* t, std::string_view key, int server_num) {
  if (!t) return;
  t->SetString(FormatText(Language::Text("DiamondsRecovery", key), server_num));
  t->SetTextColor(server_num > 0 ? kGreen : kGrey);
}

// Only the first award is shown. An empty list still parses an empty string, which wipes the text
// an earlier row left in the cell.
void ShowAward(engine::Node* node, const std::vector<AwardRecord>& awards) {
  auto* rich = dynamic_cast<engine::RichText*>(node);
  if (!rich) return;
  const std::string text = awards.empty() ? std::string()
                                          : FormatText(Language::Text("DiamondsRecovery", "RecoveryGetText"),
                                                       diamonds_recovery::AwardText(awards.front()));
  RichTextUtil::ParseRichText(rich, text, 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(rich);
}

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

UseTimeInfo Use(int type, int id) {
  return DiamondsRecoveryData::Instance ? DiamondsRecoveryData::Instance->GetServerUseTime(type, id)
                                        : UseTimeInfo{id, 1, 0};
}

}  // namespace

namespace diamonds_recovery {

// Grades a row by whether it can still be used: with both counts above 0 it is 0 when the item is
// in the bag and 1 when it is not. Once either count runs out it is 2, even if the item is held.
int Band(const UseTimeInfo& use, bool in_bag) {
  if (use.serverNum > 0 && use.roleNum > 0) return in_bag ? 0 : 1;
  return 2;
}

std::string BossName(int monster_id, const std::optional<std::string>& scene_name) {
  TablePtr cfg = BossData::GetMosterCfg(monster_id);
  const std::string name =
      cfg && cfg->is_object() ? DelNumByString(FieldText(*cfg, "name").value_or("")) : std::string();
  std::string title;
  // A scene name that is present wins over the tier title, even when it is empty. It is also used
  // when the monster has no config, and then stands alone.
  if (scene_name) {
    title = *scene_name;
  } else if (cfg && cfg->is_object()) {
    title = BossTitle(FieldInt<int>(*cfg, "tier").value_or(0));
  }
  return name + title;
}

std::string BossTitle(int tier) {
  std::optional<std::string> text = BossHeadCfg::GetBossLevelName(tier);
  if (!text) return {};
  constexpr std::string_view kBoss = "BOSS";
  constexpr int kWholeTier = 1102;
  // Cuts a trailing BOSS, so a level name of "XBOSS" gives "[X]", while tier 1102 keeps its name
  // whole. The resize counts bytes, which fits because the suffix is plain ASCII.
  if (tier != kWholeTier && text->ends_with(kBoss)) text->resize(text->size() - kBoss.size());
  return "[" + *text + "]";
}

std::string AwardText(const AwardRecord& award) {
  return std::to_string(award.count.value_or(0)) + RoleData::GetMoneyNameByRewardType(award.type);
}

std::string ColouredItemName(int item_id) {
  const ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return {};
  // The name is escaped because it sits inside markup, where its own special characters would
  // otherwise be parsed. Colour 0x00ff00 gives "{color;00ff00;name}".
  return "{color;" + Hex6(cfg->color) + ";" + RichTextUtil::Escape(cfg->name) + "}";
}

}  // namespace diamonds_recovery

// Puts an item cell over the centre of a placeholder. The cell becomes a child of this cell and
// not of the placeholder, hence the placeholder's own position in the sum: at (10, 20) with size
// 80 by 80 the centre is (50, 60). Without the placeholder cell_ stays null, which the OnFlush
// methods check.
void DiamondsRecoveryCellBase::AddItemCell(std::string_view pane) {
  engine::Node* ph = FindNode(pane);
  if (!ph) return;
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetAnchorPoint({0.5, 0.5});
  const engine::Size s = ph->GetContentSize();
  cell_->SetPosition(ph->GetPosition().x + s.width / 2, ph->GetPosition().y + s.height / 2);
  AddChild(cell_, 3);
}

namespace {
void ShowName(engine::Node* node, int item_id) {
  if (auto* rich = dynamic_cast<engine::RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, diamonds_recovery::ColouredItemName(item_id), 20);
    XUI::RichTextSetCenter(rich);
  }
}
}  // namespace

// ---- tab 1 ----

void DiamondsRecoveryEqCell::CreateChild() {
  // The layout must be built first, since AddItemCell looks its placeholder up by name.
  BuildFromLayout();
  AddItemCell("recoveryCellPane");
}

void DiamondsRecoveryEqCell::OnFlush() {
  const auto* row = GetDataAs<RecoveryEqRow>();
  if (!row) return;
  SetName("dr_eq_" + std::to_string(row->index));
  if (cell_) cell_->SetData(ItemData::AwardToItem(OneItem(row->itemId)));
  ShowName(FindNode("recoveryEqName"), row->itemId);
  ShowAward(FindNode("diamondsNumText"), row->awards);
  SetCount(FindNode<engine::Text>("recoveryNumText"), "RecoveryNumText", row->useData.serverNum);
  // The role's own count decides this mark, while the number above shows the server's count.
  if (engine::Node* got = FindNode("getPic")) got->SetVisible(row->useData.roleNum == 0);
}

// ---- tabs 2 and 3 ----

void DiamondsRecoveryOneCell::CreateChild() {
  BuildFromLayout();
  AddItemCell("oneCellPane");
  XUI::AddClickEventListener(FindNode("oneBtn"), [this](engine::Node*) { OnClickOneBtn(); });
}

// One class serves two tabs: circle_ switches the node name, the count text, the recycle type and
// whether a circle requirement applies.
void DiamondsRecoveryOneCell::OnFlush() {
  const auto* row = GetDataAs<RecoveryItemRow>();
  if (!row || !row->entry) return;
  const RecycleEntry& e = *row->entry;
  SetName((circle_ ? "dr_circle_" : "dr_item_") + std::to_string(GetIndex()));
  if (cell_) cell_->SetData(ItemData::AwardToItem(OneItem(e.item_id)));
  ShowName(FindNode("oneEqName"), e.item_id);
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  // Without circle_ the requirement is always met. With it, a lowest circle of 3 against a role at
  // 2 gives red text and a disabled button; a missing value counts as 0.
  const bool reached = !circle_ || e.lowest_circle.value_or(0) <= circle;
  if (auto* need = FindNode<engine::Text>("oneNeedCircleText")) {
    need->SetVisible(circle_);
    if (circle_) {
      need->SetString(FormatText(Language::Text("DiamondsRecovery", "NeedCircleText"), e.lowest_circle.value_or(0)));
      need->SetTextColor(reached ? kGreen : kRed);
    }
  }
  ShowAward(FindNode("diamondsNumText"), e.addItems);
  const UseTimeInfo use = Use(row->type, e.item_id);
  SetCount(FindNode<engine::Text>("oneNumText"), circle_ ? "RecoveryNumText2" : "RecoveryNumText", use.serverNum);
  // Enabled only when the server has some left, the bag holds the item and the circle is reached.
  XUI::SetButtonEnabled(FindNode("oneBtn"), use.serverNum > 0 && BagCount(e.item_id) > 0 && reached);
  if (engine::Node* got = FindNode("getPic")) got->SetVisible(use.roleNum == 0);
  // Button and mark take turns on the role's count: at 0 the mark shows and the button goes.
  if (engine::Node* btn = FindNode("oneBtn")) btn->SetVisible(use.roleNum != 0);
}

void DiamondsRecoveryOneCell::OnClickOneBtn() {
  // The row is read at the click and not captured in CreateChild, so the request matches what the
  // cell shows now. One unit is sent per click.
  const auto* row = GetDataAs<RecoveryItemRow>();
  if (!row || !row->entry || !RoleCtrl::Instance) return;
  RoleCtrl::Instance->SendRecycleItem(
      circle_ ? DiamondsRecoveryData::kCircleRecycleType : DiamondsRecoveryData::kItemRecycleType, row->entry->item_id,
      1);
}

// ---- tab 4 ----

void DiamondsRecoveryTaoZhuanCell::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("taozhuanBtn"), [this](engine::Node*) {
    const auto* row = GetDataAs<RecoverySuitRow>();
    // A suit may have no recycle entry, and then the click does nothing.
    if (row && row->recycle && RoleCtrl::Instance)
      RoleCtrl::Instance->SendRecycleItem(DiamondsRecoveryData::kSuitRecycleType, row->recycle->item_id, 1);
  });
  XUI::AddClickEventListener(FindNode("showTaozhuangBtn"), [this](engine::Node*) {
    // The cell only announces its index; showing the suit is left to the event's listener.
    if (const auto* row = GetDataAs<RecoverySuitRow>())
      GlobalEventSystem::Fire(DiamondsRecoveryEvent::DiamondsRecoveryTaoZhuanChange, row->index);
  });
}

void DiamondsRecoveryTaoZhuanCell::OnFlush() {
  const auto* row = GetDataAs<RecoverySuitRow>();
  if (!row) return;
  SetName("dr_suit_" + std::to_string(row->index));
  if (auto* t = FindNode<engine::Text>("taozhuangNameText")) t->SetString(row->suits.suitName);
  if (auto* t = FindNode<engine::Text>("taozhuangMoneyText"))
    t->SetString(row->recycle && !row->recycle->addItems.empty()
                     ? diamonds_recovery::AwardText(row->recycle->addItems.front())
                     : std::string());
  // Use counts are keyed by suitId, whereas the recycle request sends the recycle entry's item_id;
  // the two must not be swapped.
  const UseTimeInfo use = Use(DiamondsRecoveryType::Suit, row->suits.suitId);
  SetCount(FindNode<engine::Text>("taozhuanghaveText"), "RecoveryNumText", use.serverNum);
  XUI::SetButtonEnabled(FindNode("taozhuanBtn"),
                        row->open && use.serverNum > 0 && DiamondsRecoveryCtrl::IsSuitInBag(row->suits));
  if (engine::Node* got = FindNode("getPic")) got->SetVisible(use.roleNum == 0);
  if (engine::Node* btn = FindNode("taozhuanBtn")) btn->SetVisible(use.roleNum != 0);
}

// ---- tab 5 ----

void DiamondsRecoveryBossCell::OnFlush() {
  const auto* row = GetDataAs<RecoveryBossRow>();
  if (!row) return;
  SetName("dr_boss_" + std::to_string(row->config.bossId));
  if (auto* t = FindNode<engine::Text>("bossNameText"))
    t->SetString(diamonds_recovery::BossName(row->config.bossId, row->config.sceneName));
  if (auto* t = FindNode<engine::Text>("bossRewardText"))
    t->SetString(row->config.awards.empty() ? std::string() : diamonds_recovery::AwardText(row->config.awards.front()));
  const UseTimeInfo use = Use(DiamondsRecoveryType::FirstKill, row->config.bossId);
  // Either count running out marks the kill as taken, so the number and the mark never show
  // together.
  const bool taken = use.roleNum <= 0 || use.serverNum <= 0;
  auto* num = FindNode<engine::Text>("bossNumText");
  SetCount(num, "RecoveryNumText", use.serverNum);
  if (num) num->SetVisible(!taken);
  if (engine::Node* got = FindNode("getText")) got->SetVisible(taken);
}

// ---- tab 6 ----

void DiamondsRecoveryLogCell::OnFlush() {
  const auto* row = GetDataAs<ConsignRecordInfo>();
  if (!row) return;
  SetName("dr_log_" + std::to_string(GetIndex()));
  ShowName(FindNode("logNameText"), row->itemId);
  if (auto* t = FindNode<engine::Text>("logTimeText")) t->SetString(ConsignLocalTime(row->time, "%Y-%m-%d-%H:%M:%S"));
}

// ---- tab button ----

void DiamondsRecoveryBtnCell::OnFlush() {
  const auto* row = GetDataAs<RecoveryBtnRow>();
  if (!row) return;
  SetName("dr_tab_" + std::to_string(row->index));
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetString(row->name);
  // Only the buttons with index 3 and 4 have a check behind their dot; the others keep it hidden.
  bool dot = false;
  if (row->index == 3) dot = DiamondsRecoveryCtrl::CheckRecycleTips() == 1;
  if (row->index == 4) dot = DiamondsRecoveryCtrl::CheckRecycleTZTips() == 1;
  if (engine::Node* tips = FindNode("tipsPic")) tips->SetVisible(dot);
  // Applies the selection look on each flush too, so a refilled button does not keep the colours
  // of its former state.
  OnSelectChange(IsSelect());
}

void DiamondsRecoveryBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectbg")) bg->SetVisible(selected);
  if (auto* t = FindNode<engine::Text>("eqName"))
    t->SetTextColor(selected ? engine::Color3B{0xff, 0xe3, 0x8c} : engine::Color3B{0x87, 0x7a, 0x69});
}

// ---- suit popup row ----

void DiamondsRecoveryTaoZhuangNameCell::OnFlush() {
  const auto* id = GetDataAs<int>();
  if (!id) return;
  SetName("dr_suit_item_" + std::to_string(GetIndex()));
  const ItemConfigPtr cfg = ItemData::Config(*id);
  if (auto* t = FindNode<engine::Text>("eqName")) {
    t->SetString(cfg ? cfg->name : std::string());
    // Bright when at least one is in the bag, grey when none is, so the missing pieces of the suit
    // stand out.
    t->SetTextColor(BagCount(*id) > 0 ? engine::Color3B{0xff, 0xf6, 0x00} : engine::Color3B{0x67, 0x67, 0x67});
  }
}
