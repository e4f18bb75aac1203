/*
 * The tip's nodes are built once in CreateChild and refilled on each flush. ShowTipContent writes
 * the head part and the fight number; ParseEquip then makes a new scroll with the attribute pane,
 * measures pane and description, and derives the height of the whole tip from them. PlaceParts
 * lays the parts out from that height, so it has to follow the measuring. ScrollHandler sets the
 * arrows from the heights ParseEquip left in the members, and ResetUi drops the scroll until the
 * next flush.
 */
#include "game/role/cell/long_dun_tips_cell.h"

#include <algorithm>
#include <cstdio>

#include "game/bag/bag_tip_calls.h"
#include "game/bag/base_equip_tip.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace {

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Without role data the attribute reads as 0, so a circle condition above 0 counts as not met.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The config colour as lowercase hex of at least six digits, the first six taken.
std::string ColourHex(std::uint32_t color) {
  char hex[16];
  // 0x00ff00 is padded to "00ff00", while an eight-digit value such as 0xffec8540 loses its last
  // two digits and gives "ffec85".
  std::snprintf(hex, sizeof hex, "%06x", color);
  return std::string(hex, 6);
}

}  // namespace

void LongDunTipScroll::OnTouchMoved(const engine::Touch& t) {
  engine::ScrollView::OnTouchMoved(t);
  // Called after the base class has handled the move, so the listener reads the position that the
  // move led to.
  if (on_event) on_event(this, kScrolling);
}

LongDunTipsCell::LongDunTipsCell() { SetContentSize({kWidth, kMaxHeight}); }

// ShowTipContent uses the result without a null test, so the names it asks for must be among those
// BuildLayout registers; rename a label in both places.
engine::Text* LongDunTipsCell::GetLabel(const std::string& name) const {
  auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second.get();
}

// Anchored at the left edge and half height, so captions and values that share an x line up in
// columns whatever their length. The name is also the key in labels_, so a second label with the
// same name would take over the entry.
engine::RefPtr<engine::Text> LongDunTipsCell::Label(engine::Node* parent, const std::string& name, double x, double y) {
  auto t = engine::Text::Create({}, 20);
  t->SetName(name);
  t->SetAnchorPoint({0, 0.5});
  t->SetPosition(x, y);
  t->EnableOutline({0, 0, 0}, 1);
  parent->AddChild(t);
  labels_[name] = t;
  return t;
}

