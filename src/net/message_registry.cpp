/*
 * Builds two lookups over the linked protobuf types, from wire id to message type and from
 * descriptor to the same entry. Add walks the files, reads each file's subsystem option and passes
 * its wire messages to AddMessage, which checks the id before storing it. Failures are logged and
 * remembered, and the walk goes on, so one start-up reports every bad id. Linked builds the shared
 * registry on first use, and CheckMessageIds reports how that went.
 */
#include "net/message_registry.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <cstdint>
#include <type_traits>

#include "engine/log.h"
#include "msg_options.pb.h"
#include "proto_files.h"

namespace net {
namespace {

// Options of a pool other than the generated one keep custom options as unknown fields;
// parsing a copy against the generated extensions reads both kinds the same way.
template <class Described>
auto ParsedOptions(const Described& d) {
  std::remove_cvref_t<decltype(d.options())> opts;
  opts.ParseFromString(d.options().SerializeAsString());
  return opts;
}

bool HasWireMessage(const google::protobuf::FileDescriptor& file) {
  for (int i = 0; i < file.message_type_count(); ++i)
    if (IsWireMessageName(file.message_type(i)->name())) return true;
  return false;
}

}  // namespace

bool IsWireMessageName(std::string_view name) {
  // A few client requests are spelled "Cs".
  return name.size() > 2 && (name.substr(0, 2) == "SC" || name.substr(0, 2) == "CS" || name.substr(0, 2) == "Cs");
}

bool MessageRegistry::AddMessage(const google::protobuf::Descriptor& d, std::uint32_t subsystem) {
  const auto opts = ParsedOptions(d);
  // An id written as 0 counts as missing. GameNet keeps its slots by 16-bit id, and the frame
  // header is filled from the same width.
  const std::uint32_t id = opts.HasExtension(msg_id) ? opts.GetExtension(msg_id) : 0;
  if (id == 0) {
    ErrorLog("MessageRegistry: ", d.full_name(), " in ", d.file()->name(), " has no msg_id");
    return false;
  }
  if (id > 0xFFFF) {
    ErrorLog("MessageRegistry: ", d.full_name(), " msg_id ", id, " does not fit 16 bits");
    return false;
  }
  // Each subsystem owns a block of 1000 ids: subsystem 12 allows 12000 to 12999. The 64-bit
  // product cannot wrap for a large subsystem number.
  const std::uint64_t first = std::uint64_t{subsystem} * 1000;
  if (id < first || id > first + 999) {
    ErrorLog("MessageRegistry: ", d.full_name(), " in ", d.file()->name(), " has msg_id ", id,
             ", outside its file's ids ", first, "..", first + 999, " (subsystem ", subsystem, ")");
    return false;
  }
  const int key = static_cast<int>(id);
  if (auto it = by_id_.find(key); it != by_id_.end()) {
    // Meeting the same descriptor again is no clash, so adding a file twice leaves the result
    // true.
    if (it->second.descriptor == &d) return true;
    ErrorLog("MessageRegistry: duplicate msg_id ", id, ": ", it->second.descriptor->full_name(), " and ",
             d.full_name());
    return false;
  }
  MessageType t;
  t.id = key;
  const bool cs = d.name().rfind("CS", 0) == 0 || d.name().rfind("Cs", 0) == 0;
  // The s2c option turns a CS-named message into a server one; on an SC name it changes nothing,
  // as those are server messages already.
  t.direction = (cs && !opts.GetExtension(s2c)) ? Direction::kClientToServer : Direction::kServerToClient;
  t.descriptor = &d;
  // The second map points into the first. Rehashing an unordered_map does not move its elements,
  // so these pointers hold while more ids are added.
  by_descriptor_.emplace(&d, &by_id_.emplace(key, t).first->second);
  return true;
}

bool MessageRegistry::Add(const std::vector<const google::protobuf::FileDescriptor*>& files) {
  bool ok = true;
  for (const auto* file : files) {
    // Files that hold only shared structures need no subsystem option.
    if (!HasWireMessage(*file)) continue;
    const auto opts = ParsedOptions(*file);
    if (!opts.HasExtension(::subsystem)) {
      ErrorLog("MessageRegistry: ", file->name(), " has no (subsystem) option");
      ok = false;
      continue;
    }
    const std::uint32_t s = opts.GetExtension(::subsystem);
    for (int i = 0; i < file->message_type_count(); ++i) {
      const auto& d = *file->message_type(i);
      if (IsWireMessageName(d.name()) && !AddMessage(d, s)) ok = false;
    }
  }
  // Once false it stays false, whatever later calls add.
  ok_ = ok_ && ok;
  return ok;
}

const MessageType* MessageRegistry::Find(int id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : &it->second;
}

const MessageType* MessageRegistry::Find(const google::protobuf::Descriptor* d) const {
  auto it = by_descriptor_.find(d);
  return it == by_descriptor_.end() ? nullptr : it->second;
}

const MessageRegistry& MessageRegistry::Linked() {
  static const MessageRegistry registry = [] {
    MessageRegistry r;
    r.Add(proto_files::All());
    return r;
  }();
  return registry;
}

bool CheckMessageIds() {
  const MessageRegistry& r = MessageRegistry::Linked();
  if (r.ok_) Log("MessageRegistry: ", r.size(), " message ids checked");
  return r.ok_;
}

}  // namespace net
