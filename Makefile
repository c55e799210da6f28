# Two commands do all the set-up on a fresh machine:
#   make run    installs what is needed, builds, and starts the game in a window
#   make test   installs what is needed, builds, and runs every test (also what CI runs)
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: deps build run test test-main test-asan test-tsan fuzz bench economy clean

deps:
	bash scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tiletray

# The whole suite, then the sanitizer builds and a bounded fuzz run.
test: deps test-main test-asan test-tsan fuzz

# The test builds treat warnings as errors (WERROR=OFF to look past them for a moment).
# They keep line tables only (-g1): enough for a failure's stack trace, and the optimised
# game compiles about a fifth faster than with full debug information (reconfigure with
# -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" to debug in gdb).
WERROR ?= ON
test-main:
	cmake -S . -B $(BUILD) -G Ninja -DTT_WERROR=$(WERROR) -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $(TEST_DEBUG_INFO) -DNDEBUG" $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The sanitizer builds are CI's alone and keep line tables too. The AddressSanitizer
# build is unoptimised and precompiles the common headers (cmake/TT.cmake);
# ThreadSanitizer needs no more than -O1.
TEST_DEBUG_INFO = -g1
SAN_DEBUG_INFO = $(TEST_DEBUG_INFO)

# AddressSanitizer and UndefinedBehaviorSanitizer over the unit tests and scripts.
test-asan:
	cmake -S . -B build-asan -G Ninja -DTT_WERROR=$(WERROR) -DTT_SANITIZE=address -DTT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
	  -DTT_PCH=ON -DTT_TEST_PER_BINARY=ON -DTT_SOURCE_CHECKS=OFF -DCMAKE_CXX_FLAGS_DEBUG="$(SAN_DEBUG_INFO)"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -E 'Peer|peer|Bench' -LE sdk-java
	# The JNI tests run in a JVM: HotSpot takes SIGSEGV for its own null checks and safepoints
	# (handle_segv=0 leaves the signal to it), and the JVM's own allocations and the bridge's
	# never-freed handler state are no leaks of the game (detect_leaks=0).
	cd build-asan && ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --timeout 900 -L sdk-java

# ThreadSanitizer over the tests that cross threads: the tsan_* binaries hold only their
# files (tests/CMakeLists.txt), test_store is small enough whole. The save store's tests
# are among them: its start reads the level-use table on a thread of its own.
TSAN_TESTS ?= tsan_sdk tsan_frame tsan_data test_store
test-tsan:
	cmake -S . -B build-tsan -G Ninja -DTT_WERROR=$(WERROR) -DTT_SANITIZE=thread -DTT_BENCH=OFF -DTT_SOURCE_CHECKS=OFF \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 $(SAN_DEBUG_INFO) -DNDEBUG"
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 900 \
	  -R 'SdkThreads|MainThreadQueue|TwoThreads|AsyncWriter|SaveStoreTest'

# The seven fuzz targets run side by side, one a core (fuzz/run.sh): on CI's two cores in
# four rounds of 20 s, which with their build (about 20 s longer than the first four's,
# with shared objects and precompiled headers) takes no longer than the two rounds of
# 60 s of the first four did. Longer runs by hand: bash fuzz/run.sh SECONDS [TARGET...].
FUZZ_SECONDS ?= 20
fuzz:
	@if [ -x fuzz/run.sh ]; then WERROR=$(WERROR) bash fuzz/run.sh $(FUZZ_SECONDS); else echo "fuzz: no targets"; fi

# Every benchmark under bench/ (each target is named bench_<name>); a failed one fails the run.
bench: build
	@status=0; for b in $(BUILD)/bench/*/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; "$$b" || { echo "bench: $$b failed" >&2; status=1; }; \
	done; exit $$status

# docs/economy.md from six steady soaks of the game (a few minutes; not part of the test run).
economy: build
	/usr/bin/python3 tools/economy/report.py --binary $(BUILD)/tiletray

clean:
	rm -rf build build-asan build-tsan build-fuzz
