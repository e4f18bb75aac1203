/*
 * Describes a tracker panel as plain data and declares the render that draws it. A caller fills
 * TaskGuideData, and the base class's OnFlush turns it into items, texts, buttons and item texts,
 * in that order. Optional fields left unset fall back to values taken from the panel's size and
 * line height. The derived classes keep this flow and override the hooks for separators, item
 * wording and item text lines.
 */
#pragma once
// Panels the size of the HUD's task tracker, drawn from a data table: seven text lines with
// optional countdowns, up to three item cells with a description each, and buttons.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "runtime/timer_quest.h"

struct TaskGuideText {
  int line = 1;
  // Unset, x is 10, y comes from LineY, w is the panel's width and h is one line height.
  std::optional<double> x, y, w, h;
  double font_size = 20;
  std::optional<engine::Color3B> color;
  std::string content;
  std::optional<double> timer;  // above 1,000,000 a server time, else seconds from now
  // Runs when the countdown reaches its end, or straight away if the end has already passed; not
  // when the line is hidden first.
  std::function<void()> complete_func;
};

struct TaskGuideItem {
  int type = 0;
  int id = 0;
  int bind = 0;
  int count = 0;
  double offset_x = 0;
  // Used where UsesDescFormat is true; its argument is the coloured description, markup included.
  std::optional<std::string> item_desc_format;
  double front_size = 20;
};

// A highlight drawn on a button: the UI effect of that id, centred on it, without end.
struct TaskGuideBtnEffect {
  std::string effect_id;
  double scale_x = 1, scale_y = 1;
};

struct TaskGuideBtn {
  std::optional<std::string> path;
  std::optional<double> x;
  double y = 20;
  std::string title;
  double font_size = 20;
  double scale = 1;
  std::function<void(engine::Button*)> event;
  std::optional<TaskGuideBtnEffect> effect;
};

struct TaskGuideItemText {
  TaskGuideText line;  // geometry and style; its content is not used
  int id = 0;
  int count = 0;
};

struct TaskGuideData {
  std::vector<TaskGuideText> texts;
  std::vector<TaskGuideItem> items;
  std::vector<TaskGuideBtn> btns;
  std::vector<TaskGuideItemText> item_texts;
  bool Empty() const { return texts.empty() && items.empty() && btns.empty() && item_texts.empty(); }
};

class BaseTaskGuideRender : public BaseRender {
 public:
  static constexpr int FUBNE_MAX_LINE = 7;
  static constexpr double kTrackerW = 355;
  static constexpr double kTrackerH = 260;
  // 198 / 7 is 28.28, cut to 28 and raised by one to 29. Seven lines thus take 203, 5 more than
  // the default panel height.
  static constexpr int FUBEN_BASE_H = static_cast<int>((kTrackerH - 62) / FUBNE_MAX_LINE) + 1;

  explicit BaseTaskGuideRender(std::optional<double> w = std::nullopt, std::optional<double> h = std::nullopt);
  ~BaseTaskGuideRender() override;
  static double LineY(int line) { return FUBEN_BASE_H * 0.5 + (line - 1) * FUBEN_BASE_H; }
  engine::RichText* GetLine(int line) const;
  BaseCell* GetItemCell(int k) const;
  engine::RichText* GetItemDesc(int k) const;
  engine::Button* GetButton(int k) const;
  bool HasCountdown(int line) const;
  engine::RichText* GetItemTextLine(int line) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // Asked once, in CreateChild, so a changing answer would have no effect later.
  virtual bool HasSeparators() const { return true; }
  // The item description's name part: "name x count" by default.
  virtual std::string ItemDescText(const ItemConfig& cfg, const TaskGuideItem& item) const;
  virtual bool UsesDescFormat() const { return true; }
  // The base class draws no item texts, though Empty still counts them as data.
  virtual void FlushItemTexts(const TaskGuideData&) {}
  engine::RichText* MakeLine(std::map<int, engine::RefPtr<engine::RichText>>& lines, const TaskGuideText& entry);
  void DrawText(engine::RichText* rich, const TaskGuideText& entry, const std::string& text) const;
  static std::string Colour(const ItemConfig& cfg);
  std::map<int, engine::RefPtr<engine::RichText>> item_text_lines_;

 private:
  void FlushTexts(const TaskGuideData& d);
  void FlushItems(const TaskGuideData& d);
  void FlushBtns(const TaskGuideData& d);
  void StartCountdown(const TaskGuideText& entry, engine::RichText* rich);

  double w_, h_;
  std::map<int, engine::RefPtr<engine::RichText>> lines_;
  // Keyed by line number like lines_. Erasing an entry is how a countdown is dropped, and a
  // running tick does this to itself.
  std::map<int, TimerHandle> countdowns_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<engine::RichText>> descs_;
  std::vector<engine::RefPtr<engine::Button>> btns_;
};

class TaskBottomRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;

 protected:
  bool HasSeparators() const override { return false; }
};

// Shows item names without a count and ignores the entry's format.
class ActJuMoRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;

 protected:
  std::string ItemDescText(const ItemConfig& cfg, const TaskGuideItem& item) const override;
  bool UsesDescFormat() const override { return false; }
};

class ActWLZBRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;

 protected:
  void FlushItemTexts(const TaskGuideData& d) override;
  virtual std::string ItemTextOf(const ItemConfig& cfg, int count) const;
};

// Takes over the item text lines of its parent and leaves the count out of the wording.
class ActWCWJRender : public ActWLZBRender {
 public:
  using ActWLZBRender::ActWLZBRender;

 protected:
  std::string ItemTextOf(const ItemConfig& cfg, int count) const override;
};
