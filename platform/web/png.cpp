/*
 * Builds a whole PNG in memory. EncodePng first lays out the raw rows, wraps them in a zlib stream
 * of stored blocks, and then has Chunk frame header, stream and end mark with length and checksum.
 * Nothing is compressed, so the result is slightly larger than the raw pixels.
 */
#include "platform/web/png.hpp"

#include <array>
#include <string>

namespace {
using Bytes = std::vector<std::uint8_t>;

// Returns the running register without the final inversion, which Chunk applies.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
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

void Put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so it starts here.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const TPixels& p) {
  const int channels = p.Alpha ? 4 : 3;
  // The rows, each after its filter byte (0: none).
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(p.Height) * (1 + static_cast<std::size_t>(p.Width) * channels));
  for (int y = 0; y < p.Height; ++y) {
    raw.push_back(0);
    const std::uint32_t* row = p.Row(y);
    for (int x = 0; x < p.Width; ++x) {
      const std::uint32_t c = row[x];
      // Pixels are 0xAARRGGBB words, while PNG wants the bytes as red, green, blue, alpha.
      raw.push_back(static_cast<std::uint8_t>(c >> 16));
      raw.push_back(static_cast<std::uint8_t>(c >> 8));
      raw.push_back(static_cast<std::uint8_t>(c));
      if (p.Alpha) raw.push_back(static_cast<std::uint8_t>(c >> 24));
    }
  }
  // zlib: its header, stored blocks of at most 65535 bytes, Adler-32.
  Bytes z = {0x78, 0x01};
  std::size_t at = 0;
  // Runs at least once, since even empty data needs a final block. 70000 bytes give blocks of
  // 65535 and 4465, the second marked last.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Length and then its complement, low byte first, unlike the big-endian numbers of Put32.
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  // Taken over the raw rows, without the block headers; the remainder at each step keeps the sums
  // from overflowing.
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, static_cast<std::uint32_t>(p.Width));
  Put32(header, static_cast<std::uint32_t>(p.Height));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter method and no
  // interlacing.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(p.Alpha ? 6 : 2), 0, 0, 0});
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}
