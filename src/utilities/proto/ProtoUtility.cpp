/*
 * Turns a whole file into a message and a message into a whole file. Reading makes an empty
 * message of the wanted type, then ReadInto fills it from the file's bytes and checks it; the
 * descriptor overload differs only in how it finds the class to make. Writing serializes to memory
 * first, so FileReplacer is reached only with complete bytes.
 */
#include "utilities/proto/ProtoUtility.h"

#include <google/protobuf/dynamic_message.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Format.h"
#include "utilities/FileReplacer.h"

namespace Game::Utilities {

void ProtoUtility::ReadInto(const std::string& path, google::protobuf::Message& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(eng::Format("cannot open {0}", path));
  std::ostringstream bytes;
  // An empty file inserts nothing and sets the fail bit on bytes, not on in; it goes on as an
  // empty string, which parses as a message with no fields set.
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error(eng::Format("reading {0} failed", path));
  // The whole input must parse and every required field be present, so a cut or foreign
  // file is refused rather than returned half read.
  if (!record.ParsePartialFromString(bytes.str())) {
    throw std::runtime_error(eng::Format("{0} is not a whole {1} message", path, record.GetDescriptor()->full_name()));
  }
  // The partial parse does not check required fields, so they are checked here, where the error
  // can list the missing ones.
  if (!record.IsInitialized()) {
    throw std::runtime_error(eng::Format("{0} is not a whole {1} message: {2} missing", path,
                                         record.GetDescriptor()->full_name(), record.InitializationErrorString()));
  }
}

std::unique_ptr<google::protobuf::Message> ProtoUtility::FileToProtoData(const std::string& path,
                                                                         const google::protobuf::Descriptor* type) {
  if (!type) throw std::invalid_argument("a message type is needed to read " + path);
  const google::protobuf::Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  // The generated factory gives null for a type that is not compiled into the program.
  if (!prototype) {
    // Lives for the run: the messages it makes refer to its prototypes.
    static google::protobuf::DynamicMessageFactory dynamicFactory;
    prototype = dynamicFactory.GetPrototype(type);
  }
  std::unique_ptr<google::protobuf::Message> record(prototype->New());
  ReadInto(path, *record);
  return record;
}

void ProtoUtility::ProtoDataToFile(const std::string& path, const google::protobuf::Message& proto) {
  std::string bytes;
  if (!proto.IsInitialized() || !proto.SerializeToString(&bytes)) {
    throw std::runtime_error(eng::Format("{0} cannot be encoded for {1}: {2}", proto.GetDescriptor()->full_name(), path,
                                         proto.InitializationErrorString()));
  }
  FileReplacer::Write(path, bytes);
}

}  // namespace Game::Utilities
