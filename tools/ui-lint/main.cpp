// ui-lint: checks every view class's bindings against its template (or one template file
// against the bindings of a named class) and prints each problem as file:line: message.
//   ui-lint [CLASS]          exit code 1 when a problem was found
#include <cstdio>
#include <string>

#include "engine/core/App.h"
#include "engine/templates/TemplateLint.h"
#include "engine/templates/ViewBindings.h"

int main(int argc, char** argv) {
  eng::App app;  // templates resolve components through the registry of a running app
  std::vector<std::string> problems;
  size_t checked = 0;
  if (argc > 1) {
    const auto* entry = eng::ViewBindings::Find(argv[1]);
    if (!entry) {
      std::fprintf(stderr, "ui-lint: no bindings registered for class %s\n", argv[1]);
      return 2;
    }
    problems = eng::TemplateLint::Check(*entry);
    checked = 1;
  } else {
    problems = eng::TemplateLint::CheckAll();
    checked = eng::ViewBindings::All().size();
  }
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("ui-lint: %zu view class(es), %zu problem(s)\n", checked, problems.size());
  return problems.empty() ? 0 : 1;
}
