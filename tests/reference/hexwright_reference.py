#!/usr/bin/env python3
"""Independent model of Hexwright's world building, used as a test oracle.

It is written from the documented behaviour only and shares no code with the
C++ program, so that the two can be run side by side on the same settings and
seeds and any difference points at a fault in one of them.

Command line:
  hexwright_reference.py build --settings TEXT --seed N [--count K] [--trace]
  hexwright_reference.py settings --settings TEXT [--preset I]
"""

import sys

# ---------------------------------------------------------------------------
# Random generator


class Generator:
    """The per-thread linear congruential generator."""

    def __init__(self, seed=0, trace=None):
        self.state = seed & 0xFFFFFFFF
        self.trace = trace

    def seed(self, value):
        self.state = value & 0xFFFFFFFF

    def value(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        v = (self.state >> 16) & 0x7FFF
        if self.trace is not None:
            self.trace.append(v)
        return v

    def below(self, n):
        product = self.value() * n
        # Truncation toward zero, also for a negative bound.
        return product // 32768 if product >= 0 else -((-product) // 32768)

    def in_range(self, lo, hi):
        return lo + self.below(hi - lo + 1)


def _affine_power(steps):
    """Multiplier and increment that advance the generator by `steps` draws."""
    mul, inc = 1, 0
    for _ in range(steps):
        mul = (mul * 214013) & 0xFFFFFFFF
        inc = (inc * 214013 + 2531011) & 0xFFFFFFFF
    return mul, inc


PORT_GIVE_UP_JUMP = _affine_power(3 * 10000)


def shuffle(pool, rng):
    n = len(pool)
    for i in range(n):
        j = rng.below(n)
        pool[i], pool[j] = pool[j], pool[i]


# ---------------------------------------------------------------------------
# Board model

EMPTY, SEA, DESERT = -1, 0, 7
NO_PORT = -1

SIZE_EXTENTS = {
    -1: (19, 9), 0: (9, 7), 1: (11, 7), 2: (13, 7), 3: (15, 7), 4: (17, 7),
    5: (19, 7), 6: (9, 5), 7: (12, 7), 8: (13, 7), 9: (14, 7), 10: (16, 7),
    11: (14, 9), 12: (15, 9), 13: (17, 9),
}
HEX_COUNTS = {0: 32, 1: 39, 2: 46, 3: 53, 4: 60, 5: 67, 6: 19, 7: 30, 8: 36,
              9: 37, 10: 38, 11: 51, 12: 52, 13: 53}

_ROW_RUNS = {
    6: [(2, 6), (1, 7), (0, 8), (1, 7), (2, 6)],
    7: [(4, 8), (3, 9), (2, 10), (1, 11), (2, 10), (3, 9), (4, 8)],
    8: [(4, 10), (3, 11), (2, 12), (1, 11), (2, 12), (3, 11), (4, 10)],
    9: [(4, 10), (3, 11), (2, 12), (1, 13), (2, 12), (3, 11), (4, 10)],
    10: [(4, 10), (3, 11), (2, 12), (1, 15), (2, 12), (3, 11), (4, 10)],
    11: [(4, 10), (3, 11), (2, 12), (1, 13), (0, 12), (1, 13), (2, 12),
         (3, 11), (4, 10)],
    12: [(4, 10), (3, 11), (2, 12), (1, 13), (0, 14), (1, 13), (2, 12),
         (3, 11), (4, 10)],
    13: [(4, 10), (3, 11), (2, 12), (1, 13), (0, 16), (1, 13), (2, 12),
         (3, 11), (4, 10)],
}

STEPS = [(1, -1), (2, 0), (1, 1), (-1, 1), (-2, 0), (-1, -1)]


def hex_count_for_size(size_type):
    return HEX_COUNTS.get(size_type, 86)


def step(x, y, d):
    dx, dy = STEPS[d] if 0 <= d <= 5 else STEPS[0]
    return x + dx, y + dy


def _on_board_table(size_type):
    width, height = SIZE_EXTENTS[size_type]
    table = set()
    runs = _ROW_RUNS.get(size_type)
    for y in range(height):
        for x in range(y & 1, width, 2):
            if runs is None or runs[y][0] <= x <= runs[y][1]:
                table.add((x, y))
    return frozenset(table)


ON_BOARD = {t: _on_board_table(t) for t in SIZE_EXTENTS}


def _board_order(size_type, bottom_up=False):
    width, height = SIZE_EXTENTS[size_type]
    rows = range(height - 1, -1, -1) if bottom_up else range(height)
    return tuple((x, y) for y in rows for x in range(y & 1, width, 2)
                 if (x, y) in ON_BOARD[size_type])


def _frame_table(size_type):
    width, height = SIZE_EXTENTS[size_type]
    exception = {8: (13, 3), 11: (14, 4)}.get(size_type)
    return frozenset((x, y) for y in range(-1, height + 1)
                     for x in range(-2 + (y & 1), width + 2, 2) if (x, y) != exception)


FRAME = {t: _frame_table(t) for t in SIZE_EXTENTS}
BOARD_ORDER = {t: _board_order(t) for t in SIZE_EXTENTS}
BOTTOM_UP = {t: _board_order(t, True) for t in SIZE_EXTENTS}
NEIGHBOURS = {
    t: {(x, y): tuple(step(x, y, d) for d in range(6)) for (x, y) in ON_BOARD[t]}
    for t in SIZE_EXTENTS
}


class Board:
    """Land layer as dicts keyed by on-board hex, port layer keyed by frame
    position; absent keys hold the cleared values."""

    def __init__(self, size_type=-1):
        self.size_type = -1
        self.width, self.height = SIZE_EXTENTS[-1]
        self.set_size_type(size_type)
        self.clear()

    def set_size_type(self, size_type):
        if size_type not in SIZE_EXTENTS:
            return False
        self.size_type = size_type
        self.width, self.height = SIZE_EXTENTS[size_type]
        self.hexes = ON_BOARD[size_type]
        return True

    def clear(self):
        self.terrain = {}
        self.number = {}
        self.port_kind = {}
        self.port_dir = {}

    def copy(self):
        other = Board.__new__(Board)
        other.size_type, other.width, other.height = (
            self.size_type, self.width, self.height)
        other.hexes = self.hexes
        other.terrain = dict(self.terrain)
        other.number = dict(self.number)
        other.port_kind = dict(self.port_kind)
        other.port_dir = dict(self.port_dir)
        return other

    def on_board(self, x, y):
        return (x, y) in self.hexes

    def in_frame(self, x, y):
        return (x, y) in FRAME[self.size_type]

    # Reads: off-board land reads give 0, out-of-frame port reads give 0.
    def get_terrain(self, x, y):
        if (x, y) not in self.hexes:
            return 0
        return self.terrain.get((x, y), EMPTY)

    def get_number(self, x, y):
        if (x, y) not in self.hexes:
            return 0
        return self.number.get((x, y), 0)

    def get_port_kind(self, x, y):
        if not self.in_frame(x, y):
            return 0
        return self.port_kind.get((x, y), NO_PORT)

    def get_port_dir(self, x, y):
        if not self.in_frame(x, y):
            return 0
        return self.port_dir.get((x, y), 0)

    # Guarded writes.
    def set_terrain(self, x, y, value):
        if (x, y) in self.hexes and -1 <= value <= 7:
            self.terrain[(x, y)] = value

    def set_number(self, x, y, value):
        if (x, y) in self.hexes and 0 <= value <= 12 and value not in (1, 7):
            self.number[(x, y)] = value

    def set_port(self, x, y, kind, direction):
        if self.in_frame(x, y):
            if -1 <= kind <= 5:
                self.port_kind[(x, y)] = kind
            if 0 <= direction <= 5:
                self.port_dir[(x, y)] = direction

    def is_empty_hex(self, x, y):
        return (x, y) in self.hexes and self.terrain.get((x, y), EMPTY) == EMPTY

    def has_neighbour_number(self, x, y, value):
        for d in range(6):
            nx, ny = step(x, y, d)
            if self.get_number(nx, ny) == value:
                return True
        return False

    def board_order(self):
        return BOARD_ORDER[self.size_type]

    def bottom_up(self):
        return BOTTOM_UP[self.size_type]

    def empty_regions(self):
        """Sizes of the connected regions of on-board Empty hexes."""
        empties = {p for p in self.hexes if self.terrain.get(p, EMPTY) == EMPTY}
        sizes = []
        while empties:
            start = empties.pop()
            stack = [start]
            size = 1
            while stack:
                x, y = stack.pop()
                for d in range(6):
                    n = step(x, y, d)
                    if n in empties:
                        empties.remove(n)
                        stack.append(n)
                        size += 1
            sizes.append(size)
        return sizes

    def empty_region_count(self):
        return len(self.empty_regions())

    def smallest_empty_region(self):
        sizes = self.empty_regions()
        return min(sizes) if sizes else -1

    def largest_empty_region(self):
        sizes = self.empty_regions()
        return max(sizes) if sizes else 0


# ---------------------------------------------------------------------------
# World code

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def encode_world_code(board):
    data = [board.size_type & 0xFF]
    for (x, y) in board.board_order():
        data.append((board.get_number(x, y) * 16 + board.get_terrain(x, y) + 1) & 0xFF)
    count_at = len(data)
    data.append(0)
    count = 0
    for y in range(-1, board.height + 1):
        x = (y & 1) - 2
        while x < board.width + 2:
            if board.in_frame(x, y) and board.get_port_kind(x, y) != NO_PORT:
                data.append((((y + 1) << 4) | ((x + 2) // 2)) & 0xFF)
                data.append(((board.get_port_dir(x, y) << 4) | board.get_port_kind(x, y)) & 0xFF)
                count += 1
            x += 2
    data[count_at] = count & 0xFF
    out = []
    acc = bits = 0
    for byte in data:
        acc |= byte << bits
        bits += 8
        while bits >= 6:
            out.append(ALPHABET[acc & 63])
            acc >>= 6
            bits -= 6
    if bits > 0:
        out.append(ALPHABET[acc & 63])
    return "".join(out)


# ---------------------------------------------------------------------------
# Random Tiles


def build_random_tiles(board, pool):
    for (x, y) in board.bottom_up():
        if not pool:
            # Unreachable with a prepared pool; never read past its end.
            return
        code = pool.pop(0)
        if -1 <= code <= 7:
            board.set_terrain(x, y, code)


# ---------------------------------------------------------------------------
# Number chips

RED = (6, 8)


def _conflict(board, x, y, chip, rule):
    if rule < 0 or rule == 0:
        return False
    red_conflict = chip in RED and (board.has_neighbour_number(x, y, 6) or
                                    board.has_neighbour_number(x, y, 8))
    if rule == 2:
        return red_conflict or board.has_neighbour_number(x, y, chip)
    return red_conflict


def _try_swap(board, pool, rng, chip, red_test):
    yy = rng.below(board.height)
    xx = (yy & 1) + 2 * rng.below(board.width // 2 - (yy & 1) + 1)
    if red_test:
        if board.has_neighbour_number(xx, yy, 6) or board.has_neighbour_number(xx, yy, 8):
            return
    elif board.has_neighbour_number(xx, yy, chip):
        return
    if not board.on_board(xx, yy):
        return
    old = board.get_number(xx, yy)
    if old <= 0:
        return
    board.set_number(xx, yy, pool[0])
    pool[0] = old


def place_numbers(board, pool, rule, rng):
    for (x, y) in board.bottom_up():
        if not 1 <= board.get_terrain(x, y) <= 6:
            continue
        if not pool:
            continue
        chip = pool.pop(0)
        board.set_number(x, y, chip)
        attempts = 0
        while _conflict(board, x, y, chip, rule) and attempts < 10000:
            pool.append(chip)
            shuffle(pool, rng)
            if chip in RED:
                if all(v in RED for v in pool):
                    _try_swap(board, pool, rng, chip, True)
            else:
                if all(v == chip for v in pool):
                    _try_swap(board, pool, rng, chip, False)
            chip = pool.pop(0)
            attempts += 1
        if attempts > 0:
            board.set_number(x, y, chip)


# ---------------------------------------------------------------------------
# Ports


def place_ports(board, count, pool, rng):
    # A dropped port costs 10000 candidates of three draws each, so this loop
    # draws inline and tests against plain sets; the tests and their order
    # are those of the port rules.
    w, h = board.width, board.height
    frame = FRAME[board.size_type]
    hexes = board.hexes
    terrain, kinds, dirs = board.terrain, board.port_kind, board.port_dir
    state, trace = rng.state, rng.trace

    def holds_port_facing(p, direction):
        return p in frame and kinds.get(p, NO_PORT) != NO_PORT and dirs.get(p, 0) == direction

    def acceptable(x, y, d):
        p = (x, y)
        if p in hexes and terrain.get(p, EMPTY) != SEA:
            return False
        if p not in frame or kinds.get(p, NO_PORT) != NO_PORT:
            return False
        target = step(x, y, d)
        if target not in hexes or not 1 <= terrain.get(target, EMPTY) <= 7:
            return False
        if holds_port_facing(step(x, y, (d + 5) % 6), (d + 1) % 6):
            return False
        return not holds_port_facing(step(x, y, (d + 1) % 6), (d + 5) % 6)

    def any_candidate_acceptable():
        for y in range(-1, h + 1):
            for k in range(w // 2 - (y & 1) + 3):
                for d in range(6):
                    if acceptable((y & 1) + 2 * k - 2, y, d):
                        return True
        return False

    for _ in range(count):
        if trace is None and not any_candidate_acceptable():
            # The port would spend all its candidates and be left out.
            mul, inc = PORT_GIVE_UP_JUMP
            state = (state * mul + inc) & 0xFFFFFFFF
            continue
        for _attempt in range(10000):
            state = (state * 214013 + 2531011) & 0xFFFFFFFF
            v1 = (state >> 16) & 0x7FFF
            state = (state * 214013 + 2531011) & 0xFFFFFFFF
            v2 = (state >> 16) & 0x7FFF
            state = (state * 214013 + 2531011) & 0xFFFFFFFF
            v3 = (state >> 16) & 0x7FFF
            if trace is not None:
                trace.extend((v1, v2, v3))
            y = v1 * (h + 2) // 32768 - 1
            x = (y & 1) + 2 * (v2 * (w // 2 - (y & 1) + 3) // 32768) - 2
            d = v3 * 6 // 32768
            if not acceptable(x, y, d):
                continue
            if not pool:
                # Unreachable after the pool checks; never read past the end.
                break
            board.set_port(x, y, pool.pop(0), d)
            break
    rng.state = state


# ---------------------------------------------------------------------------
# Dice Islands


_EDGE_CACHE = {}


class Island:
    """Tiles of the island board (a plain rectangle), keyed by position."""

    def __init__(self, size_type, tiles=None):
        self.size_type = size_type
        self.width, self.height = SIZE_EXTENTS[size_type]
        self.hexes = ON_BOARD[size_type]
        self.tiles = dict(tiles) if tiles else {}

    def copy(self):
        return Island(self.size_type, self.tiles)

    def centre(self):
        x, y = self.width // 2, self.height // 2
        if (x ^ y) & 1:
            x -= 1
        return x, y

    def _edges(self, name):
        w, h = self.width, self.height
        if name == "NE":
            return [(x, 0) for x in range(0, w, 2)] + [
                (w - 1, y) for y in range(0, h, 2)]
        if name == "E":
            return [(w - 1 - (y & 1), y) for y in range(h)]
        if name == "D":
            return [(x, h - 1 - (x & 1)) for x in range(w)]
        if name == "SW":
            return [(x, h - 1) for x in range((h - 1) & 1, w, 2)] + [
                (0, y) for y in range(0, h, 2)]
        if name == "W":
            return [(y & 1, y) for y in range(h)]
        if name == "NW":
            return [(x, 0) for x in range(0, w, 2)] + [(0, y) for y in range(0, h, 2)]
        if name == "U":
            return [(x, x & 1) for x in range(w)]
        raise ValueError(name)

    _SHIFT_STEP = {"NE": (1, -1), "E": (2, 0), "D": (0, 2), "SW": (-1, 1),
                   "W": (-2, 0), "NW": (-1, -1), "U": (0, -2)}

    def shift(self, name):
        key = (self.size_type, name)
        edges = _EDGE_CACHE.get(key)
        if edges is None:
            edges = _EDGE_CACHE[key] = tuple(self._edges(name))
        for p in edges:
            if p not in self.hexes or p in self.tiles:
                return False
        dx, dy = self._SHIFT_STEP[name]
        moved = {}
        for (x, y), t in self.tiles.items():
            if (x + dx, y + dy) in self.hexes:
                moved[(x + dx, y + dy)] = t
        self.tiles = moved
        return True

    def rotate(self, sixths):
        cx, cy = self.centre()
        result = {}
        for (x, y), t in self.tiles.items():
            dx, dy = x - cx, y - cy
            for _ in range(sixths):
                dx, dy = (dx - 3 * dy) // 2, (dx + dy) // 2
            p = (cx + dx, cy + dy)
            if p not in self.hexes:
                return False
            result[p] = t
        self.tiles = result
        return True


def _row_fill_counts(board):
    counts = []
    for y in range(board.height):
        n = 0
        for x in range(y & 1, board.width, 2):
            if (x, y) not in board.hexes or board.terrain.get((x, y), EMPTY) != EMPTY:
                n += 1
        counts.append(n)
    return counts


def _fits(board, island):
    for p in island.tiles:
        if p not in board.hexes or board.terrain.get(p, EMPTY) != EMPTY:
            return False
    return True


def drop_island(board, island):
    copies = []
    for turn in (0, 1, 5, 2, 4, 3):
        c = island.copy()
        if turn == 0 or c.rotate(turn):
            copies.append(c)
    base = _row_fill_counts(board)
    best = None
    best_counts = [0] * 9
    for c in copies:
        p = 0
        while True:
            while c.shift("D") or c.shift("SW") or c.shift("W"):
                pass
            remaining = p
            raised = True
            while remaining > 0:
                if remaining >= 2:
                    if not c.shift("U"):
                        raised = False
                        break
                    remaining -= 2
                else:
                    if not (c.shift("NW") or c.shift("NE")):
                        raised = False
                        break
                    remaining -= 1
            if not raised:
                break
            while True:
                if _fits(board, c):
                    counts = list(base)
                    for (_x, y) in c.tiles:
                        counts[y] += 1
                    for r in range(board.height - 1, -1, -1):
                        if counts[r] != best_counts[r]:
                            if counts[r] > best_counts[r]:
                                best = c.copy()
                                best_counts = counts + [0] * (9 - len(counts))
                            break
                if not c.shift("E"):
                    break
            p += 1
    if best is None:
        return False
    for (x, y), t in best.tiles.items():
        board.set_terrain(x, y, t)
    return True


def add_coast(board, allowance):
    if allowance <= 0:
        return allowance
    for (x, y) in board.bottom_up():
        if not board.is_empty_hex(x, y):
            continue
        for d in range(6):
            nx, ny = step(x, y, d)
            if board.on_board(nx, ny) and board.get_terrain(nx, ny) > 0:
                board.set_terrain(x, y, SEA)
                allowance -= 1
                if allowance <= 0:
                    return allowance
                break
    return allowance


def final_sea(board, allowance):
    if allowance <= 0:
        return
    for (x, y) in board.board_order():
        if board.is_empty_hex(x, y):
            board.set_terrain(x, y, SEA)
            allowance -= 1
            if allowance <= 0:
                return


def build_dice_islands(board, island_size_type, pool, land_tiles, sea_tiles,
                       initial_count, initial_die, initial_extra, initial_bonus,
                       remaining_die, remaining_bonus, rng):
    work = Island(island_size_type)
    centre = work.centre()
    del pool[land_tiles:]
    initial_left = initial_count
    rolled_left = 50
    allowance = sea_tiles
    while pool:
        if initial_left > 0:
            size = initial_bonus + rng.in_range(1, initial_die)
            if initial_extra > 0:
                size += rng.in_range(1, initial_extra)
            initial_left -= 1
        elif rolled_left > 0:
            size = remaining_bonus + rng.in_range(1, remaining_die)
            rolled_left -= 1
        else:
            size = 1
        largest = board.largest_empty_region()
        if size > largest:
            size = largest
        snapshot = list(pool)
        work = Island(island_size_type)
        work.tiles[centre] = pool.pop(0)
        size -= 1
        while size > 0 and pool:
            pos = centre
            while not (pos in work.hexes and pos not in work.tiles):
                pos = step(pos[0], pos[1], rng.below(6))
                if pos not in work.hexes:
                    pos = centre
            tile = pool.pop(0)
            if -1 <= tile <= 7:
                work.tiles[pos] = tile
            size -= 1
        if not drop_island(board, work):
            pool[:] = snapshot
        allowance = add_coast(board, allowance)
    final_sea(board, allowance)


# ---------------------------------------------------------------------------
# Terrain Generator


class HeightMap:
    def __init__(self):
        self.h = [[0.0] * 19 for _ in range(9)]

    def get(self, c, r):
        return self.h[r][c]

    def set(self, c, r, v):
        self.h[r][c] = v


def _displacement(a, rng):
    k_max = int(a * 10000)
    return rng.in_range(-k_max, k_max) * 0.0001


def fill_bilinear(hm, x0, x1, y0, y1):
    tl, tr = hm.get(x0, y0), hm.get(x1, y0)
    bl, br = hm.get(x0, y1), hm.get(x1, y1)
    if y0 > y1:
        return
    n = y1 - y0
    n2 = x1 - x0
    for g in range(n + 1):
        o, m = (n - g, n) if n != 0 else (1, 1)
        left = (g * bl + o * tl) / m
        right = (g * br + o * tr) / m
        for c in range(n2 + 1):
            e, d = (n2 - c, n2) if n2 != 0 else (1, 1)
            hm.set(x0 + c, y0 + g, (c * right + e * left) / d)


def subdivide(hm, x0, x1, y0, y1, a, f, left_done, top_done, rng):
    while True:
        if x1 - x0 <= 1 and y1 - y0 <= 1:
            return
        mx = (x0 + x1) // 2
        my = (y0 + y1) // 2
        tl, tr = hm.get(x0, y0), hm.get(x1, y0)
        bl, br = hm.get(x0, y1), hm.get(x1, y1)
        if x1 - x0 > 1:
            if y1 - y0 > 1:
                d = _displacement(a, rng)
                hm.set(mx, my, d + (((br + bl) + tr) + tl) * 0.25)
                fill_bilinear(hm, x0, mx, y0, my)
                fill_bilinear(hm, mx, x1, y0, my)
                fill_bilinear(hm, x0, mx, my, y1)
                fill_bilinear(hm, mx, x1, my, y1)
            if not top_done:
                d = _displacement(a, rng)
                hm.set(mx, y0, d + (tr + tl) * 0.5)
                fill_bilinear(hm, x0, mx, y0, my)
                fill_bilinear(hm, mx, x1, y0, my)
            d = _displacement(a, rng)
            hm.set(mx, y1, d + (br + bl) * 0.5)
            fill_bilinear(hm, x0, mx, my, y1)
            fill_bilinear(hm, mx, x1, my, y1)
        if y1 - y0 > 1:
            if not left_done:
                d = _displacement(a, rng)
                hm.set(x0, my, d + (bl + tl) * 0.5)
                fill_bilinear(hm, x0, mx, y0, my)
                fill_bilinear(hm, x0, mx, my, y1)
            d = _displacement(a, rng)
            hm.set(x1, my, d + (br + tr) * 0.5)
            fill_bilinear(hm, mx, x1, y0, my)
            fill_bilinear(hm, mx, x1, my, y1)
        a = a * f
        subdivide(hm, x0, mx, y0, my, a, f, left_done, top_done, rng)
        subdivide(hm, mx, x1, y0, my, a, f, True, top_done, rng)
        subdivide(hm, x0, mx, my, y1, a, f, left_done, True, rng)
        x0, y0 = mx, my
        left_done = top_done = True


def build_terrain(board, pool, land_tiles, hill_factor, hm, rng):
    w, h = board.width, board.height
    for r in range(h):
        for c in range(w):
            hm.set(c, r, 0.5)
    for (c, r) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        hm.set(c, r, rng.in_range(-5000, 5000) * 0.0001)
    fill_bilinear(hm, 0, w - 1, 0, h - 1)
    subdivide(hm, 0, w - 1, 0, h - 1, 0.5, hill_factor, False, False, rng)
    for r in range(h):
        c = 0
        while c + 1 <= w - 1:
            v = (hm.get(c, r) + hm.get(c + 1, r)) * 0.5
            hm.set(c, r, v)
            hm.set(c + 1, r, v)
            c += 2
    heights = sorted(hm.get(x, y) for (x, y) in board.hexes)
    for r in range(h):
        for c in range(w):
            if land_tiles <= 0:
                hm.set(c, r, -1.0)
            else:
                t = heights[len(heights) - land_tiles]
                hm.set(c, r, 1.0 if hm.get(c, r) >= t else -1.0)
    for (x, y) in board.bottom_up():
        if hm.get(x, y) > 0 and pool:
            board.set_terrain(x, y, pool.pop(0))
        else:
            board.set_terrain(x, y, SEA)


# ---------------------------------------------------------------------------
# Rivers


def _river_start_positions(board):
    """Every position the start draws of a river can produce."""
    w, h = board.width, board.height
    found = set()
    for k in range((w - 1) // 2 + 1):
        found.add((2 * k, 0))
    for y in range(h):
        x = w - 1
        while not board.on_board(x, y) and x > 0:
            x -= 1
        found.add((x, y))
    y = h - 1
    p = y & 1
    for k in range((w - p - 1) // 2 + 1):
        found.add((p + 2 * k, y))
    for y in range(h):
        x = 0
        while not board.on_board(x, y) and x < w:
            x += 1
        found.add((x, y))
    return found


def carve_river(board, allowance, rng):
    if allowance <= 0:
        return allowance
    w, h = board.width, board.height
    before = board.empty_region_count()
    if not any(board.is_empty_hex(x, y) for (x, y) in _river_start_positions(board)):
        return allowance
    while True:
        side = rng.below(4)
        if side == 0:
            x = 2 * rng.below((w - 1) // 2 + 1)
            y = 0
            c = rng.in_range(2, 3)
        elif side == 1:
            x = w - 1
            y = rng.below(h)
            while not board.on_board(x, y) and x > 0:
                x -= 1
            c = rng.in_range(3, 5)
        elif side == 2:
            y = h - 1
            p = y & 1
            x = p + 2 * rng.below((w - p - 1) // 2 + 1)
            c = 0 if rng.below(2) == 0 else 5
        else:
            x = 0
            y = rng.below(h)
            while not board.on_board(x, y) and x < w:
                x += 1
            c = rng.below(3)
        if board.is_empty_hex(x, y):
            break
    f = c
    while True:
        board.set_terrain(x, y, SEA)
        allowance -= 1
        if allowance <= 0:
            break
        x, y = step(x, y, f)
        m = (f + rng.below(3) + 5) % 6
        if m == (c + 4) % 6:
            m = (c + 5) % 6
        if m == (c + 2) % 6:
            m = (c + 1) % 6
        f = m
        if not board.is_empty_hex(x, y):
            break
        if board.empty_region_count() != before:
            break
    return allowance


def line_banks(board, pool):
    for (x, y) in board.board_order():
        if not pool:
            return
        if not board.is_empty_hex(x, y):
            continue
        for d in range(6):
            nx, ny = step(x, y, d)
            if board.on_board(nx, ny) and board.get_terrain(nx, ny) == SEA:
                board.set_terrain(x, y, pool.pop(0))
                break


def _land_neighbours(board, x, y):
    land = off = 0
    for d in range(6):
        nx, ny = step(x, y, d)
        if not board.on_board(nx, ny):
            off += 1
        elif board.get_terrain(nx, ny) > 0:
            land += 1
    return land, off


def _grows_strict(board, x, y):
    land, off = _land_neighbours(board, x, y)
    return land >= 2 or off >= 5


def _grows_loose(board, x, y):
    return _land_neighbours(board, x, y)[0] >= 1


def _grows_any(board, x, y):
    return True


def grow_land(board, pool, rng):
    w, h = board.width, board.height
    while pool:
        empties = [p for p in board.board_order() if board.is_empty_hex(*p)]
        if not empties:
            return
        for rule in (_grows_strict, _grows_loose, _grows_any):
            if any(rule(board, x, y) for (x, y) in empties):
                break
        while True:
            x = rng.below(w)
            y = rng.below(h)
            if (x ^ y) & 1:
                x -= 1
            if not board.is_empty_hex(x, y):
                continue
            if not rule(board, x, y):
                continue
            board.set_terrain(x, y, pool.pop(0))
            break


def build_rivers(board, pool, land_tiles, sea_tiles, island_count, min_area, rng):
    if sea_tiles <= 0:
        build_random_tiles(board, pool)
        return
    del pool[land_tiles:]
    allowance = sea_tiles
    for k in range(2, island_count + 1):
        snapshot = (board.copy(), allowance)
        allowance = carve_river(board, allowance, rng)
        tries = 1
        while True:
            if allowance <= 0 or tries >= 15:
                break
            if (board.empty_region_count() >= k and
                    board.smallest_empty_region() >= min_area):
                break
            saved, allowance = snapshot
            board.terrain = dict(saved.terrain)
            board.number = dict(saved.number)
            allowance = carve_river(board, allowance, rng)
            tries += 1
    line_banks(board, pool)
    grow_land(board, pool, rng)
    final_sea(board, allowance)


# ---------------------------------------------------------------------------
# Sets and piece counts

LAND_PIECES = [
    [19, 4, 3, 4, 3, 4, 0, 1],
    [4, 2, 2, 2, 2, 2, 0, 1],
    [12, 1, 2, 1, 2, 1, 2, 3],
    [8, 0, 0, 0, 0, 0, 1, 0],
]
PORT_PIECES = [
    [4, 1, 1, 1, 1, 1],
    [1, 1, 0, 0, 0, 0],
    [7, 1, 1, 1, 1, 1],
    [0, 0, 0, 0, 0, 0],
]


def land_count_for_sets(sets, kind):
    if kind == -1:
        return sum(land_count_for_sets(sets, k) for k in range(8))
    if not 0 <= kind <= 7:
        return 0
    return sum(sets[i] * LAND_PIECES[i][kind] for i in range(4))


def chip_count_for_sets(sets, value):
    classic, classic_ext, tides = sets[0], sets[1], sets[2]
    if value in (2, 12):
        return classic + 2 * classic_ext + tides
    if value in (3, 4, 5, 6, 8, 9, 10, 11):
        return 2 * classic + 3 * classic_ext + tides
    return 0


def port_count_for_sets(sets, kind):
    if kind == -1:
        return sum(port_count_for_sets(sets, k) for k in range(6))
    if not 0 <= kind <= 5:
        return 0
    return sum(sets[i] * PORT_PIECES[i][kind] for i in range(4))


CHIP_VALUES = (2, 3, 4, 5, 6, 8, 9, 10, 11, 12)
PORT_LIST_KINDS = (1, 2, 3, 4, 5, 0)

# ---------------------------------------------------------------------------
# Settings: the controls and the settings text


class ComboList:
    def __init__(self, count=0, selected=None):
        self.count = count
        self.selected = selected

    def index(self):
        return -1 if self.selected is None else self.selected


def fill_count_list(lst, maximum):
    remembered = lst.selected
    lst.count = maximum + 1
    if remembered is not None and remembered > lst.count - 1:
        remembered = lst.count - 1
    lst.selected = remembered


def select_index_or_fallback(lst, requested, fallback):
    if lst.count == 0:
        lst.selected = None
        return
    if lst.count <= fallback:
        fallback = lst.count - 1
    lst.selected = requested if 0 <= requested < lst.count else fallback


SETTINGS_FALLBACKS = [0, 0, 0, 0, 0, 0,
                      4, 4, 4, 4, 4, 0, 0,
                      1, 2, 2, 2, 2, 2, 3, 3, 2, 1,
                      1, 1, 1, 1, 1, 4]

# Preset table rows 1..7: sets indexes, land, chips, ports, size position,
# land tiles, ports.
PRESETS = {
    1: ([0, 0, 0, 0, 1, 0], [4, 3, 4, 3, 4, 0, 1], [1, 2, 2, 2, 2, 2, 2, 2, 2, 1],
        [1, 1, 1, 1, 1, 4], 5, 19, 9),
    2: ([0, 1, 0, 0, 1, 1], [6, 5, 6, 5, 6, 0, 2], [2, 3, 3, 3, 3, 3, 3, 3, 3, 2],
        [2, 1, 1, 1, 1, 5], 10, 30, 11),
    3: ([0, 0, 0, 0, 0, 0], [4, 4, 4, 4, 4, 0, 0], [1, 2, 2, 2, 2, 2, 3, 3, 2, 1],
        [1, 1, 1, 1, 1, 4], 1, 20, 9),
    4: ([0, 0, 0, 0, 0, 0], [5, 4, 5, 4, 5, 0, 0], [1, 3, 3, 3, 2, 2, 3, 3, 2, 1],
        [1, 1, 1, 1, 1, 5], 2, 23, 10),
    5: ([0, 1, 0, 1, 0, 0], [6, 5, 6, 5, 5, 0, 0], [2, 3, 3, 3, 3, 2, 4, 3, 3, 1],
        [1, 1, 1, 1, 1, 5], 3, 27, 10),
    6: ([0, 1, 0, 1, 0, 0], [7, 6, 7, 6, 6, 0, 0], [2, 3, 4, 4, 3, 3, 4, 4, 3, 2],
        [1, 1, 1, 1, 1, 5], 4, 32, 10),
    7: ([1, 2, 1, 2, 1, 1], [14, 14, 14, 14, 14, 6, 10],
        [8, 12, 12, 12, 12, 12, 12, 12, 12, 8], [6, 4, 4, 4, 4, 24], 5, 67, 46),
}


def parse_settings_values(text):
    values = []
    for token in text.split(","):
        if token == "":
            continue
        i = 0
        while i < len(token) and token[i] in " \t\n\v\f\r":
            i += 1
        sign = 1
        if i < len(token) and token[i] in "+-":
            sign = -1 if token[i] == "-" else 1
            i += 1
        start = i
        while i < len(token) and token[i] in "0123456789":
            i += 1
        values.append(sign * int(token[start:i]) if i > start else 0)
    values = values[:44]
    values += [-99] * (44 - len(values))
    return values


def _div_trunc(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


class Settings:
    """The settings controls of a freshly opened window."""

    def __init__(self):
        self.sets = [ComboList(2), ComboList(3), ComboList(2), ComboList(3),
                     ComboList(2), ComboList(2)]
        self.land = [ComboList() for _ in range(7)]
        self.chips = [ComboList() for _ in range(10)]
        self.ports = [ComboList() for _ in range(6)]
        self.port_count = ComboList()
        self.size_types = []
        self.size_selected = None
        self.slider_max = 0
        self.slider_pos = 0
        self.method = ComboList(4)
        self.speed = ComboList(4)
        self.island_count = ComboList(6)
        self.island_die = ComboList(7)
        self.island_extra = ComboList(8)
        self.island_bonus = ComboList(11)
        self.remaining_die = ComboList(4)
        self.remaining_bonus = ComboList(6)
        self.hill = 0
        self.number_rule = ComboList(3)
        self.rivers_islands = ComboList(5)
        self.rivers_area = ComboList(20)

    def set_selection(self):
        idx = [s.index() for s in self.sets]
        return [idx[0] + 1, idx[1], idx[2] + 1, idx[3], idx[4], idx[5]]

    def selected_size_type(self):
        if self.size_selected is None:
            return -1
        return self.size_types[self.size_selected]

    def apply_size_range(self):
        self.slider_max = hex_count_for_size(self.selected_size_type())
        self.slider_pos = min(max(self.slider_pos, 0), self.slider_max)

    def set_slider(self, value):
        self.slider_pos = min(max(value, 0), self.slider_max)

    def refresh_set_dependent_lists(self):
        sel = self.set_selection()
        for i in range(7):
            fill_count_list(self.land[i], land_count_for_sets(sel, i + 1))
        for i, v in enumerate(CHIP_VALUES):
            fill_count_list(self.chips[i], chip_count_for_sets(sel, v))
        for i, k in enumerate(PORT_LIST_KINDS):
            fill_count_list(self.ports[i], port_count_for_sets(sel, k))
        fill_count_list(self.port_count, port_count_for_sets(sel, -1))
        total = land_count_for_sets(sel, -1)
        order = [0, 1, 2, 3, 4, 5]
        if sel[4] != 0:
            order += [6, 8, 9, 10]
            if sel[5] != 0:
                order += [7, 11, 12, 13]
        remembered = self.size_selected
        self.size_types = [t for t in order if hex_count_for_size(t) <= total]
        if remembered is not None and remembered > len(self.size_types) - 1:
            remembered = len(self.size_types) - 1
        if not self.size_types:
            remembered = None
        self.size_selected = remembered
        self.apply_size_range()

    def apply_text(self, text):
        v = parse_settings_values(text)
        select_index_or_fallback(self.sets[0], v[0] - 1, 0)
        select_index_or_fallback(self.sets[1], v[1], 0)
        select_index_or_fallback(self.sets[2], v[2] - 1, 0)
        select_index_or_fallback(self.sets[3], v[3], 0)
        select_index_or_fallback(self.sets[4], v[4], 0)
        select_index_or_fallback(self.sets[5], v[5], 0)
        self.refresh_set_dependent_lists()
        pool_lists = self.land + self.chips + self.ports
        for i, lst in enumerate(pool_lists):
            select_index_or_fallback(lst, v[6 + i], SETTINGS_FALLBACKS[6 + i])
        self.size_selected = 1
        for i, t in enumerate(self.size_types):
            if t == v[29]:
                self.size_selected = i
                break
        self.apply_size_range()
        tiles = v[30]
        if tiles < 0 or tiles > self.slider_max:
            tiles = 20
        self.set_slider(tiles)
        select_index_or_fallback(self.port_count, v[31], 9)
        select_index_or_fallback(self.method, v[32], 1)
        select_index_or_fallback(self.speed, v[33], 3)
        select_index_or_fallback(self.island_count, v[34] - 1, 0)
        die = 14 if v[35] == 20 else v[35]
        select_index_or_fallback(self.island_die, _div_trunc(die, 2) - 1, 2)
        extra = 14 if v[36] == 20 else v[36]
        select_index_or_fallback(self.island_extra, _div_trunc(extra, 2), 3)
        select_index_or_fallback(self.island_bonus, v[37], 0)
        select_index_or_fallback(self.remaining_die, _div_trunc(v[38], 2) - 1, 2)
        select_index_or_fallback(self.remaining_bonus, v[39], 0)
        self.hill = v[40] if 0 <= v[40] <= 100 else 50
        select_index_or_fallback(self.number_rule, v[41], 2)
        select_index_or_fallback(self.rivers_islands, v[42] - 2, 0)
        select_index_or_fallback(self.rivers_area, v[43] - 1, 4)

    def apply_preset(self, item):
        if item not in PRESETS:
            return
        sets, land, chips, ports, size_pos, land_tiles, port_count = PRESETS[item]
        for lst, i in zip(self.sets, sets):
            lst.selected = i
        self.refresh_set_dependent_lists()
        for lst, i in zip(self.land + self.chips + self.ports, land + chips + ports):
            lst.selected = i
        self.size_selected = size_pos
        self.apply_size_range()
        self.set_slider(land_tiles)
        self.port_count.selected = port_count

    def island_die_sides(self):
        i = self.island_die.index()
        return 20 if i == 6 else 2 * i + 2

    def island_extra_sides(self):
        i = self.island_extra.index()
        return 20 if i == 7 else 2 * i

    def text(self):
        values = [s.index() for s in self.sets]
        values[0] += 1
        values[2] += 1
        values += [lst.index() for lst in self.land + self.chips + self.ports]
        values.append(self.selected_size_type())
        values.append(self.slider_pos)
        values.append(self.port_count.index())
        values.append(self.method.index())
        values.append(self.speed.index())
        values.append(self.island_count.index() + 1)
        values.append(self.island_die_sides())
        values.append(self.island_extra_sides())
        values.append(self.island_bonus.index())
        values.append(2 * self.remaining_die.index() + 2)
        values.append(self.remaining_bonus.index())
        values.append(self.hill)
        values.append(self.number_rule.index())
        values.append(self.rivers_islands.index() + 2)
        values.append(self.rivers_area.index() + 1)
        return ",".join("%d" % v for v in values)


# ---------------------------------------------------------------------------
# Build command


class Refused(Exception):
    pass


def _plural(n):
    return "" if n == 1 else "s"


class World:
    """The window's state that survives between builds."""

    def __init__(self, settings, seed, trace=None):
        self.settings = settings
        self.ui_rng = Generator(seed, trace)
        self.trace = trace
        self.main = Board(-1)
        self.heights = HeightMap()

    def build(self):
        s = self.settings
        land_pool = []
        for i in range(7):
            land_pool += [i + 1] * max(s.land[i].index(), 0)
            if i == 5:
                chip_taking = len(land_pool)
        number_pool = []
        for i, v in enumerate(CHIP_VALUES):
            number_pool += [v] * max(s.chips[i].index(), 0)
        port_pool = []
        for i, k in enumerate(PORT_LIST_KINDS):
            port_pool += [k] * max(s.ports[i].index(), 0)
        land_tiles = s.slider_pos
        sea_tiles = s.slider_max - s.slider_pos
        port_count = s.port_count.index()
        sea_supply = land_count_for_sets(s.set_selection(), 0)
        method = s.method.index()
        if len(land_pool) < land_tiles:
            n = land_tiles - len(land_pool)
            raise Refused("The land pool is too small by %d tile%s. Either increase the "
                          "number of lands in the land pool, or decrease the number of "
                          "land tiles to be used." % (n, _plural(n)))
        need = min(land_tiles, chip_taking)
        if len(number_pool) < need:
            n = need - len(number_pool)
            raise Refused("The number pool is too small by %d chip%s. Either increase the "
                          "number of numbers in the number pool, or decrease the number "
                          "of land tiles to be used." % (n, _plural(n)))
        if len(port_pool) < port_count:
            n = port_count - len(port_pool)
            raise Refused("The port pool is too small by %d piece%s. Either increase the "
                          "number of ports in the port pool, or decrease the number of "
                          "ports to be used." % (n, _plural(n)))
        if sea_tiles > sea_supply:
            n = sea_tiles - sea_supply
            raise Refused("There are not enough sea hexes to fill all of the empty "
                          "spaces. Please increase the number of land tiles used by at "
                          "least %d." % n)
        rng = self.ui_rng
        shuffle(land_pool, rng)
        shuffle(number_pool, rng)
        shuffle(port_pool, rng)
        if method <= 0:
            del land_pool[land_tiles:]
            land_pool += [SEA] * sea_tiles
            shuffle(land_pool, rng)
        size_type = s.selected_size_type()
        self.main.set_size_type(size_type)
        self.main.clear()
        island_size = -1 if size_type in (7, 11, 12, 13) else 5
        seed = rng.value()
        job_rng = rng if s.speed.index() >= 3 else Generator(0, self.trace)
        if self.trace is not None:
            self.trace.append("seed %d" % seed)
        job_rng.seed(seed)
        board = self.main
        if method == 1:
            build_dice_islands(board, island_size, land_pool, land_tiles, sea_tiles,
                               s.island_count.index() + 1, s.island_die_sides(),
                               s.island_extra_sides(), s.island_bonus.index(),
                               2 * s.remaining_die.index() + 2,
                               s.remaining_bonus.index(), job_rng)
        elif method == 2:
            build_terrain(board, land_pool, land_tiles, s.hill * 0.01, self.heights,
                          job_rng)
        elif method == 3:
            build_rivers(board, land_pool, land_tiles, sea_tiles,
                         s.rivers_islands.index() + 2, s.rivers_area.index() + 1,
                         job_rng)
        else:
            build_random_tiles(board, land_pool)
        place_numbers(board, number_pool, s.number_rule.index(), job_rng)
        place_ports(board, port_count, port_pool, job_rng)
        return encode_world_code(board)


# ---------------------------------------------------------------------------
# Command line


def _parse_args(argv):
    if not argv:
        raise SystemExit("usage: hexwright_reference.py build|settings [options]")
    command, rest = argv[0], argv[1:]
    options = {}
    i = 0
    while i < len(rest):
        arg = rest[i]
        if arg == "--trace":
            options["trace"] = True
            i += 1
            continue
        if not arg.startswith("--"):
            raise SystemExit("unexpected argument: " + arg)
        if "=" in arg:
            name, value = arg[2:].split("=", 1)
            i += 1
        else:
            if i + 1 >= len(rest):
                raise SystemExit("missing value for " + arg)
            name, value = arg[2:], rest[i + 1]
            i += 2
        options[name] = value
    return command, options


def main(argv):
    command, options = _parse_args(argv)
    settings = Settings()
    settings.apply_text(options.get("settings", ""))
    if command == "settings":
        if "preset" in options:
            settings.apply_preset(int(options["preset"]))
        print(settings.text())
        return 0
    if command != "build":
        raise SystemExit("unknown command: " + command)
    trace = [] if options.get("trace") else None
    world = World(settings, int(options.get("seed", "0")), trace)
    for _ in range(int(options.get("count", "1"))):
        try:
            code = world.build()
        except Refused as refusal:
            sys.stdout.flush()
            print(str(refusal), file=sys.stderr)
            return 2
        if trace is not None:
            print(" ".join(str(t) for t in trace), file=sys.stderr)
            del trace[:]
        print(code)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
