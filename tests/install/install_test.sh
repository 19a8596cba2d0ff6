# SPDX-License-Identifier: MIT
# `make install` into a scratch DESTDIR with a PREFIX of its own: it builds
# the program alone, hardened as the package is, and installs exactly the
# stripped program, its manual page, the README and the licence, the demo
# league and the desktop entry; the installed program runs from another
# folder on the demo league copied as the manual page says; `make uninstall`
# takes exactly those files away again.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/hardening.sh"
e2e_init "$@"

build=$(dirname "$E2E_TENPIN")
version=$(e2e_version) || exit 1
dest="$E2E_WORK/dest"
prefix=/opt/tenpin
root="$dest$prefix"
# make install's own build folder, kept beside the build for the next run
# (and for the test that compares its flags with the package's).
install_build="$build/install"
make_install() {
    make -C "$E2E_SOURCE" --no-print-directory "$1" INSTALL_BUILD="$install_build" \
        DESTDIR="$dest" PREFIX="$prefix" JOBS="${TENPIN_INSTALL_JOBS:-4}"
}

make_install install >"$E2E_WORK/install.log" 2>&1 ||
    e2e_fail "make install failed: $(cat "$E2E_WORK/install.log")"
# It builds only what it installs: no tests, every program and module is installed.
while IFS= read -r built; do
    [ -n "$(find "$dest" -type f -name "$built")" ] || e2e_fail "make install built $built, not installed"
done < <(cd "$install_build" && find . -maxdepth 1 -type f -executable -printf '%f\n')
installed=$(cd "$dest" && find . -type f | sort)
e2e_expect_eq "installed files" "$installed" "$(printf '%s\n' \
    ./opt/tenpin/bin/tenpin \
    ./opt/tenpin/lib/tenpin/tenpin-pdf.so \
    ./opt/tenpin/share/applications/tenpin.desktop \
    ./opt/tenpin/share/doc/tenpin/LICENSE \
    ./opt/tenpin/share/doc/tenpin/README.md \
    ./opt/tenpin/share/doc/tenpin/demo/JAN05.LGD \
    ./opt/tenpin/share/doc/tenpin/demo/JAN12.LGD \
    ./opt/tenpin/share/doc/tenpin/demo/JAN19.LGD \
    ./opt/tenpin/share/doc/tenpin/demo/START.LGD \
    ./opt/tenpin/share/icons/hicolor/scalable/apps/tenpin.svg \
    ./opt/tenpin/share/man/man1/tenpin.1)"

[ -x "$root/bin/tenpin" ] || e2e_fail "the installed program is not executable"
for file in bin/tenpin lib/tenpin/tenpin-pdf.so; do
    if readelf -S "$root/$file" | grep -q '\.symtab'; then
        e2e_fail "the installed $file is not stripped"
    fi
done
# cairo, fontconfig and libpaper are the PDF module's alone.
if readelf -d "$root/bin/tenpin" | grep -Eq 'lib(cairo|fontconfig|paper)'; then
    e2e_fail "the program itself links the PDF libraries"
fi
expect_all_hardened "installed" "$root/bin" "$root/lib"
for file in README.md LICENSE demo/START.LGD demo/JAN05.LGD demo/JAN12.LGD demo/JAN19.LGD; do
    cmp -s "$root/share/doc/tenpin/$file" "$E2E_SOURCE/${file/demo/examples/demo}" ||
        e2e_fail "share/doc/tenpin/$file is not the source's"
done
grep -qx 'Terminal=true' "$root/share/applications/tenpin.desktop" ||
    e2e_fail "the desktop entry does not ask for a terminal"
grep -qx 'Exec=tenpin' "$root/share/applications/tenpin.desktop" ||
    e2e_fail "the desktop entry does not start tenpin"
grep -qx 'Icon=tenpin' "$root/share/applications/tenpin.desktop" ||
    e2e_fail "the desktop entry does not name the icon installed"
