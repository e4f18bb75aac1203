/*
 * Draws the day, task, reward, purchase and showcase cells of the season pass. CreateChild builds
 * a cell's nodes and wires its buttons, and OnFlush rewrites them from the entry the cell holds.
 * Tap handlers read that entry at the moment of the tap, so a reused cell acts on its current
 * data. Claims and purchases go to the controllers as requests.
 */
#include "game/vorlanzhanlin/cell/vorlan_zhan_ling_cells.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"
#include "runtime/format_text.h"

namespace {

// Takes 0xRRGGBB; each cast keeps the low eight bits, so 0xffe38c gives 255, 227, 140.
engine::Color3B Hex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// Label uses text 1 for a single day, 2 for a week and 3 for all done. A missing text becomes an
// empty string.
std::string BtnState(int n) { return Language::Get("VorlanZhanLing", "BtnState", n).value_or(""); }

}  // namespace

// ---- day button ----

std::string VorlanZhanLingTiaoZhanDayCell::Label(const vorlan_zhan_ling::DayEntry& e) {
  if (!e.config) return {};
  const WarOrderTaskEntry& c = *e.config;
  if (e.isOpen) {
    const int shown = VorlanZhanLingData::CanShowAchieveNum(c.firstDay, c.achieveList);
    // Only the tasks currently shown are tested. Starting from shown > 0 keeps a day with no shown
    // task from counting as done.
    bool all = shown > 0;
    for (int i = 0; i < shown && all; ++i)
      all = VorlanZhanLingData::IsTaskComplete(c.achieveList[static_cast<std::size_t>(i)]);
    if (all) return BtnState(3);
  }
  if (c.firstDay == c.lastDay) return FormatText(BtnState(1), c.firstDay);
  // The week follows from the first day by integer division: day 1 gives week 1, day 8 gives 8 / 7
  // + 1 = 2.
  return FormatText(BtnState(2), c.firstDay / 7 + 1);
}

void VorlanZhanLingTiaoZhanDayCell::CreateChild() { BuildFromLayout(); }

void VorlanZhanLingTiaoZhanDayCell::OnFlush() {
  const auto* e = GetDataAs<vorlan_zhan_ling::DayEntry>();
  if (!e || !e->config) return;
  if (auto* t = FindNode<engine::Text>("dayText")) t->SetString(Label(*e));
  if (auto* lock = FindNode("lockPic")) lock->SetVisible(!e->isOpen);
  // A closed day shows no red dot, even if one of its tasks could be claimed.
  if (auto* red = FindNode("redPic")) red->SetVisible(e->isOpen && vorlan_zhan_ling::HasClaimable(*e->config));
  if (auto* bg = FindNode<engine::ImageView>("dayBg")) bg->SetGrey(!e->isOpen);
  // Applied again here so that the highlight and text colour match the selection after a data
  // change too.
  OnSelectChange(IsSelect());
}

void VorlanZhanLingTiaoZhanDayCell::OnSelectChange(bool selected) {
  if (auto* bg = FindNode("selectBg")) bg->SetVisible(selected);
  if (auto* t = FindNode<engine::Text>("dayText")) t->SetTextColor(Hex(selected ? 0xffe38c : 0x877a69));
}

// ---- task ----

void VorlanZhanLingTiaoZhanCell::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) {
    const auto* t = GetDataAs<vorlan_zhan_ling::TaskEntry>();
    if (t && AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(t->achieveId);
  });
  XUI::AddClickEventListener(FindNode("gotoBtn"), [this](engine::Node*) {
    const auto* t = GetDataAs<vorlan_zhan_ling::TaskEntry>();
    // A task without a jump target does nothing, and the callback is not run either.
    if (!t || !t->teleId) return;
    ActivityCtrl::DoTelActionByTelId(*t->teleId);
    // Run last because the callback closes the window this cell belongs to.
    if (on_goto_) on_goto_();
  });
}

