/*
 * Fills two modal text windows above the login screen. The notice window cuts one cached string
 * into titles and contents, two lists that share an index, builds a tab per title, and shows the
 * content of the chosen tab. Tab numbers start at 1 while the lists start at 0. Both windows
 * create their rich text once on loading and drop it on release, so its pointer also tells whether
 * the build is done.
 */
#include "game/login/notice_view.h"

#include <algorithm>

#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/services.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/login/login_consts.h"

namespace {
// Every notice and age window stands on the plain back panel, its own layout and the frame.
std::vector<XuiConfigEntry> FramedLayout(const char* table, const std::vector<int>& tabs) {
  return {XuiConfigEntry{"common_ui_cfg", 1, tabs}, XuiConfigEntry{table, 1, tabs},
          XuiConfigEntry{"common_ui_cfg", 2, tabs}};
}

// Keeps empty pieces and returns at least one, so a caller may read element 0 unchecked: "a|||"
// gives "a" and "", and "" gives one empty string. The separator must not be empty, since the
// search position would then stop advancing.
std::vector<std::string> Split(std::string_view text, std::string_view sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find(sep, at);
    out.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + sep.size();
  }
  return out;
}
}  // namespace

// ---- notice ----

NoticeView::NoticeView() : XuiBaseView(ViewName::Notice) {
  is_modal = true;
  zorder = ZORDER_LOGIN + 10;
  def_index = 1;
  // One tab per page, as many as the notice has: the layouts stand on every tab.
  config_tab = FramedLayout("update_gonggao_ui_cfg", {0});
  title_path = ResPath::GetLogin("title_1");
  texture_path_list = {"res/xui/login.png"};
}

// Both lists are cleared first and then grow together, one entry each per page. An empty note
// leaves them empty, and the tab bar then gets no titles.
void NoticeView::Parser() {
  title_list.clear();
  text_content_list.clear();
  const std::string note = engine::DataCacheGet("GAME_UPDATE_NOTE");
  if (note.empty()) return;
  for (const std::string& page : Split(note, "|||")) {
    if (static_cast<int>(title_list.size()) >= kMaxPages) {
      Log("NoticeView: the notice has more than ", kMaxPages, " pages; the rest are not shown");
      break;
    }
    // A page without "@@@" becomes a title with empty content. Pieces after the second are
    // dropped: "A@@@B@@@C" gives title "A" and content "B".
    std::vector<std::string> parts = Split(page, "@@@");
    title_list.push_back(parts[0]);
    text_content_list.push_back(parts.size() > 1 ? parts[1] : std::string());
  }
}

// Parser must have run before this, because the number of tabs comes from title_list. Without the
// container node there is no tab bar, which the other methods allow for.
void NoticeView::CreateTabbarList() {
  engine::Node* container = GetNode("scroll_cell_container");
  if (!container) return;
  const engine::Size size = container->GetContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(size.width, size.height);
  tabbar_->space_interval_V = 8;
  // Each tab is the common toggle picture stretched around its centre rectangle, drawn by a
  // frame behind the title: the toggle itself draws no picture.
  TabbarStyle style;
  style.normal.clear();
  style.selected.clear();
  style.w = size.width;
  style.h = 60;
  tabbar_->CreateWithNameList(
      container, 0, 0, [this](int index) { SelectTabCallback(index); }, title_list, true, style);
  for (int i = 1; i <= tabbar_->GetCount(); ++i) {
    TabbarToggle* toggle = tabbar_->GetToggleByIndex(i);
    if (!toggle) continue;
    toggle->SetScale9Enabled(true);  // keeps the tab's size through selection
    toggle->SetContentSize({style.w, style.h});
    auto frame = engine::ImageView::Create(ResPath::GetCommon("toggle_4"));
    frame->SetName("toggle_frame");
    frame->SetScale9Enabled(true);
    frame->SetCapInsets({44, 20, 10, 10});
    frame->SetContentSize({style.w, style.h});
    toggle->AddChild(frame, -1);
  }
  if (engine::Node* v = tabbar_->GetView()) v->SetName("notice_tabbar");
}

