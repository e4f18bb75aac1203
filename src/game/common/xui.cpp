#include "game/common/xui.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"

using nlohmann::json;

namespace {

double Num(const json& d, std::string_view key, double def = 0) {
  auto it = d.find(key);
  return (it != d.end() && it->is_number()) ? it->get<double>() : def;
}

// A whole-number property as an int; a value no int holds is left out with one log line per
// property (a cast would be undefined), and `def` stands in as for any non-number.
int IntNum(const json& d, std::string_view key, int def = 0) {
  const double v = Num(d, key, def);
  if (v >= -2147483648.0 && v < 2147483648.0) return static_cast<int>(v);
  if (engine::logging::FirstTime(engine::logging::Concat("xui-int:", key)))
    ErrorLog("XUI: ", key, " ", v, " is out of range for a whole number; ", def, " is used");
  return def;
}

const std::string* Str(const json& d, std::string_view key) {
  auto it = d.find(key);
  return (it != d.end() && it->is_string()) ? it->get_ptr<const std::string*>() : nullptr;
}

std::optional<bool> Flag(const json& d, std::string_view key) {
  auto it = d.find(key);
  if (it == d.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<engine::Color3B> ColorProp(const json& d, std::string_view key) {
  const std::string* s = Str(d, key);
  return s ? XuiParseColor(*s) : std::nullopt;
}

std::string TypeOf(const json& desc) {
  const std::string* t = Str(desc, "type");
  return t ? *t : std::string();
}

std::string NameOf(const json& desc) {
  const std::string* n = Str(desc, "name");
  return n ? *n : std::string();
}

void LogUnknownType(const std::string& type, const std::string& name) {
  if (engine::logging::FirstTime("XUI unknown node type:" + type))
    ErrorLog("XUI:GeneratorUI unknown node type [", type, "] of node [", name, "]; subtree skipped");
}

engine::RefPtr<engine::Node> MakeNode(std::string_view type) {
  using namespace engine;
  if (type == "node") return Node::Create();
  if (type == "layout") return Layout::Create();
  if (type == "image") return ImageView::Create();
  if (type == "sprite") return Sprite::Create();
  if (type == "button") return Button::Create();
  if (type == "text") return Text::Create();
  if (type == "rich_text") return RichText::Create();
  if (type == "edit_box") return EditBox::Create();
  if (type == "list_view") return ListView::Create();
  if (type == "scroll_view") return ScrollView::Create();
  if (type == "loading_bar") return LoadingBar::Create();
  if (type == "slider") return Slider::Create();
  return nullptr;
}

void RecordPlaceholder(XuiLists lists, const std::string& name, double x, double y, double w, double h,
                       const json& desc) {
  if (!lists.ph_list || name.empty()) return;
  XuiPlaceholder ph{x, y, w, h, json()};
  if (auto it = desc.find("template"); it != desc.end() && it->is_object()) ph.template_node = *it;
  (*lists.ph_list)[name] = std::move(ph);
}

// Builds a record's tree a node at a time, so the asynchronous generator can spread it.
class Builder {
 public:
  Builder(const json& record, XuiLists lists) : lists_(lists) {
    const json empty_node = json::object();
    auto it = record.find("node");
    const json& desc = (it != record.end() && it->is_object()) ? *it : empty_node;
    const std::string type = desc.contains("type") ? TypeOf(desc) : std::string("layout");
    const std::string name = NameOf(desc);
    const double x = Num(record, "x"), y = Num(record, "y"), w = Num(record, "w"), h = Num(record, "h");
    if (type == "ph") {
      RecordPlaceholder(lists_, name, x, y, w, h, desc);
      return;
    }
    top_ = MakeNode(type);
    if (!top_) {
      LogUnknownType(type, name);
      return;
    }
    top_->SetName(name);
    XUI::ApplyProperties(top_.get(), type, desc);
    top_->SetPosition(x, y);
    top_->SetContentSize({w, h});
    Children* children = lists_.node_tree;
    if (!name.empty()) {
      if (lists_.node_t_list) (*lists_.node_t_list)[name] = XuiNodeRecord{top_, type};
      if (lists_.node_tree) {
        XuiTreeNode& t = (*lists_.node_tree)[name];
        t.node = top_;
        children = &t.children;
      }
    }
    PushChildren(desc, top_.get(), children);
  }

  const engine::RefPtr<engine::Node>& Top() const { return top_; }
  bool Done() const { return work_.empty(); }

  // Builds up to `budget` nodes; answers how many it built (placeholders count as one).
  int Step(int budget) {
    int built = 0;
    while (built < budget && !work_.empty()) {
      Work w = std::move(work_.back());
      work_.pop_back();
      BuildOne(w);
      ++built;
    }
    return built;
  }

 private:
  using Children = std::map<std::string, XuiTreeNode, std::less<>>;
  struct Work {
    const json* desc;
    engine::RefPtr<engine::Node> parent;
    Children* tree;
  };

  void PushChildren(const json& desc, engine::Node* parent, Children* tree) {
    auto it = desc.find("children");
    if (it == desc.end() || !it->is_array()) return;
    // Reversed, so the stack pops them in list order.
    for (auto c = it->rbegin(); c != it->rend(); ++c)
      if (c->is_object()) work_.push_back(Work{&*c, engine::RefPtr<engine::Node>(parent), tree});
  }

  void BuildOne(const Work& w) {
    const json& desc = *w.desc;
    const std::string type = TypeOf(desc);
    const std::string name = NameOf(desc);
    if (type == "ph") {
      RecordPlaceholder(lists_, name, Num(desc, "x"), Num(desc, "y"), Num(desc, "w"), Num(desc, "h"), desc);
      return;
    }
    engine::RefPtr<engine::Node> node = MakeNode(type);
    if (!node) {
      LogUnknownType(type, name);
      return;
    }
    node->SetName(name);
    XUI::ApplyProperties(node.get(), type, desc);
    w.parent->AddChild(node, IntNum(desc, "z"));
    Children* children = w.tree;
    if (!name.empty()) {
      if (lists_.node_t_list) (*lists_.node_t_list)[name] = XuiNodeRecord{node, type};
      if (w.tree) {
        XuiTreeNode& t = (*w.tree)[name];
        t.node = node;
        children = &t.children;
      }
    }
    PushChildren(desc, node.get(), children);
  }

  XuiLists lists_;
  engine::RefPtr<engine::Node> top_;
  std::vector<Work> work_;
};

struct AsyncJob {
  const void* key = nullptr;
  TablePtr record;
  std::unique_ptr<Builder> builder;
  engine::RefPtr<engine::Node> parent;
  int z = 0;
  bool visible = true;
  XUI::AsyncDone done;
};

struct AsyncState {
  std::vector<std::unique_ptr<AsyncJob>> jobs;
  TimerHandle tick;
};

AsyncState& Async() { return Globals().Slot<AsyncState>(); }

void AsyncTick() {
  AsyncState& s = Async();
  int budget = XUI::kAsyncNodesPerTick;
  for (auto& job : s.jobs) {
    if (budget <= 0) break;
    budget -= job->builder->Step(budget);
  }
  std::vector<std::unique_ptr<AsyncJob>> finished;
  for (auto it = s.jobs.begin(); it != s.jobs.end();) {
    if ((*it)->builder->Done()) {
      finished.push_back(std::move(*it));
      it = s.jobs.erase(it);
    } else {
      ++it;
    }
  }
  if (s.jobs.empty()) s.tick.Cancel();
  for (auto& job : finished) {
    // A completion may cancel the generations of another key that finished in this tick.
    if (!job->done) continue;
    const engine::RefPtr<engine::Node>& top = job->builder->Top();
    if (top) {
      top->SetVisible(job->visible);
      job->parent->AddChild(top, job->z);
    }
    XUI::AsyncDone done = std::move(job->done);
    done(top);
  }
}

}  // namespace

std::optional<engine::Color3B> XuiParseColor(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  uint8_t v[3];
  for (int i = 0; i < 3; ++i) {
    int hi = hex(text[2 * i]), lo = hex(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return engine::Color3B{v[0], v[1], v[2]};
}

const std::vector<std::string_view>& XUI::KnownTypes() {
  static const std::vector<std::string_view> types = {"node",      "layout",      "image",       "sprite",
                                                      "button",    "text",        "rich_text",   "edit_box",
                                                      "list_view", "scroll_view", "loading_bar", "slider",
                                                      "ph"};
  return types;
}

bool XUI::IsKnownType(std::string_view type) {
  const auto& t = KnownTypes();
  return std::find(t.begin(), t.end(), type) != t.end();
}

engine::RefPtr<engine::Node> XUI::GeneratorUI(const json& record, engine::Node* parent, int z, XuiLists lists) {
  Builder b(record, lists);
  while (!b.Done()) b.Step(1 << 30);
  if (b.Top() && parent) parent->AddChild(b.Top(), z);
  return b.Top();
}

void XUI::AsyncGeneratorUI(TablePtr record, engine::Node* parent, int z, XuiLists lists, AsyncDone done,
                           const void* key, bool visible) {
  static const json empty = json::object();
  auto job = std::make_unique<AsyncJob>();
  job->key = key;
  job->record = std::move(record);
  job->builder = std::make_unique<Builder>(job->record ? *job->record : empty, lists);
  job->parent = engine::RefPtr<engine::Node>(parent);
  job->z = z;
  job->visible = visible;
  job->done = std::move(done);
  if (!job->parent) job->parent = engine::Node::Create();  // built, but attached nowhere
  AsyncState& s = Async();
  s.jobs.push_back(std::move(job));
  if (!s.tick.Active()) s.tick = GlobalTimerQuest::AddRunQuest(&AsyncTick, 0);
}

void XUI::CancelAsyncGenerator(const void* key) {
  auto& jobs = Async().jobs;
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [key](const auto& j) { return j->key == key; }), jobs.end());
  if (jobs.empty()) Async().tick.Cancel();
}

std::size_t XUI::PendingAsyncCount(const void* key) {
  const auto& jobs = Async().jobs;
  if (!key) return jobs.size();
  return static_cast<std::size_t>(std::count_if(jobs.begin(), jobs.end(), [key](const auto& j) { return j->key == key; }));
}

void XUI::ApplyProperties(engine::Node* node, std::string_view type, const json& d) {
  using namespace engine;
  if (!node || !d.is_object()) return;
  if (d.contains("x") || d.contains("y")) node->SetPosition(Num(d, "x"), Num(d, "y"));
  if (d.contains("w") || d.contains("h")) node->SetContentSize({Num(d, "w"), Num(d, "h")});
  if (auto it = d.find("anchor"); it != d.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                  (*it)[1].is_number())
    node->SetAnchorPoint({(*it)[0].get<double>(), (*it)[1].get<double>()});
  if (auto v = Flag(d, "visible")) node->SetVisible(*v);
  if (d.contains("tag")) node->SetTag(IntNum(d, "tag"));
  if (d.contains("scale")) node->SetScale(Num(d, "scale", 1));
  if (d.contains("rotation")) node->SetRotation(Num(d, "rotation"));
  if (d.contains("opacity")) node->SetOpacity(IntNum(d, "opacity", 255));
  if (auto t = Flag(d, "touch")) node->SetTouchEnabled(*t);

  if (type == "layout" || type == "list_view" || type == "scroll_view") {
    auto* l = static_cast<Layout*>(node);
    if (auto c = ColorProp(d, "bg_color")) l->SetBackGroundColor(*c);
    if (d.contains("bg_opacity")) l->SetBackGroundColorOpacity(IntNum(d, "bg_opacity", 255));
    if (auto c = Flag(d, "clip")) l->SetClippingEnabled(*c);
  }
  if (type == "list_view" || type == "scroll_view") {
    auto* sv = static_cast<ScrollView*>(node);
    if (const std::string* dir = Str(d, "direction")) {
      if (*dir == "horizontal") sv->SetDirection(ScrollView::Direction::Horizontal);
      else if (*dir == "both") sv->SetDirection(ScrollView::Direction::Both);
      else sv->SetDirection(ScrollView::Direction::Vertical);
    }
    if (type == "list_view" && d.contains("margin")) static_cast<ListView*>(node)->SetItemsMargin(Num(d, "margin"));
  }
  if (type == "image") {
    auto* img = static_cast<ImageView*>(node);
    if (auto s = Flag(d, "scale9")) img->SetScale9Enabled(*s);
    if (const std::string* p = Str(d, "path")) {
      const Size given = node->GetContentSize();
      img->LoadTexture(*p);
      if (d.contains("w") || d.contains("h")) node->SetContentSize(given);
    }
    if (auto g = Flag(d, "grey")) img->SetGrey(*g);
    if (auto f = Flag(d, "flip_x")) img->SetFlippedX(*f);
  }
  if (type == "sprite") {
    auto* sp = static_cast<Sprite*>(node);
    if (const std::string* p = Str(d, "path")) sp->SetTexture(*p);
    if (auto f = Flag(d, "flip_x")) sp->SetFlippedX(*f);
  }
  if (type == "button") {
    auto* b = static_cast<Button*>(node);
    const std::string* n = Str(d, "normal");
    const std::string* p = Str(d, "pressed");
    const std::string* x = Str(d, "disabled");
    if (n || p || x) {
      const Size given = node->GetContentSize();
      b->LoadTextures(n ? *n : std::string(), p ? *p : std::string(), x ? *x : std::string());
      if (d.contains("w") || d.contains("h")) node->SetContentSize(given);
    }
    if (const std::string* t = Str(d, "title")) b->SetTitleText(*t);
    if (d.contains("font_size")) b->SetTitleFontSize(Num(d, "font_size", 20));
    if (auto c = ColorProp(d, "title_color")) b->SetTitleColor(*c);
    if (auto s = Flag(d, "scale9")) b->SetScale9Enabled(*s);
  }
  if (type == "text") {
    auto* t = static_cast<Text*>(node);
    if (d.contains("font_size")) t->SetFontSize(Num(d, "font_size", 20));
    if (auto it = d.find("area"); it != d.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                  (*it)[1].is_number())
      t->SetTextAreaSize({(*it)[0].get<double>(), (*it)[1].get<double>()});
    if (const std::string* s = Str(d, "text")) t->SetString(*s);
    if (auto c = ColorProp(d, "color")) t->SetTextColor(*c);
    if (const std::string* a = Str(d, "h_align")) {
      if (*a == "center") t->SetTextHorizontalAlignment(Text::HAlign::Center);
      else if (*a == "right") t->SetTextHorizontalAlignment(Text::HAlign::Right);
      else t->SetTextHorizontalAlignment(Text::HAlign::Left);
    }
  }
  if (type == "rich_text") {
    auto* r = static_cast<RichText*>(node);
    if (d.contains("wrap")) r->SetWrapWidth(Num(d, "wrap"));
    if (const std::string* s = Str(d, "text"))
      r->PushBackElement(RichSegment::MakeText(*s, ColorProp(d, "color").value_or(Color3B{}), Num(d, "font_size", 20)));
  }
  if (type == "edit_box") {
    auto* e = static_cast<EditBox*>(node);
    if (const std::string* p = Str(d, "placeholder")) e->SetPlaceHolder(*p);
    if (d.contains("max_length")) e->SetMaxLength(IntNum(d, "max_length"));
    if (d.contains("font_size")) e->SetFontSize(Num(d, "font_size", 20));
  }
  if (type == "loading_bar") {
    auto* lb = static_cast<LoadingBar*>(node);
    if (const std::string* p = Str(d, "path")) lb->LoadTexture(*p);
    if (d.contains("percent")) lb->SetPercent(Num(d, "percent"));
  }
  if (type == "slider") {
    auto* s = static_cast<Slider*>(node);
    if (const std::string* p = Str(d, "bar")) s->LoadBarTexture(*p);
    if (const std::string* p = Str(d, "progress")) s->LoadProgressBarTexture(*p);
    if (const std::string* p = Str(d, "ball")) s->LoadSlidBallTexture(*p);
    if (d.contains("percent")) s->SetPercent(Num(d, "percent"));
  }
}

void XUI::AddClickEventListener(engine::Node* node, std::function<void(engine::Node*)> fn) {
  if (!node) return;
  node->SetTouchEnabled(true);
  node->AddClickEventListener(std::move(fn));
}

void XUI::AddTouchEventListener(engine::Node* node, TouchFn fn) {
  if (!node || !fn) return;
  node->SetTouchEnabled(true);
  node->AddTouchEventListener([fn = std::move(fn)](engine::Node* n, engine::TouchPhase p, const engine::Touch& t) {
    XuiTouchEventType e = XuiTouchEventType::Began;
    switch (p) {
      case engine::TouchPhase::Began: e = XuiTouchEventType::Began; break;
      case engine::TouchPhase::Moved: e = XuiTouchEventType::Moved; break;
      case engine::TouchPhase::Ended: e = XuiTouchEventType::Ended; break;
      case engine::TouchPhase::Cancelled: e = XuiTouchEventType::Canceled; break;
    }
    fn(n, e, t);
  });
}

void XUI::SetButtonEnabled(engine::Node* node, bool enabled) {
  if (!node) return;
  if (auto* w = dynamic_cast<engine::Widget*>(node)) {
    w->SetEnabled(enabled);
    w->SetBright(enabled);
  }
  SetLayoutImgsGrey(node, !enabled);
}

void XUI::SetLayoutImgsGrey(engine::Node* node, bool grey, bool stop_touch) {
  if (!node) return;
  if (stop_touch) node->SetTouchEnabled(!grey);
  std::vector<engine::Node*> stack{node};
  while (!stack.empty()) {
    engine::Node* n = stack.back();
    stack.pop_back();
    if (auto* img = dynamic_cast<engine::ImageView*>(n)) img->SetGrey(grey);
    else if (auto* b = dynamic_cast<engine::Button*>(n)) b->SetBright(!grey);
    for (const auto& c : n->GetChildren()) stack.push_back(c.get());
  }
}

void XUI::SetStrikethrough(engine::Node* node, std::string text, engine::Color3B colour) {
  auto* t = dynamic_cast<engine::Text*>(node);
  if (!t) return;
  t->SetString(std::move(text));
  static constexpr std::string_view kLine = "xui_strikethrough";
  auto* line = dynamic_cast<engine::DrawNode*>(t->GetChildByName(kLine));
  if (!line) {
    auto created = engine::DrawNode::Create();
    line = created.get();
    t->AddChild(created, 1, std::string(kLine));
  }
  line->Clear();
  const engine::Size s = t->GetContentSize();
  const engine::Color4F c{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
  line->DrawSegment({0, s.height / 2}, {s.width, s.height / 2}, 1, c);
}

void XUI::RichTextSetCenter(engine::Node* node) {
  if (node) node->SetAnchorPoint({0.5, 0.5});
}

void XUI::RichTextSetHAlignment(engine::Node* node, engine::Text::HAlign alignment) {
  if (!node) return;
  const double ax = alignment == engine::Text::HAlign::Left ? 0 : alignment == engine::Text::HAlign::Center ? 0.5 : 1;
  node->SetAnchorPoint({ax, node->GetAnchorPoint().y});
}

void XUI::SetRichTextVerticalSpace(engine::Node* node, double space) {
  if (auto* r = dynamic_cast<engine::RichText*>(node)) r->SetVerticalSpace(space);
}
