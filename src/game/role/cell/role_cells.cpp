/*
 * Fills the role window's list rows from their data. In most cells CreateChild builds the nodes
 * once and OnFlush reads the typed data and writes it into them; with no data the flush returns
 * early and leaves the row as it was. The eight-diagram slot differs: it makes its nodes on the
 * first flush and draws a placeholder when empty. Flushes mostly use the child nodes without a
 * null check, so CreateChild has to run first, while selection handlers do check because they may
 * come earlier. The map row also keeps what it parsed, and its go button acts on that later.
 */
#include "game/role/cell/role_cells.h"

#include <array>
#include <charconv>

#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/cell/vocation_revert_config.h"
#include "game/scene/scene.h"
#include "game/skill/skill_data.h"

namespace {

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The whole string has to be one decimal number that fits an int: "71" gives 71, while "", " 71",
// "71a" and an overflowing number give nullopt.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it can't use and still reports success, so the end
  // check is what rejects "71a".
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

engine::RefPtr<engine::Text> AddText(engine::Node* parent, const std::string& name, double x, double y,
                                     double size = 20) {
  auto t = engine::Text::Create({}, size);
  t->SetName(name);
  t->SetPosition(x, y);
  parent->AddChild(t);
  return t;
}

engine::RefPtr<engine::RichText> AddRich(engine::Node* parent, const std::string& name, double x, double y) {
  auto t = engine::RichText::Create();
  t->SetName(name);
  t->SetPosition(x, y);
  parent->AddChild(t);
  return t;
}

// "name：" and the value in the title colours.
std::string TitleMarkup(const std::string& type_str, const std::string& value_str) {
  // With "HP" and "5" this gives "{wordcolor;ffdab0;HP：}{wordcolor;feffe6;5}".
  // RoleTitleHaveAttrCell::OnFlush writes the same two colours by hand, so change them together.
  return "{wordcolor;ffdab0;" + type_str + "：}{wordcolor;feffe6;" + value_str + "}";
}

}  // namespace

// ---- RoleMapPosCell ----

RoleMapPosCell::RoleMapPosCell() { SetContentSize({kWidth, kHeight}); }

// The effect hangs on the go button, not on the cell itself. It is stopped and detached here,
// before the members release their references; it is null if creation gave nothing or CreateChild
// never ran.
RoleMapPosCell::~RoleMapPosCell() {
  if (!effect_) return;
  effect_->Stop();
  effect_->RemoveFromParent();
}

void RoleMapPosCell::CreateChild() {
  name_text_ = AddRich(this, "mapNameText", 20, kHeight / 2);
  name_text_->SetAnchorPoint({0, 0.5});
  go_btn_ = engine::Button::Create(ResPath::GetCommon("btn_go"));
  go_btn_->SetName("goBtn");
  go_btn_->SetContentSize({100, 44});
  go_btn_->SetPosition(kWidth - 60, kHeight / 2);
  AddChild(go_btn_);
  // The handler holds a bare this, so it must not outlive the cell.
  XUI::AddClickEventListener(go_btn_.get(), [this](engine::Node*) { OnGoMap(); });
  effect_ = HandleRenderUnit::CreateEffect(std::to_string(kEffect), go_btn_.get(), 300);
  if (effect_) effect_->SetScale(kEffectScale);
}

