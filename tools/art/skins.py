"""The seven skins: theme, card colours and background.

Kind k (1..30) of a skin shows its theme's k-th face: themes.py draws the
faces of skins 0 to 5 (keyed by the skin's name), gems.py the cuts of skin
6, listed here as GEMS. Within a skin every face has its own outline, so
tiles are told apart by shape as well as colour.
"""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Skin:
    id: int
    name: str
    # card face gradient (top, bottom), the darker bottom edge, the outline
    face: tuple
    edge: str
    outline: str
    frame: str          # colour of the inner decoration
    frame_style: str    # round, double, dots, porthole, chamfer, scallop, bevel
    # background gradient (top, bottom), pattern colour
    bg: tuple
    symbols: tuple = field(default_factory=tuple)



# Gem cuts, drawn by gems.py; each name is one outline.
GEMS = (
    "round", "oval", "princess", "lozenge", "trillion", "triangle_down",
    "pentagon", "hexagon", "emerald", "baguette", "marquise", "pear",
    "heart", "star5", "star4", "star6", "cross", "kite", "diamond",
    "crescent", "shield", "dome", "parallelogram", "clover", "flower",
    "ring", "hourglass", "twin", "shard", "cluster",
)

SKINS = (
    Skin(0, "Fruit", ("#FFFDF4", "#FFF1D6"), "#EBA35B", "#94552A", "#F2C58C",
         "round", ("#FFD9A8", "#F7A774")),
    Skin(1, "Animals", ("#F7FFEE", "#E3F5CD"), "#7DBE57", "#3B7428", "#A6D685",
         "double", ("#BFE8F2", "#9FD98A")),
    Skin(2, "Sweets", ("#FFF6FA", "#FFE0EE"), "#EE7AA7", "#A23565", "#F39BBE",
         "dots", ("#F9C6DD", "#D9B8F2")),
    Skin(3, "Sea Life", ("#F3FCFF", "#DAF1F9"), "#47A6CF", "#1B5A82", "#8ACDE6",
         "porthole", ("#9FE3EC", "#3F9DC4")),
    Skin(4, "Space", ("#F1F2FF", "#D8DCFA"), "#6C70D6", "#272A6B", "#9BA2EF",
         "chamfer", ("#2A2F66", "#4A2F73")),
    Skin(5, "Flowers", ("#FFFFFF", "#F5EEFF"), "#B48ADF", "#64408F", "#D2B6F2",
         "scallop", ("#E4D7F7", "#C7E9CF")),
    Skin(6, "Gems", ("#FCF9F1", "#EEE6D3"), "#CCA43E", "#6A5014", "#E2C77A",
         "bevel", ("#4B2A5E", "#2B1A44"), GEMS),
)

KINDS = range(1, 31)

assert len(GEMS) == 30 and len(set(GEMS)) == 30
