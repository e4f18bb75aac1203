/*
 * Builds the tabs of a ranking window from one shared list page, tuned by a small config struct,
 * and a separate showcase page with three figures. A list page binds to the data events in
 * InitPage, sends its requests in UpdateData and redraws through FlushRanking when the answer for
 * its own type arrives. Selecting a row then asks for that player's record, or on the wing page
 * fills the wing display from the row itself. The showcase starts from default looks and replaces
 * them as answers come back. DeleteMe drops the bindings and tokens whose callbacks hold the page.
 */
#include "game/rankinglist/pages/rank_pages.h"

#include <string>
#include <vector>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/rankinglist/ranking_list_view.h"
#include "game/rankinglist/ranking_render.h"
#include "game/tips/tips_ctrl.h"
#include "game/title/title_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wing/wing_data.h"

namespace {

// The inspection kind a ranking display passes; the service does not read it.
constexpr int kRankingDisplayKind = 3;
constexpr double kRowInterval = 5;

std::vector<RankingRow> Rows(int type) {
  return RankingListData::Instance ? RankingListData::Instance->GetRankingListData(type) : std::vector<RankingRow>{};
}

}  // namespace

// ---- List pages ----

RankListPage::~RankListPage() { DeleteMe(); }

int RankListPage::GetRankingType() const { return RankingListData::GetSendRankingListType(cfg_.page_index); }

void RankListPage::InitPage(XuiBaseView* view) {
  // A view of another type leaves view_ null and the page without a list or bindings.
  view_ = dynamic_cast<RankingListView*>(view);
  if (!view_) return;
  layout_ = view_->GetNode(cfg_.layout);
  first_row_ = false;
  if (!list_ && layout_) {
    list_ = MakeLayoutList<RankingRender>(*view_, layout_, cfg_.list_ph, cfg_.item_ph,
                                          {.name = cfg_.list_ph, .interval = kRowInterval});
    if (list_)
      list_->SetSelectCallBack([this](BaseRender* cell, int) {
        if (const auto* row = cell ? cell->GetDataAs<RankingRow>() : nullptr) SelectCallBack(*row);
      });
  }
  // Only its own ranking, and once a frame: a chain of pages answered together redraws once.
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(RankingListType::RANKING_DATA_BACK, [this](int type) {
    if (type != GetRankingType() || flush_timer_.Active()) return;
    flush_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { FlushRanking(); }, 0));
  }));
  my_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(RankingListType::MY_RANK_DATA_BACK, [this](int) { UpdateMyRanking(); }));
}

void RankListPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The flag is reset before FlushRanking, which uses it up. With both settings on, as on the
  // battle page, stored rows are drawn and row 1 is selected at once, and the answer then redraws
  // without selecting again. The level page does not refresh first, so its selection waits for the
  // answer.
  if (cfg_.reset_first_row_on_show) first_row_ = false;
  if (cfg_.refresh_before_requests) FlushRanking();
  const int type = GetRankingType();
  RankingListCtrl::SendMyRankingListDataReq(type);
  if (RankingListCtrl::Instance) RankingListCtrl::Instance->SendRankingListReq(type, 1);
}

void RankListPage::FlushRanking() {
  if (!list_) return;
  const std::vector<RankingRow> rows = Rows(GetRankingType());
  list_->SetDataList(rows);
  // An empty ranking leaves first_row_ unset, so row 1 is still selected when rows come later.
  // After that, redraws no longer call SelectIndex.
  if (!rows.empty() && !first_row_) {
    first_row_ = true;
    list_->SelectIndex(1);
  }
}

engine::Text* RankListPage::GetMyRankingText() const {
  // With the suffix _level the search is for layout_myRank_level and, inside it,
  // txt_my_ranking_level. A missing node ends in null, which UpdateMyRanking checks.
  engine::Node* my = layout_ ? layout_->FindDescendantByName("layout_myRank" + cfg_.my_rank_suffix) : nullptr;
  return my ? dynamic_cast<engine::Text*>(my->FindDescendantByName("txt_my_ranking" + cfg_.my_rank_suffix)) : nullptr;
}

void RankListPage::UpdateMyRanking() {
  engine::Text* text = GetMyRankingText();
  if (!text || !RankingListData::Instance) return;
  // A missing place counts as 0 and shows the fixed text; a place of 12 is shown as 12.
  const int mine = RankingListData::Instance->GetMyData().value_or(0);
  text->SetString(mine == 0 ? Language::Text("RankingList", "MyRanking") : std::to_string(mine));
}

