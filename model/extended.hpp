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

// 2 pi and 0.01 as the nearest extended values.
inline constexpr Extended kTwoPi = 2.0L * 3.14159265358979323846264338327950288419716939937510L;
inline constexpr Extended kOnePercent = 0.01L;
