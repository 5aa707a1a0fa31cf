#include "engine/core/Assembly.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

namespace eng {

namespace {
std::string& LastError() {
  static std::string e;
  return e;
}

std::string ExecutableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : p.parent_path().string();
}
}  // namespace

const std::string& Assembly::lastError() { return LastError(); }

Assembly::~Assembly() {
  // Libraries stay mapped until the process ends: their classes may still have live objects.
}

std::unique_ptr<Assembly> Assembly::Load(const std::string& name) {
  std::string file = "lib" + name + ".so";
  std::string local = ExecutableDir() + "/" + file;
  void* h = nullptr;
  std::error_code ec;
  if (std::filesystem::exists(local, ec)) h = dlopen(local.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!h) h = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!h) {
    const char* e = dlerror();
    LastError() = e ? e : ("cannot open " + file);
    return nullptr;
  }
  return std::unique_ptr<Assembly>(new Assembly(name, h));
}

std::unique_ptr<Assembly> Assembly::LoadFromBytes(std::string_view bytes, const std::string& name) {
  int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0) {
    LastError() = "memfd_create failed";
    return nullptr;
  }
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + off, bytes.size() - off);
    if (n <= 0) {
      close(fd);
      LastError() = "writing the assembly to memory failed";
      return nullptr;
    }
    off += static_cast<size_t>(n);
  }
  // The descriptor stays open for the life of the process: the loader knows a library by
  // its path, and a reused "/proc/self/fd/N" would hand back the library loaded before.
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!h) {
    close(fd);
    const char* e = dlerror();
    LastError() = e ? e : "cannot load the assembly from memory";
    return nullptr;
  }
  return std::unique_ptr<Assembly>(new Assembly(name, h));
}

std::unique_ptr<Assembly> Assembly::Linked(const std::string& name) {
  return std::unique_ptr<Assembly>(new Assembly(name, nullptr));
}

TypeInfo* Assembly::GetType(const std::string& fullName) const {
  return TypeRegistry::Instance().Find(fullName, m_name);
}

}  // namespace eng
