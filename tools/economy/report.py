#!/usr/bin/python3
"""Re-makes docs/economy.md from six steady soaks of the real game: three kinds of player
(takes every ad, takes half, never) on an organic and a non-organic install.

    /usr/bin/python3 tools/economy/report.py [--binary build/tiletray]

The runs go in parallel, in temporary data folders, on fixed seeds; the page holds no date,
path or timing, so a second run on the same code writes the same bytes. The page's figures
are checked against what resources/Config/README.md states and a disagreement is printed.
"""
import argparse
import sys
from pathlib import Path

import figures
import runs
import tables

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / "resources" / "Config"

# The figures resources/Config/README.md gives for the way from $0 to the first cash-out,
# with the slack its "about" allows. The report says where the game differs.
README_STATES = [
    ("cash rewards from $0 to $100", "curve100", 25, 0.15),
    ("cash rewards from $0 to $200", "curve200", 280, 0.1),
    ("levels passed to $200 by a player who takes every ad", "levels200", 75, 0.15),
    ("rewarded ads watched by then", "ads200", 330, 0.15),
]


def Cell(m):
    if m is None:
        return "not reached"
    return f"{m.levels} levels · {m.ads} ads · day {m.day} · {m.hours:.1f} h of play"


def Row(cells):
    return "| " + " | ".join(cells) + " |"


def MilestoneTable(runsOfInstall, gear, organic, redemption):
    head = [""] + [label for _, label in runs.KINDS]
    lines = [Row(head), Row(["---"] * len(head))]
    gearText = f"gear 1's requirements met ({gear['days']} days, level {gear['level']}, {gear['ads']} ads)"
    coinsText = f"{redemption['gold']:,} coins held (the cheapest coin redemption, {Dollars(redemption['amount'])})"
    names = [("gear", gearText), ("coins", coinsText)] if organic else \
        [("$100", "$100 held"), ("$200", f"${gear['amount']:.0f} held"), ("gear", gearText),
         ("cashout", f"a ${gear['amount']:.0f} cash-out open (both of the above)")]
    stones = [figures.Milestones(r, gear, redemption["gold"]) for r in runsOfInstall]
    for key, label in names:
        lines.append(Row([label] + [Cell(s[key]) for s in stones]))
    return "\n".join(lines)


def CoinTable(allRuns):
    head = [""] + [label for _, label in runs.KINDS]
    lines = [Row(head), Row(["---"] * len(head))]
    for organic, install in runs.INSTALLS:
        cells = []
        for kind, _ in runs.KINDS:
            run = next(r for r in allRuns if r.kind == kind and r.organic == organic)
            earned = sum(figures.Credits(run, "coin").values())
            cells.append(f"{earned / figures.Passed(run):.0f}")
        lines.append(Row([install] + cells))
    return "\n".join(lines)


def SourceTable(runsOfInstall, value, unit):
    """Each rule's share of what the runs credited to `value`."""
    paid = [figures.Credits(r, value) for r in runsOfInstall]
    reasons = sorted({k for p in paid for k in p}, key=lambda k: (-max(p.get(k, 0) for p in paid), k))
    head = ["paid by"] + [label for _, label in runs.KINDS]
    lines = [Row(head), Row(["---"] * len(head))]
    if not reasons:
        lines.append(Row(["nothing was paid"] + [""] * len(paid)))
    for reason in reasons:
        cells = []
        for p in paid:
            total = sum(p.values())
            amount = p.get(reason, 0)
            cells.append("" if amount == 0 else f"{unit(amount)} ({100 * amount / total:.0f} %)")
        lines.append(Row([reason] + cells))
    return "\n".join(lines)


def Dollars(x):
    return f"${x:,.2f}"


def Coins(x):
    return f"{x:,.0f}"


