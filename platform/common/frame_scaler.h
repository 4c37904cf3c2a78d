// Enlarges a picture into its 4:3 rectangle of the output (FitPicture) by nearest
// sampling, one rectangle of the picture at a time, straight into the output's memory in
// its own pixel format. Across, the 320-pixel picture is enlarged by the whole number of
// the fit; down, each screen pixel is 1.2 times as tall, so rows of the picture become
// runs of output rows that differ by at most one. Every output pixel shows the picture
// pixel under its centre, the same rule the pointer uses to find the picture pixel under
// a window position (OutputToScreen), so what is clicked is what is seen.
#pragma once

#include <cstdint>
#include <vector>

#include "display_fit.h"

namespace host_common {

class FrameScaler {
 public:
  // A picture of sourceW x sourceH shown in `target` of the output.
  FrameScaler(int sourceW, int sourceH, const Rect& target);
  FrameScaler() = default;

  int SourceWidth() const { return sourceW_; }
  int SourceHeight() const { return sourceH_; }
  const Rect& Target() const { return target_; }

  // The output rectangle that shows the picture's rectangle r (empty when r shows nowhere).
  Rect OutputOf(const Rect& r) const;

  // Writes the output of the picture's rectangle r. source holds the picture's pixels
  // already in the output's format, one 32-bit value each (the low bytesPerPixel bytes
  // are written, in memory order of a little- or big-endian value as the machine is).
  // output points at the output's top-left pixel; pitch is its bytes per row.
  void Scale(const std::uint32_t* source, const Rect& r, std::uint8_t* output, int pitch,
             int bytesPerPixel) const;

 private:
  int sourceW_ = 0, sourceH_ = 0;
  Rect target_;
  std::vector<int> sourceColumn_;  // per output column of the target
  std::vector<int> sourceRow_;     // per output row of the target
  std::vector<int> firstColumn_;   // per source column (and one past): its first output column
  std::vector<int> firstRow_;      // per source row (and one past): its first output row
};

}  // namespace host_common
