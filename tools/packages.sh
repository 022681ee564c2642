# The Debian packages the game needs, sourced by the scripts beside it.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev)
RUN_PACKAGES=(qt6-qpa-plugins libsdl2-2.0-0 fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
# What the desktop checks among the tests need: the desktop entry and metainfo validators, a
# private display and session bus, the accessibility bus with its Python client, a window manager
# with the X tools that read where it put the game's window, man to render the manual pages, for
# the game played with a screen reader: the Orca screen reader and a key sender, the software
# centre's catalog composer, and a headless Wayland compositor with Qt's Wayland platform.
DESKTOP_TEST_PACKAGES=(desktop-file-utils appstream appstream-compose xvfb dbus-daemon at-spi2-core
                       python3-pyatspi openbox x11-utils man-db orca xdotool weston qt6-wayland)
# The sound-server test: a private PulseAudio server, parec to record it, and the client library
# SDL's PulseAudio backend loads.
SOUND_TEST_PACKAGES=(pulseaudio pulseaudio-utils libpulse0)
# What tools/check-package.sh needs on top of the build packages: git to clone the sources, the
# Debian package tools (no fakeroot: the package builds without root), the fonts the tests run at
# build time lay the windows out in, and autopkgtest, which installs what the package's own tests
# need (debian/tests/control).
PACKAGE_PACKAGES=(git dpkg-dev debhelper lintian fonts-comic-neue fonts-liberation2 autopkgtest xvfb xauth
                  xdotool strace)
# Only for tools/bench.sh: the X server it shows the game on.
BENCH_PACKAGES=(xvfb)
# Only for tools/screenshots.sh: a private display, a window manager, the mouse and keys, and
# ImageMagick's import to take the pictures.
SCREENSHOT_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick)
# Only for fuzzing (docs/robustness.md): clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
