#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# Reads `tmux capture-pane -p -e` and prints the colours of one cell as the
# program numbers them: "FORE on BACK", with " blink" when it blinks.
# Usage: cells.pl ROW COLUMN   (both counted from 1)
use strict;
use warnings;

my ($want_row, $want_column) = @ARGV;
binmode STDIN, ':encoding(UTF-8)';

# Terminal colour numbers (red 1, blue 4) to the PC's (blue 1, red 4).
my @pc = (0, 4, 2, 6, 1, 5, 3, 7);
my ($fore, $back, $bold, $blink, $reverse) = (7, 0, 0, 0, 0);

sub apply {
    my @codes = map { $_ eq '' ? 0 : $_ } split /[;:]/, shift;
    while (@codes) {
        my $c = shift @codes;
        if ($c == 0) { ($fore, $back, $bold, $blink, $reverse) = (7, 0, 0, 0, 0) }
        elsif ($c == 1) { $bold = 1 }
        elsif ($c == 22) { $bold = 0 }
        elsif ($c == 5 || $c == 6) { $blink = 1 }
        elsif ($c == 25) { $blink = 0 }
        elsif ($c == 7) { $reverse = 1 }
        elsif ($c == 27) { $reverse = 0 }
        elsif ($c >= 30 && $c <= 37) { $fore = $pc[$c - 30] }
        elsif ($c >= 90 && $c <= 97) { $fore = $pc[$c - 90] + 8 }
        elsif ($c == 39) { $fore = 7 }
        elsif ($c >= 40 && $c <= 47) { $back = $pc[$c - 40] }
        elsif ($c >= 100 && $c <= 107) { $back = $pc[$c - 100] + 8 }
        elsif ($c == 49) { $back = 0 }
        elsif ($c == 38 || $c == 48) {
            my $kind = shift @codes // 0;
            my $value = 7;
            if ($kind == 5) {
                my $n = shift @codes // 0;
                $value = $n < 8 ? $pc[$n] : $n < 16 ? $pc[$n - 8] + 8 : -1;
            } elsif ($kind == 2) {
                splice @codes, 0, 3;
                $value = -1;
            }
            if ($c == 38) { $fore = $value } else { $back = $value }
        }
    }
}

my $row = 0;
while (my $line = <STDIN>) {
    chomp $line;
    ++$row;
    my $column = 0;
    while (length $line) {
        if ($line =~ s/^\e\[([0-9;:]*)m//) { apply($1); next }
        if ($line =~ s/^\e[^a-zA-Z]*[a-zA-Z]//) { next }
        $line =~ s/^(.)//s;
        ++$column;
        if ($row == $want_row && $column == $want_column) {
            my ($f, $b) = $reverse ? ($back, $fore) : ($fore, $back);
            # Eight-colour terminals show the bright colours as bold.
            $f += 8 if $bold && $f >= 0 && $f < 8;
            print "$f on $b", ($blink ? " blink" : ""), "\n";
            exit 0;
        }
    }
    if ($row == $want_row) {
        # Past the end of the line: blanks in the colours in force.
        print "$fore on $back", ($blink ? " blink" : ""), "\n";
        exit 0;
    }
}
print "no such cell\n";
exit 1;
