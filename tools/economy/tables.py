"""The two tuning tables the report reads, and the cash curve worked out from them alone.

The curve here is a second reading of the same rule the game runs (a band's base B, a draw
between B x 0.8 and B x 1.2 rounded to cents, times ten, on a 32-bit balance), so that a
fault in the game's code or in the table's README shows as a difference with the soak.
"""
import json
import math
import random
import struct
from pathlib import Path


def ReadTable(path):
    """Rows of a tab-separated config table as dicts: line 1 names, line 2 describes."""
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    names = lines[0].split("\t")
    rows = []
    for line in lines[2:]:
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) != len(names):
            raise ValueError(f"{path}: a row with {len(cells)} cells where {len(names)} are named: {line!r}")
        rows.append(dict(zip(names, cells)))
    return rows


def F32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class CashBand:
    def __init__(self, row):
        self.low = float(row["MinBalance"])
        self.high = float(row["MaxBalance"])
        self.base = F32(float(row["AvailableNumerical"]))

    def Rewards(self):
        """The rewards the band pays, in cents, with their chances: the draw is uniform on
        [B x 0.8, B x 1.2], so each cent value gets the share of that span it rounds from."""
        lo, hi = F32(self.base * F32(0.8)), F32(self.base * F32(1.2))
        chances = {}
        for cents in range(math.floor(lo * 100) - 1, math.ceil(hi * 100) + 2):
            a, b = max(lo, (cents - 0.5) / 100), min(hi, (cents + 0.5) / 100)
            if b > a:
                chances[cents * 10] = (b - a) / (hi - lo)
            elif a == b == lo == hi:
                chances[cents * 10] = 1.0
        return chances

    def MeanReward(self):
        return sum(c * p for c, p in self.Rewards().items()) / 100


def CashBands(path):
    return [CashBand(row) for row in ReadTable(path)]


def RewardsToReach(bands, goals, players=400, seed=1):
    """Average number of cash rewards from $0 until the balance holds each goal, and the
    average number rolled in each band on the way to the highest goal, over `players`
    simulated balances, each reward rolled on the band of the balance."""
    rng = random.Random(seed)
    totals = {g: 0 for g in goals}
    inBand = [0] * len(bands)
    for _ in range(players):
        balance, count, pending = F32(0.0), 0, sorted(goals)
        while pending:
            k = next((i for i, b in enumerate(bands) if b.low <= balance < b.high), len(bands) - 1)
            band = bands[k]
            lo, hi = F32(band.base * F32(0.8)), F32(band.base * F32(1.2))
            reward = F32(F32(round(rng.uniform(lo, hi) * 100) / 100) * 10)
            balance = F32(balance + reward)
            count += 1
            inBand[k] += 1
            while pending and balance >= pending[0]:
                totals[pending.pop(0)] += count
    return {g: totals[g] / players for g in goals}, [n / players for n in inBand]


def Gear(path, gearId=1):
    """The cash-out gear of that ID: amount, days played, level and ads watched."""
    for row in ReadTable(path):
        if int(row["ID"]) == gearId:
            return {"amount": float(row["Gear"]), "days": int(row["ActiveDays"]), "level": int(row["grading"]),
                    "ads": int(row["AdViews"])}
    raise ValueError(f"{path}: no gear {gearId}")


def LeastRedemption(path):
    """The coin redemption good of the fewest coins in the SDK's shipped option list."""
    goods = json.loads(Path(path).read_text(encoding="utf-8"))
    least = min(goods, key=lambda g: g["gold"])
    return {"gold": int(least["gold"]), "amount": least["amount"]}
