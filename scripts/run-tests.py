#!/usr/bin/env python3
"""Runs every test of the test build, many tests to a process, in shuffled order.

Starting a process, a virtual X server and the program for each test case
costs far more than most tests take. So the cases of each test suite (one
fixture) run together in one process, in shuffled order, with the state each
test needs set by its fixture; a long suite is split into several shards.
Each parallel slot has a virtual X server of its own, used by one process
after the other (a server is started afresh after a process that failed), so
that processes running side by side never see each other's pointer, keys or
windows; before each test the fixtures put the pointer, the input queue and
the program's test seams back as a fresh process has them. The order is
shuffled with a seed that is printed; `ORLANVIS_TEST_SEED=<seed>` repeats it.
`--mix` puts the cases of different suites of a binary into the same shard,
to look for tests that depend on the suites run before them.

A test that fails, crashes or passes its time-out in a shard is run once more
alone, in a process and on a server of its own, as `ctest` runs it; the run
then lists every test that needed this retry, so flaky and order-dependent
tests are seen and mended. Tests a crashed shard did not reach are run in a
new shard. The run ends with the ten slowest tests and the failures.

Per-test times are kept in <build>/test-times.json to balance the shards of
the next run (only of the tests the binaries hold: a renamed or removed
test's time is dropped); a fresh build starts from
scripts/test-times-seed.json, the times of the slow tests as measured once.

  scripts/run-tests.py [--build-dir build/test] [--jobs N] [--seed S]
                       [--filter REGEX|@FILE] [--mix] [--summary FILE]
                       [--timeout SECONDS] [--estimate SECONDS]
"""

import argparse
import json
import os
import random
import re
import select
import signal
import subprocess
import sys
import tempfile
import queue
import threading
import time
from concurrent.futures import ThreadPoolExecutor

TEST_TIMEOUT = 90.0  # seconds one test may take, as ctest's TIMEOUT
SHARD_TARGET = 25.0  # seconds of estimated work per shard (at most)
DEFAULT_ESTIMATE = 0.4  # seconds assumed for a test never timed before
SEED_TIMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test-times-seed.json")
TEST_ENV = {
    "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=1",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    "GTEST_COLOR": "no",
}

RUN_RE = re.compile(r"^\[ RUN      \] (\S+)")
END_RE = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] (\S+?)(?:, where .*)? \((\d+) ms\)$")

print_lock = threading.Lock()


def say(text):
    with print_lock:
        print(text, flush=True)


def list_tests(binary):
    """Names (Suite.Case) of a test binary's enabled tests."""
    out = subprocess.run([binary, "--gtest_list_tests"], capture_output=True, text=True,
                         env={**os.environ, **TEST_ENV}, timeout=120)
    if out.returncode != 0:
        raise RuntimeError(f"{binary} --gtest_list_tests failed:\n{out.stdout}{out.stderr}")
    names, suite = [], ""
    for line in out.stdout.splitlines():
        if not line.strip():
            continue
        text = line.split("#", 1)[0].strip()
        if not line.startswith(" "):
            suite = text
        elif "DISABLED_" not in suite + text:
            names.append((suite.rstrip("."), suite + text))
    return names


class XServer:
    """A private Xvfb; it picks a free display number itself (-displayfd)."""

    def __init__(self):
        self.proc = None
        self.display = None

    def start(self):
        read_fd, write_fd = os.pipe()
        self.log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=self.log, start_new_session=True)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 60
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_fd], [], [], 1.0)
            if ready:
                chunk = os.read(read_fd, 64)
                if not chunk:
                    break
                number += chunk
        os.close(read_fd)
        if not number.strip():
            self.stop()
            self.log.seek(0)
            raise RuntimeError("Xvfb did not start: " + self.log.read().decode(errors="replace"))
        self.display = ":" + number.decode().strip()
        return self.display

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc = None


