#include "game/mainui/mainui_boss_head_tips.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/mohunmibao_event.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"

namespace {
constexpr double kDefaultDjs = 3600;

double BubbleInterval() {
  TablePtr cfg = NamedTables::Get("ClientShuangDaoTisShowCfg");
  if (cfg && cfg->is_object()) {
    if (auto djs = FieldInt<int>(*cfg, "djs")) return *djs;
  }
  return kDefaultDjs;
}

void OpenView(std::string_view view, std::optional<int> tab = std::nullopt) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view, tab);
}
}  // namespace

// ---- MainuiBossGiftTips -----------------------------------------------------------------------

void MainuiBossGiftTips::Init(MainuiMultiLayout* parent) {
  if (!parent || !parent->TextLayout()) return;
  root_ = engine::Layout::Create();
  root_->SetName("boss_gift_tips");
  root_->SetContentSize({240, 80});
  root_->SetPosition(40, -180);
  root_->SetVisible(false);
  auto bg = engine::ImageView::Create(ResPath::GetCommon("icon_tips_bg"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({240, 80});
  bg->SetAnchorPoint({0, 0});
  root_->AddChild(bg);
  auto text = engine::RichText::Create();
  RichTextUtil::ParseRichText(text.get(), Language::Text("Pet", "BuyPetText"), 18);
  text->SetPosition(120, 55);
  root_->AddChild(text);
  auto btn = engine::Button::Create(ResPath::GetCommon("btn_103"));
  btn->SetName("boss_gift_tips_go");
  btn->SetTitleText(Language::Text("Pet", "GoToText"));
  btn->SetContentSize({100, 36});
  btn->SetAnchorPoint({0.5, 0.5});
  btn->SetPosition(120, 20);
  btn->AddClickEventListener([this](engine::Node*) {
    Close();
    OpenView(ViewName::PetPrettyGift);
  });
  root_->AddChild(btn);
  parent->TextLayout()->AddChild(root_, 50);
}

void MainuiBossGiftTips::SetShow() {
  if (!root_ || IsShown()) return;
  if (forbid_until_ && Status::NowTime < *forbid_until_) return;
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (level < kMinLevel || (scene >= 131 && scene <= 134)) return;
  root_->SetVisible(true);
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kShowSeconds);
}

void MainuiBossGiftTips::Close() {
  close_timer_.Cancel();
  forbid_until_ = Status::NowTime + kForbidSeconds;
  if (root_) root_->SetVisible(false);
}

void MainuiBossGiftTips::DeleteMe() {
  close_timer_.Cancel();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
}

// ---- MainuiShuangDaoBubble --------------------------------------------------------------------

MainuiShuangDaoBubble::MainuiShuangDaoBubble(double text_offset, std::optional<std::string> bg, bool flip_x,
                                             bool flip_y) {
  root_ = engine::Node::Create();
  root_->SetName("shuang_dao_bubble");
  bg_ = engine::ImageView::Create(bg.value_or(ResPath::GetCommon("icon_tips_bg")));
  bg_->SetName("shuang_dao_bubble_bg");
  bg_->SetScale9Enabled(true);
  bg_->SetAnchorPoint({0, 0});
  bg_->SetFlippedX(flip_x);
  if (flip_y) bg_->SetScaleY(-1);
  root_->AddChild(bg_, 0);
  text_ = engine::RichText::Create();
  text_->SetName("shuang_dao_bubble_text");
  text_->SetWrapWidth(kWidth - 20);
  text_->SetPositionX(kWidth / 2 + text_offset);
  root_->AddChild(text_, 1);
  up_btn_ = engine::Button::Create(ResPath::GetCommon("btn_103"));
  up_btn_->SetName("shuang_dao_bubble_up");
  up_btn_->SetTitleText("升级");
  up_btn_->SetContentSize({90, 34});
  up_btn_->SetAnchorPoint({0.5, 0.5});
  up_btn_->SetPosition(55, 22);
  up_btn_->AddClickEventListener([this](engine::Node*) {
    OpenView(ViewName::Artifact, TabIndex::artifact_idx4);
    Close();
  });
  root_->AddChild(up_btn_, 2);
  close_btn_ = engine::Button::Create(ResPath::GetCommon("btn_103"));
  close_btn_->SetName("shuang_dao_bubble_close");
  close_btn_->SetTitleText("关闭提示");
  close_btn_->SetContentSize({90, 34});
  close_btn_->SetAnchorPoint({0.5, 0.5});
  close_btn_->SetPosition(kWidth - 55, 22);
  close_btn_->AddClickEventListener([this](engine::Node*) { Close(); });
  root_->AddChild(close_btn_, 2);
  // The boss-coin shop window tells of its goods itself.
  shop_open_ = ScopedBinding(GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoWinOpen, [this] { Close(); }));
}

MainuiShuangDaoBubble::~MainuiShuangDaoBubble() {
  if (root_) root_->RemoveFromParent();
}

void MainuiShuangDaoBubble::SetSayContent(const std::string& rich_text) {
  RichTextUtil::ParseRichText(text_.get(), rich_text, 18, COLOR3B{0xff, 0xf6, 0x00});
  const double h = text_->GetLaidOutSize().height + 60;
  bg_->SetContentSize({kWidth, h});
  text_->SetPositionY(h - 10 - text_->GetLaidOutSize().height / 2);
}

void MainuiShuangDaoBubble::Open() {
  // Compared as a sum: a difference of two clock readings can fall a rounding short of the hour.
  if (close_time_ && Status::NowTime < *close_time_ + BubbleInterval()) return;
  root_->SetVisible(true);
}

void MainuiShuangDaoBubble::Close() {
  root_->SetVisible(false);
  close_time_ = Status::NowTime;
}
