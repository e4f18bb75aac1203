#pragma once
// The layout generator and small node helpers of the windows.
//
// A UI layout table ("scripts/gameui/config/<name>") is a JSON array of layout records; a
// window names a record by its position counting from 1. A record:
//
//   { "x": 0, "y": 0, "w": 600, "h": 400,
//     "node": { "type": "layout", "name": "panel", <properties>, "children": [ <node>, ... ] } }
//
// The record's rectangle places and sizes its top node. Every key of a node description other
// than type, name and children is a property (see XUI::ApplyProperties). Type "ph" makes no
// node: it records a placeholder rectangle (x, y, w, h) under its name, optionally with a
// `template` node description that list cells are built from. An unknown type is logged and
// its subtree skipped.
//
// A layout table is compiled when it is read: each node's properties become a list of
// (property, value) resolved through one table of property names, so building a node looks
// nothing up by name. An unknown property name or a value of the wrong type is logged then,
// once, naming the table and the node; the node is built without it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/text.h"

struct XuiNodeRecord {
  engine::RefPtr<engine::Node> node;
  std::string type;
};
using XuiNodeList = std::map<std::string, XuiNodeRecord, std::less<>>;

// The generated nodes by their nesting: name -> node and its named children.
struct XuiTreeNode {
  engine::RefPtr<engine::Node> node;
  std::map<std::string, XuiTreeNode, std::less<>> children;
};
using XuiNodeTree = std::map<std::string, XuiTreeNode, std::less<>>;

struct XuiPlaceholder {
  double x = 0, y = 0, w = 0, h = 0;
  nlohmann::json template_node;  // null when the placeholder has none
};
using XuiPhList = std::map<std::string, XuiPlaceholder, std::less<>>;

// Where a generation writes what it built; null members are skipped.
struct XuiLists {
  XuiNodeList* node_t_list = nullptr;
  XuiNodeTree* node_tree = nullptr;
  XuiPhList* ph_list = nullptr;
};

enum class XuiTouchEventType { Began, Moved, Ended, Canceled };

// Every property a node description may carry (see XUI::ApplyProperties).
enum class XuiProp : std::uint8_t {
  X,
  Y,
  W,
  H,
  Anchor,
  Visible,
  Z,
  Tag,
  Scale,
  Rotation,
  Opacity,
  Color,
  Touch,
  BgColor,
  BgOpacity,
  Clip,
  Path,
  Scale9,
  Grey,
  FlipX,
  Normal,
  Pressed,
  Disabled,
  Title,
  FontSize,
  TitleColor,
  Text,
  HAlign,
  Area,
  Wrap,
  Placeholder,
  MaxLength,
  Direction,
  Margin,
  Percent,
  Bar,
  Progress,
  Ball,
  Template,
  Count
};

// The node types a description may name.
enum class XuiType : std::uint8_t {
  Node,
  Layout,
  Image,
  Sprite,
  Button,
  Text,
  RichText,
  EditBox,
  ListView,
  ScrollView,
  LoadingBar,
  Slider,
  Placeholder,
  Unknown
};

// One property of a node with its value read.
struct XuiPropValue {
  XuiProp prop = XuiProp::X;
  double num[2] = {0, 0};  // a number, a pair, a flag (0 or 1)
  engine::Color3B color;
  std::string text;
};

// A node's properties: the list, and where each property sits in it.
class XuiProps {
 public:
  void Add(XuiPropValue v);
  const XuiPropValue* Find(XuiProp p) const {
    const int i = at_[static_cast<std::size_t>(p)];
    return i < 0 ? nullptr : &list_[static_cast<std::size_t>(i)];
  }
  bool Has(XuiProp p) const { return Find(p) != nullptr; }
  const std::vector<XuiPropValue>& List() const { return list_; }

 private:
  std::vector<XuiPropValue> list_;
  std::array<std::int8_t, static_cast<std::size_t>(XuiProp::Count)> at_ = MakeAbsent();
  static constexpr std::array<std::int8_t, static_cast<std::size_t>(XuiProp::Count)> MakeAbsent() {
    std::array<std::int8_t, static_cast<std::size_t>(XuiProp::Count)> a{};
    a.fill(-1);
    return a;
  }
};

// A node description as the generator uses it.
struct XuiLayoutNode {
  XuiType type = XuiType::Unknown;
  std::string type_name;
  std::string name;
  XuiProps props;
  nlohmann::json template_node;  // placeholders: null when none
  std::vector<XuiLayoutNode> children;
  int index = 0;  // in build order (XuiLayout::nodes)
  // The named nodes whose nearest named ancestor this is, sorted by name (then build order).
  std::vector<int> tree_members;
};

