#pragma once
// The one error of a configuration build. It says where the fault is: the table
// file, the record's index in the file and the JSON key, as far as each is known
// where the error is raised; callers up the chain fill in what they add.
#include <stdexcept>
#include <string>

namespace cfg {

class ConfigFormatError : public std::runtime_error {
 public:
  // `problem` is the fault itself ("expected a number"); the message adds the place.
  ConfigFormatError(std::string key, std::string problem);

  const std::string& File() const { return m_file; }
  int Index() const { return m_index; }
  const std::string& Key() const { return m_key; }
  const std::string& Problem() const { return m_problem; }
  const char* what() const noexcept override { return m_message.c_str(); }

  // Each setter only fills a place that is still unknown, so the innermost wins.
  void SetFile(const std::string& file);
  void SetIndex(int index);

 private:
  void Compose();

  std::string m_file;
  int m_index = -1;
  std::string m_key;
  std::string m_problem;
  std::string m_message;
};

}  // namespace cfg
