#!/usr/bin/perl
# The reference for orders_peer_test.py: Math::PlanePath::RationalsTree
# answering one request a line, "n TREE N" (the fraction at N), "f TREE X Y"
# (the N of X/Y), "p TREE N" (the fraction of N's parent, or -) and "c TREE N"
# (the fractions of its two children).
use strict;
use warnings;
use Math::BigInt;
use Math::PlanePath::RationalsTree;

my %paths;
sub path { my $t = shift; return $paths{$t} //= Math::PlanePath::RationalsTree->new(tree_type => $t); }
sub xy { my ($t, $n) = @_; my ($x, $y) = path($t)->n_to_xy($n); return defined $x ? "$x/$y" : "-"; }

$| = 1;
while (my $line = <STDIN>) {
    chomp $line;
    my ($what, $t, @args) = split / /, $line;
    my @n = map { length($_) < 16 ? $_ + 0 : Math::BigInt->new($_) } @args;
    if ($what eq "n") {
        print xy($t, $n[0]), "\n";
    } elsif ($what eq "f") {
        my $n = path($t)->xy_to_n($n[0], $n[1]);
        print defined $n ? "$n" : "-", "\n";
    } elsif ($what eq "p") {
        my $p = path($t)->tree_n_parent($n[0]);
        print defined $p ? xy($t, $p) : "-", "\n";
    } else {
        print join(" ", map { xy($t, $_) } path($t)->tree_n_children($n[0])), "\n";
    }
}
