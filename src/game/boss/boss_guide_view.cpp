/*
 * Shows a foldable panel with the bosses of the current activity and a title with the time left.
 * The rows and the title come from BossData; a flush hands them to the list, and each line then
 * counts down on its own timer. When a line's time runs out it asks BossCtrl for new data, and a
 * click on it sends the main role to the boss. The title has a separate timer, owned by the view.
 */
#include "game/boss/boss_guide_view.h"

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/activity_ids.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_util.h"

namespace {
engine::Color3B C3(COLOR3B c) { return engine::Color3B{c.r, c.g, c.b}; }

// Makes a background image that stretches to w by h; the scale-nine mode is switched on before the
// size is set.
engine::RefPtr<engine::ImageView> Frame(const char* image, double w, double h, double x, double y) {
  auto img = engine::ImageView::Create(ResPath::GetCommon(image));
  img->SetScale9Enabled(true);
  img->SetContentSize({w, h});
  img->SetPosition(x, y);
  return img;
}
}  // namespace

// The timer's callback holds this, so it is stopped before the line goes away.
GuideBossRender::~GuideBossRender() { timer_.Cancel(); }

void GuideBossRender::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({Width, Height});
  auto bg = engine::ImageView::Create(ResPath::GetCommon("btn_142"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({240, 55});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition(Width / 2, Height / 2);
  bg->SetName("guide_boss_line_bg");
  AddChild(bg);
  // The list's select callback leads to the same OnClickLine, so a line reacts whichever of the
  // two gets the tap.
  XUI::AddClickEventListener(bg.get(), [this](engine::Node*) { OnClickLine(); });
  text_ = engine::Text::Create("", 22);
  text_->SetAnchorPoint({0, 0});
  text_->SetTextAreaSize({210, 28});
  text_->SetTextHorizontalAlignment(engine::Text::HAlign::Left);
  text_->SetPosition(4, 10);
  AddChild(text_);
}

void GuideBossRender::OnFlush() {
  // Stopped before the row is checked, so a line left without a row does not go on counting, and a
  // refreshed one has a single timer.
  timer_.Cancel();
  if (!GetDataAs<ActivityBossRow>()) return;
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountdownStep(); }, 1));
  // Fills the text at once instead of after the first second.
  CountdownStep();
}

void GuideBossRender::CountdownStep() {
  const ActivityBossRow* row = GetDataAs<ActivityBossRow>();
  if (!row || !text_) return;
  // remaintime is a point in server time despite its name; the seconds left are the difference.
  const double left = row->remaintime - TimeCtrl::ServerNow();
  // Only a time below 0 ends the countdown. The timer is stopped before the request, so the ticks
  // of one countdown send it once. A row whose time is 0 asks for nothing.
  if (left < 0) {
    timer_.Cancel();
    if (row->time != 0 && BossCtrl::Instance && BossData::Instance)
      BossCtrl::Instance->ReqGuideBossData(BossData::Instance->GetActivityId());
  }
  const std::string name = DelNumByString(row->content);
  // Also reached after the timer has been stopped, so the last step still writes the text. At
  // exactly 0 the boss already shows as present, while the request waits for the next tick.
  if (left > 0) {
    text_->SetString(name + "(" + TimeUtil::FormatSecond(left, 2) + ")");
    text_->SetTextColor(C3(COLOR3B::WHITE));
  } else {
    text_->SetString(name + "(" + Language::Text("Boss", "BossAppear") + ")");
    text_->SetTextColor(C3(COLOR3B::GREEN));
  }
}

// The walk stays in the scene the role is in; the boss's position is looked up for that scene.
void GuideBossRender::OnClickLine() {
  const ActivityBossRow* row = GetDataAs<ActivityBossRow>();
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!row || !role || !BossData::Instance) return;
  const int scene_id = Scene::Instance->GetSceneId();
  // Dreamland bosses have their own position lookup; every other activity uses the common one.
  const auto [x, y] = BossData::Instance->GetActivityId() == ACTIVITY_DEFINE_DREAMLANDBOSS
                          ? BossData::GetDreamBossPos(scene_id, row->boss_id)
                          : BossData::GetBossPos(scene_id, row->boss_id);
  // A negative coordinate means that no position was found, for example because the boss is not in
  // this scene. The role then stays where it is.
  if (x < 0 || y < 0) {
    Log("[BossGuideView] no position for boss ", row->boss_id, " in scene ", scene_id);
    return;
  }
  // The boss id goes along with the move type, so the end of the walk knows which monster is
  // meant.
  role->LeaveFor(scene_id, x, y, MoveEndType::FightByMonsterId, row->boss_id);
}

BossGuideView::BossGuideView() : XuiBaseView(ViewName::GuideBoss) {
  is_modal = false;
  can_penetrate = true;
  is_async_load = true;
  zorder = kZOrder;
  texture_path_list = {"res/xui/consign.png"};
}

