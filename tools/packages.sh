# The Debian packages the game needs, sourced by the scripts beside it.
# Qt's translation tools (lupdate, lrelease, and their CMake functions) build the catalogues;
# gettext's msgfmt merges the translations into the desktop entry and the metainfo.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools gettext libsdl2-dev)
# Qt's translations of its own menus and buttons, which follow the game's language.
RUN_PACKAGES=(libsdl2-2.0-0 fonts-comic-neue fonts-liberation2 fonts-dejavu-core qt6-translations-l10n)
# What the desktop checks among the tests need: the desktop entry and metainfo validators, a
# private display and session bus, the accessibility bus with its Python client, a window manager
# with the X tools that read where it put the game's window, man to render the manual pages, for
# the game played with a screen reader: the Orca screen reader and a key sender, the software
# centre's catalog composer with the image loader that reads the scalable icon, and a headless
# Wayland compositor with Qt's Wayland platform.
DESKTOP_TEST_PACKAGES=(desktop-file-utils appstream appstream-compose librsvg2-common xvfb dbus-daemon at-spi2-core
                       python3-pyatspi openbox x11-utils man-db orca xdotool weston qt6-wayland)
# The sound-server test: a private PulseAudio server, parec to record it, and the client library
# SDL's PulseAudio backend loads.
SOUND_TEST_PACKAGES=(pulseaudio pulseaudio-utils libpulse0)
# The compiler cache of the builds on this machine (tools/quick-test.sh, tools/test.sh): a build
# after a change recompiles only what the change touches, whatever build folder it is in.
COMPILER_CACHE_PACKAGES=(ccache)
# What tools/check-suite.sh and tools/check-package.sh need on this machine: mmdebstrap, which
# makes the clean environments of a Debian suite (tools/chroot.sh), and git, which clones the
# sources into them.
CHROOT_PACKAGES=(mmdebstrap git)
# What the package check's environment has besides Debian's build environment: autopkgtest, which
# runs the package's own tests there. apt installs the Build-Depends for each build, the package
# for its tests, and lintian after the builds.
PACKAGE_CHROOT_PACKAGES=(autopkgtest)
# Only for tools/bench.sh: the X server it shows the game on.
BENCH_PACKAGES=(xvfb)
# Only for tools/screenshots.sh: a private display, a window manager, the mouse and keys, and
# ImageMagick's import to take the pictures.
SCREENSHOT_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick)
# Only for fuzzing (docs/robustness.md): clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