# A terminal program in the menus as htop's and mc's are: valid, and shown
# only where a terminal can be opened for it.
command -v desktop-file-validate >/dev/null ||
    e2e_fail "desktop-file-validate is not installed (scripts/install-deps installs it)"
validated=$(desktop-file-validate "$root/share/applications/tenpin.desktop" 2>&1) ||
    e2e_fail "desktop-file-validate fails: $validated"
e2e_expect_eq "desktop-file-validate's hints" "$validated" ""
grep -Eqx 'Categories=([^;]+;)*ConsoleOnly;([^;]+;)*' "$root/share/applications/tenpin.desktop" ||
    e2e_fail "the desktop entry is not in the ConsoleOnly category"
xmllint --noout "$root/share/icons/hicolor/scalable/apps/tenpin.svg" ||
    e2e_fail "the icon is not well-formed"

# The manual page: the version and the demo league's place under PREFIX.
man_page="$root/share/man/man1/tenpin.1"
grep -q "^\.TH TENPIN 1 .*\"tenpin $version\"" "$man_page" ||
    e2e_fail "the manual page does not carry version $version"
grep -q "$prefix/share/doc/tenpin/demo" "$man_page" ||
    e2e_fail "the manual page does not name the installed demo league"
grep -q "$prefix/share/doc/tenpin/LICENSE" "$man_page" ||
    e2e_fail "the manual page does not name the installed licence"

# --- the installed program, from another folder ---
mkdir -p "$E2E_WORK/elsewhere" "$E2E_WORK/bowling"
(cd "$E2E_WORK/elsewhere" && "$root/bin/tenpin" --version >"$E2E_WORK/version") ||
    e2e_fail "the installed program's --version failed"
e2e_expect_eq "installed --version" "$(cat "$E2E_WORK/version")" "tenpin $version"
# The installed program finds its PDF module under its own prefix.
(cd "$E2E_WORK/elsewhere" &&
    "$root/bin/tenpin" print standing "$root/share/doc/tenpin/demo/JAN19.LGD" -o sheet.pdf \
        2>"$E2E_WORK/print.log") ||
    e2e_fail "the installed program made no PDF: $(cat "$E2E_WORK/print.log")"
[ "$(head -c 5 "$E2E_WORK/elsewhere/sheet.pdf")" = "%PDF-" ] ||
    e2e_fail "the installed program's PDF is not a PDF"

# The demo league copied as the manual page's example does, oldest week first.
(cd "$E2E_WORK/bowling" && for f in START JAN05 JAN12 JAN19; do
    cp "$root/share/doc/tenpin/demo/$f.LGD" .
done)
E2E_TENPIN="$root/bin/tenpin"
e2e_start "$E2E_WORK/elsewhere" -- --no-title ../bowling
e2e_wait_for "F I L E S  M E N U"
e2e_wait_for "JAN19.LGD"
# The newest week is last and highlighted: Enter opens it.
e2e_keys Enter
e2e_wait_for "M A I M  M E N U"
e2e_type "7"
e2e_keys Enter
e2e_expect_eq "installed program: status" "$(e2e_wait_exit)" 0

# --- uninstall: exactly what was installed goes; a file of someone else's stays ---
echo "not tenpin's" >"$root/bin/other-program"
make_install uninstall >"$E2E_WORK/uninstall.log" 2>&1 ||
    e2e_fail "the uninstall failed: $(cat "$E2E_WORK/uninstall.log")"
left=$(cd "$dest" && find . -type f | sort)
e2e_expect_eq "files left after uninstall" "$left" "./opt/tenpin/bin/other-program"
[ -e "$root/share/doc/tenpin" ] && e2e_fail "share/doc/tenpin is left behind"
[ -e "$root/lib/tenpin" ] && e2e_fail "lib/tenpin is left behind"
[ -d "$root/bin" ] || e2e_fail "the shared bin folder was removed"
exit 0