class Runner:
    def __init__(self, args):
        self.args = args
        self.build = os.path.abspath(args.build_dir)
        self.logs = os.path.join(self.build, "test-logs")
        os.makedirs(self.logs, exist_ok=True)
        self.own_display = not os.environ.get("DISPLAY")
        self.jobs = args.jobs if self.own_display else 1
        self.times_file = os.path.join(self.build, "test-times.json")
        # The slow tests' times as a run measured them, so that a fresh
        # build's first run splits its long suites too; this build's own
        # times take their place once it has run them.
        self.known = {}
        for path in (SEED_TIMES, self.times_file):
            try:
                with open(path) as f:
                    self.known.update(json.load(f))
            except (OSError, ValueError):
                pass
        self.times = {}  # test -> seconds, this run
        self.passed = set()
        self.skipped = set()
        self.failed_first = {}  # test -> (binary, output of the failure)
        self.lock = threading.Lock()
        self.serial = 0

    # ---- one process running a list of tests ----
    def run_process(self, binary, tests, tag, server, shuffle_seed=None):
        """Runs tests of binary in one process on server (None: on DISPLAY).

        Returns (results, running, sections, log path, seconds, clean):
        results maps each finished test to "OK", "FAILED" or "SKIPPED";
        running is the test that was running when the process crashed or
        passed its time-out (None when it ended normally); sections holds
        each test's output; clean tells that the process ended well."""
        env = {**os.environ, **TEST_ENV}
        if server is not None:
            env["DISPLAY"] = server.display
        cmd = [binary, "--gtest_filter=" + ":".join(tests)]
        if shuffle_seed is not None:
            cmd += ["--gtest_shuffle", f"--gtest_random_seed={shuffle_seed % 99999 + 1}"]
        results, running, lines, sections = {}, None, [], {}
        started = time.monotonic()
        current_start = 0
        crashed_after_all = False
        # In the build folder, as ctest runs them: tests find their data
        # files by paths relative to it.
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                                start_new_session=True, cwd=self.build)
        fd = proc.stdout.fileno()
        buf = b""
        last = time.monotonic()
        timed_out = False
        while True:
            ready, _, _ = select.select([fd], [], [], 1.0)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    break
                buf += chunk
                *complete, buf = buf.split(b"\n")
                for raw in complete:
                    line = raw.decode(errors="replace")
                    lines.append(line)
                    m = RUN_RE.match(line)
                    if m:
                        running = m.group(1)
                        current_start = len(lines) - 1
                        last = time.monotonic()
                        continue
                    m = END_RE.match(line)
                    if m and m.group(2) == running:
                        results[running] = m.group(1)
                        self.times[running] = int(m.group(3)) / 1000.0
                        sections[running] = "\n".join(lines[current_start:])
                        running = None
                        last = time.monotonic()
            # A test's own time-out, counted from its start (the first
            # one also covers the process's and the program's start).
            if time.monotonic() - last > self.args.timeout:
                timed_out = True
                os.killpg(proc.pid, signal.SIGKILL)
                break
        proc.wait()
        if timed_out:
            lines.append(f"*** killed: no test finished within {self.args.timeout:.0f} s")
        elif proc.returncode != 0 and running is None and not any(r == "FAILED" for r in results.values()):
            # Crashed between tests (or in start-up before any test ran).
            lines.append(f"*** exit status {proc.returncode} with no test failed")
            running = next((t for t in tests if t not in results), None)
            crashed_after_all = running is None
        if running is not None:
            sections[running] = "\n".join(lines[current_start:])
        text = "\n".join(lines)
        with self.lock:
            self.serial += 1
            path = os.path.join(self.logs, f"{os.path.basename(binary)}-{tag}-{self.serial}.log")
        with open(path, "w") as f:
            f.write(f"$ {' '.join(cmd[:1] + cmd[2:])} (filter of {len(tests)} tests)\n{text}\n")
        if crashed_after_all:
            # The process failed after its last test (at exit): no test can
            # be blamed, so each is counted as failed and run alone again.
            results = {t: "FAILED" for t in results}
        clean = proc.returncode == 0 and running is None
        return results, running, sections, path, time.monotonic() - started, clean

    # ---- shards ----
    def estimate(self, test):
        return self.known.get(test, self.args.estimate)

    def make_shards(self, binary, tests, rng):
        """Shards of (binary, tests, estimated seconds): a suite's tests
        together (all of the binary's with --mix), split when long."""
        groups = {}
        for suite, name in tests:
            groups.setdefault("" if self.args.mix else suite, []).append(name)
        shards = []
        for names in groups.values():
            rng.shuffle(names)
            total = sum(self.estimate(t) for t in names)
            count = min(len(names), max(1, round(total / SHARD_TARGET)))
            parts = [[] for _ in range(count)]
            loads = [0.0] * count
            for t in sorted(names, key=self.estimate, reverse=True):
                i = loads.index(min(loads))
                parts[i].append(t)
                loads[i] += self.estimate(t)
            for part, load in zip(parts, loads):
                if part:
                    rng.shuffle(part)
                    shards.append((binary, part, load))
        return shards

    def server_for(self, slot, fresh=False):
        """The slot's virtual X server (None when the tests use DISPLAY)."""
        if not self.own_display:
            return None
        server = self.servers.get(slot)
        if server is not None and (fresh or server.proc is None or server.proc.poll() is not None):
            server.stop()
            server = None
        if server is None:
            for attempt in range(3):
                try:
                    server = XServer()
                    server.start()
                    break
                except RuntimeError as e:
                    say(f"    slot {slot}: {e}")
                    server = None
            if server is None:
                raise RuntimeError("no virtual X server would start")
            self.servers[slot] = server
        return server

    def run_shard(self, slot, binary, tests, seed):
        try:
            server = self.server_for(slot)
            results, running, sections, log, seconds, clean = self.run_process(binary, tests, "shard", server, seed)
        except RuntimeError as e:
            say(f"    {os.path.basename(binary)}: {e}")
            with self.lock:
                for t in tests:
                    self.failed_first[t] = (binary, str(e))
            return []
        if not clean and server is not None:
            # Whatever a failed process left on its server goes with it.
            self.server_for(slot, fresh=True)
        with self.lock:
            for t, r in results.items():
                if r == "FAILED":
                    self.failed_first[t] = (binary, sections.get(t, ""))
                else:
                    self.passed.add(t)
                    if r == "SKIPPED":
                        self.skipped.add(t)
            if running is not None:
                self.failed_first[running] = (binary, sections.get(running, "") or open(log).read()[-4000:])
            self.done += 1
            number = self.done
        failed = [t for t, r in results.items() if r == "FAILED"] + ([running] if running else [])
        note = f", {len(failed)} failed" if failed else ""
        say(f"[{number}/{self.total}] {os.path.basename(binary)}: {len(results)} tests in {seconds:.1f} s{note}")
        for t in failed:
            say(f"    first run failed: {t} (log: {os.path.relpath(log)})")
        # Tests the process never reached (it crashed or was killed) run in
        # a fresh process.
        pending = [t for t in tests if t not in results and t != running]
        if pending:
            say(f"    {len(pending)} tests not reached; running them in a new process")
        return pending

    def worker(self, slot, work, seed):
        while True:
            try:
                _, _, binary, tests = work.get_nowait()
            except queue.Empty:
                return
            pending = self.run_shard(slot, binary, tests, seed)
            if pending:
                with self.lock:
                    self.total += 1
                work.put((0.0, next(self.order), binary, pending))

    def retry(self, test):
        binary = self.failed_first[test][0]
        server = None
        try:
            if self.own_display:
                server = XServer()
                server.start()
            results, running, sections, log, _, _ = self.run_process(binary, [test], "retry", server)
        except RuntimeError as e:
            return test, False, str(e), "(none)"
        finally:
            if server is not None:
                server.stop()
        ok = results.get(test) in ("OK", "SKIPPED")
        return test, ok, sections.get(test, "") or open(log).read()[-6000:], log

    def run(self):
        binaries = sorted(os.path.join(self.build, f) for f in os.listdir(self.build)
                          if f.startswith("test_") and os.access(os.path.join(self.build, f), os.X_OK)
                          and os.path.isfile(os.path.join(self.build, f)))
        if not binaries:
            say(f"run-tests: no test binaries in {self.build}")
            return 1
        seed = self.args.seed if self.args.seed is not None else random.randrange(1, 100000)
        rng = random.Random(seed)
        expression = self.args.filter
        if expression and expression.startswith("@"):
            with open(expression[1:]) as f:
                expression = f.read().strip()
        pattern = re.compile(expression) if expression else None
        with ThreadPoolExecutor(self.jobs) as pool:
            lists = list(pool.map(list_tests, binaries))
        # Every test the binaries hold, filtered or not: the times kept are
        # theirs alone (a test renamed or removed leaves none behind).
        listed = {name for tests in lists for _, name in tests}
        shards = []
        all_tests = 0
        for binary, tests in zip(binaries, lists):
            if pattern:
                tests = [t for t in tests if pattern.search(t[1])]
            all_tests += len(tests)
            if tests:
                shards += self.make_shards(binary, tests, rng)
        # Longest first, so the last shards to finish are short ones.
        self.order = iter(range(1, 1 << 30))
        work = queue.PriorityQueue()
        for binary, tests, load in shards:
            work.put((-load, next(self.order), binary, tests))
        self.total = len(shards)
        self.done = 0
        self.servers = {}
        unit = "binary" if self.args.mix else "suite"
        where = f"{self.jobs} at a time, each slot on its own virtual X server" if self.own_display else \
            f"one at a time on DISPLAY={os.environ['DISPLAY']}"
        say(f"run-tests: {all_tests} tests of {len(binaries)} binaries in {len(shards)} shards (by {unit}), "
            f"{where}; shuffled with seed {seed} (ORLANVIS_TEST_SEED={seed} repeats the order)")
        started = time.monotonic()
        threads = [threading.Thread(target=self.worker, args=(slot, work, seed)) for slot in range(self.jobs)]
        try:
            for t in threads:
                t.start()
            for t in threads:
                t.join()
        finally:
            for server in self.servers.values():
                server.stop()
        first_pass = time.monotonic() - started

        retried_ok, failed = [], []
        if self.failed_first and self.args.no_retry:
            failed = [(test, None, None) for test in sorted(self.failed_first)]
        elif self.failed_first:
            say(f"run-tests: running the {len(self.failed_first)} failed tests once more, each alone")
            with ThreadPoolExecutor(self.jobs) as pool:
                for test, ok, section, log in pool.map(self.retry, sorted(self.failed_first)):
                    if ok:
                        retried_ok.append(test)
                        self.passed.add(test)
                    else:
                        failed.append((test, section, log))
        total = time.monotonic() - started

        self.known.update(self.times)
        kept = {t: s for t, s in self.known.items() if t in listed}
        try:
            with open(self.times_file, "w") as f:
                json.dump(kept, f, indent=0, sort_keys=True)
        except OSError:
            pass

        report = []
        slowest = sorted(self.times.items(), key=lambda kv: kv[1], reverse=True)[:10]
        report.append("Ten slowest tests:")
        report += [f"  {s:8.2f} s  {t}" for t, s in slowest]
        if retried_ok:
            report.append(f"Tests that failed in their shard and passed when run alone ({len(retried_ok)}); "
                          f"their first failure is in {os.path.relpath(self.logs)}:")
            report += [f"  {t}" for t in retried_ok]
        for test, section, log in failed:
            if log is None:
                say(f"\n===== FAILED: {test} (not run again)\n{self.failed_first[test][1]}")
                continue
            say(f"\n===== FAILED: {test} (run alone; log {os.path.relpath(log)})\n{section}\n"
                f"----- its first failure, in its shard:\n{self.failed_first[test][1]}")
        report.append(f"Tests: {len(self.passed)} passed ({len(self.skipped)} of them skipped), "
                      f"{len(failed)} failed, of {all_tests}; {total:.0f} s ({first_pass:.0f} s in shards); "
                      f"seed {seed}")
        if failed:
            report.append("Failed:")
            report += [f"  {t}" for t, _, _ in failed]
        missing = all_tests - len(self.passed) - len(failed)
        if missing:
            report.append(f"{missing} tests did not report a result")
        say("\n".join(report))
        if self.args.summary:
            with open(self.args.summary, "w") as f:
                f.write("\n".join(report) + "\n")
        return 0 if not failed and not missing else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default="build/test")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    env_seed = os.environ.get("ORLANVIS_TEST_SEED")
    parser.add_argument("--seed", type=int, default=int(env_seed) if env_seed else None)
    parser.add_argument("--filter", help="run only the tests (Suite.Case) matching this regular expression "
                        "(@FILE: the expression is the text of FILE, for one too long for a command line)")
    parser.add_argument("--mix", action="store_true",
                        help="shard each binary's tests across its suites, to find order dependence")
    parser.add_argument("--summary", help="also write the closing report to this file")
    parser.add_argument("--timeout", type=float, default=TEST_TIMEOUT,
                        help="seconds one test may take (default %(default)s)")
    parser.add_argument("--estimate", type=float, default=DEFAULT_ESTIMATE,
                        help="seconds assumed for a test never timed before (default %(default)s)")
    parser.add_argument("--no-retry", action="store_true",
                        help="report a failed test at once, without running it again alone (for sweeps whose"
                             " failures are findings)")
    args = parser.parse_args()
    args.jobs = max(1, args.jobs)
    sys.exit(Runner(args).run())


if __name__ == "__main__":
    main()
