/*
 * Runs the arena tab on a layout owned by another view. InitPage adds its own title cells and
 * badge to that layout, wires the buttons and binds two events; from then on FlushInfo redraws the
 * fight count, step and boxes when base data arrives, and FlushTime redraws the restoration time.
 * Taps turn into requests or tab changes through ArenaCtrl and the view. DeleteMe undoes the
 * set-up and may run repeatedly, as InitPage and the destructor both call it.
 */
#include "game/arena/pages/arena_info_page.h"

#include <algorithm>
#include <cmath>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

constexpr double kRulesWidth = 398;
constexpr double kRulesFont = 22;

using node_util::Show;

}  // namespace

ArenaInfoPage::ArenaInfoPage() = default;
// A virtual call in a destructor reaches this class's own DeleteMe, which takes the added nodes
// out of the layout.
ArenaInfoPage::~ArenaInfoPage() { DeleteMe(); }

template <class T>
T* ArenaInfoPage::Node(std::string_view name) const {
  // Gives null before InitPage and after DeleteMe, so code that dereferences the result has to
  // check it.
  return view_ ? view_->GetNode<T>(name) : nullptr;
}

ArenaTitleRender* ArenaInfoPage::GetTitleCell(int step) const {
  // Steps count from 1 and the array from 0; a step outside 1 to 4 gives null instead of reading
  // past the array.
  return step >= 1 && step <= kSteps ? title_cells_[static_cast<std::size_t>(step - 1)].get() : nullptr;
}

