#include "frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace host_common {
namespace {

// For each of `outputs` output pixels, the source pixel under its centre; and for each
// source pixel, where its output run starts.
void BuildAxis(int sources, int outputs, std::vector<int>& sourceOf, std::vector<int>& firstOf) {
  sourceOf.resize(static_cast<std::size_t>(std::max(0, outputs)));
  for (int o = 0; o < outputs; ++o) {
    sourceOf[o] = static_cast<int>((2L * o + 1) * sources / (2L * outputs));
  }
  firstOf.assign(static_cast<std::size_t>(std::max(0, sources)) + 1, std::max(0, outputs));
  for (int o = outputs - 1; o >= 0; --o) firstOf[sourceOf[o]] = o;
  // Source pixels too narrow to reach any output centre start where the next one does.
  for (int s = sources - 1; s >= 0; --s) firstOf[s] = std::min(firstOf[s], firstOf[s + 1]);
}

void Put(std::uint8_t* p, std::uint32_t value, int bytesPerPixel) {
  switch (bytesPerPixel) {
    case 4: std::memcpy(p, &value, 4); break;
    case 2: {
      const auto v = static_cast<std::uint16_t>(value);
      std::memcpy(p, &v, 2);
      break;
    }
    case 1: *p = static_cast<std::uint8_t>(value); break;
    default: {
      // Three bytes: the value's bytes in the order the format keeps them in memory.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
      p[0] = static_cast<std::uint8_t>(value >> 16);
      p[1] = static_cast<std::uint8_t>(value >> 8);
      p[2] = static_cast<std::uint8_t>(value);
#else
      p[0] = static_cast<std::uint8_t>(value);
      p[1] = static_cast<std::uint8_t>(value >> 8);
      p[2] = static_cast<std::uint8_t>(value >> 16);
#endif
    }
  }
}

}  // namespace

FrameScaler::FrameScaler(int sourceW, int sourceH, const Rect& target)
    : sourceW_(sourceW), sourceH_(sourceH), target_(target) {
  BuildAxis(sourceW, target.w, sourceColumn_, firstColumn_);
  BuildAxis(sourceH, target.h, sourceRow_, firstRow_);
}

Rect FrameScaler::OutputOf(const Rect& r) const {
  const int x0 = std::clamp(r.x, 0, sourceW_), x1 = std::clamp(r.x + r.w, 0, sourceW_);
  const int y0 = std::clamp(r.y, 0, sourceH_), y1 = std::clamp(r.y + r.h, 0, sourceH_);
  if (x0 >= x1 || y0 >= y1) return {};
  const int ox0 = firstColumn_[x0], ox1 = firstColumn_[x1];
  const int oy0 = firstRow_[y0], oy1 = firstRow_[y1];
  if (ox0 >= ox1 || oy0 >= oy1) return {};
  return {target_.x + ox0, target_.y + oy0, ox1 - ox0, oy1 - oy0};
}

void FrameScaler::Scale(const std::uint32_t* source, const Rect& r, std::uint8_t* output, int pitch,
                        int bytesPerPixel) const {
  const Rect out = OutputOf(r);
  if (out.w <= 0 || out.h <= 0) return;
  const int ox0 = out.x - target_.x, oy0 = out.y - target_.y;
  const std::size_t rowBytes = static_cast<std::size_t>(out.w) * bytesPerPixel;
  const std::uint8_t* previous = nullptr;
  int previousRow = -1;
  for (int oy = oy0; oy < oy0 + out.h; ++oy) {
    std::uint8_t* line = output + static_cast<std::ptrdiff_t>(target_.y + oy) * pitch +
                         static_cast<std::ptrdiff_t>(out.x) * bytesPerPixel;
    const int sy = sourceRow_[oy];
    // The output rows of one picture row are alike: build the first, copy the rest.
    if (sy == previousRow) {
      std::memcpy(line, previous, rowBytes);
      continue;
    }
    const std::uint32_t* from = source + static_cast<std::ptrdiff_t>(sy) * sourceW_;
    std::uint8_t* p = line;
    for (int ox = ox0; ox < ox0 + out.w; ++ox, p += bytesPerPixel) {
      Put(p, from[sourceColumn_[ox]], bytesPerPixel);
    }
    previous = line;
    previousRow = sy;
  }
}

}  // namespace host_common
