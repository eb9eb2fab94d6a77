#!/usr/bin/perl
# Runs a program with the arguments given and prints what it prints, for help2man. help2man takes
# each line of --help that is indented deeper than the text of its option or command (the layout
# of an output line, the kinds of control) for an option of its own and tears the text apart. Here
# each such line, with the lines indented deeper still below it, becomes a paragraph of its own at
# the text's column, and so does the text that follows them: help2man indents such paragraphs as
# the text above them. Each of these paragraphs is written as one line without runs of blanks, the
# one form that help2man never reads as an option and its text.
#   help-for-man.pl PROGRAM ARGUMENT...
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

open(my $output, '-|', @ARGV) or die "cannot run $ARGV[0]: $!\n";
my $column;         # where the current item's text starts
my $named_alone;    # the item's name fills its line: the next line gives the column
my $nested;         # the depth of the first deeper line in the item's text
my $paragraph;      # the paragraph being gathered, once the text has deeper lines
my $kind = '';      # what it is: 'deeper' (lines below the text) or 'after' (the text after them)

sub flush {
    print ' ' x $column, $paragraph, "\n\n" if defined $paragraph;
    undef $paragraph;
}

sub gather {
    my ($text, $of_kind, $starts) = @_;
    $text =~ s/\s+/ /g;
    $text =~ s/ $//;
    if ($starts || $kind ne $of_kind || !defined $paragraph) {
        flush();
        $paragraph = $text;
        $kind = $of_kind;
    } else {
        $paragraph .= " $text";
    }
}

while (my $line = <$output>) {
    my $depth = length(($line =~ /^( *)/)[0]);
    my $blank = $line =~ /^\s*$/;
    if (defined $column && !$named_alone && !$blank && $depth >= $column) {
        my $text = substr($line, $depth);
        if ($depth > $column) {
            # The text so far ends as help2man's paragraph; a deeper line starts one of its own,
            # and one deeper than that goes on with it.
            print "\n" unless defined $nested;
            $nested //= $depth;
            gather($text, 'deeper', $depth <= $nested);
        } elsif (defined $nested) {
            gather($text, 'after', 0);
        } else {
            print $line;
        }
        next;
    }
    flush();
    undef $nested;
    if ($blank || $depth == 0) {
        undef $column;
        $named_alone = 0;
    } elsif ($named_alone) {
        $column = $depth;
        $named_alone = 0;
    } elsif ($line =~ /^( +\S.*?  +)\S/) {
        $column = length $1;
    } else {
        undef $column;
        $named_alone = 1;
    }
    print $line;
}
flush();
close $output or exit(($? >> 8) || 1);
