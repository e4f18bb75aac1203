#pragma once
// The button registry: guidable screen elements by key, for the tutorial and the HUD. The
// creator of an element stores it and keeps the token it gets back; dropping the token (the
// element's release) removes the entry, unless another writer has stored over it since.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "engine/ref.h"

// Keys of the registry (the list is button_types.inc).
namespace CommonButtonType {
#define BUTTON_TYPE(name) STRING_NAME(name)
#define BUTTON_TYPE_AS(name, value) STRING_NAME_AS(name, value)
#define STRING_NAMES_FILE "game/common/button_types.inc"
#include "game/common/string_names.inc"
#undef BUTTON_TYPE
#undef BUTTON_TYPE_AS

// The registry is keyed by value, so two keys with one value would overwrite each other.
constexpr bool ValuesAreUnique() {
  for (std::size_t i = 0; i < kAll.size(); ++i)
    for (std::size_t j = i + 1; j < kAll.size(); ++j)
      if (kAll[i] == kAll[j]) return false;
  return true;
}
static_assert(ValuesAreUnique(), "button_types.inc: two keys share one value");
}  // namespace CommonButtonType

// What an entry that is not a plain node hands out: a HUD icon or cell (GetView), a list (the
// node of item i, from 1), a grid (the cell holding a data item) or a list of cells (the guide
// node of element i). Each answers null for what it does not hold.
class GuideElement {
 public:
  virtual ~GuideElement() = default;
  virtual engine::Node* GetView() { return nullptr; }
  virtual engine::Node* GetGuideNodeByIndex(int) { return nullptr; }
  virtual engine::Node* GetGuideNodeByData(const nlohmann::json&) { return nullptr; }
  virtual engine::Node* GetGuideView(int) { return nullptr; }
};

class ClientCommonButtonDic {
 public:
  struct Entry {
    engine::WeakRef<engine::Node> node;  // a plain node, or empty
    GuideElement* element = nullptr;     // kept only while its writer's token lives
    std::uint64_t serial = 0;
  };

  // Held by the writer; destroying or resetting it removes the entry it stored, and only that.
  class Token {
   public:
    Token() = default;
    Token(Token&& o) noexcept;
    Token& operator=(Token&& o) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { Reset(); }
    void Reset();
    bool Holds() const;

   private:
    friend class ClientCommonButtonDic;
    Token(std::string key, std::uint64_t serial) : key_(std::move(key)), serial_(serial) {}
    std::string key_;
    std::uint64_t serial_ = 0;
  };

  // The last store under a key wins. A null node or element stores nothing.
  [[nodiscard]] static Token Set(std::string_view key, engine::Node* node);
  [[nodiscard]] static Token Set(std::string_view key, GuideElement* element);
  // The entry, or null when none is stored (or its node has died).
  static const Entry* Get(std::string_view key);
  // The entry's node: the plain node, or what the element hands out through GetView.
  static engine::Node* GetNode(std::string_view key);
  static std::size_t Size();
  static void Clear();
};
