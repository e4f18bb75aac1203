/*
 * Fills the spring notice pages and the prosperity envelope list. A notice page creates a fixed
 * number of reward cells in InitPage and fills them from the act's configuration in UpdateData,
 * with a static row naming its nodes and fields. The envelope page rebuilds its list in
 * OnInfoChange, reached from UpdateData and, where the traits name an event, from that event. Its
 * claimable rows send their own request when clicked. In both page classes DeleteMe releases what
 * InitPage set up, and InitPage calls it first.
 */
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/festival_sets/twin_source.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/prospery_red_enve_kind.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/prospery_red_enve_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Envelop = BsProsperyRedEnveKind::ProsperyEnvelop;
}  // namespace

// ---- Notice pages ----

const SpringNoticeRow SpringMoneySendGodPage::kRow{ID::MONEY_SEND_GOD_COME,         6,        "ph_sendmoney_god_cell",
                                                   "layout_sendmoney_god_come",     "awards", "rich_sendmoney_god_des",
                                                   "spring_sendmoney_god_rest_time"};
// The cell count and the placeholder prefix go together: 3 makes InitPage look for
// ph_spring_monster_cell1 to ph_spring_monster_cell3.
const SpringNoticeRow SpringMonsterComePage::kRow{ID::SPRING_MONSTER_COME,        3,       "ph_spring_monster_cell",
                                                  "layout_spring_monster_come",   "award", "rich_spring_monster_des",
                                                  "spring_monster_come_rest_time"};
// With 0 cells the placeholder and parent names are not used, and the empty reward field makes
// UpdateData skip the rewards.
const SpringNoticeRow SpringBackStageYBSendGiftPage::kRow{ID::YB_SEND_GIFT,        0, {}, {}, {}, "rich_yb_send_des",
                                                          "spring_act_rest_time_2"};

SpringNoticePage::~SpringNoticePage() { DeleteMe(); }

void SpringNoticePage::InitPage(XuiBaseView* view) {
  // Removes the cells of an earlier view, so opening the page again doesn't double them.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  remain_.Start(view_, Source(), std::string(row_.time_node), ActRemainTimer::Mode::WriteEvery);
  // A page without cells gets a null parent, which also ends the loop below before its first pass,
  // as does a missing parent node.
  engine::Node* parent = row_.cells > 0 ? view_->GetNode(row_.cell_parent) : nullptr;
  for (int i = 1; parent && i <= row_.cells; ++i) {
    const std::string ph_name = std::string(row_.cell_ph) + std::to_string(i);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(ph_name);
    // A missing placeholder is skipped, not the end of the loop, and cells_ closes the gap. If the
    // second of three is missing, cells_ holds the first and third places, and the first two
    // rewards go there.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(ph_name + "_cell");
    cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell.get(), 100);
    cells_.push_back(cell);
  }
  if (row_.styled_desc)
    if (auto* r = view_->GetNode<engine::RichText>(row_.desc_node)) r->SetVerticalSpace(1);
}

void SpringNoticePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const ActivitySource src = Source();
  // Without configuration the description and cells keep what they showed.
  if (twin_source::HasRecord(src)) {
    if (auto* r = view_->GetNode<engine::RichText>(row_.desc_node)) {
      if (row_.styled_desc) RichTextUtil::ParseRichText(r, src.ActDesc(), 20, COLOR3B::YELLOW);
      else RichTextUtil::ParseRichText(r, src.ActDesc());
    }
    if (!row_.reward_field.empty()) {
      const std::vector<ItemDataWrapper> items =
          bs_cfg::Items(twin_source::Config(src), row_.reward_field, "notice rewards");
      // Runs over the cells, not the items: with 3 cells and 5 items the last two are not shown,
      // and with 2 items the third cell is cleared so an earlier reward doesn't linger.
      for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i < items.size()) cells_[i]->SetData(items[i]);
        else cells_[i]->ClearData();
      }
    }
  }
  // Outside the record check, so the time left is refreshed even without configuration.
  remain_.Flush();
}

// Safe to repeat: a second call finds no cells and a null view. The cells hang on a node of the
// view, so they are detached from it before the references go.
void SpringNoticePage::DeleteMe() {
  remain_.Cancel();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}

// ---- Prosperity envelope row ----

void BackStageProsperyRedEnveItem::CreateChild() {
  BuildFromLayout();
  // The award list takes its position and size from the layout's placeholder; without one, cells_
  // stays null and OnFlush skips the awards.
  if (engine::Node* ph = FindNode("ph_cells_list")) {
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 2);
    cells_->SetItemsInterval(4);
  }
  if (engine::Node* name = FindNode("txt_name_1")) name->SetAnchorPoint({0.5, 0.5});
  if (engine::Node* btn = FindNode("btn_fetch")) {
    btn->SetLocalZOrder(1000);
    // The click reads the row's data when it happens, so the listener is added once here and needs
    // no change when OnFlush shows another envelope.
    XUI::AddClickEventListener(btn, [this](engine::Node*) { OnFetchClick(); });
  }
}