def Check(allRuns, bands):
    """The README's figures beside the curve worked out from Cash.txt alone and beside the
    soak of a player who takes every ad; returns the table and the disagreements."""
    curve, _ = tables.RewardsToReach(bands, [100.0, 200.0])
    every = next(r for r in allRuns if r.kind == "all-ads" and r.organic == "no")
    rewards = figures.CashRewardsTo(every, [100.0, 200.0])
    at200 = figures.First(every.rows, lambda r: r["paypal"] >= 200.0)
    found = {"curve100": (curve[100.0], rewards.get(100.0)), "curve200": (curve[200.0], rewards.get(200.0)),
             "levels200": (None, at200.levels if at200 else None), "ads200": (None, at200.ads if at200 else None)}
    lines = [Row(["", "the README", "Cash.txt alone", "the soak, takes every ad"]), Row(["---"] * 4)]
    disagree = []
    for text, key, stated, slack in README_STATES:
        alone, soaked = found[key]
        lines.append(Row([text, f"about {stated}", "" if alone is None else f"{alone:.0f}",
                          "not reached" if soaked is None else f"{soaked}"]))
        for source, value in (("Cash.txt alone", alone), ("the soak", soaked)):
            if value is not None and abs(value - stated) > slack * stated:
                disagree.append(f"{text}: the README says about {stated}, {source} gives {value:.0f}")
            if value is None and source == "the soak":
                disagree.append(f"{text}: the soak did not get there")
    return "\n".join(lines), disagree


def BandTable(bands):
    _, inBand = tables.RewardsToReach(bands, [200.0])
    lines = [Row(["balance", "B", "rewards paid (chance)", "mean", "rewards in the band"]), Row(["---"] * 5)]
    for b, count in zip(bands, inBand):
        if b.low >= 200:
            break
        rewards = b.Rewards()
        if len(rewards) <= 5:
            paid = ", ".join(f"${c / 100:.2f} ({100 * p:.0f} %)" for c, p in sorted(rewards.items()))
        else:
            paid = f"${min(rewards) / 100:.2f} to ${max(rewards) / 100:.2f} in ten-cent steps"
        lines.append(Row([f"{b.low:g} – {b.high:g}", f"{b.base:.2f}", paid, f"${b.MeanReward():.2f}", f"{count:.1f}"]))
    return "\n".join(lines)


def TaskText(perDay):
    """Which of the daily level tasks an average day finishes, for the slowest and fastest run."""
    targets = [1, 10, 20, 30]
    always = [t for t in targets if t <= perDay[0]]
    never = [t for t in targets if t > perDay[1]]
    parts = []
    if always:
        parts.append(f"the level tasks up to {always[-1]} levels are done in every run")
    if never:
        parts.append(f"the one of {never[0]} levels (\"complete {never[0]} level\") in none")
    return ": " + ", ".join(parts) if parts else ""