void LongDunTipsCell::BuildLayout() {
  // Makes a part of full width and leaves it unplaced: PlaceParts sets the positions once the
  // tip's height is known.
  auto part = [this](const std::string& name, double h) {
    auto l = engine::Layout::Create();
    l->SetName(name);
    l->SetContentSize({kWidth, h});
    AddChild(l, 1);
    return l;
  };
  auto bg = engine::ImageView::Create(ResPath::GetCommon("tips_bg"));
  bg->SetName("tips_bg");
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0, 0});
  AddChild(bg, 0);
  quality_ = engine::ImageView::Create();
  quality_->SetName("tipsBgQualityPic");
  // Hung from its top left corner, so PlaceParts can put it at the tip's full height and pictures
  // of different heights still meet the upper edge.
  quality_->SetAnchorPoint({0, 1});
  quality_->SetVisible(false);
  AddChild(quality_, 0);

  top_ = part("layout_content_top", kTopHeight);
  auto ph = engine::Layout::Create();
  ph->SetName("ph_itemcell");
  ph->SetContentSize({BaseCell::kSize, BaseCell::kSize});
  ph->SetPosition(20, kTopHeight - 100);
  top_->AddChild(ph);
  name_ = engine::RichText::Create();
  name_->EnableOutline({0, 0, 0});
  name_->SetName("rich_itemname_txt");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(115, kTopHeight - 30);
  top_->AddChild(name_);
  // y grows upward, so the rows are counted down from the top of the part, 30 apart. Row 4 is the
  // job line, hidden until an item asks for a job.
  const double row1 = kTopHeight - 65, row2 = kTopHeight - 95, row3 = kTopHeight - 125, row4 = kTopHeight - 155;
  Label(top_.get(), "text1", 115, row1);
  Label(top_.get(), "top_txt1", 200, row1);
  Label(top_.get(), "text2", 115, row2);
  Label(top_.get(), "top_txt2", 200, row2);
  Label(top_.get(), "text3", 115, row3);
  Label(top_.get(), "top_txt3", 200, row3);
  Label(top_.get(), "text4", 20, row4)->SetVisible(false);
  Label(top_.get(), "top_txt4", 105, row4)->SetVisible(false);
  Label(top_.get(), "bdText", 320, row2);
  GetLabel("text1")->SetString(Language::Text("Tip", "NeedCaption"));
  GetLabel("text2")->SetString(Language::Text("Tip", "TypeCaption"));
  GetLabel("text3")->SetString(Language::Text("Tip", "TierCaption"));
  GetLabel("text4")->SetString(Language::Text("Tip", "JobCaption"));
  GetLabel("bdText")->SetString(Language::Text("Tip", "BindText"));
  take_on_ = engine::ImageView::Create(ResPath::GetCommon("take_on"));
  take_on_->SetName("takeOnPic");
  take_on_->SetPosition(kWidth - 110, kTopHeight - 30);
  top_->AddChild(take_on_, 10);

  fight_ = part("layout_content_fight", kFightHeight);
  auto fight_num = engine::Layout::Create();
  fight_num->SetName("fightNumPane");
  fight_num->SetContentSize({kWidth, kFightHeight});
  fight_->AddChild(fight_num);
  auto fight_pane = engine::Layout::Create();
  fight_pane->SetName("fightPane");
  // The pane sits in the middle of the part and the number bar is centred on it, so a number of
  // any length spreads evenly to both sides.
  fight_pane->SetPosition(kWidth / 2, kFightHeight / 2);
  fight_num->AddChild(fight_pane);
  fight_bar_ = NumberBar::Create();
  fight_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  fight_bar_->SetSpace(-4);
  fight_bar_->SetGravity(NumberBarGravity::Center);
  fight_pane->AddChild(fight_bar_, 300);

  // Starts with no height; PlaceParts gives it what the head and fight parts leave.
  content_ = part("layout_content", 0);
  close_btn_ = engine::Button::Create(ResPath::GetCommon("btn_close"));
  close_btn_->SetName("btn_close_window");
  close_btn_->SetContentSize({50, 50});
  AddChild(close_btn_, 20);
}

void LongDunTipsCell::CreateChild() {
  BuildLayout();
  item_cell_ = engine::MakeRef<BaseCell>();
  // The tip is the item's own tip: its cell opens none.
  item_cell_->SetIsViewEnabled(false);
  if (engine::Node* ph = top_->GetChildByName("ph_itemcell")) ph->AddChild(item_cell_, 200);
  god_mark_ = engine::ImageView::Create(ResPath::GetCommon("god_flag"));
  god_mark_->SetName("god_mark");
  god_mark_->SetPosition(BaseCell::kSize - 15, BaseCell::kSize - 15);
  god_mark_->SetVisible(false);
  item_cell_->AddChild(god_mark_, 50);
  take_on_->SetVisible(GetIndex() == 1);
  close_btn_->AddTouchEventListener([](engine::Node* n, engine::TouchPhase phase, const engine::Touch&) {
    // Phases other than Began and Moved set the scale back to 1, so the button does not stay
    // enlarged when a touch ends or is cancelled.
    n->SetScale(phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ? 1.05 : 1);
  });
  XUI::AddClickEventListener(close_btn_.get(), [this](engine::Node*) { OnCloseWin(); });
  desc_ = engine::RichText::Create();
  desc_->SetName("desc_text");
  desc_->SetWrapWidth(kDescWidth);
  desc_->SetContentSize({kDescWidth, kDescHeight});
  desc_->SetAnchorPoint({0, 0});
  desc_->EnableOutline({0, 0, 0}, 1);
  content_->AddChild(desc_, 2);
  // Both arrows use one picture, which the up arrow turns over with a negative vertical scale.
  // They start hidden, as only a pane taller than its view needs them.
  auto arrow = [this](bool up) {
    auto img = engine::ImageView::Create(ResPath::GetCommon("part_116"));
    img->SetName(up ? "arrow_up" : "arrow_down");
    if (up) img->SetScaleY(-1);
    img->SetVisible(false);
    content_->AddChild(img, 10);
    return img;
  };
  up_arrow_ = arrow(true);
  down_arrow_ = arrow(false);
}

