/*
 * Runs the first job change as one window with three pages: an introduction with the days left,
 * the choice of a job, and the achievements to finish before asking for the change. The window
 * picks its page from the job already chosen and the server's open day, and passes each flush to
 * the page shown. A page is set up by InitPage, refreshed by UpdateData and emptied by DeleteMe,
 * which leaves it ready for another InitPage. Player actions go out as requests through RoleCtrl,
 * and the answers come back as events that the window turns into page changes or closing.
 */
#include "game/role/changejob/first_change_job_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/changejob/change_job_list.h"
#include "game/role/changejob/change_job_skill.h"
#include "game/role/changejob/vocation_exchange_config.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

using json = nlohmann::json;

constexpr int kPageOne = TabIndex::first_changejob_1;
constexpr int kPageTwo = TabIndex::first_changejob_2;
constexpr int kPageThree = TabIndex::first_changejob_3;
constexpr int kGlowEffect = 8;

RoleData::JobChangeData JobData() {
  // Without RoleData the callers get a default record instead of having to check for it.
  return RoleData::Instance ? RoleData::Instance->GetJobChangeData() : RoleData::JobChangeData{};
}

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Art and texts are looked up by job number from 1, so a job of 0, before a choice is made, is
// shown as job 1.
int ShownJob() { return std::max(JobData().job, 1); }

int OpenDay() { return GetVocationExchangeCfg().value_or(VocationExchangeCfg{}).openDay; }

// The open day itself counts: with openDay 7, day 7 is reached and day 6 is not.
bool DayReached() { return ChangeJobOpenServerDay() >= OpenDay(); }

// Skill icons named prefix + 1..n showing the ids, each opening its tip.
void BindSkillIcons(const std::function<engine::Node*(const std::string&)>& find, std::string_view prefix,
                    const std::vector<int>& ids, int n) {
  // The caller passes the node lookup, so a list cell and a page can share this. With two ids and
  // n = 4, icons 3 and 4 show the fallback picture and do nothing when tapped.
  for (int i = 1; i <= n; ++i) {
    auto* img = dynamic_cast<engine::ImageView*>(find(std::string(prefix) + std::to_string(i)));
    if (!img) continue;
    const std::optional<int> id = ChangeJobSkill::At(ids, i);
    ChangeJobSkill::ShowIcon(img, id);
    img->SetTouchEnabled(true);
    // The id is captured by value, because the list it came from may be gone when the icon is
    // tapped.
    img->AddClickEventListener([id](engine::Node*) {
      if (id) ChangeJobSkill::OpenTip(*id);
    });
  }
}

void CloseWindow() {
  // Goes through the view manager by name, so that a cell can close the window without a pointer
  // to it.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FirstChangeJobView);
}

}  // namespace

// ---- cells ----

void FirstChangeJobChoseItem::CreateChild() {
  BuildFromLayout();
  bg_ = FindNode<engine::ImageView>("img_bg");
  desc_ = FindNode<engine::ImageView>("img_desc");
  btn_ = FindNode<engine::Button>("btn_operate");
  XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnClickChoose(); });
}

void FirstChangeJobChoseItem::OnFlush() {
  const ChangeJobChoice* c = GetDataAs<ChangeJobChoice>();
  if (!c) return;
  SetName("job_card_" + std::to_string(c->job));
  if (bg_) bg_->LoadTexture(ResPath::GetBigPainting("jobchange_show_" + std::to_string(c->job), true));
  if (desc_ && c->can_choose) desc_->LoadTexture(ResPath::GetJobChangePath("desc_8"));
  if (btn_) btn_->SetVisible(c->can_choose);
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  const std::size_t j = static_cast<std::size_t>(c->job);
  // Jobs count from 1 and the skill lists from 0, so job 2 reads vocationSkillList[1]. A job
  // outside the list leaves the icons untouched.
  if (!cfg || c->job < 1 || j > cfg->vocationSkillList.size()) return;
  BindSkillIcons([this](const std::string& n) { return FindNode(n); }, "img_icon", cfg->vocationSkillList[j - 1], 4);
}