void RoleMapPosCell::OnFlush() {
  const std::string* text = GetDataAs<std::string>();
  if (!text) return;
  // Drop the brackets, then split at the commas: name first, teleport id second.
  const std::size_t n = engine::utf8::Length(*text);
  // Counted in characters, not bytes, so a multi-byte bracket still counts as one. "<Town,71>" has
  // 9 characters and leaves "Town,71"; fewer than two characters leave an empty string.
  const std::string inner = n >= 2 ? engine::utf8::Substr(*text, 1, n - 2) : std::string();
  MoveData data;
  std::size_t at = 0;
  // "Town,71" gives piece 0 "Town" and piece 1 "71". The <= lets a trailing comma yield a last
  // empty piece: for "Town," at reaches 5, the size, and the id becomes "". Pieces past the second
  // are dropped, so a comma inside the name would cut it short and shift the id.
  for (int piece = 0; at <= inner.size(); ++piece) {
    const std::size_t comma = inner.find(',', at);
    const std::string part = inner.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (piece == 0) data.name = part;
    if (piece == 1) data.tele_id = part;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  move_data_ = data;
  const std::optional<int> tele = ParseInt(data.tele_id);
  // An id that doesn't parse is nullopt, which equals neither number, so the glow is hidden.
  if (effect_) effect_->SetVisible(tele == kGlowTele1 || tele == kGlowTele2);
  if (name_text_) RichTextUtil::ParseRichText(name_text_.get(), data.name);
}

// The order of the checks matters: the boss id first, then ids that an activity page handles, and
// only what remains is sent to the scene as a teleport request. Before the first successful flush
// there is no move data and a click does nothing.
void RoleMapPosCell::OnGoMap() {
  if (!move_data_) return;
  const std::optional<int> tele = ParseInt(move_data_->tele_id);
  if (!tele) {
    Log("RoleMapPosCell: no teleport id in \"", move_data_->tele_id, "\"");
    return;
  }
  if (*tele == kBossTele) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_world);
    ViewManager::Instance->Close(ViewName::Role);
    return;
  }
  // No answer counts as "no". Once an id belongs to an activity the method returns even without a
  // controller, so it never falls through to a teleport.
  if (ActivityData::IsSwitchToOtherView(*tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(*tele));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(*tele);
}

// ---- RoleAttrCell ----

RoleAttrCell::RoleAttrCell() { SetContentSize({kWidth, kHeight}); }

void RoleAttrCell::CreateChild() {
  name_ = AddText(this, "lbl_attr_name", 10, kHeight / 2);
  name_->SetAnchorPoint({0, 0.5});
  value_ = AddText(this, "lbl_attr_value", 110, kHeight / 2);
  value_->SetAnchorPoint({0, 0.5});
  up_ = engine::ImageView::Create(ResPath::GetCommon("up_arrow"));
  up_->SetName("upPic");
  up_->SetPosition(kWidth - 20, kHeight / 2);
  up_->SetVisible(false);
  AddChild(up_);
}

void RoleAttrCell::OnFlush() {
  const RoleAttrRow* row = GetDataAs<RoleAttrRow>();
  if (!row) return;
  name_->SetString(row->type_str + "：");
  // A row without a value leaves the value text untouched.
  if (row->value_str) value_->SetString(*row->value_str);
  up_->SetVisible(row->isShowUp);
  // Set on every flush in both cases, so a cell reused for another row doesn't keep the green.
  value_->SetTextColor(row->isShowUp ? engine::Color3B{0, 255, 0} : C3(COLOR3B::WHITE));
}

// ---- RoleBaGuaCell ----

RoleBaGuaCell::RoleBaGuaCell() { SetContentSize({150, 160}); }

RoleBaGuaCell::~RoleBaGuaCell() {
  if (tier_) tier_->RemoveFromParent();
}

int RoleBaGuaCell::GetPicId() const {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  if (item && item->stdItem) return item->stdItem->icon;
  // Slot 2 without an item, or with an item that has no config, gives 663.
  return kEmptyPicBase + GetIndex();
}

engine::Vec2 RoleBaGuaCell::TierPosition(int index) {
  static constexpr std::array<engine::Vec2, 8> kAt{
      {{43, 135}, {70, 90}, {110, 60}, {75, 70}, {43, 25}, {53, 65}, {15, 60}, {50, 90}}};
  if (index < 0 || index >= static_cast<int>(kAt.size())) return {0, 0};
  return kAt[static_cast<std::size_t>(index)];
}

// Empty because the picture's path depends on the data and the index; OnFlush makes the nodes.
void RoleBaGuaCell::CreateChild() {}

