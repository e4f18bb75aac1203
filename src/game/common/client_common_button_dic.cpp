/*
 * Keeps entries in one shared map and stamps each store with a fresh serial. The returned token
 * remembers its key and serial, and Reset and Holds act only while the entry under that key still
 * carries the serial, so a late release by an earlier writer leaves a newer entry alone. Both
 * lookups go through Get, which turns away an entry whose plain node has died.
 */
#include "game/common/client_common_button_dic.h"

#include <utility>

#include "runtime/script_globals.h"

namespace {
struct ButtonDicState {
  std::map<std::string, ClientCommonButtonDic::Entry, std::less<>> entries;
  // Raised before use, so stored serials begin at 1 and 0 can mean a token that holds nothing.
  // Clear does not reset it, so tokens from before a Clear cannot match later entries.
  std::uint64_t last_serial = 0;
};

ButtonDicState& State() { return Globals().Slot<ButtonDicState>(); }
}  // namespace

ClientCommonButtonDic::Token::Token(Token&& o) noexcept
    : key_(std::move(o.key_)), serial_(std::exchange(o.serial_, 0)) {}

ClientCommonButtonDic::Token& ClientCommonButtonDic::Token::operator=(Token&& o) noexcept {
  if (this != &o) {
    // In `token = Set(key, node)` the new store happens first. If the old serial was 1 and the new
    // one is 2, this Reset finds 2 under the key and leaves it in place.
    Reset();
    key_ = std::move(o.key_);
    serial_ = std::exchange(o.serial_, 0);
  }
  return *this;
}

void ClientCommonButtonDic::Token::Reset() {
  if (!serial_) return;
  auto& entries = State().entries;
  auto it = entries.find(key_);
  if (it != entries.end() && it->second.serial == serial_) entries.erase(it);
  serial_ = 0;
  key_.clear();
}

bool ClientCommonButtonDic::Token::Holds() const {
  if (!serial_) return false;
  auto& entries = State().entries;
  auto it = entries.find(key_);
  return it != entries.end() && it->second.serial == serial_;
}

ClientCommonButtonDic::Token ClientCommonButtonDic::Set(std::string_view key, engine::Node* node) {
  if (!node) return {};
  ButtonDicState& s = State();
  Entry e;
  e.node.Reset(node);
  e.serial = ++s.last_serial;
  s.entries.insert_or_assign(std::string(key), std::move(e));
  return Token(std::string(key), s.last_serial);
}

ClientCommonButtonDic::Token ClientCommonButtonDic::Set(std::string_view key, GuideElement* element) {
  if (!element) return {};
  ButtonDicState& s = State();
  Entry e;
  e.element = element;
  e.serial = ++s.last_serial;
  s.entries.insert_or_assign(std::string(key), std::move(e));
  return Token(std::string(key), s.last_serial);
}

const ClientCommonButtonDic::Entry* ClientCommonButtonDic::Get(std::string_view key) {
  auto& entries = State().entries;
  auto it = entries.find(key);
  if (it == entries.end()) return nullptr;
  // The dead entry is hidden, not erased: Size still counts it until its token, a new store or
  // Clear removes it.
  if (!it->second.element && !it->second.node.Get()) return nullptr;
  return &it->second;
}

engine::Node* ClientCommonButtonDic::GetNode(std::string_view key) {
  const Entry* e = Get(key);
  if (!e) return nullptr;
  if (e->element) return e->element->GetView();
  return e->node.Get();
}

std::size_t ClientCommonButtonDic::Size() { return State().entries.size(); }

void ClientCommonButtonDic::Clear() { State().entries.clear(); }
