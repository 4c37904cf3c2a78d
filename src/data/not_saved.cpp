#include "data/not_saved.h"

#include "kit/record_file.h"
#include "translation/translation.h"

std::string WhyNotSaved(int fileError, std::string_view fileName) {
  switch (fileError) {
    case kit::file_error::kDiskFull: return std::string(Tr("the disk is full"));
    case kit::file_error::kWriteProtected: return std::string(Tr("the disk is read-only"));
    case kit::file_error::kWriteFault: return std::string(Tr("the disk reported an error"));
    default: return FormatText(Tr("%s cannot be written"), {fileName});
  }
}
