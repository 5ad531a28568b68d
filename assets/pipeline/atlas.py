"""Atlas pages: each folder's PNG pictures, trimmed of their transparent margins, packed into a few pages.

The game looks every picture up by name; "content.json" tells it which page holds a packed picture, where, and how
its trimmed rectangle sits in its original size, so a sprite keeps its size and place. A page is one texture, so the
pictures of a folder drawn one after another share a draw call.

- A picture keeps one transparent texel around what it shows (where its margin has one), so the bilinear fringe of
  its edges is drawn as before, and its rectangle's edge texels are repeated one texel outwards into the gap, so a
  sample just inside the edge reads what the whole picture's clamp-to-edge read.
- Pages are at most PAGE_LIMIT texels a side (what the phones the game targets take); a group is packed both on
  pages PAGE_PREFERRED a side (bigger where a picture is) and on compact pages up to PAGE_LIMIT a side that grow
  as little as they can with each picture, and the fewer, smaller pages win; every page is cut to what it holds.
- Kinds of big variants shown one at a time are trimmed on pages of their own (see VARIANTS_AT_LEAST).
- JPEG pictures (opaque backdrops, drawn with the edge rows stretched past the picture) and pictures listed in
  WHOLE stay single files, as do pictures too big for a page.
"""
import fnmatch
import os
import re
import shutil
import subprocess

from . import imageinfo
from .stamps import digest, file_digest

ATLAS_VERSION = "atlas-7"
PAGE_LIMIT = 4096
PAGE_PREFERRED = 2048
EXTRUDE = 1  # texels each rectangle's edge is repeated outwards
WHOLE = frozenset()  # pictures code needs as a whole texture (none at present)
# A numbered kind of at least this many pictures, this big on average (texels), holds variants a scene shows one
# of at a time (the item put on, the design drawn, a level's card): each is trimmed on a page of its own, so
# showing one does not load its siblings. Small variants (a ring, a bangle) share pages: all of them cost less
# than a draw call each.
VARIANTS_AT_LEAST = 10
VARIANT_AREA = 400 * 400


# Pictures that one scene shows and the folder's other scenes do not, packed on pages of their own so a scene
# loads no page for a picture or two of it: folder -> [(group, name patterns)]; the first group whose pattern
# matches takes the picture, the rest share the folder's pages. Grouped from what each scene loads.
GROUPS = {
    # The share button shows in the activities with the tool panel and the menu button, so it lives on their page.
    "Common": [("menus", ("Btn_SoundO*", "Btn_Rate.png", "Btn_PrivcyPolicy.png", "Btn_Home.png"))],
    # The masks show only at their step: apart, they cost the scene's first frame no upload. The leg and its
    # unwashed look share the foot's page: the leg is one draw with its nails and marks on screen and in every
    # snapshot (the unwashed look on a page of its own was one more draw in the frame a tool is picked up), and
    # the nails keep the page alive while the limb swaps its picture for a snapshot, where the unwashed page was
    # read and uploaded again at every pick-up. It costs the scene's first frame the unwashed look's upload.
    "HandClean": [("", ("HS_NailFile*",)), ("handMask", ("HS_Mask.png",)), ("footMask", ("LegSpa_Mask.png",)),
                  ("hand", ("HC_*", "HS_*")), ("foot", ("LegSpa_*", "LS_*"))],
    # A limb's thumbnails share a page: the strip shows one category's ten beside the three category icons.
    "MehndiView": [("handThumbs", ("HA_thumb*",)), ("handJewels", ("HA_*",)),
                   ("footThumbs", ("LA_thumb*",)), ("footJewels", ("LA_*",)), ("hands", ("Mehandi_hand*",)), ("feet", ("Mehandi_leg*",)),
                   ("handDesigns", ("Mehndi_Selection1?.png", "Mehndi_Selection110.png")),
                   ("footDesigns", ("Mehndi_Selection2?.png", "Mehndi_Selection210.png"))],
    # The item strip shows one category's ten thumbnails (MV_Thumb<category><item>) at a time. The body shows only
    # in the make-up scene; dress-up shows three of the tool icons, which on the body's page loaded all of it.
    "Makeup": [("face", ("MV_Face.png", "MV_EyeWhite.png")), ("body", ("MV_Body.png",))]
              + [(f"thumbs{c}", (f"MV_Thumb{c}?.png", f"MV_Thumb{c}10.png")) for c in range(1, 12)],
    # The shower head shows only while it is in hand: a page of its own is uploaded then, not with its icon. The
    # face and its layers are drawn into the snapshot while the scene builds, when the previous scene's pictures
    # are still alive: apart from the tools, that upload is only the face's. The foam lies between the face's
    # pictures on screen, so it shares their page; the dirt lies between them in the snapshot, so it does too.
    "SpaView": [("masks", ("Spa_Mask?.png",)), ("shower", ("Spa_Shower.png",)),
                ("face", ("spa_character.png", "Spa_NoseDirt.png", "SpaPimple*", "spa_eyebrow*", "spa_eyedark*",
                          "SpaBlush.png", "spa_bubblemask.png", "spa_dirtmask.png")),
                ("sharedTools", ("Spa_MaskBox2.png", "Spa_PanelMaskBrush2.png", "Spa_PanelShower.png"))],
}


