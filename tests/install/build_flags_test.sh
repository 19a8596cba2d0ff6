# SPDX-License-Identifier: MIT
# `make install` and the Debian package build the same things with the same
# flags: make install's build for the package's prefix (/usr) has every
# compile, archive and link command of the package's build, but for where the
# sources and the build folder lie. Compares with the build folder the
# package test leaves beside the build.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$@"

source_dir=$(realpath "$E2E_SOURCE")
build=$(dirname "$E2E_TENPIN")
install_build="$build/install-usr"
package_tree="$build/deb/tenpin"
package_build=$(ls -d "$package_tree"/obj-* 2>/dev/null | head -n 1)
[ -n "$package_build" ] || e2e_fail "no build of the package in $package_tree"
"$source_dir/scripts/build-install" "$install_build" /usr "${TENPIN_INSTALL_JOBS:-4}" \
    >"$E2E_WORK/build.log" 2>&1 || e2e_fail "make install's build failed: $(tail "$E2E_WORK/build.log")"

# The commands of the build folder $1 made from the sources in $2, both
# places named alike.
commands_of() {
    ninja -C "$1" -t commands | sed -e "s|$1|@BUILD@|g" -e "s|$2|@SOURCE@|g" | sort
}
installed=$(commands_of "$install_build" "$source_dir")
packaged=$(commands_of "$package_build" "$package_tree")
[ -n "$installed" ] || e2e_fail "make install's build has no commands"
if [ "$installed" != "$packaged" ]; then
    diff <(echo "$installed") <(echo "$packaged") | head -n 20 >&2
    e2e_fail "make install (<) and the package (>) build with different commands"
fi
exit 0
