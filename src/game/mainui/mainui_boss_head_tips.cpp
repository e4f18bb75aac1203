/*
 * Builds two bubbles and decides when each may appear. The gift tip attaches itself to the head's
 * text layout in Init and reacts to SetShow requests: one timer hides it, a second one ends the
 * rest that follows. The dual-blade bubble builds its nodes in the constructor, leaves attaching
 * its root to the owner and uses no timer: Close stores the time and Open compares it with the
 * clock. The buttons go through Close as well, so a press also starts the wait.
 */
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
#include "game/mainui/mainui_icon_bubble.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"

namespace {
constexpr double kDefaultDjs = 3600;

// The wait in seconds between a close and the next opening. The table's djs value wins; an absent
// table, one that is no object or one without that field gives the default.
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
  // Without a text layout root_ stays null, and SetShow then returns at once.
  if (!parent || !parent->TextLayout()) return;
  root_ = engine::Layout::Create();
  root_->SetName("boss_gift_tips");
  root_->SetContentSize({75, 105});
  root_->SetPosition(125, -40);
  root_->SetVisible(false);
  auto bg = engine::ImageView::Create(ResPath::GetCommon("chat_tips_bg"));
  bg->SetName("boss_gift_tips_bg");
  bg->SetScale9Enabled(true);
  bg->SetCapInsets({37, 9, 5, 5});
  bg->SetContentSize({210, 100});
  bg->SetAnchorPoint({0.5, 0.5});
  // Upside down: the pointer faces the boss head above.
  bg->SetScaleY(-1);
  bg->SetPosition(37.5, 52.5);
  root_->AddChild(bg);
  auto text = engine::RichText::Create();
  text->SetName("boss_gift_tips_text");
  text->SetContentSize({196, 22});
  RichTextUtil::ParseRichText(text.get(), Language::Text("Pet", "BuyPetText"), 20);
  text->SetAnchorPoint({0.5, 0.5});
  text->SetPosition(37.5, 70);
  root_->AddChild(text, 1);
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_3"));
  btn_->SetName("boss_gift_tips_go");
  btn_->SetTitleText(Language::Text("Pet", "GoToText"));
  btn_->SetTitleFontSize(20);
  btn_->SetTitleColor({0xff, 0xec, 0xc2});
  btn_->SetContentSize({100, 36});
  btn_->SetAnchorPoint({0.5, 0.5});
  btn_->SetPosition(37.5, 28);
  btn_->AddClickEventListener([this](engine::Node*) {
    Close();
    OpenView(ViewName::PetPrettyGift);
  });
  root_->AddChild(btn_, 2);
  parent->TextLayout()->AddChild(root_, 999);
}

// Missing role data counts as level 0 and fails the level check; one gift tab on show is enough.
bool MainuiBossGiftTips::Eligible() {
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (level < kMinLevel || !PetData::Instance) return false;
  for (int tab = TabIndex::pet_pretty_gift_1; tab <= TabIndex::pet_pretty_gift_7; ++tab)
    if (PetData::Instance->GetPetPrettyGiftTabShow(tab)) return true;
  return false;
}

void MainuiBossGiftTips::SetShow() {
  if (!root_) return;
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (scene >= 131 && scene <= 134) {
    // Hidden at once; a running close timer still ends in the rest.
    root_->SetVisible(false);
    return;
  }
  // A refused request starts no timer and leaves the visibility as it is.
  if (!Eligible() || !is_can_show_) return;
  root_->SetVisible(true);
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kShowSeconds);
}

// A close during a running rest does not prolong it: after closes at 0 s and 1800 s, the bubble is
// allowed again at 3600 s.
void MainuiBossGiftTips::Close() {
  close_timer_.Cancel();
  is_can_show_ = false;
  if (root_) root_->SetVisible(false);
  // Each close starts a rest; the one that ends first allows the bubble again.
  if (!rest_timer_.Active())
    rest_timer_ = GlobalTimerQuest::AddDelayTimer([this] { is_can_show_ = true; }, kForbidSeconds);
}

void MainuiBossGiftTips::DeleteMe() {
  // Both timer callbacks capture this object, so neither may fire once it is gone.
  close_timer_.Cancel();
  rest_timer_.Cancel();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  btn_ = nullptr;
}

// ---- MainuiShuangDaoBubble --------------------------------------------------------------------