void FirstChangeJobChoseItem::OnClickChoose() {
  const ChangeJobChoice* c = GetDataAs<ChangeJobChoice>();
  if (!c) return;
  // Copied out because the confirmation comes later, when the cell may already hold other data.
  const int job = c->job;
  // A new alert is made for each press, with its callback tied to the job of that press. The
  // request is sent only on confirmation.
  alert_ = MakeView<Alert>();
  alert_->SetLableString(Language::Text("Role", "ChoseJobTip1"));
  alert_->SetCertainDelayTime(kConfirmDelay);
  alert_->SetOkFunc([job] { RoleCtrl::ChangeJobSetReq(job); });
  alert_->Open();
}

void FirstChangeJobAchieveItem::CreateChild() {
  BuildFromLayout();
  stamp_ = FindNode("img_stamp");
  btn_ = FindNode<engine::Button>("btn_operate");
  cd_ = FindNode<engine::Text>("txt_cd");
  if (stamp_) stamp_->SetVisible(false);
  XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnClickGo(); });
}

void FirstChangeJobAchieveItem::OnFlush() {
  // Everything is hidden first so that a blank entry leaves an empty row, even in a cell that
  // showed an achievement before.
  for (const auto& child : GetChildren()) child->SetVisible(false);
  const ChangeJobAchieveEntry* e = GetDataAs<ChangeJobAchieveEntry>();
  SetName(e && e->achieve_id ? "task_" + std::to_string(e->achieve_id) : "task_blank");
  if (!e || e->achieve_id == 0) {
    // A reused cell must not go on counting down for the entry it held before.
    cd_timer_.Cancel();
    return;
  }
  // Done before the stamp and button are set, since showing all children afterwards could bring
  // back the one that should stay hidden.
  for (const auto& child : GetChildren()) child->SetVisible(true);
  // Only the first condition is counted. Without a configuration or a condition the need is 0.
  const int need = e->config && !e->config->conds.empty() ? e->config->conds.front().count : 0;
  // Either the finish flag or the count is enough. When done, the text shows the full need even if
  // the count is lower or higher: a need of 5 gives 5/5.
  const bool done = e->state.finish == 1 || e->count >= need;
  if (stamp_) stamp_->SetVisible(done);
  if (btn_) btn_->SetVisible(!done);
  if (auto* icon = FindNode<engine::ImageView>("img_icon1"))
    icon->LoadTexture(ResPath::GetAchieve("icon_" + std::to_string(e->config ? e->config->icon.value_or(1) : 1)));
  if (auto* name = FindNode<engine::RichText>("txt_name"))
    RichTextUtil::ParseRichText(name, e->config ? e->config->name : std::string(), 22);
  const int shown = done ? need : e->count;
  if (auto* prog = FindNode<engine::Text>("txt_prog"))
    prog->SetString(std::to_string(shown) + "/" + std::to_string(need));
  if (auto* bar = FindNode<engine::LoadingBar>("progbar"))
    bar->SetPercent(done || need <= 0 ? 100 : std::clamp(100.0 * e->count / need, 0.0, 100.0));
  if (cd_) cd_->SetString("");
  // The old countdown stops before the check below decides whether this entry needs one.
  cd_timer_.Cancel();
  // While the cooldown runs, the time left takes the place of the button. ShowFubenCd is called
  // once directly so that the text appears without waiting for a tick.
  if (e->achieve_id == kFubenAchieveId && e->state.finish != 1 && Status::NowTime < JobData().fuben_cd) {
    if (btn_) btn_->SetVisible(false);
    cd_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ShowFubenCd(); }, 1));
    ShowFubenCd();
  }
}

void FirstChangeJobAchieveItem::ShowFubenCd() {
  const double left = JobData().fuben_cd - Status::NowTime;
  // At zero the timer stops itself and the button returns, with no flush needed.
  if (left <= 0) {
    cd_timer_.Cancel();
    if (cd_) cd_->SetString("");
    if (btn_) btn_->SetVisible(true);
    return;
  }
  // Rounded up, so that 0.4 seconds left still reads as 1 rather than 0.
  if (cd_) cd_->SetString(TimeUtil::FormatSecond2Str(std::ceil(left)));
}

