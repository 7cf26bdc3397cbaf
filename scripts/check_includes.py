#!/usr/bin/env python3
"""Fails on an include that points the wrong way and prints the offending line.

Rules (docs/ARCHITECTURE.md, "What may include what"):
  - Libraries, from the ground up: engine <- platform <- framework <- game <- devtools <- app.
    A file includes only from its own library or one to its left.
  - Inside the framework, its base (the value type, text, JSON, codecs and crypto, the event
    types, the server object model) includes nothing else of the framework.
  - The managers of ads/, analytics/ and market/ are included only from their own folder, the
    boot (core/boot/) and the facade (core/facade/); everyone else reaches them through the
    facade's access objects, their events or an interface of their own.
  - A framework popup, canvas, button or widget (a file in a ui/ folder or named so) includes no manager
    of another folder: it reaches the other services through the facade's access objects, their
    events or an interface it owns. The managers the facade itself hands out, and the screen
    manager that hosts every screen's canvas, are the exceptions.
  - Inside the game, its folders stand on each other in the layers of GAME_LAYERS: a file
    includes from its own folder or a folder of a lower layer, never from its own layer's other
    folders or a higher one. Where a lower folder must reach a higher one, it does so through an
    interface or event it owns, which the higher one implements or raises. The pairs of
    GAME_UPWARD, each with its reason, are the only exceptions; a game folder missing from the
    layers fails until it is placed.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

LIBRARIES = [
    ("engine", ["engine"]),
    ("platform", ["platform"]),
    ("framework", ["core", "services", "settings", "server", "ads", "market", "analytics", "toolkit"]),
    ("game", ["game"]),
    ("devtools", ["devtools"]),
    ("app", ["app"]),
]
FRAMEWORK_BASE = [
    "core/variant",
    "core/text",
    "core/json",
    "core/crypto",
    "core/events",
    "server/json",
    "settings/model",
]
COMPOSITION_ROOTS = ["core/boot", "core/facade"]
GUARDED_FOLDERS = ["ads", "analytics", "market"]
MANAGER = re.compile(r"(^|/)[A-Za-z0-9]*Manager\.h$")
# Managers that are static services every caller may reach directly, as the crash-report log is.
STATIC_SERVICES = ["analytics/crashreport/CrashReportManager.h"]
UI_FILE = re.compile(r"(^|/)ui/|(PopUp|Popup|Canvas|Button|Widget|Indicator|UIFollow)[A-Za-z]*\.(h|cpp)$")
# CoreAccess::GetUseStats hands out the use statistics; the screens live on the screen manager.
UI_REACHABLE_MANAGERS = ["core/stats/UseStatsManager.h", "services/screens/ScreenManager.h"]
# The game's folders, from the ground up; the folders of one layer do not include each other.
GAME_LAYERS = [
    # The project's bindings (keys, scene root, server interface) and the game's bus; the
    # server-tuned settings and the skill assets they tune.
    ["glue", "settings"],
    # Interstitials between screens and the ad locations.
    ["ads"],
    # The café: stations, belts, machines, customers, cup stock and the in-game manager, with the
    # interfaces through which it asks the folders above.
    ["simulation"],
    # The footage switches that change the café; the café's milestones as analytics events.
    ["capture", "events"],
    # Boosters, rewarded videos, skills, station and machine upgrades and their panels.
    ["progression"],
    # Quests, the loyalty card and offline earnings; the race.
    ["quests", "leaderboard"],
    # The café level's interface: the HUD, the station pages, the windows, shop and effects.
    ["ui"],
    # The tutorial's director and the café's steps; the map and van; the brew ladder; the wheel.
    ["tutorial", "meta", "brewladder", "spinwheel"],
]
# (lower folder, higher folder): the pairs whose includes may still point up, and why.
GAME_UPWARD = {
    ("simulation", "progression"): (
        "the in-game manager starts, restores and unlocks the boosters and refreshes the upgrade "
        "lines it finds in the scene (GameManagerInGame*.cpp, GameManagerUpgrades.cpp), the cup "
        "stock shows the infinite-cups booster's timer and asks for its video "
        "(CupResourceController.cpp), the spawner asks the golden-cup booster "
        "(CoffeeCupSpawnPos.cpp): the boosters are scene components the café drives directly"
    ),
    ("simulation", "leaderboard"): (
        "the café's race part pays the race's prize and offers the race's tutorial step from the "
        "race's settings and content, which the leaderboard folder owns (CafeRace.cpp)"
    ),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def library_of(path):
    top = path.split("/", 1)[0]
    for rank, (name, folders) in enumerate(LIBRARIES):
        if top in folders:
            return rank, name
    return None, None


def under(path, folders):
    return any(path == f or path.startswith(f + "/") for f in folders)


def resolve(source, target):
    """The included file as a path from the root, or None when it is no file of ours."""
    if (ROOT / target).exists():
        return target
    local = (ROOT / source).parent / target
    if local.exists():
        return str(local.resolve().relative_to(ROOT))
    return None


def game_layer(path):
    """The layer of a game file's folder: its index in GAME_LAYERS, or None."""
    parts = path.split("/")
    if parts[0] != "game" or len(parts) < 3:
        return None
    for rank, folders in enumerate(GAME_LAYERS):
        if parts[1] in folders:
            return rank
    return None


def check_game(source, target):
    if not (source.startswith("game/") and target.startswith("game/")):
        return None
    folder, target_folder = source.split("/")[1], target.split("/")[1]
    if folder == target_folder or len(target.split("/")) < 3:
        return None
    rank, target_rank = game_layer(source), game_layer(target)
    if rank is None:
        return f"game/{folder}/ is in no layer of GAME_LAYERS"
    if target_rank is None:
        return f"game/{target_folder}/ is in no layer of GAME_LAYERS"
    if target_rank < rank or (folder, target_folder) in GAME_UPWARD:
        return None
    if target_rank == rank:
        return f"game/{folder}/ and game/{target_folder}/ share a layer: neither includes the other"
    return f"game/{target_folder}/ stands above game/{folder}/"


def check(source, line_no, line, target):
    rank, _ = library_of(source)
    target_rank, target_lib = library_of(target)
    if target_rank is None:
        return None
    if target_rank > rank:
        return f"{target_lib} is to the right of {library_of(source)[1]}"
    if under(source, FRAMEWORK_BASE) and target_lib == "framework" and not under(target, FRAMEWORK_BASE):
        return "the framework's base includes nothing else of the framework"
    for folder in GUARDED_FOLDERS:
        if (
            under(target, [folder])
            and MANAGER.search(target)
            and target not in STATIC_SERVICES
            and not under(source, [folder] + COMPOSITION_ROOTS)
        ):
            return f"only {folder}/, the boot and the facade include a manager of {folder}/"
    if (
        library_of(source)[1] == "framework"
        and UI_FILE.search(source)
        and MANAGER.search(target)
        and target.rsplit("/", 1)[0] != source.rsplit("/", 1)[0]
        and target not in STATIC_SERVICES + UI_REACHABLE_MANAGERS
    ):
        return "a popup, canvas or widget reaches another folder's manager through the facade"
    return check_game(source, target)


def main():
    failures = 0
    folders = [f for _, fs in LIBRARIES for f in fs]
    for folder in folders:
        base = ROOT / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            source = str(path.relative_to(ROOT))
            for line_no, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(source, match.group(1))
                if target is None:
                    continue
                reason = check(source, line_no, line, target)
                if reason:
                    print(f"{source}:{line_no}: {line.strip()}  ({reason})")
                    failures += 1
    if failures:
        print(f"{failures} include(s) against the include rules", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