MainuiShuangDaoBubble::MainuiShuangDaoBubble(double text_offset, std::optional<std::string> bg,
                                             std::optional<engine::Rect> rect, bool flip_x, bool flip_y)
    : text_offset_(text_offset), flip_x_(flip_x), flip_y_(flip_y) {
  root_ = engine::Node::Create();
  root_->SetName("shuang_dao_bubble");
  bg_ = engine::ImageView::Create(bg.value_or(ResPath::GetCommon("icon_tips_bg")));
  bg_->SetName("shuang_dao_bubble_bg");
  bg_->SetScale9Enabled(true);
  bg_->SetAnchorPoint({0, 0});
  // The default picture gets a size here; a custom one keeps its own until SetSayContent resizes
  // it.
  if (!bg) bg_->SetContentSize({200, 110});
  // A given rectangle wins; otherwise a custom picture gets an empty one and the default picture
  // its own insets.
  bg_->SetCapInsets(rect.value_or(bg ? engine::Rect{} : engine::Rect{8, 20, 197, 9}));
  bg_->SetFlippedX(flip_x);
  // With the anchor at the bottom-left corner, the negative scale makes the picture extend
  // downward from its position, which is why SetSayContent then works with a negative y.
  if (flip_y) bg_->SetScaleY(-1);
  root_->AddChild(bg_, 0);
  text_ = engine::RichText::Create();
  text_->SetName("shuang_dao_bubble_text");
  text_->SetWrapWidth(ChatBubbleBoard::FIX_WIDTH);
  text_->SetAnchorPoint({0, 0.5});
  root_->AddChild(text_, 1);
  auto button = [this](std::string name, std::string image, std::string title, engine::Color3B colour, double x) {
    auto b = engine::Button::Create(ResPath::GetCommon(image));
    b->SetName(std::move(name));
    b->SetTitleText(std::move(title));
    b->SetTitleFontSize(18);
    b->SetTitleColor(colour);
    b->EnableTitleOutline({0, 0, 0});
    b->SetAnchorPoint({0.5, 0.5});
    b->SetPosition(x, 22);
    root_->AddChild(b, 2);
    return b;
  };
  up_btn_ = button("shuang_dao_bubble_up", "btn_14", "升级", {0xf9, 0xff, 0xe7}, 55);
  up_btn_->SetScale9Enabled(true);
  up_btn_->SetContentSize({90, 52});
  up_btn_->AddClickEventListener([this](engine::Node*) {
    OpenView(ViewName::Artifact, TabIndex::artifact_idx4);
    Close();
  });
  close_btn_ = button("shuang_dao_bubble_close", "btn_3", "关闭提示", {0xff, 0xec, 0xbd}, kWidth - 55);
  close_btn_->AddClickEventListener([this](engine::Node*) { Close(); });
  // The boss-coin shop window tells of its goods itself.
  shop_open_ = ScopedBinding(GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoWinOpen, [this] { Close(); }));
}

MainuiShuangDaoBubble::~MainuiShuangDaoBubble() {
  // The button listeners capture this object, so the nodes must not stay in the scene after it.
  if (root_) root_->RemoveFromParent();
}

void MainuiShuangDaoBubble::SetSayContent(const std::string& rich_text) {
  RichTextUtil::ParseRichText(text_.get(), rich_text, RichTextUtil::kDefaultFontSize, COLOR3B{0xff, 0xf6, 0x00});
  text_->EnableOutline({0, 0, 0}, 1);
  // Measured after parsing, since the height sizes the background. A height of 40 and no offset
  // give a background of 100 and put the text from 56 to 96. With flip_y_ the background runs from
  // 0 down to -100, y is -100 + 60 / 4 = -85, and the text's middle lies at -65.
  const engine::Size t = text_->GetLaidOutSize();
  const double bg_h = t.height + 60;
  bg_->SetContentSize({kWidth, bg_h});
  // The text's lower edge, as the bubble places it; the anchor sits at its middle.
  double y = t.height - 10 + text_offset_ + 26;
  if (flip_x_) bg_->SetPositionX(t.width + 20);
  if (flip_y_) y = -bg_h + (bg_h - t.height) / 4 + text_offset_;
  text_->SetPosition(10, y + t.height / 2);
}

// Never closed means no wait. After a close at 1000 with an interval of 3600, a call at 4599
// changes nothing and one at 4600 shows the bubble.
void MainuiShuangDaoBubble::Open() {
  // Compared as a sum: a difference of two clock readings can fall a rounding short of the hour.
  if (close_time_ && Status::NowTime < *close_time_ + BubbleInterval()) return;
  root_->SetVisible(true);
}

void MainuiShuangDaoBubble::Close() {
  root_->SetVisible(false);
  // Stored even when the bubble was already hidden, so a further close, such as one from the shop
  // event, restarts the wait.
  close_time_ = Status::NowTime;
}
