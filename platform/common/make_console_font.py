#!/usr/bin/env python3
"""Builds console_font_8x16.cpp: the text screen's 8x16 glyphs in code page 437 order,
then the Latin letters that code page 437 lacks, by code point.

Usage: make_console_font.py FONT.psf[.gz]... > console_font_8x16.cpp

The sources are PSF1 console fonts of 8x16 glyphs with a Unicode table; the build used
FullGreek-Terminus16.psf.gz and Uni2-Terminus16.psf.gz from Debian's console-setup-linux
(Terminus Font, SIL OFL 1.1). Each of the 256 PC characters is looked up by its Unicode
code point in the first font that has it; a character none has is left blank and listed
on standard error. The letters of Latin-1 and Latin Extended-A (and Romanian's comma
letters, and the capital sharp s) follow; the few the fonts lack are put together from
their base letter and the mark of a letter that has it (COMPOSE).
"""
import gzip
import sys

# Code page 437 to Unicode: 0x00 is blank; 0x01..0x1F and 0x7F are the PC's graphic
# characters rather than control codes.
CP437 = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
] + list(range(0x20, 0x7F)) + [
    0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
]
assert len(CP437) == 256

# Close stand-ins for code points a console font may lack.
FALLBACK = {0x2219: 0x00B7, 0x00B7: 0x2219, 0x00A0: 0x0020, 0x25BA: 0x25B6,
            0x25C4: 0x25C0}


# Letters beyond code page 437 that the text screen may show.
LETTERS = [p for p in range(0xC0, 0x180) if p not in CP437 and p not in (0xD7, 0xF7)] + [
    0x0218, 0x0219, 0x021A, 0x021B, 0x1E9E]

# Letters the fonts may lack: (base letter, a letter with the same mark, that letter's
# base). The mark is what the second has and its base has not.
COMPOSE = {
    0x0114: (0x45, 0x0102, 0x41), 0x0115: (0x65, 0x0103, 0x61),  # E, e with breve
    0x0128: (0x49, 0x00D1, 0x4E), 0x0129: (0x0131, 0x00F1, 0x6E),  # I, dotless i with tilde
    0x012C: (0x49, 0x0102, 0x41), 0x012D: (0x0131, 0x0103, 0x61),  # I, dotless i with breve
    0x014E: (0x4F, 0x0102, 0x41), 0x014F: (0x6F, 0x0103, 0x61),  # O, o with breve
    0x0168: (0x55, 0x00D1, 0x4E), 0x0169: (0x75, 0x00F1, 0x6E),  # U, u with tilde
}
# Letters drawn as another: the capital sharp s as the small one.
STAND_IN = {0x1E9E: 0x00DF}
# Two letters in one cell (ĳ, Ĳ): each pushed to its side.
PAIRS = {0x0132: (0x49, 0x4A), 0x0133: (0x69, 0x6A)}


def read_psf1(data):
    if data[0:2] != b"\x36\x04":
        sys.exit("not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 16:
        sys.exit("need an 8x16 font")
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * 16: 4 + (i + 1) * 16] for i in range(count)]
    if not mode & 2:
        sys.exit("the font has no Unicode table")
    table = {}
    pos = 4 + count * 16
    for index in range(count):
        in_sequence = False
        while True:
            value = int.from_bytes(data[pos:pos + 2], "little")
            pos += 2
            if value == 0xFFFF:
                break
            if value == 0xFFFE:
                in_sequence = True
            elif not in_sequence:
                table.setdefault(value, index)
    return glyphs, table


def main():
    fonts = []
    for name in sys.argv[1:]:
        raw = open(name, "rb").read()
        if raw[:2] == b"\x1f\x8b":
            raw = gzip.decompress(raw)
        fonts.append(read_psf1(raw))

    def lookup(point):
        for glyphs, table in fonts:
            if point in table:
                return glyphs[table[point]]
        return None

    out = []
    for code, point in enumerate(CP437):
        glyph = lookup(point)
        if glyph is None and point in FALLBACK:
            glyph = lookup(FALLBACK[point])
        if code == 0 or glyph is None:
            if code != 0:
                print(f"no glyph for 0x{code:02X} (U+{point:04X})", file=sys.stderr)
            out.append(bytes(16))
        else:
            out.append(glyph)
    print("// Generated by make_console_font.py: 8x16 glyphs of the 256 PC characters and of the")
    print("// Latin letters they lack, one byte per scan line, the top bit the leftmost pixel.")
    print("// Derived from Terminus Font,")
    print("// Copyright (c) 2010 Dimitar Toshkov Zhekov, under the SIL Open Font License 1.1")
    print("// (console_font_8x16.LICENSE beside this file).")
    print('#include "console_font.h"')
    print()
    print("namespace host_common {")
    print()
    print("const std::uint8_t kConsoleFont8x16[256][16] = {")
    for code, rows in enumerate(out):
        body = ", ".join(f"0x{b:02X}" for b in rows)
        print(f"    {{{body}}},  // 0x{code:02X}")
    print("};")
    print()

    def shifted(glyph, by):
        return bytes(((b << -by) if by < 0 else (b >> by)) & 0xFF for b in glyph)

    letters = []
    for point in LETTERS:
        glyph = lookup(point)
        if glyph is None and point in COMPOSE:
            base, donor, donor_base = (lookup(p) for p in COMPOSE[point])
            if None not in (base, donor, donor_base):
                glyph = bytes(b | (d & ~db & 0xFF) for b, d, db in zip(base, donor, donor_base))
        if glyph is None and point in STAND_IN:
            glyph = lookup(STAND_IN[point])
        if glyph is None and point in PAIRS:
            first, second = (lookup(p) for p in PAIRS[point])
            if first is not None and second is not None:
                glyph = bytes(a | b for a, b in zip(shifted(first, 2), shifted(second, -2)))
        if glyph is None:
            print(f"no glyph for U+{point:04X}", file=sys.stderr)
            continue
        letters.append((point, glyph))
    print(f"const ConsoleLetter kConsoleLetters[{len(letters)}] = {{")
    for point, rows in letters:
        body = ", ".join(f"0x{b:02X}" for b in rows)
        print(f"    {{0x{point:04X}, {{{body}}}}},")
    print("};")
    print(f"const std::size_t kConsoleLetterCount = {len(letters)};")
    print()
    print("}  // namespace host_common")


main()