def Page(allRuns, args, gear, redemption, bands, checkTable):
    by = lambda organic: [next(r for r in allRuns if r.kind == k and r.organic == organic) for k, _ in runs.KINDS]
    levelsPlayed = allRuns[0].levels
    hoursText = ", ".join(f"{figures.GameHours(r):.1f}" for r in by("no"))
    minutes = sorted(60 * figures.GameHours(r) / figures.Passed(r) for r in allRuns)
    perLevel = (minutes[0], minutes[-1])
    perDay = (round(args.day_minutes / minutes[-1]), round(args.day_minutes / minutes[0]))
    adsPerLevel = {r.kind: r.rows[-1]["rewarded_ads"] / figures.Passed(r) for r in by("no")}
    halfShare = 100 * adsPerLevel["half-ads"] / adsPerLevel["all-ads"]
    return f"""# The economy, played

This page is written by `make economy` (`/usr/bin/python3 tools/economy/report.py`), from
six soaks of the real game; edit the tool, not the page. Each soak plays {levelsPlayed} levels
headless on seed {args.seed} through the real screens and the real rules, with the stand-in
SDK steady: every rewarded ad is ready and pays, every cash-out is accepted, and the game is
never killed.

## The player

The soak's automatic player taps through the real hit test: on the play screen it makes the
greedy player's move and now and then uses a prop; elsewhere it presses what a diligent
player presses. It claims every free reward it sees: the sign-in day, the online rewards,
finished daily tasks, the wheel's free spin. Wherever a panel offers
a rewarded ad, the three kinds differ:

- **takes every ad** (`--soak-player all-ads`) watches it every time;
- **takes half** (`--soak-player half-ads`) tosses a coin each time it looks at an ad
  button, and watches the ad on heads; a panel it leaves open is looked at again, so in
  these runs it watched {halfShare:.0f} % as many ads per level passed as the player who
  takes every ad (non-organic install);
- **never** (`--soak-player no-ads`) always goes on without it.

A play day is {args.day_minutes} minutes of game time: then the player quits the game and
starts it again at 08:00 the next morning. Half an hour is a long daily sitting for a
casual game, not an afternoon. In these runs a level passed took {perLevel[0]:.1f} to
{perLevel[1]:.1f} minutes of game time on average (failed tries, revives, panels and ads
included), so an average day held about {perDay[0]} to {perDay[1]} levels passed{TaskText(perDay)}. The
non-organic runs took {hoursText} hours of game time for the three kinds.

In the tables, *levels* are the levels passed so far, *ads* the rewarded ads watched and
paid (revives included), and *day* the day of play on which the milestone fell. The cash-out
requirements count the player record's own numbers instead: `gameDays` (days on which the
play screen was opened), the level reached and the ad-view sum the cash-out panel shows
(coin, cash, Refresh, wheel and Prompt ads, where the space ship's free cash also counts).

## Non-organic install

{MilestoneTable(by("no"), gear, False, redemption)}

## Organic install

An organic install sees no cash, so it never gets to $100 or to a PayPal cash-out: the level
reward is 350 coins, cash tiles pay nothing, and neither the ship nor the bubbles nor the
cash bonus panel appear. What it can reach is gear 1's requirements and, with coins, the
coin redemption (which also asks for a finished offer-wall task, which the soak does not do).

{MilestoneTable(by("yes"), gear, True, redemption)}

## Coins credited per level passed

What the rules paid into the coin balance over the run, divided by the levels passed
(coins spent on props and skins left out).

{CoinTable(allRuns)}

Where the coins come from, non-organic install:

{SourceTable(by("no"), "coin", Coins)}

Organic install:

{SourceTable(by("yes"), "coin", Coins)}

## Where the cash comes from

Non-organic install, over the whole run:

{SourceTable(by("no"), "paypal", Dollars)}

## Checked against the tables

The cash curve worked out from `resources/Config/Cash.txt` alone (each band's base B, a draw
from B × 0.8 to B × 1.2 rounded to cents, times ten; a balance held in 32 bits), band by
band up to $200 (the rewards in a band are the average over 400 simulated players):

{BandTable(bands)}

The figures `resources/Config/README.md` gives, beside the same curve simulated from the table
alone (the average over 400 players) and beside the soak of the non-organic player who takes
every ad:

{checkTable}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=str(ROOT / "build" / "tiletray"), help="the game (default build/tiletray)")
    parser.add_argument("--out", default=str(ROOT / "docs" / "economy.md"), help="the page (default docs/economy.md)")
    parser.add_argument("--levels", type=int, default=400, help="levels each soak plays (default 400)")
    parser.add_argument("--seed", type=int, default=12, help="the soaks' seed (default 12)")
    parser.add_argument("--day-minutes", type=int, default=30, help="minutes of game time in a play day (default 30)")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds a soak may take (default 3600)")
    parser.add_argument("--keep", action="store_true", help="keep the soaks' data folders and say where")
    args = parser.parse_args()

    binary = Path(args.binary)
    if not binary.is_file():
        sys.exit(f"economy: no game at {args.binary}; build it first (cmake --build build)")
    gear = tables.Gear(CONFIG / "WithdrawalRequirements.txt", 1)
    bands = tables.CashBands(CONFIG / "Cash.txt")
    redemption = tables.LeastRedemption(ROOT / "resources" / "sdk" / "cashout-options.json")
    try:
        allRuns = runs.ExecuteAll(binary, args.seed, args.levels, args.day_minutes, args.timeout, args.keep)
    except runs.RunFailed as e:
        sys.exit(f"economy: {e}")
    checkTable, disagree = Check(allRuns, bands)
    Path(args.out).write_text(Page(allRuns, args, gear, redemption, bands, checkTable), encoding="utf-8")
    print(f"economy: wrote {Path(args.out).resolve().relative_to(ROOT) if Path(args.out).resolve().is_relative_to(ROOT) else args.out}")
    for line in disagree:
        print(f"economy: resources/Config/README.md disagrees: {line}")


if __name__ == "__main__":
    main()