# Groups a scene draws together, one picture between others of the group, where a second page would cost a draw
# call wherever the pages interleave: a build that cannot pack one of them on one page fails.
ONE_PAGE = frozenset({("HandClean", "foot"), ("SpaView", "face"), ("MehndiView", "handThumbs"),
                      ("MehndiView", "footThumbs")})


def group_of(folder, name):
    for group, patterns in GROUPS.get(folder, []):
        if any(fnmatch.fnmatchcase(name, p) for p in patterns):
            return group
    return ""


def page_name(folder, group, index):
    return f"atlas-{folder}-{group + '-' if group else ''}{index}.png"


def kind_of(name):
    """The picture's kind: its name without the number at its end (MV_Use37.png -> MV_Use)."""
    return re.sub(r"\d+$", "", os.path.splitext(name)[0])


# --- pixels -------------------------------------------------------------------------------------------------------

def read_rgba(path):
    """(width, height, RGBA bytes) of a PNG, 8 bits a channel."""
    width, height, depth, data = imageinfo._read_pam(path)
    if depth == 4:
        return width, height, data
    if depth == 3:  # no alpha channel: opaque
        out = bytearray(width * height * 4)
        for c in range(3):
            out[c::4] = data[c::3]
        out[3::4] = b"\xff" * (width * height)
        return width, height, bytes(out)
    raise ValueError(f"{path}: {depth} channels, expected RGB or RGBA")


def content_box(width, height, rgba):
    """The smallest box (x, y, w, h) holding every texel with alpha, widened by one texel where the picture has
    room; None for a wholly transparent picture."""
    alpha = rgba[3::4]
    top = bottom = None
    left, right = width, -1
    for y in range(height):
        row = alpha[y * width:(y + 1) * width]
        stripped = row.lstrip(b"\x00")
        if not stripped:
            continue
        if top is None:
            top = y
        bottom = y
        left = min(left, width - len(stripped))
        right = max(right, len(row.rstrip(b"\x00")) - 1)
    if top is None:
        return None
    x0, y0 = max(0, left - 1), max(0, top - 1)
    x1, y1 = min(width, right + 2), min(height, bottom + 2)
    return x0, y0, x1 - x0, y1 - y0


# --- packing ------------------------------------------------------------------------------------------------------