void VorlanZhanLingTiaoZhanCell::OnFlush() {
  const auto* t = GetDataAs<vorlan_zhan_ling::TaskEntry>();
  if (!t) return;
  const std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(t->achieveId);
  const AchieveAwardState s =
      AchieveData::Instance ? AchieveData::Instance->GetAwardState(t->achieveId) : AchieveAwardState{};
  // Progress follows the first condition alone; without a config or a condition both target and
  // count are 0.
  const int target = cfg && !cfg->conds.empty() ? cfg->conds.front().count : 0;
  const int count = cfg && !cfg->conds.empty() && AchieveData::Instance
                        ? AchieveData::Instance->GetAchieveFinishCount(cfg->conds.front().eventId)
                        : 0;
  const bool complete = VorlanZhanLingData::IsTaskComplete(t->achieveId);
  // A claimed task greys as a whole: its images, bar and title.
  const bool done = complete && s.reward != 0;
  XUI::SetLayoutImgsGrey(this, done);
  if (auto* title = FindNode<engine::RichText>("titleText"))
    RichTextUtil::ParseRichText(title, cfg ? cfg->name : "", 20, done ? COLOR3B::GRAY : COLOR3B::WHITE);
  // A complete task shows its target in place of the live count: with a target of 10 and a count
  // of 13 it reads 10/10.
  if (auto* n = FindNode<engine::Text>("nowNumText"))
    n->SetString(std::to_string(complete ? target : count) + "/" + std::to_string(target));
  if (auto* bar = FindNode<engine::LoadingBar>("prog")) {
    // The test for target <= 0 also guards the division. A count of 3 towards 8 gives 37.5, and
    // the clamp holds a count above the target at 100.
    bar->SetPercent(complete || target <= 0 ? 100.0 : std::clamp(100.0 * count / target, 0.0, 100.0));
    // The bar has no grey drawing of its own: a grey tint stands for it.
    bar->SetColor(done ? engine::Color3B{COLOR3B::GRAY.r, COLOR3B::GRAY.g, COLOR3B::GRAY.b}
                       : engine::Color3B{255, 255, 255});
  }
  auto* get = FindNode<engine::Button>("getBtn");
  auto* go = FindNode("gotoBtn");
  auto* red = FindNode("redPic");
  // The claim button has three looks: hidden while the task is incomplete, bright and enabled when
  // the reward can be taken, dimmed and disabled once it is claimed. The go-to button shows only
  // in the first case, and only with a jump target.
  if (get) {
    get->SetVisible(complete);
    get->SetEnabled(complete && !done);
    get->SetBright(!done);
  }
  if (go) go->SetVisible(!complete && t->teleId.has_value());
  if (red) red->SetVisible(complete && !done);
  if (auto* exp = FindNode<engine::Text>("expText")) {
    // Only the first award's count is shown, labelled as experience whatever the award's type.
    const int n = cfg && !cfg->awards.empty() ? cfg->awards.front().count : 0;
    exp->SetString(std::to_string(n) + Language::Text("Common", "Exp"));
  }
}

// Matches the cell to a guide step by achievement id; a cell without an entry matches nothing.
bool VorlanZhanLingTiaoZhanCell::CompareGuideData(int achieve_id) const {
  const auto* t = GetDataAs<vorlan_zhan_ling::TaskEntry>();
  return t && t->achieveId == achieve_id;
}

engine::Node* VorlanZhanLingTiaoZhanCell::GetGuideView() { return FindNode("getBtn"); }

// ---- level reward ----

void VorlanZhanLingAwardCell::CreateChild() {
  BuildFromLayout();
  // Makes a fixed pool of item cells, each with a glow drawn above it (order 6 over 5). OnFlush
  // uses one index for both lists, so they must grow together.
  for (int i = 0; i < kItems; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("vzl_award_item_" + std::to_string(i + 1));
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetScale(0.8);
    cell->SetVisible(false);
    AddChild(cell, 5);
    items_.push_back(cell);
    auto glow = engine::ImageView::Create(ResPath::GetVorlanZhanLingPath("des_bg_7"));
    glow->SetName("vzl_award_glow_" + std::to_string(i + 1));
    glow->SetAnchorPoint({0.5, 0.5});
    glow->SetVisible(false);
    AddChild(glow, 6);
    glows_.push_back(glow);
  }
  // The strip is a plain scroll view that routes no taps: the cell takes its own.
  SetTouchEnabled(true);
  AddClickEventListener([this](engine::Node*) { OnCellTouch(); });
}