void RankListPage::SelectCallBack(const RankingRow& row) { InspectRow(row); }

void RankListPage::InspectRow(const RankingRow& row) {
  if (row.no_data || row.role_name.empty() || !BrowseCtrl::Instance) return;
  // The token is a member so that DeleteMe can drop it, since the callback captures this page. A
  // new selection replaces the token of the previous one.
  inspect_token_ =
      BrowseCtrl::Instance->BrowRoleInfo(kRankingDisplayKind, row.role_name, row.role_id, OUT_LINE_SHOW_TYPE::RANK_LIST,
                                         FORMVIEW_OUTLINE_RANKING, [this](const BrowseRoleRecord& record) {
                                           if (view_) view_->SetRoleInfoVo(record);
                                         });
}

void RankListPage::DeleteMe() {
  // The data binding goes before the timer its handler starts, so nothing arms the timer again
  // once it is cancelled. The destructor calls this too, so a second call must find only empty
  // members.
  data_binding_ = ScopedBinding();
  flush_timer_.Cancel();
  my_binding_ = ScopedBinding();
  inspect_token_ = ScopedNotify();
  list_.reset();
  layout_ = nullptr;
  view_ = nullptr;
}

RankLevelPage::RankLevelPage()
    : RankListPage(
          {1, "layout_level_rank", "ph_ranking_level_list", "ph_rankinglist_level_item", false, true, "_level"}) {}

RankBattlePage::RankBattlePage()
    : RankListPage({2, "layout_battle_rank", "ph_ranking_battle_list", "ph_rankinglist_battle_item", true, true, ""}) {}

RankHonorPage::RankHonorPage()
    : RankListPage(
          {4, "layout_honor_rank", "ph_ranking_honor_list", "ph_rankinglist_honor_item", false, true, "_honor"}) {}

RankJueWeiPage::RankJueWeiPage()
    : RankListPage(
          {5, "layout_juewei_rank", "ph_ranking_juewei_list", "ph_rankinglist_juewei_item", true, true, "_juewei"}) {}

// ---- Wing page ----

RankWingPage::RankWingPage()
    : RankListPage({3, "layout_wing_rank", "ph_ranking_wing_list", "ph_rankinglist_wing_item", false, false, "_wing"}) {
}

void RankWingPage::InitPage(XuiBaseView* view) {
  // The base part runs first because it sets view_ and layout_, which the model and the cells
  // need.
  RankListPage::InitPage(view);
  if (!view_) return;
  if (engine::Node* show = view_->GetNode("layout_wing_show")) {
    model_ = std::make_unique<ModelAnimate>(
        show, engine::Vec2{0, 0}, 1.0, 4, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetChibangBigAnimPath(model, "stand", dir); });
  }
  // Pieces are numbered from 1 but stored from 0, so piece 4 sits in cells_[3]. They start at step
  // 0, which OnClickEquipCell ignores until a row supplies a real step. A missing placeholder
  // leaves its slot null.
  for (int i = 1; i <= kPieces; ++i) {
    const auto ph = view_->GetPlaceholder("ph_wing_equip_cell_" + std::to_string(i));
    if (!ph || !layout_) continue;
    auto cell = engine::MakeRef<WingEquipCell>();
    cell->Build();
    cell->SetIndex(i);
    cell->SetName("wing_equip_cell_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    cell->SetData(WingEquipCellData{i, 0});
    XUI::AddClickEventListener(cell.get(), [this, i](engine::Node*) { OnClickEquipCell(i); });
    layout_->AddChild(cell, 5);
    cells_[static_cast<std::size_t>(i - 1)] = std::move(cell);
  }
}

WingEquipCell* RankWingPage::GetEquipCell(int i) const {
  if (i < 1 || i > kPieces) return nullptr;
  return cells_[static_cast<std::size_t>(i - 1)].get();
}