void NoticeView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  // A later load must not parse again or put a second tab bar into the container.
  if (rich_) return;
  Parser();
  CreateTabbarList();
  if (auto* scroll = GetNode<engine::ScrollView>("scroll_content")) {
    rich_ = engine::RichText::Create();
    rich_->SetWrapWidth(scroll->GetContentSize().width);
    rich_->SetVerticalSpace(10);
    // The anchor is the middle of the top edge, which SetPageContent relies on when it places the
    // text at half the width and the full height.
    rich_->SetAnchorPoint({0.5, 1});
    AddNode("rich_notice_page", rich_, "rich_text");
    scroll->AddToContainer(rich_);
  }
}

// Brings the tab bar in line when the page was chosen elsewhere. A tab that is already selected is
// left alone, so a change that began at the bar is not sent back to it.
void NoticeView::ShowIndexCallBack(int tab) {
  if (tabbar_ && tabbar_->GetCurSelectIndex() != tab && tab >= 1 && tab <= tabbar_->GetCount())
    tabbar_->ChangeToIndex(tab);
  Flush(tab);
}

void NoticeView::SelectTabCallback(int index) {
  ChangeToIndex(index);
  Flush(index);
}

// Page 3 reads element 2. A tab outside the list, such as tab 1 of an empty notice, leaves the
// shown text as it is.
void NoticeView::OnFlush(const nlohmann::json& /*param_t*/, int tab) {
  if (tab >= 1 && static_cast<std::size_t>(tab) <= text_content_list.size())
    SetPageContent(text_content_list[static_cast<std::size_t>(tab) - 1]);
}

void NoticeView::SetPageContent(const std::string& text) {
  auto* scroll = GetNode<engine::ScrollView>("scroll_content");
  if (!scroll || !rich_) return;
  RichTextUtil::ParseRichText(rich_.get(), text);
  const engine::Size view = scroll->GetContentSize();
  // The text must be parsed before its height is read. The inner area never gets lower than the
  // view, so short text still starts at the top: in a view 500 high, text of 300 gives 500 and
  // text of 700 gives 720.
  const double h = std::max(rich_->GetLaidOutSize().height + 20, view.height);
  scroll->SetInnerContainerSize({view.width, h});
  rich_->SetPosition(view.width / 2, h);
  scroll->JumpToTop();
}

// Clearing rich_ lets the next LoadCallBack build everything anew.
void NoticeView::ReleaseCallBack() {
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  rich_.reset();
  title_list.clear();
  text_content_list.clear();
}

// ---- age rating ----

AgeView::AgeView() : XuiBaseView(ViewName::AgeView) {
  is_modal = true;
  zorder = ZORDER_LOGIN + 10;
  def_index = 1;
  config_tab = FramedLayout("age_ui_cfg", {1});
  title_path = ResPath::GetLogin("title_3");
  texture_path_list = {"res/xui/login.png"};
}

// If the scroll node is missing, rich_ stays null and SetPageContent does nothing.
void AgeView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  if (rich_) return;
  auto* scroll = GetNode<engine::ScrollView>("textScroll");
  if (!scroll) return;
  rich_ = engine::RichText::Create();
  rich_->SetWrapWidth(920);
  rich_->SetContentSize({920, 512});
  rich_->SetAnchorPoint({0, 1});
  AddNode("rich_age_text", rich_, "rich_text");
  scroll->AddToContainer(rich_);
}

void AgeView::ShowIndexCallBack(int /*tab*/) { SetPageContent(); }

void AgeView::SetPageContent() {
  auto* scroll = GetNode<engine::ScrollView>("textScroll");
  if (!scroll || !rich_) return;
  // Should the colour not parse, the default RichColour is used.
  RichTextUtil::ParseRichText(rich_.get(), Language::Text("AgeView", "MessageText"), 20,
                              RichTextUtil::ParseColour("fffedb").value_or(RichColour{}).rgb);
  const engine::Size size = rich_->GetLaidOutSize();
  // Height is at least 512, the top-left anchor sits at that height, and so text 400 high still
  // begins at the upper edge instead of the lower one.
  const double h = std::max(size.height, 512.0);
  rich_->SetPosition(0, h);
  scroll->SetInnerContainerSize({std::max(size.width, 920.0), h});
  scroll->JumpToTop();
}

void AgeView::ReleaseCallBack() { rich_.reset(); }