void FirstChangeJobAchieveItem::OnClickGo() {
  const ChangeJobAchieveEntry* e = GetDataAs<ChangeJobAchieveEntry>();
  if (!e || e->achieve_id == 0) return;
  if (e->achieve_id == kFubenAchieveId) {
    // The request goes out in either case, but the window closes only when the cooldown has passed
    // by the local clock. Otherwise it stays open on this page.
    RoleCtrl::EnterChangeJobFubenReq();
    if (Status::NowTime > JobData().fuben_cd) CloseWindow();
    return;
  }
  // An entry whose target is another view opens it through the activity controller; all others,
  // including those with no answer here, ask the scene to move the player. Both ways end by
  // closing this window.
  if (ActivityData::IsSwitchToOtherView(e->tele_id).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(e->tele_id));
  } else if (Scene::Instance) {
    Scene::Instance->CommonSwitchTransmitSceneReq(e->tele_id);
  }
  CloseWindow();
}

// ---- pages ----

void FirstChangeJobPageOne::InitPage(FirstChangeJobView* view) {
  // Set before the configuration check, so UpdateData can still hide or show the days panel when
  // there is no configuration.
  view_ = view;
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  if (!view || !cfg) return;
  // The widgets built here are members checked for null, so a second InitPage without a DeleteMe
  // between does not add them twice.
  if (engine::Node* page = view->GetNode("page_1"); page && !item_cell_) {
    item_cell_ = engine::MakeRef<BaseCell>();
    if (auto ph = view->GetPlaceholder("ph_page1_cell")) item_cell_->SetPosition(ph->x, ph->y);
    page->AddChild(item_cell_, 10);
    if (!cfg->item.empty()) {
      // The cell displays the first configured item as a single unbound piece; with no item it
      // stays empty.
      ItemDataWrapper item;
      item.item_id = cfg->item.front();
      item.num = 1;
      item.is_bind = 0;
      item_cell_->SetData(item);
    }
  }
  if (!attr_list_) {
    attr_list_ = MakeChangeJobList<ForgeAttrItem>(view, "page_1", "ph_page1_attr_list", "ph_page1_attr_item",
                                                  ListView::Direction::Vertical, 3);
    if (attr_list_) {
      attr_list_->SetDataList(RoleData::FormatRoleAttrStr(cfg->attr_list));
      attr_list_->JumpToTop();
    }
  }
  if (auto* tip = view->GetNode<engine::RichText>("rich_page1_tip1"))
    RichTextUtil::ParseRichText(tip, Language::Text("Role", "ChangeJobTip1"), 20);
  if (auto* tip = view->GetNode<engine::RichText>("rich_page1_tip2"))
    RichTextUtil::ParseRichText(tip, Language::Text("Role", "ChangeJobTip2"), 20);
  BindSkillIcons([view](const std::string& n) { return view->GetNode(n); }, "page1_icon", cfg->skill_list_1, 4);
  if (engine::Node* desc = view->GetNode("layout_page1_desc1"); desc && !days_bar_) {
    days_bar_ = NumberBar::Create();
    days_bar_->SetName("page1_days");
    days_bar_->SetRootPath("res/xui/fight/y_");
    days_bar_->SetGravity(NumberBarGravity::Center);
    days_bar_->SetSpace(-4);
    days_bar_->SetNumber(0);
    if (auto ph = view->GetPlaceholder("ph_page1_numbar")) days_bar_->SetPosition(ph->x, ph->y);
    desc->AddChild(days_bar_, 300);
    // Hidden until UpdateData knows how many days are left.
    desc->SetVisible(false);
  }
  XUI::AddClickEventListener(view->GetNode("btn_page1_1"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::JobChangeSkillPreView);
  });
  XUI::AddClickEventListener(view->GetNode("btn_page1_2"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Role", "ChangeJobDesc1"),
                                    Language::Text("Role", "ChangeJobTitle1"));
  });
}

void FirstChangeJobPageOne::UpdateData(const json& /*params*/) {
  if (!view_) return;
  // With openDay 7 on day 5 the panel shows 2. From day 7 the result is 0 or less and the panel is
  // hidden, at the same point where DayReached turns true.
  const int left = OpenDay() - ChangeJobOpenServerDay();
  engine::Node* desc = view_->GetNode("layout_page1_desc1");
  if (desc) desc->SetVisible(left > 0);
  if (left > 0 && days_bar_) days_bar_->SetNumber(left);
}

void FirstChangeJobPageOne::DeleteMe() {
  // The page object outlives the window's nodes, so it drops its widgets and view_. UpdateData
  // then returns early until InitPage runs again.
  item_cell_.reset();
  attr_list_.reset();
  days_bar_.reset();
  view_ = nullptr;
}

