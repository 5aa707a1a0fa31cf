#pragma once
// Stores one protocol-buffer message per file and reads it back. Files are replaced
// whole (written beside the target, then renamed), so a failed write keeps the old file.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <type_traits>

namespace Game::Utilities {

class ProtoUtility {
 public:
  // The message stored at path. Throws std::runtime_error naming the path when the file
  // cannot be read or does not parse as one whole message of that type.
  template <class T>
  requires std::is_base_of_v<google::protobuf::Message, T>
  static T FileToProtoData(const std::string& path) {
    T record;
    ReadInto(path, record);
    return record;
  }
  // The same for a type known at run time by its descriptor (a generated type, or one
  // built from a descriptor pool).
  static std::unique_ptr<google::protobuf::Message> FileToProtoData(const std::string& path,
                                                                    const google::protobuf::Descriptor* type);

  // Creates or replaces the file with the message. Throws std::runtime_error naming the
  // path when the message cannot be encoded or the file cannot be written.
  static void ProtoDataToFile(const std::string& path, const google::protobuf::Message& proto);

 private:
  static void ReadInto(const std::string& path, google::protobuf::Message& record);
};

}  // namespace Game::Utilities