void RoleBaGuaCell::OnFlush() {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  // There is no early return for missing data: an empty slot shows its placeholder picture in grey
  // with the tier hidden.
  const bool filled = item && item->stdItem;
  const int pic_id = GetPicId();
  const std::string path = ResPath::GetBaguaRes("bagua_" + std::to_string(pic_id));
  if (!pic_) {
    pic_ = engine::ImageView::Create(path);
    pic_->SetAnchorPoint({0, 0});
    AddChild(pic_, 0);
  } else {
    pic_->LoadTexture(path);
  }
  if (!tier_) {
    tier_ = EquipTierBar::Create(ResPath::GetCommonPath("jie_"), kTierSpace);
    // Placed only when the bar is made, so the index must be set before the first flush; a later
    // change of index does not move the digits.
    tier_->SetPosition(TierPosition(GetIndex()));
    AddChild(tier_, kTierZ);
  }
  if (ItemConfigPtr cfg = ItemData::Config(pic_id); cfg && cfg->tier > 0) tier_->SetNumber(cfg->tier);
  pic_->SetGrey(!filled);
  tier_->SetVisible(filled);
}

// ---- RoleGoldBtnCell ----

RoleGoldBtnCell::RoleGoldBtnCell() { SetContentSize({kWidth, kHeight}); }

void RoleGoldBtnCell::CreateChild() {
  auto image = [this](const std::string& name, int z) {
    auto img = engine::ImageView::Create();
    img->SetName(name);
    img->SetPosition(kWidth / 2, kHeight / 2);
    AddChild(img, z);
    return img;
  };
  select_bg_ = image("goldSelectBg", 0);
  select_bg_->LoadTexture(ResPath::GetRole("goldSelectBg"));
  // Takes the current state, since OnSelectChange skips the background while it doesn't exist yet.
  select_bg_->SetVisible(IsSelect());
  pic_ = image("goldBtnPic", 1);
  text_pic_ = image("goldBtnText", 2);
}

void RoleGoldBtnCell::OnFlush() {
  const int* n = GetDataAs<int>();
  if (!n) return;
  // The number is part of both file names: 3 loads "goldBtn3" and "goldBtnText3".
  pic_->LoadTexture(ResPath::GetRole("goldBtn" + std::to_string(*n)));
  text_pic_->LoadTexture(ResPath::GetRole("goldBtnText" + std::to_string(*n)));
}

void RoleGoldBtnCell::OnSelectChange(bool selected) {
  if (select_bg_) select_bg_->SetVisible(selected);
}

// ---- RoleJobBackCell ----

RoleJobBackCell::RoleJobBackCell() { SetContentSize({kWidth, kHeight}); }

void RoleJobBackCell::CreateChild() {
  old_name_ = AddText(this, "oldSkillName", 10, kHeight / 2);
  old_name_->SetAnchorPoint({0, 0.5});
  new_name_ = AddText(this, "newSkillName", kWidth / 2 + 10, kHeight / 2);
  new_name_->SetAnchorPoint({0, 0.5});
}

void RoleJobBackCell::OnFlush() {
  const RoleJobBackRow* row = GetDataAs<RoleJobBackRow>();
  if (!row) return;
  const int old_level = SkillData::Instance ? SkillData::Instance->GetCurSkillLevel(row->oldSkillId) : 0;
  // Looked up by the old skill's id and its current level, not by the new skill's id. Without
  // skill data the old level is 0.
  const int new_level = VocationRevertConfig::NewSkillLevel(row->oldSkillId, old_level);
  auto name = [](int id) {
    const std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(id);
    return cfg ? cfg->name : std::string();
  };
  old_name_->SetString(name(row->oldSkillId) + "  Lv" + std::to_string(old_level));
  new_name_->SetString(name(row->newSkillId) + "  Lv" + std::to_string(new_level));
}

// ---- RoleLingQiAttrCell ----

RoleLingQiAttrCell::RoleLingQiAttrCell() { SetContentSize({kWidth, kHeight}); }

