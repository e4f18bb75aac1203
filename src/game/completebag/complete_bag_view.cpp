/*
 * Paints one modal window from two sources: the download counters in CompleteBagData and the award
 * state of one achievement. The first load builds the reward cells and binds download and
 * achievement events to UpdateContent, which repaints the bar, the texts and the buttons. The
 * buttons change nothing on screen themselves: they start the download or send the reward request.
 * last_loaded_ carries the byte count from one repaint to the next for the speed figure, and
 * ReleaseCallBack drops the bindings.
 */
#include "game/completebag/complete_bag_view.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_award_cells.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/common/view_name.h"
#include "game/completebag/complete_bag_ctrl.h"
#include "game/completebag/complete_bag_event.h"
#include "game/events/achievement_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/format_text.h"

namespace {
constexpr int kCellCount = 5;

CompleteBagData* Data() { return CompleteBagData::Instance; }

// Shortest form: 12, 12.5.
std::string Shortest(double v) {
  // to_string writes six decimals, so 12.5 arrives as "12.500000" and 12 as "12.000000".
  std::string s = std::to_string(v);
  // Zeros are stripped only behind a decimal point; without this test "120" would shrink to "12".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

void ShowBar(XuiBaseView& v, double percent) {
  if (auto* bar = v.GetNode<engine::LoadingBar>("progress_bar")) bar->SetPercent(percent);
}

void SetSizeText(XuiBaseView& v, const std::string& text) {
  if (auto* t = v.GetNode<engine::Text>("txt_size")) t->SetString(text);
}
}  // namespace

CompleteBagView::CompleteBagView() : XuiBaseView(ViewName::CompleteBag) {
  is_modal = true;
  def_index = 1;
  config_tab = {XuiConfigEntry{"download_gift_ui_cfg", 1, {1}}};
  texture_path_list = {"res/xui/download_gift.png"};
}

std::string CompleteBagView::SizeText(std::int64_t bytes_since_last, std::int64_t loaded, std::int64_t total) {
  constexpr double kMiB = 1048576;
  // Whole KiB are counted first and then halved: 3072 bytes give 3 * 0.5 = 1.5. A negative
  // difference, when the counter went back since the last repaint, counts as 0.
  const double speed = std::floor(static_cast<double>(std::max<std::int64_t>(bytes_since_last, 0)) / 1024) * 0.5;
  // Halved and rounded up, so a started download never reads 0m: 3 MiB give ceil(1.5) = 2.
  const double loaded_m = std::ceil(static_cast<double>(loaded) / kMiB * 0.5);
  const double total_m = std::ceil(static_cast<double>(total) / kMiB * 0.5);
  return "速度:" + Shortest(speed) + "k/s  加载进度:" + Shortest(loaded_m) + "m 总大小:" + Shortest(total_m) +
         "m(已存在文件不耗流量)";
}

void CompleteBagView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A later load must not bind the events and create the cells a second time.
  if (loaded_times > 1) return;
  const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                        HandleRenderUnit::Instance->GetHeight()}
                                                         : engine::Size{1136, 640};
  if (engine::Layout* root = GetRootNode()) root->SetContentSize(screen);
  if (engine::Node* panel = GetNode("layout_download_gift")) panel->SetPosition(screen.width / 2, screen.height / 2);
  cells_ = MakeAchieveAwardCells(*this, GetNode("layout_gift_cells"), kCellCount, CompleteBagData::AchieveID,
                                 AwardBind::Inherited, 300);
  XUI::AddClickEventListener(GetNode("btn_download"), [this](engine::Node*) { OnDownLoad(); });
  XUI::AddClickEventListener(GetNode("btn_award"), [this](engine::Node*) { OnAwardGift(); });
  handles_.push_back(GlobalEventSystem::Bind(CompleteBagEvent::PROGRESS, [this](int, int) { UpdateContent(); }));
  handles_.push_back(GlobalEventSystem::Bind(CompleteBagEvent::COMPLETE, [this](int, int) { UpdateContent(); }));
  handles_.push_back(GlobalEventSystem::Bind(CompleteBagEvent::CAL_TOTOL_SIZE, [this] { UpdateContent(); }));
  handles_.push_back(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { UpdateContent(); }));
  // Paints what is known before the check and sets last_loaded_; the call after the check picks up
  // what it changed.
  UpdateContent();
  if (CompleteBagData* d = Data()) d->CheckCompleteBagData();
  UpdateContent();
}

void CompleteBagView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void CompleteBagView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void CompleteBagView::OnDownLoad() {
  if (CompleteBagData* d = Data()) d->Start();
}

void CompleteBagView::OnAwardGift() {
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(CompleteBagData::AchieveID);
}

void CompleteBagView::UpdateContent() {
  CompleteBagData* d = Data();
  auto* download = GetNode<engine::Button>("btn_download");
  if (download) {
    // The button is reset first because the branches below only hide, disable or retitle it.
    download->SetVisible(true);
    download->SetEnabled(true);
    download->SetTitleText("立即下载");
  }
  const std::int64_t loaded = d ? d->loaded_size : 0;
  // No data object, no registered files and a finished download are all shown as 100% without a
  // download button.
  if (!d || d->total_file == 0 || d->total_file <= d->has_loaded) {
    SetSizeText(*this, "100%");
    ShowBar(*this, 100);
    if (download) download->SetVisible(false);
  } else {
    // A total of 0 bytes gives 0 instead of a division by zero. The floor below holds back 100
    // until the bytes are complete: 199 of 200 shows 99.
    const double share =
        d->total_size > 0 ? static_cast<double>(d->loaded_size) / static_cast<double>(d->total_size) : 0;
    ShowBar(*this, std::floor(share * 100));
    SetSizeText(*this, SizeText(loaded - last_loaded_, d->loaded_size, d->total_size));
    if (loaded > 0 && download) {
      download->SetTitleText("正在下载");
      download->SetEnabled(false);
    }
  }
  const AchieveAwardState s =
      AchieveData::Instance ? AchieveData::Instance->GetAwardState(CompleteBagData::AchieveID) : AchieveAwardState{};
  engine::Node* award = GetNode("btn_award");
  engine::Node* stamp = GetNode("img_award");
  if (award) award->SetVisible(false);
  if (stamp) stamp->SetVisible(false);
  // A finished achievement overrides the download display painted above, whatever the counters
  // say. Reward 0 offers the award button; another value shows the stamp and refreshes the main
  // window's icon.
  if (s.finish != 0) {
    if (download) download->SetVisible(false);
    ShowBar(*this, 100);
    SetSizeText(*this, "100%");
    if (s.reward == 0) {
      if (award) award->SetVisible(true);
    } else {
      if (stamp) stamp->SetVisible(true);
      if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::CompleteBag);
    }
  }
  // Stored last, since SizeText above needs the count of the previous repaint.
  last_loaded_ = loaded;
}

void CompleteBagView::ReleaseCallBack() {
  // The bound lambdas capture this, so they must be gone before the view is.
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  cells_.clear();
}
