// The program's files in the browser: plain files of the page's storage folder (the
// working directory, kept in the browser's IndexedDB), made lasting at every Commit, so that
// closing the tab right after a game or an edit loses nothing.
#pragma once

#include "host.h"
#include "posix_files.h"

namespace web_host {

class WebFiles final : public host::FileStore {
 public:
  host::OpenedFile Open(std::string_view name, host::OpenMode mode) override;
  host::FileError Remove(std::string_view name) override;

 private:
  // In memory until saved: syncing a file to its device means nothing there.
  host_common::PosixFiles files_{false};
};

}  // namespace web_host