// The first match wins: isMyAdd turns everything grey, then tsText replaces the type and value,
// then textC colours both, and last come the default colours. So isShowUp matters only when none
// of the others is set: "HP" and "5" then give "{wordcolor;a8a58b;HP：}{wordcolor;00ff00;5}".
std::string RoleLingQiAttrCell::RowMarkup(const RoleLingQiAttrRow& row) {
  // An empty tsText counts as absent, so the row falls back to type and value.
  const bool has_ts = row.tsText && !row.tsText->empty();
  auto segment = [](const std::string& colour, const std::string& text) {
    return "{wordcolor;" + colour + ";" + text + "}";
  };
  if (row.isMyAdd) {
    if (has_ts) return segment("6f6f6f", *row.tsText);
    return segment("6f6f6f", row.type_str + "：") + segment("6f6f6f", row.value_str);
  }
  if (has_ts) return segment(row.textC.value_or("ff8533"), *row.tsText);
  if (row.textC) return segment(*row.textC, row.type_str + "：") + segment(*row.textC, row.value_str);
  return segment("a8a58b", row.type_str + "：") + segment(row.isShowUp ? "00ff00" : "feffe6", row.value_str);
}

void RoleLingQiAttrCell::CreateChild() {
  text_ = AddRich(this, "liqiattrtext", kTextX, kHeight / 2);
  text_->SetAnchorPoint({0, 1});
}

void RoleLingQiAttrCell::OnFlush() {
  const RoleLingQiAttrRow* row = GetDataAs<RoleLingQiAttrRow>();
  if (!row) return;
  RichTextUtil::ParseRichText(text_.get(), RowMarkup(*row), row->textSize.value_or(kDefaultTextSize), COLOR3B::WHITE);
  // The anchor is the text's top edge, so half its height is added to centre it: in a 30 high row
  // a 20 high text goes to 15 + 10 = 25 and spans 25 to 5. This must follow the parse, which
  // decides the laid-out height.
  text_->SetPosition(kTextX, GetContentSize().height / 2 + text_->GetLaidOutSize().height / 2);
}

// ---- RoleTaoZhuanAttrCell ----

RoleTaoZhuanAttrCell::RoleTaoZhuanAttrCell(double row_width) : row_width_(row_width) {}

void RoleTaoZhuanAttrCell::CreateChild() {
  // A child row is 16 narrower than its group: 400 gives 384. The cell has no size of its own
  // until this runs.
  const double w = IsChild() ? row_width_ - kChildNarrowBy : row_width_;
  SetContentSize({w, kHeight});
  auto nine = [this, w](const std::string& image, bool visible) {
    auto img = engine::ImageView::Create(ResPath::GetCommon(image));
    img->SetScale9Enabled(true);
    img->SetContentSize({w, kHeight});
    img->SetAnchorPoint({0.5, 0.5});
    img->SetPosition(w / 2, kHeight / 2);
    img->SetVisible(visible);
    AddChild(img);
    return img;
  };
  bg_normal_ = nine("bg_6", true);
  bg_select_ = nine("bg_6", false);
  title_ = AddText(this, "title", w / 2, kHeight / 2);
  title_->SetTextColor(C3(COLOR3B::OLIVE));
  triangle_ = engine::ImageView::Create(ResPath::GetCommon("btn_up_2"));
  triangle_->SetPosition(20, 15);
  AddChild(triangle_, 99);
  attr_name_ = AddText(this, "attrName", 100, 15);
  attr_name_->SetTextAreaSize({200, 30});
  attr_name_->SetTextHorizontalAlignment(engine::Text::HAlign::Left);
  attr_name_->SetTextColor(C3(COLOR3B::OLIVE));
  value_bg_ = engine::ImageView::Create(ResPath::GetCommon("bg_4"));
  value_bg_->SetScale9Enabled(true);
  value_bg_->SetCapInsets({12, 12, 5, 7});
  value_bg_->SetContentSize({275, 30});
  value_bg_->SetPosition(230, 15);
  AddChild(value_bg_);
  attr_value_ = AddText(this, "attrValue", 230, 15);
  attr_value_->SetTextAreaSize({275, 30});
  attr_value_->SetTextColor(C3(COLOR3B::OLIVE));
  // Both kinds of row own all the nodes and differ only in what is visible, which lets OnFlush
  // write to them without checks.
  if (IsChild()) {
    triangle_->SetVisible(false);
    bg_normal_->SetVisible(false);
    bg_select_->SetVisible(false);
  } else {
    attr_name_->SetVisible(false);
    value_bg_->SetVisible(false);
    attr_value_->SetVisible(false);
  }
}

