// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extended format in which every expression of the model is evaluated.
#include <cfloat>

// 80-bit x87 extended (64-bit significand) where the platform has it; an IEEE
// quad long double is accepted as wider. A plain double is not enough.
static_assert(LDBL_MANT_DIG >= 64,
              "interferenz needs long double with at least a 64-bit significand "
              "(x87 extended or IEEE quad); this platform's long double is narrower");

inline constexpr bool kExtendedIsX87 = (LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384);
inline constexpr bool kExtendedIsQuad = (LDBL_MANT_DIG == 113);
static_assert(kExtendedIsX87 || kExtendedIsQuad,
              "long double is neither x87 extended nor IEEE quad");

using Extended = long double;

// x87 instructions written inline: GCC or Clang on x86.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define INTERFERENZ_X87_ASM 1
#else
#define INTERFERENZ_X87_ASM 0
#endif

// The build option INTERFERENZ_PORTABLE_EXTENDED asks for the portable
// extended format even where the processor has x87.
#ifndef INTERFERENZ_PORTABLE_EXTENDED
#define INTERFERENZ_PORTABLE_EXTENDED 0
#endif

// The two ways to the same numbers: the processor's x87 extended, or the
// portable extended format (model/portable_extended.hpp) that reproduces it
// bit for bit where long double is something else.
enum class NumberPath { X87, Portable };
inline constexpr bool kHasX87Path = kExtendedIsX87 && INTERFERENZ_X87_ASM;
inline constexpr NumberPath kNumberPath =
    (kHasX87Path && !INTERFERENZ_PORTABLE_EXTENDED) ? NumberPath::X87 : NumberPath::Portable;

// 2 pi and 0.01 as the nearest values of the 64-bit-significand format,
// written out so that a wider long double holds the very same values.
inline constexpr Extended kTwoPi = 0xc.90fdaa22168c235p-1L;
inline constexpr Extended kOnePercent = 0xa.3d70a3d70a3d70ap-10L;
