"""Imported by every generator before numpy: the same bytes on every x86-64 processor.

numpy picks its vector code for sums, exp, sin and friends by what the processor offers
(AVX2, AVX-512, ...), and the kinds differ in the last bit of a result. A soft glow or a
blurred ray shows that as one level of a few pixels, so a picture made on a machine with
AVX-512 was not the bytes of the one made without it. Held to the code every x86-64
processor runs (SSE3, numpy's baseline), every machine makes the shipped bytes; the run
takes about as long. NPY_DISABLE_CPU_FEATURES set by hand wins.
"""
import os
import platform
import sys

# What Debian's numpy (python3-numpy, 1.24) can pick above its baseline on x86-64.
DISPATCHED = ("SSSE3 SSE41 POPCNT SSE42 AVX F16C FMA3 AVX2 "
              "AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL")

if "numpy" in sys.modules:
    raise SystemExit("pinned: import it before numpy, or numpy has already chosen its vector code")
if platform.machine().lower() in ("x86_64", "amd64"):
    os.environ.setdefault("NPY_DISABLE_CPU_FEATURES", DISPATCHED)
