/*
 * Draws a tracker panel from a TaskGuideData table and keeps its countdown lines ticking. Each
 * flush hides the nodes of one kind, then reuses or creates those that the new data asks for, so
 * nodes pile up to the largest count seen and are not rebuilt. Text lines are kept in a map by
 * line number, cells, descriptions and buttons in vectors by position. A line with a timer gets a
 * repeating quest that redraws it until the end time or until the line is hidden. Subclasses
 * change the wording through small virtual methods.
 */
#include "game/fuben/fuben_view/task_guide_renders.h"

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

constexpr double kAbsoluteTime = 1000000;
constexpr double kDescW = 200, kDescH = 24;

}  // namespace

// Without arguments the panel is 355 wide and 260 - 62 = 198 high.
BaseTaskGuideRender::BaseTaskGuideRender(std::optional<double> w, std::optional<double> h)
    : w_(w.value_or(kTrackerW)), h_(h.value_or(kTrackerH - 62)) {}

BaseTaskGuideRender::~BaseTaskGuideRender() = default;

void BaseTaskGuideRender::CreateChild() {
  SetContentSize({w_, h_});
  if (!HasSeparators()) return;
  // The separators lie at y 29 and y 145, one and five line heights up.
  for (double y : {1.0 * FUBEN_BASE_H, 5.0 * FUBEN_BASE_H}) {
    auto line = engine::ImageView::Create(ResPath::GetMainui("task_line"));
    line->SetName("task_guide_separator");
    line->SetAnchorPoint({0, 0.5});
    line->SetPosition(0, y);
    AddChild(line, -1);
  }
}

engine::RichText* BaseTaskGuideRender::GetLine(int line) const {
  auto it = lines_.find(line);
  return it == lines_.end() ? nullptr : it->second.get();
}

engine::RichText* BaseTaskGuideRender::GetItemTextLine(int line) const {
  auto it = item_text_lines_.find(line);
  return it == item_text_lines_.end() ? nullptr : it->second.get();
}

// Cells are counted from 1: k = 1 gives the first, while 0 or a k past the last cell built gives
// null. A hidden cell is still returned.
BaseCell* BaseTaskGuideRender::GetItemCell(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) <= cells_.size() ? cells_[static_cast<std::size_t>(k - 1)].get()
                                                                : nullptr;
}

engine::RichText* BaseTaskGuideRender::GetItemDesc(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) <= descs_.size() ? descs_[static_cast<std::size_t>(k - 1)].get()
                                                                : nullptr;
}

engine::Button* BaseTaskGuideRender::GetButton(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) <= btns_.size() ? btns_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

bool BaseTaskGuideRender::HasCountdown(int line) const {
  auto it = countdowns_.find(line);
  return it != countdowns_.end() && it->second.Active();
}

void BaseTaskGuideRender::OnFlush() {
  const auto* d = GetDataAs<TaskGuideData>();
  // Null or wholly empty data returns before anything is hidden, so the panel keeps its last
  // picture.
  if (!d || d->Empty()) return;
  FlushItems(*d);
  FlushTexts(*d);
  FlushBtns(*d);
  FlushItemTexts(*d);
}

// The line number is the key, so two entries with the same number share one node and the later one
// wins. Position and size are set again on each call, because a reused node still has those of the
// previous entry.
engine::RichText* BaseTaskGuideRender::MakeLine(std::map<int, engine::RefPtr<engine::RichText>>& lines,
                                                const TaskGuideText& entry) {
  engine::RefPtr<engine::RichText>& rich = lines[entry.line];
  if (!rich) {
    rich = engine::MakeRef<engine::RichText>();
    rich->SetName("task_guide_line_" + std::to_string(entry.line));
    rich->SetAnchorPoint({0, 0.5});
    AddChild(rich, 1);
  }
  rich->SetVisible(true);
  rich->SetPosition(entry.x.value_or(10), entry.y.value_or(LineY(entry.line)));
  rich->SetContentSize({entry.w.value_or(w_), entry.h.value_or(FUBEN_BASE_H)});
  return rich.get();
}

void BaseTaskGuideRender::DrawText(engine::RichText* rich, const TaskGuideText& entry, const std::string& text) const {
  const engine::Color3B c = entry.color.value_or(engine::Color3B{255, 255, 255});
  RichTextUtil::ParseRichText(rich, text, entry.font_size, COLOR3B{c.r, c.g, c.b});
}

