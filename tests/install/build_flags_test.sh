# SPDX-License-Identifier: MIT
# `make install` and the Debian package build the same things with the same
# flags: every compile, archive and link command of the one is the other's,
# but for where the sources, the build folder and the prefix lie. Compares the
# build folders the install and package tests leave beside the build.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$@"

build=$(dirname "$E2E_TENPIN")
install_build="$build/install"
package_tree="$build/deb/tenpin"
package_build=$(ls -d "$package_tree"/obj-* 2>/dev/null | head -n 1)
[ -f "$install_build/build.ninja" ] || e2e_fail "no build of make install in $install_build"
[ -n "$package_build" ] || e2e_fail "no build of the package in $package_tree"

# The commands of a build folder, its places named alike: $1 the folder,
# $2 the sources it was built from, $3 the prefix it was configured for.
commands_of() {
    ninja -C "$1" -t commands |
        sed -e "s|$1|@BUILD@|g" -e "s|$2|@SOURCE@|g" -e "s|\"$3/|\"@PREFIX@/|g" | sort
}
install_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$install_build/CMakeCache.txt")
installed=$(commands_of "$install_build" "$(realpath "$E2E_SOURCE")" "$install_prefix")
packaged=$(commands_of "$package_build" "$package_tree" /usr)
[ -n "$installed" ] || e2e_fail "make install's build has no commands"
if [ "$installed" != "$packaged" ]; then
    diff <(echo "$installed") <(echo "$packaged") | head -n 20 >&2
    e2e_fail "make install (<) and the package (>) build with different commands"
fi
exit 0