void FirstChangeJobPageTwo::InitPage(FirstChangeJobView* view) {
  view_ = view;
  if (!view) return;
  if (!list_)
    list_ = MakeChangeJobList<FirstChangeJobChoseItem>(view, "page_2", "ph_page2_list", "ph_page2_item",
                                                       ListView::Direction::Horizontal, 4);
  // The notice starts hidden, and UpdateData shows it if no job can be chosen yet.
  if (engine::Node* desc = view->GetNode("img_page2_desc")) desc->SetVisible(false);
}

void FirstChangeJobPageTwo::UpdateData(const json& /*params*/) {
  // The window calls this on attribute changes too, when the page may not be set up, so both
  // pointers are checked.
  if (!view_ || !list_) return;
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  const bool can = cfg && CanChooseJob(*cfg);
  // The cards are always jobs 1, 2 and 3, and share one answer from CanChooseJob. Without a
  // configuration none can be chosen.
  list_->SetDataList(std::vector<ChangeJobChoice>{{1, can}, {2, can}, {3, can}});
  if (engine::Node* desc = view_->GetNode("img_page2_desc")) desc->SetVisible(!can);
}

void FirstChangeJobPageTwo::DeleteMe() {
  list_.reset();
  view_ = nullptr;
}

void FirstChangeJobPageThree::InitPage(FirstChangeJobView* view) {
  view_ = view;
  if (!view) return;
  if (engine::Node* advert = view->GetNode("layout_shop_advert")) advert->SetTouchEnabled(true);
  if (!list_)
    list_ = MakeChangeJobList<FirstChangeJobAchieveItem>(view, "page_3", "ph_page3_list", "ph_page3_item",
                                                         ListView::Direction::Vertical, 6);
  const std::string j = std::to_string(ShownJob());
  if (auto* bg = view->GetNode<engine::ImageView>("img_page3_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("jobchange_target_" + j, true));
  if (auto* desc = view->GetNode<engine::ImageView>("img_page3_desc"))
    desc->LoadTexture(ResPath::GetJobChangePath("desc_role_" + j));
  if (auto* word = view->GetNode<engine::ImageView>("img_page3_btndesc"))
    word->LoadTexture(ResPath::GetJobChangePath("btnword_" + j));
  // The reminder dot is made once and hangs on the buy button, hidden until UpdateData decides.
  if (engine::Node* buy = view->GetNode("btn_go_shop_buy"); buy && !remind_) {
    remind_ = engine::ImageView::Create(ResPath::GetCommon("remind_bg"));
    remind_->SetName("page3_remind");
    remind_->SetPosition(112, 45);
    remind_->SetVisible(false);
    buy->AddChild(remind_, 10);
  }
  XUI::AddClickEventListener(view->GetNode("btn_page3_oper"), [this](engine::Node*) { OnAskForChangeJob(); });
  XUI::AddClickEventListener(view->GetNode("btn_go_shop_buy"), [this](engine::Node*) { OnGoBuy(); });
}

void FirstChangeJobPageThree::UpdateData(const json& /*params*/) {
  if (!view_ || !list_) return;
  if (remind_) remind_->SetVisible(!buy_pressed_);
  // Stopped first because this method also runs from the timer's own callback; a new one starts
  // below only while the gift is on offer.
  gift_timer_.Cancel();
  const bool gift = RoleData::Instance && RoleData::Instance->IsJobChangeGiftShow();
  if (engine::Node* advert = view_->GetNode("layout_shop_advert")) advert->SetVisible(gift);
  const std::optional<VocationExchangeCfg> cfg = GetVocationExchangeCfg();
  std::vector<ChangeJobAchieveEntry> entries;
  if (cfg) {
    for (std::size_t i = 0; i < cfg->achieveList.size(); ++i) {
      ChangeJobAchieveEntry e = MakeChangeJobAchieveEntry(static_cast<int>(i + 1), cfg->achieveList[i]);
      // The link list may be shorter than the achievements; those past its end get 0.
      e.tele_id = i < cfg->openLinkList.size() ? cfg->openLinkList[i] : 0;
      // Finished entries sink below the open ones: with indexes 1, 2 and 3 and only 1 finished,
      // the keys are 10000, 2 and 3, giving the order 2, 3, 1. This holds while indexes stay below
      // 10000.
      e.sort = e.state.finish == 1 ? e.index * 10000 : e.index;
      entries.push_back(std::move(e));
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ChangeJobAchieveEntry& a, const ChangeJobAchieveEntry& b) { return a.sort < b.sort; });
  if (gift) {
    gift_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountDownTime(); }, 1));
    // Added after the sort so that the blank entry stays at the end of the list.
    entries.push_back(ChangeJobAchieveEntry{});
  }
  list_->SetDataList(entries);
  const RoleData::JobChangeData data = JobData();
  const int total = cfg ? cfg->totalProgress : 0;
  if (auto* txt = view_->GetNode<engine::Text>("txt_page3"))
    txt->SetString(std::to_string(data.progress) + "/" + std::to_string(total));
  // The button glows only while the vocation level is still 0 and the progress equals the
  // configured total.
  const bool glow = Attr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL) == 0 && data.progress == total;
  // The sprite is created the first time it is needed and afterwards only shown or hidden.
  if (glow && !glow_) {
    if (engine::Node* btn = view_->GetNode("btn_page3_oper")) {
      glow_ = engine::AnimSprite::Create();
      glow_->SetName("page3_glow");
      const AnimPath path = ResPath::GetEffectUiAnimPath(kGlowEffect);
      glow_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      glow_->SetPosition(56, 65);
      glow_->SetScale(1.5);
      btn->AddChild(glow_, 300);
    }
  }
  if (glow_) glow_->SetVisible(glow);
  // Runs last, since an expired offer makes it call UpdateData again and the list should be
  // complete by then.
  if (gift) CountDownTime();
}

