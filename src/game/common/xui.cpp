/*
 * Turns JSON layout records into trees of engine nodes, and offers small helpers for touch,
 * greying, icons and text on nodes already built. A record is first compiled: Compiler checks its
 * properties against kProperties and Index numbers the nodes, giving an XuiLayout that can be
 * built many times. Tables under kLayoutRoot are compiled by a read hook and kept by record
 * address; other records are compiled when asked for. Builder then makes the nodes from a work
 * stack, either in one go for GeneratorUI or a slice per timer tick for AsyncGeneratorUI, and
 * fills the caller's lists once the stack is empty. The asynchronous jobs share one queue and one
 * timer, which runs while the queue holds something.
 */
#include "game/common/xui.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

#include "config/table_file.h"
#include "engine/json_number.h"
#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"

using nlohmann::json;

namespace {

// Tables under this folder are layout tables, compiled as they are read.
constexpr std::string_view kLayoutRoot = "scripts/gameui/config/";

// The JSON form a property must have. ReadValue turns each kind into a field of XuiPropValue:
// numbers and flags go to num[0], a pair to num[0] and num[1], a text to text and a colour to
// color.
enum class ValueKind : std::uint8_t { Number, Flag, Text, Colour, Pair, Object };

struct PropertyName {
  std::string_view name;
  XuiProp prop;
  ValueKind kind;
};

// The one table of property names: the generator, the compiler and the layout lint read it.
constexpr PropertyName kProperties[] = {
    {"x", XuiProp::X, ValueKind::Number},
    {"y", XuiProp::Y, ValueKind::Number},
    {"w", XuiProp::W, ValueKind::Number},
    {"h", XuiProp::H, ValueKind::Number},
    {"anchor", XuiProp::Anchor, ValueKind::Pair},
    {"visible", XuiProp::Visible, ValueKind::Flag},
    {"z", XuiProp::Z, ValueKind::Number},
    {"tag", XuiProp::Tag, ValueKind::Number},
    {"scale", XuiProp::Scale, ValueKind::Number},
    {"rotation", XuiProp::Rotation, ValueKind::Number},
    {"opacity", XuiProp::Opacity, ValueKind::Number},
    {"color", XuiProp::Color, ValueKind::Colour},
    {"touch", XuiProp::Touch, ValueKind::Flag},
    {"bg_color", XuiProp::BgColor, ValueKind::Colour},
    {"bg_opacity", XuiProp::BgOpacity, ValueKind::Number},
    {"clip", XuiProp::Clip, ValueKind::Flag},
    {"path", XuiProp::Path, ValueKind::Text},
    {"scale9", XuiProp::Scale9, ValueKind::Flag},
    {"grey", XuiProp::Grey, ValueKind::Flag},
    {"flip_x", XuiProp::FlipX, ValueKind::Flag},
    {"normal", XuiProp::Normal, ValueKind::Text},
    {"pressed", XuiProp::Pressed, ValueKind::Text},
    {"disabled", XuiProp::Disabled, ValueKind::Text},
    {"title", XuiProp::Title, ValueKind::Text},
    {"font_size", XuiProp::FontSize, ValueKind::Number},
    {"title_color", XuiProp::TitleColor, ValueKind::Colour},
    {"text", XuiProp::Text, ValueKind::Text},
    {"h_align", XuiProp::HAlign, ValueKind::Text},
    {"area", XuiProp::Area, ValueKind::Pair},
    {"wrap", XuiProp::Wrap, ValueKind::Number},
    {"placeholder", XuiProp::Placeholder, ValueKind::Text},
    {"max_length", XuiProp::MaxLength, ValueKind::Number},
    {"direction", XuiProp::Direction, ValueKind::Text},
    {"margin", XuiProp::Margin, ValueKind::Number},
    {"percent", XuiProp::Percent, ValueKind::Number},
    {"bar", XuiProp::Bar, ValueKind::Text},
    {"progress", XuiProp::Progress, ValueKind::Text},
    {"ball", XuiProp::Ball, ValueKind::Text},
    {"template", XuiProp::Template, ValueKind::Object},
};
// Stops the build when a property is added to XuiProp without a row above. It compares counts, so
// the rows must also name distinct properties.
static_assert(std::size(kProperties) == static_cast<std::size_t>(XuiProp::Count));

// The pointer goes into the constant table and stays valid for the whole run; null means the name
// is not a property.
const PropertyName* FindName(std::string_view name) {
  for (const PropertyName& p : kProperties)
    if (p.name == name) return &p;
  return nullptr;
}

// A new type needs a row here, an entry in XUI::KnownTypes, a case in MakeNode and one in
// ApplyProperties.
constexpr std::pair<std::string_view, XuiType> kTypes[] = {
    {"node", XuiType::Node},
    {"layout", XuiType::Layout},
    {"image", XuiType::Image},
    {"sprite", XuiType::Sprite},
    {"button", XuiType::Button},
    {"text", XuiType::Text},
    {"rich_text", XuiType::RichText},
    {"edit_box", XuiType::EditBox},
    {"list_view", XuiType::ListView},
    {"scroll_view", XuiType::ScrollView},
    {"loading_bar", XuiType::LoadingBar},
    {"slider", XuiType::Slider},
    {"ph", XuiType::Placeholder},
};

// A name that is not listed, the empty one included, gives Unknown, which later makes the node and
// its subtree be skipped.
XuiType TypeNamed(std::string_view name) {
  for (const auto& [n, t] : kTypes)
    if (n == name) return t;
  return XuiType::Unknown;
}

// Completes the sentence "property [..] is not ..." that Compiler::Node logs, so each text reads
// as a noun phrase.
const char* KindText(ValueKind k) {
  switch (k) {
    case ValueKind::Number:
      return "a number";
    case ValueKind::Flag:
      return "true or false";
    case ValueKind::Text:
      return "a text";
    case ValueKind::Colour:
      return "a colour \"RRGGBB\"";
    case ValueKind::Pair:
      return "a pair of numbers";
    case ValueKind::Object:
      return "a node description";
  }
  return "?";
}

// The value read as its property wants it; nothing when it is of another type.
std::optional<XuiPropValue> ReadValue(const PropertyName& p, const json& v) {
  XuiPropValue out;
  out.prop = p.prop;
  switch (p.kind) {
    case ValueKind::Number:
      if (!v.is_number()) return std::nullopt;
      out.num[0] = v.get<double>();
      return out;
    case ValueKind::Flag:
      if (!v.is_boolean()) return std::nullopt;
      // A flag travels as 1 or 0 in num[0]; ApplyProperties reads it back as num[0] != 0.
      out.num[0] = v.get<bool>() ? 1 : 0;
      return out;
    case ValueKind::Text:
      if (!v.is_string()) return std::nullopt;
      out.text = v.get<std::string>();
      return out;
    case ValueKind::Colour: {
      if (!v.is_string()) return std::nullopt;
      // A text that is not six hex digits is refused like a value of the wrong type, so the
      // property is dropped and reported.
      auto c = XuiParseColor(v.get_ref<const std::string&>());
      if (!c) return std::nullopt;
      out.color = *c;
      return out;
    }
    case ValueKind::Pair:
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
      out.num[0] = v[0].get<double>();
      out.num[1] = v[1].get<double>();
      return out;
    case ValueKind::Object:
      if (!v.is_object()) return std::nullopt;
      // Only the property's presence is recorded here; Compiler::Node stores the object itself in
      // template_node.
      return out;
  }
  return std::nullopt;
}

// A missing type and one that is not a text both give an empty string, so a child without a usable
// type ends up as Unknown.
std::string TypeOf(const json& desc) {
  auto it = desc.find("type");
  return (it != desc.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

std::string NameOf(const json& desc) {
  auto it = desc.find("name");
  return (it != desc.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Reads the record's outer x, y, w and h. A missing or non-numeric value counts as 0 and, unlike a
// bad node property, is not reported.
double RecordNum(const json& d, std::string_view key) {
  auto it = d.find(key);
  return (it != d.end() && it->is_number()) ? it->get<double>() : 0;
}

// Fills an XuiLayoutNode tree from its JSON description and collects what was wrong in the
// layout's problems list. It keeps a view of the table name and a reference to the layout, so both
// must outlive it.
class Compiler {
 public:
  Compiler(std::string_view table, XuiLayout& out) : table_(table), out_(out) {}

  void Node(const json& desc, std::string type_name, XuiLayoutNode& n) {
    n.type_name = std::move(type_name);
    n.type = TypeNamed(n.type_name);
    n.name = NameOf(desc);
    for (const auto& [key, value] : desc.items()) {
      // These three keys are structure, not properties, and are read on their own; without this
      // skip they would be reported as unknown.
      if (key == "type" || key == "name" || key == "children") continue;
      const PropertyName* p = FindName(key);
      if (!p) {
        Problem(n, "unknown property [" + key + "]");
        // A bad property costs only itself: the node is still compiled with its remaining ones.
        continue;
      }
      auto v = ReadValue(*p, value);
      if (!v) {
        Problem(n, "property [" + key + "] is not " + KindText(p->kind));
        continue;
      }
      if (p->prop == XuiProp::Template) n.template_node = value;
      n.props.Add(std::move(*v));
    }
    // An unknown type is logged when it is built; its subtree is never looked at.
    if (n.type == XuiType::Unknown || n.type == XuiType::Placeholder) return;
    auto it = desc.find("children");
    if (it == desc.end() || !it->is_array()) return;
    for (const json& c : *it) {
      if (!c.is_object()) continue;
      // The child is created in place and then filled through a reference. The recursion adds to
      // the child's own list and never to this one, so the reference holds until the call returns.
      n.children.emplace_back();
      Node(c, TypeOf(c), n.children.back());
    }
  }

 private:
  void Problem(const XuiLayoutNode& n, const std::string& what) {
    const std::string node = n.name.empty() ? "(unnamed " + n.type_name + ")" : n.name;
    std::string text = "node [" + node + "]: " + what;
    const std::string where = table_.empty() ? std::string("a layout record") : TableFileName(table_);
    // The log key holds the table and the whole text, so a record compiled again does not repeat
    // its log lines, while problems still gets an entry for every compile.
    if (engine::logging::FirstTime("XUI property:" + where + ":" + text))
      ErrorLog("XUI: ", where, " ", text, "; ignored");
    out_.problems.push_back(std::move(text));
  }

  std::string_view table_;
  XuiLayout& out_;
};

// Must agree with MakeNode: a type counted here gets an index and a slot in Builder's built_ list,
// while the other two get neither.
bool MakesNode(const XuiLayoutNode& n) { return n.type != XuiType::Unknown && n.type != XuiType::Placeholder; }

// Numbers the nodes that make one in build order and sorts each list the generator fills.
void Index(XuiLayout& layout) {
  auto by_name = [&layout](std::vector<int>& v) {
    // The sort must be stable. Nodes named b, a, b with indices 1, 2, 3 come out as 2, 1, 3, so of
    // the two b nodes the later one is still written last and wins in Builder::Fill.
    std::stable_sort(v.begin(), v.end(), [&layout](int a, int b) {
      return layout.nodes[static_cast<std::size_t>(a)]->name < layout.nodes[static_cast<std::size_t>(b)]->name;
    });
  };
  std::vector<std::vector<int>*> sort_later;
  // Visits a parent before its children, and children in list order. `members` is the list of the
  // nearest named ancestor: a named node joins it and opens its own, while an unnamed node passes
  // it on, so the children of an unnamed node appear in the tree directly under that ancestor.
  auto walk = [&](auto& self, XuiLayoutNode& n, std::vector<int>& members) -> void {
    if (!MakesNode(n)) return;
    n.index = static_cast<int>(layout.nodes.size());
    // Stores the address of the node, so the tree must be complete and must stay in place from
    // here on.
    layout.nodes.push_back(&n);
    std::vector<int>* below = &members;
    if (!n.name.empty()) {
      layout.named.push_back(n.index);
      members.push_back(n.index);
      below = &n.tree_members;
      sort_later.push_back(below);
    }
    for (XuiLayoutNode& c : n.children) self(self, c, *below);
  };
  walk(walk, layout.node, layout.tree_top);
  by_name(layout.named);
  by_name(layout.tree_top);
  for (std::vector<int>* v : sort_later) by_name(*v);
}

// Compiled records of the layout tables read, by record; an entry is good while its
// document lives (a record's address is unique only among live documents).
struct CompiledEntry {
  std::weak_ptr<const json> document;
  XuiLayoutPtr layout;
};

// A static inside the function is created at first use, so the read hook can reach the map
// whatever the order in which globals are initialised.
std::unordered_map<const json*, CompiledEntry>& Compiled() {
  static std::unordered_map<const json*, CompiledEntry> compiled;
  return compiled;
}

void CompileTable(std::string_view path, const TablePtr& yield) {
  // Only a table whose top level is an array has records to compile; entries in it that are not
  // objects are passed over below.
  if (!yield->is_array()) return;
  auto& compiled = Compiled();
  // Entries of dead documents go first, as their addresses may be handed out again to records of a
  // new one.
  std::erase_if(compiled, [](const auto& e) { return e.second.document.expired(); });
  for (const json& record : *yield) {
    if (record.is_object()) compiled[&record] = CompiledEntry{yield, XUI::CompileLayout(record, path)};
  }
}

// The value itself carries no information; initialising it registers the hook, which has to happen
// before the first layout table is read for that table to be compiled on reading.
const bool kCompilesLayoutsOnRead = [] {
  TableFiles::AddReadHook(std::string(kLayoutRoot), &CompileTable);
  return true;
}();

// Logs once per type name, so only the first node of a given unknown type is cited by name.
void LogUnknownType(const std::string& type, const std::string& name) {
  if (engine::logging::FirstTime("XUI unknown node type:" + type))
    ErrorLog("XUI:GeneratorUI unknown node type [", type, "] of node [", name, "]; subtree skipped");
}

// Null for a placeholder or an unknown type; callers must test for it. Without a default case, the
// compiler's switch warning can point out a type that was added but has no creator here.
engine::RefPtr<engine::Node> MakeNode(XuiType type) {
  using namespace engine;
  switch (type) {
    case XuiType::Node:
      return Node::Create();
    case XuiType::Layout:
      return Layout::Create();
    case XuiType::Image:
      return ImageView::Create();
    case XuiType::Sprite:
      return Sprite::Create();
    case XuiType::Button:
      return Button::Create();
    case XuiType::Text:
      return Text::Create();
    case XuiType::RichText:
      return RichText::Create();
    case XuiType::EditBox:
      return EditBox::Create();
    case XuiType::ListView:
      return ListView::Create();
    case XuiType::ScrollView:
      return ScrollView::Create();
    case XuiType::LoadingBar:
      return LoadingBar::Create();
    case XuiType::Slider:
      return Slider::Create();
    case XuiType::Placeholder:
    case XuiType::Unknown:
      break;
  }
  return nullptr;
}

double Num(const XuiProps& p, XuiProp prop, double def = 0) {
  const XuiPropValue* v = p.Find(prop);
  return v ? v->num[0] : def;
}

// A whole-number property as an int; a value no int holds is left out with one log line per
// property (a cast would be undefined), and `def` stands in as for an absent one.
int Int(const XuiProps& p, XuiProp prop, int def = 0) {
  const XuiPropValue* v = p.Find(prop);
  if (!v) return def;
  const double d = v->num[0];
  // The upper bound is exclusive because 2147483648 is one more than the largest int, while
  // 2147483647.5 is still accepted and cut to 2147483647. The cast drops the fraction: 2.9 becomes
  // 2 and -2.9 becomes -2.
  if (d >= -2147483648.0 && d < 2147483648.0) return static_cast<int>(d);  // NaN fails both
  std::string_view name = "?";
  for (const PropertyName& n : kProperties)
    if (n.prop == prop) name = n.name;
  if (engine::logging::FirstTime(engine::logging::Concat("xui-int:", name)))
    ErrorLog("XUI: ", name, " ", d, " is out of range for a whole number; ", def, " is used");
  return def;
}

// A placeholder makes no node; its rectangle and template are stored under its name for the
// caller. One without a name could not be looked up and is dropped, and a later one of the same
// name replaces the earlier.
void RecordPlaceholder(XuiLists lists, const XuiLayoutNode& n, double x, double y, double w, double h) {
  if (!lists.ph_list || n.name.empty()) return;
  (*lists.ph_list)[n.name] = XuiPlaceholder{x, y, w, h, n.template_node};
}

// Builds a record's tree a node at a time, so the asynchronous generator can spread it; the
// generated lists are filled once the last node is built.
class Builder {
 public:
  // The top node is built at once. When it has no children, or makes no node, there is no work
  // left and no Step is needed, so the lists are filled here.
  Builder(XuiLayoutPtr layout, XuiLists lists) : layout_(std::move(layout)), lists_(lists) {
    Start();
    if (work_.empty()) Fill();
  }

  // Set from construction on, before the children exist; null when the top is a placeholder or of
  // unknown type.
  const engine::RefPtr<engine::Node>& Top() const { return top_; }
  bool Done() const { return work_.empty(); }

  // Builds up to `budget` nodes; answers how many it built (placeholders count as one).
  int Step(int budget) {
    int built = 0;
    while (built < budget && !work_.empty()) {
      // The entry is moved out before it is built, because BuildOne pushes the node's children
      // onto the same vector and may reallocate it.
      Work w = std::move(work_.back());
      work_.pop_back();
      BuildOne(w);
      ++built;
    }
    // filled_ keeps a further Step on a finished builder from writing the lists a second time,
    // over changes the caller may have made since.
    if (work_.empty() && !filled_) Fill();
    return built;
  }

 private:
  void Start() {
    const XuiLayoutNode& top = layout_->node;
    built_.resize(layout_->nodes.size());
    if (top.type == XuiType::Placeholder) {
      // For a top placeholder the rectangle comes from the record's outer x, y, w and h; for a
      // nested one it comes from the node's own properties.
      RecordPlaceholder(lists_, top, layout_->x, layout_->y, layout_->w, layout_->h);
      return;
    }
    top_ = MakeNode(top.type);
    if (!top_) {
      LogUnknownType(top.type_name, top.name);
      return;
    }
    top_->SetName(top.name);
    XUI::ApplyProperties(top_.get(), top.type, top.props);
    // Position and size come from the record and are set after the properties, so they replace any
    // x, y, w or h in the top node's description.
    top_->SetPosition(layout_->x, layout_->y);
    top_->SetContentSize({layout_->w, layout_->h});
    built_[static_cast<std::size_t>(top.index)] = top_;
    work_.reserve(top.children.size());
    PushChildren(top, top_.get());
  }

  using Children = std::map<std::string, XuiTreeNode, std::less<>>;
  // desc points into the compiled layout, which layout_ keeps alive for as long as the builder
  // exists. The parent is held by reference count, since it may wait here over several ticks.
  struct Work {
    const XuiLayoutNode* desc;
    engine::RefPtr<engine::Node> parent;
  };

  void PushChildren(const XuiLayoutNode& desc, engine::Node* parent) {
    // Reversed, so the stack pops them in list order.
    for (auto c = desc.children.rbegin(); c != desc.children.rend(); ++c)
      work_.push_back(Work{&*c, engine::RefPtr<engine::Node>(parent)});
  }

  void BuildOne(const Work& w) {
    const XuiLayoutNode& desc = *w.desc;
    const XuiProps& p = desc.props;
    if (desc.type == XuiType::Placeholder) {
      RecordPlaceholder(lists_, desc, Num(p, XuiProp::X), Num(p, XuiProp::Y), Num(p, XuiProp::W), Num(p, XuiProp::H));
      return;
    }
    engine::RefPtr<engine::Node> node = MakeNode(desc.type);
    if (!node) {
      LogUnknownType(desc.type_name, desc.name);
      return;
    }
    node->SetName(desc.name);
    XUI::ApplyProperties(node.get(), desc.type, p);
    // z is handed over when the node is attached, which is why ApplyProperties does not handle it.
    w.parent->AddChild(node, Int(p, XuiProp::Z));
    PushChildren(desc, node.get());
    // The move empties `node`, so this must come after its last use above. The index was given by
    // Index, and Fill finds the node again through it.
    built_[static_cast<std::size_t>(desc.index)] = std::move(node);
  }

  // In name order, each insert placed right after the previous one: a few comparisons each
  // instead of a search. A later node of a name replaces an earlier one, as in build order.
  void Fill() {
    filled_ = true;
    if (lists_.node_t_list) {
      XuiNodeList& list = *lists_.node_t_list;
      auto hint = list.end();
      for (int i : layout_->named) {
        const engine::RefPtr<engine::Node>& node = built_[static_cast<std::size_t>(i)];
        if (!node) continue;
        const XuiLayoutNode& n = *layout_->nodes[static_cast<std::size_t>(i)];
        // The hint moves just past the entry written, which is where the next name in sorted order
        // belongs. Existing entries in the caller's list stay unless a node of the same name
        // replaces them.
        hint = std::next(list.insert_or_assign(hint, n.name, XuiNodeRecord{node, n.type_name}));
      }
    }
    if (lists_.node_tree) FillTree(layout_->tree_top, *lists_.node_tree);
  }

  void FillTree(const std::vector<int>& members, Children& tree) {
    auto hint = tree.end();
    for (int i : members) {
      const engine::RefPtr<engine::Node>& node = built_[static_cast<std::size_t>(i)];
      if (!node) continue;
      const XuiLayoutNode& n = *layout_->nodes[static_cast<std::size_t>(i)];
      // For a name already present the existing entry is kept: its node is replaced below, and the
      // children of both nodes are gathered under the one entry.
      auto it = tree.try_emplace(hint, n.name);
      it->second.node = node;
      hint = std::next(it);
      FillTree(n.tree_members, it->second.children);
    }
  }

  XuiLayoutPtr layout_;
  XuiLists lists_;
  engine::RefPtr<engine::Node> top_;
  std::vector<Work> work_;
  std::vector<engine::RefPtr<engine::Node>> built_;
  bool filled_ = false;
};

// One generation in progress. It holds references to the record and the parent, so both outlive
// the ticks the build takes.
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

// Jobs share the tick's budget in queue order. With a budget of 10, a job with 6 nodes to go takes
// 6 and the next gets the remaining 4; later jobs wait for another tick.
void AsyncTick() {
  AsyncState& s = Async();
  int budget = XUI::kAsyncNodesPerTick;
  for (auto& job : s.jobs) {
    if (budget <= 0) break;
    budget -= job->builder->Step(budget);
  }
  // Finished jobs leave the queue before any completion runs, because a completion may start or
  // cancel generations and so change s.jobs, which would break a loop over it.
  std::vector<std::unique_ptr<AsyncJob>> finished;
  for (auto it = s.jobs.begin(); it != s.jobs.end();) {
    if ((*it)->builder->Done()) {
      finished.push_back(std::move(*it));
      it = s.jobs.erase(it);
    } else {
      ++it;
    }
  }
  // Cancelled before the completions run, so one that queues a new job finds the timer stopped and
  // starts it again.
  if (s.jobs.empty()) s.tick.Cancel();
  for (auto& job : finished) {
    // A completion may cancel the generations of another key that finished in this tick.
    if (!job->done) continue;
    const engine::RefPtr<engine::Node>& top = job->builder->Top();
    if (top) {
      // Visibility is set before the tree is attached, so a tree that is to start hidden is never
      // in the parent while visible.
      top->SetVisible(job->visible);
      job->parent->AddChild(top, job->z);
    }
    XUI::AsyncDone done = std::move(job->done);
    done(top);
  }
}

}  // namespace

// Takes exactly six hex digits in either case, with no leading sign. "FF8000" gives 255, 128, 0:
// the middle pair is 8 * 16 + 0 = 128.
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
  static const std::vector<std::string_view> types = {
      "node",     "layout",    "image",       "sprite",      "button", "text", "rich_text",
      "edit_box", "list_view", "scroll_view", "loading_bar", "slider", "ph"};
  return types;
}

bool XUI::IsKnownType(std::string_view type) {
  const auto& t = KnownTypes();
  return std::find(t.begin(), t.end(), type) != t.end();
}

std::optional<XuiProp> XUI::FindProperty(std::string_view name) {
  const PropertyName* p = FindName(name);
  return p ? std::optional<XuiProp>(p->prop) : std::nullopt;
}

// at_ maps a property to its position in list_, with a negative value meaning absent. A property
// added again overwrites its entry, so list_ never grows beyond the number of properties and its
// positions fit the small integer type.
void XuiProps::Add(XuiPropValue v) {
  const auto slot = static_cast<std::size_t>(v.prop);
  if (at_[slot] >= 0) {
    list_[static_cast<std::size_t>(at_[slot])] = std::move(v);
    return;
  }
  at_[slot] = static_cast<std::int8_t>(list_.size());
  list_.push_back(std::move(v));
}

// Always returns a layout. A record that is not an object gives a default one, and a record
// without a node object is compiled as an empty layout node.
XuiLayoutPtr XUI::CompileLayout(const json& record, std::string_view table) {
  auto out = std::make_shared<XuiLayout>();
  if (!record.is_object()) return out;
  out->x = RecordNum(record, "x");
  out->y = RecordNum(record, "y");
  out->w = RecordNum(record, "w");
  out->h = RecordNum(record, "h");
  // Static, so that desc can refer to it beyond this statement; both arms of the choice below are
  // const objects, which lets desc bind to the record's node without copying it.
  static const json empty_node = json::object();
  auto it = record.find("node");
  const json& desc = (it != record.end() && it->is_object()) ? *it : empty_node;
  // The top node is a layout unless it says otherwise.
  Compiler(table, *out).Node(desc, desc.contains("type") ? TypeOf(desc) : std::string("layout"), out->node);
  // Runs last, since it stores addresses of nodes; the layout is shared and not copied, so they
  // stay valid for its users.
  Index(*out);
  return out;
}

// The lookup goes by address, so a caller has to pass the record inside its table and not a copy.
// A record that is not found is compiled on each call and not stored, as there is no document here
// whose lifetime could be watched.
XuiLayoutPtr XUI::CompiledLayout(const json& record) {
  auto& compiled = Compiled();
  if (auto it = compiled.find(&record); it != compiled.end()) {
    if (!it->second.document.expired()) return it->second.layout;
    compiled.erase(it);
  }
  return CompileLayout(record);
}

engine::RefPtr<engine::Node> XUI::GeneratorUI(const json& record, engine::Node* parent, int z, XuiLists lists) {
  Builder b(CompiledLayout(record), lists);
  while (!b.Done()) b.Step(1 << 30);
  // Attached only when complete, so the parent never holds a half-built tree.
  if (b.Top() && parent) parent->AddChild(b.Top(), z);
  return b.Top();
}

// Builds the top node right away and the rest in AsyncTick. The tree is attached and `done` called
// from a tick, never from inside this call, even when there is nothing left to build.
void XUI::AsyncGeneratorUI(TablePtr record, engine::Node* parent, int z, XuiLists lists, AsyncDone done,
                           const void* key, bool visible) {
  static const json empty = json::object();
  auto job = std::make_unique<AsyncJob>();
  job->key = key;
  job->record = std::move(record);
  // A null record is treated as an empty object, which builds an empty layout node.
  job->builder = std::make_unique<Builder>(CompiledLayout(job->record ? *job->record : empty), lists);
  job->parent = engine::RefPtr<engine::Node>(parent);
  job->z = z;
  job->visible = visible;
  job->done = std::move(done);
  if (!job->parent) job->parent = engine::Node::Create();  // built, but attached nowhere
  AsyncState& s = Async();
  s.jobs.push_back(std::move(job));
  if (!s.tick.Active()) s.tick = GlobalTimerQuest::AddRunQuest(&AsyncTick, 0);
}

// Drops the queued jobs of this key; their partly built nodes are not attached and `done` is not
// called. A null key matches the jobs queued with a null key, whereas PendingAsyncCount takes null
// to mean every job.
void XUI::CancelAsyncGenerator(const void* key) {
  auto& jobs = Async().jobs;
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [key](const auto& j) { return j->key == key; }), jobs.end());
  if (jobs.empty()) Async().tick.Cancel();
}

std::size_t XUI::PendingAsyncCount(const void* key) {
  const auto& jobs = Async().jobs;
  if (!key) return jobs.size();
  return static_cast<std::size_t>(
      std::count_if(jobs.begin(), jobs.end(), [key](const auto& j) { return j->key == key; }));
}

// The type comes from the argument; a "type" inside desc is ignored. Children in desc are compiled
// but not built. Problems are logged, and their list goes away with the scratch layout.
void XUI::ApplyProperties(engine::Node* node, std::string_view type, const json& desc) {
  if (!node || !desc.is_object()) return;
  XuiLayout scratch;
  XuiLayoutNode n;
  Compiler(std::string_view(), scratch).Node(desc, std::string(type), n);
  ApplyProperties(node, n.type, n.props);
}

// The casts below are unchecked: `type` must be the type the node was made with. Properties that
// the type has no use for are ignored without a message.
void XUI::ApplyProperties(engine::Node* node, XuiType type, const XuiProps& p) {
  using namespace engine;
  using P = XuiProp;
  if (!node) return;
  auto num = [&p](P prop, double def = 0) { return Num(p, prop, def); };
  auto text = [&p](P prop) -> const std::string* {
    const XuiPropValue* v = p.Find(prop);
    return v ? &v->text : nullptr;
  };
  auto flag = [&p](P prop) -> std::optional<bool> {
    const XuiPropValue* v = p.Find(prop);
    return v ? std::optional<bool>(v->num[0] != 0) : std::nullopt;
  };
  auto colour = [&p](P prop) -> std::optional<Color3B> {
    const XuiPropValue* v = p.Find(prop);
    return v ? std::optional<Color3B>(v->color) : std::nullopt;
  };
  // Giving one of w and h sets the other to 0, and x and y work the same way: a description with
  // only "w": 120 makes the node 120 by 0.
  const bool sized = p.Has(P::W) || p.Has(P::H);
  if (p.Has(P::X) || p.Has(P::Y)) node->SetPosition(num(P::X), num(P::Y));
  if (sized) node->SetContentSize({num(P::W), num(P::H)});
  if (const XuiPropValue* a = p.Find(P::Anchor)) node->SetAnchorPoint({a->num[0], a->num[1]});
  if (auto v = flag(P::Visible)) node->SetVisible(*v);
  if (p.Has(P::Tag)) node->SetTag(Int(p, P::Tag));
  if (p.Has(P::Scale)) node->SetScale(num(P::Scale, 1));
  if (p.Has(P::Rotation)) node->SetRotation(num(P::Rotation));
  // As the property is known to be present, the 255 applies only when its value does not fit an
  // int.
  if (p.Has(P::Opacity)) node->SetOpacity(Int(p, P::Opacity, 255));
  if (auto t = flag(P::Touch)) node->SetTouchEnabled(*t);

  switch (type) {
    case XuiType::Layout:
    case XuiType::ListView:
    case XuiType::ScrollView: {
      auto* l = static_cast<Layout*>(node);
      if (auto c = colour(P::BgColor)) l->SetBackGroundColor(*c);
      if (p.Has(P::BgOpacity)) l->SetBackGroundColorOpacity(Int(p, P::BgOpacity, 255));
      if (auto c = flag(P::Clip)) l->SetClippingEnabled(*c);
      // The three types share the background and clipping properties; a plain layout stops here
      // because what follows casts to ScrollView.
      if (type == XuiType::Layout) break;
      auto* sv = static_cast<ScrollView*>(node);
      // Any text other than "horizontal" or "both" means vertical; without the property the node
      // keeps its own direction.
      if (const std::string* dir = text(P::Direction)) {
        if (*dir == "horizontal") sv->SetDirection(ScrollView::Direction::Horizontal);
        else if (*dir == "both") sv->SetDirection(ScrollView::Direction::Both);
        else sv->SetDirection(ScrollView::Direction::Vertical);
      }
      if (type == XuiType::ListView && p.Has(P::Margin)) static_cast<ListView*>(node)->SetItemsMargin(num(P::Margin));
      break;
    }
    case XuiType::Image: {
      auto* img = static_cast<ImageView*>(node);
      if (auto s = flag(P::Scale9)) img->SetScale9Enabled(*s);
      if (const std::string* path = text(P::Path)) {
        // The size set above is read before the texture is loaded and put back afterwards, so a w
        // or h in the description wins over what loading does to the size. Without either, the
        // size left by loading stays.
        const Size given = node->GetContentSize();
        img->LoadTexture(*path);
        if (sized) node->SetContentSize(given);
      }
      if (auto g = flag(P::Grey)) img->SetGrey(*g);
      if (auto f = flag(P::FlipX)) img->SetFlippedX(*f);
      break;
    }
    case XuiType::Sprite: {
      auto* sp = static_cast<Sprite*>(node);
      if (const std::string* path = text(P::Path)) sp->SetTexture(*path);
      if (auto f = flag(P::FlipX)) sp->SetFlippedX(*f);
      break;
    }
    case XuiType::Button: {
      auto* b = static_cast<Button*>(node);
      const std::string* n = text(P::Normal);
      const std::string* pr = text(P::Pressed);
      const std::string* x = text(P::Disabled);
      // The three textures are loaded in a single call, so a state that is not described is passed
      // as an empty path.
      if (n || pr || x) {
        const Size given = node->GetContentSize();
        b->LoadTextures(n ? *n : std::string(), pr ? *pr : std::string(), x ? *x : std::string());
        if (sized) node->SetContentSize(given);
      }
      if (const std::string* t = text(P::Title)) b->SetTitleText(*t);
      if (p.Has(P::FontSize)) b->SetTitleFontSize(num(P::FontSize, 20));
      if (auto c = colour(P::TitleColor)) b->SetTitleColor(*c);
      if (auto s = flag(P::Scale9)) b->SetScale9Enabled(*s);
      break;
    }
    case XuiType::Text: {
      auto* t = static_cast<Text*>(node);
      if (p.Has(P::FontSize)) t->SetFontSize(num(P::FontSize, 20));
      if (const XuiPropValue* a = p.Find(P::Area)) t->SetTextAreaSize({a->num[0], a->num[1]});
      if (const std::string* s = text(P::Text)) t->SetString(*s);
      if (auto c = colour(P::Color)) t->SetTextColor(*c);
      // Any text other than "center" or "right" means left.
      if (const std::string* a = text(P::HAlign)) {
        if (*a == "center") t->SetTextHorizontalAlignment(Text::HAlign::Center);
        else if (*a == "right") t->SetTextHorizontalAlignment(Text::HAlign::Right);
        else t->SetTextHorizontalAlignment(Text::HAlign::Left);
      }
      break;
    }
    case XuiType::RichText: {
      auto* r = static_cast<RichText*>(node);
      if (p.Has(P::Wrap)) r->SetWrapWidth(num(P::Wrap));
      // Colour and size belong to the segment and cannot be applied on their own: without a text
      // they have no effect, and when missing they become the default Color3B and 20.
      if (const std::string* s = text(P::Text))
        r->PushBackElement(RichSegment::MakeText(*s, colour(P::Color).value_or(Color3B{}), num(P::FontSize, 20)));
      break;
    }
    case XuiType::EditBox: {
      auto* e = static_cast<EditBox*>(node);
      if (const std::string* ph = text(P::Placeholder)) e->SetPlaceHolder(*ph);
      if (p.Has(P::MaxLength)) e->SetMaxLength(Int(p, P::MaxLength));
      if (p.Has(P::FontSize)) e->SetFontSize(num(P::FontSize, 20));
      break;
    }
    case XuiType::LoadingBar: {
      auto* lb = static_cast<LoadingBar*>(node);
      if (const std::string* path = text(P::Path)) lb->LoadTexture(*path);
      if (p.Has(P::Percent)) lb->SetPercent(num(P::Percent));
      break;
    }
    case XuiType::Slider: {
      auto* sl = static_cast<Slider*>(node);
      if (const std::string* path = text(P::Bar)) sl->LoadBarTexture(*path);
      if (const std::string* path = text(P::Progress)) sl->LoadProgressBarTexture(*path);
      if (const std::string* path = text(P::Ball)) sl->LoadSlidBallTexture(*path);
      if (p.Has(P::Percent)) sl->SetPercent(num(P::Percent));
      break;
    }
    case XuiType::Node:
    case XuiType::Placeholder:
    case XuiType::Unknown:
      break;
  }
}

// Switches touch on as well, which overrides a "touch": false in the node's description.
void XUI::AddClickEventListener(engine::Node* node, std::function<void(engine::Node*)> fn) {
  if (!node) return;
  node->SetTouchEnabled(true);
  node->AddClickEventListener(std::move(fn));
}

// Translates the engine's touch phases into the XuiTouchEventType values handlers expect. An empty
// handler leaves the node as it was, with touch not switched on.
void XUI::AddTouchEventListener(engine::Node* node, TouchFn fn) {
  if (!node || !fn) return;
  node->SetTouchEnabled(true);
  node->AddTouchEventListener([fn = std::move(fn)](engine::Node* n, engine::TouchPhase p, const engine::Touch& t) {
    XuiTouchEventType e = XuiTouchEventType::Began;
    switch (p) {
      case engine::TouchPhase::Began:
        e = XuiTouchEventType::Began;
        break;
      case engine::TouchPhase::Moved:
        e = XuiTouchEventType::Moved;
        break;
      case engine::TouchPhase::Ended:
        e = XuiTouchEventType::Ended;
        break;
      case engine::TouchPhase::Cancelled:
        e = XuiTouchEventType::Canceled;
        break;
    }
    fn(n, e, t);
  });
}

// Works on plain nodes too: one that is not a Widget has no enabled state to set, but the images
// and buttons below it still turn grey.
void XUI::SetButtonEnabled(engine::Node* node, bool enabled) {
  if (!node) return;
  if (auto* w = dynamic_cast<engine::Widget*>(node)) {
    w->SetEnabled(enabled);
    w->SetBright(enabled);
  }
  SetLayoutImgsGrey(node, !enabled);
}

// Greys images and dims buttons in the whole subtree, the node itself included. stop_touch affects
// only the node passed in, not its descendants.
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

// Expects an unscaled node anchored at its centre and keeps it in the same place: one 100 wide at
// x 200 moves to x 150 with the anchor on its left edge.
void XUI::AnchorLeftMiddle(engine::Node* node) {
  if (!node) return;
  const engine::Size size = node->GetContentSize();
  const engine::Vec2 at = node->GetPosition();
  node->SetAnchorPoint({0, 0.5});
  node->SetPosition(at.x - size.width / 2, at.y);
}

void XUI::SetStrikethrough(engine::Node* node, std::string text, engine::Color3B colour) {
  auto* t = dynamic_cast<engine::Text*>(node);
  if (!t) return;
  // The text is set before the size is read below, so that the line fits the new text.
  t->SetString(std::move(text));
  static constexpr std::string_view kLine = "xui_strikethrough";
  // The line is a named child, so later calls find it and redraw it instead of adding another.
  auto* line = dynamic_cast<engine::DrawNode*>(t->GetChildByName(kLine));
  if (!line) {
    auto created = engine::DrawNode::Create();
    line = created.get();
    t->AddChild(created, 1, std::string(kLine));
  }
  line->Clear();
  const engine::Size s = t->GetContentSize();
  const engine::Color4F c{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
  // Runs along the middle of the text: for a size of 80 by 24, from (0, 12) to (80, 12).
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

void XUI::LoadIcon(engine::ImageView* img, std::string path, double side) {
  if (!img) return;
  img->LoadTexture(std::move(path));
  const engine::Size size = img->GetImageSize();
  const double longer = std::max(size.width, size.height);
  // Scales by the longer side, so the icon fits a square of `side` and keeps its proportions: 128
  // by 64 with side 32 gives 0.25, shown as 32 by 16. An image without a size gets scale 1, which
  // avoids dividing by zero.
  img->SetScale(longer > 0 ? side / longer : 1);
}
