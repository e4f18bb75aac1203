/*
 * Works out and draws one practice type with its six slots. Context::Now takes a snapshot of
 * guild, role and book state; ShowLock and ShowSlot turn it and the config rows into plain display
 * values; OnFlush copies those onto nodes made earlier by CreateChild. Rules therefore belong in
 * the Show functions and layout in the render class. A tap on a slot fires an event with type and
 * slot, and the book button changes a glow flag kept in GuildData.
 */
#include "game/guild/cell/guild_practice_render.h"

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "config/table.h"

namespace guild_practice {

namespace {

const nlohmann::json* Cond(const nlohmann::json& row) { return FindMember(row, "cond"); }

// Without guild data each slot counts as level 0.
int Level(int type, int idx) {
  return GuildData::Instance ? GuildData::Instance->GetOneGuildPracticeLvByIdx(type, idx) : 0;
}

engine::Color3B Hex(std::string_view hex) {
  const COLOR3B c = Str2C3b(hex);
  return {c.r, c.g, c.b};
}

}  // namespace

// A missing singleton leaves the defaults of Context in place: guild level 1, no book, no
// contribution and no glow.
Context Context::Now() {
  Context c;
  if (GuildData::Instance) {
    c.guild_level = GuildData::Instance->GetGuildInfo().cur_guild_level;
    c.book_eff = GuildData::Instance->is_show_practice_book_eff == 1;
  }
  if (RoleData::Instance) {
    // The shift moves the book's bit to the lowest place and the mask drops the others. With a bit
    // index of 3, a value of 8 would give 1 and a value of 7 would give 0.
    c.has_book = (RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) >> GuildData::kPracticeBookBit) & 1;
    c.contribution = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON);
  }
  return c;
}

// Accepts two shapes: an object with type, idx and level, or an array in that order such as [29,
// 2, 5]. Entries past the third are ignored, an array element that is no number reads as 0, and a
// shorter array counts as no requirement.
std::optional<SlotNeed> ReadSlotNeed(const nlohmann::json& row) {
  const nlohmann::json* cond = Cond(row);
  const nlohmann::json* ps = cond ? FindMember(*cond, "propStrongLevel") : nullptr;
  if (!ps) return std::nullopt;
  if (ps->is_object())
    return SlotNeed{LooseInt<int>(*ps, "type"), LooseInt<int>(*ps, "idx"), LooseInt<int>(*ps, "level")};
  if (ps->is_array() && ps->size() >= 3) {
    auto at = [&](std::size_t i) { return LooseNumberAs<int>((*ps)[i], "propStrongLevel").value_or(0); };
    return SlotNeed{at(0), at(1), at(2)};
  }
  return std::nullopt;
}

// An empty result means that no guild level is asked for, and both callers then leave the slot or
// type open on this count.
std::optional<int> ReadGuildLevel(const nlohmann::json& row) {
  const nlohmann::json* cond = Cond(row);
  const nlohmann::json* gl = cond ? FindMember(*cond, "guildLevel") : nullptr;
  return gl ? LooseNumberAs<int>(*gl, "guildLevel") : std::nullopt;
}

std::int64_t ReadCost(const nlohmann::json& row) {
  const nlohmann::json* consumes = FindMember(row, "consumes");
  const nlohmann::json* first = consumes ? At1(*consumes, 1) : nullptr;
  // A negative count is raised to 0, so a cost of -5 is treated like a free level.
  return first ? std::max<std::int64_t>(LooseInt<std::int64_t>(*first, "count"), 0) : 0;
}

// Level 1 is read whatever the slot's real level, so that a slot still at level 0 has a name to
// show. Without attributes the name is empty.
std::string SlotAttrName(int type, int idx) {
  const auto attrs = GuildData::GetOneGuildParcticeLvAttr(type, idx, 1);
  if (!attrs) return {};
  const auto shown = RoleData::FormatRoleAttrStr(*attrs);
  return shown.empty() ? std::string() : shown.front().type_str;
}

