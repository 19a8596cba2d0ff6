# SPDX-License-Identifier: MIT
# The hardening a Debian package's program carries, read off the ELF file:
# full RELRO (a read-only GNU_RELRO segment and immediate binding), a
# position-independent executable, a stack that is not executable, the stack
# protector and fortified calls. Sourced by the install and package tests.

# Fails the test, naming WHAT, unless the ELF file at PATH has all of them.
expect_hardened() {
    local what=$1 path=$2 dynamic segments symbols
    dynamic=$(readelf -dW "$path") || e2e_fail "$what: readelf cannot read $path"
    segments=$(readelf -lW "$path")
    symbols=$(readelf --dyn-syms -W "$path")
    grep -q '(FLAGS) *BIND_NOW' <<<"$dynamic" || e2e_fail "$what: no BIND_NOW (immediate binding)"
    grep -q '(FLAGS_1) *Flags:.* NOW' <<<"$dynamic" || e2e_fail "$what: FLAGS_1 lacks NOW"
    grep -q 'GNU_RELRO' <<<"$segments" || e2e_fail "$what: no GNU_RELRO segment"
    grep -q 'GNU_STACK.* RW ' <<<"$segments" || e2e_fail "$what: the stack is executable"
    grep -q '(FLAGS_1) *Flags:.* PIE' <<<"$dynamic" || e2e_fail "$what: not a position-independent executable"
    grep -q ' __stack_chk_fail@' <<<"$symbols" || e2e_fail "$what: built without the stack protector"
    grep -Eq ' __[a-z0-9_]+_chk@' <<<"$symbols" || e2e_fail "$what: built without fortified calls (_FORTIFY_SOURCE)"
}
