# Cross-compiles for 64-bit ARM Linux (Debian's arm64: the Raspberry Pi 4 and 5) with Debian's
# cross compiler against the arm64 development packages installed beside this machine's own
# (multiarch); Qt's tools (moc, uic, rcc) are this machine's. What it builds (the tests) runs
# under qemu-user through the kernel's binfmt_misc. The presets deb-arm64 and test-arm64 pick it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELMORA_TRIPLA aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${VELMORA_TRIPLA}-gcc)
set(CMAKE_CXX_COMPILER ${VELMORA_TRIPLA}-g++)
# Packages and libraries come from the arm64 folders of the one root, /.
set(CMAKE_LIBRARY_ARCHITECTURE ${VELMORA_TRIPLA})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${VELMORA_TRIPLA}/pkgconfig:/usr/share/pkgconfig)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# The package's architecture, which CPack would take from this machine's dpkg.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)

# Tests are listed when ctest runs, under qemu, rather than by running each program at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
