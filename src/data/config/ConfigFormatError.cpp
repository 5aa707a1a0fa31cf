/*
 * Keeps the parts of a fault's place and composes the message anew whenever one is filled in, so
 * what() only has to return a stored string.
 */
#include "data/config/ConfigFormatError.h"

namespace cfg {

ConfigFormatError::ConfigFormatError(std::string key, std::string problem)
    : std::runtime_error(problem), m_key(std::move(key)), m_problem(std::move(problem)) {
  Compose();
}

void ConfigFormatError::SetFile(const std::string& file) {
  if (!m_file.empty()) return;
  m_file = file;
  Compose();
}

void ConfigFormatError::SetIndex(int index) {
  // Index 0 is a real record, so -1 stands for unknown.
  if (m_index >= 0) return;
  m_index = index;
  Compose();
}

// "ConfigData/itemconfig: record 3: key "id": expected a number"
void ConfigFormatError::Compose() {
  m_message.clear();
  if (!m_file.empty()) m_message += "ConfigData/" + m_file + ": ";
  if (m_index >= 0) m_message += "record " + std::to_string(m_index) + ": ";
  if (!m_key.empty()) m_message += "key \"" + m_key + "\": ";
  m_message += m_problem;
}

}  // namespace cfg