void VorlanZhanLingAwardCell::OnFlush() {
  const auto* e = GetDataAs<VorlanZhanLingLevelEntry>();
  const VorlanZhanLingData* data = VorlanZhanLingData::Instance;
  if (!e || !data) return;
  const WarOrderAwardRow* row = VorlanZhanLingData::GetAwardRow(e->lv);
  // A named empty list, because awards is a reference and needs something to refer to when the
  // level has no row.
  const std::vector<AwardRecord> none;
  // Type 1 reads the platinum track; any other value reads gold.
  const std::vector<AwardRecord>& awards = row ? (e->type == 1 ? row->platinum : row->gold) : none;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Kept in a member because OnCellTouch decides from it later. A change in the pass record
  // affects taps only after another flush.
  shown_ = vorlan_zhan_ling::LevelCellOf(data->GetVorlanZhanLingData(), e->lv, e->type, !items.empty(), e->isShow);
  if (auto* lock = FindNode("lockPic")) lock->SetVisible(shown_.lock);
  if (auto* stamp = FindNode("getPic")) stamp->SetVisible(shown_.stamp);
  if (auto* bg = FindNode("bg")) bg->SetVisible(!e->isShow);
  if (auto* bg2 = FindNode("bg2")) bg2->SetVisible(e->isShow);
  if (auto* title = FindNode<engine::Text>("titleText"))
    title->SetString(FormatText(Language::Text("VorlanZhanLing", "GiftLvText"), e->lv));
  // A cell spans one column per two rewards: the frame stretches with it and the corner marks
  // keep to its edges.
  const engine::Size size = GetContentSize();
  for (const char* name : {"bg", "bg2"})
    if (auto* frame = FindNode(name)) {
      frame->SetContentSize({std::max(1.0, size.width - 1), size.height});
      frame->SetPosition(size.width / 2, size.height / 2);
    }
  if (auto* title = FindNode("titleText")) title->SetPosition(size.width / 2, title->GetPosition().y);
  if (auto* lock = FindNode("lockPic")) lock->SetPosition(size.width - 16, lock->GetPosition().y);
  if (auto* stamp = FindNode("getPic")) stamp->SetPosition(size.width / 2, size.height / 2);
  // Two to a column, centred in the cell.
  const int columns = std::max(1, (static_cast<int>(items.size()) + 1) / 2);
  // Columns stand 100 apart around the middle. Three rewards make (3 + 1) / 2 = 2 columns; in a
  // cell 200 wide, left is 100 - 50 = 50 and the columns sit at 50 and 150.
  const double left = size.width / 2 - 50.0 * (columns - 1);
  // Runs over the whole pool so that cells left over from an entry with more rewards are hidden.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    BaseCell* cell = items_[i].get();
    cell->SetVisible(i < items.size());
    glows_[i]->SetVisible(i < items.size() && shown_.highlight);
    if (i >= items.size()) continue;
    cell->SetData(items[i]);
    const int col = static_cast<int>(i) / 2;
    const int rowi = static_cast<int>(i) % 2;
    // The last reward of an odd count has its column to itself and sits near mid-height. In a cell
    // 200 high it stands at 90, while a pair stands at 125 and 55.
    const bool single = items.size() == 1 || (i == items.size() - 1 && items.size() % 2 == 1);
    cell->SetPosition(left + 100.0 * col, single ? size.height / 2 - 10 : size.height / 2 + 25 - 70.0 * rowi);
    cell->SetTouchEnabled(shown_.itemsTouch);
    glows_[i]->SetPosition(cell->GetPosition());
  }
}

void VorlanZhanLingAwardCell::OnCellTouch() {
  const auto* e = GetDataAs<VorlanZhanLingLevelEntry>();
  // Nothing is marked as claimed here; the new state comes with the server's reply, through the
  // controller.
  if (!e || !shown_.sendsClaim || !VorlanZhanLingCtrl::Instance) return;
  VorlanZhanLingCtrl::Instance->GetVorlanZhanlingAwardReq(e->type, e->lv);
}

// ---- level purchase option ----

const char* VorlanZhanLingBuyLvCell::PriceColour(int award_type, int cost) {
  // Without role data the balance is 0, so any positive price shows red. A balance equal to the
  // price shows green.
  const std::int64_t held = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(award_type) : 0;
  return held >= cost ? "00ff00" : "ff0000";
}

void VorlanZhanLingBuyLvCell::CreateChild() {
  BuildFromLayout();
  // Sent whatever the balance: the server takes the price.
  XUI::AddClickEventListener(FindNode("buyBtn"), [this](engine::Node*) {
    const auto* o = GetDataAs<VorlanZhanLingLvOption>();
    // Sends the option's position in the list, not the number of levels it grants.
    if (o && VorlanZhanLingCtrl::Instance) VorlanZhanLingCtrl::Instance->BuyVorlanZhanlingLvReq(o->index);
  });
}

