/*
 * Draws two ranking pages, recharge and spending, each a list of award rows beside the player's
 * own amount and rank. UpdateData and the tabs send requests, and bound events lead to Flush,
 * which reads the model again and refills the list. On the spending page cur_tab_ decides which
 * ranking Flush and FlushTime read, so it must be set before either runs. Rows create their extra
 * nodes on the first flush that needs them and refill them afterwards. InitPage does nothing while
 * a view is held, so DeleteMe has to come before a new one.
 */
#include "game/openserviceacitivity/open_server_rank_pages.h"

#include <algorithm>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/number_bar.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
constexpr double kStripH = 80;
// Step from one award cell to the next: the 80 of kStripH, which also serves as the cell width,
// plus a gap of 2. ShowAwards writes the same 2 in its width sum, so they must change together.
constexpr double kStripPitch = 82;

OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }

using node_util::SetText;

std::string Lang(std::string_view key) { return Language::Text("OpenServiceAcitivity", key); }

// A rank of 0 or below means the player is not ranked and gets the fixed text without a number.
std::string RankText(int my_rank) {
  return my_rank <= 0 ? Language::Text("RankingList", "MyRanking") : FormatText(Lang("Rank"), my_rank);
}

void BindChargeButton(XuiBaseView& view) {
  XUI::AddClickEventListener(view.GetNode("btn_charge"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
}

// Takes the node's position as its lower left corner: at x = 100 with a width of 60 the result is
// 130.
engine::Vec2 CentreOf(const engine::Node& ph) {
  return {ph.GetPosition().x + ph.GetContentSize().width / 2, ph.GetPosition().y + ph.GetContentSize().height / 2};
}
}  // namespace

// ======== rows ========

void OpenServerRankRow::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_cells_container")) {
    strip_ = engine::Layout::Create();
    strip_->SetName("rank_award_strip");
    // Anchored at the middle of its bottom edge and placed on the same point of the placeholder,
    // so the strip stays centred whatever width ShowAwards gives it.
    strip_->SetAnchorPoint({0.5, 0});
    strip_->SetContentSize({0, kStripH});
    strip_->SetPosition({ph->GetPosition().x + ph->GetContentSize().width / 2, ph->GetPosition().y});
    AddChild(strip_.get(), 50);
  }
}

void OpenServerRankRow::ShowAwards(const std::vector<ItemDataWrapper>& items) {
  // An empty list keeps what the strip shows.
  if (!strip_ || items.empty()) return;
  const std::size_t n = items.size();
  // Cells are reused between flushes: surplus ones are taken off from the end here, and missing
  // ones are added in the loop below.
  while (cells_.size() > n) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  // The early return above leaves n at 1 or more, so n - 1 cannot wrap. Three items give 80 * 3 +
  // 2 * 2 = 244, and the third cell, placed at 164, ends exactly there.
  strip_->SetContentSize({kStripH * static_cast<double>(n) + 2 * static_cast<double>(n - 1), kStripH});
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= cells_.size()) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("rank_cell_" + std::to_string(i + 1));
      strip_->AddChild(cell.get(), 10);
      cells_.push_back(cell);
    }
    cells_[i]->SetPosition(static_cast<double>(i) * kStripPitch, 0);
    cells_[i]->SetData(items[i]);
  }
}

void OpenChargeRankItem::OnFlush() {
  const OpenSerRankAwardRow* r = GetDataAs<OpenSerRankAwardRow>();
  if (!r) return;
  SetName("charge_rank_row_" + std::to_string(GetIndex()));
  const std::string icon = ResPath::GetOperateActsRes("icon_" + std::to_string(r->icon));
  // The image is created once and later only changes its texture; a new one on each flush would
  // pile up on the row.
  if (!icon_) {
    if (engine::Node* ph = FindNode("ph_open_cell")) {
      icon_ = engine::ImageView::Create(icon);
      icon_->SetName("img_rank_icon");
      icon_->SetPosition(CentreOf(*ph));
      AddChild(icon_.get(), 40);
    }
  } else {
    icon_->LoadTexture(icon);
  }
  ShowAwards(ItemData::AwardsToItems(r->award));
  SetText(FindNode("txt_item_name"), r->desc);
}

