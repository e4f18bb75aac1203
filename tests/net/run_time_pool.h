#pragma once
// A descriptor pool for types built at run time from text, with msg_options.proto (and the
// descriptor.proto it imports) copied in from the linked program.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include <memory>

inline std::unique_ptr<google::protobuf::DescriptorPool> PoolWithMsgOptions() {
  auto pool = std::make_unique<google::protobuf::DescriptorPool>();
  for (const auto* f : {google::protobuf::DescriptorProto::descriptor()->file(),
                        google::protobuf::DescriptorPool::generated_pool()->FindFileByName("msg_options.proto")}) {
    google::protobuf::FileDescriptorProto copy;
    f->CopyTo(&copy);
    pool->BuildFile(copy);
  }
  return pool;
}

// The file described in FileDescriptorProto text format, or nullptr.
inline const google::protobuf::FileDescriptor* BuildFile(google::protobuf::DescriptorPool& pool, const char* text) {
  google::protobuf::FileDescriptorProto proto;
  if (!google::protobuf::TextFormat::ParseFromString(text, &proto)) return nullptr;
  return pool.BuildFile(proto);
}