void LongDunTipsCell::OnFlush() {
  if (!GetDataAs<LongDunTipData>()) return;
  ShowTipContent();
  ParseEquip();
}

void LongDunTipsCell::ShowTipContent() {
  const LongDunTipData* data = GetDataAs<LongDunTipData>();
  if (!data) return;
  const ItemDataWrapper& item = data->item;
  item_cell_->SetData(item);
  // The mark needs an index to look up, so a tip opened without handle parameters or without
  // fromIndex shows none.
  const bool god = handle_param_t && handle_param_t->fromIndex && EquipData::Instance &&
                   EquipData::Instance->IsWearGodEqp(*handle_param_t->fromIndex);
  god_mark_->SetVisible(god);
  take_on_->SetVisible(GetIndex() == 1 && data->nowLv > 0);

  const ItemConfig* cfg = item.stdItem.get();
  // Escaped because the name is put inside {wordcolor;...} markup, where markup characters of its
  // own would be read as part of it.
  const std::string name = cfg ? RichTextUtil::Escape(cfg->name) : std::string();
  RichTextUtil::ParseRichText(name_.get(), "{wordcolor;" + ColourHex(cfg ? cfg->color : 0) + ";" + name + "}",
                              kNameSize);
  GetLabel("bdText")->SetVisible(item.is_bind != 0);
  GetLabel("top_txt2")->SetString(Language::Text("EquipTypeName", "-3"));
  const int tier = cfg ? cfg->tier : 0;
  GetLabel("top_txt3")
      ->SetString(tier > 0 ? std::to_string(tier) + Language::Text("Common", "Jie") : Language::Text("Common", "No"));

  // The fight number is scored for the profession of the role being looked at: the player's own,
  // or the browsed role's when the tip comes from the browse view. A browsed role without that
  // attribute counts as 0.
  fight_prof_ = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
  if (fromView == EquipTip::FROME_BROWSE_ROLE && BrowseData::Instance)
    fight_prof_ = static_cast<int>(BrowseData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF).value_or(0));

  int need_level = 0, need_circle = 0, need_job = 0, need_job_lv = 0;
  bool need_red = false;
  if (cfg) {
    // Values are kept per kind of condition, and of two of the same kind the last one counts. The
    // red flag is different: once a level or circle condition has set it, no later condition
    // clears it.
    for (const UseCondRecord& c : cfg->conds) {
      if (c.cond == UseCondition::ucLevel) {
        need_level = c.value;
        if (RoleData::Instance && !RoleData::Instance->IsEnoughLevelZhuan(c.value)) need_red = true;
      } else if (c.cond == UseCondition::ucMinCircle) {
        need_circle = c.value;
        if (c.value > RoleAttr(OBJ_ATTR::ACTOR_CIRCLE)) need_red = true;
      } else if (c.cond == UseCondition::ucJob) {
        need_job = c.value;
      } else if (c.cond == UseCondition::ucJobLv) {
        need_job_lv = c.value;
      }
    }
  }
  engine::Text* need = GetLabel("top_txt1");
  need->SetTextColor(C3(need_red ? COLOR3B::RED : COLOR3B::GREEN));
  engine::Text* job = GetLabel("top_txt4");
  engine::Text* job_caption = GetLabel("text4");
  // The job line needs both the job and its level; an item with only one of the two shows neither
  // caption nor text.
  const bool show_job = need_job > 0 && need_job_lv > 0;
  job->SetVisible(show_job);
  job_caption->SetVisible(show_job);
  if (show_job) {
    const std::string prof = Language::Get("Common", "ProfName", need_job == 1 ? 4 : need_job).value_or("");
    job->SetString(FormatText(Language::Text("Tip", "JobLv"), need_job_lv, prof));
    const bool met =
        need_job <= RoleAttr(OBJ_ATTR::ACTOR_PROF) && need_job_lv <= RoleAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL);
    job->SetTextColor(C3(met ? COLOR3B::GREEN : COLOR3B::RED));
  }
  // Circle and level share this label. An item that has both shows the circle, but the colour set
  // above covers both, so an unmet level turns the circle text red as well.
  if (need_circle > 0) need->SetString(FormatText(Language::Text("Tip", "ZhuanDengJi"), need_circle));
  else if (need_level > 0) need->SetString(FormatText(Language::Text("Tip", "DengJi"), need_level));
  else need->SetString(Language::Text("Common", "NoNeedText"));

  const std::int64_t power =
      cfg && ItemData::Instance ? ItemData::Instance->GetAttrCfgScore(cfg->staitcAttrs, fight_prof_) : 0;
  fight_bar_->SetNumber(power);

  // Whole division drops the last digit: a bgquality of 35 gives 3 and the picture tips_bg_103,
  // and values below 10 give 0 and hide the picture.
  const int q = cfg ? cfg->bgquality / 10 : 0;
  quality_->SetVisible(q > 0);
  if (q > 0) quality_->LoadTexture(ResPath::GetCommon("tips_bg_10" + std::to_string(q)));
}