void OpenConsumeRankItem::OnFlush() {
  const OpenSerRankAwardRow* r = GetDataAs<OpenSerRankAwardRow>();
  if (!r) return;
  SetName("consume_rank_row_" + std::to_string(GetIndex()));
  ShowAwards(ItemData::AwardsToItems(r->award));
  // Kept in a member because OnClickLink needs the names after this flush has ended. Without a
  // model there are none and the row reads as unclaimed.
  holders_ = Model() ? Model()->GetSpendRankNameList(r->type, r->cond_range) : std::nullopt;
  // A row for one rank names its holder directly; a row for a range of ranks goes to ShowBand,
  // which offers a link to the names.
  if (r->IsSingleRank()) {
    if (!crown_)
      if (engine::Node* ph = FindNode("ph_open_cell")) {
        crown_ = engine::ImageView::Create(ResPath::GetRankingList("bg_crowns_" + std::to_string(GetIndex())));
        crown_->SetName("img_rank_crown");
        crown_->SetPosition(CentreOf(*ph));
        AddChild(crown_.get(), 40);
      }
    // Other players' names stay plain text.
    SetText(FindNode("txt_rank_name"),
            holders_ && !holders_->empty() ? holders_->front().name : Language::Text("OperateActivity", "NeedSomeOne"));
    return;
  }
  ShowBand(*r);
}

void OpenConsumeRankItem::ShowBand(const OpenSerRankAwardRow& row) {
  engine::Node* ph = FindNode("ph_num");
  // Both numbers and the line between them are made together, so testing from_ answers for all
  // three. They sit at 0, 50 and 25 from the placeholder, which puts the line halfway.
  if (ph && !from_) {
    const engine::Vec2 at = ph->GetPosition();
    auto bar = [&](double dx, const char* name) {
      engine::RefPtr<NumberBar> b = NumberBar::Create();
      b->SetName(name);
      b->SetRootPath(ResPath::GetCommonPath("num_100_"));
      b->SetGravity(NumberBarGravity::Center);
      b->SetSpace(-4);
      b->SetPosition(at.x + dx, at.y);
      AddChild(b.get(), 40);
      return b;
    };
    from_ = bar(0, "num_rank_from");
    to_ = bar(50, "num_rank_to");
    line_ = engine::ImageView::Create(ResPath::GetCommon("num_line"));
    line_->SetName("img_num_line");
    line_->SetPosition(at.x + 25, at.y + 13);
    AddChild(line_.get(), 40);
  }
  // The nodes are kept from flush to flush, so the numbers are set each time. A range from 4 to 10
  // shows 4, the line and 10.
  if (from_) from_->SetNumber(row.cond_range.first);
  if (to_) to_->SetNumber(row.cond_range.last);
  if (!link_)
    if (engine::Node* link_ph = FindNode("ph_link_txt")) {
      link_ = engine::Text::Create(Lang("CheckNameList"), 20);
      link_->SetName("txt_check_names");
      link_->SetTextVerticalAlignment(engine::Text::VAlign::Bottom);
      link_->SetTextColor(ToEngine(COLOR3B::GREEN));
      link_->SetUnderline(true);
      link_->SetPosition(CentreOf(*link_ph));
      AddChild(link_.get(), 40);
      XUI::AddClickEventListener(link_.get(), [this](engine::Node*) { OnClickLink(); });
    }
  // The link and the text take turns: with holders the link shows and the text is emptied, without
  // them the link hides and the text says the place is open.
  const bool held = holders_ && !holders_->empty();
  if (link_) link_->SetVisible(held);
  SetText(FindNode("txt_rank_name"), held ? std::string() : Language::Text("OperateActivity", "NeedSomeOne"));
}

void OpenConsumeRankItem::OnClickLink() {
  const OpenSerRankAwardRow* r = GetDataAs<OpenSerRankAwardRow>();
  // Checked again at the press, since the row may have been flushed with other data after the link
  // was made.
  if (!r || r->IsSingleRank() || !holders_ || holders_->empty() || !TipsCtrl::Instance) return;
  std::vector<std::pair<int, std::string>> names;
  // The names are copied, so the pop-up's list does not depend on holders_, which the next flush
  // replaces.
  for (const SpendRankName& n : *holders_) names.emplace_back(n.rank, n.name);
  TipsCtrl::Instance->OpenInlistNameList(std::move(names));
}

// ======== recharge ranking ========

void OpenServerAddChange::InitPage(XuiBaseView* view) {
  // A second call while a view is held returns at once; going on would bind the event again and
  // flush twice for each answer.
  if (view_ || !view) return;
  view_ = view;
  list_ = MakeLayoutList<OpenChargeRankItem>(*view, view->GetNode("layout_charge_rank"), "ph_item_list", "ph_list_item",
                                             {.name = "charge_rank_list", .interval = 2, .z = 5});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  BindChargeButton(*view);
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_CHARGE_RANK, [this] { Flush(); }));
  Flush();
}

void OpenServerAddChange::UpdateData(const json&) {
  // Only asks. The page is redrawn when OPENSERVER_CHARGE_RANK is fired.
  if (Ctrl()) Ctrl()->SendGetChargeConsumeRankReq(1);
}