SlotShow ShowSlot(int type, int idx, const Context& c) {
  SlotShow s;
  // The image names count types from 1: 29 gives 1, 30 gives 2 and 31 gives 3.
  const int r = type - 28;
  s.lv = Level(type, idx);
  s.icon = ResPath::GetGuild("icon_practice_" + std::to_string(r) + "_" + std::to_string(idx));
  s.grey = s.lv <= 0;
  s.attr_name = SlotAttrName(type, idx);
  // The guard keeps the addition from overflowing at the largest int. No next row means there is
  // no level to buy, so the conditions below are skipped and no reminder shows.
  const TablePtr next = s.lv < INT32_MAX ? GuildData::GetOneGuildParcticeLvCond(type, idx, s.lv + 1) : nullptr;
  if (next) {
    // If the next level asks for level 5 of another slot and that slot is at 3, this one is
    // closed. The text is built at level 0 alone, the one case in which ShowSlot lets it be seen.
    if (const auto need = ReadSlotNeed(*next); need && Level(need->type, need->idx) < need->level) {
      s.open = false;
      if (s.lv == 0)
        s.cond_text = FormatText(Language::Text("Guild", "GuildPracticeAttrOpenCond1"),
                                 SlotAttrName(need->type, need->idx), need->level);
    }
    // A guild level that is too low closes the slot as well, but adds no text of its own.
    if (const auto gl = ReadGuildLevel(*next); gl && *gl > c.guild_level) s.open = false;
  }
  if (type == kBookType && !c.has_book) s.open = false;
  // The level needs an open slot and the condition a closed one, so the two texts, which share one
  // position in the row, cannot overlap.
  s.show_cond = s.lv <= 0 && !s.open;
  s.show_lv = s.open;
  // The reminder needs a next level, an open slot and enough contribution; a cost of 200 with
  // exactly 200 in hand counts as enough.
  s.remind = next && s.open && ReadCost(*next) <= c.contribution;
  return s;
}

LockShow ShowLock(int type, const Context& c) {
  LockShow l;
  const int r = type - 28;
  const std::string lit = "img_light_" + std::to_string(r);
  l.show_book_btn = type == kBookType;
  // The book type depends on the book alone and returns before the guild level is looked at. Its
  // glow shows while the book is missing and the flag in GuildData is still set.
  if (type == kBookType) {
    l.show_lock_img = !c.has_book;
    l.light = c.has_book ? lit : "img_light_0";
    l.show_glow = !c.has_book && c.book_eff;
    return l;
  }
  // The first level of slot 1 stands for the whole type. If it asks for guild level 5, a guild at
  // 4 sees the type locked and one at 5 does not.
  const TablePtr first = GuildData::GetOneGuildParcticeLvCond(type, 1, 1);
  const std::optional<int> req = first ? ReadGuildLevel(*first) : std::nullopt;
  const bool locked = req && c.guild_level < *req;
  // The text is filled even for an open type; show_lock_text decides whether it is seen.
  if (req) l.lock_text = FormatText(Language::Text("Guild", "GuildPracticeTypeOpenCond"), *req);
  l.show_lock_text = locked;
  l.show_lock_img = locked;
  l.light = locked ? "img_light_0" : lit;
  return l;
}

}  // namespace guild_practice

namespace gp = guild_practice;

void GuildPracticeRender::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::ImageView::Create("");
  bg_->SetName("img_practice_bg");
  bg_->SetPosition(kW / 2, kH / 2);
  AddChild(bg_, 0);
  light_1_ = engine::ImageView::Create(ResPath::GetGuild("img_light_0"));
  light_1_->SetName("img_light_1");
  light_1_->SetPosition(16, kH / 2);
  AddChild(light_1_, 1);
  light_2_ = engine::ImageView::Create(ResPath::GetGuild("img_light_0"));
  light_2_->SetName("img_light_2");
  light_2_->SetPosition(kW - 16, kH / 2);
  AddChild(light_2_, 1);
  // A step of 76 puts the six columns at x 60, 136, 212, 288, 364 and 440.
  for (int i = 0; i < gp::kSlots; ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    const double x = 60 + i * 76;
    s.icon = engine::ImageView::Create(ResPath::GetGuild("icon_practice_1_1"));
    s.icon->SetName("icon_practice_" + std::to_string(i + 1));
    s.icon->SetPosition(x, 88);
    s.icon->SetTouchEnabled(true);
    // The index is captured by value and sent as a slot from 1 to 6. The type is read at the tap,
    // because the cell may hold another row by then.
    XUI::AddClickEventListener(s.icon.get(), [this, i](engine::Node*) {
      if (const GuildPracticeRow* row = GetDataAs<GuildPracticeRow>())
        GlobalEventSystem::Fire(GuildEventType::Guild_PRACTICE_CLICK_CHAGNE, row->type, i + 1);
    });
    AddChild(s.icon, 2);
    s.select = engine::ImageView::Create(ResPath::GetGuild("img_select"));
    s.select->SetName("img_select");
    s.select->SetPosition(x, 88);
    s.select->SetVisible(false);
    AddChild(s.select, 3);
    s.remind = engine::ImageView::Create(ResPath::GetCommon("remind_flag"));
    s.remind->SetName("remind");
    s.remind->SetPosition(x + 26, 114);
    s.remind->SetVisible(false);
    AddChild(s.remind, 4);
    s.name = guild_ui::AddText(this, "txt_attr_name", x, 44, 18);
    s.lv = guild_ui::AddText(this, "txt_attr_lv", x, 20, 20);
    s.cond = guild_ui::AddRichText(this, "txt_attr_cond", {74, 24}, x, 20, 2);
  }
  open_cond_ = guild_ui::AddText(this, "open_cond", 250, kH / 2, 20);
  open_cond_->SetTextColor({255, 0, 0});
  open_cond_->EnableOutline({0, 0, 0});
  lock_img_ = engine::ImageView::Create(ResPath::GetGuild("img_lock"));
  lock_img_->SetName("img_lock");
  lock_img_->SetPosition(250, 100);
  AddChild(lock_img_, 5);
  book_btn_ = engine::Button::Create(ResPath::GetGuild("btn_practice_book"));
  book_btn_->SetName("layout_practice_book");
  book_btn_->SetPosition(kW - 60, kH / 2);
  XUI::AddClickEventListener(book_btn_.get(), [this](engine::Node*) { OnClickBook(); });
  AddChild(book_btn_, 3);
  // The glow sits behind the book button.
  book_glow_ = HandleRenderUnit::CreateEffect("37", this, 2, std::nullopt, std::nullopt, kW - 60, kH / 2);
  // The effect may be null, which is why each later use of the glow tests it first.
  if (book_glow_) book_glow_->SetName("practice_book_eff");
}

