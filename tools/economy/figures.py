"""What one soak run's trace and ledger say about the economy: when a player gets to each
milestone, and where the coins and the cash come from."""


class Milestone:
    """A level end: how many levels were passed by then, the ads watched and the day of play."""

    def __init__(self, row, firstDay, passed):
        self.levels = passed
        self.ads = int(row["rewarded_ads"])
        self.day = int(row["day"] - firstDay) + 1
        self.hours = row["game_seconds"] / 3600


def First(rows, test):
    passed = 0
    for row in rows:
        passed += row["outcome"] == "passed"
        if test(row):
            return Milestone(row, rows[0]["day"], passed)
    return None


def LevelReached(row):
    """The record's level once this level's panel has closed: a pass moves it on."""
    return row["record_level"] + (1 if row["outcome"] == "passed" else 0)


def MeetsGear(row, gear):
    return row["gameDays"] >= gear["days"] and LevelReached(row) >= gear["level"] and \
        row["cashout_ad_views"] >= gear["ads"]


def CashedOut(rows, gear):
    """The first level end at which the player could cash out gear 1 (balance and
    requirements), or at which the balance fell by at least its amount since the level
    before (the soak's player took it)."""
    passed = 0
    for i, row in enumerate(rows):
        passed += row["outcome"] == "passed"
        tookIt = i > 0 and rows[i - 1]["paypal"] - row["paypal"] >= gear["amount"] - 0.005
        if tookIt or (MeetsGear(row, gear) and row["paypal"] >= gear["amount"]):
            return Milestone(row, rows[0]["day"], passed)
    return None


def Milestones(run, gear, redemptionCoins):
    rows = run.rows
    held = lambda amount: First(rows, lambda r: r["paypal"] >= amount)
    return {"$100": held(100.0), "$200": held(gear["amount"]), "gear": First(rows, lambda r: MeetsGear(r, gear)),
            "cashout": CashedOut(rows, gear), "coins": First(rows, lambda r: r["coin"] >= redemptionCoins)}


def Credits(run, value):
    """Sum of what each rule paid into `value` (charges left out), by rule."""
    paid = {}
    for reason, deltas in run.entries:
        if deltas.get(value, 0) > 0:
            paid[reason] = paid.get(reason, 0) + deltas[value]
    return paid


def CashRewardsTo(run, goals):
    """Cash credits counted from the start of the run until the balance first held each
    goal, with the ledger's own running balance."""
    balance, count, reached, pending = 0.0, 0, {}, sorted(goals)
    for _, deltas in run.entries:
        change = deltas.get("paypal", 0)
        balance += change
        if change > 0:
            count += 1
        while pending and balance >= pending[0] - 1e-4:
            reached[pending.pop(0)] = count
    return reached


def Passed(run):
    """Levels passed over the run (a failed level that is revived ends twice in the trace)."""
    return max(1, sum(1 for r in run.rows if r["outcome"] == "passed"))


def GameHours(run):
    return run.rows[-1]["game_seconds"] / 3600 if run.rows else 0