// A compiled layout record: its rectangle and its top node.
struct XuiLayout {
  double x = 0, y = 0, w = 0, h = 0;
  XuiLayoutNode node;
  // Every node that makes a node, in build order.
  std::vector<const XuiLayoutNode*> nodes;
  // The named ones sorted by name (then build order), and those without a named ancestor:
  // the generated lists are filled in this order, each insert next to the one before.
  std::vector<int> named;
  std::vector<int> tree_top;
  // What compiling refused ("node [n]: unknown property [p]"), each also logged once.
  std::vector<std::string> problems;
};
using XuiLayoutPtr = std::shared_ptr<const XuiLayout>;

class XUI {
 public:
  using AsyncDone = std::function<void(engine::RefPtr<engine::Node> top)>;
  using TouchFn = std::function<void(engine::Node*, XuiTouchEventType, const engine::Touch&)>;

  // Nodes built per tick by the asynchronous generator, over all pending generations.
  static constexpr int kAsyncNodesPerTick = 64;

  static const std::vector<std::string_view>& KnownTypes();
  static bool IsKnownType(std::string_view type);
  // The property of that name, nothing for a name no node takes.
  static std::optional<XuiProp> FindProperty(std::string_view name);

  // The record compiled; `table` names it in the problems logged (empty: an unnamed record).
  static XuiLayoutPtr CompileLayout(const nlohmann::json& record, std::string_view table = {});
  // The compiled form kept for a record of a layout table that was read (compiled then),
  // compiled now otherwise.
  static XuiLayoutPtr CompiledLayout(const nlohmann::json& record);

  // Builds the record's tree at once under parent (at local z-order z) and answers its top
  // node; null when the record makes no node (a placeholder or an unknown type).
  static engine::RefPtr<engine::Node> GeneratorUI(const nlohmann::json& record, engine::Node* parent, int z,
                                                  XuiLists lists);
  // The same over later ticks; `done` runs on a later tick, never inside this call, with the
  // top node already added to parent (hidden unless visible). A generation is cancelled by
  // its key: its `done` then never runs.
  static void AsyncGeneratorUI(TablePtr record, engine::Node* parent, int z, XuiLists lists, AsyncDone done,
                               const void* key, bool visible = true);
  static void CancelAsyncGenerator(const void* key);
  static std::size_t PendingAsyncCount(const void* key = nullptr);

  // Properties a node description may carry (positions in the parent's space):
  //   x, y, w, h, anchor [ax, ay], visible, z, tag, scale, rotation, opacity, color "RRGGBB",
  //   touch; layout: bg_color, bg_opacity, clip; image/sprite: path, scale9, grey, flip_x;
  //   button: normal, pressed, disabled, title, font_size, title_color; text: text,
  //   font_size, color, h_align ("left", "center", "right"), area [w, h]; rich_text: text,
  //   font_size, color, wrap; edit_box: placeholder, max_length, font_size; list_view and
  //   scroll_view: direction ("vertical", "horizontal", "both"), margin; loading_bar: path,
  //   percent; slider: bar, progress, ball, percent.
  static void ApplyProperties(engine::Node* node, XuiType type, const XuiProps& props);
  // The same from a description, compiled on the spot.
  static void ApplyProperties(engine::Node* node, std::string_view type, const nlohmann::json& desc);

  // Node helpers. Each accepts a null node and does nothing.
  static void AddClickEventListener(engine::Node* node, std::function<void(engine::Node*)> fn);
  static void AddTouchEventListener(engine::Node* node, TouchFn fn);
  // Greys and disables a button (or any widget), or brings it back.
  static void SetButtonEnabled(engine::Node* node, bool enabled);
  // Draws the images of the node and its subtree grey or normal; with stop_touch a greyed
  // node also stops taking touches (and takes them again when un-greyed).
  static void SetLayoutImgsGrey(engine::Node* node, bool grey, bool stop_touch = false);
  // Loads a picture and scales the node so its longer side is `side` (a small icon of a big
  // picture); an empty path clears it.
  static void LoadIcon(engine::ImageView* img, std::string path, double side);
  // Moves a centred node's anchor to its left middle without moving its box, so a later
  // widening keeps the left edge and grows to the right.
  static void AnchorLeftMiddle(engine::Node* node);
  // Sets the text and draws a line of the colour through it.
  static void SetStrikethrough(engine::Node* node, std::string text, engine::Color3B colour);
  static void RichTextSetCenter(engine::Node* node);
  // Aligns the laid-out block on the node's position (left, centre or right).
  static void RichTextSetHAlignment(engine::Node* node, engine::Text::HAlign alignment);
  static void SetRichTextVerticalSpace(engine::Node* node, double space);
};

// "RRGGBB" -> colour; nothing for another length or a non-hexadecimal pair.
std::optional<engine::Color3B> XuiParseColor(std::string_view text);
