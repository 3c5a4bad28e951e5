#!/usr/bin/env python3
"""Inputs of the `play` target that hold extreme numbers, and a runner for them.

Byte mutations seldom turn a number of a stage file into one near an int's ends, so these
variants of the demo stages do it on purpose:
  entries  one field of every enemy entry set to an extreme value, the player started at each
           stretch of the stage that has entries;
  tables   one key of one enemy, boss or base class, set by the stage's own variant-A table to an
           extreme value, the player started beside an entry of that class.

  extremes.py make entries|tables GAME_FOLDER OUT_FOLDER
  extremes.py run FUZZ_PLAY FOLDER LOG
`run` plays every file of the folder, one share of them on each core (VESPERMOOR_FUZZ_PARALLEL sets
how many), starts again after a file that stopped the target, and writes the first report of each
source place to LOG; it exits 1 when there was one.
"""
import os
import re
import subprocess
import sys
import threading

FILES = ["mapa.pmg", "eventos.pme", "Config.ini", "Info.ini", "Graficos.ini", "Enemigos.ini"]
# Fields of an entry line by their place: int32 and int16 ones.
FIELDS32 = {2: "X", 3: "Y", 9: "Id", 10: "Grupo", 12: "Cada", 13: "VariacionX", 14: "VariacionY",
            17: "Z", 18: "Extra", 19: "Param1", 20: "Param2", 21: "PosYIni", 22: "PosYFin",
            23: "Cantidad"}
FIELDS16 = {4: "Numero", 5: "Velocidad", 6: "Disparo", 7: "Capsula"}
VALUES32 = [b"2147483647", b"-2147483648", b"-1", b"0", b"100000", b"-100000"]
VALUES16 = [b"32767", b"-32768", b"-1", b"0", b"255"]
TABLE_VALUES = [b"2147483647", b"-2147483648", b"-1", b"0", b"65536"]
ENTRY_LINE_FIELDS = 24
MAX_STARTS = 8


def read_stage(stage_folder):
    return {f: open(os.path.join(stage_folder, f), "rb").read() for f in FILES}


def started_at(config, x):
    return re.sub(rb"\nX1=-?\d+", b"\nX1=%d" % x, config)


def entry_lines(events):
    return [line.split(b",") for line in events.split(b"\n") if line.count(b",") >= ENTRY_LINE_FIELDS]