void FirstChangeJobPageThree::CountDownTime() {
  if (!view_) return;
  const int left = RoleData::Instance ? RoleData::Instance->GetJobChangeGiftCd() : -1;
  const std::string text = TimeUtil::FormatSecond2Str(left);
  if (auto* cd = view_->GetNode<engine::Text>("txt_shop_cd"))
    cd->SetString(text.empty() ? std::string() : FormatText(Language::Text("Common", "CDStr"), text));
  // A running offer has 0 or more seconds. Below that the page is rebuilt so the advert and the
  // blank row go away, which relies on IsJobChangeGiftShow being false by then, as a true answer
  // leads straight back here.
  if (left < 0) {
    gift_timer_.Cancel();
    UpdateData(json::object());
  }
}

void FirstChangeJobPageThree::OnAskForChangeJob() {
  // The alert is kept between presses. Its callback needs no job, because the request carries
  // none, while the label is built again each time from the current job.
  if (!alert_) {
    alert_ = MakeView<AlertChangeJob>();
    alert_->SetOkFunc([] { RoleCtrl::ChangeJobReq(); });
  }
  const int j = ShownJob();
  const std::string name = Language::Get("Role", "ChangeJobName", j).value_or("");
  // The job name is passed twice because the text has two places for it. The skill changes follow
  // only if RoleData exists.
  std::string label = FormatText(Language::Text("Role", "ChangeJobTip3"), name, name);
  if (RoleData::Instance) label += RoleData::Instance->GetSkillChangeStr(j);
  alert_->SetLableString(std::move(label));
  alert_->Open();
}

void FirstChangeJobPageThree::OnGoBuy() {
  // DeleteMe leaves this flag alone, so the reminder stays hidden when the same page object is set
  // up again.
  buy_pressed_ = true;
  if (remind_) remind_->SetVisible(false);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1);
}

void FirstChangeJobPageThree::DeleteMe() {
  // The timer calls into this page, so it stops before the widgets and view_ are cleared.
  gift_timer_.Cancel();
  list_.reset();
  remind_.reset();
  glow_.reset();
  alert_.reset();
  view_ = nullptr;
}

// ---- window ----

