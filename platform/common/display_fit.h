// Where the picture goes in the window: the 4:3 rectangle, scaled by whole numbers where
// the window allows it, centred with black bars; and the way back from a window position
// to a screen pixel. Plain arithmetic, no SDL.
#pragma once

namespace host_common {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The 320x200 picture (or the 640x400 text screen) is shown at 4:3, every pixel 1.2
// times as tall as it is wide: scale s gives 320s x 240s. s is the largest whole number
// that fits the output; an output smaller than 320x240 gets the largest 4:3 rectangle
// that fits.
Rect FitPicture(int outputWidth, int outputHeight);

// A position in output pixels -> a position in screen pixels (screenW x screenH) of the
// picture drawn in `target`. Positions outside the picture give coordinates outside the
// screen (negative or past the edge), as a mouse driver reports them before clipping.
void OutputToScreen(const Rect& target, int screenW, int screenH, int outX, int outY, int& screenX,
                    int& screenY);
// The centre of screen pixel (screenX, screenY) in output pixels.
void ScreenToOutput(const Rect& target, int screenW, int screenH, int screenX, int screenY,
                    int& outX, int& outY);

}  // namespace host_common