class Writer:
    """Names each input and gives it a player style of its own in the first three bytes."""

    def __init__(self, out):
        self.out = out
        self.count = 0
        os.makedirs(out, exist_ok=True)

    def write(self, name, parts):
        n = self.count
        style = bytes([n % 256, 0x40 | (n // 256) % 2, 0])  # short tick, weapon level 2
        with open(os.path.join(self.out, name), "wb") as f:
            f.write(style + b"\0".join(parts[f] for f in FILES))
        self.count += 1


def make_entries(game, writer):
    maps = os.path.join(game, "Mapas")
    for stage in sorted(os.listdir(maps)):
        folder = os.path.join(maps, stage)
        if not os.path.isfile(os.path.join(folder, "eventos.pme")):
            continue
        base = read_stage(folder)
        lines = entry_lines(base["eventos.pme"])
        starts = sorted({max(50, int(f[0]) - 150) // 200 * 200 + 50 for f in lines})
        # A long stage is met at a few of its stretches, spread over its length.
        if len(starts) > MAX_STARTS:
            starts = [starts[i * len(starts) // MAX_STARTS] for i in range(MAX_STARTS)]
        for fields, values in ((FIELDS32, VALUES32), (FIELDS16, VALUES16)):
            for place, name in fields.items():
                for v in values:
                    changed = []
                    for line in base["eventos.pme"].split(b"\n"):
                        f = line.split(b",")
                        if len(f) > ENTRY_LINE_FIELDS:
                            f[place] = v
                        changed.append(b",".join(f))
                    for x in starts:
                        parts = dict(base, **{"eventos.pme": b"\n".join(changed),
                                              "Config.ini": started_at(base["Config.ini"], x)})
                        writer.write(f"{stage}_{name}_{v.decode()}_{x}", parts)


def shared_sections(game):
    text = open(os.path.join(game, "Enemigos", "Enemigos.ini"), "rb").read().decode("latin-1")
    sections, current = {}, None
    for line in text.splitlines():
        m = re.match(r"\[(\w+)\]", line)
        if m:
            current = m.group(1)
            sections[current] = []
        elif current and "=" in line:
            sections[current].append(line.split("=")[0].strip())
    return sections


def first_entry(game, clase, numero):
    """A stage with an entry of the class and number, and the entry's X."""
    maps = os.path.join(game, "Mapas")
    for stage in sorted(os.listdir(maps)):
        path = os.path.join(maps, stage, "eventos.pme")
        if not os.path.isfile(path):
            continue
        for f in entry_lines(open(path, "rb").read()):
            if f[16] == clase and f[1] == b"0" and int(f[4]) == numero:
                return stage, int(f[2])
    return None, None


def make_tables(game, writer):
    classes = {"Enemy": b"N", "Boss_": b"M", "Base_": b"B"}
    for section, keys in shared_sections(game).items():
        m = re.match(r"(Enemy|Boss_|Base_)(\d+)$", section)
        if not m:
            continue
        stage, x = first_entry(game, classes[m.group(1)], int(m.group(2)))
        if stage is None:
            print(f"extremes: no stage has an entry of {section}", file=sys.stderr)
            continue
        base = read_stage(os.path.join(game, "Mapas", stage))
        config = started_at(base["Config.ini"], max(50, x - 150))
        for key in keys:
            for v in TABLE_VALUES:
                table = f"[{section}A]\n{key}={v.decode()}\n".encode()
                parts = dict(base, **{"Config.ini": config, "Enemigos.ini": table})
                writer.write(f"{section}_{key}_{v.decode()}", parts)


def play_share(binary, files, env, batch, report):
    """Plays the files in batches; after a file that stops the target, goes on past it."""
    i = 0
    while i < len(files):
        chunk = files[i:i + batch]
        p = subprocess.run([binary, "-timeout=10"] + chunk, env=env, capture_output=True,
                           text=True, errors="replace")
        if p.returncode == 0:
            i += len(chunk)
            continue
        ran = re.findall(r"^Running: (.*)$", p.stderr, re.M)
        bad = ran[-1] if ran else chunk[0]
        report(bad, p.stderr)
        i = files.index(bad) + 1


def run(binary, folder, log, batch=300, jobs=None):
    files = sorted(os.path.join(folder, f) for f in os.listdir(folder))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=32",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    jobs = jobs or os.cpu_count() or 1
    seen = {}
    lock = threading.Lock()
    with open(log, "a") as out:
        def report(bad, stderr):
            what = re.search(r"(runtime error: .*|ERROR: AddressSanitizer: [^\n]*|"
                             r"ERROR: libFuzzer: [^\n]*)", stderr)
            where = re.search(r"#[0-9]+ 0x[0-9a-f]+ in (vm::\S+) (\S+)", stderr)
            key = where.group(2) if where else "?"
            with lock:
                if key in seen:
                    return
                seen[key] = bad
                out.write(f"FINDING {bad}\n{what.group(1) if what else '?'}\n"
                          f"{where.group(0) if where else ''}\n\n")
                out.flush()

        # Every core plays its own share: every jobs-th file, so each share mixes the stages.
        shares = [files[k::jobs] for k in range(jobs)]
        workers = [threading.Thread(target=play_share, args=(binary, share, env, batch, report))
                   for share in shares if share]
        for w in workers:
            w.start()
        for w in workers:
            w.join()
        out.write(f"DONE {len(files)} files, {len(seen)} findings\n")
    return 1 if seen else 0


def main(argv):
    if len(argv) == 5 and argv[1] == "make" and argv[2] in ("entries", "tables"):
        writer = Writer(argv[4])
        (make_entries if argv[2] == "entries" else make_tables)(argv[3], writer)
        print(f"extremes: {writer.count} {argv[2]} inputs in {argv[4]}")
        return 0
    if len(argv) == 5 and argv[1] == "run":
        jobs = int(os.environ.get("VESPERMOOR_FUZZ_PARALLEL", "0")) or None
        return run(argv[2], argv[3], argv[4], jobs=jobs)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
