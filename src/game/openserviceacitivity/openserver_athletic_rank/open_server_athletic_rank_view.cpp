/*
 * Draws the daily ranking window and its rows from the model. Opening the window sends the day's
 * request through the controller, while a flush only reads what the model holds at that moment.
 * The list gets the rewards of today's table row, and each row uses its own list index as the rank
 * to look up its holder. A repeating timer redraws the countdown separately from the flushes.
 */
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_ser_athletic_rank_data.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_ctrl.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr double kCellGap = 2;
constexpr double kCellScale = 0.9;

OpenSerAthleticRankData* Model() { return OpenSerAthleticRankData::Instance; }
OpenServerAthleticRankCtrl* Ctrl() { return OpenServerAthleticRankCtrl::Instance; }

std::string Lang(std::string_view key) { return Language::Text("OpenServiceAcitivity", key); }

engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }

using node_util::SetText;

// A missing node or one that is not a text fails the cast and is left alone, so callers need not
// check FindNode.
void SetColour(engine::Node* n, const COLOR3B& c) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) t->SetTextColor(ToEngine(c));
}
}  // namespace

// ======== row ========

void OpenSerAthleticRankRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_cells_list")) {
    // The placeholder's place and width are kept because OnFlush works out the cells' position
    // from them on each fill, not from where the list last stood.
    ph_x_ = ph->GetPosition().x;
    ph_y_ = ph->GetPosition().y;
    ph_w_ = ph->GetContentSize().width;
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph_x_, ph_y_, ph_w_, ph->GetContentSize().height, MakeRenderFactory<GridCell>(),
                   ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(kCellGap);
    if (engine::Node* v = cells_->GetView()) {
      v->SetName("athletic_rank_cells");
      v->SetScale(kCellScale);
    }
  }
}

void OpenSerAthleticRankRender::OnFlush() {
  const AthleticRankReward* reward = GetDataAs<AthleticRankReward>();
  if (!reward || !Model()) return;
  const int rank = GetIndex();
  SetName("athletic_rank_row_" + std::to_string(rank));
  if (rank >= 1 && rank <= 3) {
    // The crown is created once, on the first draw with rank 1 to 3, and centred on its
    // placeholder; later draws only change its texture.
    if (!crown_)
      if (engine::Node* ph = FindNode("ph_rank_img")) {
        crown_ = engine::ImageView::Create();
        crown_->SetName("img_rank_crown");
        crown_->SetPosition(ph->GetPosition().x + ph->GetContentSize().width / 2,
                            ph->GetPosition().y + ph->GetContentSize().height / 2);
        AddChild(crown_.get(), 40);
      }
    if (crown_) crown_->LoadTexture(ResPath::GetRankingList("bg_crowns_" + std::to_string(rank)));
    SetText(FindNode("txt_ranking"), "");
    static constexpr std::array<std::string_view, 3> kColours = {"ffff00", "de00ff", "00ff00"};
    const COLOR3B c = Str2C3b(kColours[static_cast<std::size_t>(rank - 1)]);
    SetColour(FindNode("lbl_rankinglistplayer_name"), c);
    SetColour(FindNode("txt_count"), c);
  } else {
    if (crown_) crown_->SetVisible(false);
    SetText(FindNode("txt_ranking"), std::to_string(rank));
  }
  // Other players' names stay plain text.
  const AthleticRankHolder* holder = Model()->GetOnRankInfoByRank(rank);
  SetText(FindNode("lbl_rankinglistplayer_name"), holder ? holder->name : Language::Text("Common", "ZanWu"));
  // A rank with a holder shows that holder's value. An empty one shows the least value needed,
  // followed by the day's title and a fixed phrase.
  SetText(FindNode("txt_count"), holder ? std::to_string(holder->value)
                                        : std::to_string(reward->needMinValue) +
                                              OpenServerAthleticRankView::DayTitle() + Lang("DailyAthleticRankDesc"));
  OpenServerAthleticRankCtrl* ctrl = Ctrl();
  const bool day_passed = ctrl && ctrl->GetIsDayPass();
  // Holders change with each answer, but the rewards only with the day, so the cells are filled
  // once and then again only after a day change.
  if (!cells_ || (filled_ && !day_passed)) return;
  // The flag is shared by all rows, so clearing it in the first one would leave the others with
  // yesterday's rewards. The row of the last rank clears it, which relies on that row being drawn
  // after the rest.
  if (day_passed && rank == Model()->GetRankTotalNum()) ctrl->ResetIsDayPass();
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(reward->awards);
  const std::size_t n = items.size();
  double x = ph_x_;
  // Up to three cells are centred in the placeholder; a longer list starts at its left edge.
  if (n <= 3) {
    // The width is taken after scaling: three cells make (3 * kSize + 2 * 2) * 0.9. With no items
    // the gap count must be forced to 0, because n is unsigned and n - 1 would wrap.
    const double w =
        (static_cast<double>(n) * BaseCell::kSize + static_cast<double>(n == 0 ? 0 : n - 1) * kCellGap) * kCellScale;
    x = ph_x_ + (ph_w_ - w) / 2;
  }
  if (cells_->GetView()) cells_->GetView()->SetPosition(x, ph_y_);
  cells_->SetDataList(items);
  filled_ = true;
}

