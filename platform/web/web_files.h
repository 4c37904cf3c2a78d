// The program's files in the browser: plain files of the page's storage folder (the
// working directory, kept in the browser's IndexedDB), saved to the browser's lasting
// storage after every completed write, so that closing the tab right after a game or an
// edit loses nothing.
//
// A write is complete when the program commits it, or, for a program that does not, when
// it next waits (Poll): the program writes a whole record between two waits, and it waits
// for the player right after every write a player can see.
#pragma once

#include "host.h"
#include "posix_files.h"

namespace web {

class WebFiles final : public host::FileStore {
 public:
  host::OpenedFile Open(std::string_view name, host::OpenMode mode) override;
  host::FileError Remove(std::string_view name) override;

  // Saves the folder if anything was written since the last save: true when it is saved
  // (or nothing was due).
  bool SaveIfWritten();
  // Why the last save failed: the storage is full, or the browser keeps nothing for the
  // page (blocked, or a private window that refuses).
  host::FileError SaveError() const { return saveError_; }
  // Something was written or cut.
  void Written() { unsaved_ = true; }

 private:
  // In memory until saved: syncing a file to its device means nothing there.
  host_common::PosixFiles files_{false};
  bool unsaved_ = false;
  host::FileError saveError_ = host::FileError::kNone;
};

}  // namespace web
