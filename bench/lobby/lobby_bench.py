#!/usr/bin/env python3
"""The lobby's throughput, measured with the same load generator against the real service.

lobby_list_vs_static: requests per second of the game list page with 1,000 listed games, over
the same reply bytes served as a static file by nginx (wrk, keep-alive, 64 connections, rounds
interleaved, medians). lobby_list_p99_ms: the list's 99th percentile latency at that load.
lobby_record_rps_sqlite / _postgresql: record uploads per second on each storage.
Prints `figure <name> <value> <unit>` lines. Everything runs on loopback and stops by itself.
"""
import argparse
import hashlib
import http.client
import os
import pwd
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

GAMES = 1000
CONNECTIONS = 64


def md5(text):
    return hashlib.md5(text.encode("latin-1")).hexdigest()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Lobby:
    def __init__(self, binary, work, db, threads):
        config = os.path.join(work, "lobby.ini")
        self.process = subprocess.Popen(
            [binary, "serve", "--bind", "127.0.0.1", "--port", "0", "--db", db, "--config", config,
             "--threads", str(threads)],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        deadline = time.time() + 30
        while time.time() < deadline:
            line = self.process.stdout.readline()
            match = re.search(r"listening on http://127\.0\.0\.1:(\d+)/", line)
            if match:
                self.port = int(match.group(1))
                return
            if not line and self.process.poll() is not None:
                break
        self.stop()
        raise RuntimeError("the lobby did not start")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def run(args, stdin=""):
    return subprocess.run(args, input=stdin, text=True, capture_output=True, check=True).stdout


def wrk(url, seconds):
    out = run(["wrk", "-t2", f"-c{CONNECTIONS}", f"-d{seconds}s", "--latency", url])
    rps = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    value, unit = re.search(r"99%\s+([\d.]+)(us|ms|s)\b", out).groups()
    p99_ms = float(value) * {"us": 0.001, "ms": 1.0, "s": 1000.0}[unit]
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if errors:
        raise RuntimeError(f"{url}: {errors.group(1)} failed answers")
    return rps, p99_ms


def seed(binary, work, db):
    common = ["--config", os.path.join(work, "lobby.ini"), "--db", db]
    run([binary, "account", "add", "bench"] + common, "bench-password\n")
    stage = os.path.join(work, "Mapas", "Banco")
    os.makedirs(stage, exist_ok=True)
    with open(os.path.join(stage, "Config.ini"), "w") as f:
        f.write("[Datos]\r\nVersion=1\r\nNivel=1\r\n")
    out = run([binary, "stages", "add", stage] + common)
    return re.search(r"version 1 ([0-9a-f]{32})", out).group(1)


def record_url(port, digest):
    rec, ref, name = "1500", "700", "bench"
    crc = md5(rec + "Banco" + name + ref)
    return (f"http://127.0.0.1:{port}/vespermoor/online/actualizarrecord.php?Fas=Banco&Jug={name}"
            f"&Pas={md5('bench-password')}&Rec={rec}&ReF={ref}&CRC={crc}&CRF={digest}&Lng=es&Ver=14"
            f"&SVer=A&VFas=1&Vic=S&Onl=N&VOn=N&Idm=English&idp=1&trk=N")


def list_path():
    return (f"/vespermoor/online/leerpartidas.php?Ver=14&SVer=A&Lng=es&Jug=bench"
            f"&Pas={md5('bench-password')}&Idm=English&idp=1")


class Postgres:
    """A server of our own in a temporary folder, as the tests start it."""

    def __init__(self, work):
        bins = sorted(d for d in os.listdir("/usr/lib/postgresql"))
        self.bin = f"/usr/lib/postgresql/{bins[-1]}/bin"
        self.folder = tempfile.mkdtemp(prefix="vespermoor-pg-bench-")
        user = pwd.getpwnam("postgres")
        os.chown(self.folder, user.pw_uid, user.pw_gid)
        self.port = free_port()
        self.as_postgres([f"{self.bin}/initdb", "-D", f"{self.folder}/data", "-A", "trust", "-U",
                          "postgres", "-E", "UTF8", "--no-sync"])
        self.as_postgres([f"{self.bin}/pg_ctl", "-D", f"{self.folder}/data", "-l",
                          f"{self.folder}/log", "-w", "-o",
                          f"-p {self.port} -k {self.folder} -c listen_addresses=127.0.0.1", "start"])
        self.as_postgres([f"{self.bin}/createdb", "-h", "127.0.0.1", "-p", str(self.port), "-U",
                          "postgres", "lobby"])
        self.address = f"postgresql://postgres@127.0.0.1:{self.port}/lobby"

    def as_postgres(self, args):
        prefix = ["runuser", "-u", "postgres", "--"] if os.getuid() == 0 else []
        run(prefix + args)

    def stop(self):
        try:
            self.as_postgres([f"{self.bin}/pg_ctl", "-D", f"{self.folder}/data", "-m", "fast",
                              "-w", "stop"])
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lobby", required=True)
    parser.add_argument("--seconds", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--threads", type=int, default=4)  # the service's default
    args, _ = parser.parse_known_args()  # scripts/bench passes Google Benchmark's options
    for tool in ("wrk", "nginx"):
        if not shutil.which(tool):
            sys.exit(f"bench_lobby: {tool} is missing (scripts/setup installs it)")

    work = tempfile.mkdtemp(prefix="vespermoor-lobby-bench-")
    os.chmod(work, 0o755)  # nginx's workers read the static copy
    lobby = nginx = postgres = None
    try:
        with open(os.path.join(work, "lobby.ini"), "w") as f:
            f.write("[Service]\r\nMaintainEverySeconds=3600\r\n")
        db = os.path.join(work, "lobby.db")
        digest = seed(args.lobby, work, db)
        lobby = Lobby(args.lobby, work, db, args.threads)

        # 1,000 games, each from its own port of this machine.
        conn = http.client.HTTPConnection("127.0.0.1", lobby.port)
        for i in range(GAMES):
            conn.request("GET", f"/vespermoor/online/crearpartida.php?Ser=bench"
                                f"&Pas={md5('bench-password')}&Ver=14&SVe=A"
                                f"&Com=PARTIDA%20VESPERMOOR%20ONLINE&Lng=es&Por={10000 + i}&Ham=N")
            reply = conn.getresponse().read()
            assert reply.startswith(b"&&"), reply
        time.sleep(1.1)  # the list is built again at most once a second
        conn.request("GET", list_path())
        body = conn.getresponse().read()
        conn.close()
        assert body.count(b"$@#") == GAMES, "the list does not hold every game"

        static = os.path.join(work, "www", "vespermoor", "online")
        os.makedirs(static)
        with open(os.path.join(static, "leerpartidas.php"), "wb") as f:
            f.write(body)
        for d in (os.path.join(work, "www"), os.path.join(work, "www", "vespermoor"), static):
            os.chmod(d, 0o755)
        nginx_port = free_port()
        with open(os.path.join(work, "nginx.conf"), "w") as f:
            f.write(f"""daemon off;
worker_processes {args.threads};
pid {work}/nginx.pid;
error_log {work}/nginx.err;
events {{ worker_connections 1024; }}
http {{
  access_log off;
  default_type text/plain;
  keepalive_requests 1000000;
  client_body_temp_path {work}/tmp;
  proxy_temp_path {work}/tmp;
  fastcgi_temp_path {work}/tmp;
  uwsgi_temp_path {work}/tmp;
  scgi_temp_path {work}/tmp;
  server {{
    listen 127.0.0.1:{nginx_port};
    root {work}/www;
  }}
}}
""")
        nginx = subprocess.Popen(["nginx", "-c", os.path.join(work, "nginx.conf"), "-p", work],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        c = http.client.HTTPConnection("127.0.0.1", nginx_port)
        c.request("GET", list_path())
        assert c.getresponse().read() == body, "nginx does not serve the same bytes"
        c.close()

        lobby_rps, static_rps, p99s, static_p99s = [], [], [], []
        for _ in range(args.rounds):
            rps, p99 = wrk(f"http://127.0.0.1:{lobby.port}{list_path()}", args.seconds)
            lobby_rps.append(rps)
            p99s.append(p99)
            rps, p99 = wrk(f"http://127.0.0.1:{nginx_port}{list_path()}", args.seconds)
            static_rps.append(rps)
            static_p99s.append(p99)
        print(f"list rounds: lobby {lobby_rps} static {static_rps}")
        print(f"p99 ms: lobby {p99s} static {static_p99s}")
        figures = [
            ("lobby_list_rps", statistics.median(lobby_rps), "req/s"),
            ("static_list_rps", statistics.median(static_rps), "req/s"),
            ("lobby_list_vs_static", statistics.median(lobby_rps) / statistics.median(static_rps), "ratio"),
            ("lobby_list_p99_ms", statistics.median(p99s), "ms"),
            ("static_list_p99_ms", statistics.median(static_p99s), "ms"),
        ]
        nginx.terminate()
        nginx.wait()
        nginx = None

        records = [wrk(record_url(lobby.port, digest), args.seconds)[0] for _ in range(args.rounds)]
        print(f"record rounds sqlite: {records}")
        figures.append(("lobby_record_rps_sqlite", statistics.median(records), "req/s"))
        lobby.stop()
        lobby = None

        try:
            postgres = Postgres(work)
        except (OSError, subprocess.CalledProcessError, KeyError) as error:
            print(f"no PostgreSQL server: {error}")
        if postgres:
            digest = seed(args.lobby, work, postgres.address)
            lobby = Lobby(args.lobby, work, postgres.address, args.threads)
            records = [wrk(record_url(lobby.port, digest), args.seconds)[0] for _ in range(args.rounds)]
            print(f"record rounds postgresql: {records}")
            figures.append(("lobby_record_rps_postgresql", statistics.median(records), "req/s"))

        for name, value, unit in figures:
            print(f"figure {name} {value:.3f} {unit}")
    finally:
        if lobby:
            lobby.stop()
        if nginx:
            nginx.terminate()
            nginx.wait()
        if postgres:
            postgres.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