// Fills the description and returns the height it takes, with 5 added as a gap, or 0 when the item
// has none. ParseEquip needs this number before it can size the scroll, so the text is filled
// before anything is placed.
double LongDunTipsCell::GetTipsDesc() {
  const LongDunTipData* data = GetDataAs<LongDunTipData>();
  if (!data || data->longdun_cfg.desc.empty()) {
    desc_->SetElements({});
    return 0;
  }
  // The separator line, then the caption and the description.
  ParsedRichText text;
  text.segments.push_back(engine::RichSegment::MakeImage(ResPath::GetCommon("line_1"), {kDescWidth, 2}));
  text.segments.push_back(engine::RichSegment::MakeNewLine(kDescSize));
  // Starts from an empty text, because the calls that follow append: first the separator, then
  // caption and description.
  RichTextUtil::ParseRichText(desc_.get(), {}, kDescSize);
  RichTextUtil::AppendRichText(desc_.get(), std::move(text));
  // The description goes in without escaping, so markup written in the config takes effect.
  RichTextUtil::AppendRichText(
      desc_.get(), RichTextUtil::Parse(
                       "{wordcolor;c77d50;[" + Language::Text("Tip", "ItemContent") + "]}\n" + data->longdun_cfg.desc,
                       kDescSize, COLOR3B::WHITE));
  return desc_->GetLaidOutSize().height + 5;
}

void LongDunTipsCell::ParseEquip() {
  const LongDunTipData* data = GetDataAs<LongDunTipData>();
  if (!data) return;
  // Each flush replaces the scroll, and the pane of the former item goes with it instead of
  // staying under the new one.
  if (scroll_) scroll_->RemoveFromParent();
  scroll_ = engine::MakeRef<LongDunTipScroll>();
  scroll_->SetName("attr_scroll");
  scroll_->on_event = [this](engine::ScrollView* sender, int kind) { ScrollHandler(sender, kind); };
  content_->AddChild(scroll_, 2);
  const EquipTipPane pane = BaseEquipTip::UpdataPane(scroll_.get(), data->item, fromView);
  const double a = pane.size.height;
  pane_height_ = a;
  desc_height_ = GetTipsDesc();
  const double d = desc_height_;
  // The tip grows with its content up to kMaxHeight, and the scroll view takes up the shortage.
  // Say the fixed parts and margin need 300, the pane 500 and the description 100, with a limit of
  // 700 and no cd time: the tip is 700 high and the view 300, so the pane scrolls. With a limit of
  // 1000 the tip is 900 and the view fits the pane exactly.
  const double h = std::min(kTopHeight + kFightHeight + a + d + kMargin + (has_cd_time ? kCdReserve : 0), kMaxHeight);
  itemtipsAllHeight = h;
  // A long description leaves no room for the pane: it then scrolls in a view of no height.
  scroll_height_ = std::max(h - (kTopHeight + kFightHeight) - d - kMargin - (has_cd_time ? kCdScrollCut : 0), 0.0);
  const double v = scroll_height_;
  scroll_->SetContentSize({kScrollWidth, v});
  scroll_->SetInnerContainerSize({kScrollWidth, a});
  // Raises a pane shorter than its view so that it starts at the top: a pane of 200 in a view of
  // 260 is moved up by 60, and a taller one stays at 0.
  if (pane.node) pane.node->SetPosition(0, std::max(a, v) - a);
  PlaceParts();
  scroll_->JumpToTop();
  can_scroll_ = v < a;
  if (can_scroll_) {
    // Reads the position PlaceParts has just given the scroll, so the arrows cannot be placed
    // before that call. They end up on the upper and lower edge of the view.
    const double top = scroll_->GetPosition().y + v;
    up_arrow_->SetPosition(kArrowX, top);
    down_arrow_->SetPosition(kArrowX, top - v);
    // No touch has happened yet, so the handler is called by hand to set the arrows for the
    // starting position.
    ScrollHandler(scroll_.get(), LongDunTipScroll::kScrolling);
  } else {
    up_arrow_->SetVisible(false);
    down_arrow_->SetVisible(false);
  }
}

