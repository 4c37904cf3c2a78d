// The game's icon: the little chalk gallows of the main menu on a framed chalkboard tile,
// redrawn on a 32 x 32 grid so every line stays a whole pixel at the desktop's sizes.
#include "art.h"

namespace artgen {

Canvas DrawIcon(const Art& art) {
  Canvas c(kIconSize, kIconSize, kIconClear);
  const int last = kIconSize - 1;
  // The wooden frame of every picture, with its corners rounded off.
  c.Fill(0, last, 0, last, art("wood"));
  c.Box(0, last, 0, last, art("wood_dark"));
  c.Box(2, last - 2, 2, last - 2, art("wood_dark"));
  c.Fill(3, last - 3, 3, last - 3, art("board"));
  for (const int x : {0, last})
    for (const int y : {0, last}) c.Put(x, y, kIconClear);

  // The gallows as the main menu draws it: chalk ground, wooden post, beam and brace,
  // a light rope with its noose, and the chalk figure waiting under it.
  const int chalk = art("chalk"), wood = art("wood_light"), rope = art("rope_light");
  c.Fill(5, 26, 26, 26, chalk);  // ground
  c.Fill(8, 9, 5, 25, wood);     // post
  c.Fill(8, 23, 5, 6, wood);     // beam
  c.Line(10, 11, 15, 7, wood);   // brace
  c.Fill(21, 21, 7, 11, rope);   // rope
  c.Box(20, 22, 12, 14, rope);   // noose
  const char* figure[] = {".###.", ".#.#.", ".###.", "..#..", "#####",
                          "..#..", "..#..", ".#.#.", "#...#"};
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 5; ++col)
      if (figure[row][col] == '#') c.Put(19 + col, 17 + row, chalk);
  return c;
}

}  // namespace artgen
