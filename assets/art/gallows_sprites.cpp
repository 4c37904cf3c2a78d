// ANIMATE.FGI: the little man (standing and three walking frames), the rope coming down
// in 22 frames, and the four frames of the hanging.
//
// The game draws each frame as an opaque rectangle with its lower-left corner at the
// graphics cursor, so every frame carries its own board background, and each is sized to
// what the game erases around it:
//   man frames      13 x 24, drawn at x 150..70 with the feet on row 138 (head centre x+6);
//   rope frame k    3 wide at x 75, from the row under the beam down to row 61 + 2(k-1),
//                   so each frame covers the one before;
//   ROPE23          13 wide at x 71, the whole rope and the man on the ground;
//   ROPE24, ROPE25  12 wide at x 72, the same with the man pulled up 2 and 5 rows;
//   ROPE26          12 x 38 at x 72, drawn 24 times, 2 rows higher each time, over a
//                   13-wide strip of clean board that the game pastes under it.
#include <map>
#include <string>
#include <vector>

#include "art.h"
#include "gallows_scene.h"

namespace artgen {

namespace {

// Pixel art as rows of letters.
Canvas FromRows(const Art& art, const std::vector<std::string>& rows) {
  static const std::map<char, std::string> colours = {
      {'.', "board"},    {'k', "black"}, {'s', "skin"},       {'h', "wood_dark"}, {'c', "coat"},
      {'t', "trousers"}, {'r', "rope"},  {'R', "rope_light"}, {'w', "chalk"},     {'e', "ink"}};
  Canvas canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), art("board"));
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Put(x, y, art(colours.at(rows[y][x])));
  return canvas;
}

// Head and body, 14 rows, centred on column 6 of a 13-wide frame.
const std::vector<std::string> kUpperBody = {
    ".....hhh.....",  //
    "....hhhhh....",  //
    "....sssss....",  //
    "....seses....",  //
    "....sssss....",  //
    ".....sks.....",  //
    "......s......",  //
    "...ccccccc...",  //
    "..ccccccccc..",  //
    "..cc.ccc.cc..",  //
    "..cc.ccc.cc..",  //
    "..cc.ccc.cc..",  //
    "..s..ccc..s..",  //
    ".....ccc.....",  //
};

// Legs, 10 rows, for standing and the three walking frames.
const std::vector<std::string> kLegsStanding = {
    "....ttttt....", "....tt.tt....", "....tt.tt....", "....tt.tt....", "....tt.tt....",
    "....tt.tt....", "....tt.tt....", "....tt.tt....", "...kkk.kkk...", "...kkk.kkk...",
};
const std::vector<std::string> kLegsPassing = {
    "....ttttt....", "....tt.tt....", "....tt.tt....", "...tt...tt...", "...tt...tt...",
    "...tt...tt...", "..tt.....tt..", "..tt.....tt..", ".kkk.....kkk.", ".kk.......kk.",
};
const std::vector<std::string> kLegsLifted = {
    "....ttttt....", ".....ttt.....", ".....ttt.....", ".....tt.t....", ".....tt.tt...",
    ".....tt..t...", ".....tt..tt..", ".....tt...kk.", "....kkk...kk.", "....kkk......",
};
const std::vector<std::string> kLegsStride = {
    "....ttttt....", "...tt...tt...", "...tt...tt...", "..tt.....tt..", "..tt.....tt..",
    ".tt.......tt.", ".tt.......tt.", ".tt.......tt.", "kkk.......kk.", "kk........kk.",
};

Canvas Man(const Art& art, const std::vector<std::string>& legs, bool armsSwinging) {
  std::vector<std::string> rows = kUpperBody;
  if (armsSwinging) {  // one hand forward, one back
    rows[11] = ".cc..ccc..cc.";
    rows[12] = ".s...ccc...s.";
  }
  rows.insert(rows.end(), legs.begin(), legs.end());
  return FromRows(art, rows);
}

// The hanging man, 9 columns wide, centred on column 4: arms tied to his sides.
std::vector<std::string> HangingMan(bool eyesShut, bool feetDangling) {
  std::vector<std::string> rows = {
      "...hhh...", "..hhhhh..", "..sssss..", eyesShut ? "..sksks.." : "..seses..",
      "..sssss..", "...sks...", "..rRrRr..", ".ccccccc.",
      "ccccccccc", "ccc.c.ccc", "ccc.c.ccc", "ccc.c.ccc",
      "s..ccc..s", "...ccc...", "..ttttt..", "..tt.tt..",
      "..tt.tt..", "..tt.tt..", "..tt.tt..", "..tt.tt..",
      "..tt.tt..", "..tt.tt..",
  };
  if (feetDangling) {
    rows.push_back("...kkkk..");
    rows.push_back("...kk.kk.");
  } else {
    rows.push_back(".kkk.kkk.");
    rows.push_back(".kkk.kkk.");
  }
  return rows;  // 24 rows
}

// A rope frame: the twisted rope in the middle column, a loop at its end.
Canvas RopeFrame(const Art& art, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height - 4; ++y) rows.push_back(y % 2 ? ".rR" : "Rr.");
  rows.insert(rows.end(), {"r.r", "r.r", "R.r", ".r."});
  return FromRows(art, rows);
}

// A frame `width` wide and `height` tall with the rope from the top down to `neckRow`
// at column ropeColumn, and the hanging man below it, his head centre on ropeColumn.
Canvas Hanging(const Art& art, int width, int height, int ropeColumn, int manTop, bool eyesShut,
               bool feetDangling) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  const std::vector<std::string> man = HangingMan(eyesShut, feetDangling);
  for (int y = 0; y < manTop + 6; ++y) {  // the same twist as the rope frames
    rows[y][ropeColumn + (y % 2 ? 1 : -1)] = 'R';
    rows[y][ropeColumn] = 'r';
  }
  for (int y = 0; y < static_cast<int>(man.size()) && manTop + y < height; ++y)
    for (int x = 0; x < 9; ++x)
      if (man[y][x] != '.') rows[manTop + y][ropeColumn - 4 + x] = man[y][x];
  return FromRows(art, rows);
}

}  // namespace

std::vector<SpriteImage> Sprites(const Art& art) {
  std::vector<SpriteImage> sprites;
  sprites.push_back({"MAN.SPR", Man(art, kLegsStanding, false)});
  sprites.push_back({"MAN1.SPR", Man(art, kLegsPassing, false)});
  sprites.push_back({"MAN2.SPR", Man(art, kLegsLifted, true)});
  sprites.push_back({"MAN3.SPR", Man(art, kLegsStride, true)});
  for (int frame = 1; frame <= 22; ++frame) {
    const int bottom = kFirstRopeBottom + 2 * (frame - 1);
    sprites.push_back(
        {"ROPE" + std::to_string(frame) + ".SPR", RopeFrame(art, bottom - kRopeTop + 1)});
  }
  // The man's head centre stands at x 76 (the rope's middle column) in every frame.
  const int tall = (kGroundRow - 1) - kRopeTop + 1;  // rope top to the feet on row 138
  sprites.push_back({"ROPE23.SPR", Hanging(art, 13, tall, 5, tall - 24, false, false)});
  sprites.push_back({"ROPE24.SPR", Hanging(art, 12, tall, 4, tall - 26, false, true)});
  sprites.push_back({"ROPE25.SPR", Hanging(art, 12, tall, 4, tall - 29, true, true)});
  sprites.push_back({"ROPE26.SPR", Hanging(art, 12, 38, 4, 14, true, true)});
  return sprites;
}

}  // namespace artgen
