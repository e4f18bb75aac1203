/*
 * Shows one help topic at a time, with the server's opening time for game masters. A tab press
 * goes to ChangeToIndex; ShowIndexCallBack then brings the tab bar and the top picture in line and
 * flushes, and OnFlush reads the topic's rows anew from HelpData. The tab bar and list are built
 * once per load and dropped in ReleaseCallBack.
 */
#include "game/help/help_view.h"

#include <ctime>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/help/help_data.h"
#include "game/scene/scene.h"

namespace {

// Joins a year-month-day date and the C locale's own time format with a space. Without a clock the
// text is empty.
std::string LocalDateTime(std::int64_t unix_seconds) {
  const engine::Clock* clock = engine::Clock::Current();
  if (!clock) return {};
  const std::tm tm = clock->LocalTime(unix_seconds);
  char date[32] = {};
  char time[32] = {};
  std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
  std::strftime(time, sizeof time, "%X", &tm);
  return std::string(date) + " " + time;
}

}  // namespace

void HelpListItem::CreateChild() {
  // The nodes looked up below come from the layout, so it has to be built first. Each pointer may
  // be null and is tested where it is used.
  BuildFromLayout();
  btn_go_ = FindNode<engine::Button>("btn_go");
  bg_ = FindNode<engine::ImageView>("img9_bg");
  name_ = FindNode<engine::Text>("lbl_name");
  star_ = FindNode<engine::RichText>("rich_star");
  XUI::AddClickEventListener(btn_go_, [this](engine::Node*) { OnClickGoHandler(); });
  if (star_) star_->SetAnchorPoint({0.5, 0.5});
}

void HelpListItem::OnFlush() {
  const HelpRow* row = GetDataAs<HelpRow>();
  if (!row) return;
  SetName("help_row_" + std::to_string(GetIndex()));
  // Rows alternate: odd rows grey, even rows white.
  if (bg_) bg_->SetColor(GetIndex() % 2 == 0 ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
  if (name_) name_->SetString(row->title);
  if (btn_go_) btn_go_->SetTitleText(row->btn_name);
  // Both numbers of the tag are the row's star count, so 3 stars give "{star;3;3}".
  if (star_)
    RichTextUtil::ParseRichText(star_, "{star;" + std::to_string(row->star) + ";" + std::to_string(row->star) + "}");
}

// Looks the row up at the click, so the button acts on the data the cell holds at that moment. A
// window name wins over the teleport: fly_id is used only when open_view is empty.
void HelpListItem::OnClickGoHandler() {
  const HelpRow* row = GetDataAs<HelpRow>();
  if (!row) return;
  if (!row->open_view.empty()) {
    ItemData::OpenViewByCfg(row->open_view);
  } else if (Scene::Instance) {
    Scene::Instance->SendQuicklyTransportReq(row->fly_id);
  }
}

HelpView::HelpView() : XuiBaseView(ViewName::Help) {
  is_modal = true;
  // Tabs count from 1, so this opens the first topic.
  def_index = 1;
  // The back panel, the help layouts, then the frame with its title and close button on top.
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"help_ui_cfg", 1, {0}},
                XuiConfigEntry{"help_ui_cfg", 2, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

HelpView::~HelpView() = default;

void HelpView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  InitTabbar();
  CreateHelpList();
  if (auto* rich = GetNode<engine::RichText>("rich_gm_opentime")) rich->SetAnchorPoint({0.5, 0.5});
}

void HelpView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HelpView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HelpView::InitTabbar() {
  engine::Node* holder = GetNode("scroll_tabbar");
  if (!holder) return;
  tabbar_ = std::make_unique<ScrollTabbar>();
  const engine::Size size = holder->GetContentSize();
  tabbar_->SetViewSize(size.width, size.height);
  TabbarStyle style;
  style.normal = ResPath::GetCommon("btn_102");
  tabbar_->CreateWithNameList(
      holder, 0, 0, [this](int index) { SelectTabCallback(index); }, HelpData::GetHelpNameList(), false, style);
  tabbar_->SetSpaceInterval(kTabSpacing);
  // The window may already have a current tab when the bar is built, and the new bar has to be
  // moved to it. An index of 0 or less means there is none to restore.
  if (GetShowIndex() > 0) tabbar_->ChangeToIndex(GetShowIndex());
}

void HelpView::SelectTabCallback(int index) { ChangeToIndex(index); }

void HelpView::CreateHelpList() {
  list_ = MakeLayoutList<HelpListItem>(*this, GetNode("layout_help"), "ph_list", "ph_list_item",
                                       {.interval = 2, .margin = 2, .z = kListZOrder});
}

void HelpView::ShowIndexCallBack(int tab) {
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  if (auto* img = GetNode<engine::ImageView>("img_top_bg")) {
    // The layout's size is taken before the texture is loaded and put back afterwards, so each
    // topic's picture fills the same box whatever its own size.
    const engine::Size box = img->GetContentSize();
    img->LoadTexture(ResPath::GetBigPainting("help_bg_" + std::to_string(tab)));
    img->SetContentSize(box);
  }
  Flush(tab);
}

void HelpView::OnFlush(const nlohmann::json& /*params*/, int tab) {
  if (list_) {
    // A flush that names no tab falls back to the one on show. Any flush refills the list and
    // returns it to the top, including the one that follows a server time message.
    list_->SetDataList(HelpData::GetHelpListByType(tab > 0 ? tab : GetShowIndex()));
    list_->JumpToTop();
  }
  auto* rich = GetNode<engine::RichText>("rich_gm_opentime");
  if (!rich) return;
  // Without HelpData the default gm_level of 0 hides the line, as it does for ordinary players.
  const OpenServerInfo info = HelpData::Instance ? HelpData::Instance->GetOpenServerInfo() : OpenServerInfo{};
  rich->SetVisible(info.gm_level > 0);
  if (info.gm_level > 0) RichTextUtil::ParseRichText(rich, LocalDateTime(info.open_server_time));
}

void HelpView::ReleaseCallBack() {
  // DeleteMe has to run while the bar still exists, so it precedes the reset.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  list_.reset();
}
