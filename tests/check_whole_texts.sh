#!/bin/sh
# Fails, listing them, on a text of the program that the sources cut in the
# middle of a word: two string literals on adjacent lines where the first
# does not end in a line break, 。、！？ or a closing bracket. A user who
# reports a message quotes it whole; grep must find it whole. clang-format
# keeps literals whole (BreakStringLiterals: false in .clang-format). Fails
# too on a comment line that opens a quote (「) it does not close: a message
# quoted in a comment stands whole on one line (alone on a comment line,
# clang-format leaves it whole: CommentPragmas in .clang-format).
# Usage: check_whole_texts.sh <source dir>
set -eu
root=${1:?source directory}
cd "$root"

exec perl -CSD -e '
use strict;
use warnings;
use utf8;

my @files;
for my $dir (qw(platform model files analysis evaluation presentation chain editing rendering report forms elements outline mainwindow app)) {
  next unless -d $dir;
  open(my $find, "-|", "find", $dir, "-type", "f", "(", "-name", "*.cpp", "-o", "-name", "*.h", ")") or die;
  push @files, map { chomp; $_ } <$find>;
  close $find;
}

my $literal = qr/"((?:[^"\\\n]|\\.)*)"/;
my @hits;
for my $file (sort @files) {
  open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!";
  local $/;
  my $text = <$in>;
  close $in;
  while ($text =~ /$literal[ \t]*\n[ \t]*(?=")/g) {
    my $first = $1;
    next if $first eq "" || $first =~ /\\n$/ || $first =~ /[。、！？」』）】〕］｝〉》)\]}]$/;
    my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
    push @hits, "$file:$line: a text cut after \"" . substr($first, -12) . "\"";
  }
  # A message quoted in a comment: every 「 closed on its own line.
  my $number = 0;
  for my $row (split /\n/, $text) {
    ++$number;
    next unless $row =~ m{^\s*//(.*)$};
    my $comment = $1;
    my $opened = () = $comment =~ /「/g;
    my $closed = () = $comment =~ /」/g;
    push @hits, "$file:$number: a quoted text cut in a comment" if $opened > $closed;
  }
}
if (@hits) {
  print "$_\n" for @hits;
  print "Keep each text on one line, or cut it only after a line break, 。、！？ or a closing bracket; quote a message in a comment whole on one line.\n";
  exit 1;
}
'
