#!/usr/bin/env bash
# Installs what is missing, builds the Debian package build/package/zembrit_<version>_amd64.deb
# with Debian's hardening flags and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev file lintian librsvg2-bin
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/package-build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package-build --parallel "$(nproc)"
rm -f build/package/zembrit_*.deb
(cd build/package-build && cpack -G DEB >/dev/null)
deb=$(ls build/package/zembrit_*_amd64.deb)
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
# lintian exits non-zero on an error; its warnings are shown too.
lintian --info --display-info "$deb"
echo "Built $deb"
