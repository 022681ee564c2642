# The Debian packages the game needs, sourced by the scripts beside it.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev)
RUN_PACKAGES=(qt6-qpa-plugins libsdl2-2.0-0 fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