void BackStageProsperyRedEnveItem::OnFlush() {
  const auto* e = GetDataAs<Envelop>();
  if (!e) return;
  if (std::string name = "prospery_envelop_" + std::to_string(e->idx); GetName() != name) SetName(std::move(name));
  if (auto* img = FindNode<engine::ImageView>("img_des1"))
    img->LoadTexture(ResPath::GetSpringActRes("red_evenv_des" + std::to_string(e->idx)));
  // The name picture goes by the envelope's name number, while the description picture above goes
  // by idx.
  if (auto* img = FindNode<engine::ImageView>("img_name1"))
    img->LoadTexture(ResPath::GetSpringActRes("red_evenv_name" + std::to_string(e->name)));
  if (auto* r = FindNode<engine::RichText>("txt_name_1"))
    RichTextUtil::ParseRichText(r, FormatText(Lang("RedEnveDesc"), e->desc), 20);
  if (cells_) cells_->SetDataList(e->awards);
  if (engine::Node* btn = FindNode("btn_fetch")) {
    // sort_idx does double duty: it orders the list in OnInfoChange, and 0 marks the envelope as
    // claimable, so the button works for that value only.
    XUI::SetButtonEnabled(btn, e->sort_idx == 0);
    // The texts are asked for from 1 while sort_idx starts at 0: a claimable envelope takes text
    // 1, the next state text 2.
    if (auto* b = dynamic_cast<engine::Button*>(btn))
      b->SetTitleText(LangAt("BackStageActivity", "RedEnveBtnTxt", e->sort_idx + 1));
  }
}

// The envelope's configuration position, whatever its place in the sorted list.
void BackStageProsperyRedEnveItem::OnFetchClick() {
  const auto* e = GetDataAs<Envelop>();
  if (!e) return;
  // Sorting can put envelope 3 in the first row; the click still sends 3, not 1.
  Operate(ID::PROSPERY_RED_EVEV, e->idx);
}

// ---- Prosperity page ----

const ProsperyRedEnveTraits SpringBackStageProsperyRedEnvePage::kTraits{ActFramework::BackStage, true,
                                                                        &E::PROSPERY_RED_EVEV_DATA, 3, true};

// The same act has a separate id in each framework, so the framework and the id have to be chosen
// together.
ActivitySource ProsperyRedEnvePage::Source() const {
  return {traits_.framework, traits_.framework == ActFramework::Operated ? OPERATE_ACTIVITY_ID::PROSPERY_RED_EVEV
                                                                         : static_cast<int>(ID::PROSPERY_RED_EVEV)};
}

ProsperyRedEnvePage::~ProsperyRedEnvePage() { DeleteMe(); }

void ProsperyRedEnvePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  remain_.Start(view_, Source(), "spring_act_rest_time_3", ActRemainTimer::Mode::WriteEvery);
  // The callback captures the page, so the binding is kept as a member and DeleteMe drops it
  // before the list and view go.
  if (traits_.event) binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { OnInfoChange(); }));
  const LayoutListStyle options{.name = "prospery_red_enve_list", .interval = traits_.interval, .z = 100};
  engine::Node* parent = view_->GetNode("layout_prospery_red_env");
  // The traits decide the row class: claimable rows are built from the layout's item placeholder,
  // preview rows by a factory of their own.
  if (traits_.claims)
    list_ = MakeLayoutList<BackStageProsperyRedEnveItem>(*view_, parent, "ph_sp_redenve_list", "ph_sp_redenve_item",
                                                         options);
  else
    list_ = MakeLayoutList(*view_, parent, "ph_sp_redenve_list", MakeRenderFactory<ProsperyRedEnveInfoItem>(), options);
  if (list_) list_->JumpToTop();
  if (traits_.styled_desc)
    if (auto* r = view_->GetNode<engine::RichText>("rich_prospery_red_des")) r->SetVerticalSpace(1);
}

void ProsperyRedEnvePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const ActivitySource src = Source();
  // Guards the description only. The list and the time left are refreshed below in either case.
  if (twin_source::HasRecord(src))
    if (auto* r = view_->GetNode<engine::RichText>("rich_prospery_red_des")) {
      if (traits_.styled_desc) RichTextUtil::ParseRichText(r, src.ActDesc(), 20, COLOR3B::YELLOW);
      else RichTextUtil::ParseRichText(r, src.ActDesc());
    }
  OnInfoChange();
  remain_.Flush();
}

// Claimable first, then fetched, then the rest; the model keeps configuration order. The
// preview lists the schedule's tiers as they stand.
void ProsperyRedEnvePage::OnInfoChange() {
  if (!view_ || !list_) return;
  if (!traits_.claims) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    // Without data or tiers an empty list is set, so old rows disappear.
    list_->SetDataList((d ? d->Kind<OpProsperyRedEnveKind>().GetProsperyRedEnveAwards() : std::nullopt)
                           .value_or(std::vector<ProsperyRedEnveRow>{}));
    return;
  }
  const BackStageActivityData* d = Data();
  // A copy, so the sort below leaves the model's order alone. Without data it stays empty and the
  // list is emptied too.
  std::vector<Envelop> rows;
  if (d && d->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards())
    rows = *d->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards();
  // Equal sort_idx falls back to idx. Envelopes 1 to 4 with sort_idx 1, 2, 0, 0 come out as 3, 4,
  // 1, 2.
  std::stable_sort(rows.begin(), rows.end(), [](const Envelop& a, const Envelop& b) {
    return a.sort_idx != b.sort_idx ? a.sort_idx < b.sort_idx : a.idx < b.idx;
  });
  list_->SetDataList(rows);
}

void ProsperyRedEnvePage::DeleteMe() {
  // Unbinding comes first, so no event can reach OnInfoChange while the list is being released.
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}
