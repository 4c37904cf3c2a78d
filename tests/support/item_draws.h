// Which items of an image library the program draws, seen from the host's side: a file
// store over another that notices every read of one whole item of the library and reports
// it with the kit's graphics cursor, which is where the kit draws the item. A test follows
// the sprites of an animation this way, with no hook in the game:
//
//   test_support::ItemDraws draws(host.Files(), "ANIMATE.FGI", [&](auto item, int x, int y) {...});
//   host.SetFiles(&draws);
//
// The library is read when the program opens it. Items with the same bytes are told apart
// by nothing: the first of them is named.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fgi/fgi_writer.h"
#include "host.h"

namespace test_support {

class ItemDraws final : public host::FileStore {
 public:
  using Seen = std::function<void(std::string_view item, int x, int y)>;

  // library: the name the program opens the library by.
  ItemDraws(host::FileStore& inner, std::string library, Seen seen);

  host::OpenedFile Open(std::string_view name, host::OpenMode mode) override;
  host::FileError Remove(std::string_view name) override { return inner_.Remove(name); }

 private:
  class WatchedFile;
  void Read(const void* bytes, std::int64_t count) const;

  host::FileStore& inner_;
  std::string library_;
  Seen seen_;
  std::vector<fgi::Item> items_;
};

}  // namespace test_support
