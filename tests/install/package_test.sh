# SPDX-License-Identifier: MIT
# The Debian package, as `make deb` builds it (debhelper, lintian): lintian
# -I --pedantic finds nothing in the binary and the source package but what
# the overrides explain; its version is the project's, its dependencies are
# computed, it holds exactly the program, the manual page and the docs, and
# the program unpacked from it is hardened and runs.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/hardening.sh"
e2e_init "$@"

build=$(dirname "$E2E_TENPIN")
version=$(e2e_version) || exit 1

# The package's own build folder lives beside the build, so that the next
# run builds only what changed.
deb=$("$E2E_SOURCE/scripts/build-deb" "$build/deb" "${TENPIN_DEB_JOBS:-4}" 2>"$E2E_WORK/build-deb.log") ||
    e2e_fail "the package build failed: $(cat "$E2E_WORK/build-deb.log")"
e2e_expect_eq "package file" "$(basename "$deb")" "tenpin_${version}_$(dpkg --print-architecture).deb"
[ -e "$build/deb/tenpin_${version}.dsc" ] || e2e_fail "no source package beside the binary one"
tags=$(grep -E '^[EWIPX]: ' "$build/deb/lintian.log" || true)
e2e_expect_eq "lintian's tags beyond the overrides" "$tags" ""
e2e_expect_eq "package version" "$(dpkg-deb -f "$deb" Version)" "$version"
e2e_expect_eq "debian/changelog version" \
    "$(cd "$E2E_SOURCE" && dpkg-parsechangelog -S Version)" "$version"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6 libcairo2 libpaper; do
    [[ $depends == *"$library"* ]] || e2e_fail "Depends lacks $library: $depends"
done
[[ $depends == *'${'* ]] && e2e_fail "Depends holds an unexpanded variable: $depends"
# The pager of the long texts is wanted; the spooler's client only by those who print.
e2e_expect_eq "Recommends" "$(dpkg-deb -f "$deb" Recommends)" "less"
e2e_expect_eq "Suggests" "$(dpkg-deb -f "$deb" Suggests)" "cups-client"

listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
e2e_expect_eq "package contents" "$listed" "$(printf '%s\n' \
    ./usr/bin/tenpin \
    ./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tenpin/tenpin-pdf.so \
    ./usr/share/applications/tenpin.desktop \
    ./usr/share/doc/tenpin/README.md.gz \
    ./usr/share/doc/tenpin/changelog.gz \
    ./usr/share/doc/tenpin/copyright \
    ./usr/share/doc/tenpin/demo/JAN05.LGD \
    ./usr/share/doc/tenpin/demo/JAN12.LGD \
    ./usr/share/doc/tenpin/demo/JAN19.LGD \
    ./usr/share/doc/tenpin/demo/START.LGD \
    ./usr/share/icons/hicolor/scalable/apps/tenpin.svg \
    ./usr/share/lintian/overrides/tenpin \
    ./usr/share/man/man1/tenpin.1.gz)"

# --- unpacked: the program runs from another folder, the manual page reads ---
root="$E2E_WORK/root"
dpkg-deb -x "$deb" "$root"
mkdir -p "$E2E_WORK/elsewhere"
(cd "$E2E_WORK/elsewhere" && "$root/usr/bin/tenpin" --version >"$E2E_WORK/version") ||
    e2e_fail "the packaged program's --version failed"
e2e_expect_eq "packaged --version" "$(cat "$E2E_WORK/version")" "tenpin $version"
(cd "$E2E_WORK/elsewhere" &&
    "$root/usr/bin/tenpin" print standing "$root/usr/share/doc/tenpin/demo/JAN19.LGD" \
        -o sheet.pdf 2>"$E2E_WORK/print.log") ||
    e2e_fail "the packaged program made no PDF with its module: $(cat "$E2E_WORK/print.log")"
if readelf -S "$root/usr/bin/tenpin" | grep -q '\.symtab'; then
    e2e_fail "the packaged program is not stripped"
fi
expect_all_hardened "packaged" "$root/usr/bin" "$root/usr/lib"
zcat "$root/usr/share/man/man1/tenpin.1.gz" >"$E2E_WORK/tenpin.1"
mandoc -Tlint -W warning "$E2E_WORK/tenpin.1" || e2e_fail "the packaged manual page has warnings"
mandoc -Tascii "$E2E_WORK/tenpin.1" | sed "s/.\x08//g" >"$E2E_WORK/tenpin.txt"
grep -q "tenpin $version" "$E2E_WORK/tenpin.txt" || e2e_fail "the manual page lacks the version"
grep -q "/usr/share/doc/tenpin/demo" "$E2E_WORK/tenpin.txt" ||
    e2e_fail "the manual page does not name the packaged demo league"
grep -q "/usr/share/doc/tenpin/copyright" "$E2E_WORK/tenpin.txt" ||
    e2e_fail "the manual page does not name the packaged licence"
exit 0