void BaseTaskGuideRender::FlushTexts(const TaskGuideData& d) {
  // Lines left out of the new data stay hidden; their countdowns are not erased here but end
  // themselves at their next tick.
  for (auto& [line, rich] : lines_) rich->SetVisible(false);
  for (const TaskGuideText& entry : d.texts) {
    engine::RichText* rich = MakeLine(lines_, entry);
    // The old countdown goes before the new text is drawn, or its next tick would write the old
    // entry's text over it.
    countdowns_.erase(entry.line);
    if (!entry.timer) {
      DrawText(rich, entry, entry.content);
      continue;
    }
    StartCountdown(entry, rich);
  }
}

void BaseTaskGuideRender::StartCountdown(const TaskGuideText& entry, engine::RichText* rich) {
  const double now = TimeCtrl::ServerNow();
  // A timer of 90 ends 90 seconds from now, while a value above the limit is taken as the end time
  // itself. Fixing the end once lets each tick measure against the server clock instead of
  // counting down, so a late tick does not add up to drift.
  const double end = *entry.timer > kAbsoluteTime ? *entry.timer : *entry.timer + now;
  // Rounded down to whole seconds and held at 0, so 4.7 seconds left shows as 4.
  auto left = [end] { return std::max(0.0, std::floor(end - TimeCtrl::ServerNow())); };
  DrawText(rich, entry, FormatText(entry.content, TimeUtil::FormatSecond(left(), 3)));
  const int line = entry.line;
  // Draws the line at zero, then runs the entry's callback. The node is looked up again by number,
  // so a missing line is skipped but the callback still runs.
  auto complete = [this, entry, line] {
    if (engine::RichText* r = GetLine(line))
      DrawText(r, entry, FormatText(entry.content, TimeUtil::FormatSecond(0, 3)));
    if (entry.complete_func) entry.complete_func();
  };
  // An end already reached completes at once and starts no quest.
  if (now >= end) {
    complete();
    return;
  }
  countdowns_[line] = TimerHandle(GlobalTimerQuest::AddRunQuest(
      [this, entry, line, end, left, complete] {
        engine::RichText* r = GetLine(line);
        // A line hidden by a later flush drops its countdown here, without running complete_func.
        if (!r || !r->IsVisible()) {
          countdowns_.erase(line);
          return;
        }
        if (TimeCtrl::ServerNow() >= end) {
          auto done = complete;
          countdowns_.erase(line);  // destroys this closure: run the saved copy
          done();
          return;
        }
        DrawText(r, entry, FormatText(entry.content, TimeUtil::FormatSecond(left(), 3)));
      },
      1));
}

std::string BaseTaskGuideRender::Colour(const ItemConfig& cfg) { return ColourHexFirstSix(cfg.color); }

std::string BaseTaskGuideRender::ItemDescText(const ItemConfig& cfg, const TaskGuideItem& item) const {
  return cfg.name + "x" + std::to_string(item.count);
}

std::string ActJuMoRender::ItemDescText(const ItemConfig& cfg, const TaskGuideItem& /*item*/) const { return cfg.name; }