void RoleTaoZhuanAttrCell::OnFlush() {
  const RoleTaoZhuanAttrRow* row = GetDataAs<RoleTaoZhuanAttrRow>();
  if (!row) return;
  title_->SetString(row->name);
  // Group titles, and children without attribute data, show just the name.
  if (!IsChild() || !row->attData) return;
  const RoleTaoZhuanAttrRow::AttData& att = *row->attData;
  // A plain attribute name uses the centred title in green; the name and value texts are emptied
  // and the value background hidden.
  if (att.attName) {
    title_->SetString(*att.attName);
    title_->SetTextColor(C3(Str2C3b("00ff00")));
    attr_name_->SetString({});
    attr_value_->SetString({});
    value_bg_->SetVisible(false);
    return;
  }
  // The title overlaps the attribute line, so it is emptied here; the value background is shown
  // again in case an earlier row hid it.
  title_->SetString({});
  attr_name_->SetString(att.type_str + "：");
  attr_name_->SetTextColor(C3(Str2C3b("a8a58b")));
  attr_value_->SetString(att.value_str);
  attr_value_->SetTextColor(C3(Str2C3b("feffe6")));
  value_bg_->SetVisible(true);
}

void RoleTaoZhuanAttrCell::SetTrangleImgState(bool selected) {
  // Selected shows "btn_down_2", otherwise "btn_up_2". On child rows the triangle is hidden, so
  // the swap isn't seen.
  if (triangle_) triangle_->LoadTexture(ResPath::GetCommon(selected ? "btn_down_2" : "btn_up_2"));
}

void RoleTaoZhuanAttrCell::OnSelectChange(bool selected) { SetTrangleImgState(selected); }

// ---- RoleTitleAttrCell, RoleTitleHaveAttrCell ----

RoleTitleAttrCell::RoleTitleAttrCell() { SetContentSize({kWidth, kHeight}); }

void RoleTitleAttrCell::CreateChild() {
  text_ = AddRich(this, "attText", 10, kHeight / 2);
  text_->SetAnchorPoint({0, 0.5});
}

void RoleTitleAttrCell::OnFlush() {
  const RoleTitleAttrRow* row = GetDataAs<RoleTitleAttrRow>();
  if (!row) return;
  RichTextUtil::ParseRichText(text_.get(), TitleMarkup(row->type_str, row->value_str), kTextSize, COLOR3B::RED);
}

RoleTitleHaveAttrCell::RoleTitleHaveAttrCell() { SetContentSize({kWidth, kHeight}); }

void RoleTitleHaveAttrCell::CreateChild() {
  name_ = AddRich(this, "attNameText", 10, kHeight / 2);
  name_->SetAnchorPoint({0, 0.5});
  // Values start at half the width, 150, so they line up in a column whatever the length of the
  // names; RoleTitleAttrCell instead runs both parts together in one text.
  value_ = AddRich(this, "attValueText", kWidth / 2, kHeight / 2);
  value_->SetAnchorPoint({0, 0.5});
}

void RoleTitleHaveAttrCell::OnFlush() {
  const RoleTitleAttrRow* row = GetDataAs<RoleTitleAttrRow>();
  if (!row) return;
  RichTextUtil::ParseRichText(name_.get(), "{wordcolor;ffdab0;" + row->type_str + "：}", RoleTitleAttrCell::kTextSize,
                              COLOR3B::RED);
  RichTextUtil::ParseRichText(value_.get(), "{wordcolor;feffe6;" + row->value_str + "}", RoleTitleAttrCell::kTextSize,
                              COLOR3B::RED);
}
