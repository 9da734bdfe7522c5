// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/deflate.hpp"

#include <algorithm>
#include <array>
#include <queue>

namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
// How far back along one hash chain a match is looked for, and the length
// of a match that is taken without trying one byte later (lazy matching);
// about zlib's level 6.
constexpr int kMaxChain = 128;
constexpr int kGoodEnough = 128;
// Symbols per block: each block gets codes fitted to its own part.
constexpr std::size_t kBlockSymbols = 1 << 15;

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,    65,    97,    129,
                                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block's header gives the code lengths' own code.
constexpr std::array<int, 19> kLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A literal (Distance 0, Value the byte) or a match (Value its length).
struct TSymbol {
  std::uint16_t Value;
  std::uint16_t Distance;
};

int LengthCode(int length) {
  int i = 28;
  while (kLengthBase[i] > length) --i;
  return i;
}

int DistanceCode(int distance) {
  int i = 29;
  while (kDistBase[i] > distance) --i;
  return i;
}

class TBitWriter {
 public:
  explicit TBitWriter(Bytes& out) : out_(out) {}
  // The n low bits of value, the first bit the lowest.
  void Put(std::uint32_t value, int n) {
    bits_ |= static_cast<std::uint64_t>(value) << count_;
    count_ += n;
    while (count_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void Flush() {
    if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(bits_));
    bits_ = 0;
    count_ = 0;
  }

 private:
  Bytes& out_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

// Huffman code lengths for the frequencies, none longer than limit; at
// least two symbols get a code, as a decoder wants a complete code.
std::vector<int> CodeLengths(const std::vector<std::uint32_t>& freq, int limit) {
  const int n = static_cast<int>(freq.size());
  std::vector<int> used;
  for (int s = 0; s < n; ++s)
    if (freq[s] > 0) used.push_back(s);
  for (int s = 0; used.size() < 2; ++s)
    if (freq[s] == 0) used.push_back(s);
  std::sort(used.begin(), used.end(), [&](int a, int b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });

  // The tree: leaves 0 .. m-1 in used's order, inner nodes after them.
  const int m = static_cast<int>(used.size());
  std::vector<int> parent(2 * m - 1, -1);
  using TNode = std::pair<std::uint64_t, int>;
  std::priority_queue<TNode, std::vector<TNode>, std::greater<>> queue;
  for (int i = 0; i < m; ++i) queue.push({std::max<std::uint32_t>(freq[used[i]], 1), i});
  for (int next = m; queue.size() > 1; ++next) {
    const TNode a = queue.top();
    queue.pop();
    const TNode b = queue.top();
    queue.pop();
    parent[a.second] = next;
    parent[b.second] = next;
    queue.push({a.first + b.first, next});
  }
  std::vector<int> depth(2 * m - 1, 0);
  for (int i = 2 * m - 3; i >= 0; --i) depth[i] = depth[parent[i]] + 1;

  // Longer than the limit: the codes per length made to fit again, the
  // rarest symbols taking the longest (as miniz and zlib do).
  std::vector<int> count(std::max(limit, 1) + 1, 0);
  for (int i = 0; i < m; ++i) ++count[std::min(depth[i], limit)];
  std::uint64_t total = 0;
  for (int len = 1; len <= limit; ++len) total += static_cast<std::uint64_t>(count[len]) << (limit - len);
  while (total > (std::uint64_t{1} << limit)) {
    --count[limit];
    for (int len = limit - 1; len > 0; --len) {
      if (count[len]) {
        --count[len];
        count[len + 1] += 2;
        break;
      }
    }
    --total;
  }
  std::vector<int> lengths(n, 0);
  int at = 0;
  for (int len = limit; len >= 1; --len)
    for (int k = 0; k < count[len]; ++k) lengths[used[at++]] = len;
  return lengths;
}

// The canonical codes of the lengths, bit-reversed for the LSB-first writer.
std::vector<std::uint32_t> Codes(const std::vector<int>& lengths) {
  std::array<int, 16> perLength{};
  for (const int l : lengths) ++perLength[l];
  perLength[0] = 0;
  std::array<std::uint32_t, 16> next{};
  std::uint32_t code = 0;
  for (int len = 1; len < 16; ++len) {
    code = (code + perLength[len - 1]) << 1;
    next[len] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const int len = lengths[s];
    if (!len) continue;
    std::uint32_t c = next[len]++, r = 0;
    for (int k = 0; k < len; ++k, c >>= 1) r = (r << 1) | (c & 1);
    codes[s] = r;
  }
  return codes;
}

// One block of symbols with a code of its own (type 2, dynamic).
void WriteBlock(TBitWriter& w, const TSymbol* symbols, std::size_t count, bool last) {
  std::vector<std::uint32_t> litFreq(286, 0), distFreq(30, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (symbols[i].Distance == 0) {
      ++litFreq[symbols[i].Value];
    } else {
      ++litFreq[257 + LengthCode(symbols[i].Value)];
      ++distFreq[DistanceCode(symbols[i].Distance)];
    }
  }
  litFreq[256] = 1;
  const std::vector<int> litLengths = CodeLengths(litFreq, 15);
  const std::vector<int> distLengths = CodeLengths(distFreq, 15);
  int hlit = 286, hdist = 30;
  while (hlit > 257 && litLengths[hlit - 1] == 0) --hlit;
  while (hdist > 1 && distLengths[hdist - 1] == 0) --hdist;

  // Both code's lengths in one run, shortened with the repeat codes 16 to 18.
  std::vector<int> all(litLengths.begin(), litLengths.begin() + hlit);
  all.insert(all.end(), distLengths.begin(), distLengths.begin() + hdist);
  std::vector<std::pair<int, int>> runs;  // (code length symbol, its extra bits' value)
  for (std::size_t i = 0; i < all.size();) {
    std::size_t j = i;
    while (j < all.size() && all[j] == all[i]) ++j;
    int run = static_cast<int>(j - i);
    if (all[i] == 0) {
      while (run >= 11) {
        const int k = std::min(run, 138);
        runs.push_back({18, k - 11});
        run -= k;
      }
      if (run >= 3) {
        runs.push_back({17, run - 3});
        run = 0;
      }
    } else {
      runs.push_back({all[i], 0});
      --run;
      while (run >= 3) {
        const int k = std::min(run, 6);
        runs.push_back({16, k - 3});
        run -= k;
      }
    }
    for (; run > 0; --run) runs.push_back({all[i], 0});
    i = j;
  }
  std::vector<std::uint32_t> lenFreq(19, 0);
  for (const auto& r : runs) ++lenFreq[r.first];
  const std::vector<int> lenLengths = CodeLengths(lenFreq, 7);
  int hclen = 19;
  while (hclen > 4 && lenLengths[kLengthOrder[hclen - 1]] == 0) --hclen;

  const std::vector<std::uint32_t> litCodes = Codes(litLengths), distCodes = Codes(distLengths),
                                   lenCodes = Codes(lenLengths);
  w.Put(last ? 1 : 0, 1);
  w.Put(2, 2);
  w.Put(hlit - 257, 5);
  w.Put(hdist - 1, 5);
  w.Put(hclen - 4, 4);
  for (int i = 0; i < hclen; ++i) w.Put(lenLengths[kLengthOrder[i]], 3);
  for (const auto& [symbol, extra] : runs) {
    w.Put(lenCodes[symbol], lenLengths[symbol]);
    if (symbol == 16) w.Put(extra, 2);
    if (symbol == 17) w.Put(extra, 3);
    if (symbol == 18) w.Put(extra, 7);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const TSymbol s = symbols[i];
    if (s.Distance == 0) {
      w.Put(litCodes[s.Value], litLengths[s.Value]);
      continue;
    }
    const int lc = LengthCode(s.Value);
    w.Put(litCodes[257 + lc], litLengths[257 + lc]);
    w.Put(s.Value - kLengthBase[lc], kLengthExtra[lc]);
    const int dc = DistanceCode(s.Distance);
    w.Put(distCodes[dc], distLengths[dc]);
    w.Put(s.Distance - kDistBase[dc], kDistExtra[dc]);
  }
  w.Put(litCodes[256], litLengths[256]);
}

// LZ77 over hash chains, with one step of lazy matching as zlib does.
class TMatcher {
 public:
  TMatcher(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size), head_(std::size_t{1} << kHashBits, -1), prev_(kWindow, -1) {}

  std::vector<TSymbol> Symbols() {
    std::vector<TSymbol> out;
    std::size_t pos = 0;
    while (pos < size_) {
      auto [length, distance] = Longest(pos);
      Insert(pos);
      if (length >= kMinMatch && length < kGoodEnough && pos + 1 < size_) {
        const auto [nextLength, nextDistance] = Longest(pos + 1);
        if (nextLength > length) {
          out.push_back({data_[pos], 0});
          ++pos;
          Insert(pos);
          length = nextLength;
          distance = nextDistance;
        }
      }
      if (length < kMinMatch) {
        out.push_back({data_[pos], 0});
        ++pos;
        continue;
      }
      out.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)});
      for (std::size_t end = pos + length; ++pos < end;) Insert(pos);
    }
    return out;
  }

 private:
  std::uint32_t Hash(std::size_t pos) const {
    const std::uint32_t v = data_[pos] | (data_[pos + 1] << 8) | (data_[pos + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
  }
  void Insert(std::size_t pos) {
    if (pos + kMinMatch > size_) return;
    const std::uint32_t h = Hash(pos);
    prev_[pos & (kWindow - 1)] = head_[h];
    head_[h] = static_cast<std::int32_t>(pos);
  }
  // The longest match for pos among the positions already inserted.
  std::pair<int, int> Longest(std::size_t pos) const {
    if (pos + kMinMatch > size_) return {0, 0};
    const int most = static_cast<int>(std::min<std::size_t>(kMaxMatch, size_ - pos));
    int best = 0, bestDistance = 0;
    std::int32_t candidate = head_[Hash(pos)];
    for (int chain = kMaxChain; candidate >= 0 && chain > 0; --chain) {
      const std::size_t from = static_cast<std::size_t>(candidate);
      // Past the window, or a slot that a later position took over.
      if (pos - from > static_cast<std::size_t>(kWindow) || from >= pos) break;
      if (data_[from + best] == data_[pos + best]) {
        int len = 0;
        while (len < most && data_[from + len] == data_[pos + len]) ++len;
        if (len > best) {
          best = len;
          bestDistance = static_cast<int>(pos - from);
          if (len == most) break;
        }
      }
      const std::int32_t next = prev_[from & (kWindow - 1)];
      if (next >= candidate) break;
      candidate = next;
    }
    return {best, bestDistance};
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> prev_;
};

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t a = 1, b = 0;
  while (size > 0) {
    // The most bytes before the sums can overflow 32 bits.
    const std::size_t n = std::min<std::size_t>(size, 5552);
    for (std::size_t i = 0; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
    data += n;
    size -= n;
  }
  return (b << 16) | a;
}
}  // namespace

std::vector<std::uint8_t> ZlibCompress(const std::uint8_t* data, std::size_t size) {
  Bytes out = {0x78, 0x9C};
  const std::vector<TSymbol> symbols = TMatcher(data, size).Symbols();
  TBitWriter w(out);
  std::size_t at = 0;
  do {
    const std::size_t n = std::min(kBlockSymbols, symbols.size() - at);
    WriteBlock(w, symbols.data() + at, n, at + n == symbols.size());
    at += n;
  } while (at < symbols.size());
  w.Flush();
  const std::uint32_t adler = Adler32(data, size);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}