void BaseTaskGuideRender::FlushItems(const TaskGuideData& d) {
  for (auto& c : cells_) c->SetVisible(false);
  for (auto& t : descs_) t->SetVisible(false);
  // The side is 29 * 2 - 12 = 46, so a cell fits within two line heights.
  const double side = FUBEN_BASE_H * 2 - 12;
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    const TaskGuideItem& e = d.items[i];
    const int k = static_cast<int>(i) + 1;
    // An item type that maps to a virtual item takes that id; the entry's own id counts only when
    // there is no such mapping.
    const int item_id = ItemData::GetVirtualItemId(e.type).value_or(e.id);
    const double cx = FUBEN_BASE_H + 5 + e.offset_x;
    // Rows run downwards 58 apart: y is 116 for the first item, 58 for the second and 0 for the
    // third.
    const double cy = FUBEN_BASE_H * (6 - 2 * k);
    // A cell and its description are created together, so both vectors keep the same length and
    // one index serves both.
    if (cells_.size() < static_cast<std::size_t>(k)) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("task_guide_item_" + std::to_string(k));
      cell->SetCellBg(ResPath::GetCommon("cell_100"));
      cell->SetAnchorPoint({0.5, 0.5});
      cell->SetScale(side / BaseCell::kSize);
      AddChild(cell, 2);
      cells_.push_back(cell);
      auto desc = engine::MakeRef<engine::RichText>();
      desc->SetName("task_guide_item_desc_" + std::to_string(k));
      desc->SetAnchorPoint({0, 0.5});
      desc->SetContentSize({kDescW, kDescH});
      AddChild(desc, 2);
      descs_.push_back(desc);
    }
    BaseCell* cell = cells_[i].get();
    engine::RichText* desc = descs_[i].get();
    cell->SetPosition(cx, cy);
    desc->SetPosition(cx + side / 2 + 5, cy);
    cell->SetVisible(true);
    desc->SetVisible(true);
    ItemDataWrapper item;
    item.item_id = item_id;
    item.is_bind = e.bind;
    cell->SetData(item);
    const ItemConfigPtr cfg = ItemData::Config(item_id);
    if (!cfg) continue;
    // A count of 3 gives the item's name followed by "x3", wrapped in the item's colour. A format,
    // where the class uses one, receives this whole coloured piece as its argument.
    std::string text = "{wordcolor;" + Colour(*cfg) + ";" + ItemDescText(*cfg, e) + "}";
    if (UsesDescFormat() && e.item_desc_format) text = FormatText(*e.item_desc_format, text);
    RichTextUtil::ParseRichText(desc, text, e.front_size);
  }
}

void BaseTaskGuideRender::FlushBtns(const TaskGuideData& d) {
  for (auto& b : btns_) b->SetVisible(false);
  for (std::size_t i = 0; i < d.btns.size(); ++i) {
    const TaskGuideBtn& e = d.btns[i];
    // Positions are visited in order, so at most one button is missing at this point and btns_[i]
    // exists afterwards.
    if (btns_.size() <= i) {
      // A position's button is built once: later data shows it again as it was.
      const std::string path = e.path.value_or(ResPath::GetCommon("btn_123"));
      auto btn = engine::Button::Create(path, path);
      btn->SetName("task_guide_btn_" + std::to_string(i + 1));
      btn->SetTitleText(e.title);
      btn->SetTitleFontSize(e.font_size);
      btn->SetTitleColor({255, 255, 255});
      btn->SetScale(e.scale);
      btn->SetPosition(e.x.value_or(w_ / 2), e.y);
      if (e.event) {
        // The handler gets its own copy of the callback, since the button stays after the data
        // record has been replaced.
        auto fn = e.event;
        XUI::AddClickEventListener(btn.get(), [fn](engine::Node* n) { fn(dynamic_cast<engine::Button*>(n)); });
      }
      if (e.effect) {
        // The highlight is the button's child: it goes with the button.
        if (auto eff = HandleRenderUnit::CreateEffect(e.effect->effect_id, btn.get())) {
          eff->SetName("task_guide_btn_effect");
          eff->SetScaleX(e.effect->scale_x);
          eff->SetScaleY(e.effect->scale_y);
        }
      }
      AddChild(btn, 10);
      btns_.push_back(btn);
    }
    btns_[i]->SetVisible(true);
  }
}

// These lines have their own map, so an item text and a plain text with the same line number are
// separate nodes and do not hide each other. An item without a config leaves its line empty.
void ActWLZBRender::FlushItemTexts(const TaskGuideData& d) {
  for (auto& [line, rich] : item_text_lines_) rich->SetVisible(false);
  for (const TaskGuideItemText& e : d.item_texts) {
    engine::RichText* rich = MakeLine(item_text_lines_, e.line);
    const ItemConfigPtr cfg = ItemData::Config(e.id);
    DrawText(rich, e.line, cfg ? ItemTextOf(*cfg, e.count) : std::string());
  }
}

std::string ActWLZBRender::ItemTextOf(const ItemConfig& cfg, int count) const {
  return "{wordcolor;" + Colour(cfg) + ";" + cfg.name + " x " + std::to_string(count) + "}";
}

std::string ActWCWJRender::ItemTextOf(const ItemConfig& cfg, int /*count*/) const {
  return "{wordcolor;" + Colour(cfg) + ";" + cfg.name + "}";
}
