# SPDX-License-Identifier: MIT
# The hardening a Debian package's programs and modules carry, read off their
# ELF files: full RELRO (a read-only GNU_RELRO segment and immediate binding),
# a stack that is not executable, the stack protector; a program is besides
# position-independent and has fortified calls. Sourced by the install and
# package tests.

# Fails the test, naming WHAT, unless the ELF file at PATH has all of them.
expect_hardened() {
    local what=$1 path=$2 header dynamic segments symbols
    header=$(readelf -hW "$path") || e2e_fail "$what: readelf cannot read $path"
    dynamic=$(readelf -dW "$path")
    segments=$(readelf -lW "$path")
    symbols=$(readelf --dyn-syms -W "$path")
    grep -q '(FLAGS) *BIND_NOW' <<<"$dynamic" || e2e_fail "$what: no BIND_NOW (immediate binding)"
    grep -q '(FLAGS_1) *Flags:.* NOW' <<<"$dynamic" || e2e_fail "$what: FLAGS_1 lacks NOW"
    grep -q 'GNU_RELRO' <<<"$segments" || e2e_fail "$what: no GNU_RELRO segment"
    grep -q 'GNU_STACK.* RW ' <<<"$segments" || e2e_fail "$what: the stack is executable"
    grep -q ' __stack_chk_fail@' <<<"$symbols" || e2e_fail "$what: built without the stack protector"
    grep -q 'Type: *DYN (Shared object file)' <<<"$header" && return 0
    grep -q '(FLAGS_1) *Flags:.* PIE' <<<"$dynamic" || e2e_fail "$what: not a position-independent executable"
    grep -Eq ' __[a-z0-9_]+_chk@' <<<"$symbols" || e2e_fail "$what: built without fortified calls (_FORTIFY_SOURCE)"
}

# Runs expect_hardened on every ELF file under the folders given (bin, lib).
expect_all_hardened() {
    local what=$1 file found=0
    shift
    while IFS= read -r -d '' file; do
        [[ $(head -c 4 "$file") == $'\x7fELF' ]] || continue
        expect_hardened "$what ${file##*/}" "$file"
        found=$((found + 1))
    done < <(find "$@" -type f -print0 2>/dev/null)
    [ "$found" -gt 0 ] || e2e_fail "$what: no program under $*"
}