void ArenaInfoPage::InitPage(XuiBaseView* view) {
  DeleteMe();  // a second set-up on the same layout leaves nothing of the first behind
  // This has to follow DeleteMe, which clears view_, and come before the first Node lookup, which
  // needs it.
  view_ = view;
  engine::Node* parent = Node("layout_arena");
  for (int i = 1; i <= kSteps; ++i) {
    const auto ph = view->GetPlaceholder("ph_arena_cell_" + std::to_string(i));
    auto cell = engine::MakeRef<ArenaTitleRender>(i, ph ? engine::Size{ph->w, ph->h} : engine::Size{200, 120});
    cell->Build();
    cell->SetName("arena_title_cell_" + std::to_string(i));
    if (ph) cell->SetPosition(ph->x, ph->y);
    // The cells share no data yet, so they stay hidden until FlushInfo knows the current step.
    cell->SetVisible(false);
    if (parent) parent->AddChild(cell, 2);
    title_cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
  for (int i = 1; i <= 4; ++i) {
    // Stars that the layout lacks are left out, which lets FlushInfo use the pointers without a
    // null check.
    if (auto* s = Node<engine::ImageView>("star_1_" + std::to_string(i))) stars_1_.push_back(s);
    if (auto* s = Node<engine::ImageView>("star_2_" + std::to_string(i))) stars_2_.push_back(s);
  }
  Show(Node("layout_arena_star_1"), false);
  Show(Node("layout_arena_star_2"), false);
  badge_ = engine::ImageView::Create(ResPath::GetArena("img_1"));
  badge_->SetName("img_continous_win");
  if (const auto ph = view->GetPlaceholder("ph_continous_win")) badge_->SetPosition(ph->x, ph->y);
  badge_->SetVisible(false);
  if (parent) parent->AddChild(badge_, 1);
  XUI::RichTextSetCenter(Node("rich_fight_cnt"));
  XUI::RichTextSetCenter(Node("rich_cd"));
  BuildRules();
  // Draws data that is already held; later answers come in through the event bound below.
  FlushInfo();
  XUI::AddClickEventListener(Node("btn_match_begin"), [this](engine::Node*) { OnClickMatchBegin(); });
  XUI::AddClickEventListener(Node("btn_buy_match_cnt"), [this](engine::Node*) { OnClickBuyCnt(); });
  XUI::AddClickEventListener(Node("layout_rank_entry"), [this](engine::Node*) { OnClickRank(); });
  for (int i = 1; i <= kSteps; ++i)
    XUI::AddClickEventListener(Node("layout_box_" + std::to_string(i)), [this, i](engine::Node*) { OnClickBox(i); });
  base_event_ = ScopedBinding(GlobalEventSystem::Bind(ArenaEvent::BASE_DATA_BACK, [this] { FlushInfo(); }));
  time_event_ = ScopedBinding(GlobalEventSystem::Bind(ArenaEvent::FLUSH_TIME, [this] { FlushTime(); }));
}

void ArenaInfoPage::BuildRules() {
  auto* scroll = Node<engine::ScrollView>("scroll_base_rules");
  if (!scroll) return;
  auto rich = engine::MakeRef<engine::RichText>();
  rich->SetName("arena_rules_text");
  rich->SetWrapWidth(kRulesWidth);
  RichTextUtil::ParseRichText(rich.get(), Language::Text("Arena", "Interp"), kRulesFont);
  const engine::Size view_size = scroll->GetContentSize();
  // The inner area is never lower than the visible one. With a view 300 high, a text of 500 gives
  // 510, while a text of 200 gives 300 and so still starts at the top edge.
  const double inner_h = std::max(rich->GetLaidOutSize().height + 10, view_size.height);
  scroll->SetInnerContainerSize({view_size.width, inner_h});
  // Anchored at its top centre and placed at the full inner height, the text hangs down from the
  // top.
  rich->SetAnchorPoint({0.5, 1});
  rich->SetPosition(view_size.width / 2, inner_h);
  scroll->AddToContainer(rich);
  scroll->JumpToTop();
}

// Showing the tab refreshes just the time here; the rest is redrawn when base data arrives.
void ArenaInfoPage::UpdateData(const nlohmann::json& /*params*/) { FlushTime(); }

void ArenaInfoPage::FlushInfo() {
  const ArenaData* data = ArenaData::Instance;
  if (!view_ || !data) return;
  const ArenaBaseInfo& info = data->GetArenaBaseData();
  // An absent count means that the base data is not there yet, which differs from a count of 0, so
  // nothing is drawn from it.
  if (!info.rest_cnt) return;
  const int rest = *info.rest_cnt;
  if (auto* rich = Node<engine::RichText>("rich_fight_cnt"))
    RichTextUtil::ParseRichText(rich, FormatText(Language::Text("Arena", "RestCnt"), rest));
  // One of the two buttons shows at a time: start while fights are left, buy at zero. The buy
  // button is also disabled when HaveBuyCnt says no.
  Show(Node("btn_match_begin"), rest > 0);
  Show(Node("btn_buy_match_cnt"), rest <= 0);
  XUI::SetButtonEnabled(Node("btn_buy_match_cnt"), data->HaveBuyCnt());
  const ArenaStepStar ss = ArenaData::GetStepStar(info.level);
  const auto row = ArenaData::GetLevelCfg(info.level);
  if (badge_) badge_->SetVisible(info.continuous == 1);
  // Both star rows are painted although one is visible. With 3 stars, indexes 0 to 2 get star_6_1
  // and the others star_6_2.
  for (const auto* stars : {&stars_1_, &stars_2_})
    for (std::size_t i = 0; i < stars->size(); ++i)
      (*stars)[i]->LoadTexture(ResPath::GetCommon(static_cast<int>(i) + 1 <= ss.star ? "star_6_1" : "star_6_2"));
  for (int step = 1; step <= kSteps; ++step) {
    ArenaTitleRender* cell = GetTitleCell(step);
    if (!cell) continue;
    const bool current = step == ss.step;
    cell->SetVisible(current);
    // Only the current step's cell is filled, and only if the level has a configuration row;
    // otherwise it keeps its previous content.
    if (current && row) cell->SetData(ArenaTitleData{ss.step, ss.star, row->first, row->second});
  }
  Show(Node("layout_arena_star_1"), ss.step == 1);
  Show(Node("layout_arena_star_2"), ss.step != 1);
  for (int box = 1; box <= kSteps; ++box) {
    engine::Node* layout = Node("layout_box_" + std::to_string(box));
    auto* img =
        layout ? dynamic_cast<engine::ImageView*>(layout->GetChildByName("img_box_" + std::to_string(box))) : nullptr;
    if (!img) continue;
    // With step 2 current, the second box loads box_2 and the first loads box_1_1.
    const std::string name = "box_" + std::to_string(box) + (box == ss.step ? "" : "_1");
    img->LoadTexture(ResPath::GetArena(name));
  }
}

void ArenaInfoPage::FlushTime() {
  auto* rich = Node<engine::RichText>("rich_cd");
  if (!rich) return;
  const std::optional<double> end = ArenaData::Instance ? ArenaData::Instance->GetArenaCntAddCd() : std::nullopt;
  // Without an end time the text is cleared, so an old countdown does not stay on screen.
  if (!end) {
    RichTextUtil::ParseRichText(rich, "");
    return;
  }
  // An end time already past shows as zero, not as a negative time.
  const double left = std::max(0.0, *end - Status::NowTime);
  RichTextUtil::ParseRichText(rich, FormatText(Language::Text("Arena", "CdDesc"), TimeUtil::FormatSecond(left)));
}

void ArenaInfoPage::OnClickMatchBegin() { ArenaCtrl::ArenaMatchReq(); }

void ArenaInfoPage::OnClickBuyCnt() {
  const ArenaData* data = ArenaData::Instance;
  if (!data) return;
  const ArenaBaseInfo& info = data->GetArenaBaseData();
  // Checked again on the tap itself: an unknown count or remaining fights stop the purchase
  // dialogue.
  if (!info.rest_cnt || *info.rest_cnt > 0) return;
  // The dialogue and its confirm action are made once and reused. The price is written on each
  // opening because it can differ from the last one.
  if (!buy_alert_) {
    buy_alert_ = MakeView<Alert>();
    buy_alert_->SetLableString("");
    buy_alert_->SetOkFunc([] { ArenaCtrl::ArenaBuyTimeReq(); });
  }
  buy_alert_->SetLableString(FormatText(Language::Text("Arena", "BuyTip"), data->GetBuyCost()));
  buy_alert_->Open();
}

void ArenaInfoPage::OnClickRank() {
  if (view_) view_->ChangeToIndex(TabIndex::honor_arena_rank);
}

void ArenaInfoPage::OnClickBox(int box) {
  engine::Node* layout = Node("layout_box_" + std::to_string(box));
  if (!layout || !ArenaCtrl::Instance) return;
  const engine::Vec2 at = layout->GetPosition();
  ArenaCtrl::Instance->OpenShowRewardView(box, at.x, at.y);
}

void ArenaInfoPage::DeleteMe() {
  // The event bindings go first, so no event reaches the page while its nodes are being dropped.
  base_event_ = ScopedBinding();
  time_event_ = ScopedBinding();
  for (auto& cell : title_cells_) {
    // The layout holds the cell as a child too, so letting go of the reference alone would leave
    // it there.
    if (cell) cell->RemoveFromParent();
    cell = nullptr;
  }
  if (badge_) badge_->RemoveFromParent();
  badge_ = nullptr;
  // These are plain pointers to nodes of the layout. InitPage appends to the lists, so leftovers
  // would mix with the stars of the next set-up.
  stars_1_.clear();
  stars_2_.clear();
  buy_alert_.reset();
  view_ = nullptr;
}