FirstChangeJobView::FirstChangeJobView() : XuiBaseView(ViewName::FirstChangeJobView) {
  is_modal = true;
  is_async_load = true;
  def_index = kPageOne;
  texture_path_list = {"res/xui/change_job.png", "res/xui/skill.png", "res/xui/achieve.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"change_job_ui_cfg", 1, {0}},
                E{"change_job_ui_cfg", 2, {kPageOne}},
                E{"change_job_ui_cfg", 3, {kPageTwo}},
                E{"change_job_ui_cfg", 4, {kPageThree}},
                E{"change_job_ui_cfg", 11, {kPageThree}, false},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetJobChangePath("wnd_title_1");
  auto one = std::make_unique<FirstChangeJobPageOne>();
  auto two = std::make_unique<FirstChangeJobPageTwo>();
  auto three = std::make_unique<FirstChangeJobPageThree>();
  // page_list owns the pages. The raw pointers are taken before the moves and stay valid as long
  // as the entries remain in the map.
  page_one_ = one.get();
  page_two_ = two.get();
  page_three_ = three.get();
  page_list[kPageOne] = std::move(one);
  page_list[kPageTwo] = std::move(two);
  page_list[kPageThree] = std::move(three);
}

FirstChangeJobView::~FirstChangeJobView() = default;

FirstChangeJobPage* FirstChangeJobView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void FirstChangeJobView::LoadCallBack(int tab, int loaded_times) {
  // Events and switch buttons are bound on the first load only, while each load sets up the page
  // of its own tab.
  if (loaded_times == 1) InitEvent();
  if (FirstChangeJobPage* page = GetPage(tab)) page->InitPage(this);
}

void FirstChangeJobView::InitEvent() {
  engine::Node* left = GetNode("btn_switch_1");
  engine::Node* right = GetNode("btn_switch_2");
  // Hidden until OnFlush knows which tab is shown.
  if (left) left->SetVisible(false);
  if (right) right->SetVisible(false);
  data_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::ROLE_JOB_CHANGE_DATA_BACK, [this] { OnJobChangeDataBack(); }));
  attr_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
      [this](int key, std::int64_t value, std::int64_t old_value) { RoleDataChange(key, value, old_value); }));
  XUI::AddClickEventListener(left, [this](engine::Node*) { OnClickBtnLeft(); });
  XUI::AddClickEventListener(right, [this](engine::Node*) { OnClickBtnRight(); });
}

void FirstChangeJobView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // A chosen job comes first, even if the open day is not reached. With no job, the day decides
  // between the choice page and whatever def_index already holds, which is page one at
  // construction.
  if (JobData().job > 0) def_index = kPageThree;
  else if (DayReached()) def_index = kPageTwo;
  ChangeToIndex(def_index);
}

void FirstChangeJobView::ShowIndexCallBack(int tab) { Flush(tab); }

void FirstChangeJobView::OnFlush(const json& params, int tab) {
  // The left button leads back from pages two and three. The right one appears on page one only,
  // and not before the open day.
  if (engine::Node* left = GetNode("btn_switch_1")) left->SetVisible(tab == kPageTwo || tab == kPageThree);
  if (engine::Node* right = GetNode("btn_switch_2")) right->SetVisible(tab == kPageOne && DayReached());
  SetTitlePath(ResPath::GetJobChangePath(tab == kPageThree ? "sub_title_" + std::to_string(ShownJob())
                                                           : std::string("wnd_title_1")));
  // A tab without a page is skipped, since GetPage gives null for it.
  if (FirstChangeJobPage* page = GetPage(tab)) page->UpdateData(params);
}

void FirstChangeJobView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FirstChangeJobView::ReleaseCallBack() {
  // The bindings go first so that no event reaches a page already emptied. The pages themselves
  // stay in page_list for the next load.
  data_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  for (auto& [tab, page] : page_list) page->DeleteMe();
}

void FirstChangeJobView::RoleDataChange(int key, std::int64_t value, std::int64_t /*old_value*/) {
  // A vocation level above 0 means the change has gone through, so the window has nothing left to
  // offer and closes.
  if (key == OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL && value > 0) {
    Close();
    return;
  }
  // Level and circle changes make page two ask CanChooseJob again, whichever page is shown. If
  // page two is not set up, its UpdateData does nothing.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) page_two_->UpdateData(json::object());
}

void FirstChangeJobView::OnJobChangeDataBack() {
  if (JobData().job > 0) {
    // def_index is updated even while the window is closed. An open window is moved only if it
    // shows another page, as when a job has just been confirmed on page two.
    def_index = kPageThree;
    if (IsOpen() && GetShowIndex() != kPageThree) ChangeToIndex(kPageThree);
  } else if (DayReached()) {
    def_index = kPageTwo;
  }
}

void FirstChangeJobView::OnClickBtnLeft() { ChangeToIndex(kPageOne); }

// With a job already chosen the choice page is passed over, so going right from page one leads to
// the achievements.
void FirstChangeJobView::OnClickBtnRight() { ChangeToIndex(JobData().job > 0 ? kPageThree : kPageTwo); }
