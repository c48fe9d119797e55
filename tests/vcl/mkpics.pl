#!/usr/bin/perl
# Writes the small pictures and the animation the class library's GUI tests compile in or load:
# mkpics.pl <out dir>. Plain colours, so tests can check painted pixels exactly.
use strict;
use warnings;

my $out = shift or die "usage: mkpics.pl <out dir>\n";
mkdir $out;

sub put { my ($name, $data) = @_; open my $f, '>:raw', "$out/$name" or die "$out/$name: $!"; print $f $data; close $f; }

# 24-bit bottom-up BMP; $px->($x, $y) gives [r, g, b] with y counted from the top.
sub bmp {
  my ($w, $h, $px) = @_;
  my $row = ($w * 3 + 3) & ~3;
  my $pixels = '';
  for my $y (reverse 0 .. $h - 1) {
    my $line = '';
    $line .= pack('C3', reverse @{ $px->($_, $y) }) for 0 .. $w - 1;
    $pixels .= $line . ("\0" x ($row - $w * 3));
  }
  return 'BM' . pack('VvvV', 54 + length $pixels, 0, 0, 54)
       . pack('VllvvVVllVV', 40, $w, $h, 1, 24, 0, length $pixels, 2835, 2835, 0, 0) . $pixels;
}

# Background: pure blue, so transparency shows it exactly.
put('TestForm_Back.bmp', bmp(64, 48, sub { [0, 0, 255] }));
# Two 16x16 glyphs; magenta corner pixels are see-through.
put('TestForm_Glyph.bmp', bmp(32, 16, sub {
  my ($x, $y) = @_;
  return [255, 0, 255] if ($x % 16) < 2 || ($x % 16) > 13 || $y < 2 || $y > 13;
  return $x < 16 ? [0, 160, 0] : [128, 128, 128];
}));
for my $i (0 .. 1) { put("TestForm_List_$i.bmp", bmp(16, 16, sub { [$_[0] * 15, 0, $i * 200] })); }

# 16x16 32-bit icon, solid red, fully opaque.
{
  my $xor = pack('C4', 0, 0, 255, 255) x 256;
  my $and = "\0" x (4 * 16);
  my $img = pack('VllvvVVllVV', 40, 16, 32, 1, 32, 0, length($xor) + length($and), 0, 0, 0, 0) . $xor . $and;
  put('TestForm_Icon.ico', pack('vvv', 0, 1, 1) . pack('CCCCvvVV', 16, 16, 0, 0, 1, 32, length $img, 22) . $img);
}

# Uncompressed AVI, 3 frames of 8x8, no sound: what the animation control plays.
{
  my ($w, $h, $n) = (8, 8, 3);
  my $frameSize = $w * 3 * $h;
  my $chunk = sub { my ($id, $data) = @_; my $c = $id . pack('V', length $data) . $data; $c .= "\0" if length($data) % 2; $c };
  my $list = sub { my ($type, $data) = @_; 'LIST' . pack('V', 4 + length $data) . $type . $data };
  my $avih = pack('V10', 200000, 0, 0, 0x10, $n, 0, 1, $frameSize, $w, $h) . "\0" x 16;
  my $strh = 'vids' . 'DIB ' . pack('VvvVVVVVVVV', 0, 0, 0, 0, 1, 5, 0, $n, $frameSize, 0xFFFFFFFF, 0) . pack('v4', 0, 0, $w, $h);
  my $strf = pack('VllvvVVllVV', 40, $w, $h, 1, 24, 0, $frameSize, 0, 0, 0, 0);
  my $hdrl = $list->('hdrl', $chunk->('avih', $avih) . $list->('strl', $chunk->('strh', $strh) . $chunk->('strf', $strf)));
  my ($movi, $idx, $offset) = ('', '', 4);
  for my $f (0 .. $n - 1) {
    my $frame = pack('C3', 40 * $f, 200, 255 - 60 * $f) x ($w * $h);
    my $c = $chunk->('00db', $frame);
    $idx .= '00db' . pack('VVV', 0x10, $offset, length $frame);
    $offset += length $c;
    $movi .= $c;
  }
  my $body = 'AVI ' . $hdrl . $list->('movi', $movi) . $chunk->('idx1', $idx);
  put('TestAnim.avi', 'RIFF' . pack('V', length $body) . $body);
}

open my $rc, '>', "$out/testpics.rc" or die;
print $rc "TestForm_Back BITMAP \"$out/TestForm_Back.bmp\"\n";
print $rc "TestForm_Glyph BITMAP \"$out/TestForm_Glyph.bmp\"\n";
print $rc "TestForm_List_$_ BITMAP \"$out/TestForm_List_$_.bmp\"\n" for 0 .. 1;
print $rc "TestForm_Icon ICON \"$out/TestForm_Icon.ico\"\n";
close $rc;
