# The Debian packages the game needs, sourced by the scripts beside it.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev)
RUN_PACKAGES=(qt6-qpa-plugins libsdl2-2.0-0 fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
# What the desktop checks among the tests need: the desktop entry and metainfo validators, a
# private display and session bus, the accessibility bus with its Python client, and for the game
# played with a screen reader: the Orca screen reader, a window manager and a key sender.
DESKTOP_TEST_PACKAGES=(desktop-file-utils appstream xvfb dbus-daemon at-spi2-core python3-pyatspi
                       orca openbox xdotool)
# Only for tools/bench.sh: the X server it shows the game on.
BENCH_PACKAGES=(xvfb)
# Only for fuzzing (README, Robustness): clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