void OpenServerAddChange::Flush() {
  if (!view_ || !Model()) return;
  // The player's own amount and rank come from the model, the award rows from config, so the list
  // is filled even before an answer.
  const ChargeConsumeRank mine = Model()->GetChanrgeConsumeRankData(TabIndex::openserviceacitivity_charge_rank);
  SetText(view_->GetNode("txt_my_charge"), FormatText(Lang("ChargeYuanbao"), mine.my_money));
  SetText(view_->GetNode("txt_my_rank"), RankText(mine.my_rank));
  if (list_) list_->SetDataList(OpenServiceAcitivityData::GetRechangeRankCfg().rows);
}

void OpenServerAddChange::DeleteMe() {
  events_.Reset();
  list_.reset();
  // Besides stopping the redraws, this is what allows InitPage to run again.
  view_ = nullptr;
}

// ======== consumption ranking ========

void OpenServerAddConsume::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  list_ = MakeLayoutList<OpenConsumeRankItem>(*view, view->GetNode("layout_spend_rank"), "ph_spend_rank_list",
                                              "ph_spend_rank_list_item",
                                              {.name = "spend_rank_list", .interval = 2, .z = 5});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  if (engine::Node* bar = view->GetNode("ph_spend_rank_tab")) {
    tabbar_ = std::make_unique<Tabbar>();
    Tabbar::Style style;
    style.normal = ResPath::GetCommon("toggle_106_normal");
    tabbar_->CreateWithNameList(
        bar, 0, 0, [this](int i) { SelectTab(i); }, titles_, false, style,
        [](int i) { return OpenServiceAcitivityData::CheckModalByType(i); },
        [](int) { SysMsgCtrl::Float(Language::Text("Common", "NotOpenTips")); });
    tabbar_->SetSpaceInterval(5);
  }
  BindChargeButton(*view);
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_CONSUME_RANK, [this] { Flush(); }));
  if (tabbar_ && tabbar_->GetCount() > 0) tabbar_->ChangeToIndex(1);
  // Set here whether or not there is a tab bar, so Flush has a ranking to read in either case.
  cur_tab_ = 1;
  // Makes the next UpdateData send a request and draw.
  first_flush_ = true;
  XUI::SetRichTextVerticalSpace(view->GetNode("rich_spend_rank_time"), 12);
}

// Each call goes back to tab 1, but only the first after InitPage goes on to ask the server and
// flush; later ones stop at the flag.
void OpenServerAddConsume::UpdateData(const json&) {
  if (!view_) return;
  if (tabbar_ && tabbar_->GetCount() > 0) {
    tabbar_->SetTabbtnModal();
    tabbar_->SelectIndex(1);
  }
  cur_tab_ = 1;
  if (!first_flush_) return;
  first_flush_ = false;
  if (Ctrl()) Ctrl()->GetSpendRankDataReq(1);
  Flush();
}

// The new tab is stored before Flush, which reads cur_tab_. The page is drawn at once from what
// the model holds, and again when the event for the answer fires.
void OpenServerAddConsume::SelectTab(int tab) {
  if (Ctrl()) Ctrl()->GetSpendRankDataReq(tab);
  cur_tab_ = tab;
  Flush();
}

void OpenServerAddConsume::Flush() {
  if (!view_ || !Model()) return;
  // Also starts or stops the countdown, since the tab just chosen may have time left where the one
  // before had none.
  FlushTime();
  const SpendRankData mine = Model()->GetSpendRankDataByType(cur_tab_);
  SetText(view_->GetNode("txt_my_charge"), FormatText(Lang("ConsumeYuanbao"), mine.my_money));
  SetText(view_->GetNode("txt_my_rank"), RankText(mine.my_rank));
  const OpenSerRankAwardCfg cfg = OpenServiceAcitivityData::GetSpendRankCfg(cur_tab_);
  if (list_) list_->SetDataList(cfg.rows);
  SetText(view_->GetNode("txt_min_num_cond"),
          FormatText(Language::Get("OpenServiceAcitivity", "MinInListNumCond", 1).value_or(""), cfg.needMinValue));
}

void OpenServerAddConsume::FlushTime() {
  if (!view_ || !Model()) return;
  const auto [text, left] = Model()->GetSpendRankRemainTimeStr(cur_tab_);
  // Called by Flush and by its own timer. The timer is started only if none is running, so
  // changing tabs does not restart it, and it is cancelled when no time is left. The text is
  // written in both cases, so the closing wording still appears.
  if (!left) timer_.Cancel();
  else if (!timer_.Active()) timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  if (auto* rich = view_->GetNode<engine::RichText>("rich_spend_rank_time"))
    RichTextUtil::ParseRichText(rich, text, 20, COLOR3B::GREEN);
}

void OpenServerAddConsume::DeleteMe() {
  events_.Reset();
  timer_.Cancel();
  list_.reset();
  // The tab bar takes down its own nodes before the object is released.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  cur_tab_ = 1;
  // Stays off until InitPage sets it, so an UpdateData in between sends nothing.
  first_flush_ = false;
  view_ = nullptr;
}
