// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zlib streams (RFC 1950 and 1951) without any library, for the page's PNG
// files: LZ77 matches in a 32 KiB window, each block with its own Huffman
// codes. Lossless, as deflate always is.
#include <cstddef>
#include <cstdint>
#include <vector>

// The zlib stream of data[0 .. size).
std::vector<std::uint8_t> ZlibCompress(const std::uint8_t* data, std::size_t size);
