// The file probes: can a file of the working directory be opened for reading and writing?
#include "data/file_probes.h"

#include "kit/record_file.h"

namespace {

// 0 when the file opens for reading and writing as an existing record file.
int ProbeResult(std::string_view name) {
  kit::RecordFile file;
  const int result = file.Open(name, 128);
  file.Close();
  return result;
}

}  // namespace

bool FileMissing(std::string_view name) { return name.empty() || ProbeResult(name) > 0; }

bool FileExists(std::string_view name) { return !name.empty() && ProbeResult(name) == 0; }
