package com.tiletray.sdkdouble;

// The 64-bit Mersenne Twister, word for word the engine the game's stand-in SDK draws its
// answer delays from, so that one seed gives both backends one timing.
final class Mt64 {
  private static final int N = 312;
  private static final int M = 156;
  private final long[] mt = new long[N];
  private int index;

  Mt64(long seed) {
    mt[0] = seed;
    for (int i = 1; i < N; i++) mt[i] = 6364136223846793005L * (mt[i - 1] ^ (mt[i - 1] >>> 62)) + i;
    index = N;
  }

  long next() {
    if (index >= N) {
      for (int i = 0; i < N; i++) {
        long x = (mt[i] & 0xFFFFFFFF80000000L) | (mt[(i + 1) % N] & 0x7FFFFFFFL);
        long xA = x >>> 1;
        if ((x & 1L) != 0) xA ^= 0xB5026F5AA96619E9L;
        mt[i] = mt[(i + M) % N] ^ xA;
      }
      index = 0;
    }
    long x = mt[index++];
    x ^= (x >>> 29) & 0x5555555555555555L;
    x ^= (x << 17) & 0x71D67FFFEDA60000L;
    x ^= (x << 37) & 0xFFF7EEE000000000L;
    x ^= x >>> 43;
    return x;
  }

  // A real number in the closed range [lo, hi], drawn as the game's random source draws it:
  // 24 bits of one draw over the top of their range, in float arithmetic.
  float value(float lo, float hi) {
    if (hi <= lo) return lo;
    long raw = next() >>> 40;
    float unit = (float) raw / (float) ((1 << 24) - 1);
    return lo + (hi - lo) * unit;
  }
}