class Page:
    """A page being filled by the maximal-rectangles method (best short side fit). A `compact` page first takes
    the place that grows what it holds least: it may be PAGE_LIMIT a side, and is cut to what it holds."""

    def __init__(self, width, height, compact=False):
        self.width, self.height = width, height
        self.free = [(0, 0, width, height)]
        self.placed = []  # (item, x, y)
        self.compact = compact
        self.held = (0, 0)  # the width and height of what it holds

    def score(self, w, h):
        best = None
        hw, hh = self.held
        for fx, fy, fw, fh in self.free:
            if fw >= w and fh >= h:
                growth = max(hw, fx + w) * max(hh, fy + h) - hw * hh if self.compact else 0
                key = (growth, min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
                if best is None or key < best[0]:
                    best = (key, fx, fy)
        return best

    def place(self, item, x, y, w, h):
        self.placed.append((item, x, y))
        self.held = (max(self.held[0], x + w), max(self.held[1], y + h))
        pieces = []
        for free in self.free:
            pieces += _split(free, (x, y, w, h))
        self.free = [r for i, r in enumerate(pieces)
                     if not any(j != i and _contains(o, r) and (o != r or j < i) for j, o in enumerate(pieces))]

    def used_size(self, slot):
        w = max(x + slot(item)[0] for item, x, _ in self.placed)
        h = max(y + slot(item)[1] for item, _, y in self.placed)
        return w, h


def _contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def _split(free, used):
    fx, fy, fw, fh = free
    ux, uy, uw, uh = used
    if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
        return [free]
    out = []
    if ux > fx:
        out.append((fx, fy, ux - fx, fh))
    if ux + uw < fx + fw:
        out.append((ux + uw, fy, fx + fw - ux - uw, fh))
    if uy > fy:
        out.append((fx, fy, fw, uy - fy))
    if uy + uh < fy + fh:
        out.append((fx, uy + uh, fw, fy + fh - uy - uh))
    return out


def natural_key(name):
    """Name order with numbers by value: MV_Thumb2 before MV_Thumb10."""
    return [int(part) if part.isdigit() else part.lower() for part in re.split(r"(\d+)", name)]


def _pack_at(items, slot, width, height=None):
    """Tallest first, each into the first page with room, new pages `width` wide (wider for a wider item) and
    `height` tall (by default PAGE_PREFERRED, or PAGE_LIMIT for a taller item)."""
    pages = []
    for item in sorted(items, key=lambda i: (-slot(i)[1], -slot(i)[0], natural_key(str(i)))):
        w, h = slot(item)
        for page in pages:
            found = page.score(w, h)
            if found:
                page.place(item, found[1], found[2], w, h)
                break
        else:
            page = Page(max(width, w) if w <= PAGE_PREFERRED else PAGE_LIMIT,
                        height or (PAGE_PREFERRED if h <= PAGE_PREFERRED else PAGE_LIMIT), height is not None)
            page.place(item, 0, 0, w, h)
            pages.append(page)
    return pages


def pack(items, slot):
    """Places items (slot(item) = (w, h), each at most PAGE_LIMIT a side) on as few pages as it can, and those as
    small as it can: each page is cut to what it holds, so the page width that wastes least is chosen, from pages
    PAGE_PREFERRED a side and compact pages up to PAGE_LIMIT a side."""
    best, best_cost = [], None
    # Pages wider than PAGE_PREFERRED are tried too: a tall picture with two big ones beside it packs far tighter
    # on one wide page than with them below it.
    tries = [(width, None) for width in range(256, PAGE_LIMIT + 1, 128)]
    tries += [(width, PAGE_LIMIT) for width in range(256, PAGE_LIMIT + 1, 128)]
    for width, height in tries:
        pages = _pack_at(items, slot, width, height)
        cost = (len(pages), sum(w * h for w, h in (page.used_size(slot) for page in pages)))
        if best_cost is None or cost < best_cost:
            best, best_cost = pages, cost
    return best


# --- pages --------------------------------------------------------------------------------------------------------

def compose(width, height, placed):
    """RGBA bytes of a page: each (rgba, source width, box, x, y) copied to (x, y) with its edges repeated."""
    page = bytearray(width * height * 4)
    stride = width * 4
    for rgba, src_width, (bx, by, bw, bh), x, y in placed:
        for row in range(-EXTRUDE, bh + EXTRUDE):
            src_row = min(max(row, 0), bh - 1) + by
            start = (src_row * src_width + bx) * 4
            line = rgba[start:start + bw * 4]
            line = line[:4] * EXTRUDE + line + line[-4:] * EXTRUDE
            at = (y + row) * stride + (x - EXTRUDE) * 4
            page[at:at + len(line)] = line
    return bytes(page)


def write_png(path, width, height, rgba):
    header = (f"P7\nWIDTH {width}\nHEIGHT {height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n").encode()
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        subprocess.run(["pamtopng"], input=header + rgba, stdout=f, check=True, stderr=subprocess.PIPE)
    os.replace(tmp, path)


# --- a folder -----------------------------------------------------------------------------------------------------

class Source:
    """One PNG picture of a folder: its staged file and, once read, its pixels and content box."""

    def __init__(self, name, path):
        self.name, self.path = name, path
        self.width = self.height = 0
        self.rgba = None
        self.box = None

    def read(self):
        self.width, self.height, self.rgba = read_rgba(self.path)
        self.box = content_box(self.width, self.height, self.rgba)

    def slot(self):
        return self.box[2] + 2 * EXTRUDE, self.box[3] + 2 * EXTRUDE

    def packable(self):
        w, h = self.slot() if self.box else (0, 0)
        return self.box is not None and self.name not in WHOLE and w <= PAGE_LIMIT and h <= PAGE_LIMIT

    def __str__(self):
        return self.name


def frame_of(source, page, x, y):
    """The picture's entry in the content index, in page texels: the rectangle (origin top-left), the offset of its
    centre from the original's centre (y up) and the original size."""
    bx, by, bw, bh = source.box
    return {"atlas": page, "rect": [x, y, bw, bh],
            "offset": [bx + bw / 2 - source.width / 2, source.height / 2 - (by + bh / 2)],
            "original": [source.width, source.height]}


def _folder_hash(sources):
    parts = [ATLAS_VERSION, str((PAGE_LIMIT, PAGE_PREFERRED, EXTRUDE, sorted(WHOLE), VARIANTS_AT_LEAST,
                                 VARIANT_AREA, sorted(GROUPS.items()), sorted(ONE_PAGE)))]
    for source in sorted(sources, key=lambda s: s.name):
        parts += [source.name, file_digest(source.path)]
    return digest(*parts)


def variants(sources):
    """The pictures of kinds shown one at a time (see VARIANTS_AT_LEAST)."""
    kinds = {}
    for source in sources:
        kinds.setdefault(kind_of(source.name), []).append(source)
    alone = set()
    for members in kinds.values():
        area = sum(s.box[2] * s.box[3] for s in members) / len(members)
        if len(members) >= VARIANTS_AT_LEAST and area >= VARIANT_AREA:
            alone |= {s.name for s in members}
    return alone


def _write_page(ctx, folder, name, page):
    width, height = page.used_size(Source.slot)
    placed, frames = [], {}
    for source, x, y in page.placed:
        placed.append((source.rgba, source.width, source.box, x + EXTRUDE, y + EXTRUDE))
        frames[source.name] = frame_of(source, name, x + EXTRUDE, y + EXTRUDE)
    write_png(os.path.join(ctx.out, folder, name), width, height, compose(width, height, placed))
    return frames, {"pixels": [width, height], "pictures": sorted(s.name for s, _, _ in page.placed)}


def _write_pages(ctx, folder, packed):
    """Pages of each group of the folder's pictures, and a trimmed page of its own (under its own name) for each
    variant."""
    alone = variants(packed)
    groups = {}
    for source in packed:
        if source.name not in alone:
            groups.setdefault(group_of(folder, source.name), []).append(source)
    named = []
    for group, members in sorted(groups.items()):
        pages = pack(members, Source.slot)
        if len(pages) > 1 and (folder, group) in ONE_PAGE:
            raise ValueError(f"{folder} {group or 'default'} group: {len(pages)} pages, one expected")
        named += [(page_name(folder, group, i), page) for i, page in enumerate(pages)]
    named += [(s.name, page) for s in packed if s.name in alone for page in pack([s], Source.slot)]
    frames, pages = {}, {}
    for name, page in named:
        page_frames, pages[name] = _write_page(ctx, folder, name, page)
        frames.update(page_frames)
    return frames, pages


def _copy_single(ctx, folder, source):
    out_path = os.path.join(ctx.out, folder, source.name)
    shutil.copyfile(source.path, out_path + ".tmp")
    os.replace(out_path + ".tmp", out_path)


def build_folder(ctx, folder, sources):
    """Packs one folder's pictures unless its stamp is current; returns (files written, stamp meta)."""
    key = f"atlas:{folder}"
    hash_value = _folder_hash(sources)
    meta = ctx.stamps.meta(key)
    outputs = meta.get("outputs", [])
    if ctx.stamps.is_current(key, hash_value, os.path.join(ctx.out, folder)) and all(
            os.path.exists(os.path.join(ctx.out, folder, name)) for name in outputs):
        return 0, meta
    for source in sources:
        source.read()
    packed = [s for s in sources if s.packable()]
    singles = [s for s in sources if not s.packable()]
    os.makedirs(os.path.join(ctx.out, folder), exist_ok=True)
    frames, pages = _write_pages(ctx, folder, packed)
    for source in singles:
        _copy_single(ctx, folder, source)
    new_outputs = sorted(pages) + sorted(s.name for s in singles)
    for name in (set(outputs) | set(frames)) - set(new_outputs):
        path = os.path.join(ctx.out, folder, name)
        if os.path.exists(path):
            os.remove(path)  # an older page, or a picture that now lives in a page
    for source in sources:
        source.rgba = None
    meta = {"outputs": new_outputs, "frames": frames, "pages": pages}
    ctx.stamps.record(key, hash_value, meta)
    return len(new_outputs), meta


def build(ctx, pool, picture_list, staged_path):
    """Packs every folder's PNG pictures (staged by the picture step at staged_path(picture)).

    Returns (files written, {name: frame} for the content index, {"Folder/page": page facts} for the manifest)."""
    by_folder = {}
    for picture in picture_list:
        if picture.name.lower().endswith(".png"):
            by_folder.setdefault(picture.folder, []).append(Source(picture.name, staged_path(ctx, picture)))
    jobs = {folder: pool.submit(build_folder, ctx, folder, sources) for folder, sources in by_folder.items()}
    made, frames, pages = 0, {}, {}
    for folder, job in sorted(jobs.items()):
        count, meta = job.result()
        made += count
        frames.update(meta.get("frames", {}))
        pages.update({f"{folder}/{name}": facts for name, facts in meta.get("pages", {}).items()})
    for key in ctx.stamps.keys():
        if key.startswith("atlas:") and key[len("atlas:"):] not in by_folder:
            _forget_folder(ctx, key)
    return made, frames, pages


def _forget_folder(ctx, key):
    folder = key[len("atlas:"):]
    for name in ctx.stamps.meta(key).get("outputs", []):
        path = os.path.join(ctx.out, folder, name)
        if os.path.exists(path):
            os.remove(path)
    ctx.stamps.forget(key)
