// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/png.hpp"

#include <array>
#include <cstdlib>
#include <string>

#include "platform/web/deflate.hpp"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Returns the raw CRC register without the final inversion, so Chunk applies it. Passing an
// earlier result as crc continues the sum over further bytes.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
  // Built once, on the first call: entry i is what eight single-bit steps make of byte i, so the
  // loop below takes a whole byte per step.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Most significant byte first, the order PNG demands for its numbers: 258 becomes 0, 0, 1, 2.
void Put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts data alone, while the CRC covers type and data but not the length; hence start
// is taken after the length is written. type must hold at least four characters.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// The filter of one row (PNG's types 0 to 4) whose bytes, taken as signed,
// sum to the least: libpng's choice, which the desktop's files are made with.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, int bpp, Bytes& out) {
  std::array<Bytes, 5> tried;
  std::size_t bestSum = ~std::size_t{0};
  int best = 0;
  for (int type = 0; type < 5; ++type) {
    Bytes& f = tried[type];
    f.resize(n);
    std::size_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // The neighbours are bpp bytes apart, so red is predicted from red. Those outside the
      // picture count as 0, as a decoder assumes too.
      const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
      const int b = above ? above[i] : 0;
      const int c = above && i >= static_cast<std::size_t>(bpp) ? above[i - bpp] : 0;
      int predicted = 0;
      if (type == 1) predicted = a;
      if (type == 2) predicted = b;
      if (type == 3) predicted = (a + b) / 2;
      // Paeth: the neighbour closest to a + b - c. With a = 10, b = 20, c = 15, p is 15 and c wins
      // at distance 0. Ties must go to a, then b, or decoders would rebuild other bytes.
      if (type == 4) {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      // Wraps modulo 256, which the decoder's addition undoes: 3 predicted as 5 gives 254, and
      // counts as 2 in the sum.
      f[i] = static_cast<std::uint8_t>(row[i] - predicted);
      sum += f[i] < 128 ? f[i] : 256 - f[i];
    }
    // Strictly less, so on a tie the lower type stays.
    if (sum < bestSum) {
      bestSum = sum;
      best = type;
    }
  }
  out.push_back(static_cast<std::uint8_t>(best));
  out.insert(out.end(), tried[best].begin(), tried[best].end());
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const TPixels& p) {
  const int channels = p.Alpha ? 4 : 3;
  const std::size_t stride = static_cast<std::size_t>(p.Width) * channels;
  // The rows, each after its filter byte.
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(p.Height) * (1 + stride));
  Bytes row(stride), above(stride);
  for (int y = 0; y < p.Height; ++y) {
    const std::uint32_t* pixels = p.Row(y);
    std::uint8_t* at = row.data();
    for (int x = 0; x < p.Width; ++x) {
      const std::uint32_t c = pixels[x];
      *at++ = static_cast<std::uint8_t>(c >> 16);
      *at++ = static_cast<std::uint8_t>(c >> 8);
      *at++ = static_cast<std::uint8_t>(c);
      // Alpha is the word's top byte but comes last in PNG's order.
      if (p.Alpha) *at++ = static_cast<std::uint8_t>(c >> 24);
    }
    FilterRow(row.data(), y > 0 ? above.data() : nullptr, stride, channels, raw);
    // The row just filtered, still unfiltered in its buffer, becomes the next one's above; the
    // other buffer is overwritten in full.
    std::swap(row, above);
  }
  const Bytes z = ZlibCompress(raw.data(), raw.size());

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, static_cast<std::uint32_t>(p.Width));
  Put32(header, static_cast<std::uint32_t>(p.Height));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then the standard compression and filter methods
  // and no interlacing.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(p.Alpha ? 6 : 2), 0, 0, 0});
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}