void VorlanZhanLingBuyLvCell::OnFlush() {
  const auto* o = GetDataAs<VorlanZhanLingLvOption>();
  if (!o) return;
  if (auto* t = FindNode<engine::Text>("titleText"))
    t->SetString(FormatText(Language::Text("VorlanZhanLing", "buyLvText"), o->config.level));
  if (auto* t = FindNode<engine::Text>("numText")) {
    t->SetString(std::to_string(o->config.costNum));
    // PriceColour returns bare hex digits, so they are parsed in base 16: 00ff00 becomes 0x00ff00,
    // green. Both of its results are valid hex, so stoul does not throw.
    t->SetTextColor(
        Hex(static_cast<std::uint32_t>(std::stoul(PriceColour(o->config.awardType, o->config.costNum), nullptr, 16))));
  }
}

// ---- showcase ----

void VorlanZhanLingLvAwardItemCell::CreateChild() {
  SetContentSize({kW, kH});
  item_ = engine::MakeRef<BaseCell>();
  item_->Build();
  item_->SetName("item");
  item_->SetAnchorPoint({0.5, 0.5});
  item_->SetPosition(kW / 2, kH / 2);
  AddChild(item_);
  marker_ = engine::ImageView::Create(ResPath::GetVorlanZhanLingPath("des_bg_1"));
  marker_->SetName("goldMark");
  marker_->SetPosition(kW / 2, kH - 5);
  marker_->SetVisible(false);
  AddChild(marker_, 2);
}

void VorlanZhanLingLvAwardItemCell::OnFlush() {
  const auto* a = GetDataAs<WarOrderShowAward>();
  if (!a) return;
  item_->SetData(ItemData::AwardToItem(a->award));
  marker_->SetVisible(a->isGold);
}

double VorlanZhanLingLvAwardCell::RowHeight(int awards) {
  // Rounds up to whole lines: 6 awards give (6 + 4) / 5 = 2 lines and a height of 2 * 95 + 50 =
  // 240. A row without awards keeps the title's 50.
  const int lines = awards <= 0 ? 0 : (awards + kPerLine - 1) / kPerLine;
  return lines * kLineH + kTitleH;
}

VorlanZhanLingLvAwardItemCell* VorlanZhanLingLvAwardCell::GetItemCell(int n) const {
  // Counts from 1 and gives null outside the pool. A pooled cell that the current row leaves
  // hidden is still returned.
  return n >= 1 && n <= static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void VorlanZhanLingLvAwardCell::GrowItems(std::size_t n) {
  // The pool only grows; a shorter row later reuses the first cells. Names go on from the current
  // size, so they stay distinct.
  while (items_.size() < n) {
    auto cell = engine::MakeRef<VorlanZhanLingLvAwardItemCell>();
    cell->Build();
    cell->SetName("vzl_show_item_" + std::to_string(items_.size() + 1));
    cell->SetVisible(false);
    AddChild(cell);
    items_.push_back(cell);
  }
}

void VorlanZhanLingLvAwardCell::CreateChild() {
  title_ = engine::Text::Create("", 22);
  title_->SetName("title");
  AddChild(title_);
  GrowItems(kPerLine);
}

void VorlanZhanLingLvAwardCell::OnFlush() {
  const auto* r = GetDataAs<WarOrderShowRow>();
  if (!r) return;
  // Computed before anything is placed, since the title and the lines are measured down from the
  // top edge at h.
  const double h = RowHeight(static_cast<int>(r->awards.size()));
  SetContentSize({kWidth, h});
  title_->SetString(r->title);
  title_->SetPosition(kWidth / 2, h - kTitleH / 2);
  // More cells when a row holds more awards than a line.
  GrowItems(r->awards.size());
  // Covers the pool rather than the awards, to hide cells a longer row left behind.
  for (std::size_t a = 0; a < items_.size(); ++a) {
    VorlanZhanLingLvAwardItemCell* cell = items_[a].get();
    cell->SetVisible(a < r->awards.size());
    if (a >= r->awards.size()) continue;
    const int line = static_cast<int>(a) / kPerLine, col = static_cast<int>(a) % kPerLine;
    // Five columns 94 apart fill the width of 470. With 6 awards h is 240: the first line sits at
    // 240 - 50 - 95 = 95, and the sixth award starts the second line at x 0, y 0.
    cell->SetPosition(col * 94.0, h - kTitleH - kLineH * (line + 1));
    cell->SetData(r->awards[a]);
  }
}
