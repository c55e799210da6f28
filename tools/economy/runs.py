"""The six soak runs behind the economy report: three kinds of player on two kinds of
install, each a steady headless soak in a data folder of its own, all started at once."""
import csv
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

KINDS = [("all-ads", "takes every ad"), ("half-ads", "takes half"), ("no-ads", "never")]
INSTALLS = [("no", "non-organic"), ("yes", "organic")]

# The trace's numeric columns; "outcome" is the only text one.
TRACE_NUMBERS = ["level", "game_seconds", "day", "coin", "paypal", "rewarded_ads", "gameDays", "AdViewsCoin",
                 "AdViewsPaypal", "cashout_ad_views", "record_level", "promptNum", "returnNum", "refreshNum"]


class RunFailed(Exception):
    pass


class Run:
    """One soak: what it was asked and what its trace and ledger say."""

    def __init__(self, kind, organic, seed, levels, dayMinutes):
        self.kind, self.organic, self.seed, self.levels, self.dayMinutes = kind, organic, seed, levels, dayMinutes
        self.rows = []      # one dict per level ended
        self.entries = []   # ledger entries: (reason, change of each value)
        self.valueNames = []

    def Name(self):
        return f"{self.kind}, organic {self.organic}, seed {self.seed}"

    def Flags(self, folder):
        return ["--headless", "--data-dir", str(folder / "data"), "--seed", str(self.seed), "--soak", str(self.levels),
                "--soak-player", self.kind, "--soak-sdk", "steady", "--soak-day-minutes", str(self.dayMinutes),
                "--soak-organic", self.organic, "--soak-trace", str(folder / "trace.csv"),
                "--soak-draw", "0"]  # the economy's figures need no frame drawn


def ReadTrace(path):
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            missing = [c for c in TRACE_NUMBERS + ["outcome"] if c not in row]
            if missing:
                raise RunFailed(f"{path.name} lacks the columns {', '.join(missing)}")
            rows.append({c: (row[c] if c == "outcome" else float(row[c])) for c in row})
    return rows


def ReadLedger(path, valueNames):
    """The ledger's entries as (reason, deltas by value name), in order. Lines the soak
    marks as lost with a kill do not happen in a steady run, which never kills."""
    entries, previous = [], None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "B":
            previous = [float(v) for v in words[1:]]
        elif words[0] == "E" and previous is not None:
            totals = [float(v) for v in words[5:]]
            deltas = {name: t - p for name, t, p in zip(valueNames, totals, previous)}
            entries.append((words[4].replace("_", " "), deltas))
            previous = totals
    return entries


# The ledger's values in the order its lines write them.
LEDGER_VALUES = ["coin", "paypal", "promptNum", "returnNum", "refreshNum", "AdViewsCoin", "AdViewsPaypal",
                 "coinCardAdViews", "paypalCardAdViews", "spaceShipCoinAdViews", "spaceShipPaypalAdViews",
                 "turntableAdViews", "promptAdViews", "refreshAdViews", "passRewardDoubleAdViews"]


def Execute(binary, run, timeout, keep):
    folder = Path(tempfile.mkdtemp(prefix=f"tiletray-economy-{run.kind}-{run.organic}-"))
    env = dict(os.environ)
    # The run reads no settings of the machine's own player.
    env["XDG_CONFIG_HOME"] = str(folder / "config")
    env["XDG_DATA_HOME"] = str(folder / "share")
    log = folder / "soak.log"
    with open(log, "w") as out:
        try:
            code = subprocess.run([str(binary)] + run.Flags(folder), stdout=out, stderr=subprocess.STDOUT, env=env,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            code = "timeout"
    if code != 0:
        tail = log.read_text(errors="replace").splitlines()[-6:]
        raise RunFailed(f"the soak ({run.Name()}) ended with {code}; its folder is kept at {folder}:\n  " +
                        "\n  ".join(tail))
    run.rows = ReadTrace(folder / "trace.csv")
    run.entries = ReadLedger(folder / "data" / "soak-ledger.log", LEDGER_VALUES)
    if not run.rows:
        raise RunFailed(f"the soak ({run.Name()}) ended no level; its folder is kept at {folder}")
    if keep:
        print(f"economy: {run.Name()}: kept {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return run


def ExecuteAll(binary, seed, levels, dayMinutes, timeout, keep=False):
    runs = [Run(kind, organic, seed, levels, dayMinutes) for organic, _ in INSTALLS for kind, _ in KINDS]
    with ThreadPoolExecutor(max_workers=len(runs)) as pool:
        futures = [pool.submit(Execute, binary, run, timeout, keep) for run in runs]
        return [f.result() for f in futures]