// Needs scroll_, scroll_height_ and itemtipsAllHeight, which ParseEquip sets before the call. Head
// and fight parts are measured down from the top edge, and the content part fills the rest from
// the bottom.
void LongDunTipsCell::PlaceParts() {
  const double h = itemtipsAllHeight;
  SetContentSize({kWidth, h});
  if (engine::Node* bg = GetChildByName("tips_bg")) bg->SetContentSize({kWidth, h});
  quality_->SetPosition(0, h);
  top_->SetPosition(0, h - kTopHeight);
  fight_->SetPosition(0, h - kTopHeight - kFightHeight);
  const double content_h = std::max(h - kTopHeight - kFightHeight, 0.0);
  content_->SetContentSize({kWidth, content_h});
  content_->SetPosition(0, 0);
  // The pane under the fight part, the description under the pane.
  const double margin_top = has_cd_time ? kCdScrollCut : 0;
  // kMargin is split in two: half lies above the pane and half below the description. The view's
  // own height is subtracted because its position is that of its lower edge.
  scroll_->SetPosition((kWidth - kScrollWidth) / 2, content_h - margin_top - scroll_height_ - kMargin / 2);
  desc_->SetPosition((kWidth - kDescWidth) / 2, kMargin / 2);
  close_btn_->SetPosition(kWidth - 25, h - 25);
}

void LongDunTipsCell::ScrollHandler(engine::ScrollView* sender, int kind) {
  // The two end events need no handling of their own, as the position test below already covers
  // both ends.
  if (kind == LongDunTipScroll::kScrollToTop || kind == LongDunTipScroll::kScrollToBottom) return;
  if (!can_scroll_ || !sender) return;
  const double y = sender->GetInnerContainerPosition().y;
  // The container's y runs from this value at the top to 0 at the bottom. A pane of 500 in a view
  // of 300 starts at -200 with only the down arrow, shows both arrows in between, and at 0 only
  // the up arrow.
  const double start = -(pane_height_ - scroll_height_);
  if (y >= 0) {
    up_arrow_->SetVisible(true);
    down_arrow_->SetVisible(false);
  } else if (y <= start) {
    up_arrow_->SetVisible(false);
    down_arrow_->SetVisible(true);
  } else {
    up_arrow_->SetVisible(true);
    down_arrow_->SetVisible(true);
  }
}

// The cell does not remove itself: it announces the wish to close and leaves the rest to the
// event's listeners.
void LongDunTipsCell::OnCloseWin() { GlobalEventSystem::Fire(EquipForgeEventType::LongDun_CloseWin); }

// Can run only after CreateChild, which makes the arrows. Clearing can_scroll_ also keeps a late
// scroll event from showing them again; the next flush builds a new scroll.
void LongDunTipsCell::ResetUi() {
  if (scroll_) scroll_->RemoveFromParent();
  scroll_ = nullptr;
  up_arrow_->SetVisible(false);
  down_arrow_->SetVisible(false);
  can_scroll_ = false;
}