void RankWingPage::OnClickEquipCell(int i) {
  WingEquipCell* cell = GetEquipCell(i);
  const auto* d = cell ? cell->GetDataAs<WingEquipCellData>() : nullptr;
  // Step 0 or less opens no tip. The tip is given a step counted from 0, so step 3 is passed as 2.
  if (!d || d->step_index <= 0 || !TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenWingEqpTip({d->type, d->step_index - 1});
}

// Takes its values from the row, unlike the base version, which asks for the player's record. Wing
// level 5 loads name_5 and step_5, and the same level looks up the model's appearance.
void RankWingPage::SelectCallBack(const RankingRow& row) {
  if (row.no_data || !view_) return;
  if (auto* name = view_->GetNode<engine::ImageView>("currentNameImg"))
    name->LoadTexture(ResPath::GetWing("name_" + std::to_string(row.wing_level)));
  if (auto* step = view_->GetNode<engine::ImageView>("cur_step_img"))
    step->LoadTexture(ResPath::GetCommon("step_" + std::to_string(row.wing_level)));
  for (int i = 1; i <= kPieces; ++i)
    if (WingEquipCell* cell = GetEquipCell(i)) cell->SetData(WingEquipCellData{i, row.WingEquipStep(i)});
  if (const auto cfg = WingData::GetWingCfgById(row.wing_level); cfg && model_) model_->Show(cfg->appearance);
}

void RankWingPage::DeleteMe() {
  if (model_) model_->DeleteMe();
  model_.reset();
  for (auto& cell : cells_) {
    // The cells were added to the window's layout and their click handlers capture this page, so
    // they are detached as well as released.
    if (cell) cell->RemoveFromParent();
    cell = nullptr;
  }
  RankListPage::DeleteMe();
}

// ---- Top-man page ----

RankTopManPage::~RankTopManPage() { DeleteMe(); }

RoleDisplay* RankTopManPage::GetDisplay(int i) const {
  if (i < 1 || i > kDisplays) return nullptr;
  return displays_[static_cast<std::size_t>(i - 1)].get();
}

engine::Text* RankTopManPage::GetNameText(int i) const {
  return layout_ ? dynamic_cast<engine::Text*>(layout_->FindDescendantByName("lbl_pos_name_" + std::to_string(i)))
                 : nullptr;
}

void RankTopManPage::InitPage(XuiBaseView* view) {
  view_ = dynamic_cast<RankingListView*>(view);
  if (!view_) return;
  layout_ = view_->GetNode("layout_top_man");
  for (int i = 1; i <= kDisplays; ++i) {
    const auto ph = view_->GetPlaceholder("ph_mod_" + std::to_string(i));
    displays_[static_cast<std::size_t>(i - 1)] =
        std::make_unique<RoleDisplay>(layout_, ph ? engine::Vec2{ph->x, ph->y} : engine::Vec2{0, 0});
  }
  struct Title {
    int id;
    const char* parent;
  };
  // Counts every title, including one that cannot be created, so a slot stays tied to its place:
  // left 0, middle 1, right 2. A filled slot is skipped, which avoids a second effect if the page
  // is set up again.
  std::size_t n = 0;
  for (const Title& t :
       {Title{3, "layout_left_title"}, Title{10, "layout_mid_title"}, Title{6, "layout_right_title"}}) {
    const auto cfg = TitleData::GetHeadTitleConfig(t.id);
    engine::Node* parent = view_->GetNode(t.parent);
    if (cfg && parent && !title_effects_[n])
      title_effects_[n] = HandleRenderUnit::CreateEffect(std::to_string(cfg->effectId), parent);
    ++n;
  }
  // Default looks go up before the requests are sent, so a display has something to show if its
  // ranking brings no usable first row.
  ShowManager();
  ShowDefault(kMeritDisplay, 2);
  ShowDefault(kBattleDisplay, 3);
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(RankingListType::RANKING_DATA_BACK, [this](int t) { OnRankingData(t); }));
  siege_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(GongchengEventType::GONGCHENG_ROLE_VO_BACK, [this] { ShowManager(); }));
}

void RankTopManPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // OnRankingData ignores answers until this is set, since the list pages' answers arrive through
  // the same event. The two flags are cleared before the requests, so each show loads the first
  // players afresh.
  shown_once_ = true;
  battle_shown_ = false;
  merit_shown_ = false;
  if (RankingListCtrl::Instance) {
    RankingListCtrl::Instance->SendRankingListReq(RANKING_TYPE::RANKING_TYPE_WARRIOR_LV, 1);
    RankingListCtrl::Instance->SendRankingListReq(RANKING_TYPE::RANKING_TYPE_MERITORIOUS, 1);
  }
  WangChengZhengBaCtrl::SendManagerReq();
}

