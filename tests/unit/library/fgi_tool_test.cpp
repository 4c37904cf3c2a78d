// The fgi command: packing files with their types and widths, listing, extracting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fgi/fgi_writer.h"
#include "support/fixture_kit.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FgiTool : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef FGI_TOOL
    tool_ = FGI_TOOL;
#else
    GTEST_SKIP() << "the fgi tool is not built (no libpng)";
#endif
  }
  // Runs the tool with arguments (our own file names only); gives its exit code and
  // leaves its standard output in out.txt.
  int Run(const std::string& arguments) {
    const std::string command = "\"" + tool_.string() + "\" " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Output() {
    std::ifstream in("out.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  test_support::WorkDir folder_;
  fs::path tool_;
};

TEST_F(FgiTool, PacksListsAndExtracts) {
  Bytes palette(768, 10);
  fgi::WriteFileBytes("pic.pcx", fgi::EncodePcx(Bytes(6, 1), 3, 2, palette));
  fgi::WriteFileBytes("font.bin", Bytes{1, 2, 3});
  fgi::WriteFileBytes("runs.dat", Bytes{4, 30});
  fgi::WriteFileBytes("odd:name", Bytes{9});

  ASSERT_EQ(Run("pack OUT.FGI menu.pcx=pic.pcx FONT.FGF=font.bin MAN.SPR=runs.dat:3:12 "
                "PACKED=runs.dat:4 ODD=odd:name"),
            0);
  EXPECT_EQ(Run("list OUT.FGI"), 0);
  EXPECT_EQ(Output(),
            "MENU.PCX\t1\t0\t" + std::to_string(fs::file_size("pic.pcx")) +
                "\nFONT.FGF\t0\t0\t3\nMAN.SPR\t3\t12\t2\nPACKED\t4\t0\t2\nODD\t0\t0\t1\n");

  EXPECT_EQ(Run("extract OUT.FGI font.fgf font.out"), 0);
  EXPECT_EQ(fgi::ReadFileBytes("font.out"), (Bytes{1, 2, 3}));
  EXPECT_EQ(Run("extract OUT.FGI MENU.PCX menu.png"), 0);
  const Bytes png = fgi::ReadFileBytes("menu.png");
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(FgiTool, FailuresAreReported) {
  fgi::WriteFileBytes("a.bin", Bytes{1});
  EXPECT_EQ(Run("pack OUT.FGI THIRTEEN.CHARS=a.bin"), 1);
  EXPECT_EQ(Run("pack OUT.FGI A=missing.bin"), 1);
  EXPECT_EQ(Run("pack OUT.FGI justafile"), 1);
  EXPECT_EQ(Run("list a.bin"), 1);
  ASSERT_EQ(Run("pack OUT.FGI A=a.bin"), 0);
  EXPECT_EQ(Run("extract OUT.FGI B b.out"), 1);
  EXPECT_EQ(Run("frobnicate"), 2);
  EXPECT_EQ(Run(""), 2);
}

}  // namespace
