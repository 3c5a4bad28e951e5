#!/usr/bin/env python3
"""An installation as a user gets it: installed into a fresh prefix that is then made read-only,
the programs started under a fresh home with the headless platform. What they write must land in
the user's folders and nothing under the prefix may change.

usage: InstallTest.py <build-folder> <cmake>
"""
import json
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

PROGRAMS = ["vespermoor", "mapwright", "vespermoor-sim", "stagetool", "dxgtool"]
WAIT_S = 30  # a sanitised build starts slowly; a healthy start takes a few seconds


def snapshot(folder):
    """Every entry below the folder with its size and time of change."""
    entries = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            entries[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return entries


def set_writable(folder, writable):
    for root, dirs, files in os.walk(folder):
        for name in dirs + files + [""]:
            path = os.path.join(root, name) if name else root
            if os.path.islink(path):
                continue
            mode = os.stat(path).st_mode
            write = stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH
            os.chmod(path, (mode | stat.S_IWUSR) if writable else (mode & ~write))


def start_until(command, env, cwd, ready):
    """Starts a window program, waits until `ready()` holds, then ends it. True when it held."""
    with open(os.path.join(cwd, "..", "out.txt"), "ab") as out:
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=out, stderr=out)
        deadline = time.monotonic() + WAIT_S
        held = False
        while time.monotonic() < deadline and process.poll() is None:
            if ready():
                held = True
                break
            time.sleep(0.2)
        held = held or ready()
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        return held


def main():
    build, cmake = sys.argv[1], sys.argv[2]
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)
            print("FAIL:", what)

    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        home = os.path.join(tmp, "home")
        cwd = os.path.join(tmp, "cwd")
        os.makedirs(home)
        os.makedirs(cwd)
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)

        share = os.path.join(prefix, "share")
        for program in PROGRAMS:
            check(os.access(os.path.join(prefix, "bin", program), os.X_OK), "bin/" + program)
        for path in ["vespermoor/Graficos/graficos.dxg", "vespermoor/Mapas/Tutorial/mapa.pmg",
                     "vespermoor/Lenguajes/English.lng",
                     "applications/vespermoor.desktop", "applications/mapwright.desktop",
                     "metainfo/vespermoor.metainfo.xml", "metainfo/mapwright.metainfo.xml",
                     "icons/hicolor/16x16/apps/vespermoor.png",
                     "icons/hicolor/256x256/apps/mapwright.png",
                     "man/man6/vespermoor.6.gz", "man/man1/stagetool.1.gz",
                     "doc/vespermoor/copyright"]:
            check(os.path.isfile(os.path.join(share, path)), "share/" + path)
        # What a run of the programs in the build's game folder leaves is not installed.
        for path in ["vespermoor/Jugadores", "vespermoor/SnapShots", "vespermoor/Vespermoor Online.ini"]:
            check(not os.path.exists(os.path.join(share, path)), "not installed: " + path)

        before = snapshot(prefix)
        set_writable(prefix, False)
        try:
            env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
            env.update(HOME=home, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
                       LANG="C.UTF-8")
            bin_ = os.path.join(prefix, "bin")
            config = os.path.join(home, ".config", "vespermoor")
            data = os.path.join(home, ".local", "share", "vespermoor")

            for program in PROGRAMS:
                run = subprocess.run([os.path.join(bin_, program), "--version"], env=env,
                                     cwd=cwd, capture_output=True, text=True, timeout=60)
                check(run.returncode == 0 and run.stdout.startswith(program + " "),
                      program + " --version: " + run.stdout + run.stderr)
                run = subprocess.run([os.path.join(bin_, program), "--help"], env=env, cwd=cwd,
                                     capture_output=True, text=True, timeout=60)
                check(run.returncode == 0 and "usage" in run.stdout, program + " --help")

            # The game's first start makes the user's folders and writes the built-in texts there.
            spanish = os.path.join(data, "Lenguajes", "Espa\u00f1ol.lng")
            check(start_until([os.path.join(bin_, "vespermoor")], env, cwd,
                              lambda: os.path.isfile(spanish)), "the game wrote " + spanish)
            for folder in ["Jugadores", "SnapShots", "Mapas"]:
                check(os.path.isdir(os.path.join(data, folder)), "the game made " + folder)

            # The editor's first start points the game kind at the installed data.
            ini = os.path.join(config, "Mapwright.ini")
            check(start_until([os.path.join(bin_, "mapwright")], env, cwd,
                              lambda: os.path.isfile(ini)), "the editor wrote " + ini)
            if os.path.isfile(ini):
                with open(ini, "rb") as f:
                    check(b"share/vespermoor" in f.read(), "Mapwright.ini names the installed data")

            # A stage of the user's own plays from the installed game, as the shipped ones do.
            own = os.path.join(data, "Mapas", "Propia")
            shutil.copytree(os.path.join(share, "vespermoor", "Mapas", "Tutorial"), own)
            set_writable(own, True)
            run = subprocess.run([os.path.join(bin_, "vespermoor-sim"), "--stage", "Propia",
                                  "--ticks", "5"], env=env, cwd=cwd, capture_output=True,
                                 text=True, timeout=120)
            check(run.returncode == 0, "the simulator played the user's stage: " + run.stderr)
            if run.returncode == 0:
                check(json.loads(run.stdout).get("game", "").endswith("share/vespermoor/"),
                      "the simulator read the installed data")

            check(snapshot(prefix) == before, "nothing under the prefix changed")
            check(os.listdir(cwd) == [], "nothing written in the working folder")
        finally:
            set_writable(prefix, True)
        if failures:
            out = os.path.join(tmp, "out.txt")
            if os.path.isfile(out):
                with open(out, "rb") as f:
                    sys.stdout.write(f.read().decode("utf-8", "replace")[-4000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
