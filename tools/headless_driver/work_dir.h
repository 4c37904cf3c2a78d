// A fresh temporary folder that a test works in: made and entered on construction, left
// and removed with everything in it on destruction.
#pragma once

#include <filesystem>

namespace test_support {

class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace test_support