// ======== window ========

OpenServerAthleticRankView::OpenServerAthleticRankView() : XuiBaseView(ViewName::OpenSerDailyAthleticRank) {
  is_async_load = false;
  texture_path_list = {"res/xui/rankinglist.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"open_server_athletic_rank_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  def_index = 1;
}

OpenServerAthleticRankView::~OpenServerAthleticRankView() = default;

int OpenServerAthleticRankView::ShownDay() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // The upper limit is applied first and the lower one last, so 1 wins when the table is missing:
  // min(3, 0) = 0, then max(1, 0) = 1. On day 9 of a 7-day table the result is 7. std::clamp would
  // not do here, as its limits must not cross.
  return std::max(1, std::min(day, OpenSerAthleticRankData::GetTotalDay()));
}

std::string OpenServerAthleticRankView::DayTitle() {
  return Language::Get("OpenServiceAcitivity", "DailyAthleticValueTitle", ShownDay()).value_or("");
}

void OpenServerAthleticRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list, the click handler and the timer are set up on the first load only; a second pass
  // would add another of each.
  if (loaded_times > 1) return;
  list_ = MakeLayoutList<OpenSerAthleticRankRender>(*this, GetNode("layout_athletic_rank"), "ph_ranking_list",
                                                    "ph_rankinglist_item",
                                                    {.name = "athletic_rank_list", .interval = 5, .margin = 2, .z = 2});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  // Drawn once here so the countdown does not stay blank until the timer first fires.
  FlushTime();
  XUI::AddClickEventListener(GetNode("btn_tip"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Lang("DailyAthleticHelpContent"), Lang("DailyAthleticHelpTitle"));
  });
  // The callback captures this, so the timer must not outlive the window's nodes; ReleaseCallBack
  // cancels it.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  XUI::RichTextSetCenter(GetNode("rich_count_down"));
}

void OpenServerAthleticRankView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (Ctrl()) Ctrl()->SendDayReq();
}

void OpenServerAthleticRankView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServerAthleticRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  OpenSerAthleticRankData* d = Model();
  if (!d) return;
  const std::string title = DayTitle();
  const std::string label = FormatText(Lang("DailyAthleticCommonStr"), title);
  // Empty until the model has been reset with a readable table, so each use below has a fallback:
  // blank texts, an empty list and window id 0.
  const std::optional<AthleticRankDayCfg>& cfg = d->GetRankCfg();
  SetText(GetNode("txt_desc"), cfg ? cfg->activityDesc : "");
  SetText(GetNode("txt_in_rank_tip"), cfg ? cfg->activityLimitDesc : "");
  SetText(GetNode("txt_win_title_name"), cfg ? cfg->activityTitle : "");
  SetText(GetNode("txt_own_num"), label + "：" + std::to_string(d->GetMyInfo().first));
  SetText(GetNode("txt_zhanli_type"), label);
  // Element 0 of Rewards is rank 1. The row count equals the model's GetRankTotalNum, which the
  // rows rely on to recognise the last rank.
  if (list_) list_->SetDataList(cfg ? cfg->Rewards : std::vector<AthleticRankReward>{});
  if (auto* rich = GetNode<engine::RichText>("rich_go_way"))
    RichTextUtil::ParseRichText(rich, FormatText(Lang("DailyAthleticOpenLink"), cfg ? cfg->wndId : 0, title), 22,
                                COLOR3B::GREEN);
}

void OpenServerAthleticRankView::FlushTime() {
  auto* rich = GetNode<engine::RichText>("rich_count_down");
  if (!rich) return;
  // Seconds left of a day of 86400: at 23:00 the clock gives 82800, which leaves 3600.
  const int left = 86400 - ActivityData::GetNowShortTime();
  RichTextUtil::ParseRichText(
      rich, FormatText(Lang("DailyAthleticRankTime"), TimeUtil::FormatSecond2Str(static_cast<double>(left))), 22,
      COLOR3B::GREEN);
}

void OpenServerAthleticRankView::ReleaseCallBack() {
  list_.reset();
  timer_.Cancel();
}
