// Layout records of any shape through the window generator, headless: the record builds a tree
// (or nothing, logged), the name lists point into it, and the tree draws.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "engine/render.h"
#include "fuzz_common.h"
#include "game/common/xui.h"

namespace {

class CountingRenderer : public engine::Renderer {
 public:
  std::size_t items = 0;
  void Submit(const engine::Node&, const engine::DrawItem& item, const engine::DrawState&) override {
    items += item.label.size() + 1;
  }
};

void Generate(const nlohmann::json& record) {
  auto root = engine::Node::Create();
  XuiNodeList nodes;
  XuiNodeTree tree;
  XuiPhList placeholders;
  engine::RefPtr<engine::Node> top = XUI::GeneratorUI(record, root.get(), 1, {&nodes, &tree, &placeholders});
  if (top && top->GetParent() != root.get()) __builtin_trap();
  for (const auto& [name, rec] : nodes) {
    if (!rec.node) __builtin_trap();
    XUI::SetButtonEnabled(rec.node.get(), false);
    XUI::SetLayoutImgsGrey(rec.node.get(), true);
  }
  CountingRenderer renderer;
  engine::RenderTree(root.get(), engine::Transform::Identity(), renderer);
  fuzz::Keep(renderer.items);
  root->RemoveAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::UseShippedPictures();
  const nlohmann::json doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
  if (doc.is_discarded()) return 0;
  // A layout table is a list of records; a window builds one of them.
  if (doc.is_array()) {
    for (const nlohmann::json& record : doc) Generate(record);
  } else {
    Generate(doc);
  }
  return 0;
}
