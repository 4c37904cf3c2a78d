#include "data/not_saved.h"

#include "kit/record_file.h"

std::string WhyNotSaved(int fileError, std::string_view fileName) {
  switch (fileError) {
    case kit::file_error::kDiskFull: return "the disk is full";
    case kit::file_error::kWriteProtected: return "the disk is read-only";
    case kit::file_error::kWriteFault: return "the disk reported an error";
    default: return std::string(fileName) + " cannot be written";
  }
}