void BossGuideView::LoadCallBack(int, int loaded_times) {
  engine::Layout* root = GetRootNode();
  // The widgets and the title timer are made on the first load only; the flush at the end runs on
  // every load.
  if (loaded_times <= 1 && root) {
    if (HandleRenderUnit::Instance)
      root->SetPosition(HandleRenderUnit::Instance->GetWidth() / 2 + 245,
                        HandleRenderUnit::Instance->GetHeight() / 2 - 160);
    // Holds the list and the title bar, the two parts that fold away together.
    content_ = engine::Layout::Create();
    content_->SetName("guide_boss_content");
    content_->SetPosition(-24, 20);
    root->AddChild(content_);
    auto area = engine::Layout::Create();
    area->SetContentSize({250, 250});
    area->AddChild(Frame("img9_168", 260, 260, 125, 125));
    area->AddChild(Frame("img9_170", 248, 248, 125, 125));
    content_->AddChild(area);
    list_ = std::make_unique<ListView>();
    list_->Create(area.get(), 0, 4, 250, 242, MakeRenderFactory<GuideBossRender>());
    list_->SetItemsInterval(10);
    list_->SetMargin(3);
    // A tap on a line reaches the list first; lines show no selection.
    list_->SetSelectCallBack([](BaseRender* cell, int) {
      if (auto* line = dynamic_cast<GuideBossRender*>(cell)) line->OnClickLine();
    });
    auto fold = engine::Button::Create(ResPath::GetCommon("btn_dow_1"));
    fold->SetName("guide_boss_fold");
    fold->SetPosition(250 - 24, 250 + 20);
    // The fold button hangs on the root and not on content_; inside content_ it would vanish with
    // the first fold and the panel could not be opened again.
    root->AddChild(fold);
    XUI::AddClickEventListener(fold.get(), [this](engine::Node*) { OnClickFold(); });
    auto bar = engine::Layout::Create();
    bar->SetContentSize({250, 40});
    bar->SetPosition(0, 250);
    bar->AddChild(Frame("img9_168", 260, 40, 125, 20));
    bar->AddChild(Frame("img9_170", 248, 36, 125, 20));
    title_ = engine::Text::Create("", 21);
    title_->SetName("guide_boss_title");
    title_->SetAnchorPoint({0, 0.5});
    title_->SetTextAreaSize({300, 28});
    title_->SetTextHorizontalAlignment(engine::Text::HAlign::Left);
    title_->SetTextColor(C3(COLOR3B::OLIVE));
    title_->SetPosition(12, 20);
    bar->AddChild(title_);
    content_->AddChild(bar);
    // Belongs to the loaded view, not to the open one: closing does not stop it, ReleaseCallBack
    // does.
    title_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { TitleStep(); }, 1));
  }
  Flush(0, "open");
}

void BossGuideView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  Flush(0, "open");
}

void BossGuideView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BossGuideView::OnFlush(const nlohmann::json& param_t, int) {
  // The title is refreshed even when the list or the boss data is not there yet.
  TitleStep();
  if (!list_ || !BossData::Instance) return;
  // The rows have to be set before the lines are named and the list is scrolled.
  list_->SetDataList(BossData::Instance->GetContent());
  // Lines are named by position so a walk can reach them.
  int n = 0;
  for (BaseRender* cell : list_->GetAllItems()) cell->SetName("guide_boss_line_" + std::to_string(++n));
  // Only a flush marked "open" goes back to the top; an ordinary refresh makes no such jump, so it
  // does not pull the player away from the lines being read.
  if (param_t.contains("open")) list_->JumpToTop();
}

// The title's end is a point in server time. With 90 seconds left the title is followed by two
// spaces and the formatted time; from 0 on the time is left out, and below 0 the timer stops too.
void BossGuideView::TitleStep() {
  if (!title_ || !BossData::Instance) return;
  const auto [title, end] = BossData::Instance->GetTitleData();
  const double left = end - TimeCtrl::ServerNow();
  if (left < 0) title_timer_.Cancel();
  title_->SetString(title + "  " + (left > 0 ? TimeUtil::FormatSecond(left, 2) : std::string()));
}

bool BossGuideView::IsContentVisible() const { return content_ && content_->IsVisible(); }

// Unfolding also starts at the top of the list, as the flush carries "open".
void BossGuideView::OnClickFold() {
  if (content_) content_->SetVisible(!content_->IsVisible());
  Flush(0, "open");
}

void BossGuideView::OpenMap() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
}

// The title timer holds this and has to stop with the widgets. Dropping the references makes the
// null checks in TitleStep, OnFlush and OnClickFold take effect if one of them is still called.
void BossGuideView::ReleaseCallBack() {
  list_.reset();
  title_timer_.Cancel();
  content_ = nullptr;
  title_ = nullptr;
}