void RankTopManPage::OnRankingData(int type) {
  if (!shown_once_ || !RankingListData::Instance || !BrowseCtrl::Instance) return;
  // A call carries one type, so at most one of these is true, and battle alone can pick the
  // display and the token below.
  const bool battle = type == RANKING_TYPE::RANKING_TYPE_WARRIOR_LV && !battle_shown_;
  const bool merit = type == RANKING_TYPE::RANKING_TYPE_MERITORIOUS && !merit_shown_;
  if (!battle && !merit) return;
  const RankingRow* first = RankingListData::Instance->GetFirstRow(type);
  if (!first || first->no_data || first->role_name.empty()) return;
  const int display = battle ? kBattleDisplay : kMeritDisplay;
  ScopedNotify& token = battle ? battle_token_ : merit_token_;
  // The shown flag is set when the record arrives, not when it is asked for, so a ranking answer
  // repeated before then asks again and replaces the token. The callback copies display and battle
  // because it can run after these locals are gone.
  token = BrowseCtrl::Instance->BrowRoleInfo(kRankingDisplayKind, first->role_name, first->role_id,
                                             OUT_LINE_SHOW_TYPE::RANK_LIST, FORMVIEW_OUTLINE_RANKING,
                                             [this, display, battle](const BrowseRoleRecord& record) {
                                               if (RoleDisplay* d = GetDisplay(display)) d->SetRoleVo(record.attrs);
                                               if (engine::Text* name = GetNameText(display))
                                                 name->SetString(record.name);
                                               (battle ? battle_shown_ : merit_shown_) = true;
                                             });
}

void RankTopManPage::ShowManager() {
  RoleDisplay* d = GetDisplay(1);
  if (!d) return;
  const auto manager = WangChengZhengBaData::Instance ? WangChengZhengBaData::Instance->GetManagerByPos(1)
                                                      : std::optional<SiegeManager>{};
  const auto look = WangChengZhengBaData::GetDefaultEquipInfo(1).value_or(SiegeDefaultEquip{});
  // Starts from the default look of post 1, which stands as it is when there is no manager.
  RoleDisplay::RoleVo vo{{OBJ_ATTR::ENTITY_MODEL_ID, look.model},
                         {OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, look.weapon},
                         {OBJ_ATTR::ACTOR_WING_APPEARANCE, 0},
                         {OBJ_ATTR::ACTOR_SEX, 0},
                         {OBJ_ATTR::ACTOR_FOOT_APPEARANCE, 0}};
  std::string name = Language::Text("WangChengZhengBa", "NoPost");
  if (manager) {
    // The model id is the default plus the manager's sex, so a default of 100 with sex 1 gives
    // 101.
    vo[OBJ_ATTR::ENTITY_MODEL_ID] = look.model + manager->sex;
    vo[OBJ_ATTR::ACTOR_WEAPON_APPEARANCE] = manager->weapon;
    name = manager->name;
    d->SetLocalZOrder(10000);
  }
  d->SetRoleVo(vo);
  if (engine::Text* text = GetNameText(1)) text->SetString(name);
}

void RankTopManPage::ShowDefault(int display, int post) {
  RoleDisplay* d = GetDisplay(display);
  if (!d) return;
  // A post without a default entry falls back to a default-constructed look, so the figure is
  // still set.
  const auto look = WangChengZhengBaData::GetDefaultEquipInfo(post).value_or(SiegeDefaultEquip{});
  d->SetRoleVo({{OBJ_ATTR::ENTITY_MODEL_ID, look.model},
                {OBJ_ATTR::ACTOR_WEAPON_APPEARANCE, look.weapon},
                {OBJ_ATTR::ACTOR_WING_APPEARANCE, 0},
                {OBJ_ATTR::ACTOR_SEX, 0},
                {OBJ_ATTR::ACTOR_FOOT_APPEARANCE, 0}});
}

void RankTopManPage::DeleteMe() {
  // The bindings and tokens are dropped first, because their callbacks reach the displays and the
  // layout released below.
  data_binding_ = ScopedBinding();
  siege_binding_ = ScopedBinding();
  battle_token_ = ScopedNotify();
  merit_token_ = ScopedNotify();
  for (auto& d : displays_) d.reset();
  for (auto& e : title_effects_) {
    if (e) e->RemoveFromParent();
    e = nullptr;
  }
  layout_ = nullptr;
  view_ = nullptr;
}
