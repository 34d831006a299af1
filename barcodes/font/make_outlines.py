"""make_outlines.py FACE OUTPUT: fits a TrueType face to the barcode font's metrics, as C++ (see outlines.h)."""

import sys
from pathlib import Path

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

BASELINE = 1000
CAPITAL_TOP = 243.65625

# From the space to DEL, sixteen to a row.
ADVANCES = [
    296, 313, 436, 638, 586, 890, 870, 256, 334, 334, 455, 742, 241, 433, 241, 427,
    586, 586, 586, 586, 586, 586, 586, 586, 586, 586, 241, 241, 742, 742, 742, 483,
    1031, 704, 627, 669, 762, 550, 531, 744, 773, 294, 396, 635, 513, 977, 813, 815,
    612, 815, 653, 577, 573, 747, 676, 1018, 645, 604, 620, 334, 416, 334, 742, 448,
    295, 553, 639, 501, 640, 567, 347, 640, 616, 266, 267, 544, 266, 937, 616, 636,
    639, 640, 382, 463, 373, 616, 525, 790, 507, 529, 492, 334, 269, 334, 742, 296,
]

# A glyph is stretched or squeezed towards its advance only so far, or its stems would stand out from the
# others'. What is left over goes to both sides.
MIN_STRETCH = 0.9
MAX_STRETCH = 1.08


class StepPen(BasePen):
    """Collects an outline as the initialisers of OutlineStep."""

    def __init__(self, glyphs, place):
        super().__init__(glyphs)
        self.place = place
        self.steps = []
        self.start = None

    def add(self, kind, *points):
        numbers = ", ".join(f"{number:.5f}" for point in points for number in self.place(*point))
        self.steps.append(f"{{Kind::{kind}, {numbers}}}")

    def _moveTo(self, to):
        self.start = to
        self.add("MoveTo", to)

    def _lineTo(self, to):
        self.add("LineTo", to)

    def _qCurveToOne(self, control, to):
        self.add("ConicTo", to, control)

    def _closePath(self):
        if self._getCurrentPoint() != self.start:
            self._lineTo(self.start)


def fitted_steps(face, character, advance):
    if character in " \x7f":
        return []
    glyphs = face.getGlyphSet()
    glyph = glyphs[face.getBestCmap()[ord(character)]]
    scale_y = (BASELINE - CAPITAL_TOP) / face["glyf"]["H"].yMax
    scale_x = min(max(advance / glyph.width, MIN_STRETCH * scale_y), MAX_STRETCH * scale_y)
    left = (advance - glyph.width * scale_x) / 2
    pen = StepPen(glyphs, lambda x, y: (left + x * scale_x, BASELINE - y * scale_y))
    glyph.draw(pen)
    return pen.steps


def source(face):
    steps, outlines = [], []
    for code, advance in enumerate(ADVANCES, ord(" ")):
        added = fitted_steps(face, chr(code), advance)
        outlines.append(f"{{{advance}, {{kSteps + {len(steps)}, std::size_t{{{len(added)}}}}}}}")
        steps += added
    separator = ",\n"
    return f"""// Generated from {face["name"].getDebugName(4)}. {face["name"].getDebugName(0)}
#include "barcodes/font/outlines.h"
namespace BarcodeLib {{
using Kind = PathLib::PathNode::Kind;
constexpr OutlineStep kSteps[] = {{{separator.join(steps)}}};
constinit const Outline kOutlines[] = {{{separator.join(outlines)}}};
}}
"""


if __name__ == "__main__":
    face_file, output = sys.argv[1:]
    Path(output).write_text(source(TTFont(face_file)), encoding="utf-8")