void GuildPracticeRender::OnFlush() {
  const GuildPracticeRow* row = GetDataAs<GuildPracticeRow>();
  if (!row) return;
  const int type = row->type;
  const int r = type - 28;
  // One snapshot serves the lock and all six slots, so that they agree with each other within a
  // flush.
  const gp::Context c = gp::Context::Now();
  bg_->LoadTexture(ResPath::GetBigPainting("guild_practice_bg_" + std::to_string(r), true));
  const gp::LockShow lock = gp::ShowLock(type, c);
  book_btn_->SetVisible(lock.show_book_btn);
  if (book_glow_) book_glow_->SetVisible(lock.show_glow);
  open_cond_->SetString(lock.lock_text);
  open_cond_->SetVisible(lock.show_lock_text);
  lock_img_->SetVisible(lock.show_lock_img);
  light_1_->LoadTexture(ResPath::GetGuild(lock.light));
  light_2_->LoadTexture(ResPath::GetGuild(lock.light));
  // A type without its own colour in the language table is drawn in white.
  const engine::Color3B name_colour =
      gp::Hex(Language::Get("Guild", "GuildPracticeAttrNameColorByType", r).value_or("ffffff"));
  const engine::Color3B lv_colour =
      gp::Hex(Language::Get("Guild", "GuildPracticeAttrLvColorByType", r).value_or("ffffff"));
  for (int i = 1; i <= gp::kSlots; ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i - 1)];
    const gp::SlotShow show = gp::ShowSlot(type, i, c);
    s.icon->LoadTexture(show.icon);
    s.icon->SetGrey(show.grey);
    s.name->SetString(show.attr_name);
    s.name->SetTextColor(name_colour);
    s.name->EnableOutline({0, 0, 0});
    s.lv->SetString(FormatText(Language::Text("Guild", "GuildPracticeAttrLvFmt"), show.lv));
    s.lv->SetTextColor(lv_colour);
    s.lv->EnableOutline({0, 0, 0});
    s.lv->SetVisible(show.show_lv);
    // Type and slot must both match, or the same slot would be marked in every practice row.
    s.select->SetVisible(type == row->select_type && i == row->select_idx);
    // Escaped first, so that the condition is shown as plain red text and nothing in it is parsed
    // as markup.
    RichTextUtil::ParseRichText(s.cond.get(), RichTextUtil::Escape(show.cond_text), 18, COLOR3B::RED);
    s.cond->SetVisible(show.show_cond);
    s.remind->SetVisible(show.remind);
  }
}

void GuildPracticeRender::OnClickBook() {
  // The flag lives in the shared data, so later flushes read it as off. The glow is also hidden
  // directly, which makes the tap take effect without waiting for one.
  if (GuildData::Instance) GuildData::Instance->is_show_practice_book_eff = 0;
  if (book_glow_) book_glow_->SetVisible(false);
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Guild, TabIndex::guild_practice, "OpenBookPane",
                                     nlohmann::json{{"index", 1}});
}

// The name HP with a raised value 10 gives "{color;a8a58b;HP：}{color;00ff00;10}". Both parts are
// escaped, since a brace inside them could end the colour tag early.
std::string GuildPracticeAttrRender::LineText(const GuildPracticeAttrLine& line) {
  return "{color;a8a58b;" + RichTextUtil::Escape(line.type_str) + "：}{color;" +
         std::string(line.raised ? "00ff00" : "feffe6") + ";" + RichTextUtil::Escape(line.value_str) + "}";
}
